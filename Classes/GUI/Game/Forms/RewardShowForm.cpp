/*
 * Lets the child arrange prizes on a nine-place shelf and pick a title and border. Four tabbed
 * lists offer the prizes; a tapped object goes onto the dish as one shared picture, m_held, which
 * is dragged to a place. The same picture stands in for an object lifted off the shelf. Drops
 * write the saved places and the shelf is redrawn from them. refresh() brings icons, locks and
 * badges up to date after a placement and on each unlock notification. Widget names count places
 * from 1, while saved keys and place tags count from 0.
 */
#include "GUI/Game/Forms/RewardShowForm.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/QelUtils.h"
#include "Common/ResourceManager.h"
#include "GUI/Game/Forms/RewardShelfDrawing.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/Game/Forms/UnlockableItem.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

// The sparkle of an object taken onto the dish.
constexpr int kSoundOnDish = 73;
constexpr int kJoinContestMessage = 12;
constexpr int kTabCount = 4;
constexpr int kHeldZOrder = 10;
// A list icon's touch counts as a tap when its start and end are less than this far apart.
constexpr float kTapDistance = 2.0f;
constexpr int kScrollStep = 3;
constexpr const char* kScrollKey = "RewardShowForm.scroll";
constexpr const char* kDishStar = "animation/effect_wancheng_star.plist";

void playSound(int id) {
    SoundManage::instance()->playSound(id, false, false);
}

// The record must not be null.
bool isOwned(const Rewards* record) {
    return Permission::getInstance()->getItemPermission(record->getKey());
}

// Prizes of get type 0 are available from the start; the others need their permission.
bool isAvailable(const Rewards* record) {
    return record->getGetType() == 0 || isOwned(record);
}

bool isShelfObject(const Rewards* record) {
    return record->getRewardType() == 1 || record->getRewardType() == 2;
}

// An images id without a record gives an empty path.
std::string iconPath(int imagesId) {
    const Images* image = ItemList::getInstance()->getImagesByID(imagesId);
    return image ? image->getPath() : std::string();
}

// List cells and icons carry the prize id as their tag. Shelf places don't, since theirs is the
// place index, so they must not be passed here.
const Rewards* recordOf(const mv::Node* node) {
    return node ? ItemList::getInstance()->getRewardsByID(node->getTag()) : nullptr;
}

// A widget name with its number: "Panel_Item" and 3 give "Panel_Item3".
std::string numbered(const char* prefix, int k) {
    return prefix + std::to_string(k);
}

}  // namespace

RewardShowForm::RewardShowForm() : Form(WINDOW_REWARD_SHOW) {
    m_places = RewardShelfDrawing::placeKeys();
    // The observer captures this form, so the destructor has to remove it.
    mv::NotificationCenter::getInstance().addObserver(this, notify::kUnlockReward,
                                                      [this](mv::Ref* sender) { refresh(sender); });
}

RewardShowForm::~RewardShowForm() {
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kUnlockReward);
    ResourceManager::getInstance()->delayClearMemory();
}

RewardShowForm* RewardShowForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) RewardShowForm());
}

bool RewardShowForm::init() {
    if (!Form::init())
        return false;
    createUI();
    return true;
}

void RewardShowForm::onEnter() {
    Form::onEnter();
}

