/*
 * Drives the alert dialog on a running game scene with simulated time and taps. A dialog is made
 * by one of its factories, shown, and given time to open; then a button or closeForm starts the
 * closing animation, and the callback gets its answer when that ends. The tests follow this path
 * for each face, and check the message text, the advert calls to the host and what happens on
 * competing presses. Each dialog has to be closed and its animation run out before the next one is
 * shown.
 */
#include "GUI/AlertDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/UIManager.h"
#include "engine/director/Director.h"
#include "engine/ui/Text.h"

namespace {

class AlertDialogTest : public ScreenTest {
protected:
    void SetUp() override { startGameScene(); }

    // Makes a callback that appends each answer, so a second answer would show up as an extra
    // entry. It also notes whether the dialog was still registered with the UIManager at that
    // moment.
    AlertDialog::Callback recorder() {
        return [this](AlertDialogButtonEnum button) {
            m_answers.push_back(button);
            m_registeredAtAnswer = UIManager::instance()->findForm(WINDOW_ALERT_DIALOG) != nullptr;
        };
    }
    // Runs 0.3 s after showing so that the dialog has opened before it is tapped; timings in the
    // tests count from after this wait.
    AlertDialog* shown(AlertDialog* dialog) {
        dialog->show();
        m_driver.runFor(0.3f);
        return dialog;
    }
    bool visible(const char* name) { return findVisible(name) != nullptr; }
    // A label that is not visible, or is no Text, gives "(none)", which keeps it apart from a
    // visible label with empty text.
    std::string text() {
        auto* label = dynamic_cast<mv::Text*>(findVisible("Label_Content"));
        return label ? label->getString() : "(none)";
    }

    std::vector<int> m_answers;
    bool m_registeredAtAnswer = false;
};

// Each face: the buttons it shows and what each button hands the callback (-1: nothing).
struct FaceCase {
    const char* name;
    // A plain function pointer, which the captureless lambdas in the table convert to. The
    // callback is passed in later because it captures the fixture, which does not exist when the
    // table is built.
    AlertDialog* (*make)(AlertDialog::Callback);
    std::vector<const char*> buttons;
    std::vector<const char*> hidden;
    const char* press;
    int answer;
    // A host call expected exactly once after the press, or null to skip that check.
    const char* hostCallAfter;
};

const FaceCase kFaces[] = {
    {"confirm Yes",
     [](AlertDialog::Callback f) { return AlertDialog::createDialog(13, true, std::move(f)); },
     {"Btn_Yes", "Btn_No"},
     {"Btn_OK", "Btn_Video", "Btn_RATE"},
     "Btn_Yes",
     0,
     nullptr},
    {"confirm No",
     [](AlertDialog::Callback f) { return AlertDialog::createDialog(10, true, std::move(f)); },
     {"Btn_Yes", "Btn_No"},
     {"Btn_OK"},
     "Btn_No",
     3,
     nullptr},
    {"OK",
     [](AlertDialog::Callback f) { return AlertDialog::createDialog(3, false, std::move(f)); },
     {"Btn_OK"},
     {"Btn_Yes", "Btn_No"},
     "Btn_OK",
     2,
     nullptr},
    {"watch video",
     [](AlertDialog::Callback f) { return AlertDialog::createWatchVideoDialog(std::move(f)); },
     {"Btn_Video", "Btn_Close"},
     {"Btn_RATE", "Img_Star", "Btn_OK"},
     "Btn_Video",
     10,
     nullptr},
    {"watch video closed",
     [](AlertDialog::Callback f) { return AlertDialog::createWatchVideoDialog(std::move(f)); },
     {"Btn_Video", "Btn_Close"},
     {},
     "Btn_Close",
     -1,
     nullptr},
    {"rate",
     [](AlertDialog::Callback f) { return AlertDialog::createRateDialog(std::move(f)); },
     {"Btn_RATE", "Btn_Close"},
     {"Btn_Video"},
     "Btn_RATE",
     11,
     "comment"},
    {"rate closed",
     [](AlertDialog::Callback f) { return AlertDialog::createRateDialog(std::move(f)); },
     {"Btn_RATE", "Btn_Close"},
     {},
     "Btn_Close",
     -1,
     nullptr},
};

// Runs all faces in one scene, so the recorded answers, host calls and sounds are cleared before
// each dialog is made.
TEST_F(AlertDialogTest, EachFaceShowsItsButtonsAndAnswersWithTheButtonsValue) {
    for (const FaceCase& face : kFaces) {
        SCOPED_TRACE(face.name);
        m_answers.clear();
        clearHostCalls();
        clearAudioCalls();
        shown(face.make(recorder()));
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui_popup_open.ogg"});
        for (const char* button : face.buttons)
            EXPECT_TRUE(visible(button)) << button;
        for (const char* button : face.hidden)
            EXPECT_FALSE(visible(button)) << button;

        tapWidget(face.press);
        EXPECT_TRUE(m_answers.empty()) << "the answer comes after the closing animation";
        m_driver.runFor(0.35f);
        // Compares the whole list: a face with answer 10 must give exactly {10}, and one with -1
        // must leave it empty.
        EXPECT_EQ(m_answers, face.answer < 0 ? std::vector<int>{} : std::vector<int>{face.answer});
        // The flag is written only by the callback, so on a face without an answer it would still
        // hold the value of an earlier one.
        if (face.answer >= 0) {
            EXPECT_TRUE(m_registeredAtAnswer) << "the callback runs just before the dialog goes";
        }
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ALERT_DIALOG), nullptr);
        if (face.hostCallAfter) {
            EXPECT_EQ(hostCallCount(face.hostCallAfter), 1);
        }
    }
}

