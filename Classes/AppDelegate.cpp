#include "AppDelegate.h"

#include <memory>

#include "Common/DesignSize.h"
#include "Common/LaunchScene.h"
#include "Common/Permission.h"
#include "Common/ResourceManager.h"
#include "Common/SaveManage.h"
#include "GUI/ScreenFramework.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

void AppDelegate::initGLContextAttrs() {
    mv::GLContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    setGLContextAttrs(attributes);
}

bool AppDelegate::applicationDidFinishLaunching() {
    mv::Director& director = mv::Director::getInstance();
    if (!director.getView())
        director.setView(std::make_unique<mv::View>("Marloven"));
    mv::View& view = *director.getView();
    const mv::Size frame = view.getFrameSize();

    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    // No design resolution is set yet, so the director reports the frame size here.
    const DesignSize design = DesignSize::fromFrame(director.getWinSize(), frame);
    design.store();
    view.setDesignResolutionSize(design.width, design.height, mv::ResolutionPolicy::ShowAll);
    mv::logInfo("AppDelegate: frame %gx%g, design %gx%g, scale %g x %g", static_cast<double>(frame.width),
                static_cast<double>(frame.height), static_cast<double>(design.width),
                static_cast<double>(design.height), static_cast<double>(design.scaleX),
                static_cast<double>(design.scaleY));

    initGameConfig();
    // The pictures that many screens share come from one resident sheet (small, never released),
    // so that no screen's sheet is kept alive by a picture another screen shows.
    ResourceManager::getInstance()->loadResourceByScene(Resource_Common);

    // Every host launches the same game: the loading screen comes first unless a test put another
    // first scene in its place.
    if (!LaunchScene::hasFactory())
        ScreenFramework::install();
    director.runWithScene(LaunchScene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    mv::Director::getInstance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    mv::Director::getInstance().startAnimation();
}

void AppDelegate::initGameConfig() {
    mv::random48().setSeed(static_cast<long>(mv::wallClockSeconds()));
    mv::FileUtils::getInstance().addSearchPath("res", true);
    // The tables are read at start-up, all of them: from their bundle, one file instead of one
    // each, when the build made it.
    mv::FileUtils::getInstance().mountBundle("config.bundle");

    SaveManage& save = *SaveManage::instance();
    if (save.getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false))
        return;

    mv::UserDefault& store = mv::UserDefault::getInstance();
    if (store.hasKey(SaveMapping::getSaveKey(SAVE_ID_INT_GAME_DAYS))) {
        mv::logWarn(
            "AppDelegate: the first-launch flag is missing but day %d is saved; keeping the saved values",
            save.getIntSave(SAVE_ID_INT_GAME_DAYS, 0));
    } else {
        save.setIntSave(SAVE_ID_INT_GAME_DAYS, 1);
    }
    if (!store.hasKey(Permission::kShowAdKey))
        store.setBoolForKey(Permission::kShowAdKey, true);
    // Written last: a launch cut short before this point writes the missing defaults next time.
    save.setBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, true);
}
