/*
 * Runs the dough step as a sequence: upward swipes roll the dough, a cutter dragged onto it cuts a
 * piece, and dragging that piece onto the dish finishes the step. m_step holds the position in the
 * sequence and selects the hint; skeleton callbacks advance it while rolling, item callbacks after
 * that. The ordered model, looked up through Player, decides the cutter and the pictures. Controls
 * open by phase: the rolling panel between a pause mark and the animation's end, the cutter once
 * the flat dough appears.
 */
#include "GUI/Game/Forms/RollingForm.h"

#include <new>

#include "Common/GTools.h"
#include "Entity/Player.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIGuideForm.h"
#include "Json/DonutModel.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kHintDelay = 2.0f;
constexpr int kHeldZOrder = 100;
// An upward swipe counts past this many units from where the touch began.
constexpr float kSwipeUp = 5.0f;
constexpr float kDishSlideSeconds = 0.5f;
// The cutter's item record is the model's id plus this; the cut piece's is record 0.
constexpr int kCutterRecordBase = 101;
constexpr int kPieceRecord = 0;
// The animation event at which playback stops to wait for a swipe.
constexpr const char* kStopMark = "ganmian";

constexpr int kSoundRoll = 250;
constexpr int kSoundCut = 251;

// Positions of a model's picture list.
constexpr size_t kIconRawPiece = 9;
constexpr size_t kIconCutter = 14;
constexpr size_t kIconSheetCut = 15;
constexpr size_t kIconCutPiece = 16;

// Resolves a position in the model's icon list to a picture path through the Images records. A
// null model, a list that is too short or an id without an image gives an empty string. With 16
// icons, position 15 is the last that can resolve.
std::string modelPicture(const DonutModel* model, size_t position) {
    if (!model || position >= model->getIcons().size())
        return {};
    const Images* image = ItemList::getInstance()->getImagesByID(model->getIcons()[position]);
    return image ? image->getPath() : std::string();
}

const DonutModel* orderedModel() {
    return ItemList::getInstance()->getDonutModelByID(Player::getInstance()->getModelID());
}

}  // namespace

RollingForm::RollingForm() : StepForm(WINDOW_ROLLING, WINDOW_BAKE_COOKIE, kHintDelay) {}

RollingForm* RollingForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) RollingForm());
}

bool RollingForm::init() {
    return StepForm::init() && createUI();
}

bool RollingForm::createUI() {
    mv::Node* root = loadStepLayout("ui/UI_Rolling.csb");
    if (!root)
        return false;
    setUpNextButton();
    GTools::autoLayoutNode(seekWidget(root, "Img_Desk"), 6, 0);
    m_rollingPanel = seekWidget(root, "Panel_Rolling");
    m_cutterPanel = seekWidget(root, "Panel_Pattern");
    m_pieceOnDishPicture = seekWidget<mv::ImageView>(root, "Img_Model");
    m_flatDough = seekWidget<mv::ImageView>(root, "Img_Model0");
    m_cutDough = seekWidget<mv::ImageView>(root, "Img_Model1");
    m_cutPiece = seekWidget<mv::ImageView>(root, "Img_Model2");
    m_dish = seekWidget(root, "Img_Dish");
    // Later methods use these nodes without null checks, so a single missing one makes init()
    // fail.
    if (!m_rollingPanel || !m_cutterPanel || !m_pieceOnDishPicture || !m_flatDough || !m_cutDough ||
        !m_cutPiece || !m_dish)
        return false;
    GTools::autoLayoutNode(m_rollingPanel, 6, 0);
    m_rollingPanel->addTouchEventListener(
        [this](mv::Ref*, mv::TouchEventType type) { onTouchRollingCallBack(m_rollingPanel, type); });
    // Touch stays off until the animation reaches its pause mark, so an early swipe cannot resume
    // a skeleton that is not waiting.
    m_rollingPanel->setTouchEnabled(false);
    m_skeleton = mv::SkeletonAnimation::createWithFiles("skeleton/ganmian/ganmian.json",
                                                        "skeleton/ganmian/ganmian.atlas", 1.0f);
    if (!m_skeleton)
        return false;
    const mv::Size& panel = m_rollingPanel->getContentSize();
    // The content size does not include the panel's scale, so each half is multiplied by it: width
    // 600 at scale 0.8 puts the skeleton at x 240.
    m_skeleton->setPosition(
        {panel.width / 2 * m_rollingPanel->getScaleX(), panel.height / 2 * m_rollingPanel->getScaleY()});
    m_rollingPanel->addChild(m_skeleton);
    m_cutterPanel->setPositionX(getWindowSize().width / 2);
    m_pieceOnDishPicture->setVisible(false);
    if (mv::Node* shadow = seekWidget(m_pieceOnDishPicture, "Img_Model_Sd"))
        shadow->setLocalZOrder(-1);
    for (mv::Node* picture : {m_flatDough, m_cutDough, m_cutPiece})
        picture->setVisible(false);
    // The dish waits at the right edge of the window until the cut.
    m_dish->setPositionX(getWindowSize().width);
    if (!initSkeleton() || !initPattern())
        return false;
    showGuid();
    return true;
}

