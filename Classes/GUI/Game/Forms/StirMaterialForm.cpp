#include "GUI/Game/Forms/StirMaterialForm.h"

#include <cstdio>
#include <new>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/QelUtils.h"
#include "Entity/Player.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/Game/Forms/UnlockableItem.h"
#include "GUI/GameNotifications.h"
#include "GUI/UIGuideForm.h"
#include "Json/Icing.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "Json/Stirer.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/layout/LayoutReader.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr float kHintDelay = 2.0f;
constexpr const char* kStirSoundTimer = "StirMaterialForm::stirSound";
constexpr const char* kDoughAnimation = "huomian";
// The spoon advances the dough this long per move inside the bowl.
constexpr float kSpoonSlice = 0.1f;
constexpr float kSpoonSoundInterval = 0.1f;
constexpr float kWhiskSoundInterval = 0.4f;
constexpr float kHomeSeconds = 0.2f;
constexpr float kDoneDelay = 0.5f;
constexpr float kLockedToolLock = 0.5f;
// A move shorter than this (from the previous move) does not count.
constexpr float kMinimumMove = 1.0f;
constexpr int kSpoon = 1;

constexpr int kSoundPickUp = 151;
constexpr int kSoundSpoon = 206;
constexpr int kSoundWhisk = 207;

std::string imagePath(int imageId) {
    const Images* image = ItemList::getInstance()->getImagesByID(imageId);
    return image ? image->getPath() : std::string();
}

}  // namespace

StirMaterialForm::StirMaterialForm() : StepForm(WINDOW_STIR_MATERIAL, WINDOW_ROLLING, kHintDelay) {
    mv::NotificationCenter::getInstance().addObserver(this, notify::kUnlockStirer,
                                                      [this](mv::Ref* sender) { refresh(sender); });
}

StirMaterialForm::~StirMaterialForm() {
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kUnlockStirer);
}

StirMaterialForm* StirMaterialForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) StirMaterialForm());
}

bool StirMaterialForm::init() {
    return StepForm::init() && createUI();
}

void StirMaterialForm::onEnter() {
    StepForm::onEnter();
    delayExecute(this, 0.1f, [this] { pauseAni(); });
}

void StirMaterialForm::onExit() {
    pauseAni();
    StepForm::onExit();
}

bool StirMaterialForm::createUI() {
    mv::Node* root = loadStepLayout("ui/UI_Stir_Material.csb");
    if (!root)
        return false;
    setUpNextButton();
    const mv::Size& window = getWindowSize();
    m_dish = seekWidget(root, "Img_Dish");
    m_container = seekWidget(root, "Img_Container");
    GTools::autoLayoutNode(m_dish, 6, 0);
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
    m_doughPicture = seekWidget(m_container, "Img_Effect");
    m_fruitPicture = seekWidget(root, "Img_Fruit");
    if (!m_stirerPanel || !m_bowlArea || !m_doughPicture)
        return false;
    m_doughPicture->setLocalZOrder(1);
    if (m_fruitPicture)
        m_fruitPicture->setLocalZOrder(3);
    if (mv::Node* front = seekWidget(m_container, "Img_Bowl2"))
        front->setLocalZOrder(4);
    if (mv::Node* frame = seekWidget(root, "Img_Percent")) {
        frame->setVisible(false);
        GTools::autoLayoutNode(frame, 6, 0);
    }
    m_progress = seekWidget<mv::LoadingBar>(root, "Loading_Bar");
    if (m_progress)
        m_progress->setPercent(0);
    m_fruit = ItemList::getInstance()->getIcingByID(Player::getInstance()->getFruitID());
    if (!initStirer())
        return false;
    initSkeletonAni();
    if (!m_skeleton)
        return false;
    initDropImgFruit();
    // The dough is ready to stir at once: the tools wake up and the dough's skeleton replaces its
    // still picture, paused at its first frame.
    for (mv::ImageView* picture : m_stirerPictures)
        picture->setTouchEnabled(true);
    m_doughPicture->setVisible(false);
    m_skeleton->setVisible(true);
    showGuid();
    return true;
}

