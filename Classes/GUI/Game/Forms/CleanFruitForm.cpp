/*
 * Plays a drag puzzle whose progress is kept in node marks: a slot or gap whose mark is -1 is
 * filled, and one with a different mark still waits. m_slots, m_badFruits and m_freshGaps share
 * one index per heap, and an item's tag carries that index back from its callbacks. rdmBadFruits
 * has to run before rdmFreshFruits, because it makes the gaps that the fresh fruits take as
 * targets. Each landing marks its place and checks the whole row; the last spoiled fruit moves
 * m_phase to 1 and starts the slide, and the last fresh one starts the ending. In between,
 * showGuide and cancelGuid restart and stop a delayed hint that points at the first place still
 * open.
 */
#include "GUI/Game/Forms/CleanFruitForm.h"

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
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

namespace {

// The layout must hold Panel_Item1 to Panel_Item12, the same names with "_0", and Panel_Fruit1 to
// Panel_Fruit12; a missing one makes createUI fail.
constexpr int kFruitCount = 12;
constexpr int kLandSound = 73;
constexpr int kHeldZOrder = 100;
constexpr int kEffectZOrder = 100;
constexpr float kGuideDelay = 0.5f;
constexpr const char* kGuideKey = "CleanFruitGuide";
constexpr const char* kLandParticle = "animation/effect_wancheng_star.plist";

void playOnce(int sound) {
    SoundManage::instance()->playSound(sound, false, false);
}

// A picture at the centre of a slot or panel, drawn at the slot's own scale.
void placeAtCentre(mv::Node* picture, const mv::Node* holder) {
    const mv::Size size = holder->getContentSize();
    // The holder's scale is multiplied in, so a holder 80 wide at scale 0.5 puts the picture at x
    // 20.
    picture->setPosition({size.width / 2 * holder->getScaleX(), size.height / 2 * holder->getScaleY()});
}

}  // namespace

CleanFruitForm::CleanFruitForm() : Form(WINDOW_CLEAN_FRUIT) {}

CleanFruitForm::~CleanFruitForm() {
    if (ResourceManager* resources = ResourceManager::getInstance())
        resources->delayClearMemory();
}

CleanFruitForm* CleanFruitForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) CleanFruitForm());
}

bool CleanFruitForm::init() {
    if (!Form::init())
        return false;
    return createUI();
}

void CleanFruitForm::onEnter() {
    Form::onEnter();
}

bool CleanFruitForm::createUI() {
    m_root = loadLayout("ui/UI_CleanFruit.csb");
    if (!m_root)
        return false;
    addChild(m_root);
    GTools::layoutScale(seekWidget(m_root, "Img_Bg"));
    GTools::autoLayoutNode(seekWidget(m_root, "Img_Bar"), 6, 0, 0);
    GTools::autoLayoutNode(seekWidget(m_root, "Panel_ShowFruit"), 6, 0, 0);

    const float width = getWindowSize().width;
    for (int i = 0; i < kFruitCount; ++i) {
        mv::Widget* slot = seekWidget(m_root, qel::QelUtils::format("Panel_Item%d", i + 1));
        mv::Widget* fresh = seekWidget(m_root, qel::QelUtils::format("Panel_Item%d_0", i + 1));
        if (!slot || !fresh)
            return false;
        const float w = slot->getContentSize().width;
        // Twelve slots leave thirteen equal gaps, counting both ends. With a window 1090 wide and
        // slots of 80, the gap is (1090 - 960) / 13 = 10, so slot 0 is centred at 50, slot 1 at
        // 140 and slot 11 at 1040.
        const float gap = (width - kFruitCount * w) / (kFruitCount + 1);
        slot->setPositionX((i + 1) * gap + (i + 0.5f) * w);
        // The starting mark only has to differ from -1, the value that means filled.
        slot->setNodeMark(i);
        slot->setTag(1);
        m_slots.push_back(slot);
        // The fresh panels repeat the spacing one window width further right, out of view until
        // playMoveAddFreshFruit moves the row left by its slide.
        fresh->setPositionX(width + (i + 1) * gap + (i + 0.5f) * fresh->getContentSize().width);
    }
    if (!rdmBadFruits() || !rdmFreshFruits())
        return false;
    showGuide();
    return true;
}

