#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// One decoration placed on the finished product: its kind (1 chocolate, 2 candy, 3 nut or fruit,
// 4 face), the id of its record in that kind's table, its position in the product picture's own
// space, its scale and its rotation in degrees. Created with one reference, which the order in
// progress takes over (Player::setItemDatas).
class ItemData : public mv::Ref {
public:
    ItemData(int itemType, int itemID, const mv::Vec2& itemPos);
    ~ItemData() override;

    int getItemType() const { return m_ItemType; }
    int getItemID() const { return m_ItemID; }
    const mv::Vec2& getItemPos() const { return m_ItemPos; }
    float getAniScale() const { return m_AniScale; }
    float getAniAngel() const { return m_AniAngel; }

    void setAniScale(float scale) { m_AniScale = scale; }
    void setAniAngel(float degrees) { m_AniAngel = degrees; }

private:
    int m_ItemType = -1;
    int m_ItemID = 0;
    mv::Vec2 m_ItemPos;
    float m_AniScale = 1.0f;
    float m_AniAngel = 0.0f;
};
