/*
 * Stores one placed decoration; kind, id and position are fixed at construction.
 */
#include "Entity/ItemData.h"

ItemData::ItemData(int itemType, int itemID, const mv::Vec2& itemPos)
    : m_ItemType(itemType), m_ItemID(itemID), m_ItemPos(itemPos) {}

ItemData::~ItemData() = default;
