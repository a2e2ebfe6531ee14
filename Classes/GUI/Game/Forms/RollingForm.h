#pragma once

#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"

class ItemWidget;
namespace mv {
class ImageView;
class SkeletonAnimation;
}  // namespace mv

// The rolling and cutting step (window id 11, "ui/UI_Rolling.csb"): a rolling pin
// ("skeleton/ganmian") rolls the dough flat in two passes and stops at marks; each upward swipe on
// the dough lets it go on to the next mark. Then the ordered model's cutter is dragged onto the
// flat dough and cuts, a dish slides in, and the cut piece is dragged onto it; Next leads to the
// oven. `step=` is the stage: 0 and 1 rolling, 2 cutting, 3 the piece to the dish, 4 done.
class RollingForm : public StepForm {
public:
    enum Stage : int { kRolling = 0, kSecondRoll = 1, kCutting = 2, kMovingPiece = 3 };

    static RollingForm* createInst();

    bool init() override;

    int getStep() const { return m_step; }
    bool isRolling() const { return m_rolling; }
    bool isPieceOnDish() const { return m_pieceOnDish; }
    const std::vector<ItemWidget*>& getCutters() const { return m_cutters; }
    ItemWidget* getPieceWidget() const { return m_pieceWidget; }

protected:
    RollingForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    bool initSkeleton();
    bool initPattern();
    void setMould();
    void onTouchRollingCallBack(mv::Widget* panel, mv::TouchEventType type);
    void onRollingMark();
    void onRollingEnded();
    void onCut();
    void onCutFinished();
    void onPieceOnDish();

    mv::Widget* m_rollingPanel = nullptr;
    mv::Node* m_cutterPanel = nullptr;
    mv::ImageView* m_pieceOnDishPicture = nullptr;
    mv::ImageView* m_flatDough = nullptr;
    mv::ImageView* m_cutDough = nullptr;
    mv::ImageView* m_cutPiece = nullptr;
    mv::Node* m_dish = nullptr;
    ItemWidget* m_pieceWidget = nullptr;
    int m_step = kRolling;
    bool m_rolling = false;
    bool m_pieceOnDish = false;
    std::vector<ItemWidget*> m_cutters;
    mv::SkeletonAnimation* m_skeleton = nullptr;
};