void RewardShowForm::createUI() {
    m_root = loadLayout("ui/UI_Reward_Show.csb");
    if (!m_root)
        return;
    addChild(m_root);
    GTools::layoutScale(seekWidget(m_root, "Img_Bg"));
    mv::Widget* tools = seekWidget(m_root, "Img_Tools_Bg");
    // The tabs keep their distance from the right edge, where the overlay's video icons stand.
    GTools::layoutRight(tools);
    // The item panel is placed from the tabs' new position, so this must follow
    // layoutRight(tools). With the tabs at x 1000 and 120 wide it lands at 1000 - 120 + 10 = 890.
    if (mv::Widget* items = seekWidget(m_root, "Img_Item_Bg"); items && tools)
        items->setPositionX(tools->getPositionX() - tools->getCustomSize().width + 10);
    GTools::layoutRight(seekWidget(m_root, "Img_Shadow"));

    m_title = seekWidget<mv::ImageView>(m_root, "Img_Title");
    m_border = seekWidget<mv::ImageView>(m_root, "Img_Box");
    m_shelf = seekWidget(m_root, "Panel_Reward");
    // The arrows only show where the list can go; they never take a touch.
    m_upArrow = seekWidget(m_root, "Btn_1");
    if (m_upArrow) {
        m_upArrow->setVisible(false);
        m_upArrow->setTouchEnabled(false);
    }
    m_downArrow = seekWidget(m_root, "Btn_2");
    if (m_downArrow)
        m_downArrow->setTouchEnabled(false);
    m_dish = seekWidget(m_root, "Panel_Dish");
    if (m_dish)
        m_dish->setVisible(false);

    // One picture serves both kinds of drag, from the dish and from the shelf. It is a child of
    // the form, so its positions are in the form's coordinates.
    m_held = mv::ImageView::create();
    if (m_held) {
        addChild(m_held, kHeldZOrder);
        m_held->setVisible(false);
        const mv::Vec2 home = toyPotPosition();
        m_held->setPosition(home);
        // The home position is also kept as text in the tag data, beside the live position that
        // drags change.
        m_held->setTagData(qel::QelUtils::pointToString(home));
        m_held->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onTouchSelectItem(sender, type); });
        m_held->setTouchEnabled(true);
    }
    moveDish(false);
    for (int k = 1; k <= 2; ++k)
        m_badges[k - 1] = seekWidget(m_root, numbered("Img_New_", k));
    createItemLists();
    updateRewardShow();
    for (int k = 1; k <= RewardShelfDrawing::kPlaceCount; ++k) {
        mv::Widget* marker = placeMarkerAt(k);
        mv::Widget* arrow = marker ? seekWidget(marker, "Img_To1") : nullptr;
        if (!arrow)
            continue;
        arrow->stopAllActions();
        // The resting position is read once, before the action starts, so the arrow swings 5 units
        // above and below a fixed point and doesn't drift.
        const mv::Vec2 at = arrow->getPosition();
        arrow->runAction(mv::RepeatForever::create(mv::Sequence::create(
            mv::MoveTo::create(0.5f, at + mv::Vec2{0, 5}), mv::MoveTo::create(0.5f, at - mv::Vec2{0, 5}))));
    }
    listScroll();
}

// Converts by way of world coordinates, because the pot and the held picture have different
// parents. Without a pot the result is the origin.
mv::Vec2 RewardShowForm::toyPotPosition() const {
    mv::Widget* pot = seekWidget(m_root, "Img_ToyPot");
    return pot ? convertToNodeSpace(GTools::toWorldPoint(pot)) : mv::Vec2{};
}

mv::Widget* RewardShowForm::placeAt(int k) const {
    return seekWidget(m_shelf, numbered("Panel_Item", k));
}

mv::Widget* RewardShowForm::placeMarkerAt(int k) const {
    return seekWidget(m_shelf, numbered("Img_Node", k));
}

void RewardShowForm::createItemLists() {
    mv::Widget* templateCell = seekWidget(m_root, "Img_ItemBg");
    if (templateCell) {
        // Only the template's own background turns invisible; its icon, lock and badge keep their
        // opacity.
        templateCell->setCascadeOpacityEnabled(false);
        templateCell->setOpacity(0);
    }
    for (int i = 0; i < kTabCount; ++i) {
        auto* list = seekWidget<mv::ListView>(m_root, numbered("ListView_", i + 1));
        if (list) {
            list->setTouchEnabled(true);
            list->setScrollBarEnabled(false);
            list->addEventListener(
                [this](mv::Ref* sender, mv::ScrollEventType type) { onTouchScrollCallBack(sender, type); });
        }
        if (mv::Widget* tab = seekWidget(m_root, numbered("Img_ItemBg_", i + 1))) {
            tab->setTag(i);
            tab->addClickEventListener([this](mv::Ref* sender) { onClickedType(sender); });
            tab->setTouchEnabled(true);
        }
        // Tab i lists the prizes of type i + 1, so tab 0 holds type 1 and tab 3 the borders of
        // type 4.
        if (list && templateCell)
            for (const Rewards* record : ItemList::getInstance()->getRewardsByType(i + 1))
                buildCell(templateCell, list, record);
        // A missing list is stored as null, so that the index in m_lists stays equal to the tab
        // number; users of the vector check for it.
        m_lists.push_back(list);
    }
    resetListView();
    refresh(nullptr);
}

