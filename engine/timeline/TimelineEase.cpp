/*
 * Maps an ease to its curve, and a layout file's name for an ease to its enumerator. The two
 * functions are independent and keep no state: a name is resolved once to a TimelineEase, whose
 * progress can then be computed for any frame. A new ease needs a case in the switch as well as an
 * entry in the name table.
 */
#include "engine/timeline/TimelineEase.h"

#include <array>
#include <utility>

#include "engine/actions/EaseCurves.h"

namespace mv {

float applyTimelineEase(TimelineEase ease, float t) {
    switch (ease) {
        case TimelineEase::Linear:
            return t;
        case TimelineEase::Hold:
            // No progress at all, so mixing with this result stays on the earlier key's value.
            return 0;
        case TimelineEase::QuadIn:
            return ease::in(t, 2);
        case TimelineEase::QuadOut:
            // The out curve is the in curve turned half round: at t = 0.25 it reads the in curve
            // at 0.75 and returns one minus that.
            return 1 - ease::in(1 - t, 2);
        case TimelineEase::QuadInOut:
            return ease::inOut(t, 2);
        case TimelineEase::CubicIn:
            return ease::in(t, 3);
        case TimelineEase::CubicOut:
            return 1 - ease::in(1 - t, 3);
        case TimelineEase::CubicInOut:
            return ease::inOut(t, 3);
        case TimelineEase::SineIn:
            return ease::sineIn(t);
        case TimelineEase::SineOut:
            return ease::sineOut(t);
        case TimelineEase::SineInOut:
            return ease::sineInOut(t);
        case TimelineEase::ExpoIn:
            return ease::exponentialIn(t);
        case TimelineEase::ExpoOut:
            return ease::exponentialOut(t);
        case TimelineEase::ExpoInOut:
            return ease::exponentialInOut(t);
        case TimelineEase::BackIn:
            return ease::backIn(t);
        case TimelineEase::BackOut:
            return ease::backOut(t);
        case TimelineEase::BackInOut:
            return ease::backInOut(t);
        case TimelineEase::BounceIn:
            return ease::bounceIn(t);
        case TimelineEase::BounceOut:
            return ease::bounceOut(t);
        case TimelineEase::BounceInOut:
            return ease::bounceInOut(t);
        case TimelineEase::ElasticIn:
            return ease::elasticIn(t, ease::kDefaultElasticPeriod);
        case TimelineEase::ElasticOut:
            return ease::elasticOut(t, ease::kDefaultElasticPeriod);
        case TimelineEase::ElasticInOut:
            return ease::elasticInOut(t, ease::kDefaultElasticPeriod);
    }
    // Reached only by a value that matches no enumerator, which then moves linearly.
    return t;
}

// Names must match exactly, case included: "sineIn" is found, "sinein" gives nullopt.
std::optional<TimelineEase> timelineEaseFromName(std::string_view name) {
    // The size must equal the number of entries. Too small does not compile; too large leaves
    // trailing entries with an empty name and the first enumerator, so an empty name would be read
    // as Linear.
    static constexpr std::array<std::pair<std::string_view, TimelineEase>, 23> kNames{{
        {"linear", TimelineEase::Linear},
        {"hold", TimelineEase::Hold},
        {"quadIn", TimelineEase::QuadIn},
        {"quadOut", TimelineEase::QuadOut},
        {"quadInOut", TimelineEase::QuadInOut},
        {"cubicIn", TimelineEase::CubicIn},
        {"cubicOut", TimelineEase::CubicOut},
        {"cubicInOut", TimelineEase::CubicInOut},
        {"sineIn", TimelineEase::SineIn},
        {"sineOut", TimelineEase::SineOut},
        {"sineInOut", TimelineEase::SineInOut},
        {"expoIn", TimelineEase::ExpoIn},
        {"expoOut", TimelineEase::ExpoOut},
        {"expoInOut", TimelineEase::ExpoInOut},
        {"backIn", TimelineEase::BackIn},
        {"backOut", TimelineEase::BackOut},
        {"backInOut", TimelineEase::BackInOut},
        {"bounceIn", TimelineEase::BounceIn},
        {"bounceOut", TimelineEase::BounceOut},
        {"bounceInOut", TimelineEase::BounceInOut},
        {"elasticIn", TimelineEase::ElasticIn},
        {"elasticOut", TimelineEase::ElasticOut},
        {"elasticInOut", TimelineEase::ElasticInOut},
    }};
    for (const auto& [text, ease] : kNames) {
        if (text == name)
            return ease;
    }
    return std::nullopt;
}

}  // namespace mv
