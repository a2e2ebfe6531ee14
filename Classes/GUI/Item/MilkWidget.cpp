/*
 * Adds a milk stream to the base class's handling of a hit.
 */
#include "GUI/Item/MilkWidget.h"

#include "GUI/Item/ItemParticles.h"

void MilkWidget::onItemHit() {
    ItemWidget::onItemHit();
    ItemParticles::pourBetweenDots(getRender(), "particle/effect_niunai.plist");
}
