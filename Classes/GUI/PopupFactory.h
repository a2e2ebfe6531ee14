#pragma once

#include <functional>
#include <string>

#include "GUI/Form.h"

// Opens the popups of other parts of the game that the screen framework itself opens (the coin
// shop, the photo screen, the video gift), so the overlay and the home screen need not know their
// classes. When a popup cannot be made its close callback runs at once, as if the child had closed
// it, so the caller's own state moves on.
class PopupFactory {
public:
    // The coin shop (RewardForm) over the running scene; `onClose` runs once when it closes. With
    // `gamePlaying` false the music after a mini-game started from it is the home screen's.
    static void showCoinShop(Form::Callback onClose, bool gamePlaying);
    // The photo screen, drawing the registered form of `targetWindowId` into its picture.
    static void showPhoto(int targetWindowId);
    // The rewarded-video gift popup (VideoRewardForm) with the given owner; `onClose` receives
    // whether the gift was granted.
    static void showVideoGift(Form* owner, Form::SubWindowCallback onClose);
    // The star grade of a finished order (GradeShowForm) over the running scene; `onClose` runs
    // once, when the child closes it, with the stars given (0 while the grade is not shown).
    static void showGrade(std::function<void(int stars)> onClose);

    // The screen framework's own dialogs and popups, so that the base screen class builds none of
    // its subclasses itself.
    // The watch-video offer (AlertDialog) over the running scene; `onWatch` runs when the player
    // takes it.
    static void showVideoOffer(Form::Callback onWatch);
    // A message of the message table with one OK button, over the running scene.
    static void showMessage(int messageId);
    // The reward popup (BuySuccessForm) over `owner` at the popup z order: `picture` (a file) and,
    // above 0, "+amount"; `onTap` runs when the child taps it away.
    static void showReward(Form& owner, const std::string& picture, int amount, Form::Callback onTap);
};
