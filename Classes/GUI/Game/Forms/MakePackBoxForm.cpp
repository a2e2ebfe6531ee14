/*
 * Runs the folding step as a small state machine over images of one layout: every part exists from
 * the start, and folding only swaps which images are visible. Drags on the two open flaps reach
 * onTouchBox, which calls fold; fold records the flap and asks checkFinished whether both are
 * done. The second fold starts two independent timers, one for the lid's fall and one for the
 * finish button. The three flags m_leftFolded, m_rightFolded and m_finished are the whole
 * progress, read by the hint and by stepProgress, and they are never reset within a form.
 */
#include "GUI/Game/Forms/MakePackBoxForm.h"

#include <new>

#include "Common/GTools.h"
#include "GUI/Control/DecoRender.h"
#include "GUI/Game/Forms/PackingPictures.h"
#include "GUI/UIGuideForm.h"
#include "Json/Garland.h"
#include "Json/PackBox.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kSoundFlapFolds = 400;
constexpr int kSoundLidDrops = 401;
constexpr float kHintDelay = 2.0f;
// Both delays count from the second fold. The lid starts at 0.5 s and falls for 0.5 s, so it lands
// at about 1.0 s, half a second before the finish at 1.5 s. Lengthening the fall or the lid delay
// means moving kFinishDelay too.
constexpr float kLidDelay = 0.5f;
constexpr float kLidDropSeconds = 0.5f;
constexpr float kFinishDelay = 1.5f;
// The lid starts this many window heights up, this small.
constexpr float kLidStartHeight = 1.5f;
constexpr float kLidStartScale = 0.1f;
constexpr int kLidDropZOrder = 10;
// The product lies above the body (0) and below the folded flaps (3), the open flaps (4) and the
// lid (5), so closing the box covers it. It must stay inside that gap in kPartSetUp.
constexpr int kProductZOrder = 2;
// The hint's slide from an open flap towards the box.
const mv::Vec2 kLeftHintSlide{100, 100};
const mv::Vec2 kRightHintSlide{-100, 100};

// Starting state of one part image: its drawing order among its siblings and whether it shows
// before any flap is folded.
struct PartSetUp {
    int part;
    int zOrder;
    // -1 keeps the layout's visibility.
    int visible;
};
// One row for each part number, which createUI also uses to fill m_parts. A part without a row
// would stay null in part(). Folded flaps and the lid start hidden, open flaps start visible.
constexpr PartSetUp kPartSetUp[] = {
    {MakePackBoxForm::kBody, 0, -1},       {MakePackBoxForm::kLeftFolded, 3, 0},
    {MakePackBoxForm::kRightFolded, 3, 0}, {MakePackBoxForm::kLeftOpen, 4, 1},
    {MakePackBoxForm::kRightOpen, 4, 1},   {MakePackBoxForm::kLid, 5, 0},
    {MakePackBoxForm::kUnused, 1, 0},      {MakePackBoxForm::kProductPlace, 2, -1},
};

}  // namespace

MakePackBoxForm::MakePackBoxForm() : StepForm(WINDOW_MAKE_PACK_BOX, WINDOW_SELECT_RIBBON, kHintDelay) {}

MakePackBoxForm* MakePackBoxForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) MakePackBoxForm());
}

bool MakePackBoxForm::init() {
    if (!StepForm::init())
        return false;
    // The layout has to be loaded before createUI, which takes all its widgets from getRoot().
    if (!loadStepLayout("ui/UI_Select_PackBox.csb"))
        return false;
    createUI();
    return true;
}

// Part numbers start at 1, so slot 0 of m_parts stays empty. Numbers outside 1 to 8 give null, and
// so does a part the layout lacks, which is why callers check the result.
mv::Node* MakePackBoxForm::part(int n) const {
    return n >= 1 && n <= kPartCount ? m_parts[static_cast<size_t>(n)] : nullptr;
}

