/*
 * Builds the menu overlay from its layout and runs its drop-out menu, promo rotation, video gift
 * and flying coins. createInst leads through init to createUI, which looks up the widgets, binds
 * their handlers and ends with the hall menu folded. Home positions are written into the nodes'
 * own tag data while binding and read back when the more button or the advert panel returns to its
 * place. The promo and video checks are repeating actions on the widgets they concern, so stopping
 * such a widget's actions also ends its check. The scene calls the show and hide methods directly,
 * while four notifications reach the overlay from elsewhere.
 */
#include "GUI/NavMenuForm.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Common/SaveManage.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/PopupFactory.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kCoinZOrder = 10;
// Lets rotatePromo find the skeleton of the promo before and remove it from the spot.
constexpr int kPromoSkeletonTag = 100;
constexpr int kPromoCount = 4;
// A promo stays at least this long (seconds) before the next one shows.
constexpr int kPromoMinimumAge = 39;
// Twice the 0.5 seconds an item travels, so menuMoving is still set when the last item arrives.
constexpr float kMenuMoveSeconds = 1.0f;

// Two animation names of the same skeleton: the first plays once, the second is queued behind it
// and loops.
struct Promo {
    const char* appear;
    const char* stand;
};
// The pairing is kept as the promo spot has always shown it: promo 1 shows the more-games
// animations and opens the mini-games, promo 2 the mini-game animations and opens more games.
constexpr Promo kPromos[kPromoCount] = {
    {"liwuhe_chuxian", "liwuhe_stand"},
    {"moregame_chuxian", "moregame_stand"},
    {"xiaoyouxi_chuxian", "xiaoyouxi_stand"},
    {"jifenqing_chuxian", "jifenqing_stand"},
};

// The point is stored as text on the node itself, and QelUtils::toPoint turns it back. A second
// call overwrites the first, so call it only while the node stands at its home.
void keepHomePosition(mv::Node* node) {
    if (node)
        node->setTagData(qel::QelUtils::pointToString(node->getPosition()));
}

// Both values are needed: the sound button that faded out in showMenu is left hidden at opacity 0,
// and making it visible alone would still show nothing.
void setVisibleAndOpacity(mv::Node* node, bool visible, uint8_t opacity) {
    if (!node)
        return;
    node->setVisible(visible);
    node->setOpacity(opacity);
}

// A draw of `range` values from the process's generator: 0 to range - 1.
int drawBelow(int range) {
    return static_cast<int>(mv::random48().next() % range);
}

}  // namespace

NavMenuForm* NavMenuForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) NavMenuForm());
}

NavMenuForm::NavMenuForm() : Form(WINDOW_NAV_MENU) {
    setBackKeyEnabled(false);
    // Registered for the object's whole life, not between onEnter and onExit, so the notices also
    // arrive while the overlay is off stage.
    auto& center = mv::NotificationCenter::getInstance();
    center.addObserver(this, notify::kFinishGoBackMenu, [this](mv::Ref* sender) { goBackFrom(sender); });
    center.addObserver(this, notify::kShowShop, [this](mv::Ref* sender) { showShopForm(sender); });
    center.addObserver(this, notify::kRefreshCoin, [this](mv::Ref* sender) { refresh(sender); });
    center.addObserver(this, notify::kCapturePhoto, [this](mv::Ref* sender) { showCaptureForm(sender); });
}

NavMenuForm::~NavMenuForm() {
    // Null when the layout could not be loaded, because createUI returns before making the
    // listener.
    if (m_touchListener)
        mv::Director::getInstance().getEventDispatcher().removeEventListener(m_touchListener.get());
    // The handlers capture a bare this, so each of the four registrations of the constructor has
    // to be taken back here; a name added there needs its line here too.
    auto& center = mv::NotificationCenter::getInstance();
    center.removeObserver(this, notify::kFinishGoBackMenu);
    center.removeObserver(this, notify::kShowShop);
    center.removeObserver(this, notify::kRefreshCoin);
    center.removeObserver(this, notify::kCapturePhoto);
}

bool NavMenuForm::init() {
    if (!Form::init())
        return false;
    // A missing layout does not fail init: createUI returns early and the form lives on with null
    // widget pointers, which is why the methods below test them.
    createUI();
    return true;
}

