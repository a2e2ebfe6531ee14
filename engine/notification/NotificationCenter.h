#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace mv {

class Ref;

// Named notifications, delivered synchronously to observers in the order they were added.
// An observer removed during a delivery is not called afterwards; one added during a delivery
// waits for the next post. The centre does not retain observers; it keeps the target alive while
// its callback runs, and the posted object for the whole delivery.
//
// A target must stop observing before it dies: Node's destructor calls removeAllObservers; any
// other Ref that observes removes its observers itself. Callbacks may add, replace and remove
// observers, destroy targets (their own included) and post again. Names are case-sensitive; the
// target may be null (an observer that belongs to no object). Main thread only.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // One observer per (target, name): adding it again replaces the callback and keeps the
    // observer's place in the order.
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
