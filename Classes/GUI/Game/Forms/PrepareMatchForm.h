#pragma once

#include "GUI/Form.h"
#include "GUI/SimpleDialog.h"

namespace mv {
class Scene;
}

// The entrance of the eating contest (window id 40, "ui/UI_Prepare_Match.csb"): three customers
// behind a table, a pulsing speech bubble and a go button. Entering costs 30 coins, or nothing
// while the day's free contest is on offer; too few coins bring up the coins-short message, whose
// OK opens the free-coins popup.
class PrepareMatchForm : public Form {
public:
    static constexpr int kEntryCoins = 30;

    static PrepareMatchForm* createInst();
    static mv::Scene* scene();

    ~PrepareMatchForm() override;
    bool init() override;
    void onEnter() override;

    void onClickedGo(mv::Ref* sender);
    void showResultLayer(SimpleDialogButtonEnum button);

protected:
    PrepareMatchForm();

private:
    void createUI();
    void createRoles();
    void showGoDialog();

    mv::Node* m_root = nullptr;
};