void RewardShowForm::buildCell(mv::Widget* templateCell, mv::ListView* list, const Rewards* record) {
    mv::Widget* cell = templateCell->clone();
    if (!cell)
        return;
    cell->setVisible(true);
    cell->setCascadeOpacityEnabled(false);
    cell->setOpacity(0);
    // The id goes on both the cell and its icon: refresh() looks it up from the cell, the tap
    // handlers from the icon.
    cell->setTag(record->getID());
    if (auto* icon = seekWidget<mv::ImageView>(cell, "Img_Icon")) {
        // Shelf objects take raw touch events, so that the handler can measure the finger's travel
        // itself; titles and borders need no more than a click.
        if (isShelfObject(record))
            icon->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onTouchRewardItem(sender, type); });
        else
            icon->addClickEventListener(
                [this](mv::Ref* sender) { chooseTitleOrBorder(dynamic_cast<mv::Widget*>(sender), true); });
        icon->setTouchEnabled(true);
        icon->ignoreContentAdaptWithSize(true);
        icon->loadTexture(iconPath(record->getIcon1()));
        icon->setTag(record->getID());
    }
    list->pushBackCustomItem(cell);
    m_cells.push_back(cell);
}

void RewardShowForm::resetListView() {
    for (size_t i = 0; i < m_lists.size(); ++i)
        if (m_lists[i])
            m_lists[i]->setVisible(static_cast<int>(i) == m_currentTab);
}

// Opens a list at its end and lets it run back to the top, which shows the child that there is
// more to see. The first jump happens at once, the rest in scrollListPercent().
void RewardShowForm::listScroll() {
    m_scrollPercent = 100;
    mv::ListView* list = m_currentTab < static_cast<int>(m_lists.size()) ? m_lists[m_currentTab] : nullptr;
    if (!list)
        return;
    list->jumpToPercentVertical(static_cast<float>(m_scrollPercent));
    schedule([this](float dt) { scrollListPercent(dt); }, kScrollKey);
}

void RewardShowForm::scrollListPercent(float) {
    // From 100 in steps of 3, the 33rd call reaches 1 and the 34th gives -2, which is set to 0;
    // the schedule ends there and the list rests exactly at its top.
    m_scrollPercent -= kScrollStep;
    if (m_scrollPercent < 1) {
        m_scrollPercent = 0;
        unschedule(kScrollKey);
    }
    if (mv::ListView* list = m_lists[m_currentTab])
        list->jumpToPercentVertical(static_cast<float>(m_scrollPercent));
}

// Redraws the whole shelf from the saved values, so callers save first and call this afterwards.
// It doesn't change whether a place is visible.
void RewardShowForm::updateRewardShow() {
    for (int k = 1; k <= RewardShelfDrawing::kPlaceCount; ++k) {
        mv::Widget* place = placeAt(k);
        if (!place)
            continue;
        place->stopAllActions();
        place->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onTouchShowItem(sender, type); });
        place->setTouchEnabled(true);
        delayEnableWidget(place, 0.5f);
        // The tag is the zero-based index of the saved key: "Panel_Item3" gets 2.
        place->setTag(k - 1);
        RewardShelfDrawing::fillPlace(place, SaveManage::instance()->getIntSave(m_places[k - 1], 0));
    }
    RewardShelfDrawing::showBorder(m_border);
    RewardShelfDrawing::showTitle(m_title);
}

