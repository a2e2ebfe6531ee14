/*
 * Runs a fetching game: opening the fridge unlocks its ingredients, and the needed ones are
 * dragged to their slots on the desk. createUI wraps each ingredient picture in an ItemWidget
 * whose callbacks lead back to this form; an item without a target widget is a wrong ingredient.
 * Each placement raises m_placedCount, from which isGetAllNeed sets the progress bar and decides
 * whether the step is done. The hints walk the same item list and pass over those already placed.
 */
#include "GUI/Game/Forms/GetMaterialForm.h"

#include <new>

#include "Common/GTools.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIGuideForm.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr float kHintDelay = 2.0f;
constexpr int kFridgeItemRecord = 101;
constexpr int kHeldZOrder = 100;
constexpr int kEffectZOrder = 100;
constexpr int kFaintSlotOpacity = 150;

constexpr int kSoundFetchIntro = 1013;
constexpr int kSoundFridgeOpen = 150;
constexpr int kSoundPickUp = 151;
constexpr int kSoundPlaced = 152;
constexpr int kSoundProgress = 57;
constexpr int kSoundWrongIngredient = 1017;
constexpr int kSoundPlacedVoice = 1015;

// The picture stems of the eight ingredients, in their fridge order.
constexpr const char* kIngredientStems[GetMaterialForm::kIngredients] = {
    "shui", "mianfen", "jidan", "huangyou", "sugar", "milk", "mangguo", "tang",
};

// Ingredients are numbered from 1, so n must lie between 1 and kIngredients; n = 2 gives the stem
// "mianfen".
std::string restPicture(int n) {
    return std::string("imgs/material/base/ui_item_cailiao_") + kIngredientStems[n - 1] + "_1.png";
}

std::string heldPicture(int n) {
    return std::string("imgs/material/base/ui_item_cailiao_") + kIngredientStems[n - 1] + "_nosd.png";
}

std::string itemName(int n) {
    return "Img_Item" + std::to_string(n);
}

}  // namespace

GetMaterialForm::GetMaterialForm() : StepForm(WINDOW_GET_MATERIAL, WINDOW_ADD_MATERIAL, kHintDelay) {}

GetMaterialForm* GetMaterialForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) GetMaterialForm());
}

bool GetMaterialForm::init() {
    return StepForm::init() && createUI();
}

bool GetMaterialForm::createUI() {
    SoundManage::instance()->playSound(kSoundFetchIntro, false, false);
    mv::Node* root = loadStepLayout("ui/UI_Get_Material.csb");
    if (!root)
        return false;
    setUpNextButton();
    m_gamePanel = seekWidget(root, "Panel_Game");
    m_fridge = seekWidget(m_gamePanel, "Img_IceBox");
    m_itemsPanel = seekWidget(m_gamePanel, "Panel_Items");
    m_desk = seekWidget(m_gamePanel, "Img_Desk");
    if (!m_fridge || !m_itemsPanel || !m_desk)
        return false;
    // The cold air stays hidden until the door is opened.
    hideSubNodeByName(m_fridge, "Particle_CoolAir");
    for (int n = 1; n <= kNeeded; ++n) {
        if (mv::Node* slot = seekWidget(m_desk, itemName(n))) {
            slot->setVisible(true);
            // A faint slot, 150 of 255, shows where an ingredient belongs; onItemPlaced raises it
            // to full opacity.
            slot->setOpacity(kFaintSlotOpacity);
        }
        if (mv::Node* mark = seekWidget(m_desk, "Img_Item_Tag" + std::to_string(n))) {
            // The marks must be visible, because isGetAllNeed does not accept the step while one
            // of them is hidden.
            mark->setVisible(true);
            mark->setLocalZOrder(-1);
        }
    }
    if (mv::Widget* door = seekWidget(m_fridge, "Img_IceBoxDoor1")) {
        door->setTouchEnabled(true);
        door->addTouchEventListener([this, door](mv::Ref*, mv::TouchEventType type) {
            if (type == mv::TouchEventType::Ended)
                onTouchOpenIceBox(door);
        });
        // Shown directly instead of through showGuid, since onScheduleGuid knows only the drags
        // from fridge to desk and not the door.
        if (UIGuideForm* overlay = guide())
            overlay->showClick(GTools::toWorldPoint(door));
    }
    for (int n = 1; n <= kIngredients; ++n) {
        mv::Widget* image = seekWidget(m_itemsPanel, itemName(n));
        if (!image)
            continue;
        image->setTag(n);
        image->setVisible(true);
        // The three wrong ingredients have no place: the desk has slots for the five needed ones.
        auto* target = n <= kNeeded ? seekWidget(m_desk, itemName(n)) : nullptr;
        ItemWidget* item =
            ItemFactory::getInstance()->create(image, 0, kFridgeItemRecord, restPicture(n), heldPicture(n));
        if (!item)
            return false;
        // The tag carries the ingredient's number, which onScheduleGuid compares with the item's
        // place in the list.
        item->setTag(n);
        item->setNodeMark(n);
        item->setOnTouchZOrder(kHeldZOrder);
        if (target)
            item->setTargetWidget(target);
        item->setDefaultScale(1.0f);
        // Items cannot be taken while the fridge is closed; onTouchOpenIceBox enables them.
        item->setEnabled(false);
        item->setOnTouchCallback([this](ItemWidget* touched) { onItemTouched(touched); });
        item->setOnTriggerCallback([this](ItemWidget* placed) { onItemPlaced(placed); });
        item->setOnReleaseCallback([this](ItemWidget*) { showGuid(); });
        m_fridgeItems.push_back(item);
    }
    GTools::autoLayoutNode(seekWidget(m_gamePanel, "Img_Percent"), 6, 0);
    m_progress = seekWidget<mv::LoadingBar>(m_gamePanel, "Loading_Bar");
    return true;
}

