// The morning of the hall: the time card punched in the clock, then the shop cleaned, one stroke
// of the tool over each piece of rubbish or each puddle.
#include <string>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "GUI/Game/Forms/HallForm.h"
#include "GUI/Game/Forms/HallSounds.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

namespace {

constexpr const char* kStarEffect = "animation/effect_wancheng_star.plist";
constexpr int kClockTag = 1000;
constexpr int kEffectZ = 100;
// How far down the card must be dragged within one touch to punch it, in design units.
constexpr float kPunchDistance = 100.0f;

// Looked up anew at each use; null when the guide window is not found or is of another type, so
// the callers test the result.
UIGuideForm* guide() {
    return dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE));
}

mv::Vec2 centreOf(const mv::Node* node) {
    const mv::Size& size = node->getContentSize();
    return GTools::toWorldPoint(node) + mv::Vec2(size.width, size.height) * 0.5f;
}

}  // namespace

void HallForm::showCheckInLayer() {
    removePopLayer();
    m_popLayer = loadLayout(kCheckInLayout);
    if (!m_popLayer || !m_popPanel) {
        mv::logError("HallForm: the check-in card could not be shown; the cleaning starts at once");
        // The layer may have loaded with just the panel missing; the field must not keep a layer
        // that was never attached.
        m_popLayer = nullptr;
        showShopCleaningMode();
        return;
    }
    m_popPanel->setVisible(true);
    m_popPanel->addChild(m_popLayer);

    const mv::Size& window = getWindowSize();
    if (mv::Widget* centre = seekWidget(m_popLayer, "Img_Center")) {
        centre->setPosition({window.width / 2, window.height / 2});
        centre->setScale(0.0f);
        centre->runAction(
            mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.05f), mv::ScaleTo::create(0.1f, 1.0f)));
    }
    delayExecuteWithNode(m_popLayer, 1.0f, [this](mv::Node* layer) {
        mv::Node* from = seekWidget(layer, "Img_Dot1");
        mv::Node* to = seekWidget(layer, "Img_Dot2");
        if (UIGuideForm* hints = guide(); hints && from && to)
            hints->showSlideGuide(GTools::toWorldPoint(from), GTools::toWorldPoint(to));
    });
    if (mv::Widget* card = seekWidget(m_popLayer, "Img_CheckIn_Page")) {
        card->setTouchEnabled(true);
        card->setTagData(qel::QelUtils::pointToString(card->getPosition()));
        card->addTouchEventListener([this](mv::Ref* sender, mv::TouchEventType type) {
            if (type != mv::TouchEventType::Moved)
                return;
            auto* page = static_cast<mv::Widget*>(sender);
            // Y grows upward, so a downward drag gives a positive difference: from 640 to 540 is
            // 100 and punches the card, 541 does not yet.
            if (page->getTouchBeganPosition().y - page->getTouchMovePosition().y >= kPunchDistance)
                punchCard(page);
        });
        if (mv::Node* time = seekWidget(card, "Label_CheckIn_Time"))
            time->setVisible(false);
    }
    if (mv::Widget* clock = seekWidget(m_popLayer, "Img_CheckIn")) {
        clock->setCascadeOpacityEnabled(false);
        const std::string files = kCheckInSkeleton;
        if (auto* skeleton =
                mv::SkeletonAnimation::createWithFiles(files + ".json", files + ".atlas", 1.0f)) {
            skeleton->setAnimation(0, "daiji", true);
            clock->addChild(skeleton, 1, kClockTag);
        }
    }
}

