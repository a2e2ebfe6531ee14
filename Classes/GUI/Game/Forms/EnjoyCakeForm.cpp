/*
 * Runs the step in which the player picks one of two short games: biting a cake away against the
 * clock, or tapping candle flames before they sink. onEnter builds the screen in its eat layout;
 * chooseMode then fixes the mode and showUI sets it up. Eat mode erases circles from a render
 * texture and counts the pixels left. Blow mode sends every candle through its own loop of
 * moveToUp and moveToDown, and all candles share the tap and miss counts. Both modes end in
 * showOutcome, which settles the game a single time.
 */
#include "GUI/Game/Forms/EnjoyCakeForm.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Entity/Player.h"
#include "GUI/Control/SkGirl.h"
#include "GUI/UIGuideForm.h"
#include "Json/DonutModel.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr int kSoundChoice = 451;
constexpr int kSoundTick = 452;
constexpr int kSoundFlame = 57;
constexpr unsigned kBiteSegments = 20;
constexpr float kChewing = 1.5f;
constexpr float kFirstBiteHint = 0.5f;
constexpr float kTipsPulse = 0.3f;
constexpr float kSinkTime = 0.2f;
// Share of a candle's own height by which it is lowered while hidden; see sunkY.
constexpr float kSunkShare = 0.9f;
constexpr float kGirlLift = 70;
constexpr float kGirlScale = 0.7f;
constexpr float kChoiceOffset = 300;
constexpr float kRotatePerFrame = 5;
constexpr int kEffectZOrder = 100;
constexpr const char* kLayout = "ui/UI_Enjoy_Cake.csb";
// Key of the countdown's schedule: the same string has to be used to start it and to remove it.
constexpr const char* kCountdown = "EnjoyCakeForm::cutDownTime";
constexpr const char* kDigits = "imgs/enjoycake/shijianbiao%d.png";
constexpr const char* kTapSparkle = "animation/effect_jindu.plist";
// The cake of a screen reached without an order in progress.
constexpr const char* kPlainCake = "imgs/enjoycake/cake.png";

// Accepts null, so the results of seekWidget can be passed on unchecked and a widget the layout
// lacks is skipped.
void setShown(mv::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

void setTouch(mv::Widget* widget, bool touchable) {
    if (widget)
        widget->setTouchEnabled(touchable);
}

long drawn() {
    return mv::random48().next();
}

// The product of the order in its icing colour, or the plain cake.
std::string cakePicture() {
    const Player* player = Player::getInstance();
    ItemList* items = ItemList::getInstance();
    const DonutModel* model = items ? items->getDonutModelByID(player->getModelID()) : nullptr;
    if (model) {
        const std::vector<int>& icons = model->getIcons();
        // A negative id counts as 0, since the cast to size_t would turn it into a huge index.
        // With three icons, id 2 takes icons[2], while id 5 is out of range and falls back to
        // icons[0].
        const size_t colour = static_cast<size_t>(std::max(player->getAssistID(), 0));
        for (size_t at : {colour, size_t{0}}) {
            if (at < icons.size())
                if (const Images* image = items->getImagesByID(icons[at]); image && !image->getPath().empty())
                    return image->getPath();
        }
    }
    return kPlainCake;
}

}  // namespace

EnjoyCakeForm::EnjoyCakeForm() : StepForm(WINDOW_ENJOY_CAKE, WINDOW_CHECKOUT, -1.0f) {}

EnjoyCakeForm::~EnjoyCakeForm() = default;

EnjoyCakeForm* EnjoyCakeForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) EnjoyCakeForm());
}

bool EnjoyCakeForm::init() {
    return StepForm::init();
}

void EnjoyCakeForm::onEnter() {
    StepForm::onEnter();
    // Built on the first entry only, so entering again leaves a running game as it stands. If the
    // layout could not be loaded, m_root is still null and the next entry tries again.
    if (!m_root)
        createUI();
}

void EnjoyCakeForm::onExit() {
    StepForm::onExit();
}

