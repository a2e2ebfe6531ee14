/*
 * Runs the step in which the player drags a knife onto a fruit and cuts off its left and right
 * parts in either order. createUI finds the nodes and picks the icing record that supplies the
 * pictures; a drag then leads through startCut to a stroke whose callbacks drop the part and call
 * onCutFinished. m_side names the current cut and steers depth order, path and timeline, while
 * m_leftCut and m_rightCut remember what has been cut. When no cut is left, the step is reported
 * done and a bottle is unlocked. The page buttons keep their own index and leave the cutting state
 * alone.
 */
#include "GUI/Game/Forms/AddFruitForm.h"

#include <new>
#include <vector>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/QelUtils.h"
#include "Entity/Player.h"
#include "GUI/UIGuideForm.h"
#include "Json/Icing.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"

namespace {

constexpr const char* kLayout = "ui/UI_Add_Fruit.csb";
constexpr float kHintDelay = 2.0f;
constexpr int kHeldZOrder = 100;
constexpr float kHomeSeconds = 0.2f;
constexpr const char* kKnifeHeld = "imgs/cutfruit/ani_item_dao_1.png";
constexpr const char* kKnifeResting = "imgs/cutfruit/ui_item_dao_1.png";
// The knife's stroke: down through the fruit while it tilts, then upright again.
constexpr float kStrokeSeconds = 1.0f;
constexpr float kStrokeAngle = -60.0f;
constexpr float kUprightSeconds = 0.3f;
constexpr float kAfterStrokeDelay = 0.2f;
constexpr float kBlinkSeconds = 0.3f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;
constexpr int kPulseTag = 9101;
constexpr int kSoundPickUp = 151;
constexpr int kSoundCut = 208;
constexpr int kPages = 3;
// The Icons entries of the fruit's left, middle and right parts.
constexpr size_t kPartIcons[] = {2, 3, 4};

mv::Rect worldRect(const mv::Node* node) {
    return GTools::toWorldRect(node);
}

}  // namespace

AddFruitForm::AddFruitForm() : StepForm(WINDOW_ADD_FRUIT, WINDOW_STIR_ICING, kHintDelay) {}

AddFruitForm* AddFruitForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) AddFruitForm());
}

bool AddFruitForm::init() {
    return StepForm::init() && createUI();
}