// Runs the rest of the check-in as one sequence on the card: 1 s down, the stamp, 1.5 s pause, the
// time, 1 s up, the star, 2 s pause, and the close at 5.5 s, which leads to showShopCleaningMode.
void HallForm::punchCard(mv::Widget* card) {
    if (UIGuideForm* hints = guide())
        hints->hideTrack();
    SoundManage::instance()->playSound(hall_sound::kCardPunched, false, false);
    // Further Moved events of the same drag also pass the distance; with touch left on, each would
    // start the sequence again.
    card->setTouchEnabled(false);
    // The callbacks hold their own reference to the layer, so it outlives a removal from the form,
    // and the comparison in close cannot meet a new layer at the same address.
    mv::RefPtr<mv::Node> layer(m_popLayer);
    auto stampClock = mv::CallFunc::create([this, layer] {
        mv::Node* clock = layer ? seekWidget(layer.get(), "Img_CheckIn") : nullptr;
        if (auto* skeleton =
                clock ? dynamic_cast<mv::SkeletonAnimation*>(clock->getChildByTag(kClockTag)) : nullptr) {
            skeleton->setAnimation(0, "animation", false);
            skeleton->addAnimation(0, "daiji", true);
        }
        // A hint can still appear after the punch: with a punch at 0.3 s the delayed hint comes at
        // 1 s, and this call, at 1.3 s, takes it away.
        if (UIGuideForm* hints = guide())
            hints->hideTrack();
    });
    // CallFuncN hands over the node that runs the sequence, here the card, and the label is sought
    // beneath it. The time shown is read 2.5 s after the punch.
    auto showTime = mv::CallFuncN::create([this](mv::Node* page) {
        if (auto* time = seekWidget<mv::TextAtlas>(page, "Label_CheckIn_Time")) {
            time->setString(GTools::currentTime());
            time->setVisible(true);
        }
    });
    auto sparkle = mv::CallFuncN::create([this](mv::Node* page) {
        addParticleOnNode(kStarEffect, this, convertToNodeSpace(GTools::toWorldPoint(page)), kEffectZ);
        SoundManage::instance()->playSound(RES_SOUND_STEP_DONE, false, false);
    });
    auto close = mv::CallFunc::create([this, layer] {
        // During the 5.5 s another layer may have replaced this one, or none may be left; then
        // both the close and the step to the cleaning are dropped.
        if (layer.get() != m_popLayer)
            return;
        closeFormAction(m_popLayer, false, "Panel_Bg", "Img_Center", [this](mv::Node*) {
            m_popLayer = nullptr;
            if (m_popPanel)
                m_popPanel->setVisible(false);
            if (UIGuideForm* hints = guide())
                hints->hideTrack();
            showShopCleaningMode();
        });
    });
    card->runAction(mv::Sequence::create(
        mv::MoveBy::create(1.0f, {0, -200}), stampClock, mv::DelayTime::create(1.5f), showTime,
        mv::MoveBy::create(1.0f, {0, 200}), sparkle, mv::DelayTime::create(2.0f), close));
}

