#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "host/desktop/DesktopHostOptions.h"

namespace mv {

// What the desktop host shows over the game, in design units, and what the child's taps on it do:
// advert panels that stay until hidden (banner, native, optional), one modal panel at a time
// (interstitial, rewarded video, offer wall, exit prompt, a failed video) that takes every touch
// while it is up, and short notes saying what a phone would have done. Time passes through
// update(dt) only, so headless runs replay exactly. Main thread only.
class DesktopHostScreen {
public:
    enum class Modal { None, Interstitial, Video, VideoFailed, OfferWall, ExitPrompt };

    struct Button {
        std::string name;  // stable, for scripts and tests: "DesktopHost_Close" and the like
        std::string label;
        Rect rect;
    };
    struct Panel {
        Rect rect;
        std::string title;
    };
    // What the child's answers lead to; each may be empty.
    struct Reports {
        std::function<void()> videoWatched;
        std::function<void(int coins)> offerCompleted;
        std::function<void()> leaveGame;
    };

    static constexpr const char* kCloseButton = "DesktopHost_Close";
    static constexpr const char* kFinishOfferButton = "DesktopHost_FinishOffer";
    static constexpr const char* kLeaveButton = "DesktopHost_Leave";
    static constexpr const char* kStayButton = "DesktopHost_Stay";

    DesktopHostScreen(DesktopHostOptions options, Reports reports);

    // ---- advert panels that stay until hidden
    void showBanner();
    void hideBanner();
    void showNative(const Rect& rect, std::string title);
    void hideNative();
    void showOptional(const Rect& rect);
    void hideOptional();

    // ---- modal panels
    void showInterstitial();
    void playVideo();
    void showOfferWall();
    void showExitPrompt();
    // Says on screen (and in the log) what the host would have done.
    void note(std::string text);

    void update(float dt);

    // Touches in design units. Began answers whether the host takes the touch (it takes every
    // touch while a modal panel is up, and touches on an advert panel).
    bool touchBegan(Vec2 point);
    void touchEnded(Vec2 point);
    // The back key closes the modal panel as its cancelling button would; false when none is up.
    bool backPressed();
    // What a tap on the modal panel's button of that name does.
    void press(std::string_view buttonName);

    // ---- what is shown
    Modal getModal() const { return m_modal; }
    std::string getModalTitle() const;
    std::string getModalText() const;
    Rect getModalRect() const;
    std::vector<Button> getModalButtons() const;
    // 0 to 1 while a video plays.
    float getVideoProgress() const;
    const std::optional<Panel>& getBanner() const { return m_banner; }
    const std::optional<Panel>& getNative() const { return m_native; }
    const std::optional<Panel>& getOptional() const { return m_optional; }
    std::vector<std::string> getNotes() const;
    bool isShowingAnything() const;
    // Changes whenever something shown changes but the video's progress.
    uint64_t getRevision() const { return m_revision; }

    const DesktopHostOptions& getOptions() const { return m_options; }

private:
    struct Note {
        std::string text;
        float remaining;
    };

    void openModal(Modal modal);
    void closeModal();
    void changed() { ++m_revision; }
    int secondsLeft() const;

    DesktopHostOptions m_options;
    Reports m_reports;

    std::optional<Panel> m_banner;
    std::optional<Panel> m_native;
    std::optional<Panel> m_optional;
    Modal m_modal = Modal::None;
    float m_modalTime = 0;  // seconds since the modal panel opened
    std::vector<Note> m_notes;

    std::string m_pressedButton;  // the button a touch began on
    bool m_touchOnPanel = false;
    bool m_touchTaken = false;
    uint64_t m_revision = 0;
};

}  // namespace mv
