#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// What the fuzz targets share: the input as text, the log kept quiet (each input would otherwise
// print its complaints), and auto-released objects freed after each input.
namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The two parts of an input "<first><separator><second>"; without the separator the first part
// is empty and the second is the whole input.
inline std::pair<std::string_view, std::string_view> split(std::string_view input,
                                                           std::string_view separator) {
    const size_t at = input.find(separator);
    if (at == std::string_view::npos)
        return {{}, input};
    return {input.substr(0, at), input.substr(at + separator.size())};
}

// Once per process: no log output.
void quietLog();
// After each input: frees what the engine auto-released while reading it.
void drainAutoreleased();

}  // namespace fuzz
