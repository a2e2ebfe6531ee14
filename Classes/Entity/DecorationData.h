#pragma once

class DecorationNode;

// The decorating screen's working record of one piece on the product, before it becomes an
// ItemData of the order: its kind (the ItemData numbering), its record id and the piece, which the
// product picture's node tree owns (this record neither owns nor retains it).
class DecorationData {
public:
    DecorationData(int itemType, int itemID, DecorationNode* piece)
        : m_ItemType(itemType), m_ItemID(itemID), m_Piece(piece) {}

    int getItemType() const { return m_ItemType; }
    int getItemID() const { return m_ItemID; }
    DecorationNode* getPiece() const { return m_Piece; }

private:
    int m_ItemType;
    int m_ItemID;
    DecorationNode* m_Piece;
};