// Returns false, and so makes init fail, when the layout, the board, the knife or a cutting line
// is missing. Later methods use the knife and the lines without a test because of this; the fruit
// parts, page view and buttons may be absent and are tested.
bool AddFruitForm::createUI() {
    mv::Node* root = loadStepLayout(kLayout);
    if (!root)
        return false;
    setUpNextButton();
    GTools::layoutScaleX(seekWidget(root, "Img_Desk1"));
    GTools::autoLayoutNode(seekWidget(root, "Img_Desk2"), 6, 0);
    // Img_Fruit is hidden and serves only as the place where the slide hint ends.
    m_hintTarget = seekWidget(root, "Img_Fruit");
    if (m_hintTarget) {
        m_hintTarget->setVisible(false);
        GTools::autoLayoutNode(m_hintTarget, 6, 0);
    }
    m_board = seekWidget(root, "Panel_Fruits");
    if (!m_board)
        return false;
    GTools::autoLayoutNode(m_board, 6, 0);
    m_board->setVisible(false);
    m_knife = seekWidget(m_board, "Img_Knife");
    m_lineLeft = seekWidget(m_board, "Img_Line_Left");
    m_lineRight = seekWidget(m_board, "Img_Line_Right");
    m_fruitLeft = seekWidget(m_board, "Img_Fruit_Left");
    m_fruitMiddle = seekWidget(m_board, "Img_Fruit_Middle");
    m_fruitRight = seekWidget(m_board, "Img_Fruit_Right");
    if (!m_knife || !m_lineLeft || !m_lineRight)
        return false;
    m_knife->setTouchEnabled(false);
    m_knife->addTouchEventListener([this](mv::Ref*, mv::TouchEventType phase) { onTouchKnife(phase); });
    // The resting place is recorded here, while the knife still is where the layout put it; each
    // drag and stroke moves it away.
    m_knife->setTagData(qel::QelUtils::pointToString(m_knife->getPosition()));
    m_lineLeft->setVisible(false);
    m_lineRight->setVisible(false);

    const mv::Size& window = getWindowSize();
    m_pageView = seekWidget(root, "Page_View");
    if (m_pageView) {
        m_pageView->setContentSize({window.width, m_pageView->getContentSize().height});
        m_pageView->setTouchEnabled(false);
        m_pageView->setPositionX(-2048);
        m_pageView->setVisible(false);
    }
    m_btns = seekWidget(root, "Img_Btns");
    if (m_btns)
        m_btns->setPositionX(window.width / 2);
    m_pageBack = seekWidget(m_btns, "Btn_1");
    m_pageForward = seekWidget(m_btns, "Btn_2");
    for (auto [button, tag] : {std::pair{m_pageBack, 1}, std::pair{m_pageForward, 2}}) {
        if (!button)
            continue;
        button->setTag(tag);
        // The init-capture makes an ordinary copy of the button, since a C++17 lambda cannot
        // capture a structured binding.
        button->addClickEventListener([this, button = button](mv::Ref*) { onClickDirect(button); });
    }
    if (auto* pages = dynamic_cast<mv::PageView*>(m_pageView))
        m_pageIndex = static_cast<int>(pages->getCurrentPageIndex());

    const int fruitID = Player::getInstance()->getFruitID();
    const std::vector<const Icing*> icings = ItemList::getInstance()->getIcing();
    // The icing is the record at FruitID's place in the table; a FruitID outside it names none.
    if (fruitID >= 1 && static_cast<size_t>(fruitID) <= icings.size())
        m_icing = icings[static_cast<size_t>(fruitID) - 1];
    else
        mv::logError(
            "AddFruitForm: FruitID %d names no icing of the %zu in config/Icing.json; nothing to cut",
            fruitID, icings.size());
    setFruitImage();
    m_board->setVisible(true);
    // Without an icing the form still opens, but the knife stays out of touch and no hint is
    // scheduled.
    if (!m_icing)
        return true;
    m_knife->setTouchEnabled(true);
    playKnifeTipAction();
    showGuid();
    return true;
}

// Needs the three parts together; if one is missing, none is changed. A part whose entry is absent
// keeps the picture from the layout: with four icons, entries 2 and 3 fill left and middle, and
// the right part is left alone.
void AddFruitForm::setFruitImage() {
    mv::Node* parts[] = {m_fruitLeft, m_fruitMiddle, m_fruitRight};
    if (!m_icing || !parts[0] || !parts[1] || !parts[2])
        return;
    for (size_t i = 0; i < 3; ++i) {
        auto* image = dynamic_cast<mv::ImageView*>(parts[i]);
        if (!image || m_icing->getIcons().size() <= kPartIcons[i])
            continue;
        image->ignoreContentAdaptWithSize(true);
        image->loadTexture(ItemList::getInstance()->getImagePath(m_icing->getIcons()[kPartIcons[i]]));
    }
}

void AddFruitForm::onTouchKnife(mv::TouchEventType phase) {
    // Makes the knife follow the size of its texture, since the held and the resting picture
    // replace each other during a drag.
    if (auto* image = dynamic_cast<mv::ImageView*>(m_knife))
        image->ignoreContentAdaptWithSize(true);
    mv::Node* parent = m_knife->getParent();
    switch (phase) {
        case mv::TouchEventType::Began:
            cancelGuid();
            playLineTipAction();
            // The pulse and any movement home must end here, or they would go on changing the
            // knife under the finger.
            m_knife->stopAllActions();
            // Touch points are in world space and the knife's position is in its parent's, so each
            // touch is converted.
            m_knife->setPosition(parent->convertToNodeSpace(m_knife->getTouchBeganPosition()));
            m_knife->setLocalZOrder(kHeldZOrder);
            if (auto* image = dynamic_cast<mv::ImageView*>(m_knife))
                image->loadTexture(kKnifeHeld);
            SoundManage::instance()->playSound(kSoundPickUp, false, false);
            break;
        case mv::TouchEventType::Moved: {
            cancelGuid();
            m_knife->setPosition(parent->convertToNodeSpace(m_knife->getTouchMovePosition()));
            // Knife and lines are compared as world rectangles, which holds whatever their parents
            // are. Left is tested first, so a knife touching both uncut lines in one move cuts the
            // left side.
            const mv::Rect knife = worldRect(m_knife);
            if (!m_leftCut && knife.intersectsRect(worldRect(m_lineLeft)))
                startCut(kLeft);
            else if (!m_rightCut && knife.intersectsRect(worldRect(m_lineRight)))
                startCut(kRight);
            break;
        }
        case mv::TouchEventType::Ended:
            m_knife->setPosition(parent->convertToNodeSpace(m_knife->getTouchEndPosition()));
            restoreWidgetPosition(m_knife, kHomeSeconds);
            stopLineTipAction();
            playKnifeTipAction();
            break;
        case mv::TouchEventType::Canceled:
            break;
    }
}

