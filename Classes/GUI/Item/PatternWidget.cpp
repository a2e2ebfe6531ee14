/*
 * Triggers the item before its flight to the target begins.
 */
#include "GUI/Item/PatternWidget.h"

void PatternWidget::playTriggerSpineAnimation() {
    // Holds the widget, as the trigger may release it before the flight.
    mv::RefPtr<PatternWidget> keep(this);
    onItemTrigger();
    ItemWidget::playTriggerSpineAnimation();
}
