#pragma once

#include <vector>

#include "Common/StateReport.h"
#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

class AvatarRender;
class ToyRepairForm;

// The toy corner (window 46, "ui/UI_Toy.csb"): a cabinet of six kinds of toy, three pictures of
// each. The dressed-up assistant walks in and one toy of each pair of kinds turns broken; a tap on
// a broken toy opens the repair layer over the corner. Three toys mended play the task ending,
// and the hall then hears "ENotify_FinishPrepareToy". The screen builds itself when it enters.
class ToyForm : public Form, public StateReporter {
public:
    static ToyForm* createInst();
    ~ToyForm() override;

    bool init() override;
    void onEnter() override;
    // step=MENDED: toys mended of the three.
    void reportState(StateFields& fields) const override;

    // The pictures drawn to be mended (tag: the toy's id, -1 once mended).
    const std::vector<mv::Widget*>& getToysToMend() const { return m_toysToMend; }
    void onTouchToyCallback(mv::Widget* picture);

protected:
    ToyForm();

private:
    void createUI();
    void initGoods();
    void initSupplyMode();
    void onRepairDone(bool success);
    void showResultLayer();
    void showGuide();
    void onScheduleGuide(float dt);
    void cancelGuide();

    mv::Node* m_root = nullptr;
    mv::RefPtr<mv::Widget> m_templates;
    mv::Widget* m_placePanel = nullptr;
    mv::Widget* m_heroPanel = nullptr;
    std::vector<mv::Widget*> m_places;
    std::vector<std::vector<mv::RefPtr<mv::Widget>>> m_toyPictures;
    std::vector<int> m_toyIds;
    std::vector<mv::Widget*> m_toysToMend;
    mv::Widget* m_selected = nullptr;
    ToyRepairForm* m_repair = nullptr;
    AvatarRender* m_assistant = nullptr;
    bool m_ended = false;
};