void MakePackBoxForm::createUI() {
    mv::Node* root = getRoot();
    GTools::layoutScale(seekWidget(root, "Img_Desk"));
    m_boxPanel = seekWidget(root, "Panel_Box");
    if (m_boxPanel)
        GTools::autoLayoutNode(m_boxPanel, 6, 0);
    // The layout is shared with the box choice, so the list and its background are hidden here.
    if (mv::Node* listBg = seekWidget(root, "Img_ListBg")) {
        GTools::autoLayoutNode(listBg, 8, 0);
        listBg->setVisible(false);
    }
    // This loop must run before the listeners, updateCake and initBox below, since they all reach
    // the images through part().
    for (const PartSetUp& setUp : kPartSetUp) {
        // Without the box panel the images are looked up from the root instead, so the flaps can
        // still be found.
        mv::Node* image = seekWidget(m_boxPanel ? m_boxPanel : root, "Img_Part" + std::to_string(setUp.part));
        m_parts[static_cast<size_t>(setUp.part)] = image;
        if (!image)
            continue;
        image->setLocalZOrder(setUp.zOrder);
        if (setUp.visible >= 0)
            image->setVisible(setUp.visible == 1);
    }
    for (int flap : {kLeftOpen, kRightOpen})
        if (auto* widget = dynamic_cast<mv::Widget*>(part(flap))) {
            // The tag is how onTouchBox and fold tell the flaps apart: 1 is the left one, 2 the
            // right one.
            widget->setTag(flap == kLeftOpen ? 1 : 2);
            widget->setTouchEnabled(true);
            widget->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onTouchBox(sender, type); });
        }
    if (auto* list = seekWidget<mv::ListView>(root, "ListView_Items")) {
        list->setTouchEnabled(false);
        list->setVisible(false);
        list->setScrollBarEnabled(false);
    }
    m_finishButton = seekWidget(root, "Btn_Finish");
    if (m_finishButton) {
        m_finishButton->addClickEventListener([this](mv::Ref*) { showResultLayer(m_finishButton); });
        GTools::autoLayoutNode(m_finishButton, 4, 0);
        m_finishButton->setVisible(false);
    }
    // The product and the pictures go in before the first showGuid, so the box is complete when
    // the hint is armed.
    updateCake();
    initBox();
    showGuid();
}

void MakePackBoxForm::updateCake() {
    mv::Node* place = part(kProductPlace);
    if (!place || !m_boxPanel)
        return;
    DecoRender* product = DecoRender::create();
    if (!product)
        return;
    // The product takes over the position and scale of the placeholder image, then replaces it.
    // The position is used unchanged inside m_boxPanel, so the placeholder has to be a direct
    // child of that panel for the two to coincide.
    product->setPosition(place->getPosition());
    product->setScale(place->getScaleX(), place->getScaleY());
    m_boxPanel->addChild(product, kProductZOrder);
    place->setVisible(false);
}

// All six pictures come from the same chosen box, so the hidden folded flaps and lid already match
// when they are revealed later.
void MakePackBoxForm::initBox() {
    const PackBox* box = PackingPictures::chosenBox();
    PackingPictures::show(part(kBody), box, PackingPictures::kBoxBody);
    PackingPictures::show(part(kLeftFolded), box, PackingPictures::kBoxLeftFolded);
    PackingPictures::show(part(kRightFolded), box, PackingPictures::kBoxRightFolded);
    PackingPictures::show(part(kLeftOpen), box, PackingPictures::kBoxLeftOpen);
    PackingPictures::show(part(kRightOpen), box, PackingPictures::kBoxRightOpen);
    PackingPictures::show(part(kLid), box, PackingPictures::kBoxLid);
}

void MakePackBoxForm::onTouchBox(mv::Ref* sender, mv::TouchEventType type) {
    auto* flap = dynamic_cast<mv::Widget*>(sender);
    if (!flap)
        return;
    switch (type) {
        // Touching a flap drops the hint; letting go, or a cancelled touch, arms it again.
        case mv::TouchEventType::Began:
            cancelGuid();
            break;
        case mv::TouchEventType::Moved: {
            // Measured from where the touch began, not from the previous move. A finger going from
            // x 300 to x 275 gives 25, which folds the right flap but not the left; going to x 310
            // gives -10, which folds only the left. The folded flags keep later moves of the same
            // drag from folding again.
            const float leftward = flap->getTouchBeganPosition().x - flap->getTouchMovePosition().x;
            // The left flap folds at the first move of nearly any drag, as it always has.
            if (flap->getTag() == 1 && !m_leftFolded && foldsLeftFlap(leftward))
                fold(flap);
            else if (flap->getTag() == 2 && !m_rightFolded && foldsRightFlap(leftward))
                fold(flap);
            break;
        }
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            showGuid();
            break;
    }
}

