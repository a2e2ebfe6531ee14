#pragma once

#include <array>

#include "Common/StateReport.h"
#include "GUI/Form.h"
#include "GUI/SimpleDialog.h"

class RoleArmature;

namespace mv {
class LoadingBar;
class Scene;
class Text;
class TextAtlas;
}  // namespace mv

// The eating contest (window id 41, "ui/UI_Watch_Game.csb"): three contestants before cakes of ten
// pieces; the two computer contestants eat at fixed rates, the child's contestant eats a piece
// per tap. After a ready and a go picture the minute runs; the taps (at most 100) are the score:
// 100 is first place, 75 to 99 second, 60 to 74 third, fewer no place. With a place the medal
// ceremony follows, without one a dialog offers another try or the hall.
class MatchGameForm : public Form, public StateReporter {
public:
    static constexpr int kSeconds = 60;
    static constexpr int kMaxTaps = 100;
    static constexpr int kPieces = 10;

    static MatchGameForm* createInst();
    static mv::Scene* scene();
    // The place the taps earn: 1 to 3, or 0 for none.
    static int rankForTaps(int taps);

    ~MatchGameForm() override;
    bool init() override;
    void onEnter() override;
    // taps: the child's taps; rank: the place, once the contest has ended.
    void reportState(StateFields& fields) const override;

    void gameStart();
    void updateTime(float dt);
    void onClickScreen(mv::Ref* sender);
    void flyCakeCount(int contestant);
    void updateCake();
    void showResultLayer();
    void onDialogCallBack(SimpleDialogButtonEnum button);

    int getTaps() const { return m_taps; }
    int getTimeLeft() const { return m_timeLeft; }
    int getRank() const { return m_rank; }
    bool isEnded() const { return m_ended; }
    int getCakesEaten(int contestant) const { return m_cakesEaten[contestant - 1]; }

protected:
    MatchGameForm();

private:
    void createUI();
    void createRoles();
    void readyGo();
    void showClock();
    void showCakePieces(int contestant);
    void eatSound(int contestant, int sound, float seconds);

    mv::Node* m_root = nullptr;
    mv::Widget* m_gamePanel = nullptr;
    mv::LoadingBar* m_progress = nullptr;
    mv::Text* m_score = nullptr;
    bool m_childEating = false;
    std::array<RoleArmature*, 3> m_contestants{};
    std::array<mv::TextAtlas*, 3> m_cakeCounts{};
    std::array<mv::Widget*, 3> m_floatTexts{};
    int m_timeLeft = kSeconds;
    int m_rank = 0;
    std::array<int, 3> m_piecesLeft{kPieces, kPieces, kPieces};
    int m_taps = 0;
    std::array<bool, 3> m_soundBusy{};
    std::array<int, 3> m_cakesEaten{};
    bool m_ended = false;
};
