/*
 * Serves several making steps with one generic form, told apart by its window id and the id it
 * leads on to. createFor looks a class name up in the table kStandIns and builds the form from
 * that row; init then wires the Next button, whose press shows the next window through the running
 * GameScene. The only step with an effect of its own is the fruit step, which unlocks an item
 * before moving on.
 */
#include "GUI/Game/Forms/MakingStepStandInForm.h"

#include <cstring>
#include <new>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Entity/Player.h"
#include "GUI/GameScene.h"
#include "Json/Icing.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"

namespace {

// One step: the class name it is asked for by, its own window and the window its Next button
// opens.
struct StandIn {
    const char* className;
    WINDOW_ID id;
    WINDOW_ID next;
};

// The rows chain: each next is the id of the row below, except that the stirring step leads to
// WINDOW_CHOOSE_ICING, which has no row here, and the last leads out to WINDOW_CHECKOUT. Changing
// one row's next can cut the steps after it off.
constexpr StandIn kStandIns[] = {
    {"AddIcingMaterialForm", WINDOW_ADD_ICING_MATERIAL, WINDOW_ADD_FRUIT},
    {"AddFruitForm", WINDOW_ADD_FRUIT, WINDOW_STIR_ICING},
    {"StirIcingForm", WINDOW_STIR_ICING, WINDOW_CHOOSE_ICING},
    {"DecorateForm", WINDOW_DECORATE, WINDOW_SELECT_PACK_BOX},
    {"SelectPackBoxForm", WINDOW_SELECT_PACK_BOX, WINDOW_MAKE_PACK_BOX},
    {"MakePackBoxForm", WINDOW_MAKE_PACK_BOX, WINDOW_SELECT_RIBBON},
    {"SelectRibbonForm", WINDOW_SELECT_RIBBON, WINDOW_SELECT_GARLAND},
    {"SelectGarlandForm", WINDOW_SELECT_GARLAND, WINDOW_MAKE_GARLAND},
    {"MakeGarlandForm", WINDOW_MAKE_GARLAND, WINDOW_CHECKOUT},
};

}  // namespace

MakingStepStandInForm::MakingStepStandInForm(WINDOW_ID id, int nextWindow)
    : Form(id), m_nextWindow(nextWindow) {}

// Linear search by exact, case-sensitive name; className must not be null, as strcmp reads it. The
// form gets both ids from the matching row.
MakingStepStandInForm* MakingStepStandInForm::createFor(const char* className) {
    for (const StandIn& standIn : kStandIns)
        if (std::strcmp(standIn.className, className) == 0)
            return mv::initAndAutorelease(new (std::nothrow) MakingStepStandInForm(standIn.id, standIn.next));
    return nullptr;
}

bool MakingStepStandInForm::init() {
    if (!Form::init())
        return false;
    mv::logInfo(
        "MakingStepStandInForm: the screen of window %d is not part of the game yet; its stand-in "
        "leads on to window %d",
        getWindowID(), m_nextWindow);
    mv::Node* root = loadLayout("ui/UI_MakingStepStandIn.csb");
    // A layout that does not load still counts as a successful init, so createFor yields a form
    // that has its window id but shows no content.
    if (!root)
        return true;
    addChild(root);
    if (mv::Widget* centre = seekWidget(root, "Img_Center"))
        GTools::autoLayoutNode(centre, 5);
    if (mv::Widget* next = seekWidget(root, "Btn_Next")) {
        RepeatButtonAction(next);
        bindPressButton(next, [this](mv::Widget* button) {
            // Switched off at once so that a second press cannot unlock or change windows again
            // while the next one opens.
            button->setTouchEnabled(false);
            // The fruit step is where an icing is made: its bottle opens for one pour.
            if (getWindowID() == WINDOW_ADD_FRUIT)
                if (ItemList* items = ItemList::getInstance())
                    if (const Icing* icing = items->getIcingByID(Player::getInstance()->getFruitID()))
                        Permission::getInstance()->unlockItemPermission(icing->getBottleKey());
            SoundManage::instance()->playSound(RES_SOUND_STEP_DONE, false, false);
            if (GameScene* scene = GameScene::running())
                scene->showWinForm(m_nextWindow);
        });
    }
    return true;
}
