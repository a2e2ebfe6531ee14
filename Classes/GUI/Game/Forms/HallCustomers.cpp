// The customers of the hall: one walks in every 3 seconds while the shop is open, up to the day's
// quota; a tapped customer's order is accepted or refused in the model-choice popup; a finished
// order is graded and the customer walks out; the quota brings the free contest's tip.
#include <algorithm>

#include "Common/GTools.h"
#include "Common/SaveManage.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/Game/Forms/HallCustomerDraw.h"
#include "GUI/Game/Forms/HallForm.h"
#include "GUI/Game/Forms/HallSounds.h"
#include "GUI/Game/Forms/SelectModelForm.h"
#include "GUI/GameScene.h"
#include "GUI/PopupFactory.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "Json/DailyTask.h"
#include "Json/ItemList.h"
#include "Json/Module.h"
#include "Json/Role.h"
#include "Json/RoleList.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Log.h"

namespace {

// The two keys let the arrivals and the hint be stopped separately.
constexpr const char* kCustomerSchedule = "hall.createHeros";
constexpr const char* kGuideSchedule = "hall.onScheduleGuide";
constexpr float kCustomerScale = 1.1f;
constexpr int kCustomerZ = -3;
// The customers' record repeats the eighth day's from the ninth day on.
constexpr int kLastCustomerRecord = 8;

// Null when the guide window is not open, so callers test the result before use.
UIGuideForm* guide() {
    return dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE));
}

// The voices are indexed by role id, so an id outside 0 to 3 must not reach the table. Callers
// take null as silence.
const hall_sound::CustomerVoices* voicesOf(const RoleArmature* customer) {
    const Role* role = customer ? customer->getRole() : nullptr;
    if (!role || role->getRoleID() < 0 || role->getRoleID() >= HallCustomerDraw::kRoleCount)
        return nullptr;
    return &hall_sound::kCustomerVoices[role->getRoleID()];
}

bool moduleExists(int id) {
    return ItemList::getInstance()->getModuleByID(id) != nullptr;
}

const DailyTask* customerRecord(int day) {
    return ItemList::getInstance()->getDailyTaskByID(HallCustomerDraw::recordDay(day, kLastCustomerRecord));
}

}  // namespace

// A day without a record has a quota of 0, so no one walks in.
int HallForm::GetMaxTaskPerDay() const {
    const DailyTask* task = customerRecord(currentDay());
    return task ? HallCustomerDraw::quota(*task, moduleExists) : 0;
}

// Customers on their way out remain in m_customers and are skipped here, so this can be lower than
// the list's size.
int HallForm::customersInHall() const {
    int count = 0;
    for (const RoleArmature* customer : m_customers)
        if (!customer->getIsGoingBack())
            ++count;
    return count;
}

void HallForm::startCustomers() {
    // The schedule waits a full interval before its first call, so the first customer is brought
    // in directly.
    createHeros(0);
    schedule([this](float dt) { createHeros(dt); }, kCustomerInterval, kCustomerSchedule);
}

void HallForm::stopCustomers() {
    unschedule(kCustomerSchedule);
}

void HallForm::bringCustomersUpToDate() {
    for (RoleArmature* customer : m_customers) {
        // A walking customer is put at the end of the walk, and one that is ready shows its order.
        // Customers in other states are left alone.
        if (customer->getRoleStatus() == RoleArmature::kWalking)
            customer->finishWalkInstance();
        else if (customer->getRoleStatus() == RoleArmature::kReady)
            customer->showDialog(0);
    }
}

void HallForm::removeCustomers() {
    // Has to run while m_customers is still filled, because it looks the current customer up in
    // that list.
    forgetCurrentCustomer();
    for (auto it = m_customers.rbegin(); it != m_customers.rend(); ++it)
        (*it)->removeFromParent();
    m_customers.clear();
}

void HallForm::forgetCurrentCustomer() {
    // The customers go with the hall's layout; the order must not keep pointing at one of them.
    Player* player = Player::getInstance();
    // Only a customer of this hall is cleared from the player; a current role from elsewhere
    // stays.
    if (std::find(m_customers.begin(), m_customers.end(), player->getCurrentRole()) != m_customers.end())
        player->setCurrentRole(nullptr);
}

