#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/StateReport.h"
#include "Entity/Player.h"
#include "GUI/Game/Forms/StepForm.h"
#include "GUI/GameScene.h"
#include "GUI/UIManager.h"

// Screen tests of the making chain: each step shown by the scene of play as the chain shows it,
// for the model of the order, and read back through its state line.
class StepScreenTest : public ScreenTest {
protected:
    // The step screen of that window, shown once its entrance has played out; null (and a failed
    // expectation) when the window shows no screen of that class.
    template <typename T>
    T* openStep(int windowId, int model = 1) {
        // The hall starts every order afresh, so the model is chosen once it is there.
        if (!m_scene)
            m_scene = startGameScene();
        Player::getInstance()->setModelID(model);
        m_scene->showWinForm(windowId);
        m_driver.runFor(3.1f);
        auto* screen = dynamic_cast<T*>(UIManager::instance()->findForm(static_cast<WINDOW_ID>(windowId)));
        EXPECT_NE(screen, nullptr) << "window " << windowId;
        return screen;
    }
    // The screen's "step" key of the state line.
    static std::string step(const StateReporter* screen) {
        StateFields fields;
        screen->reportState(fields);
        return fields.get("step");
    }
    static bool nextShown(const StepForm* screen) {
        return screen->getButtonPanel() && screen->getButtonPanel()->isVisible();
    }

    GameScene* m_scene = nullptr;
};
