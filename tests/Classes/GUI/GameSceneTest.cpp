/*
 * Runs the scene of play under the headless driver of ScreenTest and checks what
 * GameScene::showWinForm leaves behind. A switch from the hall first puts up the loading form and
 * hides the navigation and guide overlays. About three seconds later the asked screen stands in
 * its place and the overlays return. The tests read the outcome from three sides: the nodes of the
 * navigation form, the forms registered with UIManager, and the recorded host and audio calls.
 * Simulated time moves only through m_driver, so the order of a switch, a run and a check matters.
 * A table lists the expected set-up by window id.
 */
#include "GUI/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Classes/GUI/support/ScreenTest.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/Form.h"
#include "GUI/GameSceneLoadingForm.h"
#include "GUI/NavMenuForm.h"
#include "GUI/ScreenSwitchTable.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "Json/RoleList.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/TextureCache.h"

namespace {

class GameSceneTest : public ScreenTest {
protected:
    // Set by SetUp for each test; the table test replaces it with a fresh scene for every id.
    GameScene* m_scene = nullptr;

    void SetUp() override { m_scene = startGameScene(); }

    NavMenuForm& nav() { return *m_scene->getNavForm(); }
    // Headless frames come faster than the worker decodes: what is left is finished, as the
    // loading screen's end does.
    void finishLoadingScreenPreload() {
        // The form is found only while the loading screen is up, so call this after showWinForm
        // and before the loading time has run out.
        auto* loading =
            dynamic_cast<GameSceneLoadingForm*>(UIManager::instance()->findForm(WINDOW_GAME_SCENE_LOADING));
        // This returns from the helper only: after a failure here the calling test goes on.
        ASSERT_NE(loading, nullptr);
        loading->finishPreloading();
    }
    // A node that does not exist reads the same as a hidden one, so a false result does not prove
    // that the node is there.
    bool shown(const char* name) {
        mv::Node* node = nav().findDescendantByName(name);
        return node && node->isVisible();
    }
    // The hall menu is asked first: were both panels visible, the answer would be "hall".
    std::string menu() {
        if (shown("Panel_HallMenu"))
            return "hall";
        return shown("Panel_GameMenu") ? "game" : "none";
    }
    // Where the advert panel stands: "hidden", "layout" (its place in the file) or "marker".
    std::string adPanel() {
        mv::Node* panel = nav().findDescendantByName("Panel_AdLayout");
        if (!panel->isVisible())
            return "hidden";
        // Only an exact match with the position of Img_AdPos2 counts as "marker". Any other place
        // of a visible panel reads as "layout"; it is not compared with coordinates from the
        // layout file.
        if (panel->getPosition() == nav().findDescendantByName("Img_AdPos2")->getPosition())
            return "marker";
        return "layout";
    }
};

// The local z orders 1, 2 and 3 put the screen at the bottom, the guide above it and the
// navigation form on top.
TEST_F(GameSceneTest, TheSceneOpensOnTheHallWithBothOverlays) {
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_HALL);
    ASSERT_NE(m_scene->getCurrentScreen(), nullptr);
    EXPECT_EQ(m_scene->getCurrentScreen()->getWindowID(), WINDOW_HALL);
    EXPECT_EQ(m_scene->getCurrentScreen()->getLocalZOrder(), 1);
    EXPECT_EQ(m_scene->getGuideForm()->getLocalZOrder(), 2);
    EXPECT_EQ(m_scene->getNavForm()->getLocalZOrder(), 3);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_NAV_MENU), m_scene->getNavForm());
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_UI_GUIDE), m_scene->getGuideForm());
    EXPECT_EQ(menu(), "hall");
    EXPECT_EQ(adPanel(), "marker");
    EXPECT_EQ(music(), "sound/music_hall.ogg");
    EXPECT_EQ(lastBannerCall(), "show");
}

TEST_F(GameSceneTest, EveryScreenButTheHallLoadsForThreeSeconds) {
    // Opening the hall has already recorded a "show" for the banner; clearing leaves only the
    // calls of the switch to be judged.
    clearHostCalls();
    m_scene->showWinForm(WINDOW_GET_MATERIAL);
    ASSERT_NE(m_scene->getCurrentScreen(), nullptr);
    EXPECT_EQ(m_scene->getCurrentScreen()->getWindowID(), WINDOW_GAME_SCENE_LOADING);
    EXPECT_FALSE(m_scene->getNavForm()->isVisible());
    EXPECT_FALSE(m_scene->getGuideForm()->isVisible());
    EXPECT_EQ(lastBannerCall(), "hide");

    // The two runs bracket the limit: 2.95 s is just short of three seconds, and 0.1 s more makes
    // 3.05 s.
    m_driver.runFor(2.95f);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_GAME_SCENE_LOADING), nullptr)
        << "still loading at 2.95 s";
    m_driver.runFor(0.1f);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_GAME_SCENE_LOADING), nullptr);
    EXPECT_TRUE(m_scene->getNavForm()->isVisible());
    EXPECT_TRUE(m_scene->getGuideForm()->isVisible());
    EXPECT_EQ(menu(), "game");
}