// Shows the markers of empty places while an object can be put down, and hides all of them when
// the flag is false. The saved values decide, not what is drawn.
void RewardShowForm::showToPut(bool flag) {
    for (int k = 1; k <= RewardShelfDrawing::kPlaceCount; ++k) {
        mv::Widget* marker = placeMarkerAt(k);
        if (!marker)
            continue;
        marker->setCascadeOpacityEnabled(false);
        marker->setOpacity(0);
        marker->setVisible(flag && SaveManage::instance()->getIntSave(m_places[k - 1], 0) <= 0);
    }
}

// The flag picks one of two layout spots: the second when an object is offered on the dish, the
// first otherwise. If the spot is missing the dish stays where it is but still becomes visible.
void RewardShowForm::moveDish(bool flag) {
    if (!m_dish)
        return;
    if (mv::Widget* spot = seekWidget(m_root, flag ? "Img_DishPot2" : "Img_DishPot1")) {
        // At once, so that the held object can be put on the dish's pot in the same step.
        m_dish->stopAllActions();
        m_dish->setPosition(spot->getPosition());
    }
    m_dish->setVisible(true);
}

bool RewardShowForm::checkCollisionTarget(mv::Node* node) const {
    if (!node || !m_held)
        return false;
    // The whole rectangles are compared in world coordinates, so a slight overlap of the held
    // picture is enough and the finger's position doesn't matter.
    return GTools::toWorldRect(m_held).intersectsRect(GTools::toWorldRect(node));
}

// Returns the zero-based place that holds the prize, or -1. Searching for 0 would find an empty
// place.
int RewardShowForm::checkRewardHaveShow(int id) const {
    for (int k = 0; k < RewardShelfDrawing::kPlaceCount; ++k)
        if (SaveManage::instance()->getIntSave(m_places[k], 0) == id)
            return k;
    return -1;
}

// Puts the prize dragged from the dish into the first place it overlaps, by place number and not
// by the largest overlap. An object already in that place is replaced, not swapped. If no place is
// touched, the picture and dish stay out for another try.
void RewardShowForm::checkSendRewardToShow(int id) {
    const Rewards* record = ItemList::getInstance()->getRewardsByID(id);
    bool placed = false;
    for (int k = 1; record && k <= RewardShelfDrawing::kPlaceCount; ++k) {
        mv::Widget* target = placeAt(k);
        if (!checkCollisionTarget(target))
            continue;
        placed = true;
        SaveManage* save = SaveManage::instance();
        // The prize already stands here: nothing is rewritten, yet it counts as placed, so the
        // dish withdraws.
        if (save->getIntSave(m_places[k - 1], 0) == id)
            break;
        if (isShelfObject(record)) {
            // A prize can stand in one place at a time, so its earlier place is emptied first.
            // Moving prize 11 from place 2 to place 5 clears key index 1 before index 4 gets 11.
            if (const int from = checkRewardHaveShow(id); from >= 0) {
                if (mv::Widget* origin = placeAt(from + 1))
                    origin->removeAllChildren();
                save->setIntSave(m_places[from], 0);
            }
            save->setIntSave(m_places[k - 1], 0);
            RewardShelfDrawing::fillPlace(target, id);
            save->setIntSave(m_places[k - 1], id);
            // The two branches are opposite because refresh() reads the new key in opposite ways:
            // for get type 0 the badge shows while the key is not permitted, for type 1 while it
            // is. Either way, placing the prize is meant to end its badge, so this must come
            // before refresh().
            if (record->getGetType() != 0)
                Permission::getInstance()->lockItemPermission(record->getNewKey());
            else
                Permission::getInstance()->unlockItemPermission(record->getNewKey());
            refresh(nullptr);
            showToPut(false);
        }
        break;
    }
    if (!m_held)
        return;
    m_held->setVisible(!placed);
    moveDish(!placed);
}

void RewardShowForm::holdPicture(int rewardId) {
    const Rewards* record = ItemList::getInstance()->getRewardsByID(rewardId);
    if (m_held && record)
        m_held->loadTexture(iconPath(record->getIcon1()));
}

