/*
 * Builds the list of choices and turns a tap into a selection, a video offer or just a sound.
 * Cells and records are tied only by place: an icon's tag and a list index are both looked up in
 * records(), so that table must keep its order while the form lives. The lock state is read from
 * Permission at each use, but the badges change only in refreshLock. A watched video returns
 * through finishVideoWatch, which unlocks the record and, after the popup, repeats the tap on the
 * last cell.
 */
#include "GUI/Game/Forms/PackingChoiceForm.h"

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "GUI/Game/Forms/PackingPictures.h"
#include "GUI/PopupFactory.h"
#include "Json/PackBox.h"
#include "Json/PackingChoice.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

// Goes on the lock image of each cell, so a Video and a Closed record show the same badge.
constexpr const char* kVideoBadge = "imgs/common/ui_videoIcon.png";
// Shown by the obtained popup when a video's placement names no record of the table.
constexpr const char* kUnknownReward = "imgs/common/ui_reward_1.png";
constexpr float kFinishFirstLock = 0.5f;
// A tapped cell takes no touch for this long (a locked one gets it back sooner).
constexpr float kCellTapLock = 1.0f;
constexpr float kLockedCellTapLock = 0.5f;
constexpr float kRewardDelay = 1.0f;
// The icon fills this share of its cell's height.
constexpr float kIconHeightShare = 0.6f;

}  // namespace

// The layout name is kept as a bare pointer until init, so it must outlive the constructor call,
// as a string literal does. The video listener is paired with the destructor and is therefore
// removed even when init fails.
PackingChoiceForm::PackingChoiceForm(WINDOW_ID id, int nextWindow, const char* layoutFile)
    : StepForm(id, nextWindow, -1.0f), m_layoutFile(layoutFile) {
    addVideoListener();
}

PackingChoiceForm::~PackingChoiceForm() {
    removeVideoListener();
}

bool PackingChoiceForm::isLocked(const PackingChoice& record) {
    const Lock lock = lockOf(record);
    return lock == Lock::Video || lock == Lock::Closed;
}

// IsLock 0 is settled before the saved keys are asked. With IsLock 1, a saved key gives Owned and
// a missing one Video; with IsLock 2 and no saved key the result is Closed.
PackingChoiceForm::Lock PackingChoiceForm::lockOf(const PackingChoice& record) {
    if (record.getIsLock() == 0)
        return Lock::Free;
    if (Permission::getInstance()->getItemPermission(record.getKey()))
        return Lock::Owned;
    return record.getIsLock() == 1 ? Lock::Video : Lock::Closed;
}

// The screen is built here and not in the constructor because createUI calls virtual methods of
// the derived screen, which a base constructor cannot reach.
bool PackingChoiceForm::init() {
    if (!StepForm::init())
        return false;
    if (!loadStepLayout(m_layoutFile))
        return false;
    createUI();
    return true;
}

void PackingChoiceForm::placeBoxPanel(mv::Node* panel) {
    panel->setPositionX(getWindowSize().width / 2);
}

void PackingChoiceForm::createUI() {
    mv::Node* root = getRoot();
    GTools::layoutScale(seekWidget(root, "Img_Desk"));
    if (mv::Node* listBg = seekWidget(root, "Img_ListBg"))
        GTools::autoLayoutNode(listBg, 8, 0);
    m_boxPanel = seekWidget(root, "Panel_Box");
    if (m_boxPanel)
        placeBoxPanel(m_boxPanel);
    // The slot equals the number in the name: 3 looks up "Img_Part3" and fills m_parts[3], while 0
    // or 12 is skipped. Slot 0 stays null.
    for (int n : partNumbers())
        if (n >= 1 && n <= kMaxPart)
            m_parts[static_cast<size_t>(n)] =
                seekWidget(m_boxPanel ? m_boxPanel : root, "Img_Part" + std::to_string(n));
    m_list = seekWidget<mv::ListView>(root, "ListView_Items");
    if (m_list) {
        m_list->setTouchEnabled(true);
        m_list->setScrollBarEnabled(false);
        m_list->addEventListener(
            [this](mv::Ref* sender, mv::ScrollEventType type) { onTouchItemScrollCallback(sender, type); });
    }
    m_leftArrow = seekWidget(root, "Img_To1");
    m_rightArrow = seekWidget(root, "Img_To2");
    if (m_leftArrow)
        m_leftArrow->setVisible(false);
    if (m_rightArrow)
        m_rightArrow->setVisible(true);
    if (mv::Widget* finish = seekWidget(root, "Btn_Finish")) {
        RepeatButtonAction(finish);
        GTools::autoLayoutNode(finish, 2, 4, 0);
        finish->setTouchEnabled(true);
        finish->addClickEventListener([this, finish](mv::Ref*) { showResultLayer(finish); });
        delayEnableWidget(finish, kFinishFirstLock);
    }
    // The order matters: preparePreview and finishBuilding find the list and the parts in place,
    // and refreshLock needs the cells. During finishBuilding the badges are not yet set from the
    // locks.
    createItemLists();
    preparePreview();
    finishBuilding();
    refreshLock();
}

