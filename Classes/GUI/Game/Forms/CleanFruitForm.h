#pragma once

#include <vector>

#include "Common/StateReport.h"
#include "GUI/Form.h"

class ItemWidget;

// The fruit-cleaning preparation task (window 51, "ui/UI_CleanFruit.csb"): one fruit of each of
// the twelve heaps is spoiled and goes into its slot on the transfer row; the row then slides
// away and brings twelve fresh fruits, each dragged back into the gap its spoiled one left. The
// last one in plays the task ending; the hall then hears "ENotify_FinishPrepareFruit".
class CleanFruitForm : public Form, public StateReporter {
public:
    static CleanFruitForm* createInst();
    ~CleanFruitForm() override;

    bool init() override;
    void onEnter() override;
    // step=SPOILED/FRESH: spoiled fruits in their slots, fresh fruits back in their heaps.
    void reportState(StateFields& fields) const override;

    mv::Widget* getBadPanelByTag(int index) const;
    bool checkBadFruitFinish() const;
    bool checkFreshFruitFinish() const;

protected:
    CleanFruitForm();

private:
    bool createUI();
    bool rdmBadFruits();
    bool rdmFreshFruits();
    void playMoveAddFreshFruit();
    void showResult();
    void showGuide();
    void onScheduleGuide(float dt);
    void cancelGuid();

    void onBadFruitFinish(ItemWidget* widget);
    void onFreshFruitFinish(ItemWidget* widget, mv::Widget* gap);

    mv::Node* m_root = nullptr;
    std::vector<ItemWidget*> m_badFruits;
    std::vector<mv::Widget*> m_freshGaps;
    std::vector<mv::Widget*> m_slots;
    int m_phase = 0;
};
