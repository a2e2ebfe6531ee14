/*
 * Lets the child drag an icing bottle onto the piece and then lay a cookie on top. A drop on
 * Panel_Collision starts the pour; its end stores the chosen icing with the player, while the
 * bottle's put-in callback fades the iced picture in and then brings the side dish. The cookie can
 * be dragged from then on, and reaching the model ends the step. A locked bottle leads to a dialog
 * instead, and a watched video to a gift popup and a fresh look at the locks. m_stage records how
 * far the child has come.
 */
#include "GUI/Game/Forms/ChooseIcingForm.h"

#include <new>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/QelUtils.h"
#include "Entity/Player.h"
#include "GUI/AlertDialog.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/Control/IcingBottle.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "Json/DonutModel.h"
#include "Json/Icing.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr const char* kLayout = "ui/UI_Choose_Icing.csb";
constexpr float kHintDelay = 2.0f;
constexpr int kHeldZOrder = 100;
constexpr float kHomeSeconds = 0.2f;
// From the drop to the pour, and to its sound.
constexpr float kPourDelay = 1.0f;
constexpr float kPourSoundDelay = 1.5f;
constexpr float kIcingFadeSeconds = 1.5f;
constexpr float kSideDishDelay = 1.0f;
constexpr float kShadowBackDelay = 0.3f;
constexpr float kDoneDelay = 0.5f;
constexpr float kVideoGiftDelay = 1.0f;
constexpr int kMakeIcingMessage = 18;
constexpr int kSoundLockedBottle = 350;
constexpr int kSoundPickUp = 151;
constexpr int kSoundIcingPour = 354;
constexpr int kSideDishOffsetFifths = 3;
constexpr const char* kVideoGiftPicture = "imgs/common/ui_reward_1.png";
// The Icons entry of an icing shown on the item-obtained popup.
constexpr size_t kIcingGiftIcon = 8;

// Keeps the picture of the layout when the name is empty, and passes over a null node or one that
// is no image view, so callers need not test either.
void loadPicture(mv::Node* node, const std::string& picture) {
    if (auto* image = dynamic_cast<mv::ImageView*>(node); image && !picture.empty())
        image->loadTexture(picture);
}

}  // namespace

ChooseIcingForm::ChooseIcingForm() : StepForm(WINDOW_CHOOSE_ICING, WINDOW_DECORATE, kHintDelay) {
    addVideoListener();
}

ChooseIcingForm::~ChooseIcingForm() {
    removeVideoListener();
}

ChooseIcingForm* ChooseIcingForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) ChooseIcingForm());
}

bool ChooseIcingForm::init() {
    return StepForm::init();
}

// A node can enter the scene more than once; the test of getRoot keeps a later entry from building
// a second set of widgets and bottles.
void ChooseIcingForm::onEnter() {
    StepForm::onEnter();
    // Built on entering, so that the bottles show the locks as they stand when the child arrives.
    if (!getRoot() && !createUI())
        mv::logError("ChooseIcingForm: the icing step could not be built");
}

// The model's icons are indexed by icing: entry 0 is the plain piece, and an icing's ID is the
// entry of the piece with that icing on. With 9 icons the entries 0 to 8 are valid; anything else,
// or a missing model, gives an empty name, which loadPicture ignores.
std::string ChooseIcingForm::modelPicture(int entry) const {
    if (!m_modelRecord || entry < 0 || static_cast<size_t>(entry) >= m_modelRecord->getIcons().size())
        return {};
    return ItemList::getInstance()->getImagePath(m_modelRecord->getIcons()[static_cast<size_t>(entry)]);
}

bool ChooseIcingForm::createUI() {
    mv::Node* root = loadStepLayout(kLayout);
    if (!root)
        return false;
    setUpNextButton();
    m_modelRecord = ItemList::getInstance()->getDonutModelByID(Player::getInstance()->getModelID());
    if (!m_modelRecord)
        mv::logError("ChooseIcingForm: no model %d; the piece shows no picture",
                     Player::getInstance()->getModelID());
    GTools::autoLayoutNode(seekWidget(root, "Img_Dish"), 6, 0);
    GTools::autoLayoutNode(seekWidget(root, "Panel_Icing"), 6, 0);
    const std::string plain = modelPicture(0);
    m_model = seekWidget(root, "Img_Model");
    if (m_model) {
        loadPicture(m_model, plain);
        GTools::autoLayoutNode(m_model, 6, 0);
        if (mv::Node* shadow = seekWidget(m_model, "Img_Sd")) {
            loadPicture(shadow, plain);
            shadow->setLocalZOrder(-1);
        }
    }
    m_modelUp = seekWidget(root, "Img_ModelUp");
    if (m_modelUp) {
        m_modelUp->setVisible(false);
        loadPicture(m_modelUp, plain);
    }
    m_collision = seekWidget(root, "Panel_Collision");
    m_icingOverlay = seekWidget(root, "Img_Icing");
    if (m_icingOverlay) {
        // Transparent but visible: the later fade works on opacity alone and would show nothing on
        // a hidden node.
        m_icingOverlay->setOpacity(0);
        m_icingOverlay->setVisible(true);
    }
    initSideDish();
    initBottles();
    refreshLock();
    showGuid();
    return true;
}