void EnjoyCakeForm::reportState(StateFields& fields) const {
    StepForm::reportState(fields);
    // The fraction is cut off: 4.9 seconds left are reported as 4. Before the choice neither time
    // nor taps is set.
    if (m_chosen && m_mode == kEat)
        fields.set("time", static_cast<int>(m_timeLeft));
    if (m_chosen && m_mode == kBlow)
        fields.set("taps", m_taps);
}

std::string EnjoyCakeForm::stepProgress() const {
    // The outcome is asked first because m_chosen and m_mode keep their values after the game has
    // ended.
    if (m_outcome != kUndecided)
        return m_outcome == kWon ? "won" : "lost";
    if (!m_chosen)
        return "choose";
    return m_mode == kEat ? "eat" : "blow";
}

void EnjoyCakeForm::createUI() {
    m_root = loadStepLayout(kLayout);
    if (!m_root)
        return;
    setUpNextButton();
    const float middle = getWindowSize().width / 2;
    for (const char* name : {"Img_Desk", "Img_Saucer", "Img_Tips"})
        GTools::autoLayoutNode(seekWidget(m_root, name), 6, 0);
    m_numberBack = seekWidget(m_root, "Img_Number_Back");
    GTools::autoLayoutNode(m_numberBack, 1, 4, 0);
    m_tips = seekWidget(m_root, "Img_Tips");
    setShown(m_tips, false);
    m_timeBar = seekWidget<mv::LoadingBar>(m_root, "LoadingBar");
    m_number = seekWidget<mv::ImageView>(m_root, "Img_Number");
    m_rotate = seekWidget(m_root, "Img_Rotate");
    m_cake = seekWidget(m_root, "Img_Cake");
    if (m_cake) {
        // Fully transparent, this widget serves as the touch area; the cake the player sees is
        // m_eaten, drawn beneath it. Touches stay off until blowTheCandle turns them on.
        m_cake->setOpacity(0);
        m_cake->setTouchEnabled(false);
        m_cake->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) { onTouchEatCake(type); });
    }
    m_biteMarker = seekWidget(m_root, "Img_Dot1");
    if (m_biteMarker)
        m_biteMarker->setOpacity(0);
    m_eatButton = seekWidget(m_root, "Btn_Eat");
    if (m_eatButton) {
        m_eatButton->setVisible(true);
        // The two choices stand 300 to either side of the middle: in a window 1136 wide, at 268
        // and 868.
        m_eatButton->setPositionX(middle - kChoiceOffset);
        m_eatButton->addClickEventListener([this](mv::Ref*) { onClickEatBtn(); });
    }
    m_blowButton = seekWidget(m_root, "Btn_Play");
    if (m_blowButton) {
        m_blowButton->setVisible(true);
        m_blowButton->setPositionX(middle + kChoiceOffset);
        m_blowButton->addClickEventListener([this](mv::Ref*) { onClickBlowBtn(); });
    }
    m_eatPanel = seekWidget(m_root, "Panel_Eat");
    m_cakePanel = seekWidget(m_root, "Panel_Cake");
    m_percent = seekWidget(m_root, "Img_Percent");

    m_biteBrush = mv::DrawNode::create();
    if (m_biteBrush) {
        // The brush is an eraser: a circle of alpha 0, drawn with blending disabled, overwrites
        // the pixels below it with transparent ones. With ordinary alpha blending it would leave
        // the cake unchanged.
        m_biteBrush->drawSolidCircle({0, 0}, kBiteRadius, 0, kBiteSegments, mv::Color4F{0, 0, 0, 0});
        m_biteBrush->setBlendFunc(mv::BlendFunc::DISABLE);
    }
    // The eat layout stands behind the two buttons until one is pressed. m_chosen is still false,
    // so neither the clock nor the candles run yet.
    m_mode = kEat;
    showUI();
    initSkGirl();
}