// Queues the two rolling animations one after the other on track 0, neither looping, and gives
// both the same listeners. The end of either one therefore advances m_step, which carries the form
// from rolling to cutting.
bool RollingForm::initSkeleton() {
    mv::TrackEntry* first = m_skeleton->setAnimation(0, "animation", false);
    mv::TrackEntry* second = m_skeleton->addAnimation(0, "animation2", false, 0);
    if (!first || !second)
        return false;
    for (mv::TrackEntry* entry : {first, second}) {
        entry->setEventListener([this](mv::TrackEntry&, const mv::SkeletonEvent& event) {
            if (event.name == kStopMark)
                onRollingMark();
        });
        entry->setEndListener([this](mv::TrackEntry&) { onRollingEnded(); });
    }
    return true;
}

// Freezes the animation partway and hands control to the player: clearing m_rolling lets the next
// swipe resume it, and the panel starts to take touches.
void RollingForm::onRollingMark() {
    m_rolling = false;
    m_skeleton->pause();
    m_rollingPanel->setTouchEnabled(true);
    showGuid();
}

// Moves on by one per finished animation, so the step constants must be consecutive in play order.
// Reaching kCutting swaps the skeleton for the still picture of flat dough and unlocks the cutter.
// Before that, touch just stays off until the next mark.
void RollingForm::onRollingEnded() {
    m_rollingPanel->setTouchEnabled(false);
    ++m_step;
    if (m_step == kCutting) {
        m_skeleton->setVisible(false);
        m_flatDough->setVisible(true);
        for (ItemWidget* cutter : m_cutters)
            cutter->setEnabled(true);
    }
    showGuid();
}

void RollingForm::onTouchRollingCallBack(mv::Widget* panel, mv::TouchEventType type) {
    switch (type) {
        case mv::TouchEventType::Began:
            cancelGuid();
            break;
        case mv::TouchEventType::Moved:
            cancelGuid();
            // The swipe is measured from where the touch began, so one long drag resumes once.
            if (!m_rolling && panel->getTouchMovePosition().y - panel->getTouchBeganPosition().y > kSwipeUp) {
                // Stays set until the next mark, so further move events neither replay the sound
                // nor resume again. A touch begun at y 200 gets here once it passes y 205.
                m_rolling = true;
                SoundManage::instance()->playSound(kSoundRoll, false, false);
                m_skeleton->resume();
            }
            break;
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            showGuid();
            break;
    }
}

// Turns the layout's cutter picture into a draggable item for the ordered model and wires its
// callbacks: the hit makes the cut, the finish reveals the result. A missing model, node or item
// returns false, which makes init() fail too.
bool RollingForm::initPattern() {
    const DonutModel* model = orderedModel();
    auto* image = seekWidget<mv::ImageView>(m_cutterPanel, "Img_Pattern");
    auto* collision = seekWidget(getRoot(), "Panel_Collision");
    if (!model || !image || !collision)
        return false;
    image->loadTexture(modelPicture(model, kIconCutter));
    image->setVisible(true);
    // Model id 3 uses item record 104 and gets tag 2 below.
    ItemWidget* cutter =
        ItemFactory::getInstance()->create(image, 8, model->getID() + kCutterRecordBase, "", "");
    if (!cutter)
        return false;
    cutter->setTag(model->getID() - 1);
    // The cutter's target is a copy of the layout's area, so that the hint can still point at it.
    mv::Widget* target = collision->clone();
    collision->getParent()->addChild(target);
    target->setPosition(collision->getPosition());
    target->setTag(1);
    cutter->setTargetWidget(target);
    cutter->setOnTouchZOrder(kHeldZOrder);
    cutter->setOnTouchCallback([this](ItemWidget*) {
        SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
        cancelGuid();
    });
    cutter->setOnTriggerCallback([this](ItemWidget* used) {
        cancelGuid();
        // Cutters are told apart by tag, so two with the same tag would both stay enabled.
        for (ItemWidget* other : m_cutters)
            if (other->getTag() != used->getTag())
                other->setEnabled(false);
    });
    cutter->setOnItemHitCallback([this](ItemWidget*) { onCut(); });
    cutter->setOnFinishTriggerCallback([this](ItemWidget*) { onCutFinished(); });
    cutter->setOnReleaseCallback([this](ItemWidget*) { showGuid(); });
    // onRollingEnded() enables the cutter at kCutting; until then there is no flat dough to cut.
    cutter->setEnabled(false);
    m_cutters.push_back(cutter);
    return true;
}

