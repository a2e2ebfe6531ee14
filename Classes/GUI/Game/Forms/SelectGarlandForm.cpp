/*
 * Supplies the garland list, the preview and the tap animation to the PackingChoiceForm steps it
 * overrides. preparePreview() shows the box as packed so far, with the ribbon already chosen on
 * it. A tap goes to playSelection(), which pops the two loose pieces and calls applyGarland();
 * that method alone swaps their pictures, writes the id to Player and reports it through chosen().
 */
#include "GUI/Game/Forms/SelectGarlandForm.h"

#include <new>

#include "Entity/Player.h"
#include "GUI/Game/Forms/PackingPictures.h"
#include "Json/Garland.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"

namespace {

// "Let's add a garland!"
constexpr int kSoundGarland = 1004;

}  // namespace

SelectGarlandForm::SelectGarlandForm()
    : PackingChoiceForm(WINDOW_SELECT_GARLAND, WINDOW_MAKE_GARLAND, "ui/UI_Select_Ribbon.csb") {}

SelectGarlandForm* SelectGarlandForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) SelectGarlandForm());
}

std::vector<const PackingChoice*> SelectGarlandForm::records() const {
    // The list is fetched once into a local, so begin() and end() belong to the same container.
    const auto garlands = ItemList::getInstance()->getGarland();
    return {garlands.begin(), garlands.end()};
}

const PackingChoice* SelectGarlandForm::findByKey(const std::string& key) const {
    return ItemList::getInstance()->getGarlandByKey(key);
}

void SelectGarlandForm::preparePreview() {
    for (int n : {9, 10, 11})
        if (mv::Node* image = part(n))
            image->setVisible(true);
    initRibbon();
    initBox();
}

void SelectGarlandForm::initRibbon() {
    PackingPictures::show(part(9), PackingPictures::chosenRibbonPictures(), PackingPictures::kGarlandRibbon);
}

void SelectGarlandForm::initBox() {
    showChosenBoxClosed();
}

void SelectGarlandForm::finishBuilding() {
    SoundManage::instance()->playSound(kSoundGarland, false, false);
}

int SelectGarlandForm::unlockedTapSound() const {
    return kSoundGarland;
}

void SelectGarlandForm::playSelection(size_t index) {
    mv::Node* loose = part(10);
    mv::Node* end = part(11);
    mv::Node* panel = getBoxPanel();
    // Stopping first drops a pop still running from an earlier tap, whose pending steps would
    // otherwise land in the middle of this one.
    for (mv::Node* node : {loose, end, panel})
        if (node)
            node->stopAllActions();
    if (!loose || !end) {
        applyGarland(index);
        return;
    }
    loose->setScale(0.0f);
    end->setScale(0.0f);
    // The pictures are swapped while both pieces are at scale 0, so the change is not seen. The
    // same step starts the second piece growing, in parallel with the first.
    loose->runAction(mv::Sequence::create(mv::CallFunc::create([this, index, end] {
                                              applyGarland(index);
                                              end->runAction(mv::ScaleTo::create(0.2f, 1.0f));
                                          }),
                                          mv::ScaleTo::create(0.2f, 1.05f), mv::DelayTime::create(0.2f),
                                          mv::CallFunc::create([panel] { ButtonAction(panel); })));
}

void SelectGarlandForm::applyGarland(size_t index) {
    const PackingChoice* garland = recordAt(index);
    if (!garland)
        return;
    PackingPictures::show(part(10), garland, PackingPictures::kGarlandLoose);
    PackingPictures::show(part(11), garland, PackingPictures::kGarlandEnd);
    Player::getInstance()->setGarlandID(garland->getID());
    chosen(garland->getID());
}