void EnjoyCakeForm::initSkGirl() {
    mv::Widget* place = seekWidget(m_root, "Panel_Role");
    if (!place)
        return;
    GTools::autoLayoutNode(place, 6, 0);
    m_girl = SkGirl::create();
    if (!m_girl)
        return;
    place->addChild(m_girl);
    m_girl->setPositionY(m_girl->getPositionY() + kGirlLift);
    m_girl->setScale(kGirlScale);
    // Nothing in this step waits for the yawn that a blown flame starts, so both listeners do
    // nothing.
    m_girl->setSkGirlAniYawnCompleteListener([] {});
    m_girl->setSkGirlAniYawnEventListener([] {});
    playGirl(ESKGIRL_ANI_DROOL_2);
}

void EnjoyCakeForm::playGirl(int type) {
    if (m_girl)
        m_girl->playGirlAniByType(type);
}

void EnjoyCakeForm::showUI() {
    if (m_mode == kBlow)
        initBlowPlay();
    else
        initEat();
}

// Runs for the view behind the choice buttons and again when eating is chosen, so it has to bear
// repeating: the time goes back to full and makeEatenPicture keeps the picture it already has.
void EnjoyCakeForm::initEat() {
    GTools::autoLayoutNode(m_eatPanel, 6, 0);
    setShown(m_eatPanel, true);
    GTools::autoLayoutNode(m_cakePanel, 6, 0);
    setShown(m_cakePanel, false);
    m_timeLeft = kEatingTime;
    makeEatenPicture();
}

// Draws the cake once into a texture of the sprite's size, from which biteAt erases. If the sprite
// or the texture cannot be made, m_eaten stays null: bites then leave no mark and leftShare
// reports a whole cake.
void EnjoyCakeForm::makeEatenPicture() {
    if (m_eaten || !m_cake)
        return;
    mv::RefPtr<mv::Sprite> cake{mv::Sprite::create(cakePicture())};
    if (!cake)
        return;
    const mv::Size size = cake->getContentSize();
    m_eaten = mv::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!m_eaten)
        return;
    // Anchored and placed at the lower left corner, the sprite fills the texture exactly; with a
    // centred anchor at the same point only a quarter of it would fall inside.
    cake->setAnchorPoint({0, 0});
    cake->setPosition({0, 0});
    m_eaten->beginWithClear(0, 0, 0, 0);
    m_eaten->render(cake.get());
    m_eaten->end();
    // The cake lies where the layout's bite area marks it, under the bite area's touches.
    m_eaten->setPosition(m_cake->getPosition());
    m_eaten->setScale(m_cake->getScaleX(), m_cake->getScaleY());
    m_cake->getParent()->addChild(m_eaten, m_cake->getLocalZOrder() - 1);
}

// The first choice wins: a later press of either button returns false and changes nothing. m_mode
// has to be set before showUI, which picks the layout by it.
bool EnjoyCakeForm::chooseMode(int mode) {
    if (m_chosen)
        return false;
    SoundManage::instance()->playSound(kSoundChoice, false, false);
    setShown(m_eatButton, false);
    setShown(m_blowButton, false);
    m_chosen = true;
    m_mode = mode;
    showUI();
    return true;
}

void EnjoyCakeForm::onClickEatBtn() {
    // Only the press that made the choice may go on; otherwise a second one would start the run-in
    // again.
    if (!chooseMode(kEat))
        return;
    blowTheCandle();
    playStartAction();
}

void EnjoyCakeForm::onClickBlowBtn() {
    // The result is not needed: showUI has already started the candles through initBlowPlay.
    chooseMode(kBlow);
}

// ---- eat mode

void EnjoyCakeForm::blowTheCandle() {
    // Bites count from here on, before the clock starts, so the cake can be finished during the
    // run-in. The hint follows half a second later, unless the game is settled by then.
    setTouch(m_cake, true);
    delayExecute(this, kFirstBiteHint, [this] {
        UIGuideForm* hints = guide();
        if (!hints || !m_cakePanel || m_outcome != kUndecided)
            return;
        hints->showClick(GTools::toWorldPoint(m_cakePanel) +
                         mv::Vec2{0, m_cakePanel->getContentSize().height / 2});
    });
}

