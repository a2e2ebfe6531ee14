#pragma once

#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

namespace mv {
class ImageView;
class Text;
}  // namespace mv

// The day-lock tip (window id 38, "ui/UI_UnlockTip.csb"): the picture of a product model that can
// be chosen only from a later game day, and that day's number, with one close button. It changes
// nothing; the back key does nothing on it (and does not reach the screen below).
//
// Openers: createInst(), setType(1), setID(model id), show(). The layout is read in init; the tip
// is filled when it enters the scene.
class UnlockTipForm : public Form {
public:
    // The one kind of locked item the tip shows.
    static constexpr int kTypeDonutModel = 1;

    static UnlockTipForm* createInst();

    bool init() override;
    void onEnter() override;

    void setType(int type) { m_type = type; }
    void setID(int id) { m_id = id; }
    int getType() const { return m_type; }
    int getID() const { return m_id; }

    // Fills the picture and the day for the stored type and id.
    void initType();

protected:
    UnlockTipForm();

private:
    void createUI();
    void onClose(mv::Widget* button);

    int m_type = 0;
    int m_id = 0;
    mv::RefPtr<mv::Node> m_layout;
    mv::Node* m_root = nullptr;
    mv::ImageView* m_icon = nullptr;
    mv::Text* m_dayText = nullptr;
};
