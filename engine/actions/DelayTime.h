#pragma once

#include "engine/actions/ActionInterval.h"

namespace mv {

// Waits. DelayTime(0) finishes at the next action step.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;

protected:
    explicit DelayTime(float duration) { setDuration(duration); }
};

}  // namespace mv
