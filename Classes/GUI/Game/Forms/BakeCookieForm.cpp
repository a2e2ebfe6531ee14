/*
 * Runs a repeating oven cycle as a state machine held in m_ovenState. Touch handlers on the
 * window, tray and switches each act in their own state, move it on and enable the next widget, so
 * the steps can only be done in order. While the oven is on, a timed action moves the face tag and
 * its callbacks set m_bakeResult as zones are reached. Switching off freezes that result; opening
 * the window then either ends the step or brings a new box through resetData and showMoveDish.
 */
#include "GUI/Game/Forms/BakeCookieForm.h"

#include <new>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Entity/Player.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "Json/DonutModel.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kHintDelay = 0.5f;
constexpr float kFirstBoxDelay = 0.5f;
constexpr float kBoxSlide = 0.5f;
constexpr float kTrayHome = 0.2f;
constexpr float kPieceOutDelay = 0.5f;
constexpr float kNextBakeDelay = 1.0f;
constexpr int kEffectZOrder = 100;

constexpr int kSoundTray = 73;
constexpr int kSoundSwitch = 600;
constexpr int kSoundWindow = 602;
constexpr int kSoundOvenHum = 603;

// Places in the donut model's icon list, counted from 0; modelPicture turns them into image paths.
constexpr size_t kIconRaw = 9;
constexpr size_t kIconBaking = 10;
constexpr size_t kIconGolden = 11;
constexpr size_t kIconBurned = 12;

void setTouch(mv::Widget* widget, bool touchable) {
    if (widget)
        widget->setTouchEnabled(touchable);
}

void setShown(mv::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

// A particle system pauses with its node: the effect stops and holds where it is.
void runParticle(mv::Node* particle, bool running) {
    if (!particle)
        return;
    particle->setVisible(running);
    if (running)
        particle->resume();
    else
        particle->pause();
}

// Both phases of a touch that ends count: a tap and a swipe begun on the window.
bool endsTouch(mv::TouchEventType type) {
    return type == mv::TouchEventType::Ended || type == mv::TouchEventType::Canceled;
}

}  // namespace

// The model is looked up once, from the player's current choice. If there is none, createUI fails
// and so does init.
BakeCookieForm::BakeCookieForm() : StepForm(WINDOW_BAKE_COOKIE, WINDOW_CHOOSE_ICING, kHintDelay) {
    m_model = ItemList::getInstance()->getDonutModelByID(Player::getInstance()->getModelID());
}

BakeCookieForm* BakeCookieForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) BakeCookieForm());
}

bool BakeCookieForm::init() {
    return StepForm::init() && createUI();
}

// Goes from icon place to image record to path. No model, a list too short for the place or an
// unknown image record gives an empty string.
std::string BakeCookieForm::modelPicture(size_t icon) const {
    if (!m_model || icon >= m_model->getIcons().size())
        return {};
    const Images* image = ItemList::getInstance()->getImagesByID(m_model->getIcons()[icon]);
    return image ? image->getPath() : std::string();
}

mv::Vec2 BakeCookieForm::positionOf(const char* name) const {
    mv::Node* node = m_root->findDescendantByName(name);
    return node ? node->getPosition() : mv::Vec2{};
}

