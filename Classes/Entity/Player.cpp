#include "Entity/Player.h"

#include <algorithm>

namespace {

Player* s_instance = nullptr;

}  // namespace

Player* Player::getInstance() {
    if (!s_instance)
        s_instance = new Player();
    return s_instance;
}

Player::Player() = default;

Player::~Player() {
    resetItemDatas();
}

std::vector<ItemData*> Player::getItemDatas() const {
    std::vector<ItemData*> list;
    list.reserve(m_ItemDatas.size());
    for (const mv::RefPtr<ItemData>& data : m_ItemDatas)
        list.push_back(data.get());
    return list;
}

void Player::setItemDatas(const std::vector<ItemData*>& list) {
    // Every entry of the new list holds one reference of its own...
    std::vector<mv::RefPtr<ItemData>> held;
    held.reserve(list.size());
    for (ItemData* data : list) {
        if (data)
            held.emplace_back(data);
    }
    // ...so an element that is new to the order gives up its creation reference, once.
    for (auto entry = held.begin(); entry != held.end(); ++entry) {
        const bool heldBefore =
            std::find(m_ItemDatas.begin(), m_ItemDatas.end(), *entry) != m_ItemDatas.end();
        const bool seenInList = std::find(held.begin(), entry, *entry) != entry;
        if (!heldBefore && !seenInList)
            (*entry)->release();
    }
    // The old entries drop their references here; one that the new list no longer names goes away.
    m_ItemDatas.swap(held);
    m_known |= OrderPart_Pieces;
}

void Player::resetItemDatas() {
    for (mv::RefPtr<ItemData>& data : m_ItemDatas)
        data.reset();
    m_ItemDatas.clear();
}

void Player::reset() {
    m_CurrentRole = nullptr;
    m_ModelID = 1;
    m_known = 0;
    m_AssistID = 1;
    m_FruitID = 1;
    m_BoxID = 1;
    m_CreamID = 1;
    m_RibbonID = 1;
    m_GarlandID = 1;
    m_MatchRank = 3;
    m_RewardType = 0;
    m_RewardCount = 0;
    resetItemDatas();
}
