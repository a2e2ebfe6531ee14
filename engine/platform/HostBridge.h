#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/HostStaticMethod.h"

namespace mv {

class Host;

// The engine's one way to call its host: look up a static method of a host class by name and JNI
// signature, then call it with int and string arguments for a void, bool or string result.
// Without a registered host every lookup finds nothing, so the game runs (silently) without one.
class HostBridge {
public:
    static HostBridge& getInstance();

    HostBridge();
    ~HostBridge();
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // Replaces the host; null removes it. A lookup made before keeps its own host alive.
    void setHost(std::unique_ptr<Host> host);
    // The registered host, or null. Not to be kept.
    Host* getHost() const;

    // The host activity's class path, or "" without a host.
    std::string getActivityClassName() const;

    // A method that is not there, a malformed signature or a missing host give an empty result.
    HostStaticMethod findStaticMethod(std::string_view className, std::string_view methodName,
                                      std::string_view signature) const;
    // The same, on the host activity's class.
    HostStaticMethod findActivityMethod(std::string_view methodName, std::string_view signature) const;

private:
    std::shared_ptr<Host> currentHost() const;

    mutable std::mutex m_mutex;
    std::shared_ptr<Host> m_host;
};

}  // namespace mv
