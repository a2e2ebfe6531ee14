/*
 * Drives a frying mini-game as a state machine held in m_fryState, which touches and finished
 * animations move forward. The cord listener, the power listener and the end callbacks of the
 * preheat, basket and indicator actions set the state, and the power press and the hints choose
 * their branch by it. createUI must succeed first, because the later methods use the widgets it
 * finds without checking them again. An underdone or burned press goes through resetFryData back
 * to the preheated state, while a golden one leads to playFryOut, the drag and showStepDone.
 */
#include "GUI/Game/Forms/FryDonutForm.h"

#include <new>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Entity/Player.h"
#include "GUI/UIGuideForm.h"
#include "Json/DonutModel.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kHintDelay = 0.5f;
constexpr float kCordArmDelay = 1.0f;
// The first frying starts 8.5 seconds after the first power press: 6 seconds of heating, then 1 +
// 1.5 seconds while the basket goes down.
constexpr float kPreheatSeconds = 6.0f;
constexpr float kBasketDownFirst = 1.0f;
constexpr float kBasketDownSecond = 1.5f;
constexpr float kBasketUp = 1.5f;
constexpr float kDishSlide = 0.5f;
constexpr float kPowerLock = 1.0f;
constexpr float kTipFade = 1.0f;
constexpr float kPieceHome = 0.2f;
constexpr int kDraggedPieceZOrder = 10;

constexpr int kSoundCord = 300;
constexpr int kSoundPower = 301;
constexpr int kSoundPreheat = 302;
constexpr int kSoundIntoOil = 303;
constexpr int kSoundFrying = 304;

// Positions of a model's picture list.
constexpr size_t kIconProduct = 0;
constexpr size_t kIconRaw = 9;
constexpr size_t kIconUnderdone = 10;
constexpr size_t kIconGolden = 11;
constexpr size_t kIconBurned = 12;
// The highest position used: a model needs at least 18 pictures in its list for the dish shadow to
// get one.
constexpr size_t kIconDish = 17;

// The indicator's legs, by the fry state that runs them: the pictures it shows, the tip the power
// press would show, and the two marks inside the indicator.
struct FryLeg {
    size_t icon;
    const char* tip;
    const char* from;
    const char* to;
};
// The default covers kBurned, the one other state in which playFryTime is called. The legs join
// end to end: each one starts at the mark where the one before it stopped.
FryLeg legOf(int state) {
    switch (state) {
        case FryDonutForm::kUnderdone:
            return {kIconUnderdone, "imgs/fry/youzha_btn_notready.png", "Img_Pos1", "Img_Pos2"};
        case FryDonutForm::kGolden:
            return {kIconGolden, "imgs/fry/kaoxiang_btn_great.png", "Img_Pos2", "Img_Pos3"};
        default:
            return {kIconBurned, "imgs/fry/youzha_btn_burned.png", "Img_Pos3", "Img_Pos4"};
    }
}

}  // namespace

FryDonutForm::FryDonutForm() : StepForm(WINDOW_FRY_DONUT, WINDOW_CHOOSE_ICING, kHintDelay) {}

FryDonutForm* FryDonutForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) FryDonutForm());
}

bool FryDonutForm::init() {
    return StepForm::init() && createUI();
}

// Gives an empty string when there is no model, when its list is too short for the position, or
// when the listed ID has no image.
std::string FryDonutForm::modelPicture(size_t icon) const {
    if (!m_model || icon >= m_model->getIcons().size())
        return {};
    const Images* image = ItemList::getInstance()->getImagesByID(m_model->getIcons()[icon]);
    return image ? image->getPath() : std::string();
}

// Searches the whole layout and returns the position as it stands in the mark's own parent,
// without converting it, so it suits nodes that share that parent's space. The indicator has marks
// of the same names inside it; those are looked up through m_indicator instead.
mv::Vec2 FryDonutForm::markPosition(const char* name) const {
    mv::Node* mark = m_root->findDescendantByName(name);
    return mark ? mark->getPosition() : mv::Vec2{};
}

