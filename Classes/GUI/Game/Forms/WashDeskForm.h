#pragma once

#include <vector>

#include "Common/StateReport.h"
#include "GUI/Form.h"

class ItemWidget;

// The desk-washing preparation task (window 52, "ui/UI_WashDesk.csb"): three pieces of rubbish
// are dragged from the desk into the bin; then the bin slides away, a rag slides in, and the
// child rubs the three stains off the desk. The last stain gone plays the task ending and, once
// the well-done popup is closed, the hall hears "ENotify_FinishPrepareDesk".
class WashDeskForm : public Form, public StateReporter {
public:
    static WashDeskForm* createInst();
    ~WashDeskForm() override;

    bool init() override;
    void onEnter() override;
    // step=RUBBISH/STAINS: pieces in the bin, then stains still on the desk.
    void reportState(StateFields& fields) const override;

    bool checkFinishWaste() const;
    // One rub of the rag: every visible stain under the rag's cloth fades by 3. True once all
    // stains are gone.
    bool checkFinishBlot();

protected:
    WashDeskForm();

private:
    bool createUI();
    void onRubbishInBin(ItemWidget* widget);
    void onTouchRag(mv::Ref* sender, mv::TouchEventType type);
    void showGuide();
    void onScheduleGuide(float dt);
    void cancelGuid();

    mv::Node* m_root = nullptr;
    std::vector<mv::Widget*> m_stains;
    std::vector<ItemWidget*> m_rubbish;
    mv::Widget* m_bin = nullptr;
    mv::Widget* m_binTarget = nullptr;
    mv::Widget* m_rag = nullptr;
    mv::Widget* m_ragProbe = nullptr;
    int m_phase = 0;
    int m_rubSoundPause = 0;
    bool m_finished = false;
};