void EnjoyCakeForm::playStartAction() {
    if (m_timeBar)
        m_timeBar->setPercent(100);
    if (m_number)
        m_number->loadTexture(qel::QelUtils::format(kDigits, 9));
    if (!m_tips)
        return;
    // These actions also serve as the delay before the clock: four scalings of 0.3 seconds start
    // it after 1.2 seconds, with the drooling halfway. Stopping the actions of m_tips earlier
    // would keep the countdown from starting.
    m_tips->stopAllActions();
    m_tips->setVisible(false);
    m_tips->runAction(
        mv::Sequence::create(mv::ScaleTo::create(kTipsPulse, 1.2f), mv::ScaleTo::create(kTipsPulse, 1.0f),
                             mv::CallFunc::create([this] {
                                 if (m_outcome == kUndecided)
                                     playGirl(ESKGIRL_ANI_DROOL);
                             }),
                             mv::ScaleTo::create(kTipsPulse, 1.2f), mv::ScaleTo::create(kTipsPulse, 1.0f),
                             mv::CallFunc::create([this] {
                                 m_tips->setVisible(false);
                                 // A cake eaten during the run-in has settled the game: no clock starts after
                                 // it.
                                 if (m_outcome != kUndecided)
                                     return;
                                 setShown(m_numberBack, true);
                                 // The flag has to be set as well as the schedule, because
                                 // cutDownTime returns at once without it.
                                 m_counting = true;
                                 schedule([this](float dt) { cutDownTime(dt); }, kCountdown);
                             })));
}

void EnjoyCakeForm::cutDownTime(float dt) {
    if (!m_counting)
        return;
    const float before = m_timeLeft;
    m_timeLeft -= dt;
    if (m_timeLeft <= 0) {
        stopCutDownTime();
        setTouch(m_cake, false);
        return;
    }
    if (m_rotate)
        m_rotate->setRotation(m_rotate->getRotation() - kRotatePerFrame);
    if (m_timeBar)
        m_timeBar->setPercent(std::min(m_timeLeft / kEatingTime * 100, 100.0f));
    const int wholeBefore = static_cast<int>(before);
    const int wholeNow = static_cast<int>(m_timeLeft);
    // Acts when the whole second changes: from 5.01 to 4.99 it ticks and shows digit 4. The step
    // down from the full time is left out, as playStartAction has already loaded the first digit.
    if (wholeBefore != wholeNow && wholeBefore != static_cast<int>(kEatingTime)) {
        SoundManage::instance()->playSound(kSoundTick, false, false);
        if (m_number)
            m_number->loadTexture(qel::QelUtils::format(kDigits, wholeNow));
    }
}

void EnjoyCakeForm::stopCutDownTime() {
    // Set to exactly 0 before checkComplete, since eatOutcome looks at the whole part. A frame of
    // 1.5 seconds with 0.2 left gives -1.3, whose whole part is -1, and the game would stay
    // undecided.
    m_timeLeft = 0;
    m_counting = false;
    setShown(m_numberBack, false);
    unschedule(kCountdown);
    // After a loss in the last second the outcome already stands and the clock has merely run out.
    if (m_outcome == kUndecided)
        checkComplete();
}

void EnjoyCakeForm::onTouchEatCake(mv::TouchEventType type) {
    if (!m_cake)
        return;
    // One touch makes one bite, at the point where the finger came down; dragging adds none. The
    // cake is measured when the finger lifts, since that means reading back the whole picture.
    if (type == mv::TouchEventType::Began)
        biteAt(m_cake->getTouchBeganPosition());
    else if (type == mv::TouchEventType::Ended && m_outcome == kUndecided)
        checkComplete();
}