// Sets up both kinds of dirt afresh, then draws which one is cleaned. The draw must come before
// cleaningTool and the guide, which go by m_cleaningMode.
void HallForm::showShopCleaningMode() {
    SoundManage::instance()->playSound(hall_sound::kCleaningStarts, false, false);
    if (m_cleaningPanel)
        m_cleaningPanel->setVisible(true);
    if (m_popPanel)
        m_popPanel->setVisible(true);
    m_rubbishItems.clear();
    m_waterItems.clear();

    const auto collect = [this](const char* panelName, const std::string& prefix,
                                std::vector<mv::ImageView*>& items) {
        mv::Widget* panel = m_cleaningPanel ? seekWidget(m_cleaningPanel, panelName) : nullptr;
        if (!panel)
            return;
        // The child count is just the upper bound for the numbers in the names: with 4 children of
        // which 3 are Img_Laji_1 to Img_Laji_3, the fourth lookup finds nothing and is skipped.
        const size_t count = panel->getChildrenCount();
        for (size_t n = 1; n <= count; ++n) {
            auto* item = seekWidget<mv::ImageView>(panel, prefix + std::to_string(n));
            if (!item)
                continue;
            // The home position, which hideShopCleaningMode reads back after the mop has moved the
            // piece.
            item->setTagData(qel::QelUtils::pointToString(item->getPosition()));
            // Undoes an earlier cleaning, which may have left the item at scale 0 or opacity 0 and
            // hidden.
            item->setScale(1.0f);
            item->setVisible(true);
            item->setOpacity(255);
            // The strokes still needed; onTouchTool counts them down and 0 means clean.
            item->setNodeMark(1);
            items.push_back(item);
        }
    };
    collect("Panel_Dirty", "Img_Laji_", m_rubbishItems);
    collect("Panel_Water", "Img_Water_", m_waterItems);

    m_cleaningMode = static_cast<int>(mv::random48().next() % 2);
    if (m_cleaningPanel)
        if (mv::Node* panel =
                seekWidget(m_cleaningPanel, m_cleaningMode == 0 ? "Panel_Dirty" : "Panel_Water"))
            panel->setVisible(true);

    mv::ImageView* tool = cleaningTool();
    mv::Node* dot1 = m_popPanel ? seekWidget(m_popPanel, "Img_Dot1_Prop") : nullptr;
    mv::Node* dot2 = m_popPanel ? seekWidget(m_popPanel, "Img_Dot2_Prop") : nullptr;
    if (!tool || !dot1 || !dot2) {
        mv::logError("HallForm: the cleaning tool is missing; the shop counts as clean");
        // This also schedules the next step of the day, so the morning goes on without a tool.
        hideShopCleaningMode();
        return;
    }
    tool->setVisible(true);
    tool->setTouchEnabled(true);
    // The tool slides in from dot2 to dot1; its tag holds dot1, the resting place, not the present
    // position.
    tool->setPosition(dot2->getPosition());
    tool->setTagData(qel::QelUtils::pointToString(dot1->getPosition()));
    tool->runAction(mv::Sequence::create(mv::MoveTo::create(1.0f, dot1->getPosition()),
                                         mv::CallFunc::create([this] { showCleaningGuide(); })));
}

mv::ImageView* HallForm::cleaningTool() const {
    if (!m_popPanel)
        return nullptr;
    return seekWidget<mv::ImageView>(m_popPanel, m_cleaningMode == 0 ? "Img_Mop" : "Img_Cleaner");
}

// Tests for 1 where cleaningTool tests for 0; tool and items match for the two values that
// showShopCleaningMode draws. A third mode would need both methods changed.
std::vector<mv::ImageView*>& HallForm::cleaningItems() {
    return m_cleaningMode == 1 ? m_waterItems : m_rubbishItems;
}

const std::vector<mv::ImageView*>& HallForm::cleaningItems() const {
    return m_cleaningMode == 1 ? m_waterItems : m_rubbishItems;
}

// Both tools share onTouchTool, which tells them apart by m_cleaningMode and not by the sender.
void HallForm::onTouchCleanerCallback(mv::Ref* sender, mv::TouchEventType type) {
    onTouchTool(sender, type);
}

void HallForm::onTouchMopCallback(mv::Ref* sender, mv::TouchEventType type) {
    onTouchTool(sender, type);
}

