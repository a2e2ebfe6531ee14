/*
 * Pours four ingredients into a bowl, driven by one table. init passes the table's widget kinds
 * and item records, in order, to the shared pouring screen, and onIngredientPoured reads the same
 * table by ingredient number to play the sound and change the bowl's picture.
 */
#include "GUI/Game/Forms/AddIcingMaterialForm.h"

#include <new>

#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kHintDelay = 1.0f;
constexpr const char* kLayout = "ui/UI_Add_IcingMaterial.csb";

// One ingredient: its widget kind and item record, the sound of its pour, and the bowl's picture
// after the delay. The essence's picture fades in; the others change at once.
struct Pour {
    int widgetKind;
    int itemId;
    int sound;
    const char* bowlPicture;
    float delay;
};
constexpr Pour kPours[AddIcingMaterialForm::kIngredients] = {
    {7, 6, 352, "imgs/stir/ui_item_wan_daoru_1.png", 1.0f},  // essence
    {1, 1, 352, "imgs/stir/ui_item_wan_daoru_2.png", 1.2f},  // water
    {5, 5, 353, "imgs/stir/ui_item_wan_daoru_3.png", 0.5f},  // sugar
    {6, 7, 352, "imgs/stir/ui_item_wan_daoru_4.png", 1.0f},  // milk
};
constexpr float kEssenceFadeSeconds = 1.0f;

}  // namespace

AddIcingMaterialForm::AddIcingMaterialForm()
    : PourStepForm(WINDOW_ADD_ICING_MATERIAL, WINDOW_ADD_FRUIT, kHintDelay) {}

AddIcingMaterialForm* AddIcingMaterialForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) AddIcingMaterialForm());
}

bool AddIcingMaterialForm::init() {
    std::vector<Ingredient> ingredients;
    for (const Pour& pour : kPours)
        ingredients.push_back({pour.widgetKind, pour.itemId});
    if (!StepForm::init() || !createPourScreen(kLayout, ingredients))
        return false;
    // The bowl shows no filling until the first pour makes this picture visible.
    hideSubNodeByName(getContainer(), "Img_Effect");
    return true;
}

void AddIcingMaterialForm::onIngredientPoured(int n) {
    auto* picture = seekWidget<mv::ImageView>(getContainer(), "Img_Effect");
    if (!picture)
        return;
    picture->setVisible(true);
    // n counts from 1, so 4 reads kPours[3], the milk; the table's order must match the pouring
    // order.
    const Pour& pour = kPours[n - 1];
    const bool fades = n == 1;
    // Made transparent before the delay, so the shown picture stays unseen until the essence's
    // texture is loaded and fades in.
    if (fades)
        picture->setOpacity(0);
    SoundManage::instance()->playSound(pour.sound, false, false);
    // Capturing pour by reference is sound because kPours has static storage and outlives this
    // call.
    delayExecute(this, pour.delay, [picture, &pour, fades] {
        picture->loadTexture(pour.bowlPicture);
        if (fades)
            picture->runAction(mv::FadeIn::create(kEssenceFadeSeconds));
    });
}
