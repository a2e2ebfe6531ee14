#include "GUI/PopupFactory.h"

#include "GUI/AlertDialog.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/Game/Forms/GradeShowForm.h"
#include "engine/base/Log.h"

void PopupFactory::showCoinShop(Form::Callback onClose, bool gamePlaying) {
    mv::logInfo("PopupFactory: RewardForm is not part of the game yet (game playing %d); nothing opens",
                gamePlaying ? 1 : 0);
    if (onClose)
        onClose();
}

void PopupFactory::showPhoto(int targetWindowId) {
    mv::logInfo("PopupFactory: PhotoForm is not part of the game yet (target %d); nothing opens",
                targetWindowId);
}

void PopupFactory::showVideoGift(Form*, Form::SubWindowCallback onClose) {
    mv::logInfo("PopupFactory: VideoRewardForm is not part of the game yet; nothing opens");
    if (onClose)
        onClose(false);
}

void PopupFactory::showGrade(std::function<void(int stars)> onClose) {
    GradeShowForm* grade = GradeShowForm::createInst();
    if (!grade) {
        // Without its popup the order still ends, ungraded, so the day goes on.
        if (onClose)
            onClose(0);
        return;
    }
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
    auto tapped = [onTap](mv::Ref*) {
        if (onTap)
            onTap();
    };
    if (BuySuccessForm* popup = BuySuccessForm::create(picture, mv::PictureType::File, 1.0f, tapped, amount))
        owner.addChild(popup, Form::kPopupZOrder);
}