// Fails when the layout, the model or one of the widgets checked below is missing. The single
// particles, the pictures on the dish and the drop zone may be absent, so their uses test for
// null.
bool FryDonutForm::createUI() {
    m_model = ItemList::getInstance()->getDonutModelByID(Player::getInstance()->getModelID());
    m_root = loadStepLayout("ui/UI_Fry_Donut.csb");
    if (!m_root || !m_model)
        return false;
    setUpNextButton();
    const mv::Size& window = getWindowSize();
    if (mv::Node* pot = seekWidget(m_root, "Img_Pot")) {
        // With cascading off, the pot's own picture turns transparent while the nodes inside it
        // keep their opacity.
        pot->setCascadeOpacityEnabled(false);
        pot->setOpacity(0);
        pot->setPosition({0.5f * window.width, 0.4f * window.height});
    }
    m_cord = seekWidget(m_root, "Img_Pot0");
    m_power = seekWidget<mv::Button>(m_root, "Btn_Power");
    m_powerTouch = seekWidget(m_root, "Panel_BtnTouch");
    m_preheatTag = seekWidget(m_root, "Img_Tag");
    mv::Node* particles = seekWidget(m_root, "Panel_Particle");
    m_basket = seekWidget<mv::ImageView>(m_root, "Img_Pot3");
    m_pieceInBasket = seekWidget<mv::ImageView>(m_root, "Img_Model");
    m_indicator = seekWidget(m_root, "Img_Pot6");
    m_indicatorMark = seekWidget(m_indicator, "Img_Part2");
    m_tip = seekWidget<mv::ImageView>(m_root, "Img_Tip");
    m_dish = seekWidget(m_root, "Img_Dish");
    if (!m_cord || !m_power || !m_powerTouch || !m_preheatTag || !particles || !m_basket ||
        !m_pieceInBasket || !m_indicator || !m_indicatorMark || !m_tip || !m_dish)
        return false;
    m_cord->addTouchEventListener(
        [this](mv::Ref*, mv::TouchEventType type) { onTouchPowerCallBack(m_cord, type); });
    // The cord stays locked until the delayed call at the end of createUI arms it after one
    // second.
    m_cord->setTouchEnabled(false);
    m_power->setBright(true);
    m_power->setTouchEnabled(false);
    // The touch panel takes the clicks; m_power shows the lit or unlit picture and is locked and
    // unlocked together with the panel.
    m_powerTouch->addClickEventListener([this](mv::Ref*) { onClickedPowerBtnCallBack(); });
    m_powerTouch->setTouchEnabled(false);
    m_preheatTag->setPosition(markPosition("Img_Pos1"));
    for (int i = 0; i < 3; ++i) {
        m_particles[i] = particles->getChildByName("Particle_" + std::to_string(i + 1));
        if (m_particles[i])
            m_particles[i]->setVisible(false);
    }
    m_basket->setPosition(markPosition("Img_Pos5"));
    // The front part is drawn above the piece, which gets order 0 below, so the piece appears to
    // lie inside the basket.
    if (mv::Node* front = seekWidget(m_basket, "Img_Part1"))
        front->setLocalZOrder(1);
    m_pieceInBasket->loadTexture(modelPicture(kIconRaw));
    m_pieceInBasket->setLocalZOrder(0);
    // Dragging moves a copy that belongs to the form, not to the basket, so it can leave the
    // basket and travel to the dish. It is cloned after the raw picture is loaded and therefore
    // starts with the same one.
    m_draggedPiece = dynamic_cast<mv::ImageView*>(m_pieceInBasket->clone());
    if (!m_draggedPiece)
        return false;
    addChild(m_draggedPiece, kDraggedPieceZOrder);
    m_draggedPiece->setVisible(false);
    m_draggedPiece->setTouchEnabled(false);
    m_draggedPiece->addTouchEventListener(
        [this](mv::Ref*, mv::TouchEventType type) { onTouchDonutCallBack(type); });
    if (mv::Node* start = seekWidget(m_indicator, "Img_Pos1"))
        m_indicatorMark->setPosition(start->getPosition());
    m_tip->setVisible(false);
    // The dish waits at the window's right edge until playFryOut slides it in.
    m_dish->setPositionX(window.width);
    m_dishPiece = seekWidget(m_dish, "Img_Part1");
    m_dishShadow = seekWidget(m_dish, "Img_Part1_Sd");
    m_dropZone = seekWidget(m_dish, "Panel_Donut");
    if (auto* piece = dynamic_cast<mv::ImageView*>(m_dishPiece))
        piece->loadTexture(modelPicture(kIconProduct));
    if (auto* shadow = dynamic_cast<mv::ImageView*>(m_dishShadow))
        shadow->loadTexture(modelPicture(kIconDish));
    // Visible but fully transparent: the drop then only has to raise the opacity to make the
    // finished piece and its shadow appear.
    for (mv::Node* node : {m_dishPiece, m_dishShadow})
        if (node) {
            node->setVisible(true);
            node->setOpacity(0);
        }
    showGuid();
    delayExecute(this, kCordArmDelay, [this] { m_cord->setTouchEnabled(true); });
    return true;
}

