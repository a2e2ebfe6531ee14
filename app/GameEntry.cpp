#include "app/GameEntry.h"

#include "AppDelegate.h"
#include "GUI/Control/CharacterViewer.h"
#include "GUI/GameStateReport.h"
#include "app/AppHooks.h"

namespace marloven {

std::unique_ptr<mv::Application> createGameApplication() {
    setStateProvider(&GameStateReport::stateLine);
    setTouchTargetFilter(&GameStateReport::isTouchTarget);
    return std::make_unique<AppDelegate>();
}

mv::Scene* createCharacterViewerScene() {
    return CharacterViewer::createScene();
}

}  // namespace marloven
