#pragma once

#include <optional>
#include <string_view>

namespace mv {

// How a key frame's value moves towards the next key: along one of the engine's easing curves, or
// not at all until the next key (Hold).
enum class TimelineEase {
    Linear,
    Hold,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// The eased progress (0..1 in, usually 0..1 out; back and elastic swing past). Hold gives 0.
float applyTimelineEase(TimelineEase ease, float progress);

// The ease named as layout files name it ("linear", "hold", "sineOut", "backInOut", ...).
std::optional<TimelineEase> timelineEaseFromName(std::string_view name);

}  // namespace mv