void EnjoyCakeForm::biteAt(const mv::Vec2& world) {
    if (m_outcome != kUndecided)
        return;
    // Guards the animation and not the bite: touches within the 1.5 seconds of chewing still erase
    // cake but do not start the girl's eating again.
    if (!m_chewing) {
        if (UIGuideForm* hints = guide())
            hints->autoHideGuide();
        m_chewing = true;
        playGirl(ESKGIRL_ANI_EAT);
        delayExecute(this, kChewing, [this] {
            m_chewing = false;
            if (m_outcome == kUndecided)
                playGirl(ESKGIRL_ANI_DROOL_2);
        });
    }
    // The touch comes in world coordinates, while a node's position is in its parent's space.
    if (m_biteMarker && m_biteMarker->getParent())
        m_biteMarker->setPosition(m_biteMarker->getParent()->convertToNodeSpace(world));
    if (!m_eaten || !m_biteBrush || !m_eaten->getSprite())
        return;
    const mv::Vec2 at = m_biteMarker ? GTools::toWorldPoint(m_biteMarker) : world;
    m_biteBrush->setPosition(m_eaten->getSprite()->convertToNodeSpace(at));
    // Begun without clearing, unlike in makeEatenPicture, so that earlier bites stay and the holes
    // add up.
    m_eaten->begin();
    m_eaten->render(m_biteBrush.get());
    m_eaten->end();
}

// Share of the picture's pixels that are not fully transparent, from 0 to 1. Where nothing can be
// measured it returns 1, so a missing picture never counts as eaten.
float EnjoyCakeForm::leftShare() const {
    if (!m_eaten || !m_eaten->getSprite())
        return 1;
    const mv::RefPtr<mv::Image> picture = m_eaten->newImage();
    const mv::Size size = m_eaten->getSprite()->getContentSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    if (!picture || w <= 0 || h <= 0)
        return 1;
    long left = 0;
    for (int x = 0; x < w; ++x)
        for (int y = h; y >= 1; --y)
            if (GTools::getSpriteColor4BByPixel(picture.get(), {static_cast<float>(x), static_cast<float>(y)})
                    .a != 0)
                ++left;
    // Divided by the whole rectangle, including corners the cake never covered, so an untouched
    // round cake is already below 1. In a picture of 200 by 100, 3000 visible pixels give 0.15.
    return static_cast<float>(left) / static_cast<float>(w * h);
}

bool EnjoyCakeForm::checkEatFinish() const {
    return m_eaten && leftShare() < kLeftWhenEaten;
}

EnjoyCakeForm::Outcome EnjoyCakeForm::eatOutcome(bool eaten, float timeLeft) {
    // Eaten up is a success whenever it happens, even in the last second or with the time running
    // out just after the last bite: the game always ends in one of its two outcomes.
    if (eaten)
        return kWon;
    // The whole part decides, so the last second already counts as over: lifting the finger with
    // 0.9 left and cake remaining loses at once, while 1.2 leaves the game open.
    return static_cast<int>(timeLeft) == 0 ? kLost : kUndecided;
}

EnjoyCakeForm::Outcome EnjoyCakeForm::blowOutcome(int taps, int misses) {
    // Every pair of counts past a threshold reaches exactly one outcome.
    if (taps >= kFlamesToWin)
        return kWon;
    // Asked after the taps, so when both counts have reached their limits the player wins.
    return misses >= kMissesToLose ? kLost : kUndecided;
}

// Reached from a lifted finger and from the end of the clock. Leaving early once the game is
// settled also saves counting the pixels again.
void EnjoyCakeForm::checkComplete() {
    if (m_outcome != kUndecided || m_mode != kEat)
        return;
    if (const Outcome outcome = eatOutcome(checkEatFinish(), m_timeLeft); outcome != kUndecided)
        showOutcome(outcome);
}

void EnjoyCakeForm::showOutcome(Outcome outcome) {
    if (m_outcome != kUndecided)
        return;
    // Stored before anything else, because the delayed callbacks of the hint, the chewing and the
    // run-in test it to stay quiet after the end.
    m_outcome = outcome;
    if (m_mode == kEat) {
        SoundManage::instance()->stopSound();
        setTouch(m_cake, false);
        // A success stops the clock; after a failure in the last second it runs out on its own.
        if (outcome == kWon) {
            m_counting = false;
            unschedule(kCountdown);
        }
    } else {
        // Set before the candles are sent down, so that taps are ignored and the end of their
        // sinking does not check the result again.
        m_blowOver = true;
        stopAllMove();
    }
    if (UIGuideForm* hints = guide())
        hints->autoHideGuide();
    playGirl(outcome == kWon ? ESKGIRL_ANI_HAPPY : ESKGIRL_ANI_PITIFUL);
    showStepDone();
}

