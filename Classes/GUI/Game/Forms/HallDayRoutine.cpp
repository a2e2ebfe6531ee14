// The game day in the hall: the day's preparation task marked on its station, the board that opens
// the shop, and after the free contest the board that closes it, counts the day and hands over to
// the night.
#include <algorithm>

#include "Common/GTools.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/Game/Forms/HallCustomerDraw.h"
#include "GUI/Game/Forms/HallForm.h"
#include "GUI/Game/Forms/HallSounds.h"
#include "GUI/Game/Forms/HallStations.h"
#include "GUI/Game/Forms/NightScene.h"
#include "GUI/GameScene.h"
#include "Json/DailyTask.h"
#include "Json/ItemList.h"
#include "Json/Module.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kStarEffect = "animation/effect_wancheng_star.plist";
constexpr int kBoardEffectZ = 20;
constexpr int kTipZ = 2;
// The day records: the preparation task repeats the fourth from the fifth day on.
constexpr int kLastPrepareRecord = 4;

// The offset is half the node's own scaled size: a 200 by 100 node at scale 0.5 adds (50, 25).
// Scales of its parents are not counted, and the sum is the centre only as long as toWorldPoint
// gives the node's lower-left corner.
mv::Vec2 widgetCentre(const mv::Node* node) {
    const mv::Size& size = node->getContentSize();
    return GTools::toWorldPoint(node) +
           mv::Vec2(size.width * node->getScaleX(), size.height * node->getScaleY()) * 0.5f;
}

}  // namespace

// createUI ends here whether or not the layout could be built. Setting m_built makes later calls
// of onEnter take the return branch instead of building again. The counters and customers of the
// previous state are cleared before the check-in card comes up.
void HallForm::newDayPrepare() {
    m_built = true;
    SoundManage::instance()->playSound(hall_sound::kNewDay, false, false);
    Player::getInstance()->reset();
    removeCustomers();
    m_modulesGiven.clear();
    m_jobsDone = 0;
    m_served = 0;
    showCheckInLayer();
}

// Draws one preparation task from the day record and marks it on its station. If nothing ends up
// pending, the state is still Preparing, and onEnter then arms the open board on the next entry.
void HallForm::showDailyWorkBeforeShopOpened() {
    m_shopState = HallShopState_Preparing;
    m_pendingModules.clear();
    const int recordDay = HallCustomerDraw::recordDay(currentDay(), kLastPrepareRecord);
    std::vector<int> candidates;
    // Ids without a module record are dropped before the draw, so a pending id is one that
    // finishPrepared can look up later.
    if (const DailyTask* task = ItemList::getInstance()->getDailyTaskByID(recordDay)) {
        for (int id : task->getPrepareTask())
            if (ItemList::getInstance()->getModuleByID(id))
                candidates.push_back(id);
    } else {
        mv::logWarn("HallForm: no day record %d; the day has no preparation task", recordDay);
    }
    if (candidates.size() == 1) {
        m_pendingModules.push_back(candidates.front());
    } else {
        for (int index : GTools::randomIndexFromList(candidates, 1))
            m_pendingModules.push_back(candidates[static_cast<size_t>(index)]);
    }
    // The tip carries the module id as its tag, which is how completePendingModule finds it again.
    for (int id : m_pendingModules)
        addTip(id);
    showRateAppDialog();
}

void HallForm::showRateAppDialog() {
    if (GameScene* scene = GameScene::running())
        scene->showWinForm(WINDOW_HALL);
}

void HallForm::finishPreparedFruit(mv::Ref*) {
    finishPrepared(WINDOW_CLEAN_FRUIT);
}

void HallForm::finishPreparedDesk(mv::Ref*) {
    finishPrepared(WINDOW_WASH_DESK);
}

void HallForm::finishPreparedToy(mv::Ref*) {
    finishPrepared(WINDOW_TOY);
}