void RewardShowForm::onTouchSelectItem(mv::Ref*, mv::TouchEventType type) {
    if (!m_held)
        return;
    switch (type) {
        case mv::TouchEventType::Began:
            playSound(RES_SOUND_BUTTON);
            m_held->setPosition(convertToNodeSpace(m_held->getTouchBeganPosition()));
            break;
        case mv::TouchEventType::Moved:
            m_held->setPosition(convertToNodeSpace(m_held->getTouchMovePosition()));
            break;
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            playSound(RES_SOUND_BUTTON);
            // Hidden first; checkSendRewardToShow() shows the picture again when it met no place.
            m_held->setVisible(false);
            // The tag is the prize id that onTouchRewardItem() set when it put the picture on the
            // dish.
            checkSendRewardToShow(m_held->getTag());
            restoreWidgetPosition(m_held, 0.2f);
            delayEnableWidget(m_held, 0.5f);
            break;
    }
}

// Acts on the release only. A finger that moved 2 units or more was scrolling the list: from (10,
// 10) to (11, 11) is about 1.4 and a tap, to (10, 13) is 3 and ignored.
void RewardShowForm::onTouchRewardItem(mv::Ref* sender, mv::TouchEventType type) {
    auto* icon = dynamic_cast<mv::Widget*>(sender);
    if (!icon || (type != mv::TouchEventType::Ended && type != mv::TouchEventType::Canceled))
        return;
    if (icon->getTouchBeganPosition().distance(icon->getTouchEndPosition()) >= kTapDistance)
        return;
    const Rewards* record = recordOf(icon);
    if (!record || !m_held)
        return;
    holdPicture(record->getID());
    // A shelf object not yet won leads to the contest invitation instead, and whatever was on
    // offer on the dish is taken away.
    if (!isAvailable(record)) {
        m_held->setVisible(false);
        moveDish(false);
        showToPut(false);
        playSound(RES_SOUND_BUTTON);
        if (SimpleDialog* dialog = SimpleDialog::createJoinGameDialog(
                kJoinContestMessage, [this](SimpleDialogButtonEnum button) { gotoPrepareMatch(button); }))
            dialog->show();
        delayEnableWidget(icon, 0.5f);
        return;
    }
    playSound(RES_SOUND_BUTTON);
    moveDish(true);
    // An earlier drop may have left a move or a shrinking to 0 on the shared picture, so its
    // actions are stopped and its scale reset before it is shown again.
    m_held->stopAllActions();
    m_held->setPosition(toyPotPosition());
    m_held->setScale(1.0f);
    m_held->setVisible(true);
    m_held->setTouchEnabled(true);
    // The release handler reads the prize id back from this tag.
    m_held->setTag(record->getID());
    showToPut(true);
    addParticleOnNode(kDishStar, this, convertToNodeSpace(GTools::toWorldPoint(m_held)), 100);
    playSound(kSoundOnDish);
    delayEnableWidget(icon, 0.5f);
}

void RewardShowForm::gotoPrepareMatch(SimpleDialogButtonEnum button) {
    if (button != SimpleDialog_Ok)
        return;
    if (GameScene* scene = GameScene::running())
        scene->showWinForm(WINDOW_PREPARE_MATCH);
}

