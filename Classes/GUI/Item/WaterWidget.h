#pragma once

#include "GUI/Item/ItemWidget.h"

// Water: at each hit the water runs from the jug's spout into the bowl.
class WaterWidget : public ItemWidget {
public:
    explicit WaterWidget(EGameItemType kind) : ItemWidget(kind) {}

    void onItemHit() override;
};
