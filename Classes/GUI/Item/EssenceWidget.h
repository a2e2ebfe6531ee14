#pragma once

#include "GUI/Item/ItemWidget.h"

// Essence: at each hit the drops fall from the bottle into the bowl.
class EssenceWidget : public ItemWidget {
public:
    explicit EssenceWidget(EGameItemType kind) : ItemWidget(kind) {}

    void onItemHit() override;
};
