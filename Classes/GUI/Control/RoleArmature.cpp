/*
 * Drives one animated character by numbered actions. init starts the standing animation and hangs
 * the bubble layout on the figure; startWalk loads a path, and doAction works through it, each
 * step scheduling the next until the last one calls idleAction. m_RoleStatus, m_WalkDone and
 * m_GoingBack are shared by these methods: they refuse a second walk, let taps through only when
 * ready and hold back the guide notification on the way out. Walks, loops and delayed departures
 * run as actions on this node, so stopAllActions cancels them together. In the bubble, setModelID
 * has to come before setAssistID.
 */
#include "GUI/Control/RoleArmature.h"

#include "Common/GTools.h"
#include "Entity/Animation.h"
#include "GUI/GameNotifications.h"
#include "Json/ItemList.h"
#include "Json/PathList.h"
#include "Json/Role.h"
#include "Json/RoleActionList.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLookup.h"

namespace {

constexpr const char* kCheckoutBag = "ui_lianxiangkuang_bag.png";
constexpr const char* kDoneEffect = "animation/effect_wancheng.plist";

// The actions by number (their names per role are in the action table).
constexpr int kStand = 0;
constexpr int kAccept = 1;
constexpr int kRefuse = 2;
constexpr int kBubbleGesture = 3;
constexpr int kIdleGestureA = 7;
constexpr int kIdleGestureB = 8;
constexpr int kWalkBack = 9;
constexpr int kWalkRefused = 10;
constexpr int kWalk = 11;
constexpr int kWait = 13;
constexpr int kEat = 14;

constexpr float kLoopPause = 10;
constexpr float kGoBackDelay = 1;
// The star grades' animations of the animation catalogue, for 1, 2 and 3 stars.
constexpr int kRateStarAni[] = {11, 12, 13};

// The picture file of a model's Icons element, or "" when the element or its picture is missing.
std::string iconPicture(const DonutModel& model, size_t element) {
    // Element 0 is the model's own picture, and setAssistID picks a later one by the cream's ID,
    // so an ID of 3 needs a list of at least four entries.
    const std::vector<int>& icons = model.getIcons();
    if (element >= icons.size())
        return {};
    const Images* picture = ItemList::getInstance()->getImagesByID(icons[element]);
    return picture ? picture->getPath() : std::string();
}

}  // namespace

RoleArmature* RoleArmature::create(const Role* role, float scale) {
    // The skeleton's file names are read from the role record below, so a null role has to be
    // turned away first.
    if (!role) {
        mv::logWarn("RoleArmature: no role record; no character is made");
        return nullptr;
    }
    return mv::initAndAutorelease(new (std::nothrow)
                                      RoleArmature(role, role->getJsonFile(), role->getAtlasFile(), scale));
}

RoleArmature::RoleArmature(const Role* role, const std::string& jsonFile, const std::string& atlasFile,
                           float scale)
    : mv::SkeletonAnimation(jsonFile, atlasFile, scale), m_Role(role), m_Scale(scale) {
    // Only looks the standing action up; init puts it on the track once the base class is
    // initialised.
    if (role)
        m_RoleAction = RoleActionList::getInstance()->getRoleActionByID(role->getRoleID(), kStand);
}

RoleArmature::~RoleArmature() = default;

bool RoleArmature::init() {
    if (!mv::SkeletonAnimation::init())
        return false;
    if (m_RoleAction)
        setAnimation(0, m_RoleAction->getActionName(), true);

    // From here on the bubble is optional: without the layout m_Body, m_Dialog and m_Tips stay
    // null, which is why the methods below check them before use.
    mv::Node* bubble = mv::LayoutReader::createNode(kBubbleLayout);
    if (!bubble)
        return true;  // the reader has said why; the figure works without its bubble
    const std::string owner = "RoleArmature";
    // Shifts the layout left by half the role's width, so a role 200 wide gets its bubble layout
    // at x = -100.
    bubble->setPositionX(-m_Role->getSize().width / 2);
    addChild(bubble, 1);
    m_Body = mv::seekWidget<mv::Widget>(bubble, "Panel_Role", owner);
    m_Dialog = mv::seekWidget<mv::ImageView>(bubble, "Image_Dialog", owner);
    m_Tips = mv::seekWidget<mv::ImageView>(bubble, "Image_Tips", owner);
    if (m_Body)
        m_Body->setContentSize(m_Role->getSize());
    if (m_Dialog)
        m_Dialog->setPosition(m_Role->getClothPos());
    hideDialog();
    hideTips();
    // The body, the bubble and the tips share one handler, so a tap on any of them counts as a tap
    // on the character.
    for (mv::Widget* widget :
         {m_Body, static_cast<mv::Widget*>(m_Dialog), static_cast<mv::Widget*>(m_Tips)}) {
        if (widget)
            widget->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onTouchCallback(sender, type); });
    }
    return true;
}

