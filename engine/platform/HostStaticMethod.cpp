/*
 * Guards and forwards calls to a host method that a lookup found. The initializer-list entries
 * turn their arguments into a span and go on to the span entries; those ask canCall first and
 * reach the HostMethod only when it agrees, so a backend sees only arguments and a result kind
 * that fit the signature. The object owns the method and shares the host; the destructor and the
 * move assignment drop the method before the host.
 */
#include "engine/platform/HostStaticMethod.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/HostMethod.h"

namespace mv {

namespace {

std::span<const HostArgument> asSpan(std::initializer_list<HostArgument> arguments) {
    // Borrows the list's array without a copy: good for the call it was written in, not to be
    // kept.
    return {arguments.begin(), arguments.size()};
}

}  // namespace

HostStaticMethod::HostStaticMethod(std::shared_ptr<Host> host, std::unique_ptr<HostMethod> method,
                                   JniSignature signature, std::string description)
    : m_host(std::move(host)),
      m_method(std::move(method)),
      m_signature(std::move(signature)),
      m_description(std::move(description)) {}

HostStaticMethod::~HostStaticMethod() {
    // The method may refer to its host: let it go first.
    m_method.reset();
}

HostStaticMethod::HostStaticMethod(HostStaticMethod&&) noexcept = default;

HostStaticMethod& HostStaticMethod::operator=(HostStaticMethod&& other) noexcept {
    // Without this test, assigning an object to itself would destroy its method in the reset.
    if (this != &other) {
        // Replacing m_host may release the last reference to the old host, so the old method has
        // to be gone by then.
        m_method.reset();
        m_host = std::move(other.m_host);
        m_method = std::move(other.m_method);
        m_signature = std::move(other.m_signature);
        m_description = std::move(other.m_description);
    }
    return *this;
}

bool HostStaticMethod::canCall(HostType result, std::span<const HostArgument> arguments) const {
    // A method that was not found, or was moved away, answers quietly; only the mismatches below
    // are logged.
    if (!m_method)
        return false;
    if (m_signature.getResult() != result) {
        logError("host bridge: %s returns %s, asked for %s", m_description.c_str(),
                 hostTypeName(m_signature.getResult()), hostTypeName(result));
        return false;
    }
    if (!m_signature.accepts(arguments)) {
        logError("host bridge: %s called with %zu argument(s) that do not match it", m_description.c_str(),
                 arguments.size());
        return false;
    }
    return true;
}

void HostStaticMethod::callVoid(std::initializer_list<HostArgument> arguments) const {
    callVoid(asSpan(arguments));
}

bool HostStaticMethod::callBool(std::initializer_list<HostArgument> arguments) const {
    return callBool(asSpan(arguments));
}

std::string HostStaticMethod::callString(std::initializer_list<HostArgument> arguments) const {
    return callString(asSpan(arguments));
}

void HostStaticMethod::callVoid(std::span<const HostArgument> arguments) const {
    if (canCall(HostType::Void, arguments))
        m_method->callVoid(arguments);
}

bool HostStaticMethod::callBool(std::span<const HostArgument> arguments) const {
    return canCall(HostType::Bool, arguments) && m_method->callBool(arguments);
}

std::string HostStaticMethod::callString(std::span<const HostArgument> arguments) const {
    if (!canCall(HostType::String, arguments))
        return {};
    return m_method->callString(arguments).value_or(std::string());
}

}  // namespace mv
