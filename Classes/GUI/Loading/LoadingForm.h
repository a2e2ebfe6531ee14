#pragma once

#include "GUI/Form.h"

namespace mv {
class Scene;
}

// The first screen of the game (window id 0): the loading layout for 2 s, then the home screen.
// Meanwhile it decodes what the home screen's first frame draws (its sprite sheet, then one
// picture a frame), so that frame decodes nothing.
class LoadingForm : public Form {
public:
    static constexpr float kShowSeconds = 2.0f;

    // A new plain scene holding the screen; null when the screen cannot be built.
    static mv::Scene* scene();
    static LoadingForm* createInst();

    ~LoadingForm() override;
    bool init() override;
    // Replaces the running scene by the home screen's, without a transition.
    void goHome();

protected:
    LoadingForm();

private:
    void createUI();
};
