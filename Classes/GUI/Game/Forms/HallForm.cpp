/*
 * Builds the shop hall from its layout, brings it up to date whenever it returns to the stage, and
 * turns taps on its stations into screens. The first onEnter runs createUI, which ends by starting
 * the day; later entries refresh the customers, read the day state and arm a board that is still
 * due. A tap runs from the listener set in bindStations through onTouchStation and, a second
 * later, into onTouchModuleCallback, which carries out what hall_station::decide answers.
 * m_shopState, m_pendingModules and m_pendingBoard are shared with the day routine. Widgets are
 * looked up by name and may be null, so they are tested before use.
 */
#include "GUI/Game/Forms/HallForm.h"

#include <algorithm>
#include <new>
#include <string>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Common/ResourceManager.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/Control/AvatarRender.h"
#include "GUI/Game/Forms/HallSounds.h"
#include "GUI/Game/Forms/HallStations.h"
#include "GUI/Game/Forms/RewardShowRender.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "Json/ItemList.h"
#include "Json/Module.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/skeleton/Atlas.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr const char* kHallLayout = "ui/UI_Hall.csb";
constexpr const char* kStarEffect = "animation/effect_wancheng_star.plist";
// Above the desks, which createUI puts at 7 in the same panel.
constexpr int kWaiterBubbleZ = 101;
constexpr int kPopPanelZ = 20;
constexpr int kTipsPanelZ = 20;
constexpr int kEffectZ = 100;

// Ties a notification to the method that handles it. The constructor subscribes from this table
// and the destructor unsubscribes from it, so a new entry needs no other change to be added and
// removed in step.
struct Observed {
    const char* name;
    void (HallForm::*handler)(mv::Ref*);
};
// In the order the hall observes them.
const Observed kObserved[] = {
    {notify::kOpenDoor, &HallForm::openDoorNotify},
    {notify::kCloseDoor, &HallForm::closeDoorNotify},
    {notify::kFinishJob, &HallForm::finishJob},
    {notify::kFinishPrepareToy, &HallForm::finishPreparedToy},
    {notify::kFinishPrepareFruit, &HallForm::finishPreparedFruit},
    {notify::kFinishPrepareDesk, &HallForm::finishPreparedDesk},
    {notify::kRefreshRewardShow, &HallForm::refreshRewardShow},
    {notify::kShowRoleGuid, &HallForm::showGuide},
};

}  // namespace

// Observing starts here, before any widget exists, so a handler can run while the member pointers
// are still null and has to test them.
HallForm::HallForm() : Form(WINDOW_HALL) {
    ResourceManager::getInstance()->loadResourceByScene(Resource_HallScenery);
    ResourceManager::getInstance()->loadResourceByScene(Resource_Hall);
    for (const Observed& observed : kObserved) {
        auto handler = observed.handler;
        mv::NotificationCenter::getInstance().addObserver(
            this, observed.name, [this, handler](mv::Ref* object) { (this->*handler)(object); });
    }
}

// The observers hold a plain pointer to this hall and must be gone before it is. The vectors are
// just emptied, because the items in them belong to the layout tree.
HallForm::~HallForm() {
    for (const Observed& observed : kObserved)
        mv::NotificationCenter::getInstance().removeObserver(this, observed.name);
    m_rubbishItems.clear();
    m_waterItems.clear();
    forgetCurrentCustomer();
    ResourceManager::getInstance()->delayClearMemory();
}

HallForm* HallForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) HallForm());
}

// Names the same two resource sets as the constructor; a set added there but not here would not be
// prepared ahead.
std::vector<mv::TexturePreloader::NameList> HallForm::preloadPhases() {
    return ResourceManager::preloadLists({Resource_HallScenery, Resource_Hall}, &HallForm::firstPictures);
}

std::vector<std::string> HallForm::firstPictures() {
    std::vector<std::string> pictures = AvatarRender::firstPictures();
    for (const char* layout : {kHallLayout, kCheckInLayout}) {
        for (std::string& picture : mv::LayoutReader::listPictures(layout))
            pictures.push_back(std::move(picture));
    }
    // If the skeleton's atlas cannot be loaded, its page is left out and the other pictures are
    // still returned.
    if (std::shared_ptr<mv::Atlas> atlas = mv::Atlas::load(std::string(kCheckInSkeleton) + ".atlas"))
        pictures.push_back(atlas->getPagePath());
    return pictures;
}