// ---- actions

bool RoleArmature::playAction(int actionID, bool loop) {
    const RoleAction* action =
        m_Role ? RoleActionList::getInstance()->getRoleActionByID(m_Role->getRoleID(), actionID) : nullptr;
    if (!action) {
        mv::logWarn("RoleArmature: role %d has no action %d; it goes on as it was",
                    m_Role ? m_Role->getRoleID() : -1, actionID);
        return false;
    }
    if (!setAnimation(0, action->getActionName(), loop))
        return false;
    m_RoleAction = action;
    return true;
}

void RoleArmature::playActionOnce(int actionID) {
    if (!playAction(actionID, false))
        return;
    // playAction succeeded, so m_Role is not null here. Once standing is queued, m_RoleAction
    // already names standing, although the single action is still playing on the track.
    const RoleAction* stand = RoleActionList::getInstance()->getRoleActionByID(m_Role->getRoleID(), kStand);
    if (stand && addAnimation(0, stand->getActionName(), true, 0))
        m_RoleAction = stand;
}

void RoleArmature::acceptOrder() {
    playActionOnce(kAccept);
}

void RoleArmature::denyOrder() {
    playActionOnce(kRefuse);
}

// The walk starts from a delayed action on this node, so a stopAllActions within that second, as
// in playEatAnimation, also cancels the departure. The idle loop is left running until startWalk
// stops it.
void RoleArmature::happyAndGoBack() {
    m_IsStand = false;
    acceptOrder();
    runAction(mv::Sequence::create(mv::DelayTime::create(kGoBackDelay),
                                   mv::CallFunc::create([this] { startGoBack(); })));
}

void RoleArmature::denyAndGoBack() {
    m_IsStand = false;
    // Makes doAction choose the refused walk (action 10) instead of action 11. Nothing in this
    // class sets the flag back to true, so it holds for the rest of the character's life.
    m_Content = false;
    denyOrder();
    runAction(mv::Sequence::create(mv::DelayTime::create(kGoBackDelay),
                                   mv::CallFunc::create([this] { startGoBack(); })));
}

void RoleArmature::playEatAnimation() {
    // A running idle or wait loop has to go first, as its next turn would replace the eating
    // animation on track 0.
    stopAllActions();
    playAction(kEat, true);
}

void RoleArmature::stopEatAnimation() {
    stopAllActions();
    playAction(kStand, true);
}

void RoleArmature::playAnimationById(int id, bool loop) {
    stopAllActions();
    if (loop)
        playAction(id, true);
    else
        playActionOnce(id);
}

// The pause comes first, so the first gesture plays 10 s after the call. A draw of 0 gives action
// 7, 1 gives action 8 and any other value gives action 3. The caller must have stopped an earlier
// loop, because this method does not.
void RoleArmature::runIdleGestureLoop() {
    auto gesture = [this] {
        const int r = GTools::random(0, 3);
        playActionOnce(r == 0 ? kIdleGestureA : r == 1 ? kIdleGestureB : kBubbleGesture);
    };
    mv::Action* loop = mv::RepeatForever::create(
        mv::Sequence::create(mv::DelayTime::create(kLoopPause), mv::CallFunc::create(gesture)));
    loop->setTag(kLoopTag);
    runAction(loop);
}

void RoleArmature::idleAction() {
    showDialog(0);
    stopActionByTag(kLoopTag);  // one loop at a time
    runIdleGestureLoop();
}

// Nothing new plays at once: the animation on the track goes on for 10 s, then the waiting action
// starts and is set again every 10 s. It shares kLoopTag with the idle loop, so the two replace
// each other.
void RoleArmature::waitAction() {
    hideDialog();
    stopActionByTag(kLoopTag);
    mv::Action* loop = mv::RepeatForever::create(mv::Sequence::create(
        mv::DelayTime::create(kLoopPause), mv::CallFunc::create([this] { playAction(kWait, true); })));
    loop->setTag(kLoopTag);
    runAction(loop);
}

// ---- the bubble