void FryDonutForm::onTouchPowerCallBack(mv::Widget* cord, mv::TouchEventType type) {
    if (type == mv::TouchEventType::Began || type == mv::TouchEventType::Moved) {
        cancelGuid();
        return;
    }
    if (type != mv::TouchEventType::Ended)
        return;
    // A pull to the left plugs the fryer in; a tap or a pull the other way does nothing.
    if (cord->getTouchBeganPosition().x - cord->getTouchEndPosition().x > 0) {
        SoundManage::instance()->playSound(kSoundCord, false, false);
        if (auto* picture = dynamic_cast<mv::ImageView*>(cord))
            picture->loadTexture("imgs/fry/youzha_dianyuanxian.png");
        cord->setTouchEnabled(false);
        m_fryState = kPluggedIn;
        setPowerTouchable(true);
    }
    // Runs after either result: the hint points at the power button once plugged in, and at the
    // cord again otherwise.
    showGuid();
}

void FryDonutForm::setPowerTouchable(bool touchable) {
    m_power->setTouchEnabled(touchable);
    m_powerTouch->setTouchEnabled(touchable);
}

// Shows one of the three effects, counted from 1, and hides the others; 2, for instance, shows
// m_particles[1]. The callers use 1 for heating or resting oil, 2 for frying and 3 for a burned
// piece.
void FryDonutForm::showParticle(int shown) {
    for (int i = 0; i < 3; ++i)
        if (m_particles[i])
            m_particles[i]->setVisible(i + 1 == shown);
}

// The state at the moment of the press decides its meaning. Unplugged and out of the oil fall to
// the default, where a press changes no state.
void FryDonutForm::onClickedPowerBtnCallBack() {
    cancelGuid();
    SoundManage* sound = SoundManage::instance();
    sound->stopSound();
    sound->playSound(kSoundPower, false, false);
    switch (m_fryState) {
        case kPluggedIn:
            m_power->setBright(false);
            // Power stays locked through the heating and the basket's way down, until
            // playFrameMove unlocks it. The state becomes kPreheated in between, and a press then
            // would start the frying before the basket is in the oil.
            setPowerTouchable(false);
            playPreheat();
            break;
        // Reached on a retry, after resetFryData: the oil is hot and the basket already down, so
        // the indicator starts at once.
        case kPreheated:
            showParticle(2);
            m_power->setBright(false);
            m_fryState = kUnderdone;
            playFryTime();
            delayEnableWidget(m_power, kPowerLock);
            delayEnableWidget(m_powerTouch, kPowerLock);
            sound->playSound(kSoundFrying, false, false);
            break;
        case kUnderdone:
        case kBurned:
            showParticle(1);
            m_power->setBright(true);
            // Stopping the mark also drops the callback at the end of its leg, which would
            // otherwise move the state on after the press.
            m_indicatorMark->stopAllActions();
            showFryTip();
            resetFryData();
            // The locks come after resetFryData because that makes both widgets touchable again.
            delayEnableWidget(m_power, kPowerLock);
            delayEnableWidget(m_powerTouch, kPowerLock);
            break;
        case kGolden:
            showParticle(1);
            // Leaving kGolden at once keeps a further press from bringing the piece out twice.
            m_fryState = kOutOfOil;
            m_powerTouch->setTouchEnabled(false);
            m_power->setBright(true);
            m_power->setTouchEnabled(false);
            m_indicatorMark->stopAllActions();
            showFryTip();
            playFryOut();
            break;
        default:
            break;
    }
}

void FryDonutForm::playPreheat() {
    SoundManage::instance()->playSound(kSoundPreheat, false, false);
    showParticle(1);
    // The tag's movement is the clock of the heating: its end callback sets the new state and
    // sends the basket down.
    m_preheatTag->runAction(mv::Sequence::create(
        mv::MoveTo::create(kPreheatSeconds, markPosition("Img_Pos2")), mv::CallFunc::create([this] {
            m_fryState = kPreheated;
            playFrameMove();
        })));
}

