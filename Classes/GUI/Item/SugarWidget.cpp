/*
 * Adds a sprinkle of sugar after the base class's hit handling.
 */
#include "GUI/Item/SugarWidget.h"

#include "GUI/Item/ItemParticles.h"

void SugarWidget::onItemHit() {
    ItemWidget::onItemHit();
    ItemParticles::sprinkleAtDots(getRender(), "particle/effect_shatang.plist");
}
