#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/HostMethod.h"
#include "engine/platform/JniSignature.h"

namespace mv {

// The platform side of the game: a Java activity reached through JNI on a phone, a desktop stand-in
// on a computer, a recording double in tests. Registered with the HostBridge.
class Host {
public:
    Host() = default;
    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The class path of the host activity in JNI form ("org/example/MainActivity").
    virtual std::string getActivityClassName() const = 0;

    // A static method of the class by name and signature; null when the class or the method does
    // not exist. Never throws and leaves no error pending.
    virtual std::unique_ptr<HostMethod> findStaticMethod(std::string_view className,
                                                         std::string_view methodName,
                                                         const JniSignature& signature) = 0;
};

}  // namespace mv
