#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/platform/HostArgument.h"

namespace mv {

// A static method a host found for a lookup. The bridge checks the arguments against the method's
// signature and calls the entry that matches its result, so a backend may rely on both.
// Calls are synchronous, on the calling thread.
class HostMethod {
public:
    HostMethod() = default;
    virtual ~HostMethod() = default;
    HostMethod(const HostMethod&) = delete;
    HostMethod& operator=(const HostMethod&) = delete;

    virtual void callVoid(std::span<const HostArgument> arguments) = 0;
    virtual bool callBool(std::span<const HostArgument> arguments) = 0;
    // Null when the host returned no string at all.
    virtual std::optional<std::string> callString(std::span<const HostArgument> arguments) = 0;
};

}  // namespace mv
