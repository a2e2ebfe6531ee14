#pragma once

#include "GUI/Item/ItemWidget.h"

// Milk: at each hit the milk runs from the carton into the bowl.
class MilkWidget : public ItemWidget {
public:
    explicit MilkWidget(EGameItemType kind) : ItemWidget(kind) {}

    void onItemHit() override;
};
