#pragma once

#include <string>

#include "GUI/Item/GameItemType.h"
#include "engine/scene/Node.h"

class ItemWidget;
namespace mv {
class Widget;
}

// The one way screens make item widgets: the kind picks the class (0 ItemWidget, 1 WaterWidget,
// 5 SugarWidget, 6 MilkWidget, 7 EssenceWidget, 8 PatternWidget), the record of "config/Item.json"
// its look and behaviour, and the layout image becomes its hit area. A process-wide singleton,
// made on first use and never released.
class ItemFactory : public mv::Node {
public:
    static ItemFactory* getInstance();

    // The widget, already a child of `image` (which keeps it alive), or null with a log line: for
    // a kind outside the table, a null image, an id the table lacks, or a picture or animation
    // that is missing. Empty picture names keep the record's own pictures.
    ItemWidget* create(mv::Widget* image, int kind, int itemID, const std::string& standPicture = "",
                       const std::string& touchPicture = "");

private:
    ItemFactory() = default;
};
