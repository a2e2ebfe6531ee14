/*
 * Drains SDL's queue and passes the events it knows to the director's dispatcher, the application
 * or the view. Two flags keep the calls paired: one lets a touch begin only when none is held and
 * move or end only while one is, the other makes several window events in a row count as one trip
 * to the background or back. A quit event only sets a flag that isCloseRequested() reports.
 */
#include "engine/window/sdl/EventPump.h"

#include <SDL.h>

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"

namespace mv {
namespace {
bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}
}  // namespace

// SDL_PollEvent also gathers the platform's events, so this belongs on the thread that initialised
// video. It returns once the queue is empty.
void EventPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void EventPump::enterBackground() {
    if (m_minimised)
        return;
    // Set before the call, and even without an application, so that a hide after a minimise is not
    // reported twice.
    m_minimised = true;
    if (Application* app = Application::getInstance())
        app->applicationDidEnterBackground();
}

void EventPump::enterForeground() {
    if (!m_minimised)
        return;
    m_minimised = false;
    if (Application* app = Application::getInstance())
        app->applicationWillEnterForeground();
}

void EventPump::handle(const SDL_Event& event) {
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    switch (event.type) {
        case SDL_QUIT:
            m_closeRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !m_fingerDown) {
                m_fingerDown = true;
                dispatcher.dispatchTouch(TouchPhase::Began, 0, toView(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_fingerDown)
                dispatcher.dispatchTouch(TouchPhase::Moved, 0, toView(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_fingerDown) {
                m_fingerDown = false;
                dispatcher.dispatchTouch(TouchPhase::Ended, 0, toView(event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
            // A held key repeats its down event; only the first counts as a press.
            if (isBackKey(event.key.keysym.sym) && event.key.repeat == 0)
                dispatcher.dispatchKey(KeyCode::Back, true);
            break;
        case SDL_KEYUP:
            if (isBackKey(event.key.keysym.sym))
                dispatcher.dispatchKey(KeyCode::Back, false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // A plain maximise or the first show also gets here; the flag then makes the
                    // call do nothing.
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (View* view = Director::getInstance().getView()) {
                        // The event carries points: 800 by 600 at a ratio of 2 makes a frame of
                        // 1600 by 1200.
                        view->setFrameSize({static_cast<float>(event.window.data1) * m_pixelRatio.x,
                                            static_cast<float>(event.window.data2) * m_pixelRatio.y});
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A finger held while the window loses the mouse would never lift.
                    if (m_fingerDown) {
                        // Cleared along with the cancel, so a button release that arrives later
                        // sends no Ended for the same touch.
                        m_fingerDown = false;
                        dispatcher.cancelCurrentTouch();
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace mv
