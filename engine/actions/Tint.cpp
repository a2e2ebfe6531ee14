/*
 * Tints a node by computing each colour channel from the colour it had at the start, not from the
 * last frame's, so rounding errors do not add up. startWithTarget() stores that colour and
 * update() reads it, so an update must follow a start. TintTo moves towards a fixed colour, while
 * TintBy adds signed amounts scaled by progress.
 */
#include "engine/actions/Tint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace mv {
namespace {
// Rounds, then clamps before narrowing. An easing that overshoots can give 261, which the bare
// cast would wrap to 5; here it becomes 255.
uint8_t toChannel(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

uint8_t channelTo(uint8_t from, uint8_t to, float progress) {
    return toChannel(interpolate(from, to, progress));
}

// Works in float so that a negative delta or a sum above 255 survives until toChannel(): 100 with
// delta -50 at progress 0.5 gives 75, and 200 with delta 100 at progress 1 gives 255.
uint8_t channelBy(uint8_t from, int16_t delta, float progress) {
    return toChannel(static_cast<float>(from) + static_cast<float>(delta) * progress);
}
}  // namespace

TintTo::TintTo(float duration, const Color3B& color) : m_end(color) {
    setDuration(duration);
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return detail::autoreleased(new (std::nothrow) TintTo(duration, color));
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        m_start = target->getColor();
}

void TintTo::update(float progress) {
    if (!m_target)
        return;
    m_target->setColor({channelTo(m_start.r, m_end.r, progress), channelTo(m_start.g, m_end.g, progress),
                        channelTo(m_start.b, m_end.b, progress)});
}

TintTo* TintTo::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) TintTo(getDuration(), m_end));
}

TintBy::TintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
    : m_deltaRed(deltaRed), m_deltaGreen(deltaGreen), m_deltaBlue(deltaBlue) {
    setDuration(duration);
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return detail::autoreleased(new (std::nothrow) TintBy(duration, deltaRed, deltaGreen, deltaBlue));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        m_start = target->getColor();
}

void TintBy::update(float progress) {
    if (!m_target)
        return;
    m_target->setColor({channelBy(m_start.r, m_deltaRed, progress),
                        channelBy(m_start.g, m_deltaGreen, progress),
                        channelBy(m_start.b, m_deltaBlue, progress)});
}

TintBy* TintBy::clone() const {
    return detail::autoreleasedCopy(
        *this, new (std::nothrow) TintBy(getDuration(), m_deltaRed, m_deltaGreen, m_deltaBlue));
}

// Negates the amounts; the reversed action starts from whatever colour the node has by then. A
// channel that was clamped therefore does not return to its first value: 200 + 100 stops at 255,
// and -100 from there gives 155.
TintBy* TintBy::reverse() const {
    return TintBy::create(getDuration(), static_cast<int16_t>(-m_deltaRed),
                          static_cast<int16_t>(-m_deltaGreen), static_cast<int16_t>(-m_deltaBlue));
}

}  // namespace mv
