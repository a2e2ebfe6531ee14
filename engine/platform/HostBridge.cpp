/*
 * Holds the current host and resolves its static methods by name and signature. The mutex guards
 * only the pointer: each lookup copies the shared pointer and calls the host unlocked, so a host
 * replaced meanwhile lives until that call is done.
 */
#include "engine/platform/HostBridge.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Host.h"

namespace mv {

HostBridge& HostBridge::getInstance() {
    static HostBridge instance;
    return instance;
}

HostBridge::HostBridge() = default;
HostBridge::~HostBridge() = default;

// Passing null unregisters the host.
void HostBridge::setHost(std::unique_ptr<Host> host) {
    std::shared_ptr<Host> old;
    {
        std::lock_guard lock(m_mutex);
        old = std::exchange(m_host, std::shared_ptr<Host>(std::move(host)));
    }
    // `old` goes here, outside the lock: a host's destructor may log or call back.
}

// The raw pointer carries no ownership and is valid only while that host is kept alive elsewhere,
// normally by staying registered.
Host* HostBridge::getHost() const {
    std::lock_guard lock(m_mutex);
    return m_host.get();
}

std::shared_ptr<Host> HostBridge::currentHost() const {
    std::lock_guard lock(m_mutex);
    return m_host;
}

std::string HostBridge::getActivityClassName() const {
    std::shared_ptr<Host> host = currentHost();
    return host ? host->getActivityClassName() : std::string();
}

// A malformed signature, no host, an empty name and an unknown method all give the same empty
// result.
HostStaticMethod HostBridge::findStaticMethod(std::string_view className, std::string_view methodName,
                                              std::string_view signature) const {
    std::optional<JniSignature> parsed = JniSignature::parse(signature);
    if (!parsed)
        return {};
    std::shared_ptr<Host> host = currentHost();
    if (!host || className.empty() || methodName.empty())
        return {};
    std::unique_ptr<HostMethod> method = host->findStaticMethod(className, methodName, *parsed);
    if (!method)
        return {};
    std::string description;
    description.append(className).append(".").append(methodName).append(" ").append(signature);
    // The host travels with the method, so replacing the registered host does not destroy it under
    // a method still held.
    return HostStaticMethod(std::move(host), std::move(method), std::move(*parsed), std::move(description));
}

HostStaticMethod HostBridge::findActivityMethod(std::string_view methodName,
                                                std::string_view signature) const {
    // Without a host the class name is empty, which findStaticMethod turns into an empty result.
    return findStaticMethod(getActivityClassName(), methodName, signature);
}

}  // namespace mv