bool HallForm::init() {
    return Form::init();
}

// m_built separates the first entry, which creates the hall, from each return out of another
// screen, which must keep the day's progress.
void HallForm::onEnter() {
    Form::onEnter();
    // The cast gives null both when no guide form is open and when the form found is of another
    // type.
    if (auto* guide = dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE)))
        guide->autoHideGuide();

    if (!m_built) {
        Player::getInstance()->reset();
        createUI();
    } else {
        // Comes before startCustomers, so the customers already present are settled before new
        // ones are let in.
        bringCustomersUpToDate();
        if (m_shopState == HallShopState_Open) {
            startCustomers();
            // A one-time request, cleared as it is read, so that a later entry does not begin the
            // closing again. It is looked at only while the shop is open; before that it stays
            // set.
            if (Player::getInstance()->getShopClose()) {
                Player::getInstance()->setShopClose(false);
                m_shopState = HallShopState_Closing;
                removeTip(kContestTipTag);
                m_pendingBoard = PendingBoard::Close;
            }
        }
        // Covers a day whose task was completed, or that had none, without the shop having opened
        // yet.
        if (m_shopState == HallShopState_Preparing && m_pendingModules.empty())
            m_pendingBoard = PendingBoard::Open;
        // A board whose delay was cut short by the hall leaving the stage comes now.
        if (m_pendingBoard != PendingBoard::None && !m_boardShown)
            scheduleOpenBoard();
        refreshWaiter();
    }
    refreshLock(nullptr);
    // Stops a guide left from the previous stay, so that the one started a second later does not
    // run beside it.
    cancelGuide();
    delayExecute(this, 1.0f, [this] { showGuide(nullptr); });
}

// The bubble's timing starts after the scene transition, so none of its first pause is spent
// behind the fade.
void HallForm::onEnterTransitionDidFinish() {
    Form::onEnterTransitionDidFinish();
    delayShowWaiterDialog();
}

// The order matters: the waiter is created before the marker places it, the bubble is found before
// bindStations gives it a listener, and the day starts last, when the panels it uses are known.
void HallForm::createUI() {
    m_root = loadLayout(kHallLayout);
    // The day still starts, and through it m_built is set, so later entries do not try the layout
    // again.
    if (!m_root) {
        mv::logError("HallForm: the hall's layout could not be built; the day starts without it");
        newDayPrepare();
        return;
    }
    addChild(m_root);

    m_gamePanel = seekWidget(m_root, "Panel_Game");
    m_popPanel = seekWidget(m_root, "Panel_Pop");
    if (m_popPanel) {
        m_popPanel->setLocalZOrder(kPopPanelZ);
        m_popPanel->setVisible(false);
    }
    m_cleaningPanel = seekWidget(m_root, "Panel_Clearing");
    if (m_cleaningPanel) {
        m_cleaningPanel->setLocalZOrder(0);
        hideWidgetItem(m_cleaningPanel);
    }

    mv::Widget* dot2 = m_popPanel ? seekWidget(m_popPanel, "Img_Dot2_Prop") : nullptr;
    GTools::autoLayoutNode(dot2, 4);
    for (const char* name : {"Img_Cleaner", "Img_Mop"}) {
        mv::Widget* tool = m_popPanel ? seekWidget(m_popPanel, name) : nullptr;
        if (!tool)
            continue;
        // The tool's place in the layout is stored as text before the tool is moved onto
        // Img_Dot2_Prop below; after the move it could no longer be read from the widget.
        tool->setTagData(qel::QelUtils::pointToString(tool->getPosition()));
        if (std::string(name) == "Img_Cleaner")
            tool->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onTouchMopCallback(sender, type); });
        else
            tool->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onTouchCleanerCallback(sender, type); });
        tool->setTouchEnabled(true);
        hideWidgetItem(tool);
        // A negative z draws the sparkle behind the tool it is attached to.
        if (mv::Node* sparkle = tool->getChildByName("Particle_Prop"))
            sparkle->setLocalZOrder(-1);
        if (dot2)
            tool->setPosition(dot2->getPosition());
    }

    m_touchPanel = seekWidget(m_root, "Panel_Touch");
    addWaiter();

    m_waiterBubble = seekWidget(m_root, "Img_Waiter_Dialog");
    if (m_waiterBubble && m_gamePanel) {
        // The extra reference keeps the bubble alive between leaving its old parent and joining
        // the new one; without it the removal could free the widget. Passing false keeps its
        // actions and listeners.
        mv::RefPtr<mv::Widget> keep(m_waiterBubble);
        m_waiterBubble->removeFromParentAndCleanup(false);
        m_gamePanel->addChild(m_waiterBubble, kWaiterBubbleZ);
        m_waiterBubble->setScale(0.0f);
        m_waiterBubble->setVisible(false);
    }

    if (m_gamePanel) {
        // Lower values are drawn first: Img_Air at -3 lies behind Img_Door at -2, and the desks at
        // 7 cover everything else placed here.
        const std::pair<const char*, int> scenery[] = {{"Img_Air", -3},      {"Img_Door", -2},
                                                       {"Img_Hall_Bg1", -1}, {"Img_Hall_Bg2", -1},
                                                       {"Img_Bar", 2},       {"Img_RewardShow", 2}};
        for (const auto& [name, z] : scenery)
            GTools::setWidgetZOrder(m_gamePanel, name, z);
        addShelfMiniature();
        const std::pair<const char*, int> front[] = {
            {"Img_Cabinet", 2}, {"Img_Desk1", 7}, {"Img_Desk2", 7}, {"Img_Sales", 6}};
        for (const auto& [name, z] : front)
            GTools::setWidgetZOrder(m_gamePanel, name, z);
        // The marker only tells where the waiter stands; it is hidden, and its position goes to
        // the avatar that addWaiter left at (0, 0).
        if (mv::Widget* marker = seekWidget(m_gamePanel, "Img_Waiter")) {
            marker->setLocalZOrder(0);
            marker->setVisible(false);
            placeWaiter(marker->getPosition());
        }
    }

    m_tipsPanel = seekWidget(m_root, "Panel_Tips");
    if (m_tipsPanel)
        m_tipsPanel->setLocalZOrder(kTipsPanelZ);

    bindStations();
    newDayPrepare();
}

