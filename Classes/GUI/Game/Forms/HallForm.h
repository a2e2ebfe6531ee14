#pragma once

#include <array>
#include <string>
#include <vector>

#include "Common/StateReport.h"
#include "GUI/Form.h"
#include "engine/render/TexturePreloader.h"

class RoleArmature;
class AvatarRender;
class RewardShowRender;

namespace mv {
class ImageView;
class Ref;
}  // namespace mv

// The hall's day state. It only moves forward; a new scene of play starts a new hall at 0.
enum HallShopState : int {
    HallShopState_NotOpen = 0,    // check-in and cleaning
    HallShopState_Preparing = 1,  // the day's preparation task is pending; only its station acts
    HallShopState_Open = 2,       // customers arrive; every station opens its screen
    HallShopState_Closing = 3,    // close board, then the night
};

// The shop hall (window id 5), the centre of the game. The scene of play creates one hall and keeps
// it for its whole life; every screen of the day returns to it. Over it runs the game day: the
// check-in card and the cleaning in the morning, one preparation task at a station, the open board,
// customers walking in with their wishes, the star grade of every order sold, the contest tip once
// the day's quota is reached and, after the free contest, the close board that counts the day and
// hands over to the night.
//
// The hall owns none of the nodes it points at: they belong to its layout tree. Its timed steps are
// actions on itself or its widgets, so they stop when it leaves the stage; what must not be lost
// that way (a board still to come) is armed again on the next entry.
//
// The work is split by concern: HallForm.cpp (building, entering, stations, door, waiter),
// HallMorning.cpp (check-in and cleaning), HallDayRoutine.cpp (preparation task, boards, closing)
// and HallCustomers.cpp (customers, orders, grades, the tap hint).
class HallForm : public Form, public StateReporter {
public:
    // Ids of the modules with a station of their own.
    static constexpr int kCounterModule = 1;
    static constexpr int kFruitModule = 2;
    static constexpr int kContestModule = 3;
    static constexpr int kShelfModule = 4;
    static constexpr int kFrontDeskModule = 5;
    static constexpr int kBackDeskModule = 6;
    // The tag of the contest tip on the tips panel (the contest module's own tip).
    static constexpr int kContestTipTag = kContestModule;
    static constexpr float kCustomerInterval = 3.0f;

    static HallForm* createInst();
    // What the hall draws in its first frames besides its sheets' pages (the home screen decodes
    // them ahead, so the frame that builds the hall decodes nothing): the pictures of its layout,
    // of the morning's check-in card and skeleton, and of the avatar.
    static std::vector<std::string> firstPictures();
    // The screen before the hall decodes, in turn: the pages of the hall's sheets; then, with them
    // ready, the sheets themselves (what the constructor loads, then without decoding) and
    // firstPictures().
    static std::vector<mv::TexturePreloader::NameList> preloadPhases();
    static constexpr const char* kCheckInLayout = "ui/UI_CheckIn.csb";
    // The check-in clock's skeleton: these names with ".json" and ".atlas".
    static constexpr const char* kCheckInSkeleton = "skeleton/checkin/dakaji";

    ~HallForm() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void reportState(StateFields& fields) const override;

    // ---- the screen
    void createUI();
    void onTouchModuleCallback(int windowId);
    void onTouchStation(mv::Widget* station, int windowId);
    void openDoorNotify(mv::Ref* object);
    void closeDoorNotify(mv::Ref* object);
    void refreshRewardShow(mv::Ref* object);
    void refreshLock(mv::Ref* object);
    void setLayerTouchAble(bool touchable);
    void delayShowWaiterDialog();

    // ---- the day
    void newDayPrepare();
    void showDailyWorkBeforeShopOpened();
    void showRateAppDialog();
    void finishPreparedFruit(mv::Ref* object);
    void finishPreparedDesk(mv::Ref* object);
    void finishPreparedToy(mv::Ref* object);
    void showShopOpenAnimation();
    void showShopCloseAnimation();
    void finishOneDay(mv::Ref* object);

    // ---- the morning
    void showCheckInLayer();
    void showShopCleaningMode();
    void onTouchCleanerCallback(mv::Ref* sender, mv::TouchEventType type);
    void onTouchMopCallback(mv::Ref* sender, mv::TouchEventType type);
    bool checkFinishClean() const;
    void hideShopCleaningMode();
    void showCleaningGuide();
    void hideSlideGuide();

