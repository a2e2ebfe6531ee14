/*
 * Reads and writes item flags, counts and the advert switch straight through UserDefault, so reads
 * see what the store holds now. Each setter of a saved value then calls flushStore. Video unlocks
 * take a separate path through a map in memory and never reach the store.
 */
#include "Common/Permission.h"

#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

namespace {

Permission* s_instance = nullptr;

// A failed write is only logged; the caller gets no sign of it.
void flushStore(const std::string& key) {
    if (!mv::UserDefault::getInstance().flush())
        mv::logError("Permission: the saved store could not be written after \"%s\"", key.c_str());
}

}  // namespace

Permission* Permission::getInstance() {
    if (!s_instance)
        s_instance = new Permission();
    return s_instance;
}

bool Permission::getItemPermission(const std::string& key) const {
    return mv::UserDefault::getInstance().getBoolForKey(key, false);
}

void Permission::unlockItemPermission(const std::string& key) {
    mv::UserDefault::getInstance().setBoolForKey(key, true);
    flushStore(key);
}

void Permission::lockItemPermission(const std::string& key) {
    mv::UserDefault::getInstance().setBoolForKey(key, false);
    flushStore(key);
}

// Independent of getItemPermission: an item unlocked by video still reads as locked there, so
// callers must ask both.
bool Permission::isVideoUnlock(const std::string& key) const {
    return m_videoUnlocks.contains(key);
}

void Permission::setVideoUnlock(const std::string& key) {
    // Repeating a key leaves the existing entry as it is.
    m_videoUnlocks.emplace(key, key);
}

void Permission::resetVideoLocks() {
    m_videoUnlocks.clear();
}

void Permission::setItemCount(const std::string& key, int count) {
    mv::UserDefault::getInstance().setIntegerForKey(key, count);
    flushStore(key);
}

int Permission::getItemCount(const std::string& key) const {
    return mv::UserDefault::getInstance().getIntegerForKey(key, 0);
}

bool Permission::isEnableShowAd() const {
    return mv::UserDefault::getInstance().getBoolForKey(kShowAdKey, false);
}

void Permission::disableShowAd() {
    mv::UserDefault::getInstance().setBoolForKey(kShowAdKey, false);
    flushStore(kShowAdKey);
}
