#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Common/StateReport.h"
#include "Entity/ItemData.h"
#include "Entity/Player.h"
#include "GUI/Control/DecoRender.h"
#include "GUI/Control/DecorationNode.h"
#include "GUI/Game/Forms/DecorateForm.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"

namespace {

// The decorating step as the chain shows it, model 1 in icing colour 3, played with the driver's
// touches.
class DecorateFormTest : public ScreenTest {
protected:
    DecorateForm* open(int model = 1) {
        m_scene = startGameScene();
        Player::getInstance()->setModelID(model);
        Player::getInstance()->setAssistID(3);
        m_scene->showWinForm(WINDOW_DECORATE);
        m_driver.runFor(3.1f);
        m_screen = dynamic_cast<DecorateForm*>(UIManager::instance()->findForm(WINDOW_DECORATE));
        EXPECT_NE(m_screen, nullptr);
        return m_screen;
    }
    std::string step() const {
        StateFields fields;
        m_screen->reportState(fields);
        return fields.get("step");
    }
    mv::Widget* icon(int tab, size_t index) const {
        mv::Widget* cell = m_screen->getItemCell(tab, index);
        return cell ? m_screen->seekWidget(cell, "Img_Icon") : nullptr;
    }
    void openTab(int tab) {
        mv::Widget* cell = m_screen->getTabCell(tab);
        ASSERT_NE(cell, nullptr);
        // The row shows three tabs and a half: the later ones are scrolled to first.
        m_screen->getTabList()->jumpToPercentHorizontal(tab < 3 ? 0.0f : 100.0f);
        m_driver.tap(centreOf(m_screen->seekWidget(cell, "Img_Icon")));
        m_driver.runFor(0.2f);
    }
    // Taps the item at that position of the open list, after the opening scroll has settled.
    void tapItem(size_t index) {
        m_driver.runFor(0.7f);
        mv::Widget* item = icon(m_screen->getCurrentTab(), index);
        ASSERT_NE(item, nullptr);
        mv::ListView* list = m_screen->getItemList(m_screen->getCurrentTab());
        list->jumpToPercentVertical(index < 4 ? 0.0f : 100.0f);
        m_driver.tap(centreOf(item));
        m_driver.runFor(0.2f);
    }
    // The world point of a piece's centre, and one offset from it.
    static mv::Vec2 at(const DecorationNode* piece, mv::Vec2 offset = {}) {
        return piece->getParent()->convertToWorldSpace(piece->getPosition()) + offset;
    }
    // A finger down at `from`, moved in ten frames to `to`, lifted there.
    void gesture(mv::Vec2 from, mv::Vec2 to) {
        m_driver.touchBegan(from);
        for (int i = 1; i <= 10; ++i) {
            m_driver.step();
            m_driver.touchMoved(from + (to - from) * (static_cast<float>(i) / 10));
        }
        m_driver.step();
        m_driver.touchEnded(to);
        m_driver.step();
    }
    DecorationNode* newestPiece() const {
        return m_screen->getPlacedPieces().empty() ? nullptr : m_screen->getPlacedPieces().back().getPiece();
    }