bool BakeCookieForm::createUI() {
    m_root = loadStepLayout("ui/UI_Bake_Cookie.csb");
    if (!m_root || !m_model)
        return false;
    GTools::layoutScale(seekWidget(m_root, "Img_Desk"));
    m_dot1 = seekWidget(m_root, "Img_Dot1");
    m_dot2 = seekWidget(m_root, "Img_Dot2");
    GTools::autoLayoutNode(m_dot2, 6, 0);
    mv::Node* oven = seekWidget(m_root, "Img_Oven");
    GTools::autoLayoutNode(oven, 6, 0);
    m_tray = seekWidget<mv::ImageView>(m_root, "Img_Material");
    m_trayShadow = seekWidget<mv::ImageView>(m_root, "Img_Material_Sd");
    m_cookie = seekWidget<mv::ImageView>(m_root, "Img_Cookie");
    m_cookieShadow = seekWidget<mv::ImageView>(m_root, "Img_CookieShadow");
    m_box = seekWidget(m_root, "Img_Box");
    m_windowClosed = seekWidget(m_root, "Img_Window_Close");
    m_windowOpen = seekWidget(m_root, "Img_Window_Open");
    m_switchOn = seekWidget(oven, "Btn_On");
    m_switchOff = seekWidget(oven, "Btn_Off");
    m_tag = seekWidget<mv::ImageView>(m_root, "Img_Tag");
    m_heat = seekWidget(m_root, "Img_Temp");
    m_heatGlow = seekWidget<mv::ImageView>(m_root, "Img_TempEffect");
    mv::Node* particles = seekWidget(m_root, "Panel_Particle");
    m_particleGreat = particles ? particles->getChildByName("Particle_1") : nullptr;
    m_particleBurned = particles ? particles->getChildByName("Particle_2") : nullptr;
    m_tip = seekWidget<mv::ImageView>(m_root, "Img_Tip");
    m_tipPanel = seekWidget(m_root, "Panel_Tip");
    // Everything used later without a null check must be listed here. The shadows and particles
    // are left out because their users cope with null.
    if (!m_dot1 || !m_dot2 || !m_tray || !m_cookie || !m_box || !m_windowClosed || !m_windowOpen ||
        !m_switchOn || !m_switchOff || !m_tag || !m_heat || !m_heatGlow || !m_tip || !m_tipPanel)
        return false;
    // The resting place is recorded before any drag or animation can move the tray.
    m_tray->setTagData(qel::QelUtils::pointToString(m_tray->getPosition()));
    if (m_trayShadow)
        m_trayShadow->setLocalZOrder(-1);
    if (m_cookieShadow)
        m_cookieShadow->setLocalZOrder(-1);
    m_windowClosed->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) {
        if (endsTouch(type))
            onClosedWindowTouched();
    });
    m_windowOpen->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) {
        if (endsTouch(type))
            onOpenWindowTouched();
    });
    // The tray listens to the raw phases, not to clicks, because it has to follow the finger.
    m_tray->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) { onTrayTouched(type); });
    m_switchOn->addClickEventListener([this](mv::Ref*) { onSwitchOn(); });
    m_switchOff->addClickEventListener([this](mv::Ref*) { onSwitchOff(); });
    m_tipPanel->addClickEventListener([this](mv::Ref*) { onResultDismissed(); });
    // All input is switched off and the box put at its starting mark before the delayed slide
    // begins.
    resetData();
    delayExecute(this, kFirstBoxDelay, [this] { showMoveDish(); });
    return true;
}

// With tray false only the piece in the oven changes. The golden and burned pictures also go to
// the hidden tray.
void BakeCookieForm::setPiecePictures(size_t icon, bool tray) {
    const std::string picture = modelPicture(icon);
    m_cookie->loadTexture(picture);
    if (tray)
        m_tray->loadTexture(picture);
}

// Puts the screen back to the start of a bake, both at creation and between bakes. m_greatCount is
// deliberately untouched here, since great bakes add up over the rounds.
void BakeCookieForm::resetData() {
    m_ovenState = kBoxArriving;
    m_bakeResult = kNotBaked;
    m_cookie->setVisible(false);
    m_cookie->setTouchEnabled(false);
    m_box->setPosition(m_dot1->getPosition());
    const std::string raw = modelPicture(kIconRaw);
    for (mv::ImageView* picture : {m_tray, m_trayShadow, m_cookie, m_cookieShadow})
        if (picture)
            picture->loadTexture(raw);
    m_tray->setVisible(true);
    restoreWidgetPosition(m_tray, kTrayHome);
    m_tray->setTouchEnabled(false);
    setShown(m_windowClosed, true);
    setTouch(m_windowClosed, false);
    setShown(m_windowOpen, false);
    setTouch(m_windowOpen, false);
    setShown(m_switchOn, true);
    setTouch(m_switchOn, false);
    setShown(m_switchOff, false);
    setTouch(m_switchOff, false);
    if (mv::Node* start = m_root->findDescendantByName("Img_Pot1"))
        m_tag->setPosition(start->getPosition());
    m_tag->loadTexture("imgs/bake/kaoxiang_btn_weiqv_.png");
    // Fully transparent, so that the FadeIn of the next bake starts from nothing.
    m_heat->setOpacity(0);
    m_heatGlow->setVisible(false);
    m_heatGlow->loadTexture("imgs/bake/kaoxiang_img_1.png");
    m_tip->loadTexture("imgs/bake/kaoxiang_btn_not_baked.png");
    m_tip->setVisible(false);
    runParticle(m_particleGreat, false);
    runParticle(m_particleBurned, false);
    m_tipPanel->setTouchEnabled(false);
}

