/*
 * Lets a player drag tools over a bowl and turns that movement into playback of a skeleton
 * animation. createStirScreen builds the bowl and the tools, after which a derived screen supplies
 * the skeleton and the track through setSkeleton and setStirTrack and enables touch. onTouchStirer
 * routes the touches: moves inside the bowl resume the skeleton, and a release sends the tool home
 * and pauses it. The end of the track reaches onStirringEnded, which shows the Next panel after a
 * short delay. m_animRunning, m_moveStarted and m_stirSoundArmed carry state from one event to the
 * next.
 */
#include "GUI/Game/Forms/StirStepForm.h"

#include <cstdio>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/QelUtils.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/Game/Forms/UnlockableItem.h"
#include "GUI/GameNotifications.h"
#include "GUI/UIGuideForm.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "Json/Stirer.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr const char* kLayout = "ui/UI_Stir_Material.csb";
constexpr const char* kStirSoundTimer = "StirStepForm::stirSound";
// The spoon advances the stirring this long per burst of moves inside the bowl.
constexpr float kSpoonSlice = 0.1f;
constexpr float kSpoonSoundInterval = 0.1f;
constexpr float kWhiskSoundInterval = 0.4f;
constexpr float kHomeSeconds = 0.2f;
constexpr float kDoneDelay = 0.5f;
constexpr float kLockedToolLock = 0.5f;
constexpr float kPauseAfterEntering = 0.1f;
// A move shorter than this (from the previous move) does not count.
constexpr float kMinimumMove = 1.0f;
constexpr int kSpoon = 1;
constexpr int kSkeletonZOrder = 2;

constexpr int kSoundPickUp = 151;
constexpr int kSoundSpoon = 206;
constexpr int kSoundWhisk = 207;

}  // namespace

StirStepForm::StirStepForm(WINDOW_ID id, int nextWindow, float hintDelay)
    : StepForm(id, nextWindow, hintDelay) {
    // The callback holds a bare pointer to this form, so the destructor has to remove the
    // observer; otherwise a later unlock would call into a destroyed object.
    mv::NotificationCenter::getInstance().addObserver(this, notify::kUnlockStirer,
                                                      [this](mv::Ref* sender) { refresh(sender); });
}

StirStepForm::~StirStepForm() {
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kUnlockStirer);
}

void StirStepForm::onEnter() {
    StepForm::onEnter();
    delayExecute(this, kPauseAfterEntering, [this] { pauseAni(); });
}

void StirStepForm::onExit() {
    pauseAni();
    StepForm::onExit();
}

bool StirStepForm::createStirScreen() {
    mv::Node* root = loadStepLayout(kLayout);
    if (!root)
        return false;
    setUpNextButton();
    const mv::Size& window = getWindowSize();
    m_container = seekWidget(root, "Img_Container");
    GTools::autoLayoutNode(seekWidget(root, "Img_Dish"), 6, 0);
    GTools::autoLayoutNode(m_container, 6, 0);
    if (!m_container)
        return false;
    if (mv::Node* back = seekWidget(m_container, "Img_Bowl1"))
        back->setLocalZOrder(0);
    m_stirerPanel = seekWidget(root, "Panel_Stirs");
    mv::Node* fruits = seekWidget(root, "Panel_Fruits");
    for (mv::Node* panel : {m_stirerPanel, fruits})
        if (panel)
            panel->setPositionX((window.width - panel->getContentSize().width) / 2);
    m_bowlArea = seekWidget(m_container, "Panel_Bowl");
    m_bowlPicture = seekWidget(m_container, "Img_Effect");
    m_fruitPicture = seekWidget(root, "Img_Fruit");
    // These nodes are used later without a null check, so a layout that lacks one of them has to
    // fail here.
    if (!m_stirerPanel || !m_bowlArea || !m_bowlPicture)
        return false;
    // Among nodes that share a parent, the local order runs from the bowl's back at 0 through the
    // still picture at 1, the skeleton at 2 and the fruit at 3 to the front at 4, so the contents
    // are drawn inside the bowl.
    m_bowlPicture->setLocalZOrder(1);
    if (m_fruitPicture)
        m_fruitPicture->setLocalZOrder(3);
    if (mv::Node* front = seekWidget(m_container, "Img_Bowl2"))
        front->setLocalZOrder(4);
    if (mv::Node* frame = seekWidget(root, "Img_Percent")) {
        frame->setVisible(false);
        GTools::autoLayoutNode(frame, 6, 0);
    }
    return initStirer();
}