void RoleArmature::showDialog(int) {
    if (m_Dialog) {
        // Ends the pulse of an earlier call; hideDialog leaves it running on the hidden bubble,
        // and two pulses would fight over the scale.
        m_Dialog->stopAllActions();
        m_Dialog->setVisible(true);
        m_Dialog->setBright(true);
        m_Dialog->setTouchEnabled(true);
        // Starting from 0 makes the first round a pop-up. Later rounds start from 1.0, so the same
        // sequence is then a slight pulse, repeated every 6.95 s (0.8 + 0.1 + 0.05 + 6).
        m_Dialog->setScale(0);
        m_Dialog->runAction(mv::RepeatForever::create(
            mv::Sequence::create(mv::ScaleTo::create(0.8f, 1.05f), mv::ScaleTo::create(0.1f, 0.95f),
                                 mv::ScaleTo::create(0.05f, 1.0f), mv::DelayTime::create(6))));
    }
    playActionOnce(kBubbleGesture);
    // A path walked on the way out also ends in idleAction and so comes through here; m_GoingBack
    // keeps it from marking the character as standing and from posting the guide notification.
    if (!m_GoingBack) {
        m_IsStand = true;
        mv::NotificationCenter::getInstance().postNotification(notify::kShowRoleGuid, this);
    }
}

void RoleArmature::hideDialog() {
    if (!m_Dialog)
        return;
    m_Dialog->setVisible(false);
    m_Dialog->setBright(false);
    m_Dialog->setTouchEnabled(false);
}

void RoleArmature::showTips() {
    if (!m_Tips)
        return;
    m_Tips->setVisible(true);
    m_Tips->setTouchEnabled(true);
}

void RoleArmature::hideTips() {
    if (!m_Tips)
        return;
    m_Tips->setVisible(false);
    m_Tips->setTouchEnabled(false);
}

mv::Node* RoleArmature::bubbleItem() const {
    return m_Dialog ? mv::seekWidget<mv::Widget>(m_Dialog, "Image_Item", "RoleArmature") : nullptr;
}

// Clears the pointers together with the children, since setAssistID takes a non-null
// m_ModelPicture to mean that the model is on the bubble.
void RoleArmature::removeWishPictures() {
    if (mv::Node* item = bubbleItem())
        item->removeAllChildren();
    m_ModelPicture = nullptr;
    m_ModelPictureCopy = nullptr;
    m_ColourPicture = nullptr;
}

// Rebuilds the bubble's picture from nothing, which also drops the colour picture, so setAssistID
// has to be called again afterwards. The ID is stored even when there is no bubble to draw in.
void RoleArmature::setModelID(int id) {
    m_ModelID = id;
    mv::Node* item = bubbleItem();
    if (!item)
        return;
    removeWishPictures();
    // Only the pictures show: the item itself is a frame to place them in.
    item->setCascadeOpacityEnabled(false);
    item->setOpacity(0);
    const DonutModel* model = ItemList::getInstance()->getDonutModelByID(id);
    if (!model) {
        item->setVisible(false);
        return;
    }
    const std::string picture = iconPicture(*model, 0);
    if (picture.empty()) {
        mv::logWarn("RoleArmature: model %d has no picture for the bubble", id);
        item->setVisible(false);
        return;
    }
    const mv::Size size = item->getContentSize();
    const float sx = item->getScaleX();
    const float sy = item->getScaleY();
    // The two copies leave room between them for the colour: for an item of 100 x 100 at scale 1
    // they sit at (50, 40) with z order 0 and at (50, 60) with z order 2, and setAssistID puts the
    // colour at (50, 50) with z order 1.
    m_ModelPicture = mv::ImageView::create(picture);
    m_ModelPicture->setScale(0.3f);
    m_ModelPicture->setPosition(size.width * 0.5f * sx, size.height * 0.4f * sy);
    item->addChild(m_ModelPicture, 0);
    m_ModelPictureCopy = static_cast<mv::ImageView*>(m_ModelPicture->clone());
    m_ModelPictureCopy->setPosition(size.width * 0.5f * sx, size.height * 0.6f * sy);
    item->addChild(m_ModelPictureCopy, 2);
    item->setVisible(true);
}

