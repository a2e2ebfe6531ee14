/*
 * Starts the pouring particle once the base class's hit callback has run.
 */
#include "GUI/Item/EssenceWidget.h"

#include "GUI/Item/ItemParticles.h"

void EssenceWidget::onItemHit() {
    ItemWidget::onItemHit();
    ItemParticles::pourBetweenDots(getRender(), "particle/effect_xiangjing.plist");
}
