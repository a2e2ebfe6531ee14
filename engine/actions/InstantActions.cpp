/*
 * One-shot changes to a node: its visibility, its position or its place in the tree. Each update
 * ignores the progress and applies the whole effect on every call, or does nothing without a
 * target. Showing and hiding reverse into each other and a toggle into a copy of itself, while
 * placing and removing define no reverse here.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace mv {

Show* Show::create() {
    return detail::autoreleased(new (std::nothrow) Show());
}
void Show::update(float) {
    if (m_target)
        m_target->setVisible(true);
}
Show* Show::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) Show());
}
// A fixed opposite, not an undo: a node that was visible before this action still ends up hidden
// by the reverse.
ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return detail::autoreleased(new (std::nothrow) Hide());
}
void Hide::update(float) {
    if (m_target)
        m_target->setVisible(false);
}
Hide* Hide::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) Hide());
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return detail::autoreleased(new (std::nothrow) ToggleVisibility());
}
// Reads the flag when it runs, so two updates in a row cancel out.
void ToggleVisibility::update(float) {
    if (m_target)
        m_target->setVisible(!m_target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) ToggleVisibility());
}
ToggleVisibility* ToggleVisibility::reverse() const {
    return clone();
}

Place* Place::create(const Vec2& position) {
    return detail::autoreleased(new (std::nothrow) Place(position));
}
// Overwrites the position without keeping the old one, which leaves nothing to build a reverse
// from.
void Place::update(float) {
    if (m_target)
        m_target->setPosition(m_position);
}
Place* Place::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) Place(m_position));
}

RemoveSelf* RemoveSelf::create() {
    return detail::autoreleased(new (std::nothrow) RemoveSelf());
}
void RemoveSelf::update(float) {
    if (!m_target)
        return;
    // Removal with cleanup stops this action, which forgets its target: keep our own hold on it.
    RefPtr<Node> target(m_target);
    target->removeFromParentAndCleanup(true);
}
RemoveSelf* RemoveSelf::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) RemoveSelf());
}

}  // namespace mv
