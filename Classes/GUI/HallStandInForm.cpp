#include "GUI/HallStandInForm.h"

#include <new>

#include "Common/GTools.h"

HallStandInForm::HallStandInForm() : Form(WINDOW_HALL) {}

HallStandInForm* HallStandInForm::createInst() {
    auto* form = new (std::nothrow) HallStandInForm();
    if (!form)
        return nullptr;
    if (!form->init()) {
        form->release();
        return nullptr;
    }
    form->autorelease();
    return form;
}

bool HallStandInForm::init() {
    if (!Form::init())
        return false;
    if (mv::Node* root = loadLayout("ui/UI_HallStandIn.csb")) {
        addChild(root);
        GTools::autoLayoutNode(seekWidget(root, "Img_Bg"), 5, 12, 0);
        GTools::autoLayoutNode(seekWidget(root, "Img_Title"), 6, 0);
        GTools::autoLayoutNode(seekWidget(root, "Label_Soon"), 6, 0);
    }
    return true;
}
