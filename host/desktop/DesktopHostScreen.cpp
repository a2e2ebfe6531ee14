/*
 * Keeps the state of everything the host shows and decides what time, touches and the back key do
 * to it. Requests open panels or add notes, update runs the clocks, and touches end in press,
 * which closes the modal panel and calls the matching report. At most one modal panel is open, so
 * m_modal selects the title, text, buttons and allowed answers. Changes in what is shown raise the
 * revision, from which a drawer learns that it must rebuild; the video's progress is read
 * separately.
 */
#include "host/desktop/DesktopHostScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace mv {

namespace {

constexpr size_t kMostNotes = 3;
constexpr float kBannerHeight = 64;
constexpr float kButtonWidth = 220;
constexpr float kButtonHeight = 56;
constexpr float kButtonGap = 24;

Size windowSize() {
    return Director::getInstance().getWinSize();
}

}  // namespace

DesktopHostScreen::DesktopHostScreen(DesktopHostOptions options, Reports reports)
    : m_options(std::move(options)), m_reports(std::move(reports)) {}

void DesktopHostScreen::showBanner() {
    const Size window = windowSize();
    m_banner = Panel{Rect{0, 0, window.width, kBannerHeight}, "ADVERT - banner (placeholder)"};
    changed();
}

void DesktopHostScreen::hideBanner() {
    // Hiding a panel that is not there leaves the revision alone, so repeated calls cause no
    // needless rebuild. The other two hide methods do the same.
    if (m_banner) {
        m_banner.reset();
        changed();
    }
}

void DesktopHostScreen::showNative(const Rect& rect, std::string title) {
    m_native = Panel{rect, std::move(title)};
    changed();
}

void DesktopHostScreen::hideNative() {
    if (m_native) {
        m_native.reset();
        changed();
    }
}

void DesktopHostScreen::showOptional(const Rect& rect) {
    m_optional = Panel{rect, "ADVERT - optional (placeholder)"};
    changed();
}

void DesktopHostScreen::hideOptional() {
    if (m_optional) {
        m_optional.reset();
        changed();
    }
}

// Replaces whatever modal panel was up and starts its clock at zero. Forgetting the pressed button
// matters because several panels share kCloseButton: a touch begun on the old panel's button must
// not press the new one's on release.
void DesktopHostScreen::openModal(Modal modal) {
    m_modal = modal;
    m_modalTime = 0;
    m_pressedButton.clear();
    changed();
}

void DesktopHostScreen::closeModal() {
    m_modal = Modal::None;
    m_modalTime = 0;
    m_pressedButton.clear();
    changed();
}

void DesktopHostScreen::showInterstitial() {
    // A video, the offer wall or the exit prompt is the child's own choice: an advert waits for
    // nobody, so it is dropped rather than put over them.
    if (m_modal != Modal::None && m_modal != Modal::Interstitial) {
        logInfo("desktop host: interstitial dropped, another panel is up");
        return;
    }
    logInfo("desktop host: showing an interstitial advert");
    openModal(Modal::Interstitial);
}

// A running video is never restarted, but any other modal panel is replaced. When videos are set
// to fail, the failure panel opens instead and videoWatched is not called.
void DesktopHostScreen::playVideo() {
    if (m_modal == Modal::Video) {
        logInfo("desktop host: a video is already playing");
        return;
    }
    if (m_options.videosFail) {
        logInfo("desktop host: the rewarded video failed to play");
        openModal(Modal::VideoFailed);
        return;
    }
    logInfo("desktop host: playing a rewarded video (%.1f s)", static_cast<double>(m_options.videoSeconds));
    openModal(Modal::Video);
}

void DesktopHostScreen::showOfferWall() {
    if (m_modal == Modal::Video) {
        logInfo("desktop host: offer wall not opened over a video");
        return;
    }
    logInfo("desktop host: opening the offer wall");
    openModal(Modal::OfferWall);
}

void DesktopHostScreen::showExitPrompt() {
    if (m_modal == Modal::Video) {
        logInfo("desktop host: exit prompt not shown over a video");
        return;
    }
    openModal(Modal::ExitPrompt);
}

void DesktopHostScreen::note(std::string text) {
    logInfo("desktop host: %s", text.c_str());
    m_notes.push_back(Note{std::move(text), m_options.noteSeconds});
    // Each call adds one note, so dropping the oldest one is enough to hold the limit.
    if (m_notes.size() > kMostNotes)
        m_notes.erase(m_notes.begin());
    changed();
}