// ---- blow mode

void EnjoyCakeForm::initBlowPlay() {
    GTools::autoLayoutNode(m_eatPanel, 6, 0);
    setShown(m_eatPanel, false);
    GTools::autoLayoutNode(m_cakePanel, 6, 0);
    setShown(m_cakePanel, true);
    setShown(m_numberBack, false);
    GTools::autoLayoutNode(m_percent, 6, 0);
    setShown(m_percent, true);
    m_progressBar = m_percent ? seekWidget<mv::LoadingBar>(m_percent, "Loading_Bar") : nullptr;
    if (m_progressBar)
        m_progressBar->setPercent(0);
    setShown(m_tips, false);
    // Has to come before startMove, which walks the list filled here.
    initCandles();
    startMove();
}

void EnjoyCakeForm::initCandles() {
    // A filled list is kept as it is; adding the candles again would put each of them in motion
    // twice.
    if (!m_cakePanel || !m_candles.empty())
        return;
    for (int n = 1; n <= kCandles; ++n) {
        mv::Widget* candle = seekWidget(m_cakePanel, qel::QelUtils::format("Img_Candle%d", n));
        mv::Node* flame =
            candle ? candle->getChildByName(qel::QelUtils::format("Particle_Fire%d", n)) : nullptr;
        mv::Widget* panel = candle ? seekWidget(candle, qel::QelUtils::format("Panel_Fire%d", n)) : nullptr;
        // The three lists run in parallel and are indexed by the candle's tag, so a candle goes in
        // complete or not at all. The first incomplete one ends the setup: if the fourth lacks its
        // flame, the game runs with three.
        if (!candle || !flame || !panel) {
            mv::logError("EnjoyCakeForm: candle %d is incomplete in %s; blow mode has %d candles", n, kLayout,
                         n - 1);
            return;
        }
        candle->setTag(n - 1);
        m_candles.push_back(candle);
        flame->setVisible(false);
        m_flames.push_back(flame);
        candle->setPositionY(sunkY(candle));
        panel->setTag(n - 1);
        panel->setTouchEnabled(false);
        const int index = n - 1;
        panel->addClickEventListener([this, index](mv::Ref*) { onClickBlowCandle(index); });
        m_flamePanels.push_back(panel);
    }
}

float EnjoyCakeForm::sunkY(const mv::Widget* candle) const {
    // A candle 200 high is lowered to y -180; its raised place is y 0.
    return -kSunkShare * candle->getContentSize().height;
}

void EnjoyCakeForm::startMove() {
    for (mv::Widget* candle : m_candles)
        moveToUp(candle);
}

// One round of a candle: wait, rise, burn for a while and sink. A flame that burns to the end of
// its stay counts as a miss.
void EnjoyCakeForm::moveToUp(mv::Widget* candle) {
    if (m_misses >= kMissesToLose || m_taps >= kFlamesToWin) {
        candle->stopAllActions();
        moveToDown(candle);
        return;
    }
    const size_t index = static_cast<size_t>(candle->getTag());
    // Rising and staying get shorter with every tap. With no taps and a remainder of 3 the rise
    // takes (10 + 3) * 0.05 = 0.65 seconds, with nine taps 0.2; the part of the stay that is not
    // random shrinks from 1 second to 0.1.
    const float rise = static_cast<float>(kFlamesToWin - m_taps + drawn() % 5) * 0.05f;
    const float stay = static_cast<float>(kFlamesToWin - m_taps) * 0.1f + static_cast<float>(drawn() % 2);
    candle->runAction(mv::Sequence::create(
        mv::DelayTime::create(static_cast<float>(2 + drawn() % 5)),
        mv::MoveTo::create(rise, {candle->getPositionX(), 0}), mv::CallFunc::create([this, index] {
            // Flame and touch come on only when the candle is fully up, so it cannot be tapped
            // while it waits or rises.
            m_flames[index]->setVisible(true);
            mv::Widget* panel = m_flamePanels[index];
            panel->setTouchEnabled(true);
            // The hint is for the player's first flame; after one tap it is no longer shown.
            if (m_taps == 0)
                if (UIGuideForm* hints = guide()) {
                    const mv::Size size = panel->getContentSize();
                    hints->showClick(GTools::toWorldPoint(panel) +
                                     mv::Vec2{size.width / 2, 0.7f * size.height});
                }
        }),
        mv::DelayTime::create(stay), mv::CallFunc::create([this, candle] {
            if (UIGuideForm* hints = guide())
                hints->autoHideGuide();
            // The miss is added after this call and still counts in time, because the check at the
            // end of the sinking runs 0.2 seconds later.
            moveToDown(candle);
            ++m_misses;
        })));
}