void BakeCookieForm::showMoveDish() {
    m_box->runAction(mv::Sequence::create(mv::MoveTo::create(kBoxSlide, m_dot2->getPosition()),
                                          mv::CallFunc::create([this] {
                                              // The window takes touches only once the box has
                                              // arrived, which keeps the child from opening it
                                              // during the slide.
                                              m_windowClosed->setTouchEnabled(true);
                                              showGuid();
                                          })));
}

// Serves two points of the cycle: before baking it frees the tray for dragging, and after the
// result it brings the piece out. The widget's touch is off in the other states, and is switched
// off here so one opening counts once.
void BakeCookieForm::onClosedWindowTouched() {
    SoundManage::instance()->playSound(kSoundWindow, false, false);
    cancelGuid();
    m_windowClosed->setTouchEnabled(false);
    m_windowClosed->setVisible(false);
    m_windowOpen->setVisible(true);
    if (m_ovenState == kBoxArriving) {
        m_ovenState = kWindowOpen;
        m_tray->setTouchEnabled(true);
        showGuid();
    } else if (m_ovenState == kResultShown) {
        playCookieEnterDishAndMove();
    }
}

void BakeCookieForm::onTrayTouched(mv::TouchEventType type) {
    mv::Node* parent = m_tray->getParent();
    switch (type) {
        case mv::TouchEventType::Began:
            SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
            cancelGuid();
            setShown(m_trayShadow, false);
            // Ends a return move still running from an earlier release, which would otherwise pull
            // the tray away from the finger.
            m_tray->stopAllActions();
            m_tray->setPosition(parent->convertToNodeSpace(m_tray->getTouchBeganPosition()));
            break;
        case mv::TouchEventType::Moved:
            m_tray->setPosition(parent->convertToNodeSpace(m_tray->getTouchMovePosition()));
            // Tested on every move, so the piece goes in as soon as it is over its place, without
            // waiting for release.
            if (checkCookieEnterOven()) {
                addParticleOnNode("animation/effect_wancheng_star.plist", this,
                                  convertToNodeSpace(GTools::toWorldPoint(m_cookie)), kEffectZOrder);
                SoundManage::instance()->playSound(kSoundTray, false, false);
                m_cookie->setVisible(true);
                m_tray->setVisible(false);
                m_windowOpen->setTouchEnabled(true);
                m_ovenState = kPieceInOven;
                // Switching the tray's touch off ends the drag here.
                m_tray->setTouchEnabled(false);
                showGuid();
            }
            break;
        case mv::TouchEventType::Ended:
            showGuid();
            setShown(m_trayShadow, true);
            // Reached only when the piece did not go in: the state stays kWindowOpen and the child
            // can try again.
            restoreWidgetPosition(m_tray, kTrayHome);
            break;
        case mv::TouchEventType::Canceled:
            break;
    }
}

// True when the tray's single world point lies within the piece's rectangle; touching edges are
// not enough. The piece is still hidden at this time and serves as the target area.
bool BakeCookieForm::checkCookieEnterOven() const {
    return GTools::toWorldRect(m_cookie).containsPoint(GTools::toWorldPoint(m_tray));
}

// Closing the window counts only with the piece inside; it then unlocks the switch.
void BakeCookieForm::onOpenWindowTouched() {
    SoundManage::instance()->playSound(kSoundWindow, false, false);
    cancelGuid();
    m_windowClosed->setVisible(true);
    m_windowOpen->setTouchEnabled(false);
    m_windowOpen->setVisible(false);
    if (m_ovenState == kPieceInOven) {
        m_ovenState = kWindowClosed;
        m_switchOn->setTouchEnabled(true);
        showGuid();
    }
}

void BakeCookieForm::onSwitchOn() {
    if (m_ovenState != kWindowClosed)
        return;
    SoundManage::instance()->playSound(kSoundSwitch, false, false);
    cancelGuid();
    m_ovenState = kOvenOn;
    m_switchOn->setVisible(false);
    m_switchOn->setTouchEnabled(false);
    m_switchOff->setVisible(true);
    playPercentUpdate();
}