void HallForm::createHeros(float) {
    if (m_shopState != HallShopState_Open || !m_gamePanel)
        return;
    // Compares the length of the whole list, including customers already walking out. With a quota
    // of 3, a fourth does not come just because one of the three was served.
    if (static_cast<int>(m_customers.size()) >= GetMaxTaskPerDay())
        return;
    const DailyTask* task = customerRecord(currentDay());
    if (!task)
        return;
    // A customer without a role is entered as -1, which matches no character but still counts, so
    // the list's length remains the index of the next customer.
    std::vector<int> come;
    for (const RoleArmature* customer : m_customers)
        come.push_back(customer->getRole() ? customer->getRole()->getRoleID() : -1);
    const std::optional<HallCustomerOrder> order =
        HallCustomerDraw::next(*task, come, m_modulesGiven, moduleExists, HallCustomerDraw::gameRandom);
    if (!order)
        return;
    const Module* module = ItemList::getInstance()->getModuleByID(order->moduleId);
    RoleArmature* customer =
        RoleArmature::create(RoleList::getInstance()->getRoleByID(order->roleId), kCustomerScale);
    if (!module || !customer) {
        mv::logError("HallForm: customer %d (station %d) could not be made", order->roleId, order->moduleId);
        return;
    }
    // Each module path owns a pair of walking paths, odd for coming and even for leaving: path 3
    // gives 5 and 6. A module without a positive path id uses path 1, that is 1 and 2.
    const int path = module->getPathID() > 0 ? module->getPathID() : 1;
    customer->setGoPathID(2 * path - 1);
    customer->setGobackPathID(2 * path);
    customer->setModuleID(order->moduleId);
    customer->setModelID(order->modelId);
    customer->setAssistID(order->colourId);
    m_gamePanel->addChild(customer, kCustomerZ);
    customer->startGo();
    customer->setTouchCallback(
        [this](mv::Ref* sender, mv::TouchEventType type) { onTouchHeroCallback(sender, type); });
    delayExecute(this, 1.5f,
                 [] { SoundManage::instance()->playSound(hall_sound::kCustomerWelcome, false, false); });
    m_customers.push_back(customer);
}

void HallForm::onTouchHeroCallback(mv::Ref* sender, mv::TouchEventType) {
    auto* customer = dynamic_cast<RoleArmature*>(sender);
    if (!customer)
        return;
    cancelGuide();
    customer->setTouchEnabled(false);
    // The counted reference keeps the customer alive until the delayed call, even if the hall
    // removes it within the half second.
    mv::RefPtr<RoleArmature> keep(customer);
    delayExecute(this, 0.5f, [keep] { keep->setTouchEnabled(true); });
    if (const hall_sound::CustomerVoices* voices = voicesOf(customer))
        SoundManage::instance()->playSound(voices->greeting[GTools::random(0, 2)], false, false);
    // The popup's result, finishJob and denyJob all find their customer through the player, so
    // this must be set before the popup opens.
    Player::getInstance()->setCurrentRole(customer);
    customer->acceptOrder();
    // Opened through a delayed call, so the touch handler does not build the popup itself.
    delayExecute(this, 0.0f, [this] { showEnterCakeModeSelect(); });
}

void HallForm::showEnterCakeModeSelect() {
    SelectModelForm* popup = SelectModelForm::createInst();
    if (!popup) {
        mv::logError("HallForm: the model choice could not be opened; the customer keeps waiting");
        showGuide(nullptr);
        return;
    }
    // The listener is attached before the popup is shown, so no answer can arrive without a
    // receiver.
    popup->setResultListener([this](int result) { onOrderResult(result); });
    popup->show();
}

void HallForm::onOrderResult(int result) {
    // A chosen model leads on to the ingredients window and schedules no hint. A refusal ends the
    // job first, and like any other result it then starts the wait for the next hint.
    if (result == SelectModelForm::kModelChosen) {
        if (GameScene* scene = GameScene::running())
            scene->showWinForm(WINDOW_GET_MATERIAL);
        return;
    }
    if (result == SelectModelForm::kRefused) {
        // Cuts off what is still playing, such as the greeting, before the refusal is spoken.
        SoundManage::instance()->stopSound();
        if (RoleArmature* customer = Player::getInstance()->getCurrentRole()) {
            customer->setTouchEnabled(false);
            // A customer that no longer stands cannot be picked by onScheduleGuide. This and the
            // voice come before denyJob, which resets the player's order.
            customer->setIsStand(false);
            if (const hall_sound::CustomerVoices* voices = voicesOf(customer))
                SoundManage::instance()->playSound(voices->refusal, false, false);
        }
        denyJob(nullptr);
    }
    showGuide(nullptr);
}

