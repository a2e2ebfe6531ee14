#pragma once

#include "GUI/Item/ItemWidget.h"

// The dough cutter: its screen hears the trigger as the cutter starts onto the dough, before the
// presses that cut it.
class PatternWidget : public ItemWidget {
public:
    explicit PatternWidget(EGameItemType kind) : ItemWidget(kind) {}

    void playTriggerSpineAnimation() override;
};