// Reached from the three finishPrepared notifications. It completes what the finished screen
// covers and, once nothing is left pending, moves the day on to the open board.
void HallForm::finishPrepared(int windowId) {
    // Every pending module of that screen is done: both desks open the same screen.
    std::vector<int> done;
    // The ids are collected first because completePendingModule erases from m_pendingModules;
    // calling it inside this loop would invalidate the iterators.
    for (int id : m_pendingModules) {
        const Module* module = ItemList::getInstance()->getModuleByID(id);
        if (module && std::find(module->getWindowID().begin(), module->getWindowID().end(), windowId) !=
                          module->getWindowID().end())
            done.push_back(id);
    }
    // The finished screen belongs to no pending task, so just a tip that may still hang on its
    // station is taken away.
    if (done.empty())
        if (const Module* module = ItemList::getInstance()->getModuleByWindowID(windowId))
            removeTip(module->getModuleID());
    for (int id : done)
        completePendingModule(id);
    // A screen finished outside the preparation, or with a task still pending, must not open the
    // shop.
    if (m_shopState != HallShopState_Preparing || !m_pendingModules.empty())
        return;
    // Leaving Preparing at once makes a second notification within the next second stop at the
    // check above, so this method does not arm the board twice.
    m_shopState = HallShopState_Open;
    setLayerTouchAble(false);
    // Kept until the board is closed, so that onEnter can arm the board again if the delay below
    // never ends.
    m_pendingBoard = PendingBoard::Open;
    delayExecute(this, 1.0f, [this] {
        m_shopState = HallShopState_Open;
        setLayerTouchAble(true);
        showShopOpenAnimation();
    });
}

// Removes every copy of the id; an id that is not pending leaves the list as it was.
void HallForm::completePendingModule(int moduleId) {
    m_pendingModules.erase(std::remove(m_pendingModules.begin(), m_pendingModules.end(), moduleId),
                           m_pendingModules.end());
    removeTip(moduleId);
}

void HallForm::scheduleOpenBoard() {
    // The kind of board is read when the delay ends, not when it is armed. If two delays overlap,
    // the later one finds m_boardShown set, or nothing pending once the board is closed, and does
    // nothing.
    delayExecute(this, 1.0f, [this] {
        if (m_boardShown)
            return;
        if (m_pendingBoard == PendingBoard::Close)
            showShopCloseAnimation();
        else if (m_pendingBoard == PendingBoard::Open)
            showShopOpenAnimation();
    });
}

// Null when the module has no tip panel or the touch panel is missing; addTip then shows no tip.
mv::Widget* HallForm::tipStation(int moduleId) const {
    const char* panel = hall_station::tipPanel(moduleId);
    return panel && m_touchPanel ? seekWidget(m_touchPanel, panel) : nullptr;
}

void HallForm::addTip(int moduleId) {
    mv::Widget* station = tipStation(moduleId);
    if (!station || !m_tipsPanel)
        return;
    auto* tip = mv::SkeletonAnimation::createWithFiles("skeleton/tips/tishikuang.json",
                                                       "skeleton/tips/tishikuang.atlas", 1.0f);
    if (!tip)
        return;
    tip->setAnimation(0, "animation", true);
    // The station and the tip have different parents, so the centre goes through world coordinates
    // into the space of the tips panel.
    tip->setPosition(m_tipsPanel->convertToNodeSpace(widgetCentre(station)));
    m_tipsPanel->addChild(tip, kTipZ, moduleId);
}

// A tag without a tip is accepted, since finishPrepared also calls this for modules that were not
// pending.
void HallForm::removeTip(int tag) {
    if (m_tipsPanel && m_tipsPanel->getChildByTag(tag))
        m_tipsPanel->removeChildByTag(tag, true);
}

void HallForm::showShopOpenAnimation() {
    showBoard(false);
}

void HallForm::showShopCloseAnimation() {
    showBoard(true);
}