// Rounds up, so 4.8 s left reads as 5 and 0 appears only once the time is up. Panels without a
// time limit give 0.
int DesktopHostScreen::secondsLeft() const {
    float total = 0;
    if (m_modal == Modal::Video)
        total = m_options.videoSeconds;
    else if (m_modal == Modal::Interstitial)
        total = m_options.interstitialSeconds;
    return static_cast<int>(std::ceil(std::max(0.0f, total - m_modalTime)));
}

void DesktopHostScreen::update(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0))
        return;
    const size_t notesBefore = m_notes.size();
    for (Note& item : m_notes)
        item.remaining -= dt;
    std::erase_if(m_notes, [](const Note& item) { return item.remaining <= 0; });
    if (m_notes.size() != notesBefore)
        changed();

    if (m_modal != Modal::Video && m_modal != Modal::Interstitial)
        return;
    // The modal text contains this number, so the revision must rise when it changes, but not on
    // every frame. Going from 3.1 to 3.05 s left shows 4 both times and changes nothing; reaching
    // 3.0 shows 3 and raises it.
    const int shownBefore = secondsLeft();
    m_modalTime += dt;
    // One large step can finish the video: a dt of 10 on a 5 s video earns the reward at once.
    if (m_modal == Modal::Video && m_modalTime >= m_options.videoSeconds) {
        // The panel closes before the report runs, so a callback may open another panel, even a
        // new video, without having it closed here afterwards. The return then keeps the rest of
        // this step away from that new panel.
        closeModal();
        note("Video watched to the end: reward earned");
        if (m_reports.videoWatched)
            m_reports.videoWatched();
        return;
    }
    if (m_modal == Modal::Interstitial && m_modalTime >= m_options.interstitialSeconds) {
        closeModal();
        return;
    }
    if (secondsLeft() != shownBefore)
        changed();
}

// Acts only on names that belong to the open panel and ignores others. It needs no touch
// beforehand. As in update, the panel is closed before its report is called, so the callback can
// open the next one.
void DesktopHostScreen::press(std::string_view buttonName) {
    switch (m_modal) {
        case Modal::None:
            return;
        case Modal::Video:
            if (buttonName == kCloseButton) {
                closeModal();
                note("Video closed before the end: no reward");
            }
            return;
        case Modal::OfferWall:
            if (buttonName == kFinishOfferButton) {
                const int coins = m_options.offerWallCoins;
                closeModal();
                note("Offer finished: " + std::to_string(coins) + " coins");
                if (m_reports.offerCompleted)
                    m_reports.offerCompleted(coins);
            } else if (buttonName == kCloseButton) {
                closeModal();
            }
            return;
        case Modal::ExitPrompt:
            if (buttonName == kLeaveButton) {
                closeModal();
                logInfo("desktop host: leaving the game");
                if (m_reports.leaveGame)
                    m_reports.leaveGame();
            } else if (buttonName == kStayButton) {
                closeModal();
            }
            return;
        case Modal::Interstitial:
        case Modal::VideoFailed:
            if (buttonName == kCloseButton)
                closeModal();
            return;
    }
}

bool DesktopHostScreen::backPressed() {
    if (m_modal == Modal::None)
        return false;
    // The exit prompt has no close button, so back means stay there. During a video it counts as
    // closing early and gives up the reward.
    press(m_modal == Modal::ExitPrompt ? kStayButton : kCloseButton);
    return true;
}

// Clears what an earlier touch left behind, then remembers where this one began; nothing is
// pressed until touchEnded. A modal panel takes the touch even outside its buttons, so advert
// panels are tested only when none is up.
bool DesktopHostScreen::touchBegan(Vec2 point) {
    m_pressedButton.clear();
    m_touchOnPanel = false;
    m_touchTaken = false;
    if (m_modal != Modal::None) {
        for (const Button& button : getModalButtons())
            if (button.rect.containsPoint(point))
                m_pressedButton = button.name;
        m_touchTaken = true;
        return true;
    }
    for (const std::optional<Panel>* panel : {&m_optional, &m_native, &m_banner}) {
        if (*panel && (*panel)->rect.containsPoint(point)) {
            m_touchOnPanel = true;
            m_touchTaken = true;
            return true;
        }
    }
    return false;
}