bool StirStepForm::initStirer() {
    for (int n = 1; n <= kTools; ++n) {
        const Stirer* stirer = ItemList::getInstance()->getStirerByID(n);
        mv::Node* slot = seekWidget(m_stirerPanel, "Img_Item" + std::to_string(n));
        mv::Node* loaded = loadLayout("ui/Node_ItemLock.csb");
        mv::Node* holder = loaded ? seekWidget(loaded, "Img_Parent") : nullptr;
        // A tool skipped here is not added to m_stirerPictures, so the final count falls short and
        // the screen fails to build.
        if (!stirer || !slot || !holder)
            continue;
        // removeFromParent may drop the last reference to the holder; this one keeps it alive
        // until the panel owns it.
        mv::RefPtr<mv::Node> keep(holder);
        holder->removeFromParent();
        m_stirerPanel->addChild(holder, 0);
        holder->setPosition(slot->getPosition());
        // With cascading off, the holder's own image is invisible while the tool inside it still
        // shows. The picture gets the same setting so that opacity 0 during a drag hides the still
        // image but not its animated child.
        holder->setCascadeOpacityEnabled(false);
        holder->setOpacity(0);
        hideSubWidgetByName(holder, "Img_Bottom");
        auto* picture = seekWidget<mv::ImageView>(holder, "Img_Item");
        if (!picture)
            continue;
        picture->ignoreContentAdaptWithSize(true);
        picture->loadTexture(ItemList::getInstance()->getImagePath(stirer->getStandPic()));
        picture->setAnchorPoint({0.5f, 0.1f});
        picture->setCascadeOpacityEnabled(false);
        picture->setVisible(true);
        picture->setTouchEnabled(false);
        picture->addTouchEventListener(
            [this, picture](mv::Ref*, mv::TouchEventType type) { onTouchStirer(picture, type); });
        picture->setTagData(qel::QelUtils::pointToString(picture->getPosition()));
        // The tag carries the tool's id to the touch, return and refresh code. updateStirZorder
        // also compares it with the list index plus one, so the ids have to run from 1 in list
        // order.
        picture->setTag(stirer->getID());
        const std::string animationFile = "ui/Node_Stierer" + std::to_string(n) + ".csb";
        if (mv::Node* animation = loadLayout(animationFile)) {
            animation->setAnchorPoint({0.5f, 0.1f});
            const mv::Size& size = picture->getContentSize();
            animation->setPosition({size.width / 2, size.height / 2});
            animation->setTag(stirer->getID());
            picture->addChild(animation);
            if (mv::Timeline* timeline = mv::LayoutReader::createTimeline(animationFile)) {
                animation->runAction(timeline);
                timeline->play("animation0", true);
            }
            animation->setVisible(false);
        }
        if (mv::Node* lock = seekWidget(holder, "Img_Lock")) {
            lock->setPositionY(lock->getPositionY() + 100);
            lock->setVisible(false);
            // A free tool is granted its permission here because isToolLocked asks Permission
            // alone and does not look at the record's lock setting.
            if (stirer->getIsLock() == 0)
                Permission::getInstance()->unlockItemPermission(stirer->getKey());
            else if (!Permission::getInstance()->getItemPermission(stirer->getKey()))
                lock->setVisible(true);
        }
        m_stirerPictures.push_back(picture);
    }
    return m_stirerPictures.size() == kTools;
}

void StirStepForm::setSkeleton(mv::SkeletonAnimation* skeleton, const mv::Vec2& position) {
    m_skeleton = skeleton;
    if (!m_skeleton)
        return;
    m_skeleton->setPosition(position);
    m_container->addChild(m_skeleton, kSkeletonZOrder);
}

void StirStepForm::setStirTrack(mv::TrackEntry* entry) {
    m_track = entry;
    if (m_track)
        m_track->setEndListener([this](mv::TrackEntry&) { onStirringEnded(); });
}