// Starts the heat: the tag moves along the marks while the glow fades in, and the zone callbacks
// fire between the legs. The result stays kNotBaked until the first callback.
void BakeCookieForm::playPercentUpdate() {
    SoundManage::instance()->playSound(kSoundOvenHum, true, true);
    m_switchOff->setTouchEnabled(true);
    m_heatGlow->setVisible(true);
    setPiecePictures(kIconBaking, false);
    mv::Node* bar = m_root->findDescendantByName("Img_Barbg");
    mv::Node* pot1 = bar ? bar->findDescendantByName("Img_Pot1") : nullptr;
    mv::Node* pot4 = bar ? bar->findDescendantByName("Img_Pot4") : nullptr;
    mv::Node* pot5 = bar ? bar->findDescendantByName("Img_Pot5") : nullptr;
    mv::Node* pot6 = bar ? bar->findDescendantByName("Img_Pot6") : nullptr;
    if (!pot1 || !pot4 || !pot5 || !pot6)
        return;
    // Time is distance over speed, so the tag keeps one pace whatever the leg's length: 60 units
    // at 10 a second take 6 seconds.
    auto leg = [](mv::Node* from, mv::Node* to) {
        return mv::MoveTo::create(from->getPosition().distance(to->getPosition()) / kSmileTagMoveSpeed,
                                  to->getPosition());
    };
    // With legs of 60, 40 and 20 units, great begins at 6 seconds and burned at 10, and the hum
    // stops at 12. The oven still counts as on after that, and the result remains burned until the
    // child switches off.
    m_tag->runAction(mv::Sequence::create(
        leg(pot1, pot4), mv::CallFunc::create([this] { onGreatZone(); }), leg(pot4, pot5),
        mv::CallFunc::create([this] { onBurnedZone(); }), leg(pot5, pot6),
        mv::CallFunc::create([] { SoundManage::instance()->stopSound(); })));
    // The glow follows the straight way from the first mark to the last.
    m_heat->runAction(
        mv::FadeIn::create(pot1->getPosition().distance(pot6->getPosition()) / kSmileTagMoveSpeed));
}

// Prepares the result in advance: the tip's picture is loaded while the tip is still hidden, so
// showBakeResult only has to reveal it.
void BakeCookieForm::onGreatZone() {
    showGuid();
    m_bakeResult = kGreat;
    m_tag->loadTexture("imgs/bake/kaoxiang_btn_weixiao_.png");
    m_heatGlow->loadTexture("imgs/bake/kaoxiang_img_2.png");
    m_tip->loadTexture("imgs/bake/kaoxiang_btn_great.png");
    setPiecePictures(kIconGolden, true);
    runParticle(m_particleGreat, true);
    setShown(m_particleBurned, false);
}

// Overwrites the great result; from here until the next resetData the bake cannot become great
// again.
void BakeCookieForm::onBurnedZone() {
    m_bakeResult = kBurned;
    m_tag->loadTexture("imgs/bake/kaoxiang_btn_zhengchang_.png");
    m_heatGlow->loadTexture("imgs/bake/kaoxiang_img_3.png");
    m_tip->loadTexture("imgs/bake/kaoxiang_btn_burned.png");
    setPiecePictures(kIconBurned, true);
    setShown(m_particleGreat, false);
    runParticle(m_particleBurned, true);
}

void BakeCookieForm::onSwitchOff() {
    if (m_ovenState != kOvenOn)
        return;
    // stopSound names no sound, so it comes before the switch's click rather than after it.
    SoundManage::instance()->stopSound();
    SoundManage::instance()->playSound(kSoundSwitch, false, false);
    cancelGuid();
    m_switchOff->setVisible(false);
    m_switchOff->setTouchEnabled(false);
    m_switchOn->setVisible(true);
    // Halting the tag also drops its pending callbacks. Left running, it could turn a great result
    // into a burned one after the tip is shown.
    m_tag->stopAllActions();
    m_heat->stopAllActions();
    runParticle(m_particleGreat, false);
    runParticle(m_particleBurned, false);
    m_ovenState = kResultShown;
    showBakeResult();
}

