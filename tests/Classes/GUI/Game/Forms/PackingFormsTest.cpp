/*
 * Takes the packing steps one by one, from choosing box, ribbon and garland to folding the box and
 * tying the garland, and ends with the rate prompt that follows. Screens are opened through the
 * scene of play and played by taps and drags. Checks compare widget visibility and picture names
 * with the item records, the player's chosen ids, the saved counters and a short step text that
 * the screens report. Much of the behaviour is timed, so many tests look once shortly before a
 * change and once shortly after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Common/StateReport.h"
#include "Entity/Player.h"
#include "GUI/AlertDialog.h"
#include "GUI/Game/Forms/MakeGarlandForm.h"
#include "GUI/Game/Forms/MakePackBoxForm.h"
#include "GUI/Game/Forms/PackingPictures.h"
#include "GUI/Game/Forms/SelectGarlandForm.h"
#include "GUI/Game/Forms/SelectPackBoxForm.h"
#include "GUI/Game/Forms/SelectRibbonForm.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/UIManager.h"
#include "Json/Garland.h"
#include "Json/ItemList.h"
#include "Json/PackBox.h"
#include "Json/Ribbon.h"
#include "engine/layout/LayoutCheck.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

// The packing steps, each shown by the scene of play as the chain shows it and played with the
// driver's touches.
class PackingFormsTest : public ScreenTest {
protected:
    // Shows a window through the scene of play, which is started on the first call, so a test can
    // open several screens in a row. After 3.1 s the new screen has been up for only about 0.1 s,
    // and tests of early touches rely on that. A wrong or missing form is recorded as a failure
    // but null is still returned, so callers check the pointer before using it.
    template <typename T>
    T* open(WINDOW_ID id) {
        if (!m_scene)
            m_scene = startGameScene();
        m_scene->showWinForm(id);
        m_driver.runFor(3.1f);
        auto* screen = dynamic_cast<T*>(UIManager::instance()->findForm(id));
        EXPECT_NE(screen, nullptr) << "window " << id;
        return screen;
    }
    static std::string step(const StateReporter* screen) {
        StateFields fields;
        screen->reportState(fields);
        return fields.get("step");
    }
    // A missing node or one of another type yields a text that matches no picture path, so the
    // comparison fails readably instead of crashing.
    static std::string picture(const mv::Node* image) {
        const auto* view = dynamic_cast<const mv::ImageView*>(image);
        return view ? view->getTextureName() : std::string("(no image)");
    }
    // Gives -1 while no scene of play is running.
    static int currentWindow() { return GameScene::running() ? GameScene::running()->getCurrentForm() : -1; }
    static Form* form(WINDOW_ID id) { return UIManager::instance()->findForm(id); }
    // Stands in for the host's report that a reward video has ended.
    static void reportVideoWatched() {
        mv::NotificationCenter::getInstance().postNotification(notify::kFinishWatchVideo);
    }
    // The index is the place in the list and starts at 0, so with ids counted from 1 cell 2 holds
    // box 3.
    void tapCell(const PackingChoiceForm* screen, size_t index) {
        m_driver.tap(centreOf(screen->getCellIcon(index)));
        m_driver.step();
    }
    // A finger down on the node, one move by (dx, dy), and lifted there.
    void dragBy(const mv::Node* node, float dx, float dy) {
        // The centre is taken once, before the touch begins. A part that follows the finger would
        // otherwise shift the later points.
        const mv::Vec2 start = centreOf(node);
        m_driver.touchBegan(start);
        m_driver.step();
        m_driver.touchMoved(start + mv::Vec2(dx, dy));
        m_driver.step();
        m_driver.touchEnded(start + mv::Vec2(dx, dy));
        m_driver.step();
    }
    static int saved(SAVE_ID id) { return SaveManage::instance()->getIntSave(id, 0); }

    GameScene* m_scene = nullptr;
};

// Guards the names shared by code and layout files, where a renamed widget would otherwise show up
// only when a screen looks it up. The choice layouts share a common set of names; the box list
// adds parts 7 and 8, the ribbon list parts 9 to 11.
TEST_F(PackingFormsTest, TheLayoutsHoldEveryWidgetTheScreensLookUp) {
    const std::vector<std::string_view> choice = {
        "Img_Bg",     "Img_Desk",  "Img_ListBg", "Panel_Box", "ListView_Items", "Img_To1",   "Img_To2",
        "Btn_Finish", "Img_Part1", "Img_Part2",  "Img_Part3", "Img_Part4",      "Img_Part5", "Img_Part6"};
    struct Entry {
        const char* layout;
        std::vector<std::string_view> names;
    };
    std::vector<std::string_view> box = choice;
    box.insert(box.end(), {"Img_Part7", "Img_Part8"});
    std::vector<std::string_view> ribbon = choice;
    ribbon.insert(ribbon.end(), {"Img_Part9", "Img_Part10", "Img_Part11"});
    const Entry layouts[] = {
        {"ui/UI_Select_PackBox.csb", box},
        {"ui/UI_Select_Ribbon.csb", ribbon},
        {"ui/Node_Item.csb", {"Img_Parent1", "Img_Parent2", "Img_Bottom", "Img_Icon", "Img_Lock", "Img_Sel"}},
        {"ui/UI_Make_Garland.csb",
         {"Img_Bg", "Img_Desk", "Panel_Box", "Panel_Button", "Btn_Next", "Img_Part1", "Img_Part2",
          "Img_Part3", "Img_Part4", "Img_Part5", "Img_Part6", "Img_Part7", "Img_Part8", "Img_Dot1",
          "Img_Dot2"}},
    };
    for (const Entry& entry : layouts) {
        SCOPED_TRACE(entry.layout);
        const mv::LayoutCheckResult result = mv::checkLayoutNames(entry.layout, entry.names);
        EXPECT_TRUE(result.loaded);
        EXPECT_TRUE(result.missing.empty()) << (result.missing.empty() ? "" : result.missing.front());
    }
}

// ---- the choice lists

TEST_F(PackingFormsTest, ARecordsLockFollowsItsIsLockAndTheSavedKey) {
    struct Case {
        const char* what;
        int isLock;
        bool unlockedBefore;
        PackingChoiceForm::Lock expected;
    };
    const Case cases[] = {
        {"a free record, never unlocked", 0, false, PackingChoiceForm::Lock::Free},
        {"a video record not watched yet", 1, false, PackingChoiceForm::Lock::Video},
        {"a video record watched", 1, true, PackingChoiceForm::Lock::Owned},
        {"a record locked some other way", 2, false, PackingChoiceForm::Lock::Closed},
        {"unlocked some other way (a prize)", 2, true, PackingChoiceForm::Lock::Owned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A key of its own for each row keeps a permission unlocked in one case from changing
        // another.
        const std::string key = std::string("Test_Box_") + c.what;
        if (c.unlockedBefore)
            Permission::getInstance()->unlockItemPermission(key);
        rapidjson::Document element;
        element.Parse(("{\"ID\": 9, \"Key\": \"" + key +
                       "\", \"Icon\": \"{1}\", \"IsLock\": " + std::to_string(c.isLock) + "}")
                          .c_str());
        const PackBox box(element);
        EXPECT_EQ(PackingChoiceForm::lockOf(box), c.expected);
        EXPECT_EQ(PackingChoiceForm::isLocked(box), c.expected == PackingChoiceForm::Lock::Video ||
                                                        c.expected == PackingChoiceForm::Lock::Closed);
    }
}

TEST_F(PackingFormsTest, TheBoxListGrantsTheFreeBoxesAndATapDropsTheChosenBoxOn) {
    // Starts from box 4, so that the reset to box 1 on opening can be seen.
    Player::getInstance()->setBoxID(4);
    auto* screen = open<SelectPackBoxForm>(WINDOW_SELECT_PACK_BOX);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Player::getInstance()->getBoxID(), 1) << "every packing starts with box 1";
    const auto boxes = ItemList::getInstance()->getPackBox();
    ASSERT_EQ(screen->getList()->getItems().size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i]->getKey());
        // Nothing has been unlocked in this test, so the badge follows the record's flag alone.
        EXPECT_EQ(screen->getCellLock(i)->isVisible(), boxes[i]->getIsLock() != 0);
        EXPECT_EQ(picture(screen->getCellIcon(i)), PackingPictures::path(*boxes[i], 0));
        if (boxes[i]->getIsLock() == 0) {
            EXPECT_TRUE(Permission::getInstance()->getItemPermission(boxes[i]->getKey()));
        }
    }
    // The report says 0 until a cell is tapped, although the player already holds box 1. The
    // numbers after "locked" are box ids, not cell places.
    EXPECT_EQ(step(screen), "chosen:0,locked:3.4.5.6");

    clearAudioCalls();
    tapCell(screen, 1);
    EXPECT_EQ(effectsPlayed().size(), 1u) << "the pretty-box voice";
    m_driver.runFor(0.2f);
    EXPECT_EQ(Player::getInstance()->getBoxID(), 1) << "the box changes while it is out of sight";
    m_driver.runFor(0.5f);
    EXPECT_EQ(Player::getInstance()->getBoxID(), 2);
    // The last argument selects one of the record's pictures: 0 is the list icon, while the box on
    // the desk is put together from others such as 2 and 5.
    EXPECT_EQ(picture(screen->findDescendantByName("Img_Part6")), PackingPictures::path(*boxes[1], 2));
    EXPECT_EQ(picture(screen->findDescendantByName("Img_Part4")), PackingPictures::path(*boxes[1], 5));
    EXPECT_EQ(step(screen), "chosen:2,locked:3.4.5.6");

    // The tapped cell waits a second before it takes another tap.
    EXPECT_FALSE(screen->getCellIcon(1)->isTouchEnabled());
    m_driver.runFor(0.4f);
    EXPECT_TRUE(screen->getCellIcon(1)->isTouchEnabled());
}

// Follows a video unlock from the offer to the chosen box. The permission is saved as soon as the
// video is reported watched, the obtained popup follows a second later, and the badge goes and the
// box is chosen when that popup is tapped away. A second report must not bring a second popup.
TEST_F(PackingFormsTest, AWatchedVideoUnlocksTheBoxForGoodAndTheObtainedPopupSelectsIt) {
    // Answers for the host, so that the offer's video button finds a video to play.
    setHostAnswer("canPlayVideo", true);
    auto* screen = open<SelectPackBoxForm>(WINDOW_SELECT_PACK_BOX);
    ASSERT_NE(screen, nullptr);
    const PackBox* yellow = ItemList::getInstance()->getPackBox().at(2);
    tapCell(screen, 2);
    m_driver.runFor(0.5f);
    EXPECT_TRUE(screen->getCellIcon(2)->isTouchEnabled()) << "a locked cell is back after half a second";
    ASSERT_NE(form(WINDOW_ALERT_DIALOG), nullptr) << "the watch-video offer";
    tapWidget("Btn_Video");
    m_driver.runFor(0.5f);
    EXPECT_EQ(hostCallCount("playRewardVideo"), 1);
    EXPECT_FALSE(Permission::getInstance()->getItemPermission(yellow->getKey()))
        << "not before the video ends";

    reportVideoWatched();
    EXPECT_TRUE(Permission::getInstance()->getItemPermission(yellow->getKey()));
    EXPECT_TRUE(screen->getCellLock(2)->isVisible()) << "the badge goes when the popup is tapped away";
    m_driver.runFor(0.9f);
    EXPECT_EQ(form(WINDOW_BUY_SUCCESS), nullptr) << "the obtained popup comes a second later";
    m_driver.runFor(0.2f);
    ASSERT_NE(form(WINDOW_BUY_SUCCESS), nullptr);
    reportVideoWatched();
    // Longer than the one-second delay, so a popup caused by the second report would be up by now
    // and would outlast the single tap below.
    m_driver.runFor(1.2f);
    m_driver.tap({40, 40});
    m_driver.runFor(1.0f);
    EXPECT_EQ(form(WINDOW_BUY_SUCCESS), nullptr) << "one video, one popup";
    EXPECT_FALSE(screen->getCellLock(2)->isVisible());
    EXPECT_EQ(Player::getInstance()->getBoxID(), yellow->getID()) << "the unlocked box is chosen at once";
    EXPECT_EQ(step(screen), "chosen:3,locked:4.5.6");
}

// The offer appears even when the host has no video; the refusal comes after Btn_Video. The host
// is then not asked to play anything, and the list, the badge and the player's box stay as they
// were.
TEST_F(PackingFormsTest, WithoutAVideoTheBoxStaysLockedAndNothingElseChanges) {
    setHostAnswer("canPlayVideo", false);
    auto* screen = open<SelectPackBoxForm>(WINDOW_SELECT_PACK_BOX);
    ASSERT_NE(screen, nullptr);
    tapCell(screen, 3);
    m_driver.runFor(0.5f);
    tapWidget("Btn_Video");
    m_driver.runFor(0.6f);
    EXPECT_EQ(hostCallCount("playRewardVideo"), 0);
    ASSERT_NE(form(WINDOW_ALERT_DIALOG), nullptr) << "the no-video message";
    tapWidget("Btn_OK");
    m_driver.runFor(0.6f);
    EXPECT_TRUE(screen->getCellLock(3)->isVisible());
    EXPECT_EQ(step(screen), "chosen:0,locked:3.4.5.6");
    EXPECT_EQ(Player::getInstance()->getBoxID(), 1);
}

TEST_F(PackingFormsTest, FinishMovesOnAfterItsFirstHalfSecondWithWhateverIsStored) {
    auto* screen = open<SelectPackBoxForm>(WINDOW_SELECT_PACK_BOX);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(findShown("Btn_Finish"), nullptr) << "dead for its first half second";
    // Adds to the 0.1 s the screen has already been up and so reaches the end of the button's half
    // second.
    m_driver.runFor(0.4f);
    tapWidget("Btn_Finish");
    m_driver.runFor(1.1f);
    EXPECT_EQ(currentWindow(), WINDOW_MAKE_PACK_BOX);
    EXPECT_EQ(Player::getInstance()->getBoxID(), 1);
}

// The ribbon shown on the box is a picture of the garland record at the same place in its list,
// not of the ribbon record: cell 1 shows picture 4 of garlands[1]. The garland screen keeps that
// ribbon and lays pictures 1 and 2 of the tapped garland over it. Reordering one list without the
// other would therefore pair the wrong pictures.
TEST_F(PackingFormsTest, TheRibbonComesFromTheGarlandAtItsPlaceAndTheGarlandShowsOnTheChosenRibbon) {
    // Started by hand so that the box can be set between the start of the scene and the opening of
    // the screen.
    m_scene = startGameScene();
    Player::getInstance()->setBoxID(2);
    auto* ribbons = open<SelectRibbonForm>(WINDOW_SELECT_RIBBON);
    ASSERT_NE(ribbons, nullptr);
    const auto garlands = ItemList::getInstance()->getGarland();
    const PackBox* box = ItemList::getInstance()->getPackBoxByID(2);
    EXPECT_EQ(picture(ribbons->findDescendantByName("Img_Part6")), PackingPictures::path(*box, 2))
        << "the closed box of the order";
    // No garland has been chosen at this point, so its part stays hidden.
    EXPECT_FALSE(ribbons->findDescendantByName("Img_Part10")->isVisible());
    tapCell(ribbons, 1);
    m_driver.runFor(0.5f);
    EXPECT_EQ(Player::getInstance()->getRibbonID(), 2);
    EXPECT_EQ(picture(ribbons->findDescendantByName("Img_Part9")), PackingPictures::path(*garlands[1], 4));

    auto* garlandScreen = open<SelectGarlandForm>(WINDOW_SELECT_GARLAND);
    ASSERT_NE(garlandScreen, nullptr);
    EXPECT_EQ(picture(garlandScreen->findDescendantByName("Img_Part9")),
              PackingPictures::path(*garlands[1], 4));
    tapCell(garlandScreen, 0);
    m_driver.runFor(0.5f);
    EXPECT_EQ(Player::getInstance()->getGarlandID(), 1);
    EXPECT_EQ(picture(garlandScreen->findDescendantByName("Img_Part10")),
              PackingPictures::path(*garlands[0], 1));
    EXPECT_EQ(picture(garlandScreen->findDescendantByName("Img_Part11")),
              PackingPictures::path(*garlands[0], 2));
    EXPECT_EQ(step(garlandScreen), "chosen:1,locked:3.4.5.6");
}

// ---- folding the box

TEST_F(PackingFormsTest, EachFlapFoldsOnlyForItsOwnDrag) {
    struct Case {
        const char* what;
        int flap;
        float dx;
        bool folds;
    };
    const Case cases[] = {
        {"the left flap dragged a little right", MakePackBoxForm::kLeftOpen, 5, true},
        {"the left flap dragged 10 left", MakePackBoxForm::kLeftOpen, -10, true},
        {"the left flap dragged 25 left", MakePackBoxForm::kLeftOpen, -25, false},
        {"the right flap dragged 25 left", MakePackBoxForm::kRightOpen, -25, true},
        {"the right flap dragged 15 left", MakePackBoxForm::kRightOpen, -15, false},
        {"the right flap dragged right", MakePackBoxForm::kRightOpen, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened anew for each row, so a flap folded in the last round is open again and the step
        // text starts from "0".
        auto* screen = open<MakePackBoxForm>(WINDOW_MAKE_PACK_BOX);
        ASSERT_NE(screen, nullptr);
        dragBy(screen->part(c.flap), c.dx, 0);
        const bool left = c.flap == MakePackBoxForm::kLeftOpen;
        EXPECT_EQ(left ? screen->isLeftFolded() : screen->isRightFolded(), c.folds);
        EXPECT_EQ(
            screen->part(left ? MakePackBoxForm::kLeftFolded : MakePackBoxForm::kRightFolded)->isVisible(),
            c.folds);
        EXPECT_EQ(step(screen), c.folds ? "1" : "0");
    }
}

// Folds both flaps and times what follows. The lid appears between 0.9 and 1.1 s after the second
// fold, and the Finish button between 1.1 and 1.55 s. The step text counts the folds up to "2" and
// turns to "3" when Finish is shown.
TEST_F(PackingFormsTest, TheSecondFoldDropsTheLidAndThenShowsFinish) {
    auto* screen = open<MakePackBoxForm>(WINDOW_MAKE_PACK_BOX);
    ASSERT_NE(screen, nullptr);
    mv::Node* lid = screen->part(MakePackBoxForm::kLid);
    EXPECT_FALSE(lid->isVisible());
    EXPECT_FALSE(screen->getFinishButton()->isVisible());
    dragBy(screen->part(MakePackBoxForm::kRightOpen), -30, 0);
    // Two seconds is longer than the lid needs to fall, so a lid set off by a single fold would be
    // visible here.
    m_driver.runFor(2.0f);
    EXPECT_FALSE(lid->isVisible()) << "one fold does not close the box";
    dragBy(screen->part(MakePackBoxForm::kLeftOpen), 30, 0);
    EXPECT_EQ(step(screen), "2");
    m_driver.runFor(0.9f);
    EXPECT_FALSE(lid->isVisible()) << "the lid is still falling";
    m_driver.runFor(0.2f);
    EXPECT_TRUE(lid->isVisible());
    EXPECT_FALSE(screen->getFinishButton()->isVisible());
    m_driver.runFor(0.45f);
    EXPECT_TRUE(screen->getFinishButton()->isVisible());
    EXPECT_EQ(step(screen), "3");
    tapWidget("Btn_Finish");
    m_driver.runFor(1.1f);
    EXPECT_EQ(currentWindow(), WINDOW_SELECT_RIBBON);
}

// ---- tying the garland and the rate prompt

TEST_F(PackingFormsTest, OnlyAPullOfMoreThanThirtyPointsDownTiesTheGarland) {
    // Only the drop in y counts and the limit is strict: 100 to 70 is exactly 30 and fails, 100 to
    // 69 is 31 and ties. The y axis points up, so a pull down lowers the value.
    EXPECT_FALSE(MakeGarlandForm::tiesGarland({0, 100}, {0, 70})) << "30 down";
    EXPECT_TRUE(MakeGarlandForm::tiesGarland({0, 100}, {0, 69})) << "31 down";
    EXPECT_FALSE(MakeGarlandForm::tiesGarland({0, 100}, {200, 100})) << "sideways";
    EXPECT_FALSE(MakeGarlandForm::tiesGarland({0, 100}, {0, 200})) << "up";

    // The screen has been built 0.1 s ago: its end takes no touch yet.
    auto* screen = open<MakeGarlandForm>(WINDOW_MAKE_GARLAND);
    ASSERT_NE(screen, nullptr);
    mv::Node* end = screen->part(MakeGarlandForm::kEnd);
    EXPECT_EQ(step(screen), "0");
    dragBy(end, 0, -60);
    EXPECT_FALSE(screen->isTied()) << "too early";
    // After this second the step text turns from "0" to "1" and the end takes touches. The early
    // drag left no trace, so the garland has to be pulled again.
    m_driver.runFor(1.0f);
    EXPECT_EQ(step(screen), "1");
    dragBy(end, 80, 0);
    EXPECT_FALSE(screen->isTied());
    dragBy(end, 0, -60);
    EXPECT_TRUE(screen->isTied());
    EXPECT_EQ(step(screen), "2");
    EXPECT_TRUE(screen->part(MakeGarlandForm::kTied)->isVisible());
    m_driver.runFor(1.1f);
    EXPECT_FALSE(screen->getButtonPanel()->isVisible());
    EXPECT_EQ(saved(SAVE_ID_RATE_COUNT), 0);
    // Now 1.3 s after the tie. The button panel appears and the packing is counted between 1.1 s
    // and this point, not at the tie itself.
    m_driver.runFor(0.2f);
    EXPECT_TRUE(screen->getButtonPanel()->isVisible());
    EXPECT_FALSE(screen->part(MakeGarlandForm::kEnd)->isVisible());
    EXPECT_EQ(saved(SAVE_ID_RATE_COUNT), 1) << "one packing counted";
    EXPECT_EQ(form(WINDOW_ALERT_DIALOG), nullptr) << "no prompt on the first";
    tapWidget("Btn_Next");
    m_driver.runFor(1.1f);
    EXPECT_EQ(currentWindow(), WINDOW_CHECKOUT);
}

// The interval is 5 packings for no yes and grows by 5 with each one, so one yes asks at 10 and
// two ask at 15. It stops growing at 20: with nine, 40 is due and 30 is not. A count of 0 is never
// due, although it is a multiple of every interval.
TEST_F(PackingFormsTest, TheRatePromptComesAtMultiplesOfAnIntervalThatGrowsWithEachYes) {
    struct Case {
        int count, yes;
        bool due;
    };
    const Case cases[] = {
        {0, 0, false}, {1, 0, false}, {4, 0, false},  {5, 0, true},  {10, 0, true}, {5, 1, false},
        {10, 1, true}, {15, 2, true}, {20, 2, false}, {20, 3, true}, {40, 9, true}, {30, 9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeGarlandForm::isRateDue(c.count, c.yes), c.due)
            << c.count << " packings, " << c.yes << " yes";
}

TEST_F(PackingFormsTest, TheRateButtonCountsUpToThreeAndAnyOtherAnswerStartsAgain) {
    // Plays one whole tying: a second until the end takes touches, a pull of 60, then 1.5 s, which
    // covers the 1.3 s by which the packing is counted and the prompt may appear. If the screen
    // did not open, the failure is already recorded and the lambda just returns.
    auto tie = [this] {
        auto* screen = open<MakeGarlandForm>(WINDOW_MAKE_GARLAND);
        if (!screen)
            return;
        m_driver.runFor(1.0f);
        dragBy(screen->part(MakeGarlandForm::kEnd), 0, -60);
        m_driver.runFor(1.5f);
    };
    SaveManage* save = SaveManage::instance();
    // Seeded one below a multiple, because tying adds one before the check: 4 becomes 5, which is
    // due with no yes so far.
    save->setIntSave(SAVE_ID_RATE_COUNT, 4);
    tie();
    ASSERT_NE(form(WINDOW_ALERT_DIALOG), nullptr) << "the fifth packing asks";
    // Drops earlier host calls, so the count below belongs to the rate button.
    clearHostCalls();
    tapWidget("Btn_RATE");
    m_driver.runFor(0.6f);
    EXPECT_EQ(saved(SAVE_ID_RATE_YES_COUNT), 1);
    EXPECT_EQ(hostCallCount("comment"), 1) << "the rate page";

    // With three yes the interval is 20, so a saved 19 becomes 20 and the prompt comes again, this
    // time with the counter already at its top.
    save->setIntSave(SAVE_ID_RATE_YES_COUNT, 3);
    save->setIntSave(SAVE_ID_RATE_COUNT, 19);
    tie();
    ASSERT_NE(form(WINDOW_ALERT_DIALOG), nullptr);
    tapWidget("Btn_RATE");
    m_driver.runFor(0.6f);
    EXPECT_EQ(saved(SAVE_ID_RATE_YES_COUNT), 3) << "never above three";

    // 40 is the next multiple of 20. The packing is still counted when the prompt is closed
    // without an answer.
    save->setIntSave(SAVE_ID_RATE_COUNT, 39);
    tie();
    ASSERT_NE(form(WINDOW_ALERT_DIALOG), nullptr);
    tapWidget("Btn_Close");
    m_driver.runFor(0.6f);
    EXPECT_EQ(saved(SAVE_ID_RATE_YES_COUNT), 3) << "closing the prompt answers nothing";
    EXPECT_EQ(saved(SAVE_ID_RATE_COUNT), 40);
}

}  // namespace