void StirStepForm::setToolsTouchable(bool touchable) {
    for (mv::ImageView* picture : m_stirerPictures)
        picture->setTouchEnabled(touchable);
}

// Pausing and resuming go through this pair so that m_animRunning matches the skeleton;
// onStirerMoved relies on the flag to decide whether to start it.
void StirStepForm::pauseAni() {
    if (m_skeleton)
        m_skeleton->pause();
    m_animRunning = false;
}

void StirStepForm::resumeAni() {
    if (m_skeleton)
        m_skeleton->resume();
    m_animRunning = true;
}

bool StirStepForm::isToolLocked(int tool) const {
    const Stirer* stirer = ItemList::getInstance()->getStirerByID(tool);
    return stirer && !Permission::getInstance()->getItemPermission(stirer->getKey());
}

void StirStepForm::onTouchStirer(mv::ImageView* picture, mv::TouchEventType type) {
    const int tool = picture->getTag();
    m_currentStirer = tool;
    const Stirer* stirer = ItemList::getInstance()->getStirerByID(tool);
    if (!stirer)
        return;
    if (isToolLocked(tool)) {
        // One popup per press: switching the touch off drops the rest of it, and only the press
        // itself opens the popup.
        if (type != mv::TouchEventType::Began)
            return;
        SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
        if (UnlockItemForm* unlock = UnlockItemForm::createInst()) {
            unlock->setItemID(tool);
            unlock->setType(UnlockableItem::kStirer);
            unlock->show();
        }
        delayEnableWidget(picture, kLockedToolLock);
        return;
    }
    mv::Node* parent = picture->getParent();
    switch (type) {
        case mv::TouchEventType::Began:
            SoundManage::instance()->playSound(kSoundPickUp, false, false);
            picture->setPosition(parent->convertToNodeSpace(picture->getTouchBeganPosition()));
            picture->loadTexture(ItemList::getInstance()->getImagePath(stirer->getTouchPic()));
            picture->setOpacity(0);
            if (mv::Node* animation = picture->getChildByTag(tool))
                animation->setVisible(true);
            updateStirZorder(tool);
            cancelGuid();
            break;
        case mv::TouchEventType::Moved:
            onStirerMoved(picture);
            break;
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled: {
            const mv::Vec2 end = parent->convertToNodeSpace(picture->getTouchEndPosition());
            sendStirerHome(picture, &end);
            // Once the stirring is done the hint must not be armed again, as it would appear over
            // the finished step.
            if (!m_stirDone)
                showGuid();
            break;
        }
    }
}

void StirStepForm::onStirerMoved(mv::ImageView* picture) {
    const mv::Vec2 p = picture->getTouchMovePosition();
    // The first move of a drag only records its position, so its distance is 0 and it does not
    // count.
    if (!m_moveStarted) {
        m_moveStarted = true;
        m_lastTouch = p;
    }
    // m_lastTouch is updated on each move, counted or not, so small moves do not add up. After
    // (100, 100), a move to (100.5, 100) is ignored, and the next one to (103.5, 104) counts
    // because it is 5 away.
    if (m_lastTouch.distance(p) > kMinimumMove && !m_stirDone) {
        cancelGuid();
        picture->setPosition(picture->getParent()->convertToNodeSpace(p));
        // The test uses the picture's own position, so the picture has to be moved to the finger
        // first.
        if (checkCollisionTarget(picture) && m_skeleton) {
            if (m_currentStirer == kSpoon) {
                // Moves during a running slice add nothing, so the spoon earns 0.1 s at a time: an
                // animation of 2 s takes about 20 slices.
                if (!m_animRunning) {
                    armStirSound(kSpoonSoundInterval);
                    resumeAni();
                    m_skeleton->runAction(mv::Sequence::create(mv::DelayTime::create(kSpoonSlice),
                                                               mv::CallFunc::create([this] { pauseAni(); })));
                }
            } else {
                // This branch has no slice timer: the skeleton runs on from the first counted move
                // in the bowl until the tool is sent home or the stirring ends.
                armStirSound(kWhiskSoundInterval);
                if (!m_animRunning)
                    resumeAni();
            }
        }
    }
    m_lastTouch = p;
    // The stirring can end while the finger is still down, so the tool is taken away on the next
    // move; null means it returns from where it is, without a jump to a drop point.
    if (m_stirDone) {
        sendStirerHome(picture, nullptr);
        picture->setTouchEnabled(false);
    }
}

