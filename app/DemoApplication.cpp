/*
 * Brings up the demonstration: makes sure the director has a view, gives it a design size shaped
 * like the frame, chooses a fallback font, registers the state line and runs a DemoScene. The
 * design size has to be set before DemoScene::create, because the scene places its nodes by
 * fractions of the window size. The two later callbacks stop and restart the director's animation.
 */
#include "app/DemoApplication.h"

#include "app/AppHooks.h"
#include "app/DemoScene.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/files/FileUtils.h"
#include "engine/render/FontCache.h"

namespace marloven {

bool DemoApplication::applicationDidFinishLaunching() {
    mv::Director& director = mv::Director::getInstance();
    mv::View* view = director.getView();
    if (!view) {
        director.setView(std::make_unique<mv::View>("Marloven"));
        view = director.getView();
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);
    // The game's rule: one side of the design area is 640 (wide frames) or 960 (narrow ones).
    mv::Size frame = view->getFrameSize();
    float aspect = frame.width / frame.height;
    // A 1280x720 frame (aspect 1.78) gets about 1138x640; a 1024x768 one (1.33) gets 960x720. Both
    // keep the frame's own shape, so ShowAll has no bars to add.
    if (aspect > 1.5f) {
        view->setDesignResolutionSize(aspect * 640.0f, 640.0f, mv::ResolutionPolicy::ShowAll);
    } else {
        view->setDesignResolutionSize(960.0f, frame.height / frame.width * 960.0f,
                                      mv::ResolutionPolicy::ShowAll);
    }
    // Until the game ships its font, text falls back to a rounded system font.
    for (const char* font : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
        if (mv::FileUtils::getInstance().isFileExist(font)) {
            mv::FontCache::getInstance().setFallbackFont(font);
            break;
        }
    }
    // The scene is looked up at each call, so nothing dangles when it changes; with none running
    // the count reads 0.
    setStateProvider([] {
        mv::Scene* scene = mv::Director::getInstance().getRunningScene();
        int taps = scene ? scene->getNodeMark() : 0;
        return "window=-1 top=-1 demo_taps=" + std::to_string(taps);
    });
    director.runWithScene(DemoScene::create());
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    mv::Director::getInstance().stopAnimation();
}

void DemoApplication::applicationWillEnterForeground() {
    mv::Director::getInstance().startAnimation();
}

}  // namespace marloven
