/*
 * Thin static helpers that pass clock readings and random draws on to the engine and GTools,
 * keeping no state themselves.
 */
#include "Common/Tools.h"

#include "Common/GTools.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

void Tools::initSrand() {
    mv::random48().setSeed(static_cast<long>(static_cast<uint32_t>(getCurrentTimeMS())));
}

int Tools::random(int a, int n) {
    return GTools::random(a, n);
}

int64_t Tools::getCurrentTimeMS() {
    return mv::wallClockMillis();
}

void Tools::touchSpineFunc(mv::SkeletonAnimation*, mv::Node*, const std::function<void()>&) {}
