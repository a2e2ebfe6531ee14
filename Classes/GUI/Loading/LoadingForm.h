#pragma once

#include <memory>

#include "GUI/Form.h"

namespace mv {
class PreloadRun;
class Scene;
}  // namespace mv

// The first screen of the game (window id 0): the loading layout for 2 s, then the home screen.
// Meanwhile it decodes what the home screen's first frame draws (its sprite sheet, then its
// pictures), and then the pages of the hall's sheets, so that neither decodes in its first frame.
class LoadingForm : public Form {
public:
    static constexpr float kShowSeconds = 2.0f;

    // A new plain scene holding the screen; null when the screen cannot be built.
    static mv::Scene* scene();
    static LoadingForm* createInst();

    ~LoadingForm() override;
    bool init() override;
    // Replaces the running scene by the home screen's, without a transition; what is not decoded
    // yet is finished first.
    void goHome();
    // Makes every picture the home screen draws first that is still to come a texture now
    // (waiting for the decoding).
    void finishPreloading();

protected:
    LoadingForm();

private:
    void createUI();

    std::shared_ptr<mv::PreloadRun> m_preloading;
};