void NavMenuForm::onEnter() {
    Form::onEnter();
    // The hall menu opens the offer wall: its rewards are paid while the overlay is on stage.
    addOfferWallListener();
    refresh(nullptr);
}

void NavMenuForm::onExit() {
    removeOfferWallListener();
    Form::onExit();
}

void NavMenuForm::createUI() {
    m_root = loadLayout("ui/UI_NavMenu.csb");
    if (!m_root)
        return;
    addChild(m_root);

    m_touchListener = mv::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](mv::Touch* touch, mv::Event* event) {
        return onTouchBegan(touch, event);
    };
    mv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        m_touchListener.get(), this);

    m_gameMenu = seekWidget(m_root, "Panel_GameMenu");
    if (m_gameMenu)
        m_gameMenu->setVisible(false);
    m_hallMenu = seekWidget(m_root, "Panel_HallMenu");
    // The order matters: bindButtons searches inside the two menu panels found above, and
    // showHallMenu comes last because it folds the menu through the button pointers set by the
    // binding.
    bindButtons();
    bindBoards();
    bindAdvertPanel();
    showHallMenu();
}

void NavMenuForm::bindButtons() {
    m_openButton = seekWidget(m_hallMenu, "Btn_Open");
    m_closeButton = seekWidget(m_hallMenu, "Btn_Close");
    m_backButton = seekWidget(m_gameMenu, "Btn_Back");
    m_moreButton = seekWidget(m_hallMenu, "Btn_More");
    m_homeButton = seekWidget(m_hallMenu, "Btn_Home");
    m_captureButton = seekWidget(m_hallMenu, "Btn_Capture");
    m_shopButton = seekWidget(m_hallMenu, "Btn_Shop");
    m_soundOnButton = seekWidget(m_hallMenu, "Btn_SoundOn");
    m_soundOffButton = seekWidget(m_hallMenu, "Btn_SoundOff");

    bindPressButton(m_openButton, [this](mv::Widget* button) {
        button->setScale(1.0f);
        // While the items are still travelling a tap on the button changes nothing except its
        // scale.
        if (!menuMoving)
            showMenu();
    });
    bindPressButton(m_closeButton, [this](mv::Widget* button) {
        button->setScale(1.0f);
        if (!menuMoving)
            hideMenu();
        delayExecute(button, 0.5f, {});
    });
    // One handler serves the back button of the step screens and the home button of the hall.
    // goBackFrom tells them apart by the current screen, so neither button has to say where it
    // leads.
    auto goBack = [this](mv::Widget* button) { delayExecute(button, 0.5f, [this] { goBackFrom(nullptr); }); };
    bindPressButton(m_backButton, goBack);
    bindPressButton(m_homeButton, goBack);
    bindPressButton(m_moreButton, [](mv::Widget* button) {
        button->setScale(1.0f);
        delayExecute(button, 0.5f, [] { QelSDK::instance()->more(); });
    });
    bindPressButton(m_captureButton, [this](mv::Widget* button) {
        delayExecute(button, 0.5f, [this] { showCaptureForm(nullptr); });
    });
    bindPressButton(m_shopButton, [this](mv::Widget* button) {
        delayExecute(button, 0.5f, [this] { showShopForm(nullptr); });
    });
    bindPressButton(m_soundOnButton, [this](mv::Widget* button) {
        delayExecute(button, 0.5f, [this] {
            // Both sound buttons drop out to the same spot, so a switch swaps which of the two is
            // seen instead of moving anything.
            SoundManage::instance()->setSoundOn(false);
            setVisibleAndOpacity(m_soundOnButton, false, 0);
            setVisibleAndOpacity(m_soundOffButton, true, 255);
        });
    });
    bindPressButton(m_soundOffButton, [this](mv::Widget* button) {
        delayExecute(button, 0.5f, [this] {
            // Switching on brings back the music of the screen shown (the hall's when none asked).
            SoundManage::instance()->setDefaultScene(1);
            SoundManage::instance()->setSoundOn(true);
            setVisibleAndOpacity(m_soundOnButton, true, 255);
            setVisibleAndOpacity(m_soundOffButton, false, 0);
        });
    });

    // The home positions are taken after the top-edge adjustment, so that the drop-out menu folds
    // back to where the buttons really are on every aspect ratio.
    for (mv::Widget* button : {m_openButton, m_closeButton, m_backButton, m_moreButton, m_homeButton,
                               m_captureButton, m_shopButton, m_soundOnButton, m_soundOffButton}) {
        GTools::layoutTop(button);
        keepHomePosition(button);
    }
    // The open and more buttons are left out because they stay in view while the menu is folded;
    // the back button is hidden together with its panel.
    for (mv::Widget* button :
         {m_closeButton, m_homeButton, m_captureButton, m_shopButton, m_soundOnButton, m_soundOffButton})
        if (button)
            button->setVisible(false);
}

