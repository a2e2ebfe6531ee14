/*
 * Checks the container of a sound file by following its length fields, without looking at the
 * samples. soundFileProblem picks the check by the first bytes: Ogg data is walked page by page, a
 * RIFF WAVE has its declared length compared with the real one, and the rest is refused.
 */
#include "engine/audio/SoundFileCheck.h"

#include <cstdint>
#include <cstring>

namespace mv {
namespace {

constexpr size_t kOggHeaderSize = 27;

bool startsWith(const std::vector<unsigned char>& bytes, size_t at, const char* tag) {
    const size_t length = std::strlen(tag);
    return bytes.size() >= at + length && std::memcmp(bytes.data() + at, tag, length) == 0;
}

std::uint32_t littleEndian32(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// A page is a 27-byte header whose last byte counts the segments, a table of that many sizes, then
// the body. With 2 segments of 255 and 10 bytes, the next page starts 27 + 2 + 265 = 294 bytes on.
std::string oggProblem(const std::vector<unsigned char>& bytes) {
    size_t at = 0;
    int pages = 0;
    while (at < bytes.size()) {
        if (!startsWith(bytes, at, "OggS"))
            return "no Ogg page at byte " + std::to_string(at);
        if (bytes.size() - at < kOggHeaderSize)
            return "the page at byte " + std::to_string(at) + " is cut short";
        const size_t segments = bytes[at + kOggHeaderSize - 1];
        const size_t table = at + kOggHeaderSize;
        if (bytes.size() - table < segments)
            return "the page at byte " + std::to_string(at) + " is cut short";
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += bytes[table + i];
        if (bytes.size() - table - segments < body)
            return "the page at byte " + std::to_string(at) + " is cut short";
        at = table + segments + body;
        ++pages;
    }
    return pages > 0 ? std::string() : std::string("no Ogg page");
}

}  // namespace

std::string soundFileProblem(const std::vector<unsigned char>& bytes) {
    if (bytes.empty())
        return "missing or empty";
    if (startsWith(bytes, 0, "OggS"))
        return oggProblem(bytes);
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
        // The RIFF size leaves out the 8 bytes of the tag and the size field itself; 64 bits keep
        // the sum from wrapping. Bytes past the declared end are accepted.
        const std::uint64_t declared = std::uint64_t{littleEndian32(bytes, 4)} + 8;
        if (declared > bytes.size())
            return "the WAVE data is cut short (" + std::to_string(bytes.size()) + " of " +
                   std::to_string(declared) + " bytes)";
        return {};
    }
    return "neither Ogg nor WAVE";
}

}  // namespace mv
