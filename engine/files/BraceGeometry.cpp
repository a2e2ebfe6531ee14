/*
 * Parses brace notation with a small scanner that eats a string view from the front and copies
 * nothing. Each public function fills a local value and returns it only when the whole shape
 * matched and just blanks are left, so a half-filled value never gets out.
 */
#include "engine/files/BraceGeometry.h"

#include <charconv>
#include <cmath>

namespace mv {
namespace {

// Walks the text from the front; every step either consumes what it expects or fails.
class BraceScanner {
public:
    explicit BraceScanner(std::string_view text) : m_rest(text) {}

    bool expect(char c) {
        skipBlanks();
        if (m_rest.empty() || m_rest.front() != c)
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    bool number(float& out) {
        skipBlanks();
        if (!m_rest.empty() && m_rest.front() == '+')
            m_rest.remove_prefix(1);
        // from_chars ignores the locale and takes no leading plus, hence the step above. It also
        // reads "inf" and "nan", which the isfinite test turns away.
        const auto result = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), out);
        if (result.ec != std::errc() || !std::isfinite(out))
            return false;
        m_rest.remove_prefix(static_cast<size_t>(result.ptr - m_rest.data()));
        return true;
    }

    bool pair(float& first, float& second) {
        // The chain stops at the first mismatch and nothing is rewound, so after false the scanner
        // is of no further use.
        return expect('{') && number(first) && expect(',') && number(second) && expect('}');
    }

    bool atEnd() {
        skipBlanks();
        return m_rest.empty();
    }

private:
    void skipBlanks() {
        while (!m_rest.empty() && (m_rest.front() == ' ' || m_rest.front() == '\t' ||
                                   m_rest.front() == '\n' || m_rest.front() == '\r'))
            m_rest.remove_prefix(1);
    }

    std::string_view m_rest;
};

}  // namespace

std::optional<Vec2> vec2FromBraceString(std::string_view text) {
    BraceScanner scanner(text);
    Vec2 point;
    if (!scanner.pair(point.x, point.y) || !scanner.atEnd())
        return std::nullopt;
    return point;
}

std::optional<Size> sizeFromBraceString(std::string_view text) {
    BraceScanner scanner(text);
    Size size;
    if (!scanner.pair(size.width, size.height) || !scanner.atEnd())
        return std::nullopt;
    return size;
}

std::optional<Rect> rectFromBraceString(std::string_view text) {
    BraceScanner scanner(text);
    Rect rect;
    // "{{1,2},{3,4}}" goes through as outer brace, pair 1 and 2, comma, pair 3 and 4, outer brace,
    // end.
    if (!scanner.expect('{') || !scanner.pair(rect.origin.x, rect.origin.y) || !scanner.expect(',') ||
        !scanner.pair(rect.size.width, rect.size.height) || !scanner.expect('}') || !scanner.atEnd())
        return std::nullopt;
    return rect;
}

}  // namespace mv
