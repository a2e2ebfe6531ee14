/*
 * Scales a node to given scales or by given factors, each axis on its own. The multiplying version
 * reuses the base class's update and only replaces the end scales at each start, once the node's
 * current scale is known.
 */
#include "engine/actions/Scale.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace mv {

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY) : m_endX(scaleX), m_endY(scaleY) {
    setDuration(duration);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return detail::autoreleased(new (std::nothrow) ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!m_target)
        return;
    m_target->setScale(interpolate(m_startX, m_endX, progress), interpolate(m_startY, m_endY, progress));
}

ScaleTo* ScaleTo::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) ScaleTo(getDuration(), m_endX, m_endY));
}

// The base's end scales begin as the factors themselves and are overwritten at each start, so the
// factors need fields of their own.
ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ScaleTo(duration, factorX, factorY), m_factorX(factorX), m_factorY(factorY) {}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return detail::autoreleased(new (std::nothrow) ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    // Must run first, as it samples the start scales multiplied below. A start scale of 2 with
    // factor 1.5 ends at 3.
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

ScaleBy* ScaleBy::clone() const {
    // Copies the factors, not m_endX and m_endY, which after a start hold results for one
    // particular node.
    return detail::autoreleasedCopy(*this, new (std::nothrow) ScaleBy(getDuration(), m_factorX, m_factorY));
}

ScaleBy* ScaleBy::reverse() const {
    // One zero factor is enough to refuse: that axis has collapsed to 0, and 1 / 0 would give an
    // infinite factor.
    if (m_factorX == 0 || m_factorY == 0) {
        logWarn("ScaleBy: a scale by 0 has no reverse");
        return nullptr;
    }
    // The reciprocal undoes the product: factor 4 takes a scale of 0.5 to 2, and 0.25 brings it
    // back.
    return ScaleBy::create(getDuration(), 1.0f / m_factorX, 1.0f / m_factorY);
}

}  // namespace mv
