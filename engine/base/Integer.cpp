/*
 * Makes autoreleased boxes: a caller that keeps one must retain it.
 */
#include "engine/base/Integer.h"

namespace mv {

Integer* Integer::create(int value) {
    auto* boxed = new Integer(value);
    boxed->autorelease();
    return boxed;
}

}  // namespace mv