void ChooseIcingForm::initSideDish() {
    m_cookieDish = seekWidget(getRoot(), "Img_CookieDish");
    if (!m_cookieDish)
        return;
    // The dish is not moved yet. Its resting place is only stored, three fifths of its width in
    // from the right edge, and playPutInIcing sends it there. In a window 1000 wide a dish of 500
    // rests at x = 1000 - 300 = 700.
    const mv::Vec2 home{
        getWindowSize().width - m_cookieDish->getContentSize().width * kSideDishOffsetFifths / 5,
        m_cookieDish->getPositionY()};
    m_cookieDish->setTagData(qel::QelUtils::pointToString(home));
    const std::string plain = modelPicture(0);
    m_cookieShadow = seekWidget(m_cookieDish, "Img_CookieSd");
    if (m_cookieShadow) {
        loadPicture(m_cookieShadow, plain);
        m_cookieShadow->setLocalZOrder(-1);
    }
    m_cookie = seekWidget(m_cookieDish, "Img_Cookie");
    if (!m_cookie)
        return;
    loadPicture(m_cookie, plain);
    m_cookie->setTagData(qel::QelUtils::pointToString(m_cookie->getPosition()));
    // Touch comes on only once the icing has faded in, so the cookie cannot go on a plain piece.
    m_cookie->setTouchEnabled(false);
    m_cookie->addTouchEventListener([this](mv::Ref*, mv::TouchEventType phase) { onTouchCookie(phase); });
}

// Icing i takes the place of layout item i + 1, whose position and scale the bottle inherits. An
// icing without such an item gets no bottle.
void ChooseIcingForm::initBottles() {
    const std::vector<const Icing*> icings = ItemList::getInstance()->getIcing();
    for (size_t i = 0; i < icings.size(); ++i) {
        mv::Node* slot = seekWidget(getRoot(), "Img_Item" + std::to_string(i + 1));
        if (!slot || !slot->getParent())
            continue;
        IcingBottle* bottle = IcingBottle::create(icings[i]->getID(), slot->getScale());
        if (!bottle)
            continue;
        bottle->setPosition(slot->getPosition());
        bottle->setTagData(qel::QelUtils::pointToString(slot->getPosition()));
        // The tag is the index into the icing list and not into m_bottles; the two part ways as
        // soon as a slot is skipped.
        bottle->setTag(static_cast<int>(i));
        slot->getParent()->addChild(bottle, 0);
        bottle->playAnimation(EIcingBottle_Action_Locked, true);
        bottle->setTouchCallback(
            [this](IcingBottle* sender, mv::TouchEventType phase) { onTouchBottleCallBack(sender, phase); });
        bottle->setPutInCallback([this] { playPutInIcing(); });
        slot->setVisible(false);
        m_bottles.push_back(bottle);
    }
}

void ChooseIcingForm::refreshLock() {
    for (IcingBottle* bottle : m_bottles) {
        bottle->refresh();
        // A child tells the bottles that pour from the empty ones at a glance.
        if (mv::Sprite* lock = bottle->getLockIcon())
            lock->setVisible(!isOpen(bottle->getIcing()));
    }
}

bool ChooseIcingForm::isOpen(const Icing* icing) const {
    // Asked afresh on each touch and refresh, so a bottle unlocked meanwhile pours without being
    // rebuilt.
    return Permission::getInstance()->getItemPermission(icing->getBottleKey());
}