void NavMenuForm::bindBoards() {
    mv::Widget* coinBoard = seekWidget(m_root, "Img_Coin_Bg");
    if (coinBoard) {
        coinBoard->addTouchEventListener([this, coinBoard](mv::Ref*, mv::TouchEventType type) {
            // The board opens the coin shop in the hall only.
            if (currentWindowId() != WINDOW_HALL)
                return;
            if (isPressReleased(coinBoard, type)) {
                delayEnableWidget(coinBoard, 0.5f);
                delayExecute(coinBoard, 0.5f,
                             [this] { PopupFactory::showCoinShop([this] { updateBannerShow(); }, false); });
            }
        });
        GTools::autoLayoutNode(coinBoard, 4, 1, 0);
        m_coinLabel = seekWidget<mv::Text>(coinBoard, "Label_Coin");
    }
    m_dayBoard = seekWidget(m_root, "Img_Calendar");
    if (m_dayBoard) {
        GTools::autoLayoutNode(m_dayBoard, 4, 1, 0);
        m_dayLabel = seekWidget<mv::Text>(m_dayBoard, "Label_Day");
    }
}

void NavMenuForm::bindAdvertPanel() {
    m_adPanel = seekWidget(m_root, "Panel_AdLayout");
    // The place that mode 0 of showAdPanelWith brings the panel back to after mode 1 has moved it
    // to the marker.
    keepHomePosition(m_adPanel);
    m_promoSpot = seekWidget<mv::Panel>(m_adPanel, "Panel_AdBlock");
    if (m_promoSpot) {
        // The tag carries the index of the promo on show, and onPromoTapped chooses its action by
        // it. rotatePromo overwrites this first value before the spot becomes visible.
        m_promoSpot->setTag(0);
        m_promoSpot->setBackgroundColorOpacity(0);
        bindPressButton(
            m_promoSpot,
            [this](mv::Widget* spot) {
                delayEnableWidget(spot, 0.5f);
                delayExecute(this, 0.2f, [this] { onPromoTapped(); });
            },
            false);
    }
    bindPressButton(seekWidget(m_adPanel, "Img_MiniGame"), [this](mv::Widget* icon) {
        delayEnableWidget(icon, 0.5f);
        delayExecute(this, 0.2f, [this] {
            playMiniGame(false, [this] {
                // Looked up when the callback runs, not when the icon is bound: the overlay keeps
                // no pointer to the scene, and there may be none by then.
                if (GameScene* scene = GameScene::running())
                    scene->playScreenMusic();
                delayExecute(this, 0.2f, [] { QelSDK::instance()->hideNativeAd(); });
            });
        });
    });
    bindPressButton(seekWidget(m_adPanel, "Img_MoreGame"), [this](mv::Widget* icon) {
        delayEnableWidget(icon, 0.5f);
        delayExecute(this, 0.2f, [] { QelSDK::instance()->more(); });
        delayShowReddot(icon);
    });
    mv::Widget* giftBox = seekWidget(m_adPanel, "Img_Giftbox");
    if (giftBox)
        giftBox->setTouchEnabled(true);
    bindPressButton(giftBox, [this](mv::Widget* icon) {
        delayEnableWidget(icon, 0.5f);
        delayExecute(this, 0.2f, [] { QelSDK::instance()->showOffer(); });
        delayShowReddot(icon);
    });

    // The marker only lends its position to the advert panel in mode 1 of showAdPanelWith, so it
    // has to be adjusted to the screen edge before the first such call.
    GTools::autoLayoutNode(seekWidget<mv::Node>(m_root, "Img_AdPos2"), 4, 0);
    m_videoIcon = seekWidget(m_root, "Img_VideoAd");
    bindPressButton(m_videoIcon, [this](mv::Widget* icon) {
        delayEnableWidget(icon, 0.5f);
        delayExecute(this, 0.2f, [this] { onVideoIconTapped(); });
    });
    GTools::autoLayoutNode(m_videoIcon, 4, 0);
    // Taken after the edge adjustment, so the stored home is where the icon really stands on this
    // screen and not its place in the layout.
    keepHomePosition(m_videoIcon);
    m_videoGift = seekWidget(m_root, "Img_VideoReward");
    bindPressButton(m_videoGift, [this](mv::Widget* gift) {
        delayEnableWidget(gift, 0.5f);
        delayExecute(this, 0.2f, [this] { onVideoGiftTapped(); });
    });
    if (m_videoGift) {
        // The gift shows just below the video icon, so it keeps to the right edge with it.
        GTools::autoLayoutNode(m_videoGift, 4, 0);
        // Hidden until playVideoRewardAnimation shows it, once a video can be played; its
        // breathing action is started here already.
        m_videoGift->setVisible(false);
        ButtonBreathAction(m_videoGift);
    }
}

