/*
 * Replaces the engine's log sink with one that discards messages, and drains the current
 * autorelease pool.
 */
#include "FuzzSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace fuzz {

void quietLog() {
    mv::setLogSink([](mv::LogLevel, std::string_view) {});
}

void drainAutoreleased() {
    mv::AutoreleasePool::current().drain();
}

}  // namespace fuzz