void ChooseIcingForm::onTouchBottleCallBack(IcingBottle* bottle, mv::TouchEventType phase) {
    const std::vector<const Icing*> icings = ItemList::getInstance()->getIcing();
    const int index = bottle->getTag();
    if (index < 0 || static_cast<size_t>(index) >= icings.size())
        return;
    const Icing* icing = icings[static_cast<size_t>(index)];
    Player::getInstance()->setFruitID(icing->getID());
    loadPicture(m_icingOverlay, modelPicture(icing->getID()));
    const bool open = isOpen(icing);
    mv::Widget* touch = bottle->getTouchWidget();
    mv::Node* parent = bottle->getParent();
    switch (phase) {
        case mv::TouchEventType::Began:
            cancelGuid();
            // A locked bottle stays in place: the dialog opens, and the test of open in the later
            // phases keeps the rest of the touch from moving it.
            if (!open) {
                SoundManage::instance()->playSound(kSoundLockedBottle, false, false);
                if (AlertDialog* dialog = AlertDialog::createDialog(
                        kMakeIcingMessage, true,
                        [this](AlertDialogButtonEnum button) { onClickedMakeIcing(button); }))
                    dialog->show();
                return;
            }
            SoundManage::instance()->playSound(kSoundPickUp, false, false);
            // A bottle caught on its way home still has a move and a callback running, which would
            // pull it from the finger, lower it and change its animation.
            bottle->stopAllActions();
            bottle->setPosition(parent->convertToNodeSpace(touch->getTouchBeganPosition()));
            bottle->setLocalZOrder(kHeldZOrder);
            bottle->playAnimation(EIcingBottle_Action_Hold, true);
            m_stage = kHeld;
            break;
        case mv::TouchEventType::Moved:
            cancelGuid();
            if (open) {
                bottle->setPosition(parent->convertToNodeSpace(touch->getTouchMovePosition()));
                onBottleMoved(bottle);
            }
            break;
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            // A dropped bottle belongs to the pour, and onPourEnded takes it home; lifting the
            // finger must not do so earlier.
            if (!open || bottle->getPrePutOut())
                return;
            // Waits as long as the way home takes, so the bottle stays above the others until it
            // has arrived.
            bottle->runAction(
                mv::Sequence::create(mv::DelayTime::create(kHomeSeconds), mv::CallFunc::create([bottle] {
                                         bottle->setLocalZOrder(0);
                                         bottle->playAnimation(EIcingBottle_Action_Open, true);
                                     })));
            restoreWidgetPosition(bottle, kHomeSeconds);
            m_stage = kWaiting;
            break;
    }
}

void ChooseIcingForm::onBottleMoved(IcingBottle* bottle) {
    if (!m_collision || !checkCollision(bottle->getTouchWidget(), m_collision))
        return;
    bottle->setPrePutOut(true);
    bottle->setPosition(bottle->getParent()->convertToNodeSpace(GTools::toWorldPoint(m_collision)));
    // One pour per visit: from the drop on no bottle answers a touch.
    for (IcingBottle* each : m_bottles)
        each->setTouchEnabled(false);
    m_stage = kPouring;
    // Both delays count from the drop: the pour starts at 1.0 s and its sound follows at 1.5 s,
    // half a second into the animation.
    delayExecute(this, kPourDelay, [this, bottle] { startPour(bottle); });
    delayExecute(this, kPourSoundDelay,
                 [] { SoundManage::instance()->playSound(kSoundIcingPour, false, false); });
}

void ChooseIcingForm::startPour(IcingBottle* bottle) {
    const int icingID = bottle->getIcing()->getID();
    bottle->playAnimation(EIcingBottle_Action_Pour, false);
    if (mv::TrackEntry* pour = bottle->getCurrent(0))
        pour->setEndListener([this, bottle, icingID](mv::TrackEntry&) { onPourEnded(bottle, icingID); });
}

void ChooseIcingForm::onPourEnded(IcingBottle* bottle, int icingID) {
    // The colour is the order's the moment the pour is over, so that no switch of screen in the
    // bottle's way home can lose it.
    Player::getInstance()->setAssistID(icingID);
    // Only moves forward: the cookie is released through the put-in callback and not from here, so
    // kTopped may already be set and must not be overwritten.
    if (m_stage < kIced)
        m_stage = kIced;
    bottle->runAction(
        mv::Sequence::create(mv::DelayTime::create(kHomeSeconds), mv::CallFunc::create([bottle] {
                                 bottle->setLocalZOrder(0);
                                 bottle->playAnimation(EIcingBottle_Action_Locked, true);
                                 // Shown without asking Permission; a later refreshLock sets it by
                                 // the permission again.
                                 if (mv::Sprite* lock = bottle->getLockIcon())
                                     lock->setVisible(true);
                             })));
    restoreWidgetPosition(bottle, kHomeSeconds);
}

