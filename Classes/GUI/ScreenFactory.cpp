/*
 * Turns a window id into a newly made screen with one switch: a case names the class, calls its
 * createInst() and returns the result untouched. Nothing is kept here between calls, so the caller
 * decides what happens to the screen. The ids handled are the same ones that ScreenSwitchTable has
 * rows for, so a screen added to one needs an entry in the other.
 */
#include "GUI/ScreenFactory.h"

#include "GUI/Form.h"
#include "GUI/Game/Forms/ActorAvatarForm.h"
#include "GUI/Game/Forms/AddFruitForm.h"
#include "GUI/Game/Forms/AddIcingMaterialForm.h"
#include "GUI/Game/Forms/AddMaterialForm.h"
#include "GUI/Game/Forms/BakeCookieForm.h"
#include "GUI/Game/Forms/CheckoutForm.h"
#include "GUI/Game/Forms/ChooseIcingForm.h"
#include "GUI/Game/Forms/CleanFruitForm.h"
#include "GUI/Game/Forms/DecorateForm.h"
#include "GUI/Game/Forms/EnjoyCakeForm.h"
#include "GUI/Game/Forms/FryDonutForm.h"
#include "GUI/Game/Forms/GetMaterialForm.h"
#include "GUI/Game/Forms/HallForm.h"
#include "GUI/Game/Forms/MakeGarlandForm.h"
#include "GUI/Game/Forms/MakePackBoxForm.h"
#include "GUI/Game/Forms/MakingStepStandInForm.h"
#include "GUI/Game/Forms/MatchGameForm.h"
#include "GUI/Game/Forms/MedalGivingForm.h"
#include "GUI/Game/Forms/PrepareMatchForm.h"
#include "GUI/Game/Forms/RewardShowForm.h"
#include "GUI/Game/Forms/RollingForm.h"
#include "GUI/Game/Forms/SelectGarlandForm.h"
#include "GUI/Game/Forms/SelectPackBoxForm.h"
#include "GUI/Game/Forms/SelectRibbonForm.h"
#include "GUI/Game/Forms/StirIcingForm.h"
#include "GUI/Game/Forms/StirMaterialForm.h"
#include "GUI/Game/Forms/ToyForm.h"
#include "GUI/Game/Forms/WashDeskForm.h"
#include "engine/base/Log.h"

namespace {

// A screen that is not part of the game yet: a making step's stand-in leads on to the next step.
Form* notBuiltYet(const char* className) {
    if (Form* standIn = MakingStepStandInForm::createFor(className))
        return standIn;
    mv::logInfo("ScreenFactory: %s is not part of the game yet; no screen is shown", className);
    return nullptr;
}

}  // namespace

// The parameter is a plain int, so a number outside WINDOW_ID can arrive and falls to the default.
// The caller has to test the result: null from a failed createInst() and null for an unknown id
// look the same, and this function logs neither.
Form* ScreenFactory::createScreen(int windowId) {
    switch (windowId) {
        case WINDOW_HALL:
            return HallForm::createInst();
        case WINDOW_GET_MATERIAL:
            return GetMaterialForm::createInst();
        case WINDOW_ADD_MATERIAL:
            return AddMaterialForm::createInst();
        case WINDOW_ADD_FRUIT:
            return AddFruitForm::createInst();
        case WINDOW_STIR_MATERIAL:
            return StirMaterialForm::createInst();
        case WINDOW_ROLLING:
            return RollingForm::createInst();
        case WINDOW_FRY_DONUT:
            return FryDonutForm::createInst();
        case WINDOW_CHOOSE_ICING:
            return ChooseIcingForm::createInst();
        case WINDOW_ADD_ICING_MATERIAL:
            return AddIcingMaterialForm::createInst();
        // Stirring icing has its own class although its row in ScreenSwitchTable names the same
        // layout as WINDOW_STIR_MATERIAL, so a shared layout does not mean that two cases can be
        // merged. The pack box pair and the ribbon and garland selection work the same way.
        case WINDOW_STIR_ICING:
            return StirIcingForm::createInst();
        case WINDOW_DECORATE:
            return DecorateForm::createInst();
        case WINDOW_SELECT_PACK_BOX:
            return SelectPackBoxForm::createInst();
        case WINDOW_MAKE_PACK_BOX:
            return MakePackBoxForm::createInst();
        case WINDOW_SELECT_RIBBON:
            return SelectRibbonForm::createInst();
        case WINDOW_SELECT_GARLAND:
            return SelectGarlandForm::createInst();
        case WINDOW_MAKE_GARLAND:
            return MakeGarlandForm::createInst();
        case WINDOW_CHECKOUT:
            return CheckoutForm::createInst();
        case WINDOW_ENJOY_CAKE:
            return EnjoyCakeForm::createInst();
        case WINDOW_ACTOR_AVATAR:
            return ActorAvatarForm::createInst();
        case WINDOW_PREPARE_MATCH:
            return PrepareMatchForm::createInst();
        case WINDOW_MATCH_GAME:
            return MatchGameForm::createInst();
        case WINDOW_MEDAL_GIVING:
            return MedalGivingForm::createInst();
        case WINDOW_REWARD_SHOW:
            return RewardShowForm::createInst();
        case WINDOW_TOY:
            return ToyForm::createInst();
        case WINDOW_BAKE_COOKIE:
            return BakeCookieForm::createInst();
        case WINDOW_CLEAN_FRUIT:
            return CleanFruitForm::createInst();
        case WINDOW_WASH_DESK:
            return WashDeskForm::createInst();
        // An id such as WINDOW_SIMPLE_DIALOG, which belongs to a popup, matches no case and gives
        // null. A new screen left out of the switch ends here too, without a compile error.
        default:
            return nullptr;
    }
}