void AddFruitForm::startCut(Side side) {
    (side == kLeft ? m_lineRight : m_lineLeft)->setVisible(false);
    // Set before the calls that follow, because reSetZorders, playCutFruitLine and
    // playFruitPartAction read the side from here.
    m_side = side;
    reSetZorders();
    playCutFruitLine();
    // The knife goes one step behind the part it cuts in front of: left part at 3 gives 2, middle
    // part at 2 gives 1. This also takes it down from the 100 it had while held.
    mv::Node* over = side == kLeft ? m_fruitLeft : m_fruitMiddle;
    if (over)
        m_knife->setLocalZOrder(over->getLocalZOrder() - 1);
    m_knife->setTouchEnabled(false);
}

void AddFruitForm::reSetZorders() {
    // Left cut: the knife goes between the left part and the rest; right cut: between the middle
    // and the right part.
    const bool left = m_side == kLeft;
    const struct {
        mv::Node* node;
        int z;
    } orders[] = {
        {m_lineLeft, 4},
        {m_fruitLeft, 3},
        {m_knife, left ? 2 : 1},
        {m_lineRight, left ? 1 : 2},
        {m_fruitMiddle, left ? 1 : 2},
        {m_fruitRight, 0},
    };
    for (const auto& order : orders)
        if (order.node)
            order.node->setLocalZOrder(order.z);
}

void AddFruitForm::playCutFruitLine() {
    const bool left = m_side == kLeft;
    mv::Node* top = seekWidget(m_board, left ? "Panel_Left_Top_Point" : "Panel_Right_Top_Point");
    mv::Node* bottom = seekWidget(m_board, left ? "Panel_Left_Bottom_Point" : "Panel_Right_Bottom_Point");
    (left ? m_leftCut : m_rightCut) = true;
    SoundManage::instance()->playSound(kSoundCut, false, false);
    if (!top || !bottom) {
        restoreWidgetPosition(m_knife, kHomeSeconds);
        playFruitPartAction();
        onCutFinished();
        return;
    }
    // The knife takes the points' own positions without conversion, so the two points and the
    // knife must lie in one coordinate space.
    m_knife->setPosition(top->getPosition());
    // The stroke takes 1.0 s down, 0.3 s upright and 0.2 s of pause, so onCutFinished comes after
    // 1.5 s. The pause equals the 0.2 s given to the way home, as playKnifeTipAction may stop the
    // knife's actions once nothing is left to cut.
    m_knife->runAction(
        mv::Sequence::create(mv::Spawn::create(mv::MoveTo::create(kStrokeSeconds, bottom->getPosition()),
                                               mv::RotateTo::create(kStrokeSeconds, kStrokeAngle)),
                             mv::RotateTo::create(kUprightSeconds, 0), mv::CallFunc::create([this] {
                                 restoreWidgetPosition(m_knife, kHomeSeconds);
                                 stopLineTipAction();
                                 playFruitPartAction();
                             }),
                             mv::DelayTime::create(kAfterStrokeDelay), mv::CallFunc::create([this] {
                                 playKnifeTipAction();
                                 onCutFinished();
                             })));
}

// The left cut drops the left part and the right cut the right one; the middle part never falls.
// If the timeline cannot be created the part stays in place, but the cut still counts.
void AddFruitForm::playFruitPartAction() {
    const bool left = m_side == kLeft;
    mv::Node* part = left ? m_fruitLeft : m_fruitRight;
    if (!part)
        return;
    if (mv::Timeline* fall = mv::LayoutReader::createTimeline(kLayout)) {
        part->runAction(fall);
        fall->play(left ? "cutLeftAni" : "cutRightAni", false);
    }
}