// Swaps the open image for the folded one and records it. The flag has to be set before
// checkFinished reads it, and the flap stops taking touches, so each side folds once.
void MakePackBoxForm::fold(mv::Widget* flap) {
    const bool left = flap->getTag() == 1;
    SoundManage::instance()->playSound(kSoundFlapFolds, false, false);
    flap->setVisible(false);
    if (mv::Node* folded = part(left ? kLeftFolded : kRightFolded))
        folded->setVisible(true);
    (left ? m_leftFolded : m_rightFolded) = true;
    flap->setTouchEnabled(false);
    checkFinished();
    // Arms the hint for the other flap. After the second fold this follows the cancelGuid in
    // checkFinished, which is harmless because onScheduleGuid shows nothing once both flags are
    // set.
    showGuid();
}

// Called after each fold and passes its test only on the second, so the two timers start once.
void MakePackBoxForm::checkFinished() {
    if (!m_leftFolded || !m_rightFolded)
        return;
    cancelGuid();
    delayExecute(this, kLidDelay, [this] { dropLid(); });
    delayExecute(this, kFinishDelay, [this] { showFinished(); });
}

// Drops a clone while the real lid stays hidden at its final place. The clone gives the path's end
// by lid->getPosition(), and when it lands the real lid appears and the clone is hidden. If no lid
// can be cloned nothing falls, but showFinished still comes, as it has its own timer.
void MakePackBoxForm::dropLid() {
    auto* lid = dynamic_cast<mv::Widget*>(part(kLid));
    mv::Node* parent = lid ? lid->getParent() : nullptr;
    mv::Widget* falling = lid ? lid->clone() : nullptr;
    if (!falling || !parent)
        return;
    // Only the height differs from the resting place, so the lid falls straight down. In a window
    // 640 high it starts at y 960 in the parent's coordinates.
    falling->setPosition({lid->getPositionX(), kLidStartHeight * getWindowSize().height});
    falling->setScale(kLidStartScale);
    falling->setVisible(true);
    parent->addChild(falling, kLidDropZOrder);
    // Scaling and moving run side by side over the same half second, so the lid reaches full size
    // as it lands.
    falling->runAction(
        mv::Sequence::create(mv::Spawn::create(mv::ScaleTo::create(kLidDropSeconds, 1.0f),
                                               mv::MoveTo::create(kLidDropSeconds, lid->getPosition())),
                             mv::CallFunc::create([lid] {
                                 SoundManage::instance()->playSound(kSoundLidDrops, false, false);
                                 lid->setVisible(true);
                             }),
                             mv::Hide::create()));
    ButtonAction(m_boxPanel);
}

void MakePackBoxForm::showFinished() {
    playDoneEffect();
    SoundManage::instance()->playSound(RES_SOUND_STEP_DONE, false, false);
    if (m_finishButton)
        m_finishButton->setVisible(true);
    m_finished = true;
}

// Points at one flap at a time, the left one first even though either may be folded first. A left
// flap at (200, 300) gets a slide to (300, 400), a right one at (500, 300) a slide to (400, 400).
void MakePackBoxForm::onScheduleGuid() {
    UIGuideForm* overlay = guide();
    if (!overlay)
        return;
    if (!m_leftFolded) {
        if (mv::Node* flap = part(kLeftOpen)) {
            const mv::Vec2 from = GTools::toWorldPoint(flap);
            overlay->showSlideGuide(from, from + kLeftHintSlide);
        }
    } else if (!m_rightFolded) {
        if (mv::Node* flap = part(kRightOpen)) {
            const mv::Vec2 from = GTools::toWorldPoint(flap);
            overlay->showSlideGuide(from, from + kRightHintSlide);
        }
    }
}

// Counts the folded flaps, so one fold gives "1" whichever side it was. The value stays "2" while
// the lid falls and becomes "3" only when showFinished has run.
std::string MakePackBoxForm::stepProgress() const {
    if (m_finished)
        return "3";
    return std::to_string((m_leftFolded ? 1 : 0) + (m_rightFolded ? 1 : 0));
}