// The state check in onSwitchOff lets this run once a bake, so a great bake is counted once.
void BakeCookieForm::showBakeResult() {
    if (m_bakeResult == kGreat)
        ++m_greatCount;
    m_tip->setVisible(true);
    m_tipPanel->setVisible(true);
    m_tipPanel->setTouchEnabled(true);
    showGuid();
}

// The closed window becomes touchable only after the tip is dismissed; with the state at
// kResultShown, opening it leads to playCookieEnterDishAndMove.
void BakeCookieForm::onResultDismissed() {
    cancelGuid();
    m_tipPanel->setTouchEnabled(false);
    m_tipPanel->setVisible(false);
    m_windowClosed->setTouchEnabled(true);
    showGuid();
}

void BakeCookieForm::playCookieEnterDishAndMove() {
    m_cookie->setVisible(false);
    // Goes through world space because the tray's position is relative to its own parent. The tray
    // takes the piece's place, so the swap looks like one object.
    m_tray->setPosition(m_tray->getParent()->convertToNodeSpace(GTools::toWorldPoint(m_cookie)));
    m_tray->setVisible(true);
    // A bake switched off on the first leg comes out with the raw picture.
    const size_t result = m_bakeResult == kGreat    ? kIconGolden
                          : m_bakeResult == kBurned ? kIconBurned
                                                    : kIconRaw;
    m_tray->loadTexture(modelPicture(result));
    delayExecute(this, kPieceOutDelay, [this] {
        restoreWidgetPosition(m_tray, kTrayHome);
        delayExecute(this, kTrayHome, [this] { setShown(m_trayShadow, true); });
    });
    // Great bakes need not follow each other: great, burned, great ends the step on the third
    // round. The state then stays at kResultShown and no new box comes.
    if (m_greatCount >= kGreatBakesNeeded) {
        m_done = true;
        // The button is pulsing and placed at the right edge only now, and shows at once.
        setUpNextButton();
        setShown(getButtonPanel(), true);
        return;
    }
    delayExecute(this, kNextBakeDelay, [this] {
        m_box->runAction(mv::Sequence::create(mv::MoveTo::create(kBoxSlide, m_dot1->getPosition()),
                                              mv::CallFunc::create([this] {
                                                  // The reset waits until the box is back at its
                                                  // starting mark, so the change to raw pictures
                                                  // happens there and not in front of the oven.
                                                  resetData();
                                                  showMoveDish();
                                              })));
    });
}

void BakeCookieForm::showResultLayer(mv::Widget*) {
    if (GameScene* scene = GameScene::running())
        scene->showWinForm(getNextWindow());
}

// Picks the hint from the state: a slide for the window and the tray, a click for the switches.
// Opening is shown as 200 units to the left and closing as 200 to the right, so from x 500 the
// hand goes to 300 or 700.
void BakeCookieForm::onScheduleGuid() {
    UIGuideForm* overlay = guide();
    if (!overlay || m_done)
        return;
    switch (m_ovenState) {
        case kBoxArriving:
        // Both states wait for the same gesture, opening the closed window.
        case kResultShown: {
            const mv::Vec2 at = GTools::toWorldPoint(m_windowClosed);
            overlay->showSlideGuide(at, at + mv::Vec2{-200, 0});
            break;
        }
        case kWindowOpen:
            overlay->showSlideGuide(GTools::toWorldPoint(m_tray), GTools::toWorldPoint(m_cookie));
            break;
        case kPieceInOven: {
            const mv::Vec2 at = GTools::toWorldPoint(m_windowOpen);
            overlay->showSlideGuide(at, at + mv::Vec2{200, 0});
            break;
        }
        case kWindowClosed:
            overlay->showClick(GTools::toWorldPoint(m_switchOn));
            break;
        case kOvenOn:
            overlay->showClick(GTools::toWorldPoint(m_switchOff));
            break;
        default:
            break;
    }
}

std::string BakeCookieForm::stepProgress() const {
    // Checked first because m_ovenState is still 5 when the step is done. The last great bake
    // reads 5.1 until the window is opened, then 6.
    if (m_done)
        return std::to_string(kResultShown + 1);
    if (m_ovenState >= kOvenOn)
        return std::to_string(m_ovenState) + "." + std::to_string(m_bakeResult);
    return std::to_string(m_ovenState);
}
