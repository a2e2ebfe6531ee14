#include "engine/notification/NotificationCenter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace mv {
namespace {

struct Observer {
    Ref* target;
    std::string name;
    // Shared so that a callback replaced or removed while it runs stays alive until it returns.
    std::shared_ptr<const NotificationCenter::Callback> callback;
    // Order of adding; an observer added during a delivery has a higher serial than any that
    // delivery started with.
    uint64_t serial;
    bool removed = false;
};

}  // namespace

// Observers sit in the order they were added. While any delivery runs, removal only marks an
// observer; the marked ones are erased when the outermost delivery ends, so positions stay put
// under a running delivery.
struct NotificationCenter::Impl {
    std::vector<Observer> observers;
    uint64_t nextSerial = 0;
    int deliveryDepth = 0;
    bool needsCompaction = false;

    Observer* find(const Ref* target, std::string_view name) {
        for (Observer& observer : observers) {
            if (!observer.removed && observer.target == target && observer.name == name)
                return &observer;
        }
        return nullptr;
    }

    void markRemoved(Observer& observer) {
        observer.removed = true;
        observer.callback.reset();
        needsCompaction = true;
    }

    void compactIfIdle() {
        if (deliveryDepth > 0 || !needsCompaction)
            return;
        std::erase_if(observers, [](const Observer& observer) { return observer.removed; });
        needsCompaction = false;
    }
};

NotificationCenter& NotificationCenter::getInstance() {
    // Never destroyed: nodes torn down at exit still unregister here.
    static auto* instance = new NotificationCenter();
    return *instance;
}

NotificationCenter::NotificationCenter() : m_impl(std::make_unique<Impl>()) {}

NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::addObserver(Ref* target, std::string_view name, Callback callback) {
    if (!callback) {
        logWarn("NotificationCenter: observer of \"%.*s\" added without a callback; ignored",
                static_cast<int>(name.size()), name.data());
        return;
    }
    auto shared = std::make_shared<const Callback>(std::move(callback));
    if (Observer* existing = m_impl->find(target, name)) {
        existing->callback = std::move(shared);
        return;
    }
    m_impl->observers.push_back(Observer{target, std::string(name), std::move(shared), m_impl->nextSerial++});
}

void NotificationCenter::removeObserver(const Ref* target, std::string_view name) {
    if (Observer* observer = m_impl->find(target, name)) {
        m_impl->markRemoved(*observer);
        m_impl->compactIfIdle();
    }
}

int NotificationCenter::removeAllObservers(const Ref* target) {
    int removed = 0;
    for (Observer& observer : m_impl->observers) {
        if (!observer.removed && observer.target == target) {
            m_impl->markRemoved(observer);
            ++removed;
        }
    }
    m_impl->compactIfIdle();
    return removed;
}

bool NotificationCenter::hasObserver(const Ref* target, std::string_view name) const {
    return m_impl->find(target, name) != nullptr;
}

void NotificationCenter::postNotification(std::string_view name, Ref* object) {
    // The payload outlives every callback, even one that drops the last other reference to it.
    const RefPtr<Ref> keepObject(object);
    const uint64_t endSerial = m_impl->nextSerial;

    struct DepthGuard {
        Impl& impl;
        explicit DepthGuard(Impl& i) : impl(i) { ++impl.deliveryDepth; }
        ~DepthGuard() {
            --impl.deliveryDepth;
            impl.compactIfIdle();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    } depth(*m_impl);

    // Indices stay valid: nothing is erased while a delivery runs, and additions go to the end.
    for (size_t i = 0; i < m_impl->observers.size(); ++i) {
        const Observer& observer = m_impl->observers[i];
        if (observer.serial >= endSerial)
            break;
        if (observer.removed || observer.name != name)
            continue;
        const RefPtr<Ref> keepTarget(observer.target);
        const std::shared_ptr<const Callback> callback = observer.callback;
        (*callback)(object);
    }
}

}  // namespace mv
