/*
 * Puts one fixed layout on screen under the hall's window id and aligns three of its widgets.
 */
#include "GUI/HallStandInForm.h"

#include <new>

#include "Common/GTools.h"
#include "engine/base/Factory.h"

HallStandInForm::HallStandInForm() : Form(WINDOW_HALL) {}

HallStandInForm* HallStandInForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) HallStandInForm());
}

bool HallStandInForm::init() {
    if (!Form::init())
        return false;
    // A layout that does not load is no failure: init still returns true and the form exists
    // without content.
    if (mv::Node* root = loadLayout("ui/UI_HallStandIn.csb")) {
        addChild(root);
        GTools::autoLayoutNode(seekWidget(root, "Img_Bg"), 5, 12, 0);
        GTools::autoLayoutNode(seekWidget(root, "Img_Title"), 6, 0);
        GTools::autoLayoutNode(seekWidget(root, "Label_Soon"), 6, 0);
    }
    return true;
}
