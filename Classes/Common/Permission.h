#pragma once

#include <map>
#include <string>

// Item locks and the advert switch, kept in the saved store. An item's lock is a bool under the
// record's own key string ("Key", "ItemKey" or "BottleKey"): true is unlocked, absent is locked.
// Records that share a key share a flag. Every write is flushed at once; nothing is cached but
// the in-memory set of keys unlocked by a video during this run.
class Permission {
public:
    static Permission* getInstance();

    Permission(const Permission&) = delete;
    Permission& operator=(const Permission&) = delete;

    bool getItemPermission(const std::string& key) const;
    void unlockItemPermission(const std::string& key);
    void lockItemPermission(const std::string& key);

    bool isVideoUnlock(const std::string& key) const;
    void setVideoUnlock(const std::string& key);
    void resetVideoLocks();

    void setItemCount(const std::string& key, int count);
    int getItemCount(const std::string& key) const;

    // "Enum_SaveID_IsShowAd": true from the first launch on; absent reads as false.
    bool isEnableShowAd() const;
    void disableShowAd();

    static constexpr const char* kShowAdKey = "Enum_SaveID_IsShowAd";

private:
    Permission() = default;

    std::map<std::string, std::string> m_videoUnlocks;
};
