#pragma once

#include <array>

#include "GUI/Game/Forms/StepForm.h"

namespace mv {
class Ref;
enum class TouchEventType;
}  // namespace mv

// Folding the box (window 18), after the box choice and before the ribbon's: the decorated
// product sits in the open box of Player's BoxID ("ui/UI_Select_PackBox.csb", shared with the
// choice). The child drags each side flap inwards, in either order: the left flap folds at the
// first move of a touch unless the finger has gone 20 points or more to the left, the right one
// once it has gone more than 20 points to the left. With both folded the lid drops on from above
// (0.5 s later), and 1.5 s after the second fold the done effect plays and "Btn_Finish" shows,
// without a pulse, leading to the ribbon choice (19). The idle hint slides from the open flap
// inwards, 2 s after the child lets go.
//
// `step=`: 0 both flaps open, 1 one folded, 2 both folded, 3 the lid is on and Finish shows.
class MakePackBoxForm : public StepForm {
public:
    // The part images of the box, by their number in the layout ("Img_Part<n>").
    enum Part : int {
        kBody = 1,
        kLeftFolded = 2,
        kRightFolded = 3,
        kLeftOpen = 4,
        kRightOpen = 5,
        kLid = 6,
        kUnused = 7,
        kProductPlace = 8,
    };
    // Whether a drag of `leftward` points (the touch's start x minus its current x, positive to
    // the left) folds the flap.
    static bool foldsLeftFlap(float leftward) { return leftward < kFoldDistance; }
    static bool foldsRightFlap(float leftward) { return leftward > kFoldDistance; }

    static MakePackBoxForm* createInst();
    bool init() override;

    bool isLeftFolded() const { return m_leftFolded; }
    bool isRightFolded() const { return m_rightFolded; }
    mv::Node* part(int n) const;
    mv::Widget* getFinishButton() const { return m_finishButton; }
    // The touch handler of the two open flaps.
    void onTouchBox(mv::Ref* sender, mv::TouchEventType type);

protected:
    MakePackBoxForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    static constexpr float kFoldDistance = 20.0f;
    static constexpr int kPartCount = 8;

    void createUI();
    void updateCake();
    void initBox();
    void fold(mv::Widget* flap);
    void checkFinished();
    void dropLid();
    void showFinished();

    mv::Node* m_boxPanel = nullptr;
    std::array<mv::Node*, kPartCount + 1> m_parts{};
    mv::Widget* m_finishButton = nullptr;
    bool m_leftFolded = false;
    bool m_rightFolded = false;
    bool m_finished = false;
};