// Does not look at menuMoving, unlike the two buttons, so a touch can fold the menu while it is
// still unfolding. menuItemMoveTo allows for that by stopping the older motion first.
bool NavMenuForm::onTouchBegan(mv::Touch*, mv::Event*) {
    if (m_hallMenu && m_hallMenu->isVisible() && menuOpen == 1)
        hideMenu();
    return false;
}

void NavMenuForm::refresh(mv::Ref*) {
    setCoinLabel(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0));
    if (m_dayLabel) {
        // A save without a day count gives 0 and shows as day 1; day 120 shows as 99, which keeps
        // the text to two digits.
        const int day = std::clamp(SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 1, 99);
        char text[16];
        std::snprintf(text, sizeof text, "%d", day);
        m_dayLabel->setString(text);
    }
}

void NavMenuForm::setCoinLabel(int coins) {
    if (!m_coinLabel)
        return;
    // Room for any 32-bit value: the longest, -2147483648, takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", coins);
    m_coinLabel->setString(text);
}

void NavMenuForm::showHallMenu() {
    if (m_hallMenu)
        m_hallMenu->setVisible(true);
    if (m_gameMenu)
        m_gameMenu->setVisible(false);
    // A menu left open on the way to another screen would otherwise still be open, with its items
    // dropped out, on return to the hall.
    restoreDefualtStatus();
    showCoinBoard();
}

// Leaves the coin board as it is: after showNoneMenu the board stays hidden until showCoinBoard or
// showHallMenu is called.
void NavMenuForm::showGameMenu() {
    if (m_hallMenu)
        m_hallMenu->setVisible(false);
    if (m_gameMenu)
        m_gameMenu->setVisible(true);
}

void NavMenuForm::showNoneMenu() {
    if (m_hallMenu)
        m_hallMenu->setVisible(false);
    if (m_gameMenu)
        m_gameMenu->setVisible(false);
    hideCoinBoard();
}

void NavMenuForm::showCoinBoard() {
    // Found by name each time because bindBoards keeps only the label inside the board as a
    // member, not the board.
    if (mv::Node* board = m_root ? m_root->findDescendantByName("Img_Coin_Bg") : nullptr)
        board->setVisible(true);
}

void NavMenuForm::hideCoinBoard() {
    if (mv::Node* board = m_root ? m_root->findDescendantByName("Img_Coin_Bg") : nullptr)
        board->setVisible(false);
}

void NavMenuForm::showMenu() {
    if (!m_openButton)
        return;
    menuOpen = 1;
    m_openButton->setVisible(false);
    if (m_closeButton)
        m_closeButton->setVisible(true);
    menuMoving = true;
    // All targets are offsets from the open button, which keeps its position while hidden. With it
    // at (80, 600), home goes to (180, 600), the shop to (280, 600), the photo button to (80, 400)
    // and more games to (80, 300).
    const mv::Vec2 base = m_openButton->getPosition();
    const bool soundOn = SoundManage::instance()->isSoundOn();
    menuItemMoveTo(m_homeButton, base + mv::Vec2{100, 0}, false, true, true);
    menuItemMoveTo(m_shopButton, base + mv::Vec2{200, 0}, false, true, true);
    // Both sound buttons get the same target. The one that does not match the current setting
    // fades out on the way and is hidden at the end.
    menuItemMoveTo(m_soundOnButton, base + mv::Vec2{0, -100}, false, soundOn, true);
    menuItemMoveTo(m_soundOffButton, base + mv::Vec2{0, -100}, false, !soundOn, true);
    menuItemMoveTo(m_captureButton, base + mv::Vec2{0, -200}, true, true, true);
    menuItemMoveTo(m_moreButton, base + mv::Vec2{0, -300}, true, true, true);
    delayExecute(this, kMenuMoveSeconds, [this] { menuMoving = false; });
}

