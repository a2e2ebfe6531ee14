/*
 * Runs a pouring step as a chain of callbacks on the ingredient widgets. createPourScreen() builds
 * them, tagged from 1, with the first one enabled; a hit disables the poured item, and the end of
 * its pour marks it dirty and enables the next. The dirty flags are the record of progress that
 * the pour count, the all-done check and the idle hint read. The hint mode switches between
 * dragging and pouring along the way, so that a hint matches what the child has to do next.
 */
#include "GUI/Game/Forms/PourStepForm.h"

#include "Common/GTools.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIGuideForm.h"
#include "SoundManager/SoundManage.h"

namespace {

constexpr int kHeldZOrder = 100;
constexpr int kSoundPickUp = 151;

}  // namespace

PourStepForm::PourStepForm(WINDOW_ID id, int nextWindow, float hintDelay)
    : StepForm(id, nextWindow, hintDelay) {}

PourStepForm::~PourStepForm() {
    m_ingredients.clear();
}

bool PourStepForm::createPourScreen(const std::string& layout, const std::vector<Ingredient>& ingredients) {
    mv::Node* root = loadStepLayout(layout);
    if (!root)
        return false;
    setUpNextButton();
    if (mv::Node* center = seekWidget(root, "Img_Center")) {
        GTools::autoLayoutNode(center, 5, 0);
        // Cascading goes off before the opacity drops to 0, so that the picture vanishes without
        // taking its children along.
        center->setCascadeOpacityEnabled(false);
        center->setOpacity(0);
    }
    m_container = seekWidget(root, "Img_Container");
    m_bowl = seekWidget(m_container, "Panel_Bowl");
    if (!m_container || !m_bowl)
        return false;
    for (size_t i = 0; i < ingredients.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        mv::Widget* image = seekWidget(root, "Img_Material_" + std::to_string(n));
        if (!image)
            return false;
        image->setVisible(true);
        ItemWidget* item = ItemFactory::getInstance()->create(image, ingredients[i].widgetKind,
                                                              ingredients[i].itemId, "", "");
        if (!item)
            return false;
        // Later ingredients stay locked until onPourFinished() reaches them, which is what
        // enforces the order.
        item->setEnabled(n == 1);
        item->setOnTouchZOrder(kHeldZOrder);
        item->setTag(n);
        m_bowl->setTag(1);
        item->setTargetWidget(m_bowl);
        item->setOnTouchCallback([this](ItemWidget*) {
            cancelGuid();
            SoundManage::instance()->playSound(kSoundPickUp, false, false);
        });
        item->setOnTriggerCallback([this](ItemWidget*) { cancelGuid(); });
        item->setOnItemHitCallback([this](ItemWidget* poured) { onPourHit(poured); });
        item->setOnFinishTriggerCallback([this](ItemWidget* poured) { onPourFinished(poured); });
        item->setOnReleaseCallback([this](ItemWidget*) { showGuid(); });
        m_ingredients.push_back(item);
    }
    showGuid();
    return true;
}

// The item is over the bowl now, so hints point at the bowl and the item can't be dragged again.
// The tag is checked against the list before the screen's own hook gets it.
void PourStepForm::onPourHit(ItemWidget* item) {
    m_hintMode = kHintPour;
    item->setEnabled(false);
    const int n = item->getTag();
    if (n >= 1 && n <= static_cast<int>(m_ingredients.size()))
        onIngredientPoured(n);
}

// Tags count from 1 and the vector from 0, so the finished tag is also the index of the next
// ingredient. With three ingredients, finishing tag 1 enables m_ingredients[1], the second;
// finishing tag 3 meets the size and ends the step.
void PourStepForm::onPourFinished(ItemWidget* item) {
    m_hintMode = kHintDrag;
    m_bowl->setTag(1);
    item->setIsDirty(true);
    m_current = item->getTag();
    if (m_current >= static_cast<int>(m_ingredients.size()))
        showStepDone();
    else if (m_current >= 0)
        m_ingredients[static_cast<size_t>(m_current)]->setEnabled(true);
    showGuid();
}

bool PourStepForm::isGotAllMaterial() const {
    for (const ItemWidget* item : m_ingredients)
        if (!item->getIsDirty())
            return false;
    return true;
}

int PourStepForm::getPoursDone() const {
    int done = 0;
    for (const ItemWidget* item : m_ingredients)
        done += item->getIsDirty() ? 1 : 0;
    return done;
}

// Hints at the first ingredient not yet poured, then stops looking; nothing is shown once all are
// dirty.
void PourStepForm::onScheduleGuid() {
    if (isGotAllMaterial())
        return;
    for (size_t i = 0; i < m_ingredients.size(); ++i) {
        ItemWidget* item = m_ingredients[i];
        if (item->getTag() != static_cast<int>(i) + 1 || item->getIsDirty())
            continue;
        // The mode is copied now, so the delayed call shows the hint that was due when it was
        // queued.
        const int mode = m_hintMode;
        delayExecuteWithNode(item, 0, [this, mode](mv::Node* node) {
            auto* widget = dynamic_cast<ItemWidget*>(node);
            UIGuideForm* overlay = guide();
            if (!widget || !overlay)
                return;
            if (mode == kHintDrag)
                overlay->showSlideGuide(GTools::toWorldPoint(widget->getItemImage()),
                                        GTools::toWorldPoint(m_bowl));
            else
                overlay->showClick(GTools::toWorldPoint(m_bowl));
        });
        return;
    }
}

std::string PourStepForm::stepProgress() const {
    return std::to_string(getPoursDone());
}
