/*
 * Builds the packing scene, waits for one downward pull and turns it into the tied garland, the
 * Next button and one more counted packing. createUI collects the pictures into m_parts before
 * initBox and initRibbonAddGarland dress them through part(). A pull sets m_tied in onTouchRibbon,
 * which starts finishAct, whose animation ends in showNextAndCountPacking. The count and the
 * rating answers lie in SaveManage, so they carry over from one form to the next.
 */
#include "GUI/Game/Forms/MakeGarlandForm.h"

#include <algorithm>
#include <new>

#include "Common/GTools.h"
#include "Common/SaveManage.h"
#include "GUI/AlertDialog.h"
#include "GUI/Game/Forms/PackingPictures.h"
#include "GUI/UIGuideForm.h"
#include "Json/Garland.h"
#include "Json/PackBox.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"

namespace {

constexpr float kHintDelay = 2.0f;
// The garland's end takes no touch this long after building.
constexpr float kPullLock = 1.0f;
constexpr float kPullDistance = 30.0f;
constexpr float kPopSeconds = 0.2f;
constexpr float kNextDelay = 1.0f;
constexpr int kMostYesCounted = 3;

}  // namespace

// The cap sends 4 and above to the case of 3; zero and negative counts fall to the default of 5.
int MakeGarlandForm::rateInterval(int yesCount) {
    switch (std::min(yesCount, kMostYesCounted)) {
        case 1:
            return 10;
        case 2:
            return 15;
        case 3:
            return 20;
        default:
            return 5;
    }
}

// The interval divides the running total and is not counted from the last prompt: with a yes each
// time, the prompts fall at 5, 10, 15, 20 and then 40. The lower bound matters because 0 is
// divisible by every interval.
bool MakeGarlandForm::isRateDue(int count, int yesCount) {
    return count >= 1 && count % rateInterval(yesCount) == 0;
}

// Y grows upward and sideways movement is ignored: from 400, a touch at 370 does not tie yet, 369
// does.
bool MakeGarlandForm::tiesGarland(const mv::Vec2& start, const mv::Vec2& current) {
    return start.y - current.y > kPullDistance;
}

MakeGarlandForm::MakeGarlandForm() : StepForm(WINDOW_MAKE_GARLAND, WINDOW_CHECKOUT, kHintDelay) {}

MakeGarlandForm* MakeGarlandForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) MakeGarlandForm());
}

bool MakeGarlandForm::init() {
    if (!StepForm::init())
        return false;
    if (!loadStepLayout("ui/UI_Make_Garland.csb"))
        return false;
    createUI();
    return true;
}

// Numbers match the Part values, so slot 0 stays unused. Null for a number out of range or a
// picture the layout lacks.
mv::Node* MakeGarlandForm::part(int n) const {
    return n >= 1 && n <= kPartCount ? m_parts[static_cast<size_t>(n)] : nullptr;
}

void MakeGarlandForm::createUI() {
    mv::Node* root = getRoot();
    setUpNextButton();
    GTools::layoutScale(seekWidget(root, "Img_Desk"));
    mv::Node* boxPanel = seekWidget(root, "Panel_Box");
    if (boxPanel)
        boxPanel->setPositionX((getWindowSize().width - boxPanel->getContentSize().width) / 2);
    // Must run before the two init methods below, which reach the pictures through part().
    for (int n = 1; n <= kPartCount; ++n)
        m_parts[static_cast<size_t>(n)] =
            seekWidget(boxPanel ? boxPanel : root, "Img_Part" + std::to_string(n));
    if (mv::Node* tied = part(kTied))
        tied->setVisible(false);
    if (mv::Node* loose = part(kLoose))
        loose->setVisible(true);
    if (auto* end = dynamic_cast<mv::Widget*>(part(kEnd))) {
        end->setVisible(true);
        end->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onTouchRibbon(sender, type); });
        end->setTouchEnabled(false);
    }
    m_hintFrom = root->findDescendantByName("Img_Dot1");
    m_hintTo = root->findDescendantByName("Img_Dot2");
    initRibbonAddGarland();
    initBox();
    delayExecute(this, kPullLock, [this] {
        showGuid();
        // onTouchRibbon is public and may have tied the garland before the lock ended; touch then
        // stays off.
        if (auto* end = dynamic_cast<mv::Widget*>(part(kEnd)); end && !m_tied)
            end->setTouchEnabled(true);
        m_pullable = true;
    });
}

void MakeGarlandForm::initBox() {
    const PackBox* box = PackingPictures::chosenBox();
    PackingPictures::show(part(kBody), box, PackingPictures::kBoxBody);
    PackingPictures::show(part(kLeftFolded), box, PackingPictures::kBoxLeftFolded);
    PackingPictures::show(part(kRightFolded), box, PackingPictures::kBoxRightFolded);
    PackingPictures::show(part(kLid), box, PackingPictures::kBoxLid);
}