    GameScene* m_scene = nullptr;
    DecorateForm* m_screen = nullptr;
};

bool near(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

}  // namespace

TEST_F(DecorateFormTest, TheCreamTabOpensScrollingFromItsEndAndTheHintPointsAtTheItems) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(m_screen->getCurrentTab(), DecorateForm::kCreamTab);
    for (int tab = 0; tab < DecorateForm::kTabCount; ++tab)
        EXPECT_EQ(m_screen->getItemList(tab)->isVisible(), tab == 0) << "tab " << tab;
    EXPECT_FALSE(m_screen->getFinishButton()->isVisible());
    EXPECT_EQ(step(), "tab:0,cream:0,pieces:0,finished:0");
    // Every record's cell, free items stored as unlocked, locked ones marked.
    EXPECT_EQ(m_screen->getItemCell(0, 7) != nullptr, true);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("Cream_Strawberry"));
    EXPECT_FALSE(m_screen->seekWidget(m_screen->getItemCell(0, 0), "Img_Lock")->isVisible());
    EXPECT_TRUE(m_screen->seekWidget(m_screen->getItemCell(0, 3), "Img_Lock")->isVisible());

    // Opening again (a new screen) runs the scroll from the list's end to its start.
    m_scene->showWinForm(WINDOW_DECORATE);
    m_driver.runFor(3.0f);
    m_screen = dynamic_cast<DecorateForm*>(UIManager::instance()->findForm(WINDOW_DECORATE));
    ASSERT_NE(m_screen, nullptr);
    mv::ListView* list = m_screen->getItemList(0);
    auto offset = [list] { return list->getInnerContainerPosition().y; };
    const float start = offset();
    m_driver.runFor(0.2f);
    const float later = offset();
    EXPECT_NE(start, later) << "the list moves";
    m_driver.runFor(0.6f);
    const float settled = offset();
    list->jumpToPercentVertical(0);
    EXPECT_FLOAT_EQ(settled, offset()) << "after 34 frames it rests at its start";

    UIGuideForm* guide = UIGuideForm::find();
    ASSERT_NE(guide, nullptr);
    m_driver.runFor(1.3f);
    EXPECT_TRUE(guide->getTapMarker()->isVisible()) << "2 s without a tap";

    // Another tab: only its list, and the hint points at the creams' tab.
    openTab(DecorateForm::kCandyTab);
    EXPECT_FALSE(guide->getTapMarker()->isVisible());
    for (int tab = 0; tab < DecorateForm::kTabCount; ++tab)
        EXPECT_EQ(m_screen->getItemList(tab)->isVisible(), tab == DecorateForm::kCandyTab);
    m_driver.runFor(2.0f);
    EXPECT_TRUE(guide->getTapMarker()->isVisible());
    EXPECT_EQ(step(), "tab:2,cream:0,pieces:0,finished:0");

    // A cream shows Finish, marks its tab, and no hint shows again.
    openTab(DecorateForm::kCreamTab);
    const float iconScale = icon(0, 1)->getScale();
    tapItem(1);
    EXPECT_EQ(Player::getInstance()->getCreamID(), 2);
    EXPECT_FLOAT_EQ(icon(0, 1)->getScale(), iconScale) << "a tapped icon keeps its size";
    EXPECT_FLOAT_EQ(m_screen->seekWidget(m_screen->getTabCell(0), "Img_Icon")->getScale(), 0.7f);
    EXPECT_TRUE(m_screen->getFinishButton()->isVisible());
    EXPECT_TRUE(m_screen->getTabMark(0)->isVisible());
    m_driver.runFor(2.5f);
    EXPECT_FALSE(guide->getTapMarker()->isVisible());
    EXPECT_EQ(step(), "tab:0,cream:1,pieces:0,finished:0");
}

