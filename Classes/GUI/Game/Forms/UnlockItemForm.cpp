/*
 * Offers one locked item for coins and carries the purchase through. The type and id stored by the
 * opener are the only selection: createUI, the unlock press and the payment each look the record
 * up afresh through UnlockableItem::find, and each reads the balance from SaveManage when it needs
 * it. Init loads the layout, the first onEnter builds the widgets from it, and every way out
 * passes through closeForm. The shop and refresh notifications are posted only after closeForm has
 * been called, so their listeners run with this popup already on its way out.
 */
#include "GUI/Game/Forms/UnlockItemForm.h"

#include <new>
#include <string>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "GUI/AlertDialog.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/Game/Forms/UnlockableItem.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

// "You do not have enough coins": its OK leads to the free-coins popup.
constexpr int kMessageCoinsShort = 3;
// Longer than kCloseDelay, so a pressed get-more-coins button is still locked when its delayed
// close starts.
constexpr float kButtonLock = 0.5f;
constexpr float kCloseDelay = 0.2f;

}  // namespace

UnlockItemForm::UnlockItemForm() : Form(WINDOW_UNLOCK_ITEM) {}

UnlockItemForm* UnlockItemForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) UnlockItemForm());
}

bool UnlockItemForm::init() {
    if (!Form::init())
        return false;
    m_layout = loadLayout("ui/UI_UnlockItem.csb");
    return m_layout != nullptr;
}

void UnlockItemForm::onEnter() {
    Form::onEnter();
    // m_root doubles as the built flag, so entering the stage again does not add the layout or
    // bind the listeners twice.
    if (!m_root)
        createUI();
}

void UnlockItemForm::createUI() {
    SoundManage::instance()->playSound(RES_SOUND_POPUP_OPEN, false, false);
    // m_layout keeps owning the tree that init loaded; m_root is only a plain pointer into it.
    m_root = m_layout.get();
    addChild(m_root);
    // The backdrop and the mask cover the whole window, whatever its aspect.
    for (const char* name : {"Panel_Game", "Panel_KeyBoard_Mask"})
        if (mv::Node* panel = seekWidget(m_root, name))
            panel->setContentSize(getWindowSize());
    GTools::autoLayoutNode(seekWidget(m_root, "Img_Center"), 5, 0);
    auto* icon = seekWidget<mv::ImageView>(m_root, "Img_Icon");
    auto* price = seekWidget<mv::Text>(m_root, "Label_Price");
    // Lets the picture take its own size instead of being stretched to the layout's box, so
    // popupScale works on the real picture.
    if (icon)
        icon->ignoreContentAdaptWithSize(true);
    const UnlockableItem item = UnlockableItem::find(m_type, m_itemId);
    if (item.found) {
        if (icon) {
            icon->loadTexture(item.popupPicture);
            if (item.popupScale > 0)
                icon->setScale(item.popupScale);
        }
        if (price)
            price->setString(std::to_string(item.price));
    } else {
        mv::logWarn("UnlockItemForm: no record %d of unlock type %d; the layout's picture shows", m_itemId,
                    m_type);
    }
    if (mv::Widget* unlock = seekWidget(m_root, "Img_Unlock_Item")) {
        bindPressButton(unlock, [this](mv::Widget* button) { onUnlockPressed(button); });
        delayShowNode(unlock, 0.3f, FORM_SHOW_SPEED_NORMAL, false);
    }
    if (mv::Widget* more = seekWidget(m_root, "Img_GetMoreCoin")) {
        more->addTouchEventListener([this, more](mv::Ref* sender, mv::TouchEventType type) {
            // A swipe off the button counts as well as a tap.
            if (isPressReleased(sender, type) || type == mv::TouchEventType::Canceled)
                onGetMoreCoinsPressed(more);
        });
        delayShowNode(more, 0.3f, FORM_SHOW_SPEED_NORMAL, false);
    }
    if (mv::Widget* close = seekWidget(m_root, "Btn_Close")) {
        // The close waits a moment after the tap; a second tap in that time is harmless because
        // closeForm ignores a form already closing.
        bindPressButton(
            close, [this](mv::Widget*) { delayExecute(this, kCloseDelay, [this] { closeForm(nullptr); }); });
        delayShowNode(close, 0.6f, FORM_SHOW_SPEED_NORMAL, false);
    }
    showFormAction(m_root, "Panel_Game", "Img_Center", 1.0f);
}