bool StirMaterialForm::initStirer() {
    for (int n = 1; n <= kTools; ++n) {
        const Stirer* stirer = ItemList::getInstance()->getStirerByID(n);
        mv::Node* slot = seekWidget(m_stirerPanel, "Img_Item" + std::to_string(n));
        mv::Node* loaded = loadLayout("ui/Node_ItemLock.csb");
        mv::Node* holder = loaded ? seekWidget(loaded, "Img_Parent") : nullptr;
        if (!stirer || !slot || !holder)
            continue;
        mv::RefPtr<mv::Node> keep(holder);
        holder->removeFromParent();
        m_stirerPanel->addChild(holder, 0);
        holder->setPosition(slot->getPosition());
        holder->setCascadeOpacityEnabled(false);
        holder->setOpacity(0);
        hideSubWidgetByName(holder, "Img_Bottom");
        auto* picture = seekWidget<mv::ImageView>(holder, "Img_Item");
        if (!picture)
            continue;
        picture->ignoreContentAdaptWithSize(true);
        picture->loadTexture(imagePath(stirer->getStandPic()));
        picture->setAnchorPoint({0.5f, 0.1f});
        picture->setCascadeOpacityEnabled(false);
        picture->setVisible(true);
        picture->setTouchEnabled(false);
        picture->addTouchEventListener(
            [this, picture](mv::Ref*, mv::TouchEventType type) { onTouchStirer(picture, type); });
        picture->setTagData(qel::QelUtils::pointToString(picture->getPosition()));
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
            if (stirer->getIsLock() == 0)
                Permission::getInstance()->unlockItemPermission(stirer->getKey());
            else if (!Permission::getInstance()->getItemPermission(stirer->getKey()))
                lock->setVisible(true);
        }
        m_stirerPictures.push_back(picture);
    }
    return m_stirerPictures.size() == kTools;
}

void StirMaterialForm::initSkeletonAni() {
    m_skeleton = mv::SkeletonAnimation::createWithFiles("skeleton/huomian/huomian.json",
                                                        "skeleton/huomian/huomian.atlas", 1.0f);
    if (!m_skeleton)
        return;
    m_skeleton->setPosition(m_doughPicture->getPosition() + mv::Vec2{0, 10});
    m_container->addChild(m_skeleton, 2);
    m_skeleton->setVisible(false);
    playAni();
}

void StirMaterialForm::playAni() {
    if (m_fruitPicture)
        m_fruitPicture->setVisible(false);
    m_track = m_skeleton->setAnimation(0, kDoughAnimation, false);
    if (m_track)
        m_track->setEndListener([this](mv::TrackEntry&) { onStirringEnded(); });
    delayExecute(this, 0.01f, [this] { pauseAni(); });
}

void StirMaterialForm::initDropImgFruit() {
    mv::Node* fruits = seekWidget(getRoot(), "Panel_Fruits");
    if (!fruits)
        return;
    fruits->setLocalZOrder(5);
    fruits->setPositionY(0.8f * getWindowSize().height);
    const std::string piece =
        m_fruit && m_fruit->getIcons().size() > 5 ? imagePath(m_fruit->getIcons()[5]) : std::string();
    for (mv::Node* child : fruits->getChildren()) {
        if (auto* image = dynamic_cast<mv::ImageView*>(child); image && !piece.empty())
            image->loadTexture(piece);
        child->setVisible(false);
        m_fruitPieces.push_back(child);
    }
}

void StirMaterialForm::pauseAni() {
    if (m_skeleton)
        m_skeleton->pause();
    m_animRunning = false;
}

void StirMaterialForm::resumeAni() {
    if (m_skeleton)
        m_skeleton->resume();
    m_animRunning = true;
}

bool StirMaterialForm::isToolLocked(int tool) const {
    const Stirer* stirer = ItemList::getInstance()->getStirerByID(tool);
    return stirer && !Permission::getInstance()->getItemPermission(stirer->getKey());
}

void StirMaterialForm::onTouchStirer(mv::ImageView* picture, mv::TouchEventType type) {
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
            picture->loadTexture(imagePath(stirer->getTouchPic()));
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
            if (!m_stirDone)
                showGuid();
            break;
        }
    }
}