// Each row adds one chocolate at the product's centre (selected, as every new piece starts) and
// plays its gestures on it; Finish then stores the pieces still on the product, in the order they
// were added, with the positions, scales and rotations the rows left them in.
TEST_F(DecorateFormTest, TheGesturesMoveTurnScaleAndDropThePiecesAndFinishStoresThem) {
    ASSERT_NE(open(), nullptr);
    tapItem(0);  // a cream
    openTab(DecorateForm::kChocolateTab);
    const float productScale = m_screen->getProductPicture()->getScale();

    struct Gesture {
        mv::Vec2 from, to;  // offsets from the piece's centre, in world units
    };
    struct Row {
        const char* name;
        std::vector<Gesture> gestures;
        bool kept;
        int status;      // 1 selected
        mv::Vec2 moved;  // world units from the centre
        float scale;
        float rotation;
    };
    const Gesture tap{{0, 0}, {0, 0}};
    const std::vector<Row> rows = {
        {"a tap deselects a new piece", {tap}, true, 0, {}, 1.0f, 0.0f},
        {"a second tap selects it again", {tap, tap}, true, 1, {}, 1.0f, 0.0f},
        {"an unselected piece follows the finger",
         {tap, {{0, 0}, {60, -30}}},
         true,
         0,
         {60, -30},
         1.0f,
         0.0f},
        {"a drag inside a selected piece's ring deselects and moves it",
         {{{0, 0}, {-50, 40}}},
         true,
         0,
         {-50, 40},
         1.0f,
         0.0f},
        {"a drag around the ring turns it clockwise", {{{100, 0}, {0, -100}}}, true, 1, {}, 1.0f, 90.0f},
        {"away from the centre it grows", {{{100, 0}, {130, 0}}}, true, 1, {}, 1.3f, 0.0f},
        {"turned and scaled together", {{{0, 100}, {120, 0}}}, true, 1, {}, 1.2f, 90.0f},
        {"it grows no larger than 1.5", {{{100, 0}, {260, 0}}}, true, 1, {}, 1.5f, 0.0f},
        {"nor smaller than 0.5", {{{100, 0}, {25, 0}}}, true, 1, {}, 0.5f, 0.0f},
        {"let go off the product it falls away", {tap, {{0, 0}, {0, -260}}}, false, 0, {}, 0, 0},
    };

    struct Expected {
        mv::Vec2 position;
        float scale, rotation;
    };
    std::vector<Expected> kept;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tapItem(0);
        DecorationNode* piece = newestPiece();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getStatus(), 1) << "a new piece starts selected";
        const mv::Vec2 centre = at(piece);
        for (const Gesture& g : row.gestures)
            gesture(centre + g.from, centre + g.to);
        const auto& placed = m_screen->getPlacedPieces();
        const bool inList = std::any_of(placed.begin(), placed.end(),
                                        [piece](const DecorationData& d) { return d.getPiece() == piece; });
        EXPECT_EQ(inList, row.kept);
        if (!row.kept) {
            mv::RefPtr<DecorationNode> falling(piece);
            const float startY = at(piece).y;
            m_driver.runFor(0.2f);
            EXPECT_LT(at(piece).y, startY) << "it drops";
            EXPECT_LT(piece->mv::Node::getScaleX(), 1.0f) << "and shrinks";
            m_driver.runFor(0.3f);
            EXPECT_EQ(falling->getParent(), nullptr) << "and vanishes";
            continue;
        }
        EXPECT_EQ(piece->getStatus(), row.status);
        EXPECT_TRUE(near(at(piece).x - centre.x, row.moved.x, 0.5f)) << at(piece).x - centre.x;
        EXPECT_TRUE(near(at(piece).y - centre.y, row.moved.y, 0.5f)) << at(piece).y - centre.y;
        EXPECT_TRUE(near(piece->getScale(), row.scale, 0.01f)) << piece->getScale();
        EXPECT_TRUE(near(piece->getRotation(), row.rotation, 0.5f)) << piece->getRotation();
        kept.push_back({piece->getPosition(), row.scale, row.rotation});
    }
    EXPECT_TRUE(m_screen->getTabMark(DecorateForm::kChocolateTab)->isVisible());
    EXPECT_EQ(step(), "tab:1,cream:1,pieces:" + std::to_string(kept.size()) + ",finished:0");

    m_driver.tap(centreOf(m_screen->getFinishButton()));
    const std::vector<ItemData*> stored = Player::getInstance()->getItemDatas();
    ASSERT_EQ(stored.size(), kept.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i]->getItemType(), 1);
        EXPECT_EQ(stored[i]->getItemID(), 1);
        EXPECT_TRUE(near(stored[i]->getItemPos().x, kept[i].position.x, 0.01f));
        EXPECT_TRUE(near(stored[i]->getItemPos().y, kept[i].position.y, 0.01f));
        EXPECT_TRUE(near(stored[i]->getAniScale(), kept[i].scale, 0.01f));
        EXPECT_TRUE(near(stored[i]->getAniAngel(), kept[i].rotation, 0.5f));
    }
    // A move of 60 world units is 60 / 0.9 in the product picture's own space.
    EXPECT_TRUE(near(stored[2]->getItemPos().x - stored[0]->getItemPos().x, 60 / productScale, 0.1f));
    m_driver.runFor(1.0f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_SELECT_PACK_BOX);
}

TEST_F(DecorateFormTest, TheLastPieceOfAKindDroppedOffTurnsItsTabMarkOff) {
    ASSERT_NE(open(), nullptr);
    openTab(DecorateForm::kFaceTab);
    tapItem(1);
    DecorationNode* face = newestPiece();
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(m_screen->getTabMark(DecorateForm::kFaceTab)->isVisible());
    gesture(at(face), at(face, {0, 10}));  // deselects it, inside the product
    EXPECT_TRUE(m_screen->getTabMark(DecorateForm::kFaceTab)->isVisible());
    gesture(at(face), at(face, {-300, 0}));
    EXPECT_FALSE(m_screen->getTabMark(DecorateForm::kFaceTab)->isVisible());
    EXPECT_TRUE(m_screen->getPlacedPieces().empty());
}

// The fault this screen mends: the Finish button takes touches again 0.5 s after a press, while
// the switch comes only after 1.0 s; a second press in between must not store the pieces twice.
TEST_F(DecorateFormTest, FinishStoresThePiecesOnceHoweverOftenItIsPressed) {
    ASSERT_NE(open(), nullptr);
    tapItem(0);
    openTab(DecorateForm::kCandyTab);
    tapItem(0);
    tapItem(1);
    mv::Widget* finish = m_screen->getFinishButton();
    m_driver.tap(centreOf(finish));
    EXPECT_EQ(Player::getInstance()->getItemDatas().size(), 2u);
    EXPECT_TRUE(m_screen->isFinished());
    m_driver.runFor(0.2f);
    m_driver.tap(centreOf(finish));  // still dead: the double tap
    m_driver.runFor(0.4f);
    EXPECT_TRUE(finish->isTouchEnabled()) << "the button is back";
    m_driver.tap(centreOf(finish));
    EXPECT_EQ(Player::getInstance()->getItemDatas().size(), 2u);
    EXPECT_EQ(step(), "tab:2,cream:1,pieces:2,finished:1");
    m_driver.runFor(0.4f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_SELECT_PACK_BOX);
    EXPECT_EQ(Player::getInstance()->getItemDatas().size(), 2u);
}

