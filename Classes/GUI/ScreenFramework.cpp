/*
 * Hands LaunchScene a factory that makes the loading scene only when called.
 */
#include "GUI/ScreenFramework.h"

#include "Common/LaunchScene.h"
#include "GUI/Loading/LoadingForm.h"

void ScreenFramework::install() {
    LaunchScene::setFactory([] { return LoadingForm::scene(); });
}
