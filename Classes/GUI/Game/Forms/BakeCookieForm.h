#pragma once

#include <string>

#include "GUI/Game/Forms/StepForm.h"

class DonutModel;
namespace mv {
class ImageView;
class Widget;
}  // namespace mv

// The oven step (window id 50, "ui/UI_Bake_Cookie.csb"): a box with the tray and the raw piece
// slides in; the child opens the oven window, drags the tray in, closes the window, switches the
// oven on and watches a face tag travel along the heat bar: not baked on its first leg, great on
// the second, burned from the third on. Switching off shows the result; the window opens and the
// piece comes out. Bakes repeat until two have come out great; then Next leads to the icing
// choice at once. `step=` is the oven state (0 to 3); while the oven is on, 4 and the zone the heat
// is in (4.0 not baked, 4.1 great, 4.2 burned); after switching off, 5 and the result (5.1 great);
// 6 once Next shows.
class BakeCookieForm : public StepForm {
public:
    enum OvenState : int {
        kBoxArriving = 0,
        kWindowOpen = 1,
        kPieceInOven = 2,
        kWindowClosed = 3,
        kOvenOn = 4,
        kResultShown = 5,
    };
    enum BakeResult : int { kNotBaked = 0, kGreat = 1, kBurned = 2 };
    // Layout units a second of the heat tag.
    static constexpr float kSmileTagMoveSpeed = 10.0f;
    // Great bakes needed before Next shows.
    static constexpr int kGreatBakesNeeded = 2;

    static BakeCookieForm* createInst();

    bool init() override;

    int getOvenState() const { return m_ovenState; }
    int getBakeResult() const { return m_bakeResult; }
    int getGreatCount() const { return m_greatCount; }
    bool isDone() const { return m_done; }

    // The oven's Next is a plain switch to the icing choice, at once.
    void showResultLayer(mv::Widget* button) override;

protected:
    BakeCookieForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    void resetData();
    void showMoveDish();
    bool checkCookieEnterOven() const;
    void playPercentUpdate();
    void onGreatZone();
    void onBurnedZone();
    void showBakeResult();
    void playCookieEnterDishAndMove();
    void onClosedWindowTouched();
    void onOpenWindowTouched();
    void onTrayTouched(mv::TouchEventType type);
    void onSwitchOn();
    void onSwitchOff();
    void onResultDismissed();
    void setPiecePictures(size_t icon, bool tray);
    std::string modelPicture(size_t icon) const;
    mv::Vec2 positionOf(const char* name) const;

    mv::Node* m_root = nullptr;
    mv::Node* m_dot1 = nullptr;
    mv::Node* m_dot2 = nullptr;
    mv::ImageView* m_tray = nullptr;
    mv::ImageView* m_trayShadow = nullptr;
    mv::ImageView* m_cookie = nullptr;
    mv::ImageView* m_cookieShadow = nullptr;
    mv::Node* m_box = nullptr;
    mv::Widget* m_windowClosed = nullptr;
    mv::Widget* m_windowOpen = nullptr;
    mv::Widget* m_switchOn = nullptr;
    mv::Widget* m_switchOff = nullptr;
    mv::ImageView* m_tag = nullptr;
    mv::Node* m_heat = nullptr;
    mv::ImageView* m_heatGlow = nullptr;
    mv::Node* m_particleGreat = nullptr;
    mv::Node* m_particleBurned = nullptr;
    mv::ImageView* m_tip = nullptr;
    mv::Widget* m_tipPanel = nullptr;
    int m_ovenState = kBoxArriving;
    int m_bakeResult = kNotBaked;
    int m_greatCount = 0;
    bool m_done = false;
    const DonutModel* m_model = nullptr;
};