// Called after each cut. The step is reported and the bottle unlocked only when isContinueCut says
// nothing is left, and the knife can be touched again only while something is.
void AddFruitForm::onCutFinished() {
    if (!isContinueCut()) {
        showStepDone();
        // The making is done: the bottle of this icing pours once on the icing step.
        if (m_icing)
            Permission::getInstance()->unlockItemPermission(m_icing->getBottleKey());
    }
    m_knife->setTouchEnabled(isContinueCut());
    showGuid();
}

void AddFruitForm::playLineTipAction() {
    if (!isContinueCut())
        return;
    // Only lines still to be cut blink. Stopping a line's actions first keeps repeated calls from
    // stacking several blinks on it.
    for (auto [line, cut] : {std::pair{m_lineLeft, m_leftCut}, std::pair{m_lineRight, m_rightCut}}) {
        if (cut)
            continue;
        line->setVisible(true);
        line->stopAllActions();
        line->runAction(mv::RepeatForever::create(
            mv::Sequence::create(mv::FadeIn::create(kBlinkSeconds), mv::FadeOut::create(kBlinkSeconds))));
    }
}

void AddFruitForm::stopLineTipAction() {
    for (mv::Node* line : {m_lineLeft, m_lineRight}) {
        line->stopAllActions();
        line->setVisible(false);
    }
}

void AddFruitForm::playKnifeTipAction() {
    // With nothing left to cut there is no pulse to renew, so everything on the knife is stopped;
    // the resting picture is set in both cases.
    if (!isContinueCut()) {
        m_knife->stopAllActions();
    } else {
        // Only the pulse is replaced: the knife may still be on its way home.
        m_knife->stopActionByTag(kPulseTag);
        mv::Action* pulse = mv::RepeatForever::create(mv::Sequence::create(
            mv::ScaleTo::create(kPulseSeconds, kPulseScale), mv::ScaleTo::create(kPulseSeconds, 1.0f)));
        pulse->setTag(kPulseTag);
        m_knife->runAction(pulse);
    }
    if (auto* image = dynamic_cast<mv::ImageView*>(m_knife))
        image->loadTexture(kKnifeResting);
}

void AddFruitForm::onClickDirect(mv::Widget* button) {
    if (!button)
        return;
    const int tag = button->getTag();
    // With three pages the index runs from 0 to 2: back works from 1 and 2, forward from 0 and 1.
    // A press at an end returns before the sound and the scroll.
    if (tag == 1 && m_pageIndex >= 1)
        --m_pageIndex;
    else if (tag == 2 && m_pageIndex <= kPages - 2)
        ++m_pageIndex;
    else
        return;
    SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
    if (auto* pages = dynamic_cast<mv::PageView*>(m_pageView))
        pages->scrollToPage(static_cast<size_t>(m_pageIndex));
    updateShowPage();
}

void AddFruitForm::updateShowPage() {
    for (int n = 1; n <= kPages; ++n)
        if (mv::Node* marker = m_btns ? m_btns->getChildByName("Img_Sel" + std::to_string(n)) : nullptr)
            marker->setVisible(n == m_pageIndex + 1);
    if (m_pageBack)
        m_pageBack->setEnabled(m_pageIndex > 0);
    if (m_pageForward)
        m_pageForward->setEnabled(m_pageIndex < kPages - 1);
}

void AddFruitForm::onScheduleGuid() {
    // onCutFinished schedules the hint after the last cut too, so the hint is cancelled here when
    // nothing is left.
    if (!isContinueCut()) {
        cancelGuid();
        return;
    }
    mv::Node* from = seekWidget(getRoot(), "Img_Pos1");
    // Both ends are given in world points, because the overlay is a separate form with its own
    // coordinates.
    if (UIGuideForm* overlay = guide(); overlay && from && m_hintTarget)
        overlay->showSlideGuide(GTools::toWorldPoint(from), GTools::toWorldPoint(m_hintTarget));
}

// Gives "0", "1" or "2", the number of cuts begun; it does not tell which side was cut, and a cut
// counts from the start of its stroke.
std::string AddFruitForm::stepProgress() const {
    return std::to_string((m_leftCut ? 1 : 0) + (m_rightCut ? 1 : 0));
}
