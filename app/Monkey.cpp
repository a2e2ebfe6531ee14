/*
 * Turns a seeded generator into script lines: each call of next spends one input, rolls its kind
 * by weight, then draws the positions and times it needs. Everything random comes from the one
 * generator, so the same seed with the same targets and screen gives the same lines, and adding,
 * removing or reordering a draw changes every line after it. The stuck check is separate and uses
 * no randomness.
 */
#include "app/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace marloven {
namespace {

// How often each kind of input comes, out of 100.
enum class Input { TapWidget, TapAnywhere, Drag, Stroke, Back, ShortWait, LongWait };
struct Weight {
    Input input;
    int weight;
};
// The weights must add up to the 100 values of the roll: a smaller sum would hand the rest to
// ShortWait, a larger one would cut off the last entries.
constexpr Weight kWeights[] = {
    {Input::TapWidget, 55}, {Input::TapAnywhere, 8}, {Input::Drag, 10},    {Input::Stroke, 8},
    {Input::Back, 4},       {Input::ShortWait, 13},  {Input::LongWait, 2},
};

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

std::string seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string point(mv::Vec2 p) {
    return number(p.x) + " " + number(p.y);
}

}  // namespace

Monkey::Monkey(long inputs, std::uint64_t seed) : m_random(seed), m_left(inputs) {}

float Monkey::uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(m_random);
}

mv::Vec2 Monkey::pointIn(const mv::Rect& bounds) {
    // Near the middle, where a widget's own picture usually is.
    const float x = bounds.origin.x + bounds.size.width * uniform(0.3f, 0.7f);
    const float y = bounds.origin.y + bounds.size.height * uniform(0.3f, 0.7f);
    return {x, y};
}

mv::Vec2 Monkey::anywhere(mv::Size screen) {
    // Braces evaluate from left to right, so x is drawn before y here too.
    return {uniform(0, screen.width), uniform(0, screen.height)};
}

std::optional<std::string> Monkey::next(const std::vector<mv::Rect>& targets, mv::Size screen) {
    if (m_left <= 0)
        return std::nullopt;
    --m_left;
    ++m_given;
    int roll = std::uniform_int_distribution<int>(0, 99)(m_random);
    Input input = Input::ShortWait;
    // Walks the table, taking off each weight passed: a roll of 60 fails 55, becomes 5, and 5 < 8
    // picks TapAnywhere.
    for (const Weight& w : kWeights) {
        if (roll < w.weight) {
            input = w.input;
            break;
        }
        roll -= w.weight;
    }
    // Picks afresh at each call, so a drag may start and end on the same widget. With no targets
    // it falls back to any point, which also avoids an invalid range of 0 to size - 1.
    auto target = [&]() -> mv::Vec2 {
        if (targets.empty())
            return anywhere(screen);
        const size_t pick = std::uniform_int_distribution<size_t>(0, targets.size() - 1)(m_random);
        return pointIn(targets[pick]);
    };
    switch (input) {
        case Input::TapWidget:
            return "tap " + point(target());
        case Input::TapAnywhere:
            return "tap " + point(anywhere(screen));
        case Input::Drag: {
            // From one widget onto another: how pieces are dragged to their places.
            const mv::Vec2 from = target();
            const mv::Vec2 to = uniform(0, 1) < 0.7f ? target() : anywhere(screen);
            return "drag " + point(from) + " " + point(to) + " " + seconds(uniform(0.15f, 0.8f));
        }
        case Input::Stroke: {
            // A swipe through a widget, straight or bent: rubbing, stirring and cutting.
            const mv::Vec2 middle = target();
            const float angle = uniform(0, 6.2832f);
            const float reach = uniform(40, 220);
            const int corners = std::uniform_int_distribution<int>(1, 4)(m_random);
            std::string line = "stroke " + seconds(uniform(0.1f, 0.6f));
            // Gives 2 * corners + 1 points. With corners 2 and reach 100, `along` runs -100, -50,
            // 0, 50, 100, while `across` switches sides at each point by up to 50.
            for (int i = -corners; i <= corners; ++i) {
                const float along = reach * static_cast<float>(i) / static_cast<float>(corners);
                const float across = (i % 2 == 0 ? 1.0f : -1.0f) * uniform(0, reach * 0.5f);
                // Turns the (along, across) offset by the angle and moves it to the middle.
                const mv::Vec2 p{middle.x + std::cos(angle) * along - std::sin(angle) * across,
                                 middle.y + std::sin(angle) * along + std::cos(angle) * across};
                line += " " + point(p);
            }
            return line;
        }
        case Input::Back:
            return std::string("back");
        case Input::ShortWait:
            return "wait " + seconds(uniform(0.1f, 1.0f));
        case Input::LongWait:
            return "wait " + seconds(uniform(1.0f, 3.0f));
    }
    return std::string("wait 0.10");
}

bool Monkey::isStuck(bool anyTarget, double gameSeconds, double limit) {
    if (anyTarget) {
        m_noTargetSince.reset();
        return false;
    }
    // The time of the first empty moment is kept until a target shows up again. Empty since 10 s
    // with a limit of 30, it reports stuck from 40 s on; a single target in between starts the
    // count over.
    if (!m_noTargetSince)
        m_noTargetSince = gameSeconds;
    return gameSeconds - *m_noTargetSince >= limit;
}

}  // namespace marloven