void NavMenuForm::hideMenu() {
    if (!m_openButton)
        return;
    menuOpen = 0;
    m_openButton->setVisible(true);
    if (m_closeButton)
        m_closeButton->setVisible(false);
    menuMoving = true;
    const mv::Vec2 base = m_openButton->getPosition();
    for (mv::Widget* item : {m_homeButton, m_shopButton, m_soundOnButton, m_soundOffButton, m_captureButton})
        menuItemMoveTo(item, base, true, false, false);
    // The more button remains in view when the menu is folded, so it goes to its own stored home
    // and is not hidden, while the others gather at the open button and vanish.
    if (m_moreButton)
        menuItemMoveTo(m_moreButton, qel::QelUtils::toPoint(m_moreButton->getTagData()), true, true, false);
    delayExecute(this, kMenuMoveSeconds, [this] { menuMoving = false; });
}

void NavMenuForm::menuItemMoveTo(mv::Node* item, const mv::Vec2& target, bool startOpaque, bool fadeIn,
                                 bool elasticOut) {
    if (!item)
        return;
    // A touch may close the menu while it still opens: the newer motion replaces the older one.
    item->stopAllActions();
    item->setVisible(true);
    item->setOpacity(startOpaque ? 255 : 0);
    // The two branches have different pointer types, so one is cast to the common base to give the
    // conditional a single type; the easing below does the same.
    mv::ActionInterval* fade =
        fadeIn ? static_cast<mv::ActionInterval*>(mv::FadeIn::create(0.5f)) : mv::FadeOut::create(0.5f);
    mv::ActionInterval* move = mv::MoveTo::create(0.5f, target);
    mv::ActionInterval* eased = elasticOut
                                    ? static_cast<mv::ActionInterval*>(mv::EaseElasticOut::create(move))
                                    : mv::EaseElasticIn::create(move);
    // The three parts run side by side: the squash is over after 0.3 seconds, the fade and the
    // move take 0.5. Because the squash ends at scale 1, an item whose earlier motion was cut
    // short also gets its normal shape back.
    mv::Spawn* motion = mv::Spawn::create(
        fade, eased,
        mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.3f, 0.7f), mv::ScaleTo::create(0.1f, 0.7f, 1.3f),
                             mv::ScaleTo::create(0.1f, 1.0f, 1.0f)));
    // Hiding has to wait for the fade, or it would not be seen. Without it the item would still
    // count as visible at opacity 0.
    if (fadeIn)
        item->runAction(motion);
    else
        item->runAction(mv::Sequence::create(motion, mv::Hide::create()));
}

void NavMenuForm::restoreDefualtStatus() {
    menuOpen = 0;
    if (m_openButton)
        m_openButton->setVisible(true);
    if (m_closeButton)
        m_closeButton->setVisible(false);
    for (mv::Widget* item :
         {m_homeButton, m_shopButton, m_soundOnButton, m_soundOffButton, m_captureButton}) {
        if (!item)
            continue;
        // A motion cut short can leave the item at a scale such as 1.3 by 0.7, so the scale is
        // reset once nothing changes it any more.
        item->stopAllActions();
        item->setScale(1.0f);
        item->setVisible(false);
        restoreWidgetPosition(item, 0.2f);
    }
    // Treated apart from the loop because this button must end up visible in the folded menu.
    if (m_moreButton) {
        m_moreButton->stopAllActions();
        m_moreButton->setScale(1.0f);
        m_moreButton->setVisible(true);
        restoreWidgetPosition(m_moreButton, 0.2f);
    }
}

