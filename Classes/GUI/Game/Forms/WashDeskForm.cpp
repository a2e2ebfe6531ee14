/*
 * Runs the washing task in two phases held in m_phase: 0 while rubbish is dragged to the bin, 1
 * once every piece carries the node mark -1. Callbacks of the rubbish pieces drive the first phase
 * and the rag's touch events drive the second. Taking hold of a piece or the rag cancels the
 * tutorial hint, and letting go with work left schedules it again. The bin and the rag each keep
 * their home position as text in their tag data, which is written before either of them slides.
 */
#include "GUI/Game/Forms/WashDeskForm.h"

#include <algorithm>
#include <new>
#include <string>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Common/ResourceManager.h"
#include "GUI/GameNotifications.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

namespace {

// The layout must hold this many numbered stains and rubbish pictures, counted from 1; createUI
// refuses to start with fewer.
constexpr int kPieces = 3;
constexpr int kRubbingSound = 70;
constexpr int kHeldZOrder = 10;
// A stain at full opacity, 255, needs 85 rubs under the cloth, since 255 / 3 = 85.
constexpr int kFadePerRub = 3;
constexpr float kGuideDelay = 0.5f;
constexpr const char* kGuideKey = "WashDeskGuide";

}  // namespace

WashDeskForm::WashDeskForm() : Form(WINDOW_WASH_DESK) {}

WashDeskForm::~WashDeskForm() {
    if (ResourceManager* resources = ResourceManager::getInstance())
        resources->delayClearMemory();
}

WashDeskForm* WashDeskForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) WashDeskForm());
}

bool WashDeskForm::init() {
    if (!Form::init())
        return false;
    // A screen without its desk, bin, rag or pieces cannot be played: the scene of play then
    // shows none instead of a screen the child could never finish.
    return createUI();
}

void WashDeskForm::onEnter() {
    Form::onEnter();
}

bool WashDeskForm::createUI() {
    m_root = loadLayout("ui/UI_WashDesk.csb");
    if (!m_root)
        return false;
    addChild(m_root);
    const mv::Size window = getWindowSize();
    GTools::layoutScale(seekWidget(m_root, "Img_Bg"));
    GTools::autoLayoutNode(seekWidget(m_root, "Img_Desk"), 6, 0, 0);
    GTools::autoLayoutNode(seekWidget(m_root, "Img_Dengzi1"), 4, 0, 0);

    m_bin = seekWidget(m_root, "Img_LajiTong");
    m_rag = seekWidget(m_root, "Img_Rag");
    if (!m_bin || !m_rag)
        return false;
    // The bin's home is off the right edge, from where it stands in the layout before it is
    // moved to the window's right side.
    m_bin->setTagData(
        qel::QelUtils::pointToString({window.width + m_bin->getContentSize().width, m_bin->getPositionY()}));
    GTools::autoLayoutNode(m_bin, 4, 0, 0);
    m_binTarget = seekWidget(m_bin, "Panel_Collision");

    // The rag's home leaves two thirds of its width between this point and the right edge: in a
    // window 1000 wide, a rag 300 wide gets x = 1000 - 200 = 800. The rag is only sent there when
    // the bin has left.
    m_rag->setTagData(qel::QelUtils::pointToString(
        {window.width - m_rag->getContentSize().width * 2.0f / 3.0f, m_rag->getPositionY()}));
    m_rag->setTouchEnabled(true);
    m_rag->addTouchEventListener(
        [this](mv::Ref* sender, mv::TouchEventType type) { onTouchRag(sender, type); });
    // Only this inner panel of the rag wipes, not the whole picture. It and the bin's panel are
    // used later without null checks, so both must exist before init succeeds.
    m_ragProbe = seekWidget(m_rag, "Panel_Collision");
    if (!m_binTarget || !m_ragProbe)
        return false;

    // A missing stain is only skipped here and caught by the count after the loop, while a missing
    // piece ends the set-up at once.
    for (int n = 1; n <= kPieces; ++n) {
        if (mv::Widget* stain = seekWidget(m_root, qel::QelUtils::format("Img_Dirty1_%d", n)))
            m_stains.push_back(stain);
        auto* image = seekWidget<mv::ImageView>(m_root, qel::QelUtils::format("Img_Dirty2_%d", n));
        ItemWidget* piece = ItemFactory::getInstance()->create(
            image, EGameItemType_Item, 0, qel::QelUtils::format("imgs/washdesk/dirtysd2_%d.png", n),
            qel::QelUtils::format("imgs/washdesk/dirty2_%d.png", n));
        if (!piece)
            return false;
        piece->setTargetWidget(m_binTarget);
        piece->setOnTouchZOrder(kHeldZOrder);
        // The tag ties the piece to its twin inside the bin: piece 2 makes onRubbishInBin look for
        // Img_Item2.
        piece->setTag(n);
        piece->setOnTouchCallback([this](ItemWidget*) { cancelGuid(); });
        piece->setOnFinishTriggerCallback([this](ItemWidget* widget) { onRubbishInBin(widget); });
        piece->setOnReleaseCallback([this](ItemWidget*) { showGuide(); });
        m_rubbish.push_back(piece);
    }
    if (m_stains.size() != kPieces)
        return false;
    showGuide();
    return true;
}

// An empty list would count as finished, but createUI fails unless all the pieces were made.
bool WashDeskForm::checkFinishWaste() const {
    return std::all_of(m_rubbish.begin(), m_rubbish.end(),
                       [](const ItemWidget* piece) { return piece->getNodeMark() == -1; });
}