// Drags an object off its place. The place receives the touch events throughout and the held
// picture merely follows the finger. The id is read from the saved value on each event, which
// works because nothing is saved before the drop; an empty place ends the method early.
void RewardShowForm::onTouchShowItem(mv::Ref* sender, mv::TouchEventType type) {
    auto* place = dynamic_cast<mv::Widget*>(sender);
    if (!place || !m_held)
        return;
    m_held->setTouchEnabled(false);
    const int index = place->getTag();
    const int id = RewardShelfDrawing::savedPlace(index);
    if (id <= 0)
        return;
    holdPicture(id);
    switch (type) {
        case mv::TouchEventType::Began:
            playSound(RES_SOUND_BUTTON);
            m_held->stopAllActions();
            m_held->setScale(1.0f);
            m_held->setPosition(convertToNodeSpace(place->getTouchBeganPosition()));
            m_held->setVisible(true);
            place->stopAllActions();
            // The place hides, so the object seems to be lifted out. Each way out of
            // dropPlacedObject() has to make it visible again.
            place->setVisible(false);
            showToPut(true);
            break;
        case mv::TouchEventType::Moved:
            m_held->setPosition(convertToNodeSpace(place->getTouchMovePosition()));
            break;
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            showToPut(false);
            // This rest of 1.5 s outlasts the delayed steps of the drop, the longest of which
            // starts after 0.2 s, so the place can't be lifted again halfway.
            delayEnableWidget(place, 1.5f);
            dropPlacedObject(place, id);
            break;
    }
}

// The drop ends in one of three ways: over a place the two contents are swapped, over the shelf
// but no place the object returns, and clear of the shelf it is removed. The first overlapping
// place by number wins, and that can be the origin itself.
void RewardShowForm::dropPlacedObject(mv::Widget* place, int id) {
    const int origin = place->getTag();
    // The reference keeps the place alive until the delayed closures have run.
    mv::RefPtr<mv::Widget> keep(place);
    auto showOrigin = [this, keep] {
        m_held->setVisible(false);
        keep->setVisible(true);
    };
    if (checkCollisionTarget(m_shelf)) {
        for (int j = 1; j <= RewardShelfDrawing::kPlaceCount; ++j) {
            if (!checkCollisionTarget(placeAt(j)))
                continue;
            playSound(RES_SOUND_BUTTON);
            // The target's old id must be read before it is overwritten. Dragging 11 from place 2
            // onto 7 in place 5 saves 7 at index 1 and 11 at index 4; an empty target saves 0 at
            // the origin. Dropped on its own place, the object's id is written back twice and
            // nothing changes.
            const int former = RewardShelfDrawing::savedPlace(j - 1);
            RewardShelfDrawing::savePlace(origin, former > 0 ? former : 0);
            RewardShelfDrawing::savePlace(j - 1, id);
            updateRewardShow();
            delayExecute(this, 0.0f, showOrigin);
            return;
        }
        // Nothing is saved here; the place reappears as the 0.1 s return ends.
        restoreWidgetPosition(m_held, 0.1f);
        delayExecute(this, 0.1f, showOrigin);
        return;
    }
    m_held->runAction(mv::ScaleTo::create(0.1f, 0.0f));
    // The removal waits for the 0.1 s shrinking to finish. The scale then goes back to 1, because
    // the same picture is used for the next drag.
    delayExecute(this, 0.2f, [this, keep, origin] {
        RewardShelfDrawing::savePlace(origin, 0);
        keep->removeAllChildren();
        keep->setVisible(true);
        m_held->setVisible(false);
        m_held->setScale(1.0f);
    });
}

void RewardShowForm::onClickedType(mv::Ref* sender) {
    auto* tab = dynamic_cast<mv::Node*>(sender);
    // The tag later indexes m_lists, so anything outside the four tabs is turned away.
    if (!tab || tab->getTag() < 0 || tab->getTag() >= kTabCount)
        return;
    playSound(RES_SOUND_BUTTON);
    m_currentTab = tab->getTag();
    resetListView();
    listScroll();
}

// An arrow disappears when the list bounces at its end. Any other scroll event shows both again,
// since the list may then move either way.
void RewardShowForm::onTouchScrollCallBack(mv::Ref*, mv::ScrollEventType type) {
    const bool top = type == mv::ScrollEventType::BounceTop;
    const bool bottom = type == mv::ScrollEventType::BounceBottom;
    if (m_upArrow)
        m_upArrow->setVisible(!top);
    if (m_downArrow)
        m_downArrow->setVisible(!bottom);
}

