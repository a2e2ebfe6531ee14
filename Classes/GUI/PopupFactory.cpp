#include "GUI/PopupFactory.h"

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
