#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "engine/platform/HostArgument.h"
#include "engine/platform/JniSignature.h"

namespace mv {

class Host;
class HostMethod;

// The result of a lookup through the HostBridge: a method that was found, or nothing (false).
// Calling a method that was not found, with arguments that do not match its signature, or through
// the entry of another result kind calls nothing and answers false or "" (with a log line for the
// mistakes).
class HostStaticMethod {
public:
    HostStaticMethod() = default;
    HostStaticMethod(std::shared_ptr<Host> host, std::unique_ptr<HostMethod> method, JniSignature signature,
                     std::string description);
    ~HostStaticMethod();
    HostStaticMethod(HostStaticMethod&&) noexcept;
    HostStaticMethod& operator=(HostStaticMethod&&) noexcept;
    HostStaticMethod(const HostStaticMethod&) = delete;
    HostStaticMethod& operator=(const HostStaticMethod&) = delete;

    explicit operator bool() const { return m_method != nullptr; }

    void callVoid(std::initializer_list<HostArgument> arguments = {}) const;
    bool callBool(std::initializer_list<HostArgument> arguments = {}) const;
    // "" also when the host returned null.
    std::string callString(std::initializer_list<HostArgument> arguments = {}) const;

    void callVoid(std::span<const HostArgument> arguments) const;
    bool callBool(std::span<const HostArgument> arguments) const;
    std::string callString(std::span<const HostArgument> arguments) const;

private:
    bool canCall(HostType result, std::span<const HostArgument> arguments) const;

    std::shared_ptr<Host> m_host;  // keeps the host alive while the method may be called
    std::unique_ptr<HostMethod> m_method;
    JniSignature m_signature;
    std::string m_description;  // "class.method signature", for log lines
};

}  // namespace mv
