#pragma once

#include <cstdint>

namespace mv {

// How a drawing is combined with what lies under it, as a pair of blend factors with the usual GL
// numbers (particle files and the game name them that way): result = source × src + destination × dst.
struct BlendFunc {
    static constexpr uint32_t kZero = 0;
    static constexpr uint32_t kOne = 1;
    static constexpr uint32_t kSrcColor = 0x0300;
    static constexpr uint32_t kOneMinusSrcColor = 0x0301;
    static constexpr uint32_t kSrcAlpha = 0x0302;
    static constexpr uint32_t kOneMinusSrcAlpha = 0x0303;
    static constexpr uint32_t kDstAlpha = 0x0304;
    static constexpr uint32_t kOneMinusDstAlpha = 0x0305;
    static constexpr uint32_t kDstColor = 0x0306;
    static constexpr uint32_t kOneMinusDstColor = 0x0307;

    uint32_t src = kSrcAlpha;
    uint32_t dst = kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    // Straight-alpha "over": what pictures and solid colours use.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // "Over" for colours already multiplied by their alpha (render-texture pictures).
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    // Source one, destination zero: the drawing replaces the pixels under it, alpha included (erasing
    // with a transparent colour).
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{kSrcAlpha, kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{kOne, kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{kSrcAlpha, kOne};
inline constexpr BlendFunc BlendFunc::DISABLE{kOne, kZero};

}  // namespace mv