// Slot i of m_stations belongs to entry i of kStations, so the table may not grow past the seven
// slots of the array. A panel missing from the layout leaves a null slot, which the loops over
// m_stations skip.
void HallForm::bindStations() {
    for (size_t i = 0; i < hall_station::kStations.size(); ++i) {
        const hall_station::Station& station = hall_station::kStations[i];
        mv::Widget* panel = m_touchPanel ? seekWidget(m_touchPanel, station.panel) : nullptr;
        m_stations[i] = panel;
        if (!panel)
            continue;
        panel->setTouchEnabled(true);
        // Copied so that the listener carries its own window id after the loop has ended.
        const int windowId = station.windowId;
        panel->addTouchEventListener([this, windowId](mv::Ref* sender, mv::TouchEventType type) {
            if (type == mv::TouchEventType::Ended)
                onTouchStation(static_cast<mv::Widget*>(sender), windowId);
        });
    }
    if (m_waiterBubble)
        m_waiterBubble->addTouchEventListener([this](mv::Ref* sender, mv::TouchEventType type) {
            // The bubble shows only once the shop is open; before that it takes no touch at all.
            if (type == mv::TouchEventType::Ended && m_shopState == HallShopState_Open)
                onTouchStation(static_cast<mv::Widget*>(sender), WINDOW_ACTOR_AVATAR);
        });
}

// Answers a tap at once with a sound, stars and the waiter, and opens the screen a second later.
// The bubble is not in the station table, so entry is null for it and the waiter's star and voice
// are used.
void HallForm::onTouchStation(mv::Widget* station, int windowId) {
    if (!station)
        return;
    SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
    const std::string name = station->getName();
    const hall_station::Station* entry = hall_station::find(name);
    const char* starName = entry ? entry->starWidget : hall_station::kWaiterStar;
    // A station that carries its own star needs no search through the layout.
    mv::Widget* star = std::string(starName) == name ? station : seekWidget(m_root, starName);
    addStationStar(star);
    if (name == "Panel_Bar")
        waiterSpeaks();
    else if (entry ? entry->waiterVoice : true)
        playWaiterVoice();
    // The name is captured by value because the local string is gone when the delay ends.
    // m_touchedStation is filled just for the length of the call, so a later direct call of
    // onTouchModuleCallback does not see an old station.
    delayExecute(station, 1.0f, [this, name, windowId] {
        m_touchedStation = name;
        onTouchModuleCallback(windowId);
        m_touchedStation.clear();
    });
}