bool CleanFruitForm::rdmBadFruits() {
    for (int i = 0; i < kFruitCount; ++i) {
        mv::Widget* panel = seekWidget(m_root, qel::QelUtils::format("Panel_Fruit%d", i + 1));
        if (!panel || panel->getChildrenCount() == 0)
            return false;
        const int count = static_cast<int>(panel->getChildrenCount());
        panel->setLocalZOrder(0);
        // Pictures are stacked by their number, and the gap and the spoiled item both take over
        // the order of the picture chosen. If picture 3 is chosen, all of them rest at order 3, so
        // the heap keeps its overlaps.
        for (int k = 1; k <= count; ++k)
            if (mv::Node* picture = panel->getChildByName(qel::QelUtils::format("Img_Fruit%d", k)))
                picture->setLocalZOrder(k);
        const int chosen = GTools::random(0, count) + 1;
        auto* picture =
            dynamic_cast<mv::ImageView*>(panel->getChildByName(qel::QelUtils::format("Img_Fruit%d", chosen)));
        if (!picture)
            return false;

        // The gap the spoiled fruit leaves: a hidden copy of the fresh picture, made before the
        // picture turns spoiled, which the fresh fruit will fill.
        mv::Widget* gap = picture->clone();
        gap->setNodeMark(1);
        gap->setTag(1);
        gap->setVisible(false);
        gap->setTouchEnabled(false);
        panel->addChild(gap, picture->getLocalZOrder());
        // Pushed once per heap in heap order, so gap i belongs to slot i and fresh fruit i.
        m_freshGaps.push_back(gap);

        // Lets the picture take the size of the spoiled texture loaded next instead of keeping the
        // old one.
        picture->ignoreContentAdaptWithSize(true);
        picture->loadTexture(qel::QelUtils::format("imgs/cleanfruit/fruit%d_1.png", i + 1));
        ItemWidget* spoiled = ItemFactory::getInstance()->create(picture, EGameItemType_Item, 0, "", "");
        if (!spoiled)
            return false;
        // The tag is the heap index; the callbacks below pass it to getBadPanelByTag to find the
        // matching slot.
        spoiled->setTag(i);
        spoiled->setOnTouchZOrder(kHeldZOrder);
        spoiled->setDefaultZOrder(picture->getLocalZOrder());
        if (mv::Widget* slot = getBadPanelByTag(i))
            spoiled->setTargetWidget(slot);
        spoiled->setOnTouchCallback([this, panel](ItemWidget* widget) {
            playOnce(RES_SOUND_BUTTON);
            // Local order ranks siblings only, so the item's own held order cannot lift it over
            // another heap. The whole panel is raised for that.
            panel->setLocalZOrder(1);
            if (mv::Widget* slot = getBadPanelByTag(widget->getTag()))
                slot->setVisible(true);
            cancelGuid();
        });
        spoiled->setOnReleaseCallback([this, panel](ItemWidget* widget) {
            panel->setLocalZOrder(1);
            // The mark check lets release and finish come in either order: a filled slot is not
            // hidden again here, and onBadFruitFinish shows a slot that was hidden first.
            if (mv::Widget* slot = getBadPanelByTag(widget->getTag()); slot && slot->getNodeMark() != -1)
                slot->setVisible(false);
            // The heap stays raised for half a second after the release, and only then drops back
            // to order 0 and lets the hint wait begin again.
            delayExecute(this, 0.5f, [this, panel] {
                panel->setLocalZOrder(0);
                showGuide();
            });
        });
        spoiled->setOnFinishTriggerCallback([this](ItemWidget* widget) { onBadFruitFinish(widget); });
        m_badFruits.push_back(spoiled);
    }
    // Each slot holds a faint picture of the fruit it waits for.
    for (int i = 0; i < kFruitCount; ++i) {
        mv::Widget* slot = m_slots[i];
        // A new picture rather than a copy of the item's image, which now carries the item itself.
        mv::ImageView* faint =
            mv::ImageView::create(qel::QelUtils::format("imgs/cleanfruit/fruit%d_1.png", i + 1));
        if (!faint)
            continue;
        faint->setTouchEnabled(false);
        placeAtCentre(faint, slot);
        faint->setOpacity(100);
        faint->setName("fruit");
        // Fits the picture to the slot's width: a slot of 80 and a picture of 160 give a scale of
        // 0.5. The lower bound of 1 avoids a division by zero for a picture without width.
        faint->setScale(slot->getContentSize().width / std::max(1.0f, faint->getContentSize().width));
        slot->addChild(faint);
        // Slots stay hidden until their fruit is touched, so the faint picture shows only where
        // the held fruit belongs.
        slot->setVisible(false);
    }
    return true;
}

