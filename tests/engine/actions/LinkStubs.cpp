// Stand-ins for facilities that are not built yet, so that this test links; to be deleted as soon as
// the real ones are in the engine.
#include "engine/notification/NotificationCenter.h"

namespace mv {

struct NotificationCenter::Impl {};
NotificationCenter::NotificationCenter() = default;
NotificationCenter::~NotificationCenter() = default;
NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter center;
    return center;
}
int NotificationCenter::removeAllObservers(const Ref*) {
    return 0;
}

}  // namespace mv
