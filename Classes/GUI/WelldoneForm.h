#pragma once

#include <functional>

#include "GUI/Form.h"

// The well-done popup (window id 39, "ui/UI_WellDone.csb") over the running scene at z 10, shown
// when a task is finished: a board with an animated title and a turning light, one of six praise
// phrases 0.5 s after it shows, and a close button that pops in after 1 s. The close button runs
// the caller's callback (typically: back to the hall, then the task's notification) and the popup
// leaves the scene. While it shows, the navigation overlay shows neither menu nor coin board.
class WelldoneForm : public Form {
public:
    using Callback = std::function<void()>;

    static WelldoneForm* createInst();

    virtual const Callback& getCallback() const { return callback; }
    virtual void setCallback(Callback function) { callback = std::move(function); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    WelldoneForm();

private:
    void createUI();
    void onClose(mv::Widget* button);

    Callback callback;
    mv::Node* m_root = nullptr;
    bool m_closed = false;
};