void FryDonutForm::playFrameMove() {
    m_basket->runAction(mv::Sequence::create(
        mv::MoveTo::create(kBasketDownFirst, markPosition("Img_Pos3")),
        mv::MoveTo::create(kBasketDownSecond, markPosition("Img_Pos4")), mv::CallFunc::create([this] {
            showParticle(2);
            SoundManage::instance()->playSound(kSoundIntoOil, false, false);
            // Must be set before playFryTime, which takes its leg from the state.
            m_fryState = kUnderdone;
            setPowerTouchable(true);
            m_basket->loadTexture("imgs/fry/youzha_002.png");
            playFryTime();
            SoundManage::instance()->playSound(kSoundFrying, true, true);
        })));
}

// Both pieces always get the same picture, so the change from the basket's piece to the dragged
// one cannot be seen.
void FryDonutForm::setPiecePictures(size_t icon) {
    const std::string picture = modelPicture(icon);
    m_pieceInBasket->loadTexture(picture);
    m_draggedPiece->loadTexture(picture);
}

// Runs one leg of the indicator for the current state, and its end callback starts the next one.
// The tip's picture is loaded here in advance, so showFryTip shows the result that belongs to the
// leg in which power was pressed.
void FryDonutForm::playFryTime() {
    const FryLeg leg = legOf(m_fryState);
    setPiecePictures(leg.icon);
    m_tip->loadTexture(leg.tip);
    mv::Node* from = seekWidget(m_indicator, leg.from);
    mv::Node* to = seekWidget(m_indicator, leg.to);
    if (!from || !to)
        return;
    m_indicatorMark->stopAllActions();
    // Constant speed: marks 50 units apart make a leg of 5 seconds at 10 units a second. This
    // holds because the indicator's mark already stands at the start of the leg, put there by
    // createUI, resetFryData or the leg before.
    const float seconds = from->getPosition().distance(to->getPosition()) / kIndicatorSpeed;
    const int state = m_fryState;
    m_indicatorMark->runAction(mv::Sequence::create(mv::MoveTo::create(seconds, to->getPosition()),
                                                    mv::CallFunc::create([this, state] {
                                                        if (state == kUnderdone) {
                                                            m_fryState = kGolden;
                                                            // From here until the leg ends a press succeeds, so
                                                            // power is made touchable and the hint points at it.
                                                            setPowerTouchable(true);
                                                            playFryTime();
                                                            showGuid();
                                                        } else if (state == kGolden) {
                                                            m_fryState = kBurned;
                                                            showParticle(3);
                                                            playFryTime();
                                                        }
                                                        // Burned: the mark waits at the end until the child
                                                        // presses power.
                                                    })));
}

void FryDonutForm::showFryTip() {
    m_tip->stopAllActions();
    m_tip->setOpacity(255);
    m_tip->setVisible(true);
    m_tip->runAction(mv::Sequence::create(mv::FadeOut::create(kTipFade), mv::Hide::create()));
}

// Goes back to kPreheated, not to kPluggedIn, so a retry repeats neither the heating nor the
// basket's way down. The mark returns to the first position, from which the underdone leg measures
// its time.
void FryDonutForm::resetFryData() {
    if (mv::Node* start = seekWidget(m_indicator, "Img_Pos1"))
        m_indicatorMark->setPosition(start->getPosition());
    setPiecePictures(kIconRaw);
    m_power->setBright(true);
    setPowerTouchable(true);
    m_fryState = kPreheated;
    showParticle(1);
    showGuid();
}

void FryDonutForm::playFryOut() {
    m_basket->runAction(mv::Sequence::create(
        mv::MoveTo::create(kBasketUp, markPosition("Img_Pos3")), mv::CallFunc::create([this] {
            m_draggedPiece->setTouchEnabled(true);
            // Taken after the basket has risen, so that the copy lies exactly over the piece in
            // its final place. The position is converted to the form's space, since the form is
            // the copy's parent.
            m_draggedPiece->setPosition(convertToNodeSpace(GTools::toWorldPoint(m_pieceInBasket)));
            // Keeps the copy's home as text; returnPieceToBasket reads it back after a missed
            // drop.
            m_draggedPiece->setTagData(qel::QelUtils::pointToString(m_draggedPiece->getPosition()));
            // The piece lies invisibly over the one in the basket until the child takes it.
            m_draggedPiece->setVisible(true);
            m_draggedPiece->setOpacity(0);
            m_basket->loadTexture("imgs/fry/youzha_001.png");
            // The hint waits for the end of the slide because it points at the piece on the dish,
            // whose place is final only then.
            m_dish->runAction(mv::Sequence::create(mv::MoveTo::create(kDishSlide, markPosition("Img_Pos7")),
                                                   mv::CallFunc::create([this] { showGuid(); })));
        })));
}

