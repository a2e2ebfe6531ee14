/*
 * Adds a water stream after the base class's hit handling.
 */
#include "GUI/Item/WaterWidget.h"

#include "GUI/Item/ItemParticles.h"

void WaterWidget::onItemHit() {
    ItemWidget::onItemHit();
    ItemParticles::pourBetweenDots(getRender(), "particle/effect_shui.plist");
}