void NavMenuForm::playAddCoinAnimation(const mv::Vec2& start, int count) {
    // The coins are children of the overlay, so the label's world position is converted into the
    // overlay's space. Without a label they fly to a point 200 above their start.
    const mv::Vec2 landing = m_coinLabel ? convertToNodeSpace(GTools::toWorldPoint(m_coinLabel))
                                         : mv::Vec2{start.x, start.y + 200};
    for (int i = 0; i < count; ++i) {
        mv::Sprite* coin = mv::Sprite::create("imgs/common/ui_coin_icon.png");
        // All coins use the same picture, so when it cannot be loaded the loop gives up instead of
        // trying again for each one.
        if (!coin)
            return;
        // A single coin jumps straight down; several spread 0 to 99 sideways. dy and height each
        // lie between -30 and 29, so the jump ends 71 to 130 below the start and rises by 70 to
        // 129.
        const int dx = count == 1 ? 0 : drawBelow(100);
        const int dy = drawBelow(60) - 30;
        const int height = drawBelow(60) - 30;
        coin->setPosition(start);
        coin->setVisible(false);
        addChild(coin, kCoinZOrder);
        // Each coin waits 0.5 seconds unseen, jumps for 0.3, rests for 0.3 and flies for 0.5, so
        // it lands after 1.6 seconds. count is never added to the label: the new balance has to be
        // saved by then, or the label shows the old one. RemoveSelf must stay last, as it takes
        // the coin off the overlay.
        coin->runAction(mv::Sequence::create(
            mv::DelayTime::create(0.5f), mv::Show::create(),
            mv::JumpBy::create(0.3f, {static_cast<float>(dx), static_cast<float>(dy - 100)},
                               static_cast<float>(height + 100), 1),
            mv::DelayTime::create(0.3f),
            mv::Spawn::create(mv::MoveTo::create(0.5f, landing), mv::ScaleTo::create(0.5f, 0.2f)),
            mv::CallFunc::create(
                [this] { setCoinLabel(SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0)); }),
            mv::RemoveSelf::create()));
    }
}

void NavMenuForm::showShopForm(mv::Ref*) {
    PopupFactory::showCoinShop([this] { updateBannerShow(); }, true);
}

void NavMenuForm::showCaptureForm(mv::Ref*) {
    PopupFactory::showPhoto(currentWindowId());
}

// A mode other than 0 or 1 shows the panel wherever it last stood, and so does mode 1 when the
// marker is missing. Each call also hides the video gift and starts the promo check over.
void NavMenuForm::showAdPanelWith(int mode) {
    if (!m_adPanel)
        return;
    m_adPanel->setVisible(true);
    if (mode == 0) {
        m_adPanel->setPosition(qel::QelUtils::toPoint(m_adPanel->getTagData()));
    } else if (mode == 1) {
        // m_root needs no test here, since m_adPanel can only have been found inside it.
        if (mv::Node* marker = m_root->findDescendantByName("Img_AdPos2"))
            m_adPanel->setPosition(marker->getPosition());
    }
    if (m_videoGift)
        m_videoGift->setVisible(false);
    playAdRewardCheck();
}

void NavMenuForm::hideAdPanel() {
    if (m_adPanel)
        m_adPanel->setVisible(false);
}

// Starts the promo spot over: empty, hidden, untouchable, and checked every 2 seconds. The old
// actions are stopped first, or each call would add another check beside the running one.
// lastPromoTime is kept, so starting over does not bring the next promo any sooner.
void NavMenuForm::playAdRewardCheck() {
    if (!m_promoSpot)
        return;
    m_promoSpot->setVisible(false);
    m_promoSpot->removeAllChildren();
    m_promoSpot->stopAllActions();
    m_promoSpot->setTouchEnabled(false);
    m_promoSpot->runAction(mv::RepeatForever::create(
        mv::Sequence::create(mv::DelayTime::create(2.0f), mv::CallFunc::create([this] { rotatePromo(); }))));
}