// Shows either board from the same layout; closing selects the animations, the saving of the day
// and the step that follows. Each path ends in onBoardClosed, through the button or directly when
// the layout fails.
void HallForm::showBoard(bool closing) {
    QelSDK* sdk = QelSDK::instance();
    const bool native = sdk->isNativeWithNgs() && sdk->haveNativeAd();
    const mv::Size& window = getWindowSize();
    const mv::Vec2 middle{window.width / 2, window.height / 2};

    SoundManage::instance()->playSound(RES_SOUND_SHOP_OPEN_CLOSE, false, false);
    if (closing) {
        // The day is saved before the layout is loaded, so it counts even if the board cannot be
        // shown. With 0 stored, currentDay gives 1 and the save becomes 2.
        stopCustomers();
        // Counted once, as the board shows: a day stored below 1 counts as day 1.
        SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, currentDay() + 1);
    }
    addParticleOnNode(kStarEffect, this, middle, kBoardEffectZ);
    // Holds off scheduleOpenBoard and onEnter while this board is up; onBoardClosed clears it.
    m_boardShown = true;

    removePopLayer();
    m_popLayer = loadLayout("ui/UI_Hall_NewDay.csb");
    // Without a board there is no button to press, so the next step is taken directly and the day
    // does not get stuck.
    if (!m_popLayer || !m_popPanel) {
        mv::logError("HallForm: the %s board could not be shown; the day moves on without it",
                     closing ? "close" : "open");
        m_popLayer = nullptr;
        onBoardClosed(closing);
        return;
    }
    m_popPanel->setVisible(true);
    m_popPanel->addChild(m_popLayer);

    if (mv::Widget* centre = seekWidget(m_popLayer, "Img_Center")) {
        centre->setPosition(middle);
        // With cascading off, the zero opacity applies to the centre's own picture and not to the
        // children on it.
        centre->setCascadeOpacityEnabled(false);
        centre->setOpacity(0);
    }
    if (mv::Widget* title = seekWidget(m_popLayer, "Img_Title")) {
        if (auto* sign = mv::SkeletonAnimation::createWithFiles("skeleton/menpai/menpai.json",
                                                                "skeleton/menpai/menpai.atlas", 1.0f)) {
            // The first animation plays once, and the second is queued behind it and loops until
            // the board goes.
            sign->setAnimation(0, closing ? "animation_close" : "animation_open", false);
            sign->addAnimation(0, closing ? "animation_close2" : "animation_open2", true);
            const mv::Size& size = title->getContentSize();
            sign->setPosition({size.width * title->getScaleX() / 2, size.height * title->getScaleY() / 2});
            sign->setScale(0.5f);
            title->addChild(sign);
        }
    }
    showPopAD(1.0f);
    mv::Widget* board = seekWidget(m_popLayer, "Panel_Board");
    mv::Widget* up = seekWidget(m_popLayer, "Panel_Board_Up");
    mv::Widget* down = seekWidget(m_popLayer, "Panel_Board_Down");
    if (native && board && up && down) {
        // The two halves move apart to make room for the native ad. The lower one gets a negative
        // y once it is taller than 92: a height of 150 gives -58.
        up->setPositionY(board->getContentSize().height);
        down->setPositionY(92.0f - down->getContentSize().height);
        GTools::showNativeWithRect(GTools::toWorldRect(board), true);
        delayExecute(this, 0.5f, [] { QelSDK::instance()->hideBannerAD(); });
    }
    // The button is searched for inside Panel_Board_Down, so the layout has to keep it there.
    if (mv::Widget* close = down ? seekWidget(down, "Btn_Close") : nullptr) {
        close->addTouchEventListener([this, closing](mv::Ref* sender, mv::TouchEventType type) {
            // The native ad is taken down on the press, before the closing animation starts on
            // release.
            if (type == mv::TouchEventType::Began) {
                QelSDK::instance()->hideNativeAd();
                ButtonAction(static_cast<mv::Node*>(sender));
                SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
            } else if (type == mv::TouchEventType::Ended) {
                closeFormAction(m_popLayer, false, "Panel_Bg", "Img_Center",
                                [this, closing](mv::Node*) { onBoardClosed(closing); });
            }
        });
        delayShowNode(close, 1.0f, FORM_SHOW_SPEED_NORMAL, false);
    }
}

// The pending mark and the shown flag are cleared before the day moves on; otherwise the next
// onEnter would arm the same board again.
void HallForm::onBoardClosed(bool closing) {
    m_popLayer = nullptr;
    if (m_popPanel)
        m_popPanel->setVisible(false);
    m_pendingBoard = PendingBoard::None;
    m_boardShown = false;
    if (closing)
        finishOneDay(nullptr);
    else
        openShop();
}

// The waiter's bubble was hidden by createUI and appears here. The state is set again because a
// board opened by a tap on a station arrives with the state still at Preparing.
void HallForm::openShop() {
    if (m_waiterBubble)
        m_waiterBubble->setVisible(true);
    for (mv::Widget* station : m_stations)
        if (station)
            station->setTouchEnabled(true);
    m_shopState = HallShopState_Open;
    startCustomers();
    SoundManage::instance()->playSound(hall_sound::kShopOpened, false, false);
    // A day without customers has nothing to wait for: its contest comes at once.
    if (GetMaxTaskPerDay() == 0 && !Player::getInstance()->getMatchFree())
        delayExecute(this, 1.5f, [this] { showFreeMatch(); });
}

// The Closing state makes onTouchModuleCallback return at once, so no station opens a screen
// during the half second before the fade. If the night scene cannot be created, the hall stays on
// stage.
void HallForm::finishOneDay(mv::Ref*) {
    m_shopState = HallShopState_Closing;
    runAction(mv::Sequence::create(mv::DelayTime::create(0.5f), mv::CallFunc::create([] {
                                       if (mv::Scene* night = NightScene::scene())
                                           mv::Director::getInstance().replaceSceneWithFade(night, 1.0f);
                                   })));
}

void HallForm::removePopLayer() {
    if (m_popLayer) {
        m_popLayer->removeFromParent();
        m_popLayer = nullptr;
    }
}
