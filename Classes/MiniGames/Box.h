#pragma once

#include <string>

#include "engine/armature/Armature.h"

// What a box of find the cat holds.
enum BOXSTATE { BOXSTATE_CAT = 0, BOXSTATE_EMPTY = 1 };

// A box of find the cat: an armature of "FindCatAni", addressed by movement index.
class Box : public mv::Armature {
public:
    // Null when the armature is not registered.
    static Box* create(const std::string& armatureName, BOXSTATE state);

    virtual BOXSTATE getState() const { return m_state; }
    virtual void setState(BOXSTATE state) { m_state = state; }
    // The slot the box stands in or is moving to.
    virtual int getTarget() const { return m_target; }
    virtual void setTarget(int target) { m_target = target; }
    // The box was tapped.
    virtual bool getSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }

    // The wave's start: the box shows what it holds, then closes.
    void playInitAnimation();
    // The box opens on what it holds, after `delay` seconds (0: at once).
    void playOpenAnimation(float delay);
    // The tapped empty box opens.
    void playOpenWrongAnimation(float delay);
    // The box's content rectangle centred on its position, in its parent's space.
    mv::Rect collisionRect() const;

private:
    Box() = default;
    void playAfter(float delay, int movementIndex);

    BOXSTATE m_state = BOXSTATE_EMPTY;
    int m_target = 0;
    bool m_selected = false;
};