    // ---- customers and orders
    int GetMaxTaskPerDay() const;
    void createHeros(float unused);
    void onTouchHeroCallback(mv::Ref* customer, mv::TouchEventType type);
    void showEnterCakeModeSelect();
    void finishJob(mv::Ref* object);
    void denyJob(mv::Ref* object);
    void showFreeMatch();
    void showGuide(mv::Ref* object);
    void cancelGuide();
    void onScheduleGuide(float unused);

    // ---- for tests and the state line
    HallShopState getShopState() const { return m_shopState; }
    int getJobsDone() const { return m_jobsDone; }
    int getCleaningMode() const { return m_cleaningMode; }
    const std::vector<int>& getPendingModules() const { return m_pendingModules; }
    const std::vector<RoleArmature*>& getCustomers() const { return m_customers; }
    mv::Node* getPopLayer() const { return m_popLayer; }
    mv::Widget* getTipsPanel() const { return m_tipsPanel; }
    mv::Widget* getGamePanel() const { return m_gamePanel; }
    // The customers in the hall now, walking in or waiting (not those who have left).
    int customersInHall() const;

protected:
    HallForm();

private:
    // A board that is due: armed again on the next entry when the hall left the stage before it
    // showed.
    enum class PendingBoard { None, Open, Close };

    void bindStations();
    void addWaiter();
    void placeWaiter(const mv::Vec2& position);
    void refreshWaiter();
    void waiterSpeaks();
    void addShelfMiniature();
    void playDoor(const char* animation);
    int pendingToyModule() const;
    void bringCustomersUpToDate();
    void removeCustomers();
    void forgetCurrentCustomer();
    void addStationStar(mv::Widget* starWidget);
    void playWaiterVoice();
    // The module a station stands for: the desks their own module each, the shelf the toy
    // corner's module on a day whose task is one; otherwise the first module listing the window.
    int stationModule(const std::string& panelName, int windowId) const;
    // The window a station opens: the toy corner from the shelf while a toy task is pending.
    int stationWindow(const std::string& panelName, int windowId) const;
    void finishPrepared(int windowId);
    void completePendingModule(int moduleId);
    void scheduleOpenBoard();
    void addTip(int moduleId);
    void removeTip(int tag);
    mv::Widget* tipStation(int moduleId) const;
    void showBoard(bool closing);
    void onBoardClosed(bool closing);
    void openShop();
    void startCustomers();
    void stopCustomers();
    void removePopLayer();
    void punchCard(mv::Widget* card);
    mv::ImageView* cleaningTool() const;
    std::vector<mv::ImageView*>& cleaningItems();
    const std::vector<mv::ImageView*>& cleaningItems() const;
    void onTouchTool(mv::Ref* sender, mv::TouchEventType type);
    void onOrderResult(int result);
    int currentDay() const;

    mv::Node* m_root = nullptr;
    mv::Widget* m_gamePanel = nullptr;
    mv::Widget* m_tipsPanel = nullptr;
    mv::Widget* m_touchPanel = nullptr;
    mv::Widget* m_popPanel = nullptr;
    mv::Node* m_popLayer = nullptr;
    mv::Widget* m_cleaningPanel = nullptr;
    mv::Widget* m_waiterBubble = nullptr;
    std::array<mv::Widget*, 7> m_stations{};
    std::vector<RoleArmature*> m_customers;
    HallShopState m_shopState = HallShopState_NotOpen;
    int m_jobsDone = 0;
    bool m_built = false;
    std::vector<mv::ImageView*> m_rubbishItems;
    std::vector<mv::ImageView*> m_waterItems;
    int m_cleaningMode = 0;
    AvatarRender* m_waiter = nullptr;
    RewardShowRender* m_shelfMiniature = nullptr;
    std::vector<int> m_pendingModules;
    std::vector<int> m_modulesGiven;
    bool m_hintShown = false;

    PendingBoard m_pendingBoard = PendingBoard::None;
    bool m_boardShown = false;
    bool m_customersRunning = false;
    int m_served = 0;
    int m_lastStars = 0;
    // The station whose tap is being handled (onTouchModuleCallback takes only the window id).
    std::string m_touchedStation;
};