TEST_F(GameSceneTest, TheLoadingScreenDecodesThePicturesOfTheNextScreensLayout) {
    // Emptied caches make the final check meaningful: a texture found later was not simply left
    // over from unused ones of earlier tests.
    mv::LayoutReader::purgeCache();
    mv::TextureCache::getInstance().removeUnusedTextures();
    const ScreenSwitch* entry = ScreenSwitchTable::find(WINDOW_GET_MATERIAL);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->firstLayout, nullptr);
    const std::vector<std::string> pictures = mv::LayoutReader::listPictures(entry->firstLayout);
    ASSERT_FALSE(pictures.empty());
    m_scene->showWinForm(WINDOW_GET_MATERIAL);
    // 2.5 s stays inside the three seconds of loading, so the loading form is still there for
    // finishLoadingScreenPreload to find.
    m_driver.runFor(2.5f);
    finishLoadingScreenPreload();
    for (const std::string& picture : pictures)
        EXPECT_NE(mv::TextureCache::getInstance().getTextureForKey(picture), nullptr) << picture;
}

// Each icing, packing, till and cake screen names the layout it is built from, and the pictures that
// layout draws, and those the screen's code loads where the table names them, are all decoded by
// the time the loading screen gives way.
TEST_F(GameSceneTest, EveryMakingScreenNamesTheLayoutItIsBuiltFrom) {
    // The RefPtr keeps the customer alive for the whole loop, while the Player singleton is handed
    // the plain pointer.
    mv::RefPtr<RoleArmature> customer = RoleArmature::create(RoleList::getInstance()->getRoleByID(0), 1.0f);
    Player::getInstance()->setCurrentRole(customer.get());
    Player::getInstance()->setModelID(3);
    for (int id : {WINDOW_ADD_FRUIT, WINDOW_CHOOSE_ICING, WINDOW_ADD_ICING_MATERIAL, WINDOW_STIR_ICING,
                   WINDOW_DECORATE, WINDOW_SELECT_PACK_BOX, WINDOW_MAKE_PACK_BOX, WINDOW_SELECT_RIBBON,
                   WINDOW_SELECT_GARLAND, WINDOW_MAKE_GARLAND, WINDOW_CHECKOUT, WINDOW_ENJOY_CAKE}) {
        SCOPED_TRACE(id);
        const ScreenSwitch* entry = ScreenSwitchTable::find(id);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->firstLayout, nullptr);
        // Repeated for each id, so pictures decoded for one screen and no longer used do not count
        // for the next.
        mv::LayoutReader::purgeCache();
        mv::TextureCache::getInstance().removeUnusedTextures();
        m_scene->showWinForm(id);
        // Stops 0.05 s before the loading ends, the last moment at which the preload can still be
        // finished and examined. The 0.2 s run further down then carries the scene 0.15 s past the
        // end, onto the screen itself.
        m_driver.runFor(GameSceneLoadingForm::kLoadingSeconds - 0.05f);
        finishLoadingScreenPreload();
        std::vector<std::string> pictures = mv::LayoutReader::listPictures(entry->firstLayout);
        ASSERT_FALSE(pictures.empty());
        // The function is optional: a null entry means that only the pictures of the layout are
        // checked. Where it is given, it has to name at least one picture.
        if (entry->firstPictures) {
            const std::vector<std::string> own = entry->firstPictures();
            EXPECT_FALSE(own.empty());
            pictures.insert(pictures.end(), own.begin(), own.end());
        }
        for (const std::string& picture : pictures)
            EXPECT_NE(mv::TextureCache::getInstance().getTextureForKey(picture), nullptr) << picture;
        m_driver.runFor(0.2f);
        ASSERT_EQ(m_scene->getCurrentForm(), id);
        // The name of the layout's root node serves as the fingerprint: finding it below the
        // current screen shows that the screen was built from the layout the table names.
        const std::shared_ptr<const mv::LayoutData> layout = mv::LayoutReader::loadData(entry->firstLayout);
        ASSERT_NE(layout, nullptr);
        EXPECT_NE(m_scene->getCurrentScreen()->findDescendantByName(layout->root.name), nullptr)
            << "the screen is not built from " << entry->firstLayout;
        // The hall comes back without loading, so one step is enough before the next round purges
        // the caches and switches again.
        m_scene->showWinForm(WINDOW_HALL);
        m_driver.step();
    }
    // Player outlives this test, so it must let go of the customer before the RefPtr goes out of
    // scope.
    Player::getInstance()->setCurrentRole(nullptr);
}

