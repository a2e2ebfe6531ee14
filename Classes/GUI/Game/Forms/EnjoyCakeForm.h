#pragma once

#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"
#include "engine/base/RefPtr.h"

class SkGirl;
namespace mv {
class DrawNode;
class ImageView;
class LoadingBar;
class RenderTexture;
class Widget;
}  // namespace mv

// The cake-eating screen (window 23, "ui/UI_Enjoy_Cake.csb"): a girl enjoys the product in one of
// two small games the child picks on entering. Eat: the child bites the cake away against a
// 10-second countdown; a cake eaten before the time is up is a success, a cake left when it runs
// out (or still there at a bite in the last second) a failure. Blow: five candles rise out of the
// cake at random and the child taps their flames; ten flames blown win, thirty candles sinking
// unblown first lose. Each game reaches exactly one outcome, which only changes the girl's
// animation; the pulsing Next then leads to the till. The screen writes nothing.
//
// `step=` is `choose`, then `eat` or `blow`, then `won` or `lost`; `time=` the whole seconds left to
// eat, `taps=` the flames blown.
class EnjoyCakeForm : public StepForm {
public:
    enum EnjoyMode : int { kEat = 0, kBlow = 1 };
    enum Outcome : int { kUndecided = 0, kWon = 1, kLost = 2 };
    static constexpr int kCandles = 5;
    static constexpr float kEatingTime = 10.0f;
    // The cake counts as eaten when less than this share of its picture is left.
    static constexpr float kLeftWhenEaten = 0.02f;
    static constexpr int kFlamesToWin = 10;
    static constexpr int kMissesToLose = 30;
    static constexpr float kBiteRadius = 50.0f;

    static EnjoyCakeForm* createInst();
    ~EnjoyCakeForm() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void reportState(StateFields& fields) const override;

    int getEnJoyMode() const { return m_mode; }
    void setEnJoyMode(int mode) { m_mode = mode; }
    float getTimeLeft() const { return m_timeLeft; }
    int getTaps() const { return m_taps; }
    int getMisses() const { return m_misses; }
    int getOutcome() const { return m_outcome; }
    // Whether the cake is eaten: the share of its picture that bites have not cleared is below 2 %.
    bool checkEatFinish() const;
    // The share of the cake's picture that bites have not cleared yet (1 before eat mode).
    float leftShare() const;
    // The picture the bites clear, null before eat mode is built.
    mv::RenderTexture* getEatenPicture() const { return m_eaten; }

    // The first choice of a game wins; false once one is chosen.
    bool chooseMode(int mode);
    void onClickEatBtn();
    void onClickBlowBtn();
    // One bite at a point of the screen (world space), as a touch on the cake takes it.
    void biteAt(const mv::Vec2& world);
    // A tapped flame, by the candle's number (0 to 4).
    void onClickBlowCandle(int candle);
    // The per-frame countdown of eat mode.
    void cutDownTime(float dt);
    // Settles eat mode: a success once the cake is eaten, a failure when none of it is and no whole
    // second is left, otherwise nothing yet.
    void checkComplete();
    // Settles blow mode: ten flames win, thirty misses before them lose.
    void checkBlowAll();

    // The rules behind the two checks, by their counts. Eat: a cake eaten is a success whenever it
    // is found so; one not eaten is a failure once no whole second is left. Blow: ten flames win
    // whatever the misses; thirty misses lose while fewer than ten flames are blown.
    static Outcome eatOutcome(bool eaten, float timeLeft);
    static Outcome blowOutcome(int taps, int misses);

protected:
    EnjoyCakeForm();

    void onScheduleGuid() override {}
    std::string stepProgress() const override;

private:
    void createUI();
    void initSkGirl();
    void showUI();
    void initEat();
    void initBlowPlay();
    void makeEatenPicture();
    void blowTheCandle();
    void playStartAction();
    void stopCutDownTime();
    void onTouchEatCake(mv::TouchEventType type);
    void showOutcome(Outcome outcome);
    void initCandles();
    void startMove();
    void moveToUp(mv::Widget* candle);
    void moveToDown(mv::Widget* candle);
    void stopAllMove();
    float sunkY(const mv::Widget* candle) const;
    void playGirl(int type);

    mv::Node* m_root = nullptr;
    mv::Widget* m_eatPanel = nullptr;
    mv::Widget* m_cakePanel = nullptr;
    mv::Widget* m_numberBack = nullptr;
    mv::Widget* m_tips = nullptr;
    mv::LoadingBar* m_timeBar = nullptr;
    mv::ImageView* m_number = nullptr;
    mv::Widget* m_rotate = nullptr;
    mv::Widget* m_cake = nullptr;
    mv::Widget* m_biteMarker = nullptr;
    mv::Widget* m_eatButton = nullptr;
    mv::Widget* m_blowButton = nullptr;
    mv::Widget* m_percent = nullptr;
    mv::LoadingBar* m_progressBar = nullptr;
    mv::RefPtr<mv::DrawNode> m_biteBrush;
    mv::RenderTexture* m_eaten = nullptr;
    SkGirl* m_girl = nullptr;
    std::vector<mv::Widget*> m_candles;
    std::vector<mv::Node*> m_flames;
    std::vector<mv::Widget*> m_flamePanels;
    int m_mode = kEat;
    float m_timeLeft = kEatingTime;
    bool m_chewing = false;
    bool m_counting = false;
    bool m_chosen = false;
    bool m_blowOver = false;
    int m_misses = 0;
    int m_taps = 0;
    Outcome m_outcome = kUndecided;
};
