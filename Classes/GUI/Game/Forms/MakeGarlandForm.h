#pragma once

#include <array>

#include "GUI/Game/Forms/StepForm.h"

namespace mv {
class Ref;
enum class TouchEventType;
}  // namespace mv

// Tying the garland (window 21, "ui/UI_Make_Garland.csb"), the last packing step before the till
// (22): the closed box of Player's BoxID with its ribbon, and the chosen garland lying loose on
// it. From 1 s after the screen is built the child pulls the garland's end ("Img_Part8") more than
// 30 points down; the tied garland pops in, the done effect plays, and 1 s later the Next button
// shows. At that moment one more finished packing is counted (SAVE_ID_RATE_COUNT) and, at set
// intervals, the rate prompt opens (see rateInterval). The idle hint slides along the pull path
// ("Img_Dot1" to "Img_Dot2") until the garland is tied.
//
// `step=`: 0 before the pull is possible, 1 waiting for the pull, 2 tied, 3 Next shows.
class MakeGarlandForm : public StepForm {
public:
    enum Part : int {
        kBody = 1,
        kLeftFolded = 2,
        kRightFolded = 3,
        kLid = 4,
        kRibbon = 5,
        kTied = 6,
        kLoose = 7,
        kEnd = 8,
    };
    // Packings between two rate prompts, by how many times in a row the child said yes to it:
    // 5 at first, then 10, 15 and 20 (more than three yes count as three).
    static int rateInterval(int yesCount);
    // Whether the packing numbered `count` (1 the first ever) asks for a rating.
    static bool isRateDue(int count, int yesCount);
    // Whether a pull from `start` to `current` ties the garland: more than 30 points down.
    static bool tiesGarland(const mv::Vec2& start, const mv::Vec2& current);

    static MakeGarlandForm* createInst();
    bool init() override;

    bool isTied() const { return m_tied; }
    mv::Node* part(int n) const;
    // The touch handler of the garland's end.
    void onTouchRibbon(mv::Ref* sender, mv::TouchEventType type);

protected:
    MakeGarlandForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    static constexpr int kPartCount = 8;

    void createUI();
    void initBox();
    void initRibbonAddGarland();
    void finishAct();
    void showNextAndCountPacking();

    std::array<mv::Node*, kPartCount + 1> m_parts{};
    mv::Node* m_hintFrom = nullptr;
    mv::Node* m_hintTo = nullptr;
    bool m_pullable = false;
    bool m_tied = false;
    bool m_nextShown = false;
};