void RoleArmature::setAssistID(int id) {
    m_AssistID = id;
    const DonutModel* model = ItemList::getInstance()->getDonutModelByID(m_ModelID);
    const Cream* cream = ItemList::getInstance()->getCreamByID(id);
    mv::Node* item = bubbleItem();
    // Without a drawn model there is nothing to colour, so only the ID is stored. An unknown cream
    // likewise leaves the pictures as they are.
    if (!model || !cream || !m_ModelPicture || !item)
        return;
    // The old colour goes before the new picture is looked up, so a model without a picture for
    // this cream shows no colour rather than the previous one.
    if (m_ColourPicture) {
        m_ColourPicture->removeFromParent();
        m_ColourPicture = nullptr;
    }
    const std::string picture = iconPicture(*model, static_cast<size_t>(cream->getID()));
    if (picture.empty())
        return;
    const mv::Size size = item->getContentSize();
    m_ColourPicture = mv::ImageView::create(picture);
    m_ColourPicture->setScale(0.3f);
    m_ColourPicture->setPosition(size.width * 0.5f * item->getScaleX(),
                                 size.height * 0.5f * item->getScaleY());
    item->addChild(m_ColourPicture, 1);
}

void RoleArmature::showCheckoutDialog() {
    if (m_Dialog)
        m_Dialog->setScale(1.0f);
    if (auto* item = dynamic_cast<mv::ImageView*>(bubbleItem())) {
        removeWishPictures();
        // Undoes what setModelID did to the item: there it was made transparent to serve as a
        // frame, here its own texture has to show.
        item->setCascadeOpacityEnabled(true);
        item->setOpacity(255);
        item->loadTexture(kCheckoutBag, mv::PictureType::Frame);
        item->setScale(1.0f);
        item->setVisible(true);
    }
    showDialog(1);
}

// ---- walking

void RoleArmature::startGo() {
    startWalk(m_GoPathID, false);
}

void RoleArmature::startGoBack() {
    startWalk(m_GobackPathID, true);
}

void RoleArmature::startGoOutDoor() {
    startWalk(kCounterPath, true);
}

void RoleArmature::startWalk(int pathID, bool goingBack) {
    // A walk is refused until the one before has ended through doAction, finishWalkInstance or
    // finishJobAndGotoBar, each of which sets m_WalkDone again.
    if (m_RoleStatus == kWalking || !m_WalkDone)
        return;
    // A gesture from the loop would otherwise replace the walking animation in the middle of the
    // path.
    stopActionByTag(kLoopTag);
    m_Steps = PathList::getInstance()->getPathListByID(pathID);
    m_WalkDone = false;
    m_RoleStatus = kWalking;
    // Has to be set before doAction, because a path of one step reaches idleAction and showDialog
    // within that call.
    m_GoingBack = goingBack;
    m_StepIndex = 0;
    doAction();
    // Comes after doAction, so the bubble that a path of one step has just opened is hidden again.
    hideDialog();
}

// The step's ScaleX carries the direction: -1 with an m_Scale of 0.5 gives -0.5, which mirrors the
// figure, while the height stays at 0.5.
void RoleArmature::placeAt(const Path& step) {
    setPosition(step.getPosition());
    setLocalZOrder(step.getPositionZOrder());
    setScaleX(static_cast<float>(step.getScaleX()) * m_Scale);
    setScaleY(m_Scale);
}

// m_StepIndex is the step to do next. On a path of three steps the third call raises it to 3, the
// size of the list, and that ends the walk within the same call.
void RoleArmature::doAction() {
    if (m_Steps.empty() || m_StepIndex >= m_Steps.size())
        return;
    const Path* step = m_Steps[m_StepIndex];
    m_CurrentStep = step;
    bool walks = false;
    // Action 0 places the figure, 1 walks to the step's position, 2 stands and turns on the spot,
    // 3 and 4 announce the door. Any other number only waits for the step's delay.
    switch (step->getAction()) {
        case 0:
            placeAt(*step);
            playAction(kStand, true);
            break;
        case 1: {
            setScaleX(static_cast<float>(step->getScaleX()) * m_Scale);
            setScaleY(m_Scale);
            setLocalZOrder(step->getPositionZOrder());
            walks = true;
            playAction(step->getIsBack() ? kWalkBack : m_Content ? kWalk : kWalkRefused, true);
            break;
        }
        case 2:
            playAction(kStand, true);
            setLocalZOrder(step->getPositionZOrder());
            setScaleX(static_cast<float>(step->getScaleX()) * m_Scale);
            setScaleY(m_Scale);
            break;
        case 3:
            mv::NotificationCenter::getInstance().postNotification(notify::kOpenDoor, this);
            break;
        case 4:
            mv::NotificationCenter::getInstance().postNotification(notify::kCloseDoor, this);
            break;
        default:
            break;
    }
    ++m_StepIndex;
    if (m_StepIndex >= m_Steps.size()) {
        // The last step's pause is not waited and its move is not run.
        m_WalkDone = true;
        m_RoleStatus = kReady;
        idleAction();
        return;
    }
    std::vector<mv::FiniteTimeAction*> parts;
    if (walks) {
        // The distance is measured from where the figure is now, so a walk can begin anywhere; 300
        // units take 2 s at 150 units a second.
        const float seconds = getPosition().distance(step->getPosition()) / kWalkSpeed;
        const int z = step->getPositionZOrder();
        parts.push_back(mv::MoveTo::create(seconds, step->getPosition()));
        parts.push_back(mv::CallFunc::create([this, z] { setLocalZOrder(z); }));
    }
    parts.push_back(mv::DelayTime::create(step->getDelay()));
    parts.push_back(mv::CallFunc::create([this] { doAction(); }));
    runAction(mv::Sequence::create(parts));
}

