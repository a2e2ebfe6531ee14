#pragma once

#include <string>

#include "GUI/Game/Forms/StepForm.h"

class DonutModel;
namespace mv {
class Button;
class ImageView;
}  // namespace mv

// The frying step (window id 12, "ui/UI_Fry_Donut.csb"), reached by stepping back from the icing
// choice: the child pulls the fryer's cord to plug it in, presses power, waits while the oil heats
// and the basket goes down, and presses power again while the indicator is in the golden zone. An
// underdone or burned piece shows as such and the frying starts again; a golden one comes out and
// is dragged onto the dish; Next leads to the icing choice. `step=` is the fry state (0 unplugged
// to 6 out of the oil), then 7 once the piece lies on the dish.
class FryDonutForm : public StepForm {
public:
    enum FryState : int {
        kUnplugged = 0,
        kPluggedIn = 1,
        kPreheated = 2,
        kUnderdone = 3,
        kGolden = 4,
        kBurned = 5,
        kOutOfOil = 6,
    };
    // Layout units a second of the indicator's mark.
    static constexpr float kIndicatorSpeed = 10.0f;

    static FryDonutForm* createInst();

    bool init() override;

    int getFryState() const { return m_fryState; }
    bool isPiecePlaced() const { return m_piecePlaced != 0; }
    mv::ImageView* getDraggedPiece() const { return m_draggedPiece; }

protected:
    FryDonutForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    void onTouchPowerCallBack(mv::Widget* cord, mv::TouchEventType type);
    void onTouchDonutCallBack(mv::TouchEventType type);
    void onClickedPowerBtnCallBack();
    void showFryTip();
    void resetFryData();
    void playPreheat();
    void playFrameMove();
    void playFryTime();
    void playFryOut();
    bool checkDonutCollision();
    void returnPieceToBasket();
    void setPiecePictures(size_t icon);
    void showParticle(int shown);
    void setPowerTouchable(bool touchable);
    std::string modelPicture(size_t icon) const;
    mv::Vec2 markPosition(const char* name) const;

    mv::Node* m_root = nullptr;
    mv::Widget* m_cord = nullptr;
    mv::Button* m_power = nullptr;
    mv::Widget* m_powerTouch = nullptr;
    mv::Node* m_preheatTag = nullptr;
    mv::Node* m_particles[3] = {nullptr, nullptr, nullptr};
    mv::ImageView* m_basket = nullptr;
    mv::ImageView* m_pieceInBasket = nullptr;
    mv::Node* m_indicator = nullptr;
    mv::Node* m_indicatorMark = nullptr;
    mv::ImageView* m_tip = nullptr;
    mv::Node* m_dish = nullptr;
    mv::Node* m_dishPiece = nullptr;
    mv::Node* m_dishShadow = nullptr;
    mv::Widget* m_dropZone = nullptr;
    mv::ImageView* m_draggedPiece = nullptr;
    int m_fryState = kUnplugged;
    int m_piecePlaced = 0;
    const DonutModel* m_model = nullptr;
};
