#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace mv {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float progress) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;  // Hide

protected:
    Show() = default;
};

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float progress) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;  // Show

protected:
    Hide() = default;
};

// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float progress) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;

protected:
    ToggleVisibility() = default;
};

// Puts the target at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float progress) override;
    Place* clone() const override;

protected:
    explicit Place(const Vec2& position) : m_position(position) {}

private:
    Vec2 m_position;
};

// Removes the target from its parent with cleanup, which stops the target's actions (this one too).
// The target stays alive until its actions of this frame have stepped.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float progress) override;
    RemoveSelf* clone() const override;

protected:
    RemoveSelf() = default;
};

}  // namespace mv