// The first switch would end at 3.0 s and the second, begun at 2.0 s, at 5.0 s. The check at 4.0 s
// falls between them, so it fails if the first timer still counts; by 5.1 s the second screen must
// be up.
TEST_F(GameSceneTest, ASecondSwitchDuringLoadingLoadsForItsOwnThreeSeconds) {
    m_scene->showWinForm(WINDOW_GET_MATERIAL);
    m_driver.runFor(2.0f);
    m_scene->showWinForm(WINDOW_REWARD_SHOW);
    m_driver.runFor(2.0f);
    EXPECT_EQ(m_scene->getCurrentScreen()->getWindowID(), WINDOW_GAME_SCENE_LOADING);
    EXPECT_FALSE(m_scene->getNavForm()->isVisible()) << "the first switch's end was dropped";
    m_driver.runFor(1.1f);
    EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_REWARD_SHOW);
    EXPECT_TRUE(m_scene->getNavForm()->isVisible());
    EXPECT_EQ(lastBannerCall(), "hide");
}

TEST_F(GameSceneTest, IdsOutsideTheWindowTableChangeNothing) {
    // Kept to compare identity: the hall must stay the same object, not be rebuilt. The 3.5 s run
    // is longer than a loading, so a late change of screen would show too.
    Form* hall = m_scene->getCurrentScreen();
    for (int id : {-1, -5, 53, 99}) {
        SCOPED_TRACE(id);
        m_scene->showWinForm(id);
        m_driver.runFor(3.5f);
        EXPECT_EQ(m_scene->getCurrentForm(), WINDOW_HALL);
        EXPECT_EQ(m_scene->getCurrentScreen(), hall);
    }
}

TEST_F(GameSceneTest, TheHallIsKeptAndComesBackAtOnce) {
    // Holding a reference keeps the address valid while the form is off stage, so the pointer
    // comparisons below cannot be met by a new form at a reused address.
    mv::RefPtr<Form> hall(m_scene->getCurrentScreen());
    m_scene->showWinForm(WINDOW_HALL);
    EXPECT_EQ(m_scene->getCurrentScreen(), hall.get());
    EXPECT_TRUE(hall->isRunning());

    m_scene->showWinForm(WINDOW_ADD_MATERIAL);
    // The hall leaves the stage within the call to showWinForm, before any frame has run.
    EXPECT_FALSE(hall->isRunning());
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_HALL), hall.get()) << "registered while off stage";
    m_driver.runFor(3.1f);
    m_scene->showWinForm(WINDOW_HALL);
    // No time is run between the switch and this check: unlike other screens, the hall has no
    // loading in front of it.
    EXPECT_EQ(m_scene->getCurrentScreen(), hall.get());
    EXPECT_TRUE(hall->isRunning());
    EXPECT_EQ(menu(), "hall");
}

TEST_F(GameSceneTest, ASwitchStopsTheEffectsAndLeavesTheMusic) {
    clearAudioCalls();
    m_scene->showWinForm(WINDOW_REWARD_SHOW);
    // Held in one variable so that begin() and end() belong to the same list. The calls are read
    // before any frame runs, so the effects must stop at the start of the switch.
    const auto calls = audioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stopAllEffects"), calls.end());
    EXPECT_EQ(music(), "sound/music_hall.ogg");
}

