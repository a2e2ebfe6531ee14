/*
 * Reads a colour two hex digits at a time, starting from opaque black so that six digits leave
 * alpha at 255.
 */
#include "engine/base/HexColor.h"

#include <charconv>
#include <cstdint>

namespace mv {

std::optional<Color4B> parseHexColor(std::string_view text) {
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        const char* first = text.data() + i * 2;
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at a bad second digit ("1g" reads as 1), so the end is checked
        // too.
        if (ec != std::errc() || end != first + 2)
            return std::nullopt;
        channels[i] = static_cast<uint8_t>(value);
    }
    return Color4B{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace mv
