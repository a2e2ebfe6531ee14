#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HostArgument.h"

namespace mv {

// The value kinds the game passes to and receives from its host.
enum class HostType { Void, Bool, Int, String };

// A method signature in JNI form, such as "(IILjava/lang/String;)V", limited to the kinds the host
// bridge carries: int and string arguments; void, bool or string results.
class JniSignature {
public:
    // Null (and a log line) for a malformed signature or one with another kind of value in it.
    [[nodiscard]] static std::optional<JniSignature> parse(std::string_view text);

    const std::string& getText() const { return m_text; }
    const std::vector<HostType>& getArguments() const { return m_arguments; }
    HostType getResult() const { return m_result; }

    // Whether the values have the kinds and the number the signature asks for.
    bool accepts(std::span<const HostArgument> values) const;

private:
    std::string m_text;
    std::vector<HostType> m_arguments;
    HostType m_result = HostType::Void;
};

const char* hostTypeName(HostType type);

}  // namespace mv
