#pragma once

namespace mv {
class Sprite;
}

// The decorating screen's working record of one decoration on screen, before it becomes an
// ItemData of the order: its kind (the ItemData numbering), its record id and its sprite, which the
// screen's node tree owns (this record neither owns nor retains it).
class DecorationData {
public:
    DecorationData(int itemType, int itemID, mv::Sprite* sprite)
        : m_ItemType(itemType), m_ItemID(itemID), m_Sprite(sprite) {}

    int getItemType() const { return m_ItemType; }
    int getItemID() const { return m_ItemID; }
    mv::Sprite* getSprite() const { return m_Sprite; }

private:
    int m_ItemType;
    int m_ItemID;
    mv::Sprite* m_Sprite;
};
