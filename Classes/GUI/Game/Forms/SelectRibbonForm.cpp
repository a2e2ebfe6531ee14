/*
 * Supplies the ribbon list, the preview and the tap animation to the PackingChoiceForm steps it
 * overrides. A tap goes to playSelection(), which restarts the pop and calls applyRibbon() as its
 * first step. The names and ids come from the ribbon table but the picture on the box from the
 * garland table, so the two lists have to keep the same order.
 */
#include "GUI/Game/Forms/SelectRibbonForm.h"

#include <new>

#include "Entity/Player.h"
#include "GUI/Game/Forms/PackingPictures.h"
#include "Json/Garland.h"
#include "Json/ItemList.h"
#include "Json/Ribbon.h"
#include "SoundManager/SoundIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"

SelectRibbonForm::SelectRibbonForm()
    : PackingChoiceForm(WINDOW_SELECT_RIBBON, WINDOW_SELECT_GARLAND, "ui/UI_Select_Ribbon.csb") {}

SelectRibbonForm* SelectRibbonForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) SelectRibbonForm());
}

std::vector<const PackingChoice*> SelectRibbonForm::records() const {
    const auto ribbons = ItemList::getInstance()->getRibbon();
    return {ribbons.begin(), ribbons.end()};
}

const PackingChoice* SelectRibbonForm::findByKey(const std::string& key) const {
    return ItemList::getInstance()->getRibbonByKey(key);
}

void SelectRibbonForm::preparePreview() {
    if (mv::Node* ribbon = part(9))
        ribbon->setVisible(true);
    // The layout also holds a garland piece, which is hidden here because no garland has been
    // chosen at this step.
    if (mv::Node* garland = part(10))
        garland->setVisible(false);
    initBox();
}

void SelectRibbonForm::initBox() {
    showChosenBoxClosed();
}

void SelectRibbonForm::finishBuilding() {
    ButtonAction(getBoxPanel());
}

int SelectRibbonForm::unlockedTapSound() const {
    return RES_SOUND_BUTTON;
}

void SelectRibbonForm::playSelection(size_t index) {
    mv::Node* ribbon = part(9);
    mv::Node* panel = getBoxPanel();
    if (panel)
        panel->stopAllActions();
    if (!ribbon) {
        applyRibbon(index);
        return;
    }
    ribbon->stopAllActions();
    ribbon->setScale(0.0f);
    // The picture changes while the ribbon is at scale 0, so the old one is not seen turning into
    // the new.
    ribbon->runAction(mv::Sequence::create(mv::CallFunc::create([this, index] { applyRibbon(index); }),
                                           mv::ScaleTo::create(0.2f, 1.05f), mv::DelayTime::create(0.2f),
                                           mv::CallFunc::create([panel] { ButtonAction(panel); })));
}

void SelectRibbonForm::applyRibbon(size_t index) {
    const PackingChoice* ribbon = recordAt(index);
    if (!ribbon)
        return;
    // The ribbon's picture on the box is the garland table's, at the same place.
    const auto garlands = ItemList::getInstance()->getGarland();
    // With 5 garlands, a ribbon at index 5 finds no picture: the box keeps the one it shows, yet
    // the ribbon is still stored and reported.
    if (index < garlands.size())
        PackingPictures::show(part(9), garlands[index], PackingPictures::kGarlandRibbon);
    Player::getInstance()->setRibbonID(ribbon->getID());
    chosen(ribbon->getID());
}