TEST_F(AlertDialogTest, TheMessageTextComesFromTheMessageTable) {
    shown(AlertDialog::createDialog(10, true, {}));
    EXPECT_EQ(text(), "Go back to the start screen?");
    tapWidget("Btn_No");
    m_driver.runFor(0.4f);
    // Also passes an empty callback, so pressing OK has to close the dialog without calling
    // anything.
    shown(AlertDialog::createDialog(777, false, {}));
    EXPECT_EQ(text(), "") << "a message id with no record shows no text";
    tapWidget("Btn_OK");
    m_driver.runFor(0.4f);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ALERT_DIALOG), nullptr) << "no callback is fine";
}

TEST_F(AlertDialogTest, TheBackNavigationQuestionsRequestAnInterstitial) {
    for (int message : {1, 10, 13, 18, 3}) {
        SCOPED_TRACE(message);
        clearHostCalls();
        // Message 3 is made with false and gets the single OK button; the others are Yes/No
        // questions. Of those, 18 shows that being a question is not enough to request the advert.
        AlertDialog* dialog = shown(AlertDialog::createDialog(message, message != 3, {}));
        const bool leaving = message == 1 || message == 10 || message == 13;
        EXPECT_EQ(dialog->isPopAdRequested(), leaving);
        EXPECT_EQ(hostCallCount("showSuccessAdBegin"), leaving ? 1 : 0);
        // With the 0.3 s spent in shown() this reaches 1.35 s after opening, past the 1 s at which
        // the end call is due.
        m_driver.runFor(1.05f);
        EXPECT_EQ(hostCallCount("showSuccessAdEnd"), leaving ? 1 : 0) << "ended 1 s later";
        dialog->closeForm(nullptr);
        m_driver.runFor(0.4f);
    }
}

TEST_F(AlertDialogTest, WithANativeAdvertTheQuestionMakesRoomBelowIt) {
    setHostAnswer("isNativeWithPop", true);
    setHostAnswer("isNativeLoaded", true);
    const float height = mv::Director::getInstance().getWinSize().height;
    // Both messages run with the same host answers, so the difference comes from the message
    // alone: 13 moves the board to 0.72 of the height at scale 0.7, while 18 keeps 0.65 and full
    // size.
    for (int message : {13, 18}) {
        SCOPED_TRACE(message);
        clearHostCalls();
        AlertDialog* dialog = shown(AlertDialog::createDialog(message, true, {}));
        mv::Node* board = dialog->findDescendantByName("Img_Dialog");
        const bool native = message == 13;
        EXPECT_EQ(dialog->isNativeShown(), native);
        EXPECT_FLOAT_EQ(board->getPositionY(), height * (native ? 0.72f : 0.65f));
        EXPECT_FLOAT_EQ(board->getScale(), native ? 0.7f : 1.0f);
        // Brings the time since opening to 0.6 s, just past the 0.5 s delay of the native advert.
        m_driver.runFor(0.3f);
        EXPECT_EQ(hostCallCount("showNativeAdWithRect"), native ? 1 : 0) << "0.5 s after opening";
        clearHostCalls();
        dialog->closeForm(nullptr);
        m_driver.runFor(0.4f);
        EXPECT_EQ(hostCallCount("hideNativeAd"), native ? 1 : 0) << "hidden as the dialog leaves";
    }
}

TEST_F(AlertDialogTest, TheFirstPressWinsWhileTheDialogCloses) {
    AlertDialog* dialog = shown(AlertDialog::createDialog(13, true, recorder()));
    // Looked up before Yes is pressed, while the dialog is still fully open.
    mv::Node* no = findShown("Btn_No");
    tapWidget("Btn_Yes");
    m_driver.tap(centreOf(no));
    dialog->closeForm(nullptr);
    m_driver.runFor(0.5f);
    // Yes gives 0; the later tap on No, which alone would give 3, and the closeForm call must add
    // nothing.
    EXPECT_EQ(m_answers, std::vector<int>{0});
}

// Closing a question from code still answers, with AlertDialog_Closed, whereas Btn_Close on the
// video and rate faces answers nothing. The closing sound is due at once, the answer only after
// the animation.
TEST_F(AlertDialogTest, CloseFormAnswersOneWhenNoButtonWasPressed) {
    AlertDialog* dialog = shown(AlertDialog::createDialog(1, true, recorder()));
    clearAudioCalls();
    dialog->closeForm(nullptr);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui_popup_close.ogg"});
    m_driver.runFor(0.35f);
    EXPECT_EQ(m_answers, std::vector<int>{AlertDialog_Closed});
}

}  // namespace
