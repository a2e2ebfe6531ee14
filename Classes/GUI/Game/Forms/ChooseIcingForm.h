#pragma once

#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"
#include "engine/ui/Widget.h"

class DonutModel;
class Icing;
class IcingBottle;
enum AlertDialogButtonEnum : int;

// The icing step (window id 13, "ui/UI_Choose_Icing.csb"): the piece made so far lies on a dish
// under a shelf with one bottle per record of "config/Icing.json". A bottle pours only while its
// icing's bottle lock is open; the child drags an open bottle onto the piece, the bottle pours
// (closing its lock again, so every making gives one pour), the piece takes that icing's colour and
// the icing becomes the order's colour. Then a second piece slides in on a side dish and is put on
// top; Next leads to decorating. Touching a locked bottle offers to make its icing (window 14).
// `step=`: 0 waiting, 1 a bottle held, 2 pouring, 3 iced (the colour is the order's), 4 the second
// piece on top (Next shows).
class ChooseIcingForm : public StepForm {
public:
    enum Stage : int { kWaiting = 0, kHeld = 1, kPouring = 2, kIced = 3, kTopped = 4 };

    static ChooseIcingForm* createInst();
    ~ChooseIcingForm() override;

    bool init() override;
    void onEnter() override;
    void finishVideoWatch(const std::string& placement) override;

    const std::vector<IcingBottle*>& getBottles() const { return m_bottles; }
    int getStage() const { return m_stage; }
    // Every bottle open or locked as its bottle lock stands now.
    void refreshLock();
    void onClickedMakeIcing(AlertDialogButtonEnum button);

protected:
    ChooseIcingForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    void initBottles();
    void initSideDish();
    void onTouchBottleCallBack(IcingBottle* bottle, mv::TouchEventType phase);
    void onBottleMoved(IcingBottle* bottle);
    void startPour(IcingBottle* bottle);
    void onPourEnded(IcingBottle* bottle, int icingID);
    void playPutInIcing();
    void onTouchCookie(mv::TouchEventType phase);
    void finishTopping();
    bool checkCollision(const mv::Node* a, const mv::Node* b) const;
    bool isOpen(const Icing* icing) const;
    // The picture of the model's Icons entry at that place, "" when the model or entry is missing.
    std::string modelPicture(int entry) const;

    mv::Node* m_buttonPanelRoot = nullptr;
    mv::Widget* m_model = nullptr;
    mv::Widget* m_icingOverlay = nullptr;
    mv::Widget* m_collision = nullptr;
    mv::Widget* m_cookieDish = nullptr;
    mv::Widget* m_cookie = nullptr;
    mv::Node* m_cookieShadow = nullptr;
    mv::Node* m_modelUp = nullptr;
    const DonutModel* m_modelRecord = nullptr;
    std::vector<IcingBottle*> m_bottles;
    int m_stage = kWaiting;
};
