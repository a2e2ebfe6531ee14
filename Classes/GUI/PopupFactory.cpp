/*
 * Each method makes one popup, hands it its arguments and callback, and then puts it on screen, so
 * the callback is in place before the player can close it. The reward popup becomes a child of its
 * owner; the others show themselves. When creation gives null, the coin shop, the video gift and
 * the grade still answer through their callback, while the rest run none.
 */
#include "GUI/PopupFactory.h"

#include "GUI/AlertDialog.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/Game/Forms/GradeShowForm.h"
#include "GUI/Game/Forms/PhotoForm.h"
#include "GUI/Game/Forms/RewardForm.h"
#include "GUI/Game/Forms/VideoRewardForm.h"
#include "engine/base/Log.h"

void PopupFactory::showCoinShop(Form::Callback onClose, bool gamePlaying) {
    RewardForm* shop = RewardForm::createInst();
    if (!shop) {
        mv::logWarn("PopupFactory: the coin shop could not be made");
        // The callback is still whole on this path because it is moved into the shop only further
        // down; moving it before the null test would leave the caller waiting for an answer.
        if (onClose)
            onClose();
        return;
    }
    shop->setFunc(std::move(onClose));
    shop->setIsGamePlaying(gamePlaying);
    shop->show();
}

void PopupFactory::showPhoto(int targetWindowId) {
    PhotoForm* photo = PhotoForm::createInst();
    if (!photo) {
        mv::logWarn("PopupFactory: the photo screen could not be made");
        return;
    }
    photo->setTargetWindowID(targetWindowId);
    photo->show();
}

void PopupFactory::showVideoGift(Form* owner, Form::SubWindowCallback onClose) {
    VideoRewardForm* offer = VideoRewardForm::createInst();
    if (!offer) {
        mv::logWarn("PopupFactory: the video gift could not be made");
        // False reports that no gift was granted.
        if (onClose)
            onClose(false);
        return;
    }
    offer->setOwnerForm(owner);
    offer->setSubWindowCallback(std::move(onClose));
    offer->show();
}

void PopupFactory::showGrade(std::function<void(int stars)> onClose) {
    GradeShowForm* grade = GradeShowForm::createInst();
    if (!grade) {
        // Without its popup the order still ends, ungraded, so the day goes on.
        if (onClose)
            onClose(0);
        return;
    }
    // The stars are read once and captured by value, so the closing callback needs no access to
    // the form.
    const int stars = grade->getStars();
    grade->setCallback([onClose, stars] {
        if (onClose)
            onClose(stars);
    });
    grade->show();
}

void PopupFactory::showVideoOffer(Form::Callback onWatch) {
    AlertDialog* dialog = AlertDialog::createWatchVideoDialog([onWatch](AlertDialogButtonEnum button) {
        if (button == AlertDialog_Video && onWatch)
            onWatch();
    });
    if (dialog)
        dialog->show();
}

void PopupFactory::showMessage(int messageId) {
    if (AlertDialog* dialog = AlertDialog::createDialog(messageId, false, {}))
        dialog->show();
}

void PopupFactory::showReward(Form& owner, const std::string& picture, int amount, Form::Callback onTap) {
    // The popup's tap callback carries a sender that onTap does not take, so this wrapper drops it
    // and also copes with an empty onTap.
    auto tapped = [onTap](mv::Ref*) {
        if (onTap)
            onTap();
    };
    if (BuySuccessForm* popup = BuySuccessForm::create(picture, mv::PictureType::File, 1.0f, tapped, amount))
        owner.addChild(popup, Form::kPopupZOrder);
}