void MakeGarlandForm::initRibbonAddGarland() {
    PackingPictures::show(part(kRibbon), PackingPictures::chosenRibbonPictures(),
                          PackingPictures::kGarlandRibbon);
    const Garland* garland = PackingPictures::chosenGarland();
    PackingPictures::show(part(kTied), garland, PackingPictures::kGarlandTied);
    PackingPictures::show(part(kLoose), garland, PackingPictures::kGarlandLoose);
    PackingPictures::show(part(kEnd), garland, PackingPictures::kGarlandEnd);
}

void MakeGarlandForm::onTouchRibbon(mv::Ref* sender, mv::TouchEventType type) {
    auto* end = dynamic_cast<mv::Widget*>(sender);
    if (!end)
        return;
    switch (type) {
        case mv::TouchEventType::Began:
            cancelGuid();
            break;
        case mv::TouchEventType::Moved:
            if (!m_tied && tiesGarland(end->getTouchBeganPosition(), end->getTouchMovePosition())) {
                // Set before finishAct, so a later Moved event cannot start the animation a second
                // time.
                m_tied = true;
                end->setTouchEnabled(false);
                finishAct();
            }
            break;
        // This also runs when the finger lifts after tying; onScheduleGuid then shows no slide,
        // because m_tied is set.
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            showGuid();
            break;
    }
}

void MakeGarlandForm::finishAct() {
    mv::Node* tied = part(kTied);
    if (!tied)
        return;
    mv::Node* loose = part(kLoose);
    mv::Node* end = part(kEnd);
    // Scaled to 0 before it is shown, or it would flash at full size.
    tied->setScale(0.0f);
    tied->setVisible(true);
    // The callback starts separate actions on the loose pieces, so they shrink during the same 0.2
    // s in which the tied garland grows. The Next button follows 1 s later, about 1.2 s after the
    // pull.
    tied->runAction(
        mv::Sequence::create(mv::DelayTime::create(0.0f), mv::CallFunc::create([loose, end] {
                                 for (mv::Node* piece : {loose, end})
                                     if (piece)
                                         piece->runAction(mv::Sequence::create(
                                             mv::ScaleTo::create(kPopSeconds, 0.0f), mv::Hide::create()));
                             }),
                             mv::ScaleTo::create(kPopSeconds, 1.0f), mv::CallFunc::create([this, tied] {
                                 ButtonAction(tied);
                                 playDoneEffect();
                                 SoundManage::instance()->playSound(RES_SOUND_STEP_DONE, false, false);
                                 delayExecute(this, kNextDelay, [this] { showNextAndCountPacking(); });
                             })));
}

void MakeGarlandForm::showNextAndCountPacking() {
    if (mv::Node* panel = getButtonPanel())
        panel->setVisible(true);
    m_nextShown = true;
    SaveManage* save = SaveManage::instance();
    const int count = save->getIntSave(SAVE_ID_RATE_COUNT, 0) + 1;
    // Saved before the prompt is considered, so the packing counts whether or not a prompt opens
    // or is answered.
    save->setIntSave(SAVE_ID_RATE_COUNT, count);
    const int yesCount = save->getIntSave(SAVE_ID_RATE_YES_COUNT, 0);
    if (!isRateDue(count, yesCount))
        return;
    // The callback captures nothing and reads the save again, so it does not depend on this form
    // still existing when the answer comes.
    AlertDialog* prompt = AlertDialog::createRateDialog([](AlertDialogButtonEnum answer) {
        SaveManage* store = SaveManage::instance();
        if (answer == AlertDialog_Rate) {
            // A yes raises 2 to 3 and leaves 3 at 3; any other answer starts again at 0, and so at
            // the interval of 5.
            const int said = store->getIntSave(SAVE_ID_RATE_YES_COUNT, 0);
            store->setIntSave(SAVE_ID_RATE_YES_COUNT, std::min(said + 1, kMostYesCounted));
        } else {
            store->setIntSave(SAVE_ID_RATE_YES_COUNT, 0);
        }
    });
    if (prompt)
        prompt->show();
}

void MakeGarlandForm::onScheduleGuid() {
    UIGuideForm* overlay = guide();
    if (m_tied || !overlay || !m_hintFrom || !m_hintTo)
        return;
    overlay->showSlideGuide(GTools::toWorldPoint(m_hintFrom), GTools::toWorldPoint(m_hintTo));
}

// The flags stay set once reached, so the furthest step is tested first.
std::string MakeGarlandForm::stepProgress() const {
    if (m_nextShown)
        return "3";
    if (m_tied)
        return "2";
    return m_pullable ? "1" : "0";
}
