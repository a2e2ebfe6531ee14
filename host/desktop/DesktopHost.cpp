/*
 * Answers the game's host calls on a desktop through a table of handlers keyed by method name and
 * signature. The constructor fills the table, findStaticMethod() wraps a copy of the matching
 * handler, and calling the wrapper runs it, mostly against the shared screen object. install()
 * also hooks the host into the director: a scheduled tick advances the screen and keeps its
 * overlay on the running scene, while two listeners ahead of the game's offer touches and the back
 * key to the screen first. Many handlers point straight at the host or its screen, so they must
 * not run after it is gone.
 */
#include "host/desktop/DesktopHost.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "SDK/QelHostCallback.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/scheduler/Scheduler.h"
#include "host/desktop/DesktopHostOverlay.h"
#include "host/desktop/DesktopNetwork.h"
#include "host/desktop/DesktopPicturesFolder.h"

namespace mv {

namespace {

// Before every listener of the game: while a panel of the host is up, the game beneath it gets
// neither touches nor the back key, as under a phone's advert.
constexpr int kInputPriority = -1000000;
// After every update of the game, so that the overlay goes over what the frame has built.
constexpr int kTickPriority = INT_MAX;

// Carries no data: the scheduler knows an update by its target object, and this one's address is
// what unhook() passes to cancel the tick.
class Ticker : public Ref {};

std::string dataFolderFor(const DesktopHostOptions& options) {
    return options.dataFolder.empty() ? FileUtils::getInstance().getWritablePath() : options.dataFolder;
}

}  // namespace

// Adapts one handler to the three ways a host method can be called. The handler runs the same way
// in each and only the part of its answer that is read differs, so an empty Answer gives false
// from callBool() and no text from callString().
class DesktopHost::Method : public HostMethod {
public:
    explicit Method(Handler handler) : m_handler(std::move(handler)) {}
    void callVoid(std::span<const HostArgument> arguments) override { m_handler(arguments); }
    bool callBool(std::span<const HostArgument> arguments) override { return m_handler(arguments).flag; }
    std::optional<std::string> callString(std::span<const HostArgument> arguments) override {
        return m_handler(arguments).text;
    }

private:
    Handler m_handler;
};

DesktopHost& DesktopHost::install(const DesktopHostOptions& options) {
    auto host = std::make_unique<DesktopHost>(options);
    // Taken before the move, which leaves the unique_ptr null; the bridge owns the object from
    // then on.
    DesktopHost& installed = *host;
    HostBridge::getInstance().setHost(std::move(host));
    installed.hookIntoDirector();
    return installed;
}

// The screen must exist before defineMethods(), which takes a reference to it. The three reports
// are its way back out: a finished video, granted coins and a request to end the director. Nothing
// is hooked into the director here; install() does that.
DesktopHost::DesktopHost(const DesktopHostOptions& options)
    : m_options(options),
      m_screen(std::make_shared<DesktopHostScreen>(options,
                                                   DesktopHostScreen::Reports{
                                                       [] { QelHostCallback::finishWatchView(); },
                                                       [](int coins) { QelHostCallback::finishgift(coins); },
                                                       [] { Director::getInstance().end(); },
                                                   })),
      m_analytics(dataFolderFor(options)) {
    defineMethods();
}

// The scheduled tick holds a bare pointer to this host, so it must be cancelled before the members
// go.
DesktopHost::~DesktopHost() {
    unhook();
}

void DesktopHost::hookIntoDirector() {
    // Drops an earlier hookup first, so that hooking twice does not leave two ticks or two pairs
    // of listeners.
    unhook();
    Director& director = Director::getInstance();
    m_ticker = RefPtr<Ref>(new Ticker);
    m_ticker->release();  // the holder keeps the one reference
    director.getScheduler().scheduleUpdate([this](float dt) { tick(dt); }, m_ticker.get(), kTickPriority,
                                           false);

    // The listeners hold the screen weakly: one that fires after the host is gone finds nothing to
    // lock and lets the input through to the game.
    std::weak_ptr<DesktopHostScreen> screen = m_screen;
    auto* touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [screen](Touch* t, Event*) {
        auto alive = screen.lock();
        return alive && alive->touchBegan(t->getLocation());
    };
    touch->onTouchEnded = [screen](Touch* t, Event*) {
        if (auto alive = screen.lock())
            alive->touchEnded(t->getLocation());
    };
    director.getEventDispatcher().addEventListenerWithFixedPriority(touch, kInputPriority);
    m_touchListener = touch;

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [screen](KeyCode code, Event* event) {
        auto alive = screen.lock();
        // The press is only held back, and only while a modal panel is up; the screen is told of
        // the key on its release, through backPressed().
        if (alive && code == KeyCode::Back && alive->getModal() != DesktopHostScreen::Modal::None)
            event->stopPropagation();
    };
    keys->onKeyReleased = [screen](KeyCode code, Event* event) {
        auto alive = screen.lock();
        if (alive && code == KeyCode::Back && alive->backPressed())
            event->stopPropagation();
    };
    director.getEventDispatcher().addEventListenerWithFixedPriority(keys, kInputPriority);
    m_keyListener = keys;
}

// Undoes hookIntoDirector(). Each part is checked for null, so it also works before the first
// hookup or twice in a row. The ticker and the listeners are let go only after the director has
// been asked to drop them, as their pointers identify them.
void DesktopHost::unhook() {
    Director& director = Director::getInstance();
    if (m_ticker)
        director.getScheduler().unscheduleUpdate(m_ticker.get());
    m_ticker.reset();
    if (m_touchListener)
        director.getEventDispatcher().removeEventListener(m_touchListener.get());
    if (m_keyListener)
        director.getEventDispatcher().removeEventListener(m_keyListener.get());
    m_touchListener.reset();
    m_keyListener.reset();
    if (m_overlay)
        m_overlay->removeFromParent();
    m_overlay.reset();
}

// Time runs first, so a panel that ends in this frame is already gone when the overlay's fate is
// decided.
void DesktopHost::tick(float dt) {
    m_screen->update(dt);
    Scene* scene = Director::getInstance().getRunningScene();
    if (!m_screen->isShowingAnything() || !scene) {
        // Detached but kept: m_overlay still holds a reference, so the same node goes back up with
        // the next panel.
        if (m_overlay && m_overlay->getParent())
            m_overlay->removeFromParent();
        return;
    }
    if (!m_overlay)
        m_overlay = DesktopHostOverlay::create(m_screen);
    // True for a fresh overlay, which has no parent, and after a scene change, when it must leave
    // the old scene before joining the new one.
    if (m_overlay->getParent() != scene) {
        m_overlay->removeFromParent();
        scene->addChild(m_overlay.get(), DesktopHostOverlay::kLocalZOrder);
    }
    m_overlay->refresh();
}

void DesktopHost::define(const char* name, const char* signature, Handler handler) {
    m_methods[{name, signature}] = std::move(handler);
}

// Gives null unless the class is the desktop activity and both the name and the signature text
// match exactly, so a known name with another signature is not found. Each successful call makes a
// new wrapper, owned by the caller.
std::unique_ptr<HostMethod> DesktopHost::findStaticMethod(std::string_view className,
                                                          std::string_view methodName,
                                                          const JniSignature& signature) {
    if (className != kActivityClass)
        return nullptr;
    auto found = m_methods.find({std::string(methodName), signature.getText()});
    if (found == m_methods.end())
        return nullptr;
    return std::make_unique<Method>(found->second);
}

// Reads left, bottom, width and height from the arguments; one that is missing, not an integer or
// -1 takes its fraction of the frame instead. With no arguments, a frame of 1000 by 2000 and the
// fallback 0.2, 0.25, 0.6, 0.5, the left is 200, the bottom 500, the right 800 and the top 1500.
Rect DesktopHost::advertRect(std::span<const HostArgument> pixels, const Rect& fallback) const {
    const View* view = Director::getInstance().getView();
    const Size frame = view ? view->getFrameSize() : Director::getInstance().getWinSize();
    auto value = [&](size_t index, float fraction, float extent) {
        const int* given = index < pixels.size() ? std::get_if<int>(&pixels[index]) : nullptr;
        return given && *given != -1 ? static_cast<float>(*given) : fraction * extent;
    };
    // The game counts pixel rows from the bottom of the frame, as its design space does; the
    // view counts them from the top.
    float x = std::clamp(value(0, fallback.origin.x, frame.width), 0.0f, frame.width);
    float bottom = std::clamp(value(1, fallback.origin.y, frame.height), 0.0f, frame.height);
    // The far edges are clamped against the near ones, so a negative size other than -1 gives an
    // empty rectangle and one that reaches too far is cut: left 700 plus width 600 in a frame 1000
    // wide ends at 1000.
    float right = std::clamp(x + value(2, fallback.size.width, frame.width), x, frame.width);
    float top = std::clamp(bottom + value(3, fallback.size.height, frame.height), bottom, frame.height);
    // Flipped to rows counted from the top: in a frame 2000 high, top 1500 becomes 500 and bottom
    // 500 becomes 1500.
    Vec2 topLeft{x, frame.height - top};
    Vec2 bottomRight{right, frame.height - bottom};
    if (view) {
        topLeft = view->viewToDesign(topLeft);
        bottomRight = view->viewToDesign(bottomRight);
    } else {
        // With no view to convert the corners, the unflipped rows are used as they are.
        topLeft.y = top;
        bottomRight.y = bottom;
    }
    // The minimum and the absolute difference keep the size positive whichever way the y axis runs
    // after the conversion.
    return Rect{std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                std::abs(bottomRight.x - topLeft.x), std::abs(bottomRight.y - topLeft.y)};
}

// With the option on, each native advert brings an interstitial with it, which isNativeWithPop()
// tells the game beforehand.
void DesktopHost::showNativeAdvert(const Rect& rect, std::string title) {
    m_screen->showNative(rect, std::move(title));
    if (m_options.nativeWithPop)
        m_screen->showInterstitial();
}

// Fills the method table, once, from the constructor. The availability flags are read here, so the
// answers built on them stay fixed for the host's lifetime. The lambdas may hold the screen by
// plain reference because m_screen is declared before the table and so outlives it.
void DesktopHost::defineMethods() {
    const bool ads = m_options.advertsAvailable;
    const bool videos = !m_options.videosFail;
    DesktopHostScreen& screen = *m_screen;
    auto answer = [](bool value) {
        return [value](std::span<const HostArgument>) { return Answer{value, {}}; };
    };
    // Advert show operations: nothing to show under --no-ads.
    auto advert = [ads](const char* what, std::function<void()> show) -> Handler {
        // The label is kept as a bare pointer, so it must be a literal or outlive the handler.
        return [ads, what, show = std::move(show)](std::span<const HostArgument>) {
            if (ads)
                show();
            else
                logInfo("desktop host: no %s advert to show", what);
            return Answer{};
        };
    };
    auto say = [&screen](std::string text) -> Handler {
        return [&screen, text = std::move(text)](std::span<const HostArgument>) {
            screen.note(text);
            return Answer{};
        };
    };

    define("showBannerAD", "()V", advert("banner", [&screen] { screen.showBanner(); }));
    define("hideBannerAD", "()V", [&screen](std::span<const HostArgument>) {
        screen.hideBanner();
        return Answer{};
    });
    define("showFullAD", "()V", advert("full-screen", [&screen] { screen.showInterstitial(); }));
    define("showPopAD", "()V", advert("interstitial", [&screen] { screen.showInterstitial(); }));
    define("showSuccessAdBegin", "()V",
           advert("interstitial", [] { logInfo("desktop host: an interstitial is getting ready"); }));
    define("showSuccessAdEnd", "()V", advert("interstitial", [&screen] { screen.showInterstitial(); }));
    define("isNativeLoaded", "()Z", answer(ads));
    define(
        "showNativeAd", "()V", advert("native", [this] {
            // The empty list makes all four values come from the fallback: 60% of the frame's
            // width and half its height, centred.
            showNativeAdvert(advertRect({}, Rect{0.2f, 0.25f, 0.6f, 0.5f}), "ADVERT - native (placeholder)");
        }));
    define("showNativeAdForLoading", "()V", advert("native", [this] {
               showNativeAdvert(advertRect({}, Rect{0.1f, 0.05f, 0.8f, 0.33f}),
                                "ADVERT - native, loading layout (placeholder)");
           }));
    define("showNativeAdWithRect", "(IIIII)V", [this, ads](std::span<const HostArgument> arguments) {
        if (!ads) {
            logInfo("desktop host: no native advert to show");
            return Answer{};
        }
        // The signature carries five integers: the first four are the rectangle and the fifth is
        // not used. Taking first(4) requires that at least four were passed.
        showNativeAdvert(advertRect(arguments.first(4), Rect{0.05f, 0.05f, 0.9f, 0.9f}),
                         "ADVERT - native (placeholder)");
        return Answer{};
    });
    define("hideNativeAd", "()V", [&screen](std::span<const HostArgument>) {
        screen.hideNative();
        return Answer{};
    });
    define("isNativeWithPop", "()Z", answer(ads && m_options.nativeWithPop));
    define("canShowOptAD", "()Z", answer(ads));
    define("showOptAD", "(IIII)V", [this, ads, &screen](std::span<const HostArgument> arguments) {
        if (!ads) {
            logInfo("desktop host: no optional advert to show");
            return Answer{};
        }
        screen.showOptional(advertRect(arguments, Rect{0.05f, 0.05f, 0.9f, 0.9f}));
        return Answer{};
    });
    define("hideOptAD", "()V", [&screen](std::span<const HostArgument>) {
        screen.hideOptional();
        return Answer{};
    });
    define("ExitAD", "()V", [&screen](std::span<const HostArgument>) {
        screen.showExitPrompt();
        return Answer{};
    });
    define("isDevAdSwitch", "()Z", answer(ads));
    define("devAdClick", "()V", say("House advert tapped: a phone would open the page of our other games"));

    define("canPlayVideo", "()Z", answer(videos));
    define("playRewardVideo", "()V", [&screen](std::span<const HostArgument>) {
        screen.playVideo();
        return Answer{};
    });
    define("canPlayVideoGift", "()Z", answer(videos));
    define("playVideoGift", "()V", [&screen](std::span<const HostArgument>) {
        screen.playVideo();
        return Answer{};
    });
    define("showOffer", "()V", [&screen](std::span<const HostArgument>) {
        screen.showOfferWall();
        return Answer{};
    });
    // No gifts are waiting on a desktop.
    define("getGift", "()Z", answer(false));
    define("giftType", "()Z", answer(false));

    define("More", "()V", say("More games: a phone would open the page of more games"));
    define("share", "()V", say("Share: a phone would open its share sheet for the game"));
    define("sendEmail", "(Ljava/lang/String;)V", [&screen](std::span<const HostArgument> arguments) {
        screen.note("E-mail: a phone would send the picture " + std::get<std::string>(arguments[0]));
        return Answer{};
    });
    define("comment", "()V", say("Rate: a phone would open the rate-this-game page"));
    define("showParentsMail", "()V", say("For parents: a phone would open the page for parents"));
    define("getCaptureImgPath", "()Ljava/lang/String;", [this](std::span<const HostArgument>) {
        return Answer{false, DesktopPicturesFolder::newPicturePath(m_options.picturesFolder)};
    });
    define("flushCameraEnviroment", "(Ljava/lang/String;)V",
           [&screen](std::span<const HostArgument> arguments) {
               const std::string& path = std::get<std::string>(arguments[0]);
               if (!path.empty())
                   screen.note("Picture saved to " + path);
               return Answer{};
           });
    define("censusEventTimes", "(Ljava/lang/String;)V", [this](std::span<const HostArgument> arguments) {
        m_analytics.count(std::get<std::string>(arguments[0]));
        return Answer{};
    });

    // Asked anew at each call, unlike the answers fixed when the table was filled.
    define("isNetworkAvailable", "()Z", [](std::span<const HostArgument>) {
        return Answer{DesktopNetwork::isAvailable(), {}};
    });
    // A desktop has no phone store services, no store check and no social app.
    define("checkPlayServices", "()Z", answer(false));
    define("canGoolge", "()Z", answer(false));
    define("hasFacebook", "()Z", answer(false));
    define("getFacebookType", "()Z", answer(false));
    define("showFacebook", "()V", say("Social page: a phone would open the game's social page"));
    define("gamePause", "()V", [](std::span<const HostArgument>) {
        logInfo("desktop host: the game says it paused");
        return Answer{};
    });
    define("gameAgain", "()V", [](std::span<const HostArgument>) {
        logInfo("desktop host: the game says it goes on");
        return Answer{};
    });
}

}  // namespace mv