void HallForm::onTouchTool(mv::Ref* sender, mv::TouchEventType type) {
    auto* tool = static_cast<mv::Widget*>(sender);
    mv::Node* sparkle = tool->getChildByName("Particle_Prop");
    switch (type) {
        case mv::TouchEventType::Began:
            if (sparkle)
                sparkle->setVisible(true);
            SoundManage::instance()->playSound(
                m_cleaningMode == 0 ? hall_sound::kMopSwishes : hall_sound::kCleanerSprays, true, true);
            hideSlideGuide();
            break;
        case mv::TouchEventType::Moved: {
            if (mv::Node* parent = tool->getParent())
                tool->setPosition(parent->convertToNodeSpace(tool->getTouchMovePosition()));
            // The hit area is taken after the move, so it belongs to the new position; a tool
            // without Panel_Collision hits with its whole rectangle.
            mv::Node* collision = tool->getChildByName("Panel_Collision");
            const mv::Rect area = collision ? GTools::toWorldRect(collision) : GTools::toWorldRect(tool);
            for (mv::ImageView* item : cleaningItems()) {
                // An item being wiped stays visible for 0.5 s with mark 0; the mark test keeps it
                // from being wiped twice.
                if (!item->isVisible() || item->getNodeMark() < 1 ||
                    !area.intersectsRect(GTools::toWorldRect(item)))
                    continue;
                item->setNodeMark(std::max(0, item->getNodeMark() - 1));
                if (item->getNodeMark() != 0)
                    continue;
                item->stopAllActions();
                mv::FiniteTimeAction* wipe = nullptr;
                if (m_cleaningMode == 0 && collision && item->getParent()) {
                    // MoveTo works in the space of the item's parent, so the world point is
                    // converted. The target is fixed at this moment and does not follow the mop.
                    const mv::Vec2 target = item->getParent()->convertToNodeSpace(centreOf(collision));
                    wipe =
                        mv::Spawn::create(mv::MoveTo::create(0.5f, target), mv::ScaleTo::create(0.5f, 0.0f));
                } else {
                    wipe = mv::FadeOut::create(0.5f);
                }
                item->runAction(mv::Sequence::create(wipe, mv::Hide::create()));
            }
            // Marks fall at the hit, so this is true while the last item is still animating. It
            // also stays true, so touch goes off first, or the next Moved event would finish the
            // cleaning again.
            if (checkFinishClean()) {
                tool->setTouchEnabled(false);
                if (mv::Node* dot2 = m_popPanel ? seekWidget(m_popPanel, "Img_Dot2_Prop") : nullptr)
                    tool->setPosition(dot2->getPosition());
                if (sparkle)
                    sparkle->setVisible(false);
                hideShopCleaningMode();
                SoundManage::instance()->stopSound();
            }
            break;
        }
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            restoreWidgetPosition(tool, 0.2f);
            if (sparkle)
                sparkle->setVisible(false);
            SoundManage::instance()->stopSound();
            if (!checkFinishClean())
                showCleaningGuide();
            break;
    }
}

// An empty list counts as clean, so without items the first Moved event ends the cleaning.
bool HallForm::checkFinishClean() const {
    for (const mv::ImageView* item : cleaningItems())
        if (item->getNodeMark() > 0)
            return false;
    return true;
}

void HallForm::hideShopCleaningMode() {
    if (m_cleaningPanel) {
        m_cleaningPanel->setVisible(false);
        hideWidgetItem(m_cleaningPanel);
    }
    if (m_popPanel)
        m_popPanel->setVisible(false);
    const mv::Size& window = getWindowSize();
    addParticleOnNode(kStarEffect, this, {window.width / 2, window.height / 2}, kEffectZ);
    // Actions are stopped first, or a running wipe would go on moving and shrinking the piece
    // after the reset. Puddles need no reset here: their fade changes just opacity and visibility,
    // which showShopCleaningMode sets back.
    for (mv::ImageView* item : m_rubbishItems) {
        item->stopAllActions();
        item->setPosition(qel::QelUtils::toPoint(item->getTagData()));
        item->setScale(1.0f);
    }
    hideSlideGuide();
    delayExecute(this, 1.0f, [this] { showDailyWorkBeforeShopOpened(); });
}

// Points at the first item in list order that is still to be wiped: with marks 0, 1, 1 it is the
// second.
void HallForm::showCleaningGuide() {
    mv::ImageView* tool = cleaningTool();
    if (!tool)
        return;
    for (mv::ImageView* item : cleaningItems()) {
        if (item->isVisible() && item->getNodeMark() > 0) {
            if (UIGuideForm* hints = guide())
                hints->showIndicator(GTools::toWorldPoint(item));
            return;
        }
    }
}

void HallForm::hideSlideGuide() {
    if (UIGuideForm* hints = guide()) {
        hints->hideTrack();
        hints->hideIndicator();
    }
}
