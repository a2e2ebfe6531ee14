/*
 * Supplies the box list, the default box and the drop animation to the PackingChoiceForm steps it
 * overrides. placeBoxPanel() records where the panel rests, and playSelection() moves the panel
 * away from that point and back to it. applyBox() runs while the panel is out of view; it sets the
 * six part pictures, writes the id to Player and reports it through chosen().
 */
#include "GUI/Game/Forms/SelectPackBoxForm.h"

#include <new>

#include "Common/GTools.h"
#include "Entity/Player.h"
#include "GUI/Game/Forms/PackingPictures.h"
#include "Json/ItemList.h"
#include "Json/PackBox.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"

namespace {

// "What a pretty box!"
constexpr int kSoundPrettyBox = 1003;

}  // namespace

SelectPackBoxForm::SelectPackBoxForm()
    : PackingChoiceForm(WINDOW_SELECT_PACK_BOX, WINDOW_MAKE_PACK_BOX, "ui/UI_Select_PackBox.csb") {}

SelectPackBoxForm* SelectPackBoxForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) SelectPackBoxForm());
}

bool SelectPackBoxForm::init() {
    if (!PackingChoiceForm::init())
        return false;
    // Every order is packed in box 1 unless the child picks another.
    Player::getInstance()->setBoxID(1);
    return true;
}

std::vector<const PackingChoice*> SelectPackBoxForm::records() const {
    const auto boxes = ItemList::getInstance()->getPackBox();
    return {boxes.begin(), boxes.end()};
}

const PackingChoice* SelectPackBoxForm::findByKey(const std::string& key) const {
    return ItemList::getInstance()->getPackBoxByKey(key);
}

void SelectPackBoxForm::placeBoxPanel(mv::Node* panel) {
    GTools::autoLayoutNode(panel, 6, 0);
    // Read after the layout call, which may move the panel; an earlier reading would send later
    // drops to the wrong place.
    m_homePosition = panel->getPosition();
}

void SelectPackBoxForm::finishBuilding() {
    ButtonAction(getBoxPanel());
    SoundManage::instance()->playSound(kSoundPrettyBox, false, false);
}

int SelectPackBoxForm::unlockedTapSound() const {
    return kSoundPrettyBox;
}

void SelectPackBoxForm::playSelection(size_t index) {
    mv::Node* panel = getBoxPanel();
    if (!panel) {
        applyBox(index);
        return;
    }
    panel->stopAllActions();
    // Both ends of the flight are counted from the home position, not from where the panel is now,
    // so a tap in mid-flight causes no drift. With home y 200 and a window 640 high, the panel
    // goes up to y 840.
    const mv::Vec2 above = m_homePosition + mv::Vec2(0, getWindowSize().height);
    // The box is applied 0.3 s after the tap (0.2 s shrinking, 0.1 s moving up). Another tap
    // before that stops this sequence, so the earlier box is not stored.
    panel->runAction(mv::Sequence::create(mv::ScaleTo::create(0.2f, 0.0f), mv::MoveTo::create(0.1f, above),
                                          mv::CallFunc::create([panel] { panel->setScale(1.0f); }),
                                          mv::CallFunc::create([this, index] { applyBox(index); }),
                                          mv::EaseBounceOut::create(mv::MoveTo::create(0.3f, m_homePosition)),
                                          mv::CallFunc::create([panel] { ButtonAction(panel); })));
}

void SelectPackBoxForm::applyBox(size_t index) {
    const PackingChoice* box = recordAt(index);
    if (!box)
        return;
    PackingPictures::show(part(1), box, PackingPictures::kBoxBody);
    PackingPictures::show(part(2), box, PackingPictures::kBoxLeftFolded);
    PackingPictures::show(part(3), box, PackingPictures::kBoxRightFolded);
    PackingPictures::show(part(4), box, PackingPictures::kBoxLeftOpen);
    PackingPictures::show(part(5), box, PackingPictures::kBoxRightOpen);
    PackingPictures::show(part(6), box, PackingPictures::kBoxLid);
    Player::getInstance()->setBoxID(box->getID());
    chosen(box->getID());
}
