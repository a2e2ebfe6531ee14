/*
 * Registers the game's state line, touch filter and window opener with the app hooks, then hands
 * back an AppDelegate that has not been launched yet.
 */
#include "app/GameEntry.h"

#include "AppDelegate.h"
#include "GUI/Control/CharacterViewer.h"
#include "GUI/GameScene.h"
#include "GUI/GameStateReport.h"
#include "GUI/ScreenSwitchTable.h"
#include "app/AppHooks.h"

namespace marloven {

std::unique_ptr<mv::Application> createGameApplication() {
    setStateProvider(&GameStateReport::stateLine);
    setTouchTargetFilter(&GameStateReport::isTouchTarget);
    setWindowOpener([](int windowId) {
        GameScene* scene = GameScene::running();
        // Ids missing from the switch table are refused, so showWinForm isn't reached with them.
        if (!scene || !ScreenSwitchTable::find(windowId))
            return false;
        scene->showWinForm(windowId);
        return true;
    });
    return std::make_unique<AppDelegate>();
}

mv::Scene* createCharacterViewerScene() {
    return CharacterViewer::createScene();
}

}  // namespace marloven