void PackingChoiceForm::createItemLists() {
    mv::Node* cells = loadOptionalLayout("ui/Node_Item.csb");
    auto* templateCell = cells ? seekWidget(cells, "Img_Parent2") : nullptr;
    if (!templateCell || !m_list)
        return;
    // Hides the cell's own background but not its children; done once on the template, before it
    // is cloned.
    templateCell->setCascadeOpacityEnabled(false);
    templateCell->setOpacity(0);
    const std::vector<const PackingChoice*> table = records();
    for (size_t i = 0; i < table.size(); ++i) {
        const PackingChoice* record = table[i];
        mv::Widget* cell = templateCell->clone();
        if (!cell)
            continue;
        const int tag = static_cast<int>(i);
        mv::Node* bottom = seekWidget(cell, "Img_Bottom");
        if (mv::Node* selected = seekWidget(cell, "Img_Sel"))
            selected->setVisible(false);
        if (auto* icon = seekWidget<mv::ImageView>(cell, "Img_Icon")) {
            PackingPictures::show(icon, record, 0);
            icon->setTag(tag);
            icon->setTouchEnabled(true);
            icon->addClickEventListener([this, icon](mv::Ref*) { onClickedItem(icon); });
            // Read after show(), which gives the icon its picture's own size. With a bottom 200
            // high and an icon 150 high the scale is 0.6 * 200 / 150 = 0.8, so the icon stands 120
            // high, whatever the picture's size. The test for height also keeps the division from
            // zero.
            const float height = icon->getContentSize().height;
            if (bottom && height > 0)
                icon->setScale(kIconHeightShare * bottom->getContentSize().height / height);
        }
        if (auto* lock = seekWidget<mv::ImageView>(cell, "Img_Lock")) {
            lock->loadTexture(kVideoBadge);
            lock->setTag(tag);
        }
        m_list->pushBackCustomItem(cell);
        if (record->getIsLock() == 0)
            Permission::getInstance()->unlockItemPermission(record->getKey());
    }
}

// The table is fetched anew on each call and only the pointer outlives it, so the records must be
// owned elsewhere. A negative index cast to size_t becomes huge and gives null.
const PackingChoice* PackingChoiceForm::recordAt(size_t index) const {
    const std::vector<const PackingChoice*> table = records();
    return index < table.size() ? table[index] : nullptr;
}

mv::Widget* PackingChoiceForm::getCellIcon(size_t index) const {
    mv::Node* cell = m_list ? m_list->getItem(index) : nullptr;
    return cell ? dynamic_cast<mv::Widget*>(cell->findDescendantByName("Img_Icon")) : nullptr;
}

mv::Node* PackingChoiceForm::getCellLock(size_t index) const {
    mv::Node* cell = m_list ? m_list->getItem(index) : nullptr;
    return cell ? cell->findDescendantByName("Img_Lock") : nullptr;
}

// Runs once after building and again when a reward popup is tapped away; a badge does not follow a
// change of permission by itself.
void PackingChoiceForm::refreshLock() {
    if (!m_list)
        return;
    for (size_t i = 0; i < m_list->getItems().size(); ++i) {
        mv::Node* lock = getCellLock(i);
        const PackingChoice* record = recordAt(i);
        if (lock && record)
            lock->setVisible(isLocked(*record));
    }
}