void HallForm::addStationStar(mv::Widget* starWidget) {
    if (!starWidget)
        return;
    const mv::Size& size = starWidget->getContentSize();
    const mv::Vec2 centre =
        GTools::toWorldPoint(starWidget) +
        mv::Vec2(size.width * starWidget->getScaleX(), size.height * starWidget->getScaleY()) * 0.5f;
    // The particles become a child of the hall, so the world position is converted into the hall's
    // own space first.
    addParticleOnNode(kStarEffect, this, convertToNodeSpace(centre), kEffectZ);
}

void HallForm::playWaiterVoice() {
    // A draw of 0 gives kWaiterHello; anything higher gives kWaiterDressMe.
    const int r = GTools::random(0, 2);
    SoundManage::instance()->playSound(r > 0 ? hall_sound::kWaiterDressMe : hall_sound::kWaiterHello, false,
                                       false);
}

// Does nothing before the preparation starts or once the closing has begun. Otherwise decide gets
// the state, the window, the module and the pending list, and its answer may complete a task, arm
// the open board and show a window, in that order.
void HallForm::onTouchModuleCallback(int windowId) {
    if (m_shopState == HallShopState_NotOpen || m_shopState == HallShopState_Closing)
        return;
    const int moduleId = stationModule(m_touchedStation, windowId);
    const hall_station::Outcome outcome = hall_station::decide(
        m_shopState, stationWindow(m_touchedStation, windowId),
        moduleId ? ItemList::getInstance()->getModuleByID(moduleId) : nullptr, m_pendingModules);
    // In an outcome, 0 means that no task is completed and a negative window means that nothing is
    // shown.
    if (outcome.completes != 0)
        completePendingModule(outcome.completes);
    // The state remains Preparing here; openShop changes it once the board is closed.
    if (outcome.opensBoard) {
        m_pendingBoard = PendingBoard::Open;
        scheduleOpenBoard();
    }
    if (outcome.shows >= 0)
        if (GameScene* scene = GameScene::running())
            scene->showWinForm(outcome.shows);
}

// Tries the station's own module, then a pending toy task, then the window alone. The result 0
// stands for no module, and the caller passes a null module on.
int HallForm::stationModule(const std::string& panelName, int windowId) const {
    ItemList* items = ItemList::getInstance();
    if (const hall_station::Station* station = hall_station::find(panelName)) {
        // The two desks both open the desk screen; each stands for its own desk module.
        if (station->ownModule != 0) {
            // The own module counts only if it lists the tapped window; otherwise the search goes
            // on below.
            const Module* own = items->getModuleByID(station->ownModule);
            if (own && std::find(own->getWindowID().begin(), own->getWindowID().end(), windowId) !=
                           own->getWindowID().end())
                return own->getModuleID();
        }
        if (panelName == hall_station::kToyStation && m_shopState == HallShopState_Preparing)
            if (int toy = pendingToyModule(); toy != 0)
                return toy;
    }
    const Module* module = items->getModuleByWindowID(windowId);
    return module ? module->getModuleID() : 0;
}

// Uses the same condition as the toy case in stationModule, so the module and the window given to
// decide agree. Change both together.
int HallForm::stationWindow(const std::string& panelName, int windowId) const {
    if (panelName == hall_station::kToyStation && m_shopState == HallShopState_Preparing &&
        pendingToyModule() != 0)
        return WINDOW_TOY;
    return windowId;
}

int HallForm::pendingToyModule() const {
    for (int id : m_pendingModules)
        if (hall_station::isToyModule(id))
            return id;
    return 0;
}

void HallForm::openDoorNotify(mv::Ref*) {
    playDoor("aniOpenDoor");
}

void HallForm::closeDoorNotify(mv::Ref*) {
    playDoor("aniCloseDoor");
}

