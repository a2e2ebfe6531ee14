#include "app/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace marloven {
namespace {

// How often each kind of input comes, out of 100.
enum class Input { TapWidget, TapAnywhere, Drag, Stroke, Back, ShortWait, LongWait };
struct Weight {
    Input input;
    int weight;
};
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
    return {uniform(0, screen.width), uniform(0, screen.height)};
}

std::optional<std::string> Monkey::next(const std::vector<mv::Rect>& targets, mv::Size screen) {
    if (m_left <= 0)
        return std::nullopt;
    --m_left;
    ++m_given;
    int roll = std::uniform_int_distribution<int>(0, 99)(m_random);
    Input input = Input::ShortWait;
    for (const Weight& w : kWeights) {
        if (roll < w.weight) {
            input = w.input;
            break;
        }
        roll -= w.weight;
    }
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
            // A quick swipe through a widget: rubbing, stirring and cutting.
            const mv::Vec2 middle = target();
            const float angle = uniform(0, 6.2832f);
            const float reach = uniform(40, 220);
            const mv::Vec2 offset{std::cos(angle) * reach, std::sin(angle) * reach};
            return "drag " + point({middle.x - offset.x, middle.y - offset.y}) + " " +
                   point({middle.x + offset.x, middle.y + offset.y}) + " " + seconds(uniform(0.08f, 0.35f));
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
    if (!m_noTargetSince)
        m_noTargetSince = gameSeconds;
    return gameSeconds - *m_noTargetSince >= limit;
}

std::vector<mv::Rect> shownTouchTargets(const std::function<bool(const mv::Node&)>& takesTouches) {
    std::vector<mv::Rect> bounds;
    mv::Scene* scene = mv::Director::getInstance().getRunningScene();
    if (!scene)
        return bounds;
    std::vector<mv::Node*> drawn;
    scene->collectInDrawOrder(drawn, true);
    const mv::Size screen = mv::Director::getInstance().getWinSize();
    for (mv::Node* node : drawn) {
        const auto* widget = dynamic_cast<const mv::Widget*>(node);
        if (!widget || !widget->isTouchEnabled() || !node->isVisibleInTree() || !takesTouches(*node))
            continue;
        const mv::Size size = node->getContentSize();
        const mv::Vec2 corners[] = {node->convertToWorldSpace({0, 0}),
                                    node->convertToWorldSpace({size.width, 0}),
                                    node->convertToWorldSpace({0, size.height}),
                                    node->convertToWorldSpace({size.width, size.height})};
        float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
        for (const mv::Vec2& corner : corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
        // Only what a finger can reach: on the screen, and no NaN from a node scaled to nothing.
        left = std::max(left, 0.0f);
        bottom = std::max(bottom, 0.0f);
        right = std::min(right, screen.width);
        top = std::min(top, screen.height);
        if (!(right > left) || !(top > bottom))
            continue;
        bounds.emplace_back(left, bottom, right - left, top - bottom);
    }
    return bounds;
}

}  // namespace marloven