// Also called without a touch, by finishVideoWatch. m_chosenIndex follows taps on locked cells
// too, whereas m_chosenID changes only when a selection calls chosen().
void PackingChoiceForm::onClickedItem(mv::Widget* icon) {
    if (!icon)
        return;
    // Kept before the lock is looked at, because the video's result arrives later with only a key
    // and no cell.
    m_lastCell = icon;
    if (stopsSoundOnTap())
        SoundManage::instance()->stopSound();
    delayEnableWidget(icon, kCellTapLock);
    m_chosenIndex = icon->getTag();
    const PackingChoice* record = recordAt(static_cast<size_t>(m_chosenIndex));
    if (!record)
        return;
    switch (lockOf(*record)) {
        case Lock::Free:
        case Lock::Owned:
            SoundManage::instance()->playSound(unlockedTapSound(), false, false);
            playSelection(static_cast<size_t>(m_chosenIndex));
            break;
        case Lock::Video:
            SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
            // The key travels as the video's placement and comes back to finishVideoWatch, which
            // finds the record by it.
            playVideo(record->getKey(), nullptr);
            delayEnableWidget(icon, kLockedCellTapLock);
            break;
        case Lock::Closed:
            SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
            break;
    }
}

void PackingChoiceForm::finishVideoWatch(const std::string& placement) {
    if (placement.empty())
        return;
    std::string picture = kUnknownReward;
    if (const PackingChoice* record = findByKey(placement)) {
        Permission::getInstance()->unlockItemPermission(record->getKey());
        // The record's list picture replaces the fallback only when it has a path, so the popup
        // gets a picture name in either case.
        if (std::string own = PackingPictures::path(*record, 0); !own.empty())
            picture = std::move(own);
    } else {
        mv::logInfo("%s: the video's placement \"%s\" names no record; nothing is unlocked",
                    ownerName().c_str(), placement.c_str());
    }
    // The picture is captured by value, since the local is gone by the time the popup opens. For a
    // record found above the permission is already stored, so the repeated tap takes the unlocked
    // branch and selects it.
    delayExecute(this, kRewardDelay, [this, picture] {
        PopupFactory::showReward(*this, picture, 0, [this] {
            refreshLock();
            if (m_lastCell)
                onClickedItem(m_lastCell);
        });
    });
}

// Each event sets both arrows afresh from its type alone: ScrollToRight leaves only the left
// arrow, BounceLeft only the right one, and any other event shows both.
void PackingChoiceForm::onTouchItemScrollCallback(mv::Ref*, mv::ScrollEventType type) {
    const bool atRightEnd = type == mv::ScrollEventType::ScrollToRight;
    const bool atLeftEnd = type == mv::ScrollEventType::BounceLeft;
    if (m_leftArrow)
        m_leftArrow->setVisible(!atLeftEnd);
    if (m_rightArrow)
        m_rightArrow->setVisible(!atRightEnd);
}

mv::Node* PackingChoiceForm::part(int n) const {
    return n >= 1 && n <= kMaxPart ? m_parts[static_cast<size_t>(n)] : nullptr;
}

// Parts the screen does not use are null and are passed over by show(); when no box is chosen, the
// layout's pictures stay.
void PackingChoiceForm::showChosenBoxClosed() {
    const PackingChoice* box = PackingPictures::chosenBox();
    PackingPictures::show(part(1), box, PackingPictures::kBoxBody);
    PackingPictures::show(part(2), box, PackingPictures::kBoxLeftFolded);
    PackingPictures::show(part(3), box, PackingPictures::kBoxRightFolded);
    PackingPictures::show(part(6), box, PackingPictures::kBoxLid);
}

// Reads the badges as they stand on the screen, not the saved locks. With id 3 chosen and badges
// on ids 5 and 7 it gives "chosen:3,locked:5.7".
std::string PackingChoiceForm::stepProgress() const {
    std::string locked;
    if (m_list)
        for (size_t i = 0; i < m_list->getItems().size(); ++i) {
            mv::Node* lock = getCellLock(i);
            const PackingChoice* record = recordAt(i);
            if (lock && record && lock->isVisible())
                locked += (locked.empty() ? "" : ".") + std::to_string(record->getID());
        }
    return "chosen:" + std::to_string(m_chosenID) + ",locked:" + (locked.empty() ? "-" : locked);
}