// Not a plain query: each call also rubs the stains, so call it only when a rub is meant.
bool WashDeskForm::checkFinishBlot() {
    // Compared in world coordinates, because the cloth panel sits inside the moving rag and the
    // stains do not.
    const mv::Rect cloth = GTools::toWorldRect(m_ragProbe);
    for (mv::Widget* stain : m_stains) {
        // The result is held at 0 before the cast to an unsigned byte: a stain at opacity 2 would
        // otherwise go to -1 and wrap round to 255, fully visible again.
        if (stain->getOpacity() != 0 && cloth.intersectsRect(GTools::toWorldRect(stain)))
            stain->setOpacity(static_cast<uint8_t>(std::max(0, stain->getOpacity() - kFadePerRub)));
    }
    return std::all_of(m_stains.begin(), m_stains.end(),
                       [](const mv::Widget* stain) { return stain->getOpacity() == 0; });
}

void WashDeskForm::onRubbishInBin(ItemWidget* widget) {
    // Marked before checkFinishWaste runs below, so the piece just dropped is counted.
    widget->setNodeMark(-1);
    m_binTarget->setOpacity(255);
    // The bin's own copy of the piece plays the fall: it moves to 32 units below the panel's
    // position while shrinking to nothing, then hides. A layout without that copy only loses the
    // animation.
    if (mv::Node* dropped =
            m_bin->findDescendantByName(qel::QelUtils::format("Img_Item%d", widget->getTag()))) {
        dropped->setVisible(true);
        const mv::Vec2 bottom = m_binTarget->getPosition() + mv::Vec2{0, -32};
        dropped->runAction(mv::Sequence::create(
            mv::Spawn::create(mv::MoveTo::create(0.5f, bottom), mv::ScaleTo::create(0.5f, 0.0f)),
            mv::Hide::create()));
    }
    if (!checkFinishWaste())
        return;
    // From here the hint leads from the rag to a stain. The bin leaves after 0.5 s, when the
    // falling piece has finished, and the rag follows half a second later.
    m_phase = 1;
    delayExecute(this, 0.5f, [this] { restoreWidgetPosition(m_bin, 0.2f); });
    delayExecute(this, 1.0f, [this] {
        restoreWidgetPosition(m_rag, 0.2f);
        showGuide();
    });
}

void WashDeskForm::onTouchRag(mv::Ref*, mv::TouchEventType type) {
    mv::Node* parent = m_rag->getParent();
    switch (type) {
        case mv::TouchEventType::Began:
            cancelGuid();
            // Touch positions come in world coordinates, while setPosition expects those of the
            // parent.
            m_rag->setPosition(parent->convertToNodeSpace(m_rag->getTouchBeganPosition()));
            break;
        case mv::TouchEventType::Moved:
            m_rag->setPosition(parent->convertToNodeSpace(m_rag->getTouchMovePosition()));
            if (checkFinishBlot()) {
                // With all stains gone the check stays true on further moves, so this flag keeps
                // the ending from being played twice.
                if (m_finished)
                    return;
                m_finished = true;
                cancelGuid();
                restoreWidgetPosition(m_rag, 0.2f);
                m_rag->setTouchEnabled(false);
                playTaskEndSequence(notify::kFinishPrepareDesk);
            } else if (m_rubSoundPause == 0) {
                // Set before the sound starts, so the stream of move events does not start it
                // again on top of itself.
                m_rubSoundPause = 1;
                SoundManage::instance()->playSound(kRubbingSound, false, false);
                delayExecute(this, 1.0f, [this] { m_rubSoundPause = 0; });
            }
            break;
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            if (!checkFinishBlot())
                showGuide();
            restoreWidgetPosition(m_rag, 0.2f);
            break;
    }
}

// Cancels first, so repeated calls restart the wait and leave one pending hint.
void WashDeskForm::showGuide() {
    cancelGuid();
    scheduleOnce([this](float dt) { onScheduleGuide(dt); }, kGuideDelay, kGuideKey);
}

void WashDeskForm::cancelGuid() {
    if (UIGuideForm* hints = UIGuideForm::find())
        hints->autoHideGuide();
    // Drops everything scheduled on this form, not just the callback under kGuideKey.
    unscheduleAllCallbacks();
}

// Points at the first unfinished target in list order: with piece 1 in the bin and piece 2 still
// out, the hint slides from piece 2 to the bin. It shows nothing once the current phase has no
// target left.
void WashDeskForm::onScheduleGuide(float) {
    UIGuideForm* hints = UIGuideForm::find();
    if (!hints)
        return;
    if (m_phase == 0) {
        for (ItemWidget* piece : m_rubbish)
            if (piece->getNodeMark() != -1) {
                hints->showSlideGuide(GTools::toWorldPoint(piece), GTools::toWorldPoint(m_binTarget));
                return;
            }
    } else if (m_phase == 1) {
        for (mv::Widget* stain : m_stains)
            if (stain->getOpacity() != 0) {
                hints->showSlideGuide(GTools::toWorldPoint(m_rag), GTools::toWorldPoint(stain));
                return;
            }
    }
}

// Two pieces in the bin and three stains still visible give "2/3". A stain counts until its
// opacity is exactly 0.
void WashDeskForm::reportState(StateFields& fields) const {
    const auto inBin = std::count_if(m_rubbish.begin(), m_rubbish.end(),
                                     [](const ItemWidget* piece) { return piece->getNodeMark() == -1; });
    const auto stainsLeft = std::count_if(m_stains.begin(), m_stains.end(),
                                          [](const mv::Widget* stain) { return stain->getOpacity() != 0; });
    fields.set("step", std::to_string(inBin) + "/" + std::to_string(stainsLeft));
}