// Applies and saves the chosen title or border. refresh() also calls it with byChild false to
// repeat the last choice, silently and without a popup.
void RewardShowForm::chooseTitleOrBorder(mv::Widget* icon, bool byChild) {
    const Rewards* record = recordOf(icon);
    if (!record)
        return;
    if (byChild)
        playSound(RES_SOUND_BUTTON);
    // Remembered even when the prize is still locked, so that the refresh after an unlock puts it
    // up without a second tap.
    m_lastTitleOrBorder = icon;
    if (!isAvailable(record)) {
        // Only the child's own tap opens the unlock popup; a refresh never does it on its own.
        if (byChild)
            if (UnlockItemForm* unlock = UnlockItemForm::createInst()) {
                unlock->setItemID(record->getID());
                unlock->setType(UnlockableItem::kRewards);
                unlock->show();
            }
        return;
    }
    if (record->getRewardType() == 3 && m_title) {
        RewardShelfDrawing::showPictureOf(m_title, record->getID(), 3);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_REWARDSHOW_TITLE, record->getID());
    } else if (record->getRewardType() == 4 && m_border) {
        RewardShelfDrawing::showPictureOf(m_border, record->getID(), 4);
        SaveManage::instance()->setIntSave(SAVE_ID_INT_REWARDSHOW_BORDER, record->getID());
    }
}

// Walks through the cells of all tabs, not just the visible one, and gathers the tab badges on the
// way. The sender is unused, so other methods may pass null.
void RewardShowForm::refresh(mv::Ref*) {
    bool badge[2] = {false, false};
    for (mv::Widget* cell : m_cells) {
        const Rewards* record = recordOf(cell);
        if (!record)
            continue;
        auto* icon = seekWidget<mv::ImageView>(cell, "Img_Icon");
        mv::Widget* lock = seekWidget(cell, "Img_Lock");
        mv::Widget* badgeNew = seekWidget(cell, "Img_New");
        const bool owned = isOwned(record);
        const bool newFlag = Permission::getInstance()->getItemPermission(record->getNewKey());
        bool showNew = false;
        // The get type sets the look. Type 0 has its normal icon and a badge until the new key is
        // permitted; type 1 switches to its second icon while not owned and follows the new key
        // directly; type 2 shows its icon with a lock until owned. Any other type leaves the
        // cell's look untouched.
        switch (record->getGetType()) {
            case 0:
                if (icon)
                    icon->loadTexture(iconPath(record->getIcon1()));
                showNew = !newFlag && isShelfObject(record);
                break;
            case 1:
                if (icon)
                    icon->loadTexture(iconPath(owned ? record->getIcon1() : record->getIcon2()));
                showNew = newFlag;
                break;
            case 2:
                if (icon)
                    icon->loadTexture(iconPath(record->getIcon1()));
                break;
            default:
                continue;
        }
        if (lock)
            lock->setVisible(record->getGetType() == 2 && !owned);
        if (badgeNew)
            badgeNew->setVisible(showNew);
        // Reward types 1 and 2 map to badges 0 and 1, so one new object is enough to mark its tab.
        // Titles and borders have no tab badge, and the type check also keeps the index in range.
        if (showNew && isShelfObject(record))
            badge[record->getRewardType() - 1] = true;
    }
    for (int k = 0; k < 2; ++k)
        if (m_badges[k])
            m_badges[k]->setVisible(badge[k]);
    // Last, so that a title or border unlocked meanwhile is put up now.
    if (m_lastTitleOrBorder)
        chooseTitleOrBorder(m_lastTitleOrBorder, false);
}

// Reports the saved values, not what is drawn: nine place ids, then title and border. A shelf with
// only prize 11 in place 3 and nothing else saved reads "0,0,11,0,0,0,0,0,0/6/1".
void RewardShowForm::reportState(StateFields& fields) const {
    std::string step;
    for (int k = 0; k < RewardShelfDrawing::kPlaceCount; ++k)
        step += (k ? "," : "") + std::to_string(RewardShelfDrawing::savedPlace(k));
    step += "/" + std::to_string(RewardShelfDrawing::savedTitle()) + "/" +
            std::to_string(RewardShelfDrawing::savedBorder());
    fields.set("step", step);
}