// What Finish stores draws the product as the child saw it: a picture drawn afresh from the
// order matches the one on the screen, pixel for pixel within rounding.
TEST_F(DecorateFormTest, TheProductDrawnFromTheStoredOrderMatchesTheScreensPicture) {
    ASSERT_NE(open(3), nullptr);
    tapItem(2);
    openTab(DecorateForm::kNutFruitTab);
    tapItem(1);
    DecorationNode* cherry = newestPiece();
    gesture(at(cherry, {100, 0}), at(cherry, {0, -120}));  // turned and grown
    gesture(at(cherry, {0, 0}), at(cherry, {0, 0}));       // deselected: no ring in the picture
    gesture(at(cherry, {0, 0}), at(cherry, {-40, 30}));    // moved
    openTab(DecorateForm::kFaceTab);
    tapItem(0);
    DecorationNode* eyes = newestPiece();
    gesture(at(eyes, {0, 0}), at(eyes, {20, 50}));  // moved, deselected
    m_driver.tap(centreOf(m_screen->getFinishButton()));
    ASSERT_EQ(Player::getInstance()->getItemDatas().size(), 2u);

    // The screen's product: its picture with the pieces over it, drawn into a picture its size.
    DecoRender* shown = m_screen->getProductPicture();
    const mv::Size size = shown->getSize();
    mv::RefPtr<mv::RenderTexture> capture(
        mv::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height)));
    ASSERT_TRUE(capture);
    capture->beginWithClear(0, 0, 0, 0);
    capture->render(shown->getSprite());
    capture->end();
    mv::RefPtr<mv::Image> onScreen = capture->newImage();

    DecoRender* redrawn = DecoRender::create();
    ASSERT_NE(redrawn, nullptr);
    m_scene->addChild(redrawn);
    redrawn->freshCreamColor();
    mv::RefPtr<mv::Image> fromOrder = redrawn->newImage();

    ASSERT_EQ(onScreen->getDataLen(), fromOrder->getDataLen());
    size_t differing = 0, opaque = 0;
    const unsigned char* a = onScreen->getData();
    const unsigned char* b = fromOrder->getData();
    for (size_t i = 0; i < onScreen->getDataLen(); i += 4) {
        opaque += a[i + 3] > 0;
        for (size_t c = 0; c < 4; ++c)
            if (std::abs(a[i + c] - b[i + c]) > 8) {
                ++differing;
                break;
            }
    }
    EXPECT_GT(opaque, 10000u);
    EXPECT_LT(differing, opaque / 200) << "of " << opaque << " drawn pixels";

    // Without the pieces the pictures differ: the comparison sees them.
    Player::getInstance()->resetItemDatas();
    DecoRender* plain = DecoRender::create();
    m_scene->addChild(plain);
    plain->freshCreamColor();
    mv::RefPtr<mv::Image> without = plain->newImage();
    size_t changed = 0;
    for (size_t i = 0; i < without->getDataLen(); ++i)
        changed += without->getData()[i] != b[i];
    EXPECT_GT(changed, 1000u);
}

TEST_F(DecorateFormTest, ALockedItemOpensTheUnlockPopupAndIsPlacedOnceUnlocked) {
    SaveManage::instance()->setIntSave(SAVE_ID_INT_COIN, 100);
    ASSERT_NE(open(), nullptr);
    openTab(DecorateForm::kCandyTab);
    tapItem(6);  // the gummy bear, locked, 25 coins
    auto* popup = dynamic_cast<UnlockItemForm*>(UIManager::instance()->findForm(WINDOW_UNLOCK_ITEM));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemID(), 7);
    EXPECT_EQ(popup->getType(), 8);
    EXPECT_FALSE(icon(DecorateForm::kCandyTab, 6)->isTouchEnabled()) << "the icon rests for 1 s";
    EXPECT_TRUE(m_screen->getPlacedPieces().empty());

    popup->unlockWithCoins();
    m_driver.runFor(0.5f);
    m_driver.tap({100, 100});  // anywhere on the item-obtained overlay
    m_driver.runFor(0.5f);
    EXPECT_FALSE(
        m_screen->seekWidget(m_screen->getItemCell(DecorateForm::kCandyTab, 6), "Img_Lock")->isVisible());
    ASSERT_EQ(m_screen->getPlacedPieces().size(), 1u);
    EXPECT_EQ(m_screen->getPlacedPieces().front().getItemType(), 2);
    EXPECT_EQ(m_screen->getPlacedPieces().front().getItemID(), 7);
}
