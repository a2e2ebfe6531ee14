/*
 * Shows which day opens a locked model. The opener's type and id are stored first, init loads the
 * layout, and the first onEnter builds the widgets and then has initType fill them from the
 * ItemList tables. Nothing is written back, and the close button ends it through closeFormAction.
 */
#include "GUI/Game/Forms/UnlockTipForm.h"

#include <new>
#include <string>

#include "Common/GTools.h"
#include "Json/DonutModel.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

UnlockTipForm::UnlockTipForm() : Form(WINDOW_UNLOCK_TIP) {}

UnlockTipForm* UnlockTipForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) UnlockTipForm());
}

bool UnlockTipForm::init() {
    if (!Form::init())
        return false;
    m_layout = loadLayout("ui/UI_UnlockTip.csb");
    return m_layout != nullptr;
}

void UnlockTipForm::onEnter() {
    Form::onEnter();
    // Builds once: m_root is set by createUI and stays set until the closing action has finished.
    if (!m_root && m_layout)
        createUI();
}

void UnlockTipForm::createUI() {
    m_root = m_layout.get();
    addChild(m_root);
    if (mv::Node* mask = seekWidget(m_root, "Panel_Bg"))
        mask->setContentSize(getWindowSize());
    mv::Node* center = seekWidget(m_root, "Img_Center");
    GTools::autoLayoutNode(center, 5, 0);
    m_icon = seekWidget<mv::ImageView>(m_root, "Img_Icon");
    m_dayText = seekWidget<mv::Text>(m_root, "Text_Day");
    if (center) {
        // Pops in over 0.2 seconds: from nothing to slightly over full size, then back to exactly
        // 1.
        center->setScale(0.0f);
        center->runAction(
            mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.05f), mv::ScaleTo::create(0.1f, 1.0f)));
    }
    if (mv::Widget* close = seekWidget(m_root, "Btn_Close")) {
        close->addTouchEventListener([this, close](mv::Ref*, mv::TouchEventType type) {
            if (type == mv::TouchEventType::Began)
                ButtonAction(close);
            else if (type == mv::TouchEventType::Ended)
                onClose(close);
        });
    }
    // Must come last, because initType writes through m_icon and m_dayText, which are looked up
    // above.
    initType();
}

void UnlockTipForm::initType() {
    // For another type, or an id without a model, the layout's own picture and text stay as they
    // are.
    if (m_type != kTypeDonutModel)
        return;
    const DonutModel* model = ItemList::getInstance()->getDonutModelByID(m_id);
    if (!model)
        return;
    // The picture and the day are filled independently: a model without icons, or whose first icon
    // has no image record, still gets its day number.
    if (m_icon && !model->getIcons().empty())
        if (const Images* image = ItemList::getInstance()->getImagesByID(model->getIcons()[0])) {
            m_icon->ignoreContentAdaptWithSize(true);
            m_icon->loadTexture(image->getPath());
        }
    if (m_dayText)
        m_dayText->setString(std::to_string(model->getClearDay()));
}

void UnlockTipForm::onClose(mv::Widget* button) {
    button->setScale(1.0f);
    // m_root is dropped in the callback, once the action that animates it is over.
    closeFormAction(m_root, true, "Panel_Bg", "Img_Center", [this](mv::Node*) { m_root = nullptr; });
}
