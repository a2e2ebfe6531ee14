#include <gtest/gtest.h>

#include "Entity/ItemData.h"
#include "Entity/Player.h"

namespace {

// New decorations as the decorating screen makes them (one creation reference each, which the
// order takes over through give()), plus one reference of the test's own so that the counts the
// order holds can be watched.
struct Pieces {
    Pieces() {
        for (ItemData*& d : data) {
            d = new ItemData(1, 5, mv::Vec2(10, 20));
            d->retain();
        }
    }
    ~Pieces() {
        for (int i = 0; i < 3; ++i) {
            if (!given[i])
                data[i]->release();
            data[i]->release();
        }
    }
    ItemData* give(int i) {
        given[i] = true;
        return data[i];
    }
    ItemData* data[3];
    bool given[3] = {false, false, false};
};

TEST(ItemDataTest, ANewDecorationHasScaleOneAndNoTurn) {
    ItemData* data = new ItemData(2, 5, mv::Vec2(10, 20));
    EXPECT_EQ(data->getItemType(), 2);
    EXPECT_EQ(data->getItemID(), 5);
    EXPECT_EQ(data->getItemPos(), mv::Vec2(10, 20));
    EXPECT_FLOAT_EQ(data->getAniScale(), 1.0f);
    EXPECT_FLOAT_EQ(data->getAniAngel(), 0.0f);
    EXPECT_EQ(data->getReferenceCount(), 1u);
    data->release();
}

TEST(PlayerTest, AFreshOrderStartsFromTheDefaults) {
    const Player player;
    EXPECT_EQ(player.getModelID(), 1);
    EXPECT_EQ(player.getAssistID(), 1);
    EXPECT_EQ(player.getFruitID(), 1);
    EXPECT_EQ(player.getCreamID(), 1);
    EXPECT_EQ(player.getBoxID(), 1);
    EXPECT_EQ(player.getRibbonID(), 1);
    EXPECT_EQ(player.getGarlandID(), 1);
    EXPECT_EQ(player.getCurrentRole(), nullptr);
    EXPECT_EQ(player.getMatchRank(), 3);
    EXPECT_EQ(player.getRewardType(), 0);
    EXPECT_EQ(player.getRewardCount(), 0);
    EXPECT_FALSE(player.getMatchFree());
    EXPECT_FALSE(player.getShopClose());
    EXPECT_TRUE(player.getItemDatas().empty());
}

TEST(PlayerTest, ResetEndsTheOrderButKeepsTheFlagsOfTheDay) {
    Pieces pieces;
    Player player;
    player.setModelID(4);
    player.setAssistID(6);
    player.setFruitID(6);
    player.setCreamID(2);
    player.setBoxID(3);
    player.setRibbonID(5);
    player.setGarlandID(5);
    player.setCurrentRole(reinterpret_cast<RoleArmature*>(&pieces));
    player.setMatchRank(1);
    player.setRewardType(12);
    player.setRewardCount(40);
    player.setMatchFree(true);
    player.setShopClose(true);
    player.setItemDatas({pieces.give(0), pieces.give(1)});
    EXPECT_EQ(pieces.data[0]->getReferenceCount(), 2u);

    player.reset();
    EXPECT_EQ(player.getModelID(), 1);
    EXPECT_EQ(player.getAssistID(), 1);
    EXPECT_EQ(player.getFruitID(), 1);
    EXPECT_EQ(player.getCreamID(), 1);
    EXPECT_EQ(player.getBoxID(), 1);
    EXPECT_EQ(player.getRibbonID(), 1);
    EXPECT_EQ(player.getGarlandID(), 1);
    EXPECT_EQ(player.getCurrentRole(), nullptr);
    EXPECT_EQ(player.getMatchRank(), 3);
    EXPECT_EQ(player.getRewardType(), 0);
    EXPECT_EQ(player.getRewardCount(), 0);
    EXPECT_TRUE(player.getItemDatas().empty());
    EXPECT_EQ(pieces.data[0]->getReferenceCount(), 1u);  // each lost the order's one reference
    EXPECT_EQ(pieces.data[1]->getReferenceCount(), 1u);
    EXPECT_TRUE(player.getMatchFree());
    EXPECT_TRUE(player.getShopClose());
}

// The decorating screen hands back the list it got with new pieces appended: the pieces held
// already keep their one reference, the new ones hand theirs over.
TEST(PlayerTest, SetItemDatasHoldsOneReferencePerEntry) {
    Pieces pieces;
    Player player;
    player.setItemDatas({pieces.give(0)});
    std::vector<ItemData*> list = player.getItemDatas();
    list.push_back(pieces.give(1));
    player.setItemDatas(list);
    EXPECT_EQ(pieces.data[0]->getReferenceCount(), 2u);
    EXPECT_EQ(pieces.data[1]->getReferenceCount(), 2u);
    ASSERT_EQ(player.getItemDatas().size(), 2u);
    EXPECT_EQ(player.getItemDatas()[1], pieces.data[1]);

    player.setItemDatas(player.getItemDatas());  // the same list again changes nothing
    EXPECT_EQ(pieces.data[0]->getReferenceCount(), 2u);
    EXPECT_EQ(pieces.data[1]->getReferenceCount(), 2u);

    // A piece the new list no longer names is let go rather than leaked.
    player.setItemDatas({pieces.data[1]});
    EXPECT_EQ(pieces.data[0]->getReferenceCount(), 1u);
    EXPECT_EQ(pieces.data[1]->getReferenceCount(), 2u);

    player.resetItemDatas();
    EXPECT_EQ(pieces.data[1]->getReferenceCount(), 1u);
    EXPECT_TRUE(player.getItemDatas().empty());
}

// A piece named twice is held twice, so the reset that releases each entry once stays safe.
TEST(PlayerTest, APieceNamedTwiceIsReleasedSafely) {
    Pieces pieces;
    Player player;
    player.setItemDatas({pieces.give(2), pieces.data[2]});
    EXPECT_EQ(pieces.data[2]->getReferenceCount(), 3u);
    player.resetItemDatas();
    EXPECT_EQ(pieces.data[2]->getReferenceCount(), 1u);
}

TEST(PlayerTest, TheSingletonIsOneObject) {
    EXPECT_EQ(Player::getInstance(), Player::getInstance());
    EXPECT_NE(Player::getInstance(), nullptr);
}

}  // namespace