// The flag makes the opening happen once, so the effects are not added a second time.
void GetMaterialForm::onTouchOpenIceBox(mv::Widget* door) {
    if (m_fridgeOpen)
        return;
    m_fridgeOpen = true;
    cancelGuid();
    SoundManage::instance()->playSound(kSoundFridgeOpen, false, false);
    door->setTouchEnabled(false);
    door->setVisible(false);
    showSubWidgetByName(m_gamePanel, "Img_IceBoxDoor2");
    m_itemsPanel->setVisible(true);
    const mv::Size& size = m_itemsPanel->getContentSize();
    addParticleOnNode(
        "animation/effect_xuehua.plist", m_itemsPanel,
        {size.width / 2 * m_itemsPanel->getScaleX(), size.height / 2 * m_itemsPanel->getScaleY()},
        kEffectZOrder);
    showSubNodeByName(m_fridge, "Particle_CoolAir");
    for (ItemWidget* item : m_fridgeItems)
        item->setEnabled(true);
    // The first drag is shown at once, without going through showGuid.
    if (!m_fridgeItems.empty() && m_fridgeItems.front()->getTargetWidget())
        if (UIGuideForm* overlay = guide())
            overlay->showSlideGuide(GTools::toWorldPoint(m_fridgeItems.front()->getItemImage()),
                                    GTools::toWorldPoint(m_fridgeItems.front()->getTargetWidget()));
}

void GetMaterialForm::onItemTouched(ItemWidget* item) {
    cancelGuid();
    SoundManage::instance()->playSound(kSoundPickUp, false, false);
    // Having no target is what marks a wrong ingredient, so its voice is played on top of the
    // pick-up sound.
    if (!item->getTargetWidget())
        SoundManage::instance()->playSound(kSoundWrongIngredient, false, false);
}

void GetMaterialForm::onItemPlaced(ItemWidget* item) {
    cancelGuid();
    SoundManage::instance()->playSound(kSoundPlaced, false, false);
    // The dirty flag records that the item is placed, and onScheduleGuid skips it from then on.
    item->setIsDirty(true);
    if (mv::Widget* image = item->getItemImage())
        image->setTouchEnabled(false);
    ++m_placedCount;
    item->setEnabled(false);
    // The item's own picture disappears and the slot on the desk, now fully opaque, takes its
    // place.
    if (mv::Widget* image = item->getItemImage())
        image->setVisible(false);
    if (mv::Widget* slot = item->getTargetWidget()) {
        slot->setOpacity(255);
        ButtonAction(slot);
    }
    if (m_progress) {
        // The sparkle marks the bar's end before this placement fills it further.
        const mv::Size& size = m_progress->getContentSize();
        // The percent is still the old one here, because isGetAllNeed updates it further down.
        // With five needed, a bar 300 wide gets the sparkle of the third ingredient at x = 120 (40
        // %) and then fills to 60 %.
        addParticleOnNode("animation/effect_jindu.plist", m_progress,
                          {size.width * m_progress->getPercent() / 100, size.height / 2}, kEffectZOrder);
    }
    SoundManage::instance()->playSound(kSoundProgress, false, false);
    if (isGetAllNeed()) {
        showStepDone();
    } else {
        showGuid();
    }
    SoundManage::instance()->playSound(kSoundPlacedVoice, false, false);
}

// Besides answering, it sets the bar from the count, so it must be called after m_placedCount is
// raised. Calling it again with the same count, as the hint does, leaves the bar as it is. With
// five needed, two placed give 2 * 100 / 5 = 40.
bool GetMaterialForm::isGetAllNeed() {
    if (m_progress)
        m_progress->setPercent(static_cast<float>(m_placedCount * 100 / kNeeded));
    if (m_placedCount < kNeeded)
        return false;
    for (int n = 1; n <= kNeeded; ++n) {
        mv::Node* mark = m_desk->findDescendantByName("Img_Item_Tag" + std::to_string(n));
        if (mark && !mark->isVisible())
            return false;
    }
    return true;
}

// Points at the first needed ingredient that is not yet placed, in fridge order: with 1 and 3 on
// the desk it shows the drag for 2. Wrong ingredients have no target and are passed over.
void GetMaterialForm::onScheduleGuid() {
    if (isGetAllNeed())
        return;
    for (size_t i = 0; i < m_fridgeItems.size(); ++i) {
        ItemWidget* item = m_fridgeItems[i];
        // An item is considered only where its tag is its index plus one, that is, where the list
        // has no gap before it.
        if (item->getTag() != static_cast<int>(i) + 1 || item->getIsDirty() || !item->getTargetWidget())
            continue;
        if (UIGuideForm* overlay = guide())
            overlay->showSlideGuide(GTools::toWorldPoint(item->getItemImage()),
                                    GTools::toWorldPoint(item->getTargetWidget()));
        return;
    }
}

std::string GetMaterialForm::stepProgress() const {
    // Counts the ingredients placed so far, from 0 up to kNeeded; picking up a wrong one does not
    // change it.
    return std::to_string(m_placedCount);
}
