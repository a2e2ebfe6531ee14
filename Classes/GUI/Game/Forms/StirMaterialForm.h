#pragma once

#include "GUI/Game/Forms/StirStepForm.h"

namespace mv {
class LoadingBar;
}

// The dough stirring step (window id 10): the dough's skeleton ("skeleton/huomian") is stirred with
// the two tools (see StirStepForm) while a bar shows how far; when it has played through once, Next
// leads to rolling.
class StirMaterialForm : public StirStepForm {
public:
    static StirMaterialForm* createInst();

    bool init() override;

protected:
    StirMaterialForm();

    void onStirringEnded() override;

private:
    bool createUI();

    mv::LoadingBar* m_progress = nullptr;
};
