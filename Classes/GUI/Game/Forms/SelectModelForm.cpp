/*
 * Builds the model popup from its layout, keeps its model slots up to date and reports the outcome
 * to one listener. init() loads the layout, onEnter() turns it into the live tree once, and the
 * customer follows after a delay. initCakeModel() draws the slots by asking slotState(), and a tap
 * asks it again, so display and tap follow the same rules. An unlock notification redraws the
 * slots through refresh(). The model and close buttons both leave through close(), which hands
 * over the result when the animation ends.
 */
#include "GUI/Game/Forms/SelectModelForm.h"

#include <new>
#include <string>
#include <vector>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/Game/Forms/UnlockTipForm.h"
#include "GUI/Game/Forms/UnlockableItem.h"
#include "GUI/GameNotifications.h"
#include "Json/Cream.h"
#include "Json/DonutModel.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "Json/Role.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace {

// The model buttons take no touch for this long after building, and after every tap.
constexpr float kModelButtonsFirstLock = 0.5f;
constexpr float kModelButtonsTapLock = 1.0f;
constexpr float kCloseButtonLock = 0.5f;
constexpr float kCustomerDelay = 0.5f;
// The customer stands enlarged on the popup.
constexpr float kCustomerScale = 2.5f;

// The two lines each customer may say when the popup opens, by role id.
struct CustomerVoice {
    int roleId;
    int lines[2];
};
constexpr CustomerVoice kCustomerVoices[] = {
    {0, {1032, 1033}},
    {1, {1059, 1060}},
    {2, {1041, 1042}},
    {3, {1050, 1051}},
};

// The entry at a position in the icon list is an image id, which is looked up for its path. A
// position out of range or an unknown id gives an empty string, and showCustomer() then leaves the
// picture alone.
std::string imagePath(const std::vector<int>& icons, int index) {
    if (index < 0 || index >= static_cast<int>(icons.size()))
        return {};
    const Images* image = ItemList::getInstance()->getImagesByID(icons[static_cast<size_t>(index)]);
    return image ? image->getPath() : std::string();
}

// The day and price labels: atlas labels or texts, whichever the layout holds.
void setLabelNumber(mv::Node* label, int value) {
    if (auto* atlas = dynamic_cast<mv::TextAtlas*>(label))
        atlas->setString(std::to_string(value));
    else if (auto* text = dynamic_cast<mv::Text*>(label))
        text->setString(std::to_string(value));
}

}  // namespace

SelectModelForm::SelectModelForm() : Form(WINDOW_SELECT_MODEL) {
    // The callback captures this, so the destructor has to remove the observer before the form is
    // gone.
    mv::NotificationCenter::getInstance().addObserver(this, notify::kUnlockModel,
                                                      [this](mv::Ref* sender) { refresh(sender); });
}

SelectModelForm::~SelectModelForm() {
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kUnlockModel);
}

SelectModelForm* SelectModelForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) SelectModelForm());
}

bool SelectModelForm::init() {
    if (!Form::init())
        return false;
    m_layout = loadLayout("ui/UI_Select_Mode.csb");
    return m_layout != nullptr;
}

void SelectModelForm::onEnter() {
    Form::onEnter();
    // m_root stays set after the first build, so entering the scene again does not add the layout
    // or bind its listeners twice.
    if (!m_root && m_layout)
        createUI();
}

int SelectModelForm::currentGameDay() {
    const int day = SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0);
    return day < 1 ? 1 : day;
}

SelectModelForm::SlotState SelectModelForm::slotState(const DonutModel& model, int day) {
    Permission* permission = Permission::getInstance();
    // The grant comes before the day test, so a free model's key is set even while its day is
    // still ahead.
    if (model.getIsLock() == 0)
        permission->unlockItemPermission(model.getKey());
    // The day outranks ownership: with clear day 3, day 2 gives DayLocked even for an unlocked
    // model, while day 3 passes on to the permission test.
    if (model.getClearDay() > day)
        return SlotState::DayLocked;
    if (permission->getItemPermission(model.getKey()))
        return SlotState::Owned;
    return SlotState::Priced;
}