void HallForm::finishJob(mv::Ref*) {
    if (m_shopState != HallShopState_Open)
        return;
    RoleArmature* customer = Player::getInstance()->getCurrentRole();
    if (!customer) {
        // The till may finish an order whose customer is gone (a restart): there is nothing to grade.
        mv::logWarn("HallForm: an order was finished without a customer; nothing is graded");
        return;
    }
    customer->setIsStand(false);
    if (m_popPanel)
        m_popPanel->setVisible(true);
    // The rest waits for the grade window to close. The job is counted only then, and the customer
    // is looked up again because the hall may have removed it in the meantime.
    PopupFactory::showGrade([this](int stars) {
        ++m_jobsDone;
        ++m_served;
        m_lastStars = stars;
        if (RoleArmature* current = Player::getInstance()->getCurrentRole()) {
            if (const hall_sound::CustomerVoices* voices = voicesOf(current))
                SoundManage::instance()->playSound(voices->thanks, false, false);
            current->happyAndGoBack();
        }
        // Comes after the voice and the walk out, which still need the current customer.
        Player::getInstance()->reset();
        // Served and refused customers both count: with a quota of 4, three served and one refused
        // bring the contest's tip.
        if (m_jobsDone >= GetMaxTaskPerDay())
            delayExecute(this, 2.0f, [this] { showFreeMatch(); });
        if (m_popPanel)
            m_popPanel->setVisible(false);
    });
}

void HallForm::denyJob(mv::Ref*) {
    ++m_jobsDone;
    if (RoleArmature* customer = Player::getInstance()->getCurrentRole())
        customer->denyAndGoBack();
    Player::getInstance()->reset();
    // Skipped when the contest is already free, so a late refusal does not announce it again.
    if (m_jobsDone >= GetMaxTaskPerDay() && !Player::getInstance()->getMatchFree())
        delayExecute(this, 1.5f, [this] { showFreeMatch(); });
}

void HallForm::showFreeMatch() {
    // The tag check keeps a second call from adding the tip twice. The contest is set free even
    // when there is no panel for the tip.
    if (m_tipsPanel && !m_tipsPanel->getChildByTag(kContestTipTag))
        addTip(kContestModule);
    Player::getInstance()->setMatchFree(true);
}

void HallForm::showGuide(mv::Ref*) {
    if (m_hintShown)
        return;
    // Drops a hint that is still pending, so the 2 seconds count from the latest call.
    cancelGuide();
    scheduleOnce([this](float dt) { onScheduleGuide(dt); }, 2.0f, kGuideSchedule);
}

void HallForm::cancelGuide() {
    // Clearing the flag lets showGuide schedule a new hint; while it is set, showGuide returns at
    // once.
    m_hintShown = false;
    // The morning's own hints (the card's drag, the cleaning's indicator) stay while they run.
    if (m_shopState != HallShopState_NotOpen)
        if (UIGuideForm* hints = guide())
            hints->autoHideGuide();
    unschedule(kGuideSchedule);
}

void HallForm::onScheduleGuide(float) {
    const bool anyStanding = std::any_of(m_customers.begin(), m_customers.end(),
                                         [](const RoleArmature* customer) { return customer->getIsStand(); });
    // With nobody standing the wait starts over, so the hall is checked again every 2 seconds
    // until someone can be pointed at.
    if (!anyStanding) {
        showGuide(nullptr);
        return;
    }
    RoleArmature* chosen = nullptr;
    // Only standing customers are chosen, and one stands: the draw ends.
    while (!chosen && !m_hintShown && m_jobsDone < GetMaxTaskPerDay()) {
        RoleArmature* candidate =
            m_customers[static_cast<size_t>(GTools::random(0, static_cast<int>(m_customers.size())))];
        // Candidates that do not stand are drawn again. Setting m_hintShown marks the hint as on
        // screen until cancelGuide clears it.
        if (candidate->getIsStand()) {
            chosen = candidate;
            m_hintShown = true;
        }
    }
    // Nothing is chosen once the day's jobs are done; then no hint appears and none is scheduled
    // again.
    if (chosen)
        if (UIGuideForm* hints = guide())
            hints->showClick(GTools::toWorldPoint(chosen) + mv::Vec2(0, 120));
}