void ChooseIcingForm::playPutInIcing() {
    if (!m_icingOverlay)
        return;
    // The fade takes 1.5 s and the pause 1.0 s, so the dish sets off 2.5 s after the callback. The
    // cookie takes touches from that moment, while the dish is still sliding in for 0.2 s.
    m_icingOverlay->runAction(mv::Sequence::create(mv::FadeIn::create(kIcingFadeSeconds),
                                                   mv::DelayTime::create(kSideDishDelay),
                                                   mv::CallFunc::create([this] {
                                                       restoreWidgetPosition(m_cookieDish, kHomeSeconds);
                                                       if (m_cookie)
                                                           m_cookie->setTouchEnabled(true);
                                                   })));
}

void ChooseIcingForm::onTouchCookie(mv::TouchEventType phase) {
    if (m_stage == kTopped)
        return;
    mv::Node* parent = m_cookie->getParent();
    switch (phase) {
        case mv::TouchEventType::Began:
            if (m_cookieShadow)
                m_cookieShadow->setVisible(false);
            m_cookie->setPosition(parent->convertToNodeSpace(m_cookie->getTouchBeganPosition()));
            break;
        case mv::TouchEventType::Moved:
            m_cookie->setPosition(parent->convertToNodeSpace(m_cookie->getTouchMovePosition()));
            // The cookie's point has to lie inside the model's rectangle; a mere overlap of edges
            // does not count. It is tested while dragging, so no release is needed.
            if (m_model && GTools::toWorldRect(m_model).containsPoint(GTools::toWorldPoint(m_cookie)))
                finishTopping();
            break;
        case mv::TouchEventType::Ended:
            restoreWidgetPosition(m_cookie, kHomeSeconds);
            delayExecute(this, kShadowBackDelay, [this] {
                // Tested again because the child can pick the cookie up anew and finish within the
                // 0.3 s; the shadow would then come back after the cookie is gone. The delay
                // outlasts the 0.2 s flight home, so the shadow returns under a cookie at rest.
                if (m_cookieShadow && m_stage != kTopped)
                    m_cookieShadow->setVisible(true);
            });
            break;
        case mv::TouchEventType::Canceled:
            break;
    }
}

void ChooseIcingForm::finishTopping() {
    // Set first, as onTouchCookie drops further events of the touch by it.
    m_stage = kTopped;
    if (m_cookieShadow)
        m_cookieShadow->setVisible(false);
    m_cookie->setTouchEnabled(false);
    m_cookie->setVisible(false);
    restoreWidgetPosition(m_cookie, kHomeSeconds);
    if (m_modelUp)
        m_modelUp->setVisible(true);
    delayExecute(this, kDoneDelay, [this] { showStepDone(); });
}

// Not symmetric: the point of a must lie in the rectangle of b, so the moving node goes first.
bool ChooseIcingForm::checkCollision(const mv::Node* a, const mv::Node* b) const {
    return GTools::toWorldRect(b).containsPoint(GTools::toWorldPoint(a));
}

void ChooseIcingForm::onClickedMakeIcing(AlertDialogButtonEnum button) {
    if (button != AlertDialog_Yes)
        return;
    if (GameScene* scene = GameScene::running())
        scene->showWinForm(WINDOW_ADD_ICING_MATERIAL);
}

void ChooseIcingForm::onScheduleGuid() {
    UIGuideForm* overlay = guide();
    if (!overlay || m_bottles.empty() || !m_collision)
        return;
    overlay->showSlideGuide(GTools::toWorldPoint(m_bottles.front()), GTools::toWorldPoint(m_collision));
}

void ChooseIcingForm::finishVideoWatch(const std::string& placement) {
    if (placement.empty())
        return;
    std::string picture = kVideoGiftPicture;
    // Index 8 needs at least 9 icons; with fewer, or with a placement that is no icing's key, the
    // general gift picture stays.
    if (const Icing* icing = ItemList::getInstance()->getIcingByKey(placement);
        icing && icing->getIcons().size() > kIcingGiftIcon)
        picture = ItemList::getInstance()->getImagePath(icing->getIcons()[kIcingGiftIcon]);
    // The picture is captured by value, because this call has returned long before the popup is
    // made. The popup's callback refreshes the locks, so a bottle opened in the meantime shows it.
    delayExecute(this, kVideoGiftDelay, [this, picture] {
        if (BuySuccessForm* gift = BuySuccessForm::create(
                picture, mv::PictureType::File, 1.0f, [this](mv::Ref*) { refreshLock(); }, 0))
            addChild(gift, kPopupZOrder);
    });
}

std::string ChooseIcingForm::stepProgress() const {
    return std::to_string(m_stage);
}