void SelectModelForm::createUI() {
    SoundManage::instance()->playSound(RES_SOUND_POPUP_OPEN, false, false);
    m_root = m_layout.get();
    addChild(m_root);
    // The dimmed backdrop covers the whole window, whatever its aspect, and takes its touches.
    if (mv::Node* mask = seekWidget(m_root, "Panel_Bg"))
        mask->setContentSize(getWindowSize());
    if (mv::Node* hero = seekWidget(m_root, "Img_Hero"))
        GTools::autoLayoutNode(hero, 15, 0);
    if (mv::Node* center = seekWidget(m_root, "Img_Center")) {
        GTools::autoLayoutNode(center, 6, 0);
        center->setScale(0.0f);
        center->runAction(
            mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.05f), mv::ScaleTo::create(0.1f, 1.0f)));
    }
    bindCloseButton("Btn_Close", kClosed);
    bindCloseButton("Btn_Exit", kRefused);
    initCakeModel(true);
    m_bubble = seekWidget<mv::ImageView>(m_root, "Img_Dialog");
    m_cakeIcon = seekWidget<mv::ImageView>(m_root, "Img_CakeIcon");
    m_cakeIconUp = seekWidget<mv::ImageView>(m_root, "Img_CakeIconUp");
    m_assist = seekWidget<mv::ImageView>(m_root, "Img_Assist");
    if (m_bubble) {
        // The bubble waits at scale 0 until showCustomer() starts its loop; with no customer being
        // served it stays unseen.
        m_bubble->setScale(0.0f);
        GTools::layoutRight(m_bubble);
    }
    // Closing within the first 0.5 s removes the popup first, and this with it.
    delayExecute(this, kCustomerDelay, [this] { showCustomer(); });
}

void SelectModelForm::bindCloseButton(const char* name, int result) {
    mv::Widget* button = seekWidget(m_root, name);
    if (!button)
        return;
    button->setTouchEnabled(true);
    button->setTag(0);
    m_closeButtons.push_back(button);
    // Closing waits for Ended, so a press that is cancelled makes the sound but leaves the popup
    // open.
    button->addTouchEventListener([this, button, result](mv::Ref*, mv::TouchEventType type) {
        if (type == mv::TouchEventType::Began) {
            SoundManage::instance()->playSound(RES_SOUND_POPUP_CLOSE, false, false);
            ButtonAction(button);
        } else if (type == mv::TouchEventType::Ended) {
            delayEnableWidget(button, kCloseButtonLock);
            button->setScale(1.0f);
            close("Panel_Game", result);
        }
    });
}

// Slot n holds the model with id n, so "Img_Item3" shows model 3; a slot without its model or its
// node is skipped. With building true it also wires the taps, which must happen once; refresh()
// passes false and only rewrites labels and visibility.
void SelectModelForm::initCakeModel(bool building) {
    const int day = currentGameDay();
    const ItemList* list = ItemList::getInstance();
    for (int n = 1; n <= kModelCount; ++n) {
        const DonutModel* model = list->getDonutModelByID(n);
        mv::Node* item = seekWidget(m_root, "Img_Item" + std::to_string(n));
        if (!model || !item)
            continue;
        if (building) {
            if (mv::Widget* mode = seekWidget(item, "Img_Mode")) {
                mode->setTag(model->getID());
                mode->setTouchEnabled(true);
                mode->addClickEventListener([this, mode](mv::Ref*) { onClickedCakeModel(mode); });
                m_modelButtons.push_back(mode);
                delayEnableWidget(mode, kModelButtonsFirstLock);
            }
        }
        setLabelNumber(seekWidget(item, "Atlas_Day"), model->getClearDay());
        setLabelNumber(seekWidget(item, "Atlas_Gold"), model->getClearCost());
        const SlotState state = slotState(*model, day);
        const bool dayLocked = state == SlotState::DayLocked;
        if (mv::Node* dayBg = seekWidget(item, "Img_DayBg"))
            dayBg->setVisible(dayLocked);
        if (mv::Node* lock = seekWidget(item, "Img_Lock"))
            lock->setVisible(dayLocked);
        // The price also shows on a day-locked slot; only an owned one hides it.
        if (mv::Node* goldBg = seekWidget(item, "Img_GoldBg"))
            goldBg->setVisible(state != SlotState::Owned);
    }
}

void SelectModelForm::refresh(mv::Ref*) {
    // The observer is registered in the constructor, so a notification can come before createUI().
    // Nothing is drawn then, and the later build reads the current permissions itself.
    if (m_root)
        initCakeModel(false);
}

