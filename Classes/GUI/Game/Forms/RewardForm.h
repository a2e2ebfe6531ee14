#pragma once

#include <functional>
#include <string>

#include "GUI/Form.h"

// The free-coins popup (window id 35, "ui/UI_Reward.csb") over the running scene: a mini-game
// button worth 50 coins (paid by the mini-games' own round trip), a rewarded-video button worth
// 20 coins and a close button. A watched video pays at once, once per video, and the popup closes
// when the child taps the obtained overlay away. The popup stays open while a mini-game is played.
class RewardForm : public Form {
public:
    using Func = std::function<void()>;

    static constexpr const char* kVideoPlacement = "Video_Reward";
    static constexpr int kVideoCoins = 20;
    static constexpr int kMiniGameCoins = 50;

    static RewardForm* createInst();

    ~RewardForm() override;
    bool init() override;
    void finishVideoWatch(const std::string& placement) override;
    void closeForm(mv::Ref* sender) override;

    // The opener's close callback: it runs once, when the popup closes (by its close button or
    // the tapped-away obtained overlay); a popup destroyed with its scene calls nothing.
    void setFunc(Func callback) { m_closeCallback = std::move(callback); }
    // True (the default): the making music resumes after a mini-game; false: the home music.
    void setIsGamePlaying(bool playing) { m_gamePlaying = playing; }
    bool getIsGamePlaying() const { return m_gamePlaying; }

    void onTouchMinigameCallback(mv::Ref* sender, mv::TouchEventType type);
    void onTouchVideoCallback(mv::Ref* sender, mv::TouchEventType type);

protected:
    RewardForm();

private:
    void createUI();
    void onTouchClose(mv::Ref* sender, mv::TouchEventType type);
    // The two earning buttons: squash and tap sound on a touch; on its release (ended or
    // cancelled) the button rests 0.5 s and the answer is true.
    bool isEarningButtonReleased(mv::Ref* sender, mv::TouchEventType type);
    void runCloseCallback();
    void closeWithAnimation();

    Func m_closeCallback;
    mv::Node* m_root = nullptr;
    bool m_gamePlaying = true;
};