void UnlockItemForm::onUnlockPressed(mv::Widget* button) {
    const UnlockableItem item = UnlockableItem::find(m_type, m_itemId);
    const int coins = SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0);
    // A balance equal to the price passes: at a price of 200, 200 coins buy the item and 199 open
    // the message. A missing record or a price of 0 takes neither branch and only locks the button
    // for a moment.
    if (item.found && item.price > 0 && coins < item.price) {
        // The dialog's callback holds a counted reference, so this popup still exists when the
        // answer comes, even if it has left the stage by then.
        mv::RefPtr<UnlockItemForm> self(this);
        if (AlertDialog* dialog =
                AlertDialog::createDialog(kMessageCoinsShort, false, [self](AlertDialogButtonEnum pressed) {
                    if (pressed != AlertDialog_Ok)
                        return;
                    self->closeForm(nullptr);
                    mv::NotificationCenter::getInstance().postNotification(notify::kShowShop);
                }))
            dialog->show();
        enableKeyboardMask();
        return;
    }
    if (item.found && item.price > 0)
        unlockWithCoins();
    delayEnableWidget(button, kButtonLock);
}

void UnlockItemForm::onGetMoreCoinsPressed(mv::Widget* button) {
    delayExecute(this, kCloseDelay, [this] {
        closeForm(nullptr);
        mv::NotificationCenter::getInstance().postNotification(notify::kShowShop);
    });
    delayEnableWidget(button, kButtonLock);
    enableKeyboardMask();
}

// Switches on touch for the full-window mask panel, so that it takes the taps while a dialog or
// the shop is about to take over.
void UnlockItemForm::enableKeyboardMask() {
    if (mv::Widget* mask = seekWidget(m_root, "Panel_KeyBoard_Mask"))
        mask->setTouchEnabled(true);
}

void UnlockItemForm::unlockWithCoins() {
    const UnlockableItem item = UnlockableItem::find(m_type, m_itemId);
    SaveManage* save = SaveManage::instance();
    const int coins = save->getIntSave(SAVE_ID_INT_COIN, 0);
    // This method is public and does not check the balance itself, so the result is clamped: 300
    // coins at a price of 120 leave 180, while 50 coins leave 0 and not -70.
    save->setIntSave(SAVE_ID_INT_COIN, coins > item.price ? coins - item.price : 0);
    Permission::getInstance()->unlockItemPermission(item.lockKey);
    // Copied into a string that the callback can own, since item is gone by the time the overlay
    // is tapped. A null pointer becomes an empty string, which the callback skips.
    const std::string notification = item.notification ? item.notification : "";
    // The overlay is this popup's child, so the popup is there when it is tapped.
    BuySuccessForm* obtained = BuySuccessForm::create(
        item.obtainedPicture, mv::PictureType::File, 1.0f,
        [this, notification](mv::Ref*) {
            closeForm(nullptr);
            auto& center = mv::NotificationCenter::getInstance();
            center.postNotification(notify::kRefreshCoin);
            if (!notification.empty())
                center.postNotification(notification);
        },
        0);
    if (obtained)
        addChild(obtained, GameScene::kPopupZOrder);
}

void UnlockItemForm::closeForm(mv::Ref* sender) {
    // Lets only the first call through, so the sound and the closing action run once although the
    // close button, the dialog and the overlay can all ask. Before createUI has run there is
    // nothing to animate, and the call is ignored.
    if (isFormClosing() || !m_root)
        return;
    SoundManage::instance()->playSound(RES_SOUND_POPUP_CLOSE, false, false);
    Form::closeForm(sender);
    closeFormAction(m_root, true, "Panel_Game", "Img_Center");
}
