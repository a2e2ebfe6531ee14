#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace mv {

class Ref;

// Named notifications, delivered synchronously to observers in the order they were added.
// An observer removed during a delivery is not called afterwards; one added during a delivery
// waits for the next post. The centre does not retain observers; it keeps the target alive while
// its callback runs.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // One observer per (target, name): adding it again replaces the callback.
    void addObserver(Ref* target, std::string_view name, Callback callback);
    void removeObserver(const Ref* target, std::string_view name);
    // Returns how many observers were removed.
    int removeAllObservers(const Ref* target);
    bool hasObserver(const Ref* target, std::string_view name) const;

    void postNotification(std::string_view name, Ref* object = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace mv