void FryDonutForm::onTouchDonutCallBack(mv::TouchEventType type) {
    switch (type) {
        case mv::TouchEventType::Began:
            cancelGuid();
            SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
            // A piece taken again while it returns stops its return at once.
            m_draggedPiece->stopAllActions();
            m_pieceInBasket->setVisible(false);
            m_draggedPiece->setOpacity(255);
            m_draggedPiece->setVisible(true);
            m_draggedPiece->setPosition(convertToNodeSpace(m_draggedPiece->getTouchBeganPosition()));
            break;
        case mv::TouchEventType::Moved:
            cancelGuid();
            m_draggedPiece->setPosition(convertToNodeSpace(m_draggedPiece->getTouchMovePosition()));
            // Tested on each move, so the piece lands as soon as it touches the zone, without
            // waiting for the finger to lift.
            if (checkDonutCollision()) {
                m_draggedPiece->setVisible(false);
                for (mv::Node* node : {m_dishPiece, m_dishShadow})
                    if (node)
                        node->setOpacity(255);
                m_draggedPiece->setTouchEnabled(false);
                // Set before the touch ends, so the Ended branch does not send a placed piece
                // back; it also silences further hints.
                m_piecePlaced = 1;
                showStepDone();
            }
            break;
        case mv::TouchEventType::Ended:
            if (!m_piecePlaced)
                returnPieceToBasket();
            break;
        case mv::TouchEventType::Canceled:
            break;
    }
}

void FryDonutForm::returnPieceToBasket() {
    // One action moves the piece home and then hands the picture back to the basket, so nothing
    // scheduled apart can show the basket's piece while the child holds the other one.
    m_draggedPiece->setTouchEnabled(false);
    m_draggedPiece->stopAllActions();
    const mv::Vec2 home = qel::QelUtils::toPoint(m_draggedPiece->getTagData());
    m_draggedPiece->runAction(
        mv::Sequence::create(mv::MoveTo::create(kPieceHome, home), mv::CallFunc::create([this] {
                                 m_draggedPiece->setTouchEnabled(true);
                                 // Transparent but touchable again, the copy waits over the
                                 // basket's piece for the next try.
                                 m_draggedPiece->setOpacity(0);
                                 m_pieceInBasket->setVisible(true);
                             })));
}

// Any overlap of the two world rectangles counts, so the piece's centre need not be inside the
// zone. Without a zone there is no hit. The zone is made visible with zero opacity, so the child
// does not see it.
bool FryDonutForm::checkDonutCollision() {
    if (!m_dropZone)
        return false;
    m_dropZone->setOpacity(0);
    m_dropZone->setVisible(true);
    return GTools::toWorldRect(m_draggedPiece).intersectsRect(GTools::toWorldRect(m_dropZone));
}

// Underdone and burned get no hint, so the click hint on power during frying appears only in the
// golden leg.
void FryDonutForm::onScheduleGuid() {
    UIGuideForm* overlay = guide();
    if (!overlay || m_piecePlaced)
        return;
    switch (m_fryState) {
        case kUnplugged: {
            const mv::Vec2 at = GTools::toWorldPoint(m_cord);
            const mv::Size& size = m_cord->getContentSize();
            // The slide runs leftwards like the pull that plugs in: for a cord of 200 by 100 it
            // goes from 50 right and 25 up to 50 left and about 33 up.
            overlay->showSlideGuide(at + mv::Vec2{size.width / 4, size.height / 4},
                                    at + mv::Vec2{-size.width / 4, size.height / 3});
            break;
        }
        case kPluggedIn:
        case kPreheated:
        case kGolden:
            overlay->showClick(GTools::toWorldPoint(m_power));
            break;
        case kOutOfOil:
            if (m_dishPiece)
                overlay->showSlideGuide(GTools::toWorldPoint(m_pieceInBasket),
                                        GTools::toWorldPoint(m_dishPiece));
            break;
        default:
            break;
    }
}

std::string FryDonutForm::stepProgress() const {
    // The state stays kOutOfOil (6) after the drop, so the flag supplies the final 7.
    return std::to_string(m_piecePlaced ? kOutOfOil + 1 : m_fryState);
}