// Loads the cut pictures at the hit, while they are still hidden, so that they are in place when
// onCutFinished() shows them.
void RollingForm::onCut() {
    SoundManage::instance()->playSound(kSoundCut, false, false);
    setMould();
    if (mv::Node* desk = seekWidget(getRoot(), "Img_Desk"))
        m_dish->runAction(mv::MoveTo::create(
            kDishSlideSeconds,
            {desk->getPositionX() + desk->getContentSize().width / 3, m_dish->getPositionY()}));
}

void RollingForm::setMould() {
    const DonutModel* model = orderedModel();
    m_pieceOnDishPicture->loadTexture(modelPicture(model, kIconRawPiece));
    if (auto* shadow = seekWidget<mv::ImageView>(m_pieceOnDishPicture, "Img_Model_Sd"))
        shadow->loadTexture(modelPicture(model, kIconRawPiece));
    m_cutDough->loadTexture(modelPicture(model, kIconSheetCut));
    m_cutPiece->loadTexture(modelPicture(model, kIconCutPiece));
    // The pictures are loaded on each call, but the piece becomes an item just once; another pass
    // would put a second item on the same picture.
    if (m_pieceWidget)
        return;
    m_pieceWidget = ItemFactory::getInstance()->create(m_cutPiece, 0, kPieceRecord, "", "");
    if (!m_pieceWidget)
        return;
    if (mv::Widget* target = seekWidget(getRoot(), "Panel_DishCollision"))
        m_pieceWidget->setTargetWidget(target);
    m_pieceWidget->setOnTouchZOrder(kHeldZOrder);
    m_pieceWidget->setOnTouchCallback([this](ItemWidget*) {
        SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
        cancelGuid();
    });
    m_pieceWidget->setOnFinishTriggerCallback([this](ItemWidget*) { onPieceOnDish(); });
    m_pieceWidget->setOnReleaseCallback([this](ItemWidget*) { showGuid(); });
}

void RollingForm::onCutFinished() {
    for (ItemWidget* cutter : m_cutters)
        cutter->setEnabled(false);
    m_flatDough->setVisible(false);
    m_cutDough->setVisible(true);
    m_cutPiece->setVisible(true);
    // Set before showGuid(), so that the next hint leads from the piece to the dish.
    m_step = kMovingPiece;
    showGuid();
}

// The flag records the finish, since m_step stays at kMovingPiece; onScheduleGuid() checks it to
// stop hinting. The dragged item is hidden because the picture on the dish takes its place.
void RollingForm::onPieceOnDish() {
    m_pieceOnDish = true;
    m_pieceOnDishPicture->setVisible(true);
    if (m_pieceWidget) {
        m_pieceWidget->setVisible(false);
        m_pieceWidget->setIsDirty(true);
    }
    showStepDone();
}

// Shows the gesture that the current step waits for, and nothing when there is no overlay or the
// piece is already on the dish.
void RollingForm::onScheduleGuid() {
    UIGuideForm* overlay = guide();
    if (!overlay || m_pieceOnDish)
        return;
    mv::Node* root = getRoot();
    switch (m_step) {
        case kRolling:
        case kSecondRoll: {
            // The hint slides 100 units upward, the direction a roll needs: a panel at world y 300
            // gives 250 to 350.
            const mv::Vec2 at = GTools::toWorldPoint(m_rollingPanel);
            overlay->showSlideGuide(at + mv::Vec2{0, -50}, at + mv::Vec2{0, 50});
            break;
        }
        case kCutting:
            if (mv::Node* collision = root->findDescendantByName("Panel_Collision"))
                overlay->showSlideGuide(GTools::toWorldPoint(m_cutterPanel), GTools::toWorldPoint(collision));
            break;
        case kMovingPiece:
            if (mv::Node* dish = root->findDescendantByName("Panel_DishCollision"))
                overlay->showSlideGuide(GTools::toWorldPoint(m_cutPiece), GTools::toWorldPoint(dish));
            break;
        default:
            break;
    }
}

// The finished state reports one more than kMovingPiece, which keeps it distinct from a piece
// still waiting to be moved.
std::string RollingForm::stepProgress() const {
    return std::to_string(m_pieceOnDish ? kMovingPiece + 1 : m_step);
}
