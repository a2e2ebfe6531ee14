/*
 * Shows dough growing in a bowl as five ingredients go in. The ingredient's number, counted from
 * 1, ties everything together: init uses it as the item record, and the pour callbacks use it to
 * find the table row. A pour has two moments, the hit at once and the bowl's change after the
 * row's delay.
 */
#include "GUI/Game/Forms/AddMaterialForm.h"

#include <new>

#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kHintDelay = 2.0f;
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
constexpr float kWaterFadeSeconds = 1.5f;

}  // namespace

AddMaterialForm::AddMaterialForm() : PourStepForm(WINDOW_ADD_MATERIAL, WINDOW_STIR_MATERIAL, kHintDelay) {}

AddMaterialForm* AddMaterialForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) AddMaterialForm());
}

bool AddMaterialForm::init() {
    std::vector<Ingredient> ingredients;
    // Unlike the widget kind, the item record is not in the table: it is the ingredient's place, 1
    // to 5.
    for (int n = 1; n <= kIngredients; ++n)
        ingredients.push_back({kPours[n - 1].widgetKind, n});
    return StepForm::init() && createPourScreen(kLayout, ingredients);
}

// Handles the first moment. For the flour there is no hit sound, and sound 202 comes with the
// picture 1.2 seconds later; the egg plays 203 at once and its picture follows silently after 0.5.
void AddMaterialForm::onIngredientPoured(int n) {
    const Pour& pour = kPours[n - 1];
    if (pour.hitSound)
        SoundManage::instance()->playSound(pour.hitSound, false, false);
    delayExecute(this, pour.delay, [this, n] { showBowlPicture(n); });
}

void AddMaterialForm::showBowlPicture(int n) {
    const Pour& pour = kPours[n - 1];
    if (pour.bowlSound)
        SoundManage::instance()->playSound(pour.bowlSound, false, false);
    auto* picture = seekWidget<mv::ImageView>(getContainer(), "Img_Effect");
    if (!picture)
        return;
    picture->loadTexture(pour.bowlPicture);
    picture->setVisible(true);
    // Later pours replace the texture on a picture that is already opaque, so only the first needs
    // the fade.
    if (n != 1)
        return;
    // The water comes in softly, and the layout's ripple plays on it once.
    picture->setOpacity(0);
    picture->runAction(mv::FadeIn::create(kWaterFadeSeconds));
    // A layout without a timeline leaves just the fade.
    if (mv::Timeline* ripple = mv::LayoutReader::createTimeline(kLayout)) {
        picture->runAction(ripple);
        ripple->play("animation", false);
    }
}
