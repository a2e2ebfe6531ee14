#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/platform/Host.h"
#include "host/desktop/DesktopAnalyticsLog.h"
#include "host/desktop/DesktopHostOptions.h"
#include "host/desktop/DesktopHostScreen.h"

namespace mv {

class DesktopHostOverlay;
class EventListener;
class Ref;

// The host activity of the desktop program: it answers every host method the game calls. Adverts
// are clearly marked placeholder panels over the game, a rewarded video is a short on-screen
// "video" that can be watched to the end (which reports the watched video on the main thread) or
// closed, the offer wall grants the configured coins, captured pictures go to the user's pictures
// folder, sharing, rating, mail and the other pages say on screen what a phone would do, the
// device checks answer for a desktop, and analytics go to a log file in the data folder.
class DesktopHost : public Host {
public:
    static constexpr const char* kActivityClass = "desktop/HostActivity";

    // Makes a desktop host with these options the game's host: registers it with the HostBridge
    // and hooks it into the director's frames and input (call after the director exists, on the
    // main thread; again after Director::reset()). The bridge owns it.
    static DesktopHost& install(const DesktopHostOptions& options);

    explicit DesktopHost(const DesktopHostOptions& options);
    ~DesktopHost() override;

    std::string getActivityClassName() const override { return kActivityClass; }
    std::unique_ptr<HostMethod> findStaticMethod(std::string_view className, std::string_view methodName,
                                                 const JniSignature& signature) override;

    DesktopHostScreen& getScreen() { return *m_screen; }
    const DesktopAnalyticsLog& getAnalytics() const { return m_analytics; }

    // Runs one frame of the host: time for its panels, and its overlay kept on top of the running
    // scene while something is shown. Called by the director's scheduler once installed.
    void tick(float dt);

private:
    struct Answer {
        bool flag = false;
        std::optional<std::string> text;
    };
    using Handler = std::function<Answer(std::span<const HostArgument>)>;
    class Method;

    void defineMethods();
    void define(const char* name, const char* signature, Handler handler);
    void hookIntoDirector();
    void unhook();
    // An advert rectangle from the game (device pixels, origin bottom left as in the game's design
    // space, -1 left to the host) in design units; the -1 values take those of `fallback`
    // (fractions of the frame, origin bottom left too).
    Rect advertRect(std::span<const HostArgument> pixels, const Rect& fallback) const;
    void showNativeAdvert(const Rect& rect, std::string title);

    DesktopHostOptions m_options;
    std::shared_ptr<DesktopHostScreen> m_screen;
    DesktopAnalyticsLog m_analytics;
    std::map<std::pair<std::string, std::string>, Handler> m_methods;  // by name and signature

    RefPtr<Ref> m_ticker;  // the scheduler's target for tick()
    RefPtr<EventListener> m_touchListener;
    RefPtr<EventListener> m_keyListener;
    RefPtr<DesktopHostOverlay> m_overlay;
};

}  // namespace mv