void DesktopHostScreen::touchEnded(Vec2 point) {
    if (!m_touchTaken)
        return;
    m_touchTaken = false;
    if (!m_pressedButton.empty()) {
        // Moved into a local because press takes a view of the name and closeModal clears
        // m_pressedButton while press is running.
        const std::string pressed = std::exchange(m_pressedButton, {});
        // The buttons are looked up again, and the release must fall on the one where the touch
        // began. Sliding off before letting go cancels the press.
        for (const Button& button : getModalButtons())
            if (button.name == pressed && button.rect.containsPoint(point))
                press(pressed);
        return;
    }
    if (std::exchange(m_touchOnPanel, false)) {
        // The release only has to fall on some visible advert panel, not the one first touched.
        // Returning after the first match gives a single note where panels overlap.
        for (const std::optional<Panel>* panel : {&m_optional, &m_native, &m_banner})
            if (*panel && (*panel)->rect.containsPoint(point)) {
                note("Advert tapped: a phone would open the advertiser's page");
                return;
            }
    }
}

std::string DesktopHostScreen::getModalTitle() const {
    switch (m_modal) {
        case Modal::None:
            return "";
        case Modal::Interstitial:
            return "ADVERT - interstitial (placeholder)";
        case Modal::Video:
            return "REWARDED VIDEO (placeholder)";
        case Modal::VideoFailed:
            return "REWARDED VIDEO";
        case Modal::OfferWall:
            return "OFFER WALL (placeholder)";
        case Modal::ExitPrompt:
            return "Leave the game?";
    }
    return "";
}

std::string DesktopHostScreen::getModalText() const {
    switch (m_modal) {
        case Modal::None:
            return "";
        case Modal::Interstitial:
            return "An advert would show here. It closes in " + std::to_string(secondsLeft()) + " s.";
        case Modal::Video:
            return "Watch to the end for the reward: " + std::to_string(secondsLeft()) + " s left.";
        case Modal::VideoFailed:
            return "The video could not be played. No reward this time.";
        case Modal::OfferWall:
            return "Finish an offer to earn " + std::to_string(m_options.offerWallCoins) + " coins.";
        case Modal::ExitPrompt:
            return "A phone would show its exit advert here.";
    }
    return "";
}

// Takes a share of the window up to a fixed limit, centred. A 1000 by 600 window gives 640 by 380,
// both at the limit; a 700 by 500 one gives 560 by 350 with its corner at (70, 75).
Rect DesktopHostScreen::getModalRect() const {
    const Size window = windowSize();
    const float width = std::min(window.width * 0.8f, 640.0f);
    const float height = std::min(window.height * 0.7f, 380.0f);
    return Rect{(window.width - width) / 2, (window.height - height) / 2, width, height};
}

std::vector<DesktopHostScreen::Button> DesktopHostScreen::getModalButtons() const {
    std::vector<std::pair<const char*, const char*>> buttons;
    switch (m_modal) {
        case Modal::None:
            break;
        case Modal::Interstitial:
        case Modal::VideoFailed:
            buttons = {{kCloseButton, "Close"}};
            break;
        case Modal::Video:
            buttons = {{kCloseButton, "Close (no reward)"}};
            break;
        case Modal::OfferWall:
            buttons = {{kFinishOfferButton, "Finish an offer"}, {kCloseButton, "Close"}};
            break;
        case Modal::ExitPrompt:
            buttons = {{kLeaveButton, "Leave"}, {kStayButton, "Stay"}};
            break;
    }
    const Rect panel = getModalRect();
    // Two buttons need 2 * 220 + 24 = 464, so in a panel 640 wide the row starts 88 from its left
    // edge. The size is unsigned, and without the test for an empty list 0 - 1 would wrap to a
    // huge number.
    const float rowWidth = static_cast<float>(buttons.size()) * kButtonWidth +
                           static_cast<float>(buttons.empty() ? 0 : buttons.size() - 1) * kButtonGap;
    float x = panel.origin.x + (panel.size.width - rowWidth) / 2;
    const float y = panel.origin.y + kButtonGap;
    std::vector<Button> laidOut;
    for (const auto& [name, label] : buttons) {
        laidOut.push_back(Button{name, label, Rect{x, y, kButtonWidth, kButtonHeight}});
        x += kButtonWidth + kButtonGap;
    }
    return laidOut;
}

float DesktopHostScreen::getVideoProgress() const {
    // Also keeps a video length of zero from reaching the division.
    if (m_modal != Modal::Video || m_options.videoSeconds <= 0)
        return 0;
    return std::clamp(m_modalTime / m_options.videoSeconds, 0.0f, 1.0f);
}

std::vector<std::string> DesktopHostScreen::getNotes() const {
    std::vector<std::string> texts;
    for (const Note& item : m_notes)
        texts.push_back(item.text);
    return texts;
}

bool DesktopHostScreen::isShowingAnything() const {
    return m_modal != Modal::None || m_banner || m_native || m_optional || !m_notes.empty();
}

}  // namespace mv
