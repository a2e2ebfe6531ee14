#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include "Entity/ItemData.h"

class RoleArmature;

// The order in progress, handed from one step screen to the next: the customer being served, the
// model, icing, fruit, cream, box, ribbon and garland chosen, the decorations placed, the contest's
// place and prize, and two flags of the day. Held in memory only: a launch starts from the
// defaults. reset() ends an order and keeps the two flags of the day.
class Player : public mv::Ref {
public:
    static Player* getInstance();

    Player();
    ~Player() override;

    // Which parts of the order a step has set since the last reset: an id still at its default
    // of 1 may be a choice or nothing yet, and the state line shows only what is known.
    enum OrderPart : unsigned {
        OrderPart_Model = 1u << 0,
        OrderPart_Icing = 1u << 1,
        OrderPart_Cream = 1u << 2,
        OrderPart_Pieces = 1u << 3,
        OrderPart_Box = 1u << 4,
        OrderPart_Ribbon = 1u << 5,
        OrderPart_Garland = 1u << 6,
    };
    bool isKnown(OrderPart part) const { return (m_known & part) != 0; }

    int getModelID() const { return m_ModelID; }
    // Choosing the model (the order popup) also marks it known, so the state line shows it from
    // then on; reset() forgets the choice.
    void setModelID(int id) {
        m_ModelID = id;
        m_known |= OrderPart_Model;
    }
    bool isModelChosen() const { return isKnown(OrderPart_Model); }
    int getAssistID() const { return m_AssistID; }
    void setAssistID(int id) {
        m_AssistID = id;
        m_known |= OrderPart_Icing;
    }
    int getFruitID() const { return m_FruitID; }
    void setFruitID(int id) { m_FruitID = id; }
    int getCreamID() const { return m_CreamID; }
    void setCreamID(int id) {
        m_CreamID = id;
        m_known |= OrderPart_Cream;
    }
    int getBoxID() const { return m_BoxID; }
    void setBoxID(int id) {
        m_BoxID = id;
        m_known |= OrderPart_Box;
    }
    int getRibbonID() const { return m_RibbonID; }
    void setRibbonID(int id) {
        m_RibbonID = id;
        m_known |= OrderPart_Ribbon;
    }
    int getGarlandID() const { return m_GarlandID; }
    void setGarlandID(int id) {
        m_GarlandID = id;
        m_known |= OrderPart_Garland;
    }

    // The customer being served; not owned. The hall clears it (reset) as soon as that customer
    // starts to leave, before its node goes away.
    RoleArmature* getCurrentRole() const { return m_CurrentRole; }
    void setCurrentRole(RoleArmature* role) { m_CurrentRole = role; }

    int getMatchRank() const { return m_MatchRank; }
    void setMatchRank(int rank) { m_MatchRank = rank; }
    // The place of the last finished contest of this run: 1 to 3, or 0 without a place or before
    // any (reset keeps it).
    int getLastMatchRank() const { return m_LastMatchRank; }
    void setLastMatchRank(int rank) { m_LastMatchRank = rank; }
    int getRewardType() const { return m_RewardType; }
    void setRewardType(int type) { m_RewardType = type; }
    int getRewardCount() const { return m_RewardCount; }
    void setRewardCount(int count) { m_RewardCount = count; }

    bool getMatchFree() const { return m_MatchFree; }
    void setMatchFree(bool free) { m_MatchFree = free; }
    bool getShopClose() const { return m_ShopClose; }
    void setShopClose(bool close) { m_ShopClose = close; }

    // A copy of the decoration list (the pointers; the order keeps its references).
    std::vector<ItemData*> getItemDatas() const;
    // Replaces the list. An element the order did not hold yet hands its creation reference over to
    // the order; an element it already holds keeps the reference it has; an element the new list
    // no longer names is released. The order thus holds exactly one reference per list entry.
    void setItemDatas(const std::vector<ItemData*>& list);
    // Releases each decoration once, in list order, and empties the list.
    void resetItemDatas();

    // Ends the order: no customer, every id 1, contest place 3, no prize, no decorations.
    // MatchFree and ShopClose keep their values.
    void reset();

private:
    int m_ModelID = 1;
    int m_AssistID = 1;
    int m_FruitID = 1;
    int m_CreamID = 1;
    int m_BoxID = 1;
    int m_RibbonID = 1;
    int m_GarlandID = 1;
    RoleArmature* m_CurrentRole = nullptr;
    int m_MatchRank = 3;
    int m_LastMatchRank = 0;
    int m_RewardType = 0;
    int m_RewardCount = 0;
    bool m_MatchFree = false;
    bool m_ShopClose = false;
    std::vector<mv::RefPtr<ItemData>> m_ItemDatas;
    unsigned m_known = 0;
};
