/*
 * Shows one looping hint at a time over the screen: a finger that slides along a path or stirs
 * around a point, a tap marker, or an indicator. The nodes are made hidden in init() and reused;
 * each show method first hides what was up, then places and reveals its own node. Sliding and
 * stirring share the finger, so starting one ends the other. Touches pass through, so the player
 * can act while a hint is up.
 */
#include "GUI/UIGuideForm.h"

#include <new>

#include "Common/QelUtils.h"
#include "Entity/Animation.h"
#include "GUI/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/timeline/Timeline.h"

namespace {

constexpr int kFingerAni = 1;
constexpr int kTapMarkerAni = 2;
constexpr int kIndicatorAni = 4;
constexpr int kTouchPriority = -2;
constexpr float kStirReach = 100.0f;
constexpr int kStirPasses = 5;

}  // namespace

UIGuideForm::UIGuideForm() : Form(WINDOW_UI_GUIDE) {
    setBackKeyEnabled(false);
}

// The touch listener's callback captures this, so the listener must go before the form does.
// onExit() removes it as well; this call covers a form destroyed without having left a scene, and
// a second removal finds a null pointer and does nothing.
UIGuideForm::~UIGuideForm() {
    removeTouchListener();
}

UIGuideForm* UIGuideForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) UIGuideForm());
}

UIGuideForm* UIGuideForm::find() {
    return dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE));
}

bool UIGuideForm::init() {
    if (!Form::init())
        return false;
    createUI();
    return true;
}

void UIGuideForm::onExit() {
    Form::onExit();
    removeTouchListener();
}

void UIGuideForm::removeTouchListener() {
    if (m_touchListener) {
        mv::Director::getInstance().getEventDispatcher().removeEventListener(m_touchListener.get());
        m_touchListener.reset();
    }
}

void UIGuideForm::createUI() {
    m_root = loadLayout("ui/UI_Guide.csb");
    if (m_root)
        addChild(m_root);
    // It never claims a touch (onTouchBegan answers false), so every touch goes on to the screen.
    m_touchListener = mv::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](mv::Touch* touch, mv::Event* event) {
        return onTouchBegan(touch, event);
    };
    mv::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(m_touchListener.get(),
                                                                                       kTouchPriority);
    m_finger = createHint(kFingerAni);
    m_tapMarker = createHint(kTapMarkerAni);
    m_indicator = createHint(kIndicatorAni);
}

// A hint is a plain node that the hints move, holding the catalogue's animation, which plays its
// timeline in a loop on its own node: stopping the hint's motion leaves the animation playing.
mv::Node* UIGuideForm::createHint(int aniId) {
    mv::Node* hint = mv::Node::create();
    if (!hint)
        return nullptr;
    AniList* catalogue = AniList::getInstance();
    if (mv::Node* animation = catalogue->getAnimationByID(aniId)) {
        hint->addChild(animation);
        if (mv::Timeline* timeline = catalogue->getActionTimeByID(aniId, true, true))
            animation->runAction(timeline);
    } else {
        // The empty hint node is still returned, so the show methods run as usual but nothing is
        // seen.
        mv::logWarn("UIGuideForm: hint animation %d is missing", aniId);
    }
    addChild(hint);
    hint->setVisible(false);
    return hint;
}

bool UIGuideForm::onTouchBegan(mv::Touch*, mv::Event*) {
    return false;
}

void UIGuideForm::showSlideGuide(const mv::Vec2& from, const mv::Vec2& to) {
    autoHideGuide();
    if (!m_finger)
        return;
    m_finger->setPosition(from);
    m_finger->setVisible(true);
    startTrack({from, to});
}

// The finger jumps to the first point, glides to each next one, rests a second and starts again.
// Dividing the distance by kSlideSpeed keeps the pace equal on long and short legs: (0,0) to
// (300,400) is 500 long and takes 500 / kSlideSpeed seconds. An empty list is turned away before
// front() is called; a single point gives a finger that stays put.
void UIGuideForm::startTrack(const std::vector<mv::Vec2>& points) {
    if (!m_finger || points.empty())
        return;
    m_finger->stopAllActions();
    std::vector<mv::FiniteTimeAction*> steps{mv::Place::create(points.front())};
    for (size_t i = 1; i < points.size(); ++i)
        steps.push_back(mv::MoveTo::create(points[i - 1].distance(points[i]) / kSlideSpeed, points[i]));
    steps.push_back(mv::DelayTime::create(1.0f));
    mv::Action* slide = mv::RepeatForever::create(mv::Sequence::create(steps));
    slide->setTag(kTrackActionTag);
    m_finger->runAction(slide);
}

void UIGuideForm::showRoll(const mv::Vec2& from, const mv::Vec2& to) {
    autoHideGuide();
    if (!m_finger)
        return;
    m_finger->setPosition(from);
    m_finger->setVisible(true);
    startRoll(from, to);
}

// One round goes to the target in 0.5 s, then makes five stirs of four 0.3 s moves, 6.5 s in all.
// With the target at x 400, a stir visits 300, 400, 500 and 400.
void UIGuideForm::startRoll(const mv::Vec2& from, const mv::Vec2& to) {
    if (!m_finger)
        return;
    m_finger->stopAllActions();
    // The end-of-round callback captures nothing and is handed just the finger, so the start point
    // travels on the node itself. Without a return to it the next round would begin at the target.
    m_finger->setTagData(qel::QelUtils::pointToString(from));
    const mv::Vec2 reach{kStirReach, 0};
    mv::Sequence* stir =
        mv::Sequence::create(mv::MoveTo::create(0.3f, to - reach), mv::MoveTo::create(0.3f, to),
                             mv::MoveTo::create(0.3f, to + reach), mv::MoveTo::create(0.3f, to));
    m_finger->runAction(mv::RepeatForever::create(mv::Sequence::create(
        mv::MoveTo::create(0.5f, to), mv::Repeat::create(stir, kStirPasses),
        mv::CallFuncN::create([](mv::Node* finger) { restoreWidgetPosition(finger, 0); }))));
}

void UIGuideForm::showClick(const mv::Vec2& at) {
    autoHideGuide();
    if (!m_tapMarker)
        return;
    m_tapMarker->setPosition(at);
    m_tapMarker->setVisible(true);
}

void UIGuideForm::showIndicator(const mv::Vec2& at) {
    autoHideGuide();
    if (!m_indicator)
        return;
    m_indicator->setPosition(at);
    m_indicator->setVisible(true);
}

void UIGuideForm::autoHideGuide() {
    hideClick();
    hideIndicator();
    hideTrack();
    hideRoll();
}

// Hides the finger only: its motion keeps running, and the tap marker and the indicator stay as
// they are.
void UIGuideForm::hideGuide() {
    if (m_finger)
        m_finger->setVisible(false);
}

void UIGuideForm::hideTrack() {
    if (!m_finger)
        return;
    m_finger->stopActionByTag(kTrackActionTag);
    m_finger->stopAllActions();
    m_finger->setVisible(false);
}

void UIGuideForm::hideRoll() {
    if (!m_finger)
        return;
    m_finger->stopAllActions();
    m_finger->setVisible(false);
}

void UIGuideForm::hideClick() {
    if (m_tapMarker)
        m_tapMarker->setVisible(false);
}

void UIGuideForm::hideIndicator() {
    if (m_indicator)
        m_indicator->setVisible(false);
}
