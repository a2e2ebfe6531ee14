/*
 * Feeds hand-made SDL events to an EventPump and checks what comes out as touches, keys,
 * application calls and view changes. The fixture registers a touch and a key listener that write
 * short marks into one text log, so a test compares a whole sequence with a single string. In
 * those marks b, m, e and c are the touch phases with their view position. Events go straight to
 * the pump's handle method, so no real window or input is needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/window/sdl/EventPump.h"

namespace mv {
namespace {

// Tests never hand this object to the pump: constructing it is enough for background and
// foreground calls to reach it.
class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { log += "background "; }
    void applicationWillEnterForeground() override { log += "foreground "; }
    std::string log;
};

// Used as a base class because bases are built before members: the pool then exists before the
// fixture's driver is made.
struct PoolFirst {
    PoolFirst() { (void)AutoreleasePool::current(); }
};

class EventPumpTest : public ::testing::Test, private PoolFirst {
protected:
    EventPumpTest() : driver({200, 100}) {
        auto* touches = EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so that its later phases come to this listener too.
        touches->onTouchBegan = [this](Touch* t, Event*) {
            record("b", t);
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) { record("m", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { record("e", t); };
        touches->onTouchCancelled = [this](Touch* t, Event*) { record("c", t); };
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode code, Event*) { log << "down" << static_cast<int>(code) << " "; };
        keys->onKeyReleased = [this](KeyCode code, Event*) { log << "up" << static_cast<int>(code) << " "; };
        EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
        dispatcher.addEventListenerWithFixedPriority(touches, -1);
        dispatcher.addEventListenerWithFixedPriority(keys, -1);
        driver.run(Scene::create());
    }
    void record(const char* phase, Touch* t) {
        log << phase << "(" << t->getLocationInView().x << "," << t->getLocationInView().y << ") ";
    }
    // SDL_Event is a union, so only the member that fits the type is filled. For a motion event
    // the button argument is ignored.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        return e;
    }
    // A repeat other than zero marks a key press that the system generated while the key was held.
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // For a size change the two numbers are the new width and height; other window events here
    // leave them at 0.
    static SDL_Event window(Uint8 what, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = a;
        e.window.data2 = b;
        return e;
    }

    // Declared before the driver and so destroyed after it, as the listeners write into it.
    std::ostringstream log;
    HeadlessDriver driver;
    EventPump pump;
};

TEST_F(EventPumpTest, TheLeftButtonIsTheFingerInViewPixels) {
    // Mouse positions are multiplied by the ratio, so (10, 20) becomes (20, 40).
    pump.setPixelRatio({2, 2});
    pump.handle(mouse(SDL_MOUSEMOTION, 1, 1));  // no finger down: nothing
    // The right button starts no touch: the first mark in the log is from the left press that
    // follows.
    pump.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    pump.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    pump.handle(mouse(SDL_MOUSEMOTION, 15, 25));
    pump.handle(mouse(SDL_MOUSEBUTTONUP, 30, 40));
    EXPECT_EQ(log.str(), "b(20,40) m(30,50) e(60,80) ");
}

TEST_F(EventPumpTest, LosingFocusMidTouchCancelsIt) {
    pump.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    pump.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    // The touch is already cancelled, at its last known position, so this release must not add an
    // ended phase.
    pump.handle(mouse(SDL_MOUSEBUTTONUP, 30, 40));
    EXPECT_EQ(log.str(), "b(10,20) c(10,20) ");
}

TEST_F(EventPumpTest, EscapeAndBackspaceAreTheBackKey) {
    pump.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    pump.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat is not a second press
    pump.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    pump.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    pump.handle(key(SDL_KEYUP, SDLK_BACKSPACE));
    // A key the pump does not translate leaves no mark. Escape and Backspace both give the same
    // code, 6.
    pump.handle(key(SDL_KEYDOWN, SDLK_a));
    EXPECT_EQ(log.str(), "down6 up6 down6 up6 ");
}

TEST_F(EventPumpTest, MinimiseAndRestoreAreBackgroundAndForegroundOnce) {
    RecordingApp app;
    pump.handle(window(SDL_WINDOWEVENT_RESTORED));  // not minimised: nothing
    pump.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    // Minimising may be reported by two events, and so may restoring; the second of each pair must
    // not call the application again.
    pump.handle(window(SDL_WINDOWEVENT_HIDDEN));
    pump.handle(window(SDL_WINDOWEVENT_RESTORED));
    pump.handle(window(SDL_WINDOWEVENT_SHOWN));
    EXPECT_EQ(app.log, "background foreground ");
}

TEST_F(EventPumpTest, AResizeGivesTheViewItsFrameAndCloseIsRemembered) {
    pump.setPixelRatio({2, 2});
    pump.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 120));
    // The window size is scaled like the mouse: 300 × 120 at ratio 2 gives 600 × 240.
    EXPECT_EQ(Director::getInstance().getView()->getFrameSize(), (Size{600, 240}));
    EXPECT_FALSE(pump.isCloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The pump only records the request; whoever runs the loop has to ask for it.
    pump.handle(quit);
    EXPECT_TRUE(pump.isCloseRequested());
}

}  // namespace
}  // namespace mv