void SelectModelForm::showCustomer() {
    RoleArmature* customer = Player::getInstance()->getCurrentRole();
    const Role* role = customer ? customer->getRole() : nullptr;
    // Without a role only the figure, the wish and the voice are left out; the model buttons are
    // already wired and still work.
    if (!role) {
        mv::logWarn("SelectModelForm: no customer is being served; the popup shows no wish");
        return;
    }
    if (mv::Node* hero = seekWidget(m_root, "Img_Hero"))
        if (RoleArmature* figure = RoleArmature::create(role, 1.0f)) {
            hero->addChild(figure);
            figure->waitAction();
            figure->setScale(kCustomerScale);
            figure->setPosition(role->getSelectUIPos());
        }
    const ItemList* list = ItemList::getInstance();
    const DonutModel* model = list->getDonutModelByID(customer->getModelID());
    const Cream* cream = list->getCreamByID(customer->getAssistID());
    if (model) {
        const std::string plain = imagePath(model->getIcons(), 0);
        if (m_cakeIcon && !plain.empty()) {
            m_cakeIcon->removeAllChildren();
            m_cakeIcon->loadTexture(plain);
        }
        if (m_cakeIconUp && !plain.empty())
            m_cakeIconUp->loadTexture(plain);
        // The cream's id doubles as the position in the icon list, after the plain picture at 0:
        // cream 2 takes icons[2]. With no cream, or an id beyond the list, m_assist keeps the
        // picture it has.
        const std::string coloured = cream ? imagePath(model->getIcons(), cream->getID()) : std::string();
        if (m_assist && !coloured.empty()) {
            // The picture fills the layout's own box, whatever its size.
            m_assist->ignoreContentAdaptWithSize(false);
            m_assist->loadTexture(coloured);
        }
    }
    // One round lasts 2.95 s: 0.8 + 0.1 + 0.05 s of scaling and 2 s of rest. The first round grows
    // the bubble from 0, the later ones pulse it from 1.
    if (m_bubble)
        m_bubble->runAction(mv::RepeatForever::create(
            mv::Sequence::create(mv::ScaleTo::create(0.8f, 1.05f), mv::ScaleTo::create(0.1f, 0.95f),
                                 mv::ScaleTo::create(0.05f, 1.0f), mv::DelayTime::create(2.0f))));
    playCustomerVoice(role->getRoleID());
}

// A role id with no row in kCustomerVoices plays nothing.
void SelectModelForm::playCustomerVoice(int roleId) {
    const int line = GTools::random(0, 2);
    for (const CustomerVoice& voice : kCustomerVoices)
        if (voice.roleId == roleId)
            SoundManage::instance()->playSound(voice.lines[line], false, false);
}

void SelectModelForm::setItemsDelayEnable() {
    for (mv::Widget* button : m_modelButtons)
        delayEnableWidget(button, kModelButtonsTapLock);
}

void SelectModelForm::onClickedCakeModel(mv::Widget* button) {
    if (isFormClosing())
        return;
    setItemsDelayEnable();
    SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
    const DonutModel* model = ItemList::getInstance()->getDonutModelByID(button->getTag());
    if (!model)
        return;
    // The state is worked out afresh at the tap, so a day or permission changed since the slots
    // were drawn counts at once.
    switch (slotState(*model, currentGameDay())) {
        case SlotState::DayLocked:
            if (UnlockTipForm* tip = UnlockTipForm::createInst()) {
                tip->setType(UnlockTipForm::kTypeDonutModel);
                tip->setID(model->getID());
                tip->show();
            }
            break;
        case SlotState::Owned:
            // Player gets the model before the closing starts, so the listener can already read it
            // when kModelChosen arrives.
            Player::getInstance()->setModelID(model->getID());
            close("Panel_Bg", kModelChosen);
            break;
        case SlotState::Priced:
            if (UnlockItemForm* unlock = UnlockItemForm::createInst()) {
                unlock->setItemID(model->getID());
                unlock->setType(UnlockableItem::kDonutModel);
                unlock->show();
            }
            break;
    }
}

// The first call decides the result: while the form is closing, a further call returns at once.
// Both button groups lose touch before the animation starts, and an unset listener is skipped.
void SelectModelForm::close(const char* panelName, int result) {
    if (isFormClosing())
        return;
    for (mv::Widget* button : m_modelButtons)
        button->setTouchEnabled(false);
    for (mv::Widget* button : m_closeButtons)
        button->setTouchEnabled(false);
    closeFormAction(m_root, true, panelName, "Img_Center", [this, result](mv::Node*) {
        if (m_listener)
            m_listener(result);
    });
}

// This route passes no callback to closeFormAction(), so m_listener gets no result from it. The
// test after the base call avoids starting a second closing animation.
void SelectModelForm::closeForm(mv::Ref* sender) {
    Form::closeForm(sender);
    if (isFormClosing())
        return;
    for (mv::Widget* button : m_modelButtons)
        button->setTouchEnabled(false);
    closeFormAction(m_root, true, "Panel_Game", "Img_Center");
}