// Each call creates a fresh timeline from the hall's layout and plays the named part once. The
// sound is heard even if the timeline could not be created, but not without the game panel.
void HallForm::playDoor(const char* animation) {
    if (!m_gamePanel)
        return;
    if (mv::Timeline* timeline = mv::LayoutReader::createTimeline(kHallLayout)) {
        m_gamePanel->runAction(timeline);
        timeline->play(animation, false);
    }
    SoundManage::instance()->playSound(RES_SOUND_SHOP_DOOR, false, false);
}

void HallForm::refreshLock(mv::Ref*) {}

// Used by finishPrepared to block taps during the second before the open board. The bubble is not
// in m_stations and has to be switched separately.
void HallForm::setLayerTouchAble(bool touchable) {
    for (mv::Widget* station : m_stations)
        if (station)
            station->setTouchEnabled(touchable);
    if (m_waiterBubble)
        m_waiterBubble->setTouchEnabled(touchable);
}

void HallForm::delayShowWaiterDialog() {
    if (!m_waiterBubble)
        return;
    // Each entry starts the loop anew; without the stop, a second loop would scale the bubble
    // against the first.
    m_waiterBubble->stopAllActions();
    m_waiterBubble->setTouchEnabled(true);
    m_waiterBubble->setScale(0.0f);
    // One round takes 8.75 seconds: 5 hidden, 0.55 growing with a small bounce, 3 at full size and
    // 0.2 shrinking back to zero.
    m_waiterBubble->runAction(mv::RepeatForever::create(mv::Sequence::create(
        mv::DelayTime::create(5.0f), mv::ScaleTo::create(0.4f, 1.05f), mv::ScaleTo::create(0.1f, 0.95f),
        mv::ScaleTo::create(0.05f, 1.0f), mv::DelayTime::create(3.0f), mv::ScaleTo::create(0.2f, 0.0f))));
}

// A save without a day gives 0 and is raised to 1, so callers never get a day below 1.
int HallForm::currentDay() const {
    return std::max(1, SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0));
}

void HallForm::reportState(StateFields& fields) const {
    fields.set("daystate", static_cast<int>(m_shopState));
    // Pending ids are joined with commas: 2 and 5 give "2,5", and an empty list gives "-", so the
    // field always has a value.
    std::string task;
    for (int id : m_pendingModules)
        task += (task.empty() ? "" : ",") + std::to_string(id);
    fields.set("task", task.empty() ? "-" : task);
    fields.set("customers", customersInHall());
    fields.set("served", m_served);
    fields.set("quota", GetMaxTaskPerDay());
    fields.set("stars", m_lastStars);
}

// On failure m_waiter stays null, and placeWaiter, refreshWaiter and waiterSpeaks then do nothing.
// It is also reset when the avatar exists but has no panel, since nothing would own the node.
void HallForm::addWaiter() {
    m_waiter = AvatarRender::create();
    if (!m_waiter || !m_gamePanel) {
        mv::logWarn("HallForm: the shop assistant could not be dressed; the counter stays empty");
        m_waiter = nullptr;
        return;
    }
    m_waiter->playActorStandAnimation();
    m_waiter->setScale(0.5f);
    m_waiter->setPosition({0, 0});
    m_gamePanel->addChild(m_waiter, 0);
}

void HallForm::placeWaiter(const mv::Vec2& position) {
    if (m_waiter)
        m_waiter->setPosition(position);
}

void HallForm::refreshWaiter() {
    if (m_waiter)
        m_waiter->refreshAvatar();
}

void HallForm::waiterSpeaks() {
    if (m_waiter)
        m_waiter->playActorSpeakAnimation();
}

// The miniature of the prize shelf hangs on the shelf's board once it is part of the game.
void HallForm::addShelfMiniature() {
    // Needs m_gamePanel, which createUI has tested before the call. The miniature joins the
    // marker's parent, because the marker's position is given in that parent's space.
    mv::Widget* marker = seekWidget(m_gamePanel, "Img_RewardShow");
    if (!marker || !marker->getParent())
        return;
    m_shelfMiniature = RewardShowRender::create();
    if (!m_shelfMiniature)
        return;
    m_shelfMiniature->setPosition(marker->getPosition());
    marker->getParent()->addChild(m_shelfMiniature, 2);
}

// The notification can arrive before the miniature exists or when it could not be created; it is
// then ignored.
void HallForm::refreshRewardShow(mv::Ref*) {
    if (m_shelfMiniature)
        m_shelfMiniature->updateRewardShow();
}
