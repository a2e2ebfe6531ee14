/*
 * Presses the back key on small probe forms and checks which one reacts and how. A reaction can be
 * seen in four ways: a call to the host, a sound, a go-back notification or a closeForm call. The
 * first test runs through every window id and compares it with three sets of ids. The others check
 * who gets the key when forms are stacked, switched off or taken off the stage.
 */
#include <gtest/gtest.h>

#include <set>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/Form.h"
#include "GUI/GameNotifications.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace {

// A bare form that counts its closeForm calls.
class ProbeForm : public Form {
public:
    // Takes a plain number so that a loop can go through all the ids. The form is autoreleased, so
    // the scene it is added to becomes its owner.
    static ProbeForm* make(int id) {
        auto* form = new ProbeForm(static_cast<WINDOW_ID>(id));
        form->init();
        form->autorelease();
        return form;
    }
    // Only counts and leaves the form on stage, so the test decides when it goes.
    void closeForm(mv::Ref*) override { ++closed; }
    void switchBackKeyOff() { setBackKeyEnabled(false); }
    int closed = 0;

private:
    explicit ProbeForm(WINDOW_ID id) : Form(id) {}
};

class FormBackKeyTest : public ScreenTest {
protected:
    // Counting has to be switched on before the first key press, as earlier posts would be missed.
    FormBackKeyTest() { countNotification(notify::kFinishGoBackMenu); }

    mv::Scene* runScene() {
        mv::Scene* scene = mv::Scene::create();
        m_driver.run(scene);
        return scene;
    }
};

// What the back key does on the top-most form, by window id.
const std::set<int> kExitPrompt{0, 1};
// No id is in two of the sets, so a form shows one kind of reaction at most. An id found in none
// of them, such as 2, is expected to do nothing.
const std::set<int> kGoBackMenu{5, 7, 8, 9, 10, 16, 17, 18, 19, 20, 21, 33, 40, 44, 46, 50};
const std::set<int> kCloseForm{32, 34, 36};

TEST_F(FormBackKeyTest, EachWindowIdActsByTheTable) {
    for (int id = 0; id < kWindowIdCount; ++id) {
        SCOPED_TRACE("window id " + std::to_string(id));
        mv::Scene* scene = runScene();
        ProbeForm* form = ProbeForm::make(id);
        scene->addChild(form);
        // Host and sound records pile up over the rounds, so they are emptied just before the key.
        // The notification count keeps running instead and is compared with its value from before.
        clearHostCalls();
        clearAudioCalls();
        const int goBackBefore = notificationCount(notify::kFinishGoBackMenu);

        m_driver.pressBack();

        // count() on a set gives 0 or 1, which here picks the expected number of calls.
        EXPECT_EQ(hostCallCount("ExitAD"), kExitPrompt.count(id) ? 1 : 0);
        EXPECT_EQ(effectsPlayed(), kExitPrompt.count(id) ? std::vector<std::string>{"sound/voice_bye.ogg"}
                                                         : std::vector<std::string>{});
        EXPECT_EQ(notificationCount(notify::kFinishGoBackMenu) - goBackBefore, kGoBackMenu.count(id) ? 1 : 0);
        EXPECT_EQ(form->closed, kCloseForm.count(id) ? 1 : 0);
        form->removeFromParent();
    }
}

// The dialog lies above the step screen (z order 10 over 1) and swallows the key even though its
// own id has no reaction.
TEST_F(FormBackKeyTest, OnlyTheTopMostFormActsAndOtherKeysAreOnlyLogged) {
    mv::Scene* scene = runScene();
    ProbeForm* step = ProbeForm::make(WINDOW_GET_MATERIAL);
    scene->addChild(step, 1);
    ProbeForm* dialog = ProbeForm::make(WINDOW_ALERT_DIALOG);
    scene->addChild(dialog, 10);

    m_driver.pressBack();
    EXPECT_EQ(notificationCount(notify::kFinishGoBackMenu), 0) << "the dialog takes the key and does nothing";

    auto& dispatcher = mv::Director::getInstance().getEventDispatcher();
    dispatcher.dispatchKey(mv::KeyCode::Menu, true);
    dispatcher.dispatchKey(mv::KeyCode::Menu, false);
    dialog->removeFromParent();
    // Sent with the dialog gone, so it reaches a form that would go back on the back key. The
    // count staying at 0 shows that the key itself is told apart.
    dispatcher.dispatchKey(mv::KeyCode::Enter, false);
    EXPECT_EQ(notificationCount(notify::kFinishGoBackMenu), 0);

    m_driver.pressBack();
    EXPECT_EQ(notificationCount(notify::kFinishGoBackMenu), 1)
        << "with the dialog gone the step screen goes back";
}

// The overlay is the upper form and its id would close on the back key, so the hall getting the
// key shows that a switched-off form is passed over and does not block those below.
TEST_F(FormBackKeyTest, AFormWithTheBackKeyOffNeverTakesIt) {
    mv::Scene* scene = runScene();
    ProbeForm* hall = ProbeForm::make(WINDOW_HALL);
    scene->addChild(hall, 1);
    ProbeForm* overlay = ProbeForm::make(WINDOW_PHOTO);
    overlay->switchBackKeyOff();
    scene->addChild(overlay, 3);

    m_driver.pressBack();
    EXPECT_EQ(overlay->closed, 0);
    EXPECT_EQ(notificationCount(notify::kFinishGoBackMenu), 1);
}

TEST_F(FormBackKeyTest, AFormOffStageHoldsNoListener) {
    mv::Scene* scene = runScene();
    ProbeForm* form = ProbeForm::make(WINDOW_PHOTO);
    scene->addChild(form);
    // Removing the form drops the scene's reference; this one keeps it alive so it can be read and
    // added again.
    mv::RefPtr<ProbeForm> keep(form);
    form->removeFromParent();
    m_driver.pressBack();
    EXPECT_EQ(form->closed, 0);
    // Coming back on stage must register the listener anew, and only once, since one key gives one
    // close.
    scene->addChild(form);
    m_driver.pressBack();
    EXPECT_EQ(form->closed, 1);
}

}  // namespace