void NavMenuForm::rotatePromo() {
    const int now = static_cast<int>(GTools::currentMachineTime());
    // The limit itself still counts as too young: with a promo shown at second 1000, a check at
    // 1038 leaves it alone and one at 1040 replaces it.
    if (now - lastPromoTime <= kPromoMinimumAge)
        return;
    lastPromoTime = now;
    m_promoSpot->removeChildByTag(kPromoSkeletonTag);
    m_promoSpot->setVisible(true);
    // Must be set before promoIndex moves on, so that a tap opens the promo on show and not the
    // one after it.
    m_promoSpot->setTag(promoIndex);
    const Promo& promo = kPromos[promoIndex];
    // Goes round the table: after index 3, (3 + 1) % 4 gives 0 again.
    promoIndex = (promoIndex + 1) % kPromoCount;
    mv::SkeletonAnimation* skeleton =
        mv::SkeletonAnimation::createWithFiles("skeleton/ui/ui.json", "skeleton/ui/ui.atlas");
    if (!skeleton)
        return;
    // Both use track 0: the first animation plays once, and the added one waits for its end and
    // then loops until the skeleton is removed.
    skeleton->setAnimation(0, promo.appear, false);
    skeleton->addAnimation(0, promo.stand, true);
    mv::Panel* spot = m_promoSpot;
    // After playAdRewardCheck has switched touches off, the spot accepts them again only when the
    // animation fires this event. The bare pointer holds because the skeleton is a child of the
    // spot.
    skeleton->setEventListener([spot](int, const mv::SkeletonEvent& event) {
        if (event.name == "event")
            spot->setTouchEnabled(true);
    });
    const mv::Size& size = m_promoSpot->getContentSize();
    skeleton->setPosition({size.width / 2, size.height / 2});
    m_promoSpot->addChild(skeleton, 1, kPromoSkeletonTag);
}

void NavMenuForm::onPromoTapped() {
    // Ends the rotation so that the promo cannot change while the tap is handled; the cases below
    // start it again through playAdRewardCheck.
    m_promoSpot->stopAllActions();
    switch (m_promoSpot->getTag()) {
        case 0:
            // Here the rotation resumes only when the gift's callback runs, whatever its result,
            // while the other promos start it again at once.
            PopupFactory::showVideoGift(getOwnerForm(), [this](bool) {
                m_promoSpot->setVisible(false);
                playAdRewardCheck();
            });
            break;
        case 1:
            playMiniGame(false, [this] {
                if (GameScene* scene = GameScene::running())
                    scene->playScreenMusic();
                delayExecute(this, 0.2f, [] { QelSDK::instance()->hideNativeAd(); });
            });
            playAdRewardCheck();
            break;
        case 2:
            QelSDK::instance()->more();
            playAdRewardCheck();
            break;
        case 3:
            QelSDK::instance()->showOffer();
            playAdRewardCheck();
            break;
        default:
            break;
    }
}

void NavMenuForm::playVideoAvailableCheck() {
    if (!m_videoIcon)
        return;
    m_videoIcon->setTouchEnabled(false);
    m_videoIcon->stopAllActions();
    restoreWidgetPosition(m_videoIcon, 0);
    if (m_videoGift)
        m_videoGift->setVisible(false);
    // Asks every 2 seconds whether a video can be played. The first yes ends the loop, because
    // playVideoRewardAnimation stops the icon's actions, and this check is one of them.
    m_videoIcon->runAction(mv::RepeatForever::create(
        mv::Sequence::create(mv::DelayTime::create(2.0f), mv::CallFunc::create([this] {
                                 if (QelSDK::instance()->canPlayVideo())
                                     playVideoRewardAnimation();
                             }))));
}

void NavMenuForm::playVideoRewardAnimation() {
    if (m_videoIcon)
        m_videoIcon->stopAllActions();
    if (m_videoGift)
        m_videoGift->setVisible(true);
}

void NavMenuForm::onVideoIconTapped() {
    beginRewardVideo();
    // Hides the gift and starts waiting for the next playable video.
    playVideoAvailableCheck();
    QelSDK::instance()->showUmEvent("UMEVENT_GIFT");
}

void NavMenuForm::onVideoGiftTapped() {
    PopupFactory::showVideoGift(getOwnerForm(), [this](bool granted) {
        // If nothing was granted the gift stays where it is and can be tapped again; only a
        // granted one is hidden until another video can be played.
        if (granted)
            playVideoAvailableCheck();
    });
}

void NavMenuForm::updateBannerShow() {
    switch (currentWindowId()) {
        case WINDOW_SELECT_MODEL:
        case WINDOW_REWARD_SHOW:
        case WINDOW_TOY:
            QelSDK::instance()->hideBannerAD();
            break;
        // Also taken when no scene of play is running, since currentWindowId then gives
        // WINDOW_NONE.
        default:
            QelSDK::instance()->showBannerAD();
            break;
    }
}

// Asked afresh at each call, because the overlay stays while the screens below it change.
// WINDOW_NONE stands in for a missing scene, so callers can compare ids without a null test.
int NavMenuForm::currentWindowId() {
    GameScene* scene = GameScene::running();
    return scene ? scene->getCurrentForm() : WINDOW_NONE;
}
