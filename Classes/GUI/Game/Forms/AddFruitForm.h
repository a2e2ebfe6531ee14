#pragma once

#include <string>

#include "GUI/Game/Forms/StepForm.h"
#include "engine/ui/Widget.h"

class Icing;

// The fruit of a locked icing (window id 9, "ui/UI_Add_Fruit.csb"): the fruit of the icing being
// made (the order's FruitID) lies on the board in three parts; the child drags the knife over the
// two cut lines, left and right, in either order. Each cut is a knife stroke and the cut part falls
// aside. When both are cut the icing's bottle lock opens (saved: that bottle pours once on the
// icing step) and Next leads to stirring. A FruitID that names no icing is refused with a log
// line: nothing is cut and no lock opens. `step=`: the cuts done, 0 to 2.
class AddFruitForm : public StepForm {
public:
    enum Side : int { kNoSide = 0, kLeft = 1, kRight = 2 };

    static AddFruitForm* createInst();

    bool init() override;

    bool isLeftCut() const { return m_leftCut; }
    bool isRightCut() const { return m_rightCut; }
    // False only when both lines are cut.
    bool isContinueCut() const { return !(m_leftCut && m_rightCut); }
    int getPageIndex() const { return m_pageIndex; }
    // The icing being made, null when FruitID names none.
    const Icing* getIcing() const { return m_icing; }
    void onClickDirect(mv::Widget* button);

protected:
    AddFruitForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    void setFruitImage();
    void onTouchKnife(mv::TouchEventType phase);
    void startCut(Side side);
    void reSetZorders();
    void playCutFruitLine();
    void playFruitPartAction();
    void onCutFinished();
    void playLineTipAction();
    void stopLineTipAction();
    void playKnifeTipAction();
    void updateShowPage();

    mv::Node* m_btns = nullptr;
    mv::Widget* m_pageView = nullptr;
    mv::Widget* m_pageBack = nullptr;
    mv::Widget* m_pageForward = nullptr;
    mv::Node* m_hintTarget = nullptr;
    mv::Node* m_board = nullptr;
    mv::Widget* m_knife = nullptr;
    mv::Node* m_lineLeft = nullptr;
    mv::Node* m_lineRight = nullptr;
    mv::Node* m_fruitLeft = nullptr;
    mv::Node* m_fruitMiddle = nullptr;
    mv::Node* m_fruitRight = nullptr;
    bool m_leftCut = false;
    bool m_rightCut = false;
    int m_pageIndex = 0;
    int m_side = kNoSide;
    const Icing* m_icing = nullptr;
};
