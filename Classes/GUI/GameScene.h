#pragma once

#include "GUI/Form.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class NavMenuForm;
class UIGuideForm;

// The one scene of play. It keeps the hall screen for its whole life, shows one current screen at
// a time at z 1, and holds the tutorial overlay (z 2) and the navigation overlay (z 3) above it;
// popups and dialogs lie at z 10. Every screen moves on with showWinForm(id) on the running
// scene: the hall comes at once, any other screen after 3 s of the switching loading screen, and
// finishLoading then sets the overlay's menu, coin board and advert panel, the music, the banner
// and an interstitial for the new screen.
class GameScene : public mv::Scene {
public:
    static constexpr int kScreenZOrder = 1;
    static constexpr int kGuideZOrder = 2;
    static constexpr int kNavZOrder = 3;
    static constexpr int kPopupZOrder = Form::kPopupZOrder;

    // Auto-released; null when init fails.
    static GameScene* create();
    static GameScene* scene() { return create(); }
    // The running scene when it is a scene of play, else null (the home screen, the mini-games).
    static GameScene* running();

    ~GameScene() override;
    bool init() override;

    // Switches to the screen of `id`. Ids outside 0 to 52 are ignored. A switch during loading
    // drops the pending one; the new id loads for its own full 3 s.
    void showWinForm(int id);
    // Shows the screen of the current id and sets everything up for it. Ids that name no screen
    // of the scene of play show none; a screen that could not be made is skipped and the rest of
    // the set-up runs.
    void finishLoading();
    // Adds a popup over the current screen (popups pass z 10).
    void addPopLayer(mv::Node* node, int z);

    NavMenuForm* getNavForm() const { return m_navForm; }
    UIGuideForm* getGuideForm() const { return m_guideForm; }
    // The window id last given to showWinForm (5 once init has run).
    virtual int getCurrentForm() const { return m_currentWindowId; }
    virtual void setCurrentForm(int id) { m_currentWindowId = id; }
    // The screen on stage at z 1: the loading screen during a switch; null while none shows.
    Form* getCurrentScreen() const { return m_currentScreen; }
    // The hall, kept for the scene's whole life, also while another screen is shown.
    Form* getHallForm() const { return m_hallForm.get(); }

    // The music of the screen shown (2 in the hall, 3 on the making screens; the screens that
    // keep the music have the one they inherited); 0 before any. playScreenMusic starts it again
    // (after a mini-game, when sound comes back on).
    int getScreenMusic() const { return m_screenMusic; }
    void playScreenMusic();

protected:
    GameScene() = default;

private:
    int m_currentWindowId = -1;
    mv::RefPtr<Form> m_hallForm;
    Form* m_currentScreen = nullptr;
    UIGuideForm* m_guideForm = nullptr;
    NavMenuForm* m_navForm = nullptr;
    bool m_showInterstitial = false;
    bool m_showBanner = true;
    int m_screenMusic = 0;
};