bool CleanFruitForm::rdmFreshFruits() {
    for (int i = 0; i < static_cast<int>(m_slots.size()); ++i) {
        mv::Widget* panel = seekWidget(m_root, qel::QelUtils::format("Panel_Item%d_0", i + 1));
        if (!panel)
            return false;
        panel->setVisible(true);
        mv::ImageView* picture =
            mv::ImageView::create(qel::QelUtils::format("imgs/cleanfruit/fruit%d_0.png", i + 1));
        if (!picture)
            return false;
        placeAtCentre(picture, panel);
        panel->addChild(picture);
        ItemWidget* fresh = ItemFactory::getInstance()->create(picture, EGameItemType_Item, 0, "", "");
        if (!fresh)
            return false;
        // Reads the gap made by rdmBadFruits for the same heap, which is why that method must have
        // succeeded first.
        mv::Widget* gap = m_freshGaps[i];
        fresh->setTag(i);
        fresh->setDefaultZOrder(0);
        fresh->setOnTouchZOrder(kHeldZOrder);
        fresh->setTargetWidget(gap);
        fresh->setOnTouchCallback([this, gap](ItemWidget* widget) {
            playOnce(RES_SOUND_BUTTON);
            // The gap doubles as a preview: faint while the fruit is held, hidden again by a
            // release that misses, and raised to full opacity by onFreshFruitFinish.
            gap->setVisible(true);
            gap->setOpacity(100);
            widget->setVisible(true);
            cancelGuid();
        });
        fresh->setOnReleaseCallback([this, gap](ItemWidget*) {
            if (gap->getNodeMark() != -1)
                gap->setVisible(false);
            showGuide();
        });
        fresh->setOnFinishTriggerCallback(
            [this, gap](ItemWidget* widget) { onFreshFruitFinish(widget, gap); });
    }
    return true;
}

// An index outside the row gives nullptr, so callers test the result before using it.
mv::Widget* CleanFruitForm::getBadPanelByTag(int index) const {
    if (index < 0 || index >= static_cast<int>(m_slots.size()))
        return nullptr;
    return m_slots[index];
}

bool CleanFruitForm::checkBadFruitFinish() const {
    return std::all_of(m_slots.begin(), m_slots.end(),
                       [](const mv::Widget* s) { return s->getNodeMark() == -1; });
}

bool CleanFruitForm::checkFreshFruitFinish() const {
    return std::all_of(m_freshGaps.begin(), m_freshGaps.end(),
                       [](const mv::Widget* g) { return g->getNodeMark() == -1; });
}

void CleanFruitForm::onBadFruitFinish(ItemWidget* widget) {
    auto* item = dynamic_cast<ItemWidget*>(widget);
    // The particle becomes a child of the form, so the target's world point is converted into the
    // form's own space first.
    if (mv::Widget* target = item ? item->getTargetWidget() : nullptr)
        addParticleOnNode(kLandParticle, this, convertToNodeSpace(GTools::toWorldPoint(target)),
                          kEffectZOrder);
    playOnce(kLandSound);
    // The dragged item disappears and the slot's own faint picture, raised to full opacity below,
    // takes its place. Disabling the item keeps it from being dragged again.
    widget->setVisible(false);
    if (item)
        item->setEnabled(false);
    if (mv::Widget* slot = getBadPanelByTag(widget->getTag())) {
        slot->setNodeMark(-1);
        slot->setVisible(true);
        if (mv::Node* faint = slot->getChildByName("fruit"))
            faint->setOpacity(255);
    }
    if (checkBadFruitFinish()) {
        // The phase changes before the slide so that later hints look at the gaps. No hint is
        // requested here; the belt's action asks for one once the slide is over.
        m_phase = 1;
        delayExecute(this, 0.5f, [this] { playMoveAddFreshFruit(); });
    } else {
        showGuide();
    }
}

