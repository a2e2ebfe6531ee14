#pragma once

#include <string>

#include "Common/StateReport.h"
#include "GUI/Form.h"

namespace mv {
class Widget;
}
class UIGuideForm;

// The base of every making step (fetching, pouring, stirring, rolling, frying, baking, and the
// icing, decorating and packing steps after them). It holds the one pattern they share, so that
// each screen only adds its own touch mechanic:
//
// - Building: loadStepLayout() loads the screen's layout, adds it, and scales "Img_Bg" to the
//   window. A screen whose layout does not load fails init() (the factory returns null and the
//   scene of play shows nothing for it), never a blank screen reported as success.
// - Next button: setUpNextButton() finds "Btn_Next" in "Panel_Button", keeps it at the right
//   edge (layout codes 4 then 2), pulses it from the start and hides the panel. showStepDone()
//   shows the panel with the done effect at the window centre (z 100) and sound 64.
// - Pressing Next (showResultLayer): the squash, sound 50, the button dead for 0.5 s, the hint
//   cancelled, and 1.0 s later the scene of play switches to the screen's next window.
// - Idle hint: showGuid() cancels the pending hint and arms onScheduleGuid() once after the
//   screen's hint delay (2 s on most screens); cancelGuid() hides every hint of the tutorial
//   overlay and disarms the pending one. Screens re-arm after the child lets go of something or
//   finishes a sub-task and cancel when the child picks something up.
// - Leaving: the destructor asks for the delayed release of textures no longer in use.
// - State: every step reports `step=` through stepProgress() (what the screen's work has come to:
//   ingredients placed, pours, the stir fraction, ...).
class StepForm : public Form, public StateReporter {
public:
    ~StepForm() override;

    void reportState(StateFields& fields) const override;

    // The window the Next button leads to.
    int getNextWindow() const { return m_nextWindow; }
    // The layout's root, null before it is built.
    mv::Node* getRoot() const { return m_root; }
    // The Next button and its panel ("Btn_Next" in "Panel_Button"); null before the layout.
    mv::Widget* getNextButton() const { return m_nextButton; }
    mv::Node* getButtonPanel() const { return m_buttonPanel; }

    // The Next press of the pattern; screens with a different press override it.
    virtual void showResultLayer(mv::Widget* button);
    void showGuid();
    // Screens that stop more of their own timers with the hint extend it.
    virtual void cancelGuid();

protected:
    StepForm(WINDOW_ID id, int nextWindow, float hintDelay);

    // The layout's root added to the screen, or null (logged) when it does not load.
    mv::Node* loadStepLayout(const std::string& file);
    // The Next button of the pattern: hidden panel, pulsing button, press -> showResultLayer.
    void setUpNextButton();
    // The work is done: the Next panel, the done effect and its sound.
    void showStepDone();
    // The done effect alone, at the window centre over everything on the screen.
    void playDoneEffect();
    // The tutorial overlay of the scene of play, null outside it.
    static UIGuideForm* guide();

    // Shows the screen's hint; runs once, the hint delay after the last showGuid().
    virtual void onScheduleGuid() = 0;
    // The value of `step=`.
    virtual std::string stepProgress() const = 0;

private:
    int m_nextWindow;
    float m_hintDelay;
    mv::Node* m_root = nullptr;
    mv::Node* m_buttonPanel = nullptr;
    mv::Widget* m_nextButton = nullptr;
};