void RoleArmature::finishWalkInstance() {
    if (m_RoleStatus != kWalking)
        return;
    // Removes the scheduled doAction, which would otherwise carry on from m_StepIndex after the
    // jump. The steps in between are skipped, and their door notifications are not posted.
    stopAllActions();
    if (!m_Steps.empty())
        placeAt(*m_Steps.back());
    m_RoleStatus = kReady;
    m_WalkDone = true;
    idleAction();
    // idleAction has just set the bubble's scale to 0 for the pop-up; this puts it at full size
    // straight away.
    if (m_Dialog)
        m_Dialog->setScale(1.0f);
}

void RoleArmature::finishJobAndGotoBar() {
    stopAllActions();
    const std::vector<Path*> steps = PathList::getInstance()->getPathListByID(kCounterPath);
    if (!steps.empty())
        setPosition(steps.front()->getPosition());
    // Any status but kReady makes onTouchCallback drop taps, so the character cannot be tapped at
    // the counter.
    m_RoleStatus = kAtCounter;
    // stopAllActions may have cut a walk short; without this startWalk would refuse startGoOutDoor
    // later.
    m_WalkDone = true;
    showCheckoutDialog();
    // Both axes get the same positive scale, which removes a mirroring left by the last walking
    // step.
    setScale(m_Scale);
    runIdleGestureLoop();
}

// ---- the star grade

void RoleArmature::playRateStarAnimation() {
    hideDialog();
    // Grade 2 takes entry 1, animation 12; a grade outside 1 to 3 falls back to animation 11.
    const int ani = m_StarGrade >= 1 && m_StarGrade <= 3 ? kRateStarAni[m_StarGrade - 1] : kRateStarAni[0];
    mv::Armature* stars = AniList::getInstance()->getAnimationArmature(ani);
    if (!stars)
        return;
    stars->setPosition(m_Role->getRateStarPos());
    addChild(stars);
    stars->getAnimation()->play(AniList::getInstance()->getAnimationName(ani));
    // After 1 s the stars remove themselves. The particles are therefore added to the figure and
    // not to the stars, which would take them along.
    stars->runAction(mv::Sequence::create(mv::DelayTime::create(1), mv::CallFunc::create([this] {
                                              if (mv::ParticleSystem* done =
                                                      mv::ParticleSystem::create(kDoneEffect)) {
                                                  done->setAutoRemoveOnFinish(true);
                                                  done->setPosition(m_Role->getRateStarPos());
                                                  addChild(done, 10);
                                              }
                                          }),
                                          mv::RemoveSelf::create()));
}

// ---- taps

void RoleArmature::onTouchCallback(mv::Ref* sender, mv::TouchEventType type) {
    if (m_RoleStatus != kReady || !m_TouchEnabled)
        return;
    auto* widget = dynamic_cast<mv::Widget*>(sender);
    if (!widget)
        return;
    if (type == mv::TouchEventType::Began) {
        widget->runAction(mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.3f, 0.7f),
                                               mv::ScaleTo::create(0.1f, 0.7f, 1.3f),
                                               mv::ScaleTo::create(0.1f, 1.0f, 1.0f)));
    } else if (type == mv::TouchEventType::Ended) {
        widget->setScale(1.0f);
        if (m_TouchCallback) {
            // A copy: the callback may replace itself or remove the character.
            TouchCallback callback = m_TouchCallback;
            // The sender passed on is the character, not the widget that was touched.
            callback(this, mv::TouchEventType::Ended);
        }
    }
}