void CleanFruitForm::onFreshFruitFinish(ItemWidget* widget, mv::Widget* gap) {
    addParticleOnNode(kLandParticle, this, convertToNodeSpace(GTools::toWorldPoint(gap)), kEffectZOrder);
    playOnce(kLandSound);
    widget->setVisible(false);
    widget->setEnabled(false);
    // As with the slots, the gap's own picture becomes the visible fruit and the dragged one is
    // hidden.
    gap->setOpacity(255);
    gap->setNodeMark(-1);
    if (checkFreshFruitFinish())
        delayExecute(this, 0.5f, [this] { showResult(); });
    else
        showGuide();
}

void CleanFruitForm::playMoveAddFreshFruit() {
    const float width = getWindowSize().width;
    if (mv::Widget* belt = seekWidget(m_root, "Img_Transfer1"))
        belt->runAction(mv::Sequence::create(mv::MoveTo::create(1.0f, {-width, belt->getPositionY()}),
                                             mv::DelayTime::create(1.0f),
                                             mv::CallFunc::create([this] { showGuide(); })));
    if (mv::Widget* row = seekWidget(m_root, "Panel_TransferList"))
        row->runAction(mv::MoveTo::create(1.0f, {-width, row->getPositionY()}));
}

void CleanFruitForm::showResult() {
    playTaskEndSequence(notify::kFinishPrepareFruit);
}

// Cancelling first leaves a single pending hint, and each call starts the half-second wait over.
void CleanFruitForm::showGuide() {
    cancelGuid();
    scheduleOnce([this](float dt) { onScheduleGuide(dt); }, kGuideDelay, kGuideKey);
}

void CleanFruitForm::cancelGuid() {
    if (UIGuideForm* hints = UIGuideForm::find())
        hints->autoHideGuide();
    // Drops the form's scheduled callbacks as a whole, the pending hint among them; a hint already
    // on screen is hidden separately above.
    unscheduleAllCallbacks();
}

void CleanFruitForm::onScheduleGuide(float) {
    UIGuideForm* hints = UIGuideForm::find();
    if (!hints)
        return;
    // Both phases point at the lowest index still open. With slots 0 and 1 filled, the hint slides
    // from spoiled fruit 2 to slot 2.
    if (m_phase == 0) {
        for (int i = 0; i < static_cast<int>(m_slots.size()); ++i)
            if (m_slots[i]->getNodeMark() != -1) {
                hints->showSlideGuide(GTools::toWorldPoint(m_badFruits[i]->getItemImage()),
                                      GTools::toWorldPoint(m_slots[i]));
                return;
            }
    } else if (m_phase == 1) {
        for (int i = 0; i < static_cast<int>(m_freshGaps.size()); ++i)
            if (m_freshGaps[i]->getNodeMark() != -1) {
                hints->showSlideGuide(
                    GTools::toWorldPoint(seekWidget(m_root, qel::QelUtils::format("Panel_Item%d_0", i + 1))),
                    GTools::toWorldPoint(m_freshGaps[i]));
                return;
            }
    }
}

void CleanFruitForm::reportState(StateFields& fields) const {
    const auto slotted = std::count_if(m_slots.begin(), m_slots.end(),
                                       [](const mv::Widget* s) { return s->getNodeMark() == -1; });
    const auto back = std::count_if(m_freshGaps.begin(), m_freshGaps.end(),
                                    [](const mv::Widget* g) { return g->getNodeMark() == -1; });
    // For example, "12/3" means that every spoiled fruit is in its slot and three fresh ones are
    // back.
    fields.set("step", std::to_string(slotted) + "/" + std::to_string(back));
}
