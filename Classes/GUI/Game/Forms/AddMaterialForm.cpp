#include "GUI/Game/Forms/AddMaterialForm.h"

#include <new>

#include "Common/GTools.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIGuideForm.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kHintDelay = 2.0f;
constexpr int kHeldZOrder = 100;
constexpr const char* kLayout = "ui/UI_Add_Material.csb";

// One ingredient of the bowl: its widget kind, the sound of its pour's hit, and after the delay
// the bowl's next picture with its sound (0: none).
struct Pour {
    int widgetKind;
    int hitSound;
    float delay;
    int bowlSound;
    const char* bowlPicture;
};
constexpr Pour kPours[AddMaterialForm::kIngredients] = {
    {1, 352, 0.5f, 0, "imgs/stir/ani_dangao_1_1.png"},  // water
    {0, 0, 1.2f, 202, "imgs/stir/ani_dangao_1_2.png"},  // flour
    {0, 203, 0.5f, 0, "imgs/stir/ani_dangao_1_3.png"},  // egg
    {0, 0, 0.5f, 204, "imgs/stir/ani_dangao_1_4.png"},  // butter
    {5, 353, 0.5f, 0, "imgs/stir/ani_dangao_1_5.png"},  // sugar
};
constexpr int kSoundPickUp = 151;
constexpr float kWaterFadeSeconds = 1.5f;

}  // namespace

AddMaterialForm::AddMaterialForm() : StepForm(WINDOW_ADD_MATERIAL, WINDOW_STIR_MATERIAL, kHintDelay) {}

AddMaterialForm::~AddMaterialForm() {
    m_ingredients.clear();
}

AddMaterialForm* AddMaterialForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) AddMaterialForm());
}

bool AddMaterialForm::init() {
    return StepForm::init() && createUI();
}

bool AddMaterialForm::createUI() {
    mv::Node* root = loadStepLayout(kLayout);
    if (!root)
        return false;
    setUpNextButton();
    if (mv::Node* center = seekWidget(root, "Img_Center")) {
        GTools::autoLayoutNode(center, 5, 0);
        // The centre image only places the ingredients; it shows nothing itself.
        center->setCascadeOpacityEnabled(false);
        center->setOpacity(0);
    }
    m_container = seekWidget(root, "Img_Container");
    m_gamePanel = seekWidget(root, "Panel_Game");
    m_bowl = seekWidget(m_container, "Panel_Bowl");
    if (!m_container || !m_bowl)
        return false;
    for (int n = 1; n <= kIngredients; ++n) {
        mv::Widget* image = seekWidget(root, "Img_Material_" + std::to_string(n));
        if (!image)
            return false;
        image->setVisible(true);
        ItemWidget* item = ItemFactory::getInstance()->create(image, kPours[n - 1].widgetKind, n, "", "");
        if (!item)
            return false;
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

void AddMaterialForm::onPourHit(ItemWidget* item) {
    m_hintMode = kHintPour;
    item->setEnabled(false);
    const int n = item->getTag();
    if (n < 1 || n > kIngredients)
        return;
    const Pour& pour = kPours[n - 1];
    if (pour.hitSound)
        SoundManage::instance()->playSound(pour.hitSound, false, false);
    delayExecute(this, pour.delay, [this, n] { showBowlPicture(n); });
}

void AddMaterialForm::showBowlPicture(int n) {
    const Pour& pour = kPours[n - 1];
    if (pour.bowlSound)
        SoundManage::instance()->playSound(pour.bowlSound, false, false);
    auto* picture = seekWidget<mv::ImageView>(m_container, "Img_Effect");
    if (!picture)
        return;
    picture->loadTexture(pour.bowlPicture);
    picture->setVisible(true);
    if (n != 1)
        return;
    // The water comes in softly, and the layout's ripple plays on it once.
    picture->setOpacity(0);
    picture->runAction(mv::FadeIn::create(kWaterFadeSeconds));
    if (mv::Timeline* ripple = mv::LayoutReader::createTimeline(kLayout)) {
        picture->runAction(ripple);
        ripple->play("animation", false);
    }
}

void AddMaterialForm::onPourFinished(ItemWidget* item) {
    m_hintMode = kHintDrag;
    m_bowl->setTag(1);
    item->setIsDirty(true);
    m_current = item->getTag();
    if (m_current >= kIngredients)
        showStepDone();
    else if (m_current >= 0 && m_current < static_cast<int>(m_ingredients.size()))
        m_ingredients[static_cast<size_t>(m_current)]->setEnabled(true);
    showGuid();
}

bool AddMaterialForm::isGotAllMaterial() const {
    for (const ItemWidget* item : m_ingredients)
        if (!item->getIsDirty())
            return false;
    return true;
}

int AddMaterialForm::getPoursDone() const {
    int done = 0;
    for (const ItemWidget* item : m_ingredients)
        done += item->getIsDirty() ? 1 : 0;
    return done;
}

void AddMaterialForm::onScheduleGuid() {
    if (isGotAllMaterial())
        return;
    for (size_t i = 0; i < m_ingredients.size(); ++i) {
        ItemWidget* item = m_ingredients[i];
        if (item->getTag() != static_cast<int>(i) + 1 || item->getIsDirty())
            continue;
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

std::string AddMaterialForm::stepProgress() const {
    return std::to_string(getPoursDone());
}
