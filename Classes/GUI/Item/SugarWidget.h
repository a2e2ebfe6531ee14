#pragma once

#include "GUI/Item/ItemWidget.h"

// Sugar: at each hit the sugar sprinkles at up to three spots of the spoon's fall.
class SugarWidget : public ItemWidget {
public:
    explicit SugarWidget(EGameItemType kind) : ItemWidget(kind) {}

    void onItemHit() override;
};