void StirMaterialForm::onStirerMoved(mv::ImageView* picture) {
    const mv::Vec2 p = picture->getTouchMovePosition();
    if (!m_moveStarted) {
        m_moveStarted = true;
        m_lastTouch = p;
    }
    if (m_lastTouch.distance(p) > kMinimumMove && !m_stirDone) {
        cancelGuid();
        picture->setPosition(picture->getParent()->convertToNodeSpace(p));
        if (checkCollisionTarget(picture)) {
            if (m_currentStirer == kSpoon) {
                if (!m_animRunning) {
                    armStirSound(kSpoonSoundInterval);
                    resumeAni();
                    m_skeleton->runAction(mv::Sequence::create(mv::DelayTime::create(kSpoonSlice),
                                                               mv::CallFunc::create([this] { pauseAni(); })));
                }
            } else {
                armStirSound(kWhiskSoundInterval);
                if (!m_animRunning)
                    resumeAni();
            }
        }
    }
    m_lastTouch = p;
    if (m_stirDone) {
        sendStirerHome(picture, nullptr);
        picture->setTouchEnabled(false);
    }
}

void StirMaterialForm::sendStirerHome(mv::ImageView* picture, const mv::Vec2* dropAt) {
    stopStirSound();
    if (m_animRunning)
        pauseAni();
    if (dropAt)
        picture->setPosition(*dropAt);
    restoreWidgetPosition(picture, kHomeSeconds);
    if (const Stirer* stirer = ItemList::getInstance()->getStirerByID(picture->getTag()))
        picture->loadTexture(imagePath(stirer->getStandPic()));
    picture->setOpacity(255);
    if (mv::Node* animation = picture->getChildByTag(picture->getTag()))
        animation->setVisible(false);
    updateStirZorder(-1);
}

bool StirMaterialForm::checkCollisionTarget(const mv::Node* picture) const {
    return GTools::toWorldRect(m_bowlArea).containsPoint(GTools::toWorldPoint(picture));
}

void StirMaterialForm::armStirSound(float interval) {
    if (m_stirSoundArmed)
        return;
    m_stirSoundArmed = true;
    schedule([this](float elapsed) { updateStirSound(elapsed); }, interval, kStirSoundTimer);
}

void StirMaterialForm::updateStirSound(float elapsed) {
    if (m_currentStirer == kSpoon) {
        SoundManage::instance()->playSound(kSoundSpoon, false, false);
        unschedule(kStirSoundTimer);
        // The next move inside the bowl may arm the sound again once this one has had its time.
        delayExecute(this, elapsed, [this] { m_stirSoundArmed = false; });
    } else if (m_currentStirer > kSpoon) {
        SoundManage::instance()->playSound(kSoundWhisk, false, false);
    }
}

void StirMaterialForm::stopStirSound() {
    // Lifting the finger quiets every effect, not only the stirring.
    SoundManage::instance()->stopSound();
    m_moveStarted = false;
    m_stirSoundArmed = false;
    unschedule(kStirSoundTimer);
}

void StirMaterialForm::updateStirZorder(int tool) {
    for (size_t i = 0; i < m_stirerPictures.size(); ++i)
        if (mv::Node* holder = m_stirerPictures[i]->getParent())
            holder->setLocalZOrder(static_cast<int>(i) + 1 == tool ? 1 : 0);
}

void StirMaterialForm::onStirringEnded() {
    m_stirDone = true;
    delayExecute(this, kDoneDelay, [this] { showStepDone(); });
    if (m_progress)
        m_progress->setPercent(100);
    cancelGuid();
}

void StirMaterialForm::refresh(mv::Ref*) {
    for (mv::ImageView* picture : m_stirerPictures)
        if (mv::Node* lock = seekWidget(picture->getParent(), "Img_Lock"))
            lock->setVisible(isToolLocked(picture->getTag()));
}

float StirMaterialForm::getStirFraction() const {
    if (m_stirDone)
        return 1.0f;
    if (!m_track || m_track->getDuration() <= 0)
        return 0.0f;
    return m_track->getAnimationTime() / m_track->getDuration();
}

void StirMaterialForm::onScheduleGuid() {
    mv::Node* slot = seekWidget(m_stirerPanel, "Img_Item1");
    if (UIGuideForm* overlay = guide(); overlay && slot)
        overlay->showRoll(GTools::toWorldPoint(slot), GTools::toWorldPoint(m_doughPicture));
}

std::string StirMaterialForm::stepProgress() const {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(getStirFraction()));
    return text;
}