void EnjoyCakeForm::moveToDown(mv::Widget* candle) {
    const size_t index = static_cast<size_t>(candle->getTag());
    m_flames[index]->setVisible(false);
    m_flamePanels[index]->setTouchEnabled(false);
    candle->runAction(
        mv::Sequence::create(mv::MoveTo::create(kSinkTime, {candle->getPositionX(), sunkY(candle)}),
                             mv::CallFunc::create([this, candle] {
                                 // This closes the candle's loop: it rises again only while both
                                 // counts are below their limits. The result is looked at here
                                 // too, so the outcome follows when a candle has sunk and not at
                                 // the deciding tap itself.
                                 if (m_misses < kMissesToLose && m_taps < kFlamesToWin)
                                     moveToUp(candle);
                                 if (!m_blowOver)
                                     checkBlowAll();
                             })));
}

void EnjoyCakeForm::onClickBlowCandle(int candle) {
    // After the outcome a tap is ignored. The index test covers all three lists, as they have the
    // same length.
    if (candle < 0 || static_cast<size_t>(candle) >= m_candles.size() || m_blowOver)
        return;
    // The tenth flame settles the game: the count never runs past it, and a tap after it only
    // stops the candles.
    if (m_taps >= kFlamesToWin) {
        m_taps = kFlamesToWin;
        stopAllMove();
        return;
    }
    if (UIGuideForm* hints = guide())
        hints->autoHideGuide();
    // Switched off before the tap is counted, so one burning flame gives one tap at most.
    m_flamePanels[static_cast<size_t>(candle)]->setTouchEnabled(false);
    ++m_taps;
    // Three of ten taps fill 30 percent; on a bar 200 wide the sparkle then appears at x 60, the
    // end of the filled part.
    const float percent = static_cast<float>(m_taps) * 100 / kFlamesToWin;
    if (m_progressBar) {
        m_progressBar->setPercent(percent);
        const mv::Size bar = m_progressBar->getContentSize();
        addParticleOnNode(kTapSparkle, m_progressBar, {bar.width * percent / 100, bar.height / 2},
                          kEffectZOrder);
    }
    SoundManage::instance()->playSound(kSoundFlame, false, false);
    playGirl(ESKGIRL_ANI_YAWN);
    mv::Widget* tapped = m_candles[static_cast<size_t>(candle)];
    // This drops the rest of the candle's round, including the callback at the end of its stay;
    // otherwise a flame already blown out would be counted as a miss as well.
    tapped->stopAllActions();
    moveToDown(tapped);
}

// Called whenever a candle has finished sinking. Several may sink at about the same time, so the
// first to find a limit reached settles the game and the others stop at m_blowOver.
void EnjoyCakeForm::checkBlowAll() {
    if (m_blowOver || m_mode != kBlow)
        return;
    if (const Outcome outcome = blowOutcome(m_taps, m_misses); outcome != kUndecided)
        showOutcome(outcome);
}

void EnjoyCakeForm::stopAllMove() {
    for (mv::Widget* candle : m_candles) {
        // The old round has to be stopped first, or its callbacks would light the flame again or
        // add a miss. moveToDown then puts out the flame and its touches, and as its end calls
        // checkBlowAll, a late tap that leads here still gets its outcome.
        candle->stopAllActions();
        moveToDown(candle);
        candle->setVisible(false);
    }
}
