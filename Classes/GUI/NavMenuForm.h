#pragma once

#include <ctime>

#include "GUI/AlertDialog.h"
#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

namespace mv {
class EventListenerTouchOneByOne;
class Panel;
class Text;
class Touch;
}  // namespace mv

// The overlay the scene of play keeps above every screen (z 3): the hall menu (an open button that
// drops out home, coin shop, sound, photo and more games), the game menu (a back button for the
// step screens), the coin and day boards, the advert panel with its rotating promo spot, the video
// gift, and the till's flying coins. The scene of play picks per screen which menu, board and panel
// show. The back button, the home button and the back key of the screens (through
// "ENotify_Finish_GoBackMenu") lead to the back navigation, goBackFrom.
//
// The overlay never takes the back key itself, and its own touch listener never claims a touch: a
// touch anywhere closes the open drop-out menu and still reaches what lies below.
class NavMenuForm : public Form {
public:
    static NavMenuForm* createInst();

    ~NavMenuForm() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Redraws the coin and day labels.
    void refresh(mv::Ref* sender) override;

    void showHallMenu();
    void showGameMenu();
    void showNoneMenu();
    void showCoinBoard();
    void hideCoinBoard();
    void showMenu();
    void hideMenu();
    void menuItemMoveTo(mv::Node* item, const mv::Vec2& target, bool startOpaque, bool fadeIn,
                        bool elasticOut);
    // The drop-out menu closed at once.
    void restoreDefualtStatus();
    // `count` coins jump out from `start` (in the overlay's space), fly to the coin label and
    // vanish, each landing redrawing the label from the saved balance.
    void playAddCoinAnimation(const mv::Vec2& start, int count);
    void showShopForm(mv::Ref* sender);
    void showCaptureForm(mv::Ref* sender);
    // Mode 0: the panel at its place in the layout; 1: at the hall's marker "Img_AdPos2".
    void showAdPanelWith(int mode);
    void hideAdPanel();
    void playAdRewardCheck();
    void playVideoAvailableCheck();
    void playVideoRewardAnimation();
    // Hides the banner on the screens 37, 44 and 46 and shows it on the others.
    void updateBannerShow();

    // ---- back navigation, by the current screen of the running scene of play
    void goBackFrom(mv::Ref* sender);
    void onGameExitHallCallback(AlertDialogButtonEnum button);
    void onGameLastStepCallback(AlertDialogButtonEnum button);
    void onGameExitAlertCallback(AlertDialogButtonEnum button);
    void onGameLastStepSendNotice(AlertDialogButtonEnum button);

    // The step before a step screen of the product chain, or -1 for any other id.
    static int previousStepOf(int windowId);

    bool isMenuOpen() const { return menuOpen == 1; }
    bool isMenuMoving() const { return menuMoving; }

protected:
    NavMenuForm();

private:
    void createUI();
    bool onTouchBegan(mv::Touch* touch, mv::Event* event);
    void bindButtons();
    void bindBoards();
    void bindAdvertPanel();
    void rotatePromo();
    void onPromoTapped();
    void onVideoIconTapped();
    void onVideoGiftTapped();
    // The window id of the running scene of play's current screen, or -1.
    static int currentWindowId();
    void setCoinLabel(int coins);

    mv::Node* m_root = nullptr;
    mv::Widget* m_backButton = nullptr;
    mv::Widget* m_openButton = nullptr;
    mv::Widget* m_closeButton = nullptr;
    mv::Widget* m_moreButton = nullptr;
    mv::Widget* m_homeButton = nullptr;
    mv::Widget* m_shopButton = nullptr;
    mv::Widget* m_captureButton = nullptr;
    mv::Widget* m_soundOnButton = nullptr;
    mv::Widget* m_soundOffButton = nullptr;
    mv::Widget* m_gameMenu = nullptr;
    mv::Widget* m_hallMenu = nullptr;
    mv::Widget* m_dayBoard = nullptr;
    mv::Text* m_coinLabel = nullptr;
    mv::Text* m_dayLabel = nullptr;
    mv::RefPtr<mv::EventListenerTouchOneByOne> m_touchListener;
    int menuOpen = 0;
    bool menuMoving = false;
    mv::Widget* m_adPanel = nullptr;
    mv::Panel* m_promoSpot = nullptr;
    mv::Widget* m_videoIcon = nullptr;
    mv::Widget* m_videoGift = nullptr;
    int lastPromoTime = 0;
    int promoIndex = 0;
};