// What the scene of play sets up for each id, switching from the hall: the advert panel, whether
// an interstitial shows, the menu, the coin board, the music and the banner. Ids without an entry
// name no screen of the scene of play: after the loading nothing is set up.
struct Expected {
    // One of the words returned by GameSceneTest::adPanel().
    const char* adPanel;
    // Whether "showPopAD" is among the host calls made since the switch began.
    bool interstitial;
    const char* menu;
    bool coinBoard;
    const char* music;
    // True if the last banner call is "show", false if it is "hide".
    bool banner;
};
const char* const kHall = "sound/music_hall.ogg";
const char* const kMaking = "sound/music_making.ogg";
// Keyed by window id. Row 16, for example, reads: panel at its layout place, no interstitial, game
// menu with coin board, the hall's music and the banner shown.
const std::map<int, Expected> kSwitchTable{
    {5, {"marker", false, "hall", true, kHall, true}},
    {7, {"hidden", true, "game", true, kMaking, true}},
    {8, {"hidden", false, "game", true, kMaking, true}},
    {9, {"layout", true, "game", true, kMaking, true}},
    {10, {"layout", false, "game", true, kMaking, true}},
    {11, {"layout", true, "game", true, kMaking, true}},
    {12, {"layout", false, "game", true, kMaking, true}},
    {13, {"layout", true, "game", true, kMaking, true}},
    {14, {"layout", false, "game", true, kMaking, true}},
    {15, {"layout", true, "game", true, kMaking, true}},
    {16, {"layout", false, "game", true, kHall, true}},
    {17, {"layout", true, "game", true, kMaking, true}},
    {18, {"layout", false, "game", true, kMaking, true}},
    {19, {"layout", true, "game", true, kMaking, true}},
    {20, {"layout", false, "game", true, kMaking, true}},
    {21, {"layout", true, "game", true, kMaking, true}},
    {22, {"layout", false, "none", true, kHall, true}},
    {23, {"hidden", false, "none", false, kHall, true}},
    {33, {"hidden", false, "none", true, kHall, true}},
    {40, {"layout", false, "game", true, kMaking, true}},
    {41, {"layout", false, "none", false, kHall, true}},
    {43, {"layout", true, "none", false, kHall, true}},
    {44, {"hidden", false, "game", true, kHall, false}},
    // The toy corner shows the pop advert itself once it is built.
    {46, {"hidden", true, "game", true, kMaking, false}},
    {50, {"layout", false, "game", true, kMaking, true}},
    {51, {"hidden", false, "game", true, kMaking, false}},
    {52, {"hidden", false, "game", true, kMaking, false}},
};

TEST_F(GameSceneTest, EachWindowIdSetsUpItsScreenByTheTable) {
    for (int id = 0; id < kWindowIdCount; ++id) {
        SCOPED_TRACE("window id " + std::to_string(id));
        // A new scene for every id makes each switch start from the hall, so menu, music or panel
        // cannot be carried over from the id before.
        m_scene = startGameScene();
        clearHostCalls();
        m_scene->showWinForm(id);
        m_driver.runFor(3.1f);

        EXPECT_EQ(m_scene->getCurrentForm(), id);
        EXPECT_TRUE(m_scene->getNavForm()->isVisible());
        EXPECT_TRUE(m_scene->getGuideForm()->isVisible());
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_GAME_SCENE_LOADING), nullptr);
        const auto entry = kSwitchTable.find(id);
        // For an id without a row the scene still records the id, ends the loading and brings the
        // overlays back, but has no current screen. Menu and music are therefore those of the
        // hall.
        if (entry == kSwitchTable.end()) {
            EXPECT_EQ(m_scene->getCurrentScreen(), nullptr);
            EXPECT_EQ(menu(), "hall") << "left as the hall set it";
            EXPECT_EQ(music(), kHall);
            EXPECT_EQ(lastBannerCall(), id == WINDOW_HALL ? "show" : "hide");
            continue;
        }
        const Expected& expected = entry->second;
        EXPECT_EQ(adPanel(), expected.adPanel);
        EXPECT_EQ(menu(), expected.menu);
        EXPECT_EQ(shown("Img_Coin_Bg"), expected.coinBoard);
        EXPECT_EQ(music(), expected.music);
        EXPECT_EQ(lastBannerCall(), expected.banner ? "show" : "hide");
        const auto calls = hostCalls();
        const auto interstitial = std::find(calls.begin(), calls.end(), "showPopAD");
        EXPECT_EQ(interstitial != calls.end(), expected.interstitial);
        if (interstitial != calls.end()) {
            // Searches backwards for the last banner call and turns the reverse iterator into a
            // forward index. With four calls and the banner at index 2, rend() - banner is 3, less
            // 1 is 2, which must lie below the index of the interstitial. Without a banner call
            // the result is -1 and the check passes, as the rows with a hidden banner need.
            const auto banner = std::find(calls.rbegin(), calls.rend(), "showBannerAD");
            EXPECT_LT(calls.rend() - banner - 1, interstitial - calls.begin()) << "after the banner call";
        }
    }
}

}  // namespace
