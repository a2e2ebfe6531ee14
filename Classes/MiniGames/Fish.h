#pragma once

#include <string>

#include "engine/render/Sprite.h"

enum FISH_ID {
    FISH_ID_0 = 0,
    FISH_ID_1,
    FISH_ID_2,
    FISH_ID_3,
    FISH_ID_4,
    FISH_ID_5,
    FISH_ID_6,
    FISH_ID_7,
    FISH_ID_8,
};

// 0: enters at the right edge and swims left; 1: enters at the left edge, mirrored, swims right.
enum FISH_DIRECTION { FISH_DIRECTION_LEFT = 0, FISH_DIRECTION_RIGHT = 1 };

// A fish of the fishing game: a sprite of the fishing sheet.
class Fish : public mv::Sprite {
public:
    // Null when the sprite frame is missing.
    static Fish* create(const std::string& frameName, FISH_ID id);

    virtual FISH_ID getFishID() const { return m_fishID; }
    virtual void setFishID(FISH_ID id) { m_fishID = id; }
    virtual FISH_DIRECTION getDirection() const { return m_direction; }
    virtual void setDirection(FISH_DIRECTION direction) { m_direction = direction; }
    // The crossing has ended; the next frame removes the fish.
    virtual bool getIsFinishMove() const { return m_finished; }
    virtual void setIsFinishMove(bool finished) { m_finished = finished; }

private:
    Fish() = default;

    FISH_ID m_fishID = FISH_ID_0;
    FISH_DIRECTION m_direction = FISH_DIRECTION_LEFT;
    bool m_finished = false;
};