void StirStepForm::sendStirerHome(mv::ImageView* picture, const mv::Vec2* dropAt) {
    stopStirSound();
    if (m_animRunning)
        pauseAni();
    if (dropAt)
        picture->setPosition(*dropAt);
    restoreWidgetPosition(picture, kHomeSeconds);
    if (const Stirer* stirer = ItemList::getInstance()->getStirerByID(picture->getTag()))
        picture->loadTexture(ItemList::getInstance()->getImagePath(stirer->getStandPic()));
    picture->setOpacity(255);
    if (mv::Node* animation = picture->getChildByTag(picture->getTag()))
        animation->setVisible(false);
    updateStirZorder(-1);
}

bool StirStepForm::checkCollisionTarget(const mv::Node* picture) const {
    return GTools::toWorldRect(m_bowlArea).containsPoint(GTools::toWorldPoint(picture));
}

void StirStepForm::armStirSound(float interval) {
    if (m_stirSoundArmed)
        return;
    m_stirSoundArmed = true;
    schedule([this](float elapsed) { updateStirSound(elapsed); }, interval, kStirSoundTimer);
}

// The spoon's sound is a single shot: armed at 0 s, it plays at about 0.1 s and the flag clears
// about 0.1 s later, so the next can be armed near 0.2 s. Other tools keep the repeating timer and
// sound about every 0.4 s until stopStirSound.
void StirStepForm::updateStirSound(float elapsed) {
    if (m_currentStirer == kSpoon) {
        SoundManage::instance()->playSound(kSoundSpoon, false, false);
        unschedule(kStirSoundTimer);
        // The next move inside the bowl may arm the sound again once this one has had its time.
        delayExecute(this, elapsed, [this] { m_stirSoundArmed = false; });
    } else if (m_currentStirer > kSpoon) {
        SoundManage::instance()->playSound(kSoundWhisk, false, false);
    }
}

void StirStepForm::stopStirSound() {
    // Lifting the finger quiets every effect, not only the stirring.
    SoundManage::instance()->stopSound();
    // Clearing this makes the next drag record its own start instead of measuring from where the
    // last one ended.
    m_moveStarted = false;
    m_stirSoundArmed = false;
    unschedule(kStirSoundTimer);
}

// Raises the holder of the given tool above the others; -1 matches none and lowers all of them.
void StirStepForm::updateStirZorder(int tool) {
    for (size_t i = 0; i < m_stirerPictures.size(); ++i)
        if (mv::Node* holder = m_stirerPictures[i]->getParent())
            holder->setLocalZOrder(static_cast<int>(i) + 1 == tool ? 1 : 0);
}

void StirStepForm::onStirringEnded() {
    m_stirDone = true;
    delayExecute(this, kDoneDelay, [this] { showStepDone(); });
    cancelGuid();
}

// Only the lock pictures need updating, since onTouchStirer asks for the permission on each event
// and so notices an unlock by itself.
void StirStepForm::refresh(mv::Ref*) {
    for (mv::ImageView* picture : m_stirerPictures)
        if (mv::Node* lock = seekWidget(picture->getParent(), "Img_Lock"))
            lock->setVisible(isToolLocked(picture->getTag()));
}

float StirStepForm::getStirFraction() const {
    // The finished case comes first and does not read the track. Before that, 0.5 s into a 2 s
    // animation gives 0.25, and a missing track or a zero length gives 0 instead of a division by
    // zero.
    if (m_stirDone)
        return 1.0f;
    if (!m_track || m_track->getDuration() <= 0)
        return 0.0f;
    return m_track->getAnimationTime() / m_track->getDuration();
}

void StirStepForm::onScheduleGuid() {
    // The hint starts from the slot, which stays put, rather than from the tool picture, which
    // drags move.
    mv::Node* slot = seekWidget(m_stirerPanel, "Img_Item1");
    if (UIGuideForm* overlay = guide(); overlay && slot)
        overlay->showRoll(GTools::toWorldPoint(slot), GTools::toWorldPoint(m_bowlPicture));
}

std::string StirStepForm::stepProgress() const {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(getStirFraction()));
    return text;
}
