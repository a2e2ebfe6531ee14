/*
 * Builds the decorating step from the decoration records and turns taps on its icons into cream or
 * pieces on the rendered product. Tab cells, tab marks, item lists and item cells are all indexed
 * by tab, and an icon's tag is its index among the tabs or within its tab's items. A tapped item
 * is checked with Permission: an open one is applied, while a locked one opens the unlock popup.
 * The unlock notification then leads to refresh, which redraws the locks and repeats the
 * remembered tap. Choosing a cream shows the Finish button, and showResultLayer passes the result
 * on once.
 */
#include "GUI/Game/Forms/DecorateForm.h"

#include <new>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Entity/ItemData.h"
#include "Entity/Player.h"
#include "GUI/Control/DecoRender.h"
#include "GUI/Control/DecorationNode.h"
#include "GUI/Game/Forms/DecorateTabs.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/GameNotifications.h"
#include "GUI/UIGuideForm.h"
#include "Json/Decorate.h"
#include "Json/ItemList.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

constexpr float kHintDelay = 2.0f;
// The cells of the tabs and items, cloned for each.
constexpr const char* kCellLayout = "ui/Node_Item.csb";
// A key of its own lets cancelGuid and scrollListPercent stop the scroll without touching other
// timers.
constexpr const char* kScrollTimer = "DecorateForm::scroll";
// The opening scroll runs from the list's end to its start, this many percent a frame.
constexpr int kScrollStep = 3;
constexpr float kProductScale = 0.9f;
constexpr float kTabIconScale = 0.7f;
// A locked icon stays dead this long after it opened the unlock popup.
constexpr float kLockedIconRest = 1.0f;

std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

void setListShown(mv::ListView* list, bool shown) {
    if (!list)
        return;
    // Visibility and touch change together, so a list that is not shown does not take touches
    // either.
    list->setVisible(shown);
    list->setTouchEnabled(shown);
}

void setShown(mv::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

// A cell's frame picture is not drawn; its child images are.
void hideFrameOnly(mv::Node* cell) {
    // With the cascade left on, the zero opacity would also reach the icon, mark and lock inside
    // the cell.
    cell->setCascadeOpacityEnabled(false);
    cell->setOpacity(0);
}

}  // namespace

DecorateForm::DecorateForm() : StepForm(WINDOW_DECORATE, WINDOW_SELECT_PACK_BOX, kHintDelay) {
    Player::getInstance()->resetItemDatas();
    // The callback captures this, so the destructor has to remove the observer; otherwise an
    // unlock after the form is gone would call into freed memory.
    mv::NotificationCenter::getInstance().addObserver(this, notify::kUnlockDecorate,
                                                      [this](mv::Ref* sender) { refresh(sender); });
}

DecorateForm::~DecorateForm() {
    m_placed.clear();
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kUnlockDecorate);
}

DecorateForm* DecorateForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) DecorateForm());
}

bool DecorateForm::init() {
    return StepForm::init() && createUI();
}

// A tab outside the range gives nullptr, and so can a valid tab whose list is not in the layout,
// so callers test the result.
mv::ListView* DecorateForm::getItemList(int tab) const {
    return tab >= 0 && static_cast<size_t>(tab) < m_itemLists.size() ? m_itemLists[static_cast<size_t>(tab)]
                                                                     : nullptr;
}

mv::Widget* DecorateForm::getItemCell(int tab, size_t index) const {
    if (tab < 0 || static_cast<size_t>(tab) >= m_cells.size())
        return nullptr;
    const std::vector<mv::Widget*>& cells = m_cells[static_cast<size_t>(tab)];
    return index < cells.size() ? cells[index] : nullptr;
}

mv::Widget* DecorateForm::getTabCell(int tab) const {
    return tab >= 0 && static_cast<size_t>(tab) < m_tabCells.size() ? m_tabCells[static_cast<size_t>(tab)]
                                                                    : nullptr;
}

mv::Widget* DecorateForm::getTabMark(int tab) const {
    return tab >= 0 && static_cast<size_t>(tab) < m_tabMarks.size() ? m_tabMarks[static_cast<size_t>(tab)]
                                                                    : nullptr;
}

bool DecorateForm::createUI() {
    m_root = loadStepLayout("ui/UI_Decorate.csb");
    if (!m_root)
        return false;
    GTools::layoutScale(seekWidget(m_root, "Img_Desk"));
    GTools::autoLayoutNode(seekWidget(m_root, "Img_TypeBg"), 8, 0);
    m_typeList = seekWidget<mv::ListView>(m_root, "ListView_Type");
    if (m_typeList) {
        m_typeList->setTouchEnabled(true);
        m_typeList->setScrollBarEnabled(false);
        m_typeList->addEventListener(
            [this](mv::Ref*, mv::ScrollEventType type) { onTouchTypeScroll(static_cast<int>(type)); });
    }
    m_itemsPanel = seekWidget(m_root, "Img_ItemsBg");
    GTools::autoLayoutNode(m_itemsPanel, 11, 0);

    m_finishButton = seekWidget(m_root, "Btn_Finish");
    if (m_finishButton) {
        RepeatButtonAction(m_finishButton);
        GTools::autoLayoutNode(m_finishButton, 4, 2, 0);
        m_finishButton->addClickEventListener([this](mv::Ref*) { showResultLayer(m_finishButton); });
        // Finish stays hidden until chooseCream shows it.
        m_finishButton->setVisible(false);
    }
    if (mv::Node* dishShadow = seekWidget(m_root, "Img_Dish_Sd"))
        dishShadow->setLocalZOrder(-1);
    m_typeHints[0] = seekWidget(m_root, "Img_To1");
    m_typeHints[1] = seekWidget(m_root, "Img_To2");
    m_itemHints[0] = seekWidget(m_root, "Img_To3");
    m_itemHints[1] = seekWidget(m_root, "Img_To4");
    // Of each pair, the first hint stands for the start of the list and the second for its end. A
    // list at rest is at its start, so only the second shows.
    setShown(m_typeHints[0], false);
    setShown(m_typeHints[1], true);
    setShown(m_itemHints[0], false);
    setShown(m_itemHints[1], true);

    for (int i = 0; i < kTabCount; ++i) {
        auto* list = seekWidget<mv::ListView>(m_root, numbered("List_Item", i + 1));
        if (list) {
            list->setScrollBarEnabled(false);
            list->addEventListener(
                [this](mv::Ref*, mv::ScrollEventType type) { onTouchItemScroll(static_cast<int>(type)); });
        }
        // A list that was not found is still pushed, as null, so that the position in m_itemLists
        // stays equal to the tab.
        m_itemLists.push_back(list);
    }
    showOpenList();

    initModel();
    if (!createDecorates())
        return false;
    showGuid();
    // Started after the hint call because this form's cancelGuid also ends the scroll timer, so a
    // cancel coming later would stop the scroll.
    listScroll();
    return true;
}

void DecorateForm::initModel() {
    m_modelID = Player::getInstance()->getModelID();
    mv::Widget* dish = seekWidget(m_root, "Img_CakeDish");
    if (!dish)
        return;
    GTools::autoLayoutNode(dish, 6, 0);
    // The dish has one position image and one collision panel per model; model 2 uses "Img_Pos2"
    // and "Panel_Collision2".
    mv::Widget* spot = seekWidget(dish, numbered("Img_Pos", m_modelID));
    m_collision = seekWidget(dish, numbered("Panel_Collision", m_modelID));
    if (mv::Widget* cake = seekWidget(dish, "Img_Cake")) {
        // The layout's cake picture is not drawn, since the render stands for the product. With
        // the cascade off, children of the cake would keep their own opacity.
        cake->setCascadeOpacityEnabled(false);
        cake->setOpacity(0);
    }
    m_render = DecoRender::create();
    if (m_render) {
        m_render->setScale(kProductScale);
        if (spot)
            m_render->setPosition(spot->getPosition());
        dish->addChild(m_render);
        // Half of the render's reported size, so 400 by 300 gives (200, 150); kProductScale is not
        // multiplied in here.
        m_centre = {m_render->getSize().width / 2, m_render->getSize().height / 2};
    }
    if (mv::Widget* shadow = seekWidget(dish, "Img_CakeDishShadow")) {
        shadow->setVisible(false);
        shadow->setLocalZOrder(-1);
    }
}

// Gathers the pictures the step shows first by walking the records as createDecorates does, with
// the same tab limit, front icon and item lists. A picture added there needs adding here as well.
// Repeated paths are not filtered out.
std::vector<std::string> DecorateForm::firstPictures() {
    std::vector<std::string> pictures = mv::LayoutReader::listPictures(kCellLayout);
    for (std::string& picture : DecoRender::firstPictures())
        pictures.push_back(std::move(picture));
    const std::vector<const Decorate*> tabs = ItemList::getInstance()->getDecorate();
    for (size_t i = 0; i < tabs.size() && i < static_cast<size_t>(kTabCount); ++i) {
        if (!tabs[i]->getIcons().empty())
            pictures.push_back(DecorateTabs::picturePath(tabs[i]->getIcons().front()));
        for (const DecorateTabs::Item& item : DecorateTabs::itemsOf(static_cast<int>(i)))
            pictures.push_back(DecorateTabs::picturePath(item.icon));
    }
    return pictures;
}

bool DecorateForm::createDecorates() {
    mv::Node* cellLayout = loadLayout(kCellLayout);
    if (!cellLayout)
        return false;
    mv::Widget* itemTemplate = seekWidget(cellLayout, "Img_Parent1");
    mv::Widget* tabTemplate = seekWidget(cellLayout, "Img_Parent2");
    if (!itemTemplate || !tabTemplate)
        return false;
    hideFrameOnly(itemTemplate);
    hideFrameOnly(tabTemplate);

    const std::vector<const Decorate*> tabs = ItemList::getInstance()->getDecorate();
    // Each tab gets an empty row up front, so m_cells[i] is valid inside the loop and getItemCell
    // returns nullptr for a tab that has no record.
    m_cells.assign(kTabCount, {});
    // Both limits count: records beyond kTabCount are ignored, and with fewer records the
    // remaining tabs simply get no cell.
    for (size_t i = 0; i < tabs.size() && i < static_cast<size_t>(kTabCount); ++i) {
        const int tab = static_cast<int>(i);
        mv::Widget* tabCell = tabTemplate->clone();
        // Applied to the clone again, so the result does not depend on clone() carrying the
        // cascade setting over.
        hideFrameOnly(tabCell);
        if (auto* icon = seekWidget<mv::ImageView>(tabCell, "Img_Icon")) {
            icon->ignoreContentAdaptWithSize(true);
            if (!tabs[i]->getIcons().empty())
                icon->loadTexture(DecorateTabs::picturePath(tabs[i]->getIcons().front()));
            // onClickedDecorate reads this tag back as the tab to open.
            icon->setTag(tab);
            icon->setScale(kTabIconScale);
            icon->setTouchEnabled(true);
            // The tap's sound without the squash, which would end at scale 1 and undo the icon's own.
            bindPressButton(
                icon, [this](mv::Widget* pressed) { onClickedDecorate(pressed); }, false);
        }
        setShown(seekWidget(tabCell, "Img_Lock"), false);
        mv::Widget* mark = seekWidget(tabCell, "Img_Sel");
        if (mark) {
            mark->setTag(tab);
            mark->setVisible(false);
        }
        // Pushed even when null, so marks and cells keep the same index as their tab.
        m_tabMarks.push_back(mark);
        m_tabCells.push_back(tabCell);
        if (m_typeList)
            m_typeList->pushBackCustomItem(tabCell);

        mv::ListView* list = getItemList(tab);
        // The order of this list matters beyond the loop: onClickedItem and refreshLocks call
        // itemsOf again and match its entries to the cells by index.
        const std::vector<DecorateTabs::Item> items = DecorateTabs::itemsOf(tab);
        for (size_t j = 0; j < items.size(); ++j) {
            mv::Widget* cell = itemTemplate->clone();
            hideFrameOnly(cell);
            mv::Node* bottom = seekWidget(cell, "Img_Bottom");
            if (auto* icon = seekWidget<mv::ImageView>(cell, "Img_Icon")) {
                icon->ignoreContentAdaptWithSize(true);
                icon->loadTexture(DecorateTabs::picturePath(items[j].icon));
                const float height = icon->getContentSize().height;
                // Scales the icon to a share of the cell's bottom picture. With a bottom 100 high,
                // a factor of 0.8 and a picture 160 high, the scale is 100 * 0.8 / 160 = 0.5. A
                // picture without height keeps its scale, which avoids dividing by zero.
                if (bottom && height > 0)
                    icon->setScale(bottom->getContentSize().height * DecorateTabs::iconHeightFactorOf(tab) /
                                   height);
                icon->setTag(static_cast<int>(j));
                icon->setTouchEnabled(true);
                bindPressButton(
                    icon, [this](mv::Widget* pressed) { onClickedItem(pressed); }, false);
            }
            setShown(seekWidget(cell, "Img_Sel"), false);
            mv::Widget* lock = seekWidget(cell, "Img_Lock");
            setShown(lock, false);
            // An item that needs no unlocking is granted its permission right away. Taps and
            // refreshLocks ask Permission alone and do not look at isLock, so without the grant a
            // free item could be treated as locked.
            if (items[j].isLock != 0)
                setShown(lock, !Permission::getInstance()->getItemPermission(items[j].key));
            else
                Permission::getInstance()->unlockItemPermission(items[j].key);
            m_cells[i].push_back(cell);
            if (list)
                list->pushBackCustomItem(cell);
        }
    }
    showOpenList();
    return true;
}

void DecorateForm::showOpenList() {
    for (int i = 0; i < static_cast<int>(m_itemLists.size()); ++i)
        setListShown(m_itemLists[static_cast<size_t>(i)], i == m_currentTab);
}

void DecorateForm::onClickedDecorate(mv::Widget* icon) {
    // Tapping the tab that is already open does nothing, so its list keeps its scroll position.
    if (!icon || icon->getTag() == m_currentTab)
        return;
    m_currentTab = icon->getTag();
    // Has to follow the change of m_currentTab, which alone decides which list is shown.
    showOpenList();
    showGuid();
    listScroll();
}

// Restarts the opening scroll of the current tab's list. The percentage runs 100, 97, 94 and so on
// down to 1; the 34th tick would give -2, which is clamped to 0 and ends the timer.
void DecorateForm::listScroll() {
    m_scrollPercent = 100;
    mv::ListView* list = getItemList(m_currentTab);
    if (!list)
        return;
    list->jumpToPercentVertical(static_cast<float>(m_scrollPercent));
    schedule([this](float) { scrollListPercent(); }, kScrollTimer);
}

void DecorateForm::scrollListPercent() {
    m_scrollPercent -= kScrollStep;
    // The clamp comes before the jump below, so the last tick still puts the list exactly at its
    // start after the timer has been removed.
    if (m_scrollPercent <= 0) {
        m_scrollPercent = 0;
        unschedule(kScrollTimer);
    }
    if (mv::ListView* list = getItemList(m_currentTab))
        list->jumpToPercentVertical(static_cast<float>(m_scrollPercent));
}

void DecorateForm::onTouchTypeScroll(int type) {
    const auto event = static_cast<mv::ScrollEventType>(type);
    const bool atRight = event == mv::ScrollEventType::ScrollToRight;
    const bool atLeft = event == mv::ScrollEventType::BounceLeft;
    // Every event sets both hints afresh, so an event that is neither of these two shows both
    // again.
    setShown(m_typeHints[0], !atLeft);
    setShown(m_typeHints[1], !atRight);
}

void DecorateForm::onTouchItemScroll(int type) {
    const auto event = static_cast<mv::ScrollEventType>(type);
    const bool atTop = event == mv::ScrollEventType::BounceTop;
    const bool atBottom = event == mv::ScrollEventType::BounceBottom;
    // BounceTop hides the first hint and shows the second, BounceBottom does the reverse, and
    // other events show both.
    setShown(m_itemHints[0], !atTop);
    setShown(m_itemHints[1], !atBottom);
}

void DecorateForm::onClickedItem(mv::Widget* icon) {
    if (!icon)
        return;
    // Remembered before the permission check, so that refresh can repeat this very tap once the
    // item has been unlocked.
    m_lastItem = icon;
    m_lastItemTab = m_currentTab;
    // Also stops the opening scroll, so the list no longer moves by itself once the child has
    // picked something.
    cancelGuid();
    if (!m_render) {
        showGuid();
        return;
    }
    const std::vector<DecorateTabs::Item> items = DecorateTabs::itemsOf(m_currentTab);
    const int index = icon->getTag();
    // The tag came from createDecorates; the check keeps a tag that does not fit the current tab's
    // items from reading past the end.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
        mv::logError("DecorateForm: no item %d on tab %d", index, m_currentTab);
        showGuid();
        return;
    }
    const DecorateTabs::Item& item = items[static_cast<size_t>(index)];
    // Permission is asked at each tap instead of reading the lock picture, so the answer is
    // current even if the picture is not.
    if (!Permission::getInstance()->getItemPermission(item.key)) {
        if (UnlockItemForm* popup = UnlockItemForm::createInst()) {
            // The popup is told the item and its type before it is shown.
            popup->setItemID(item.id);
            popup->setType(DecorateTabs::unlockTypeOf(m_currentTab));
            popup->show();
        }
        delayEnableWidget(icon, kLockedIconRest);
    } else if (m_currentTab == kCreamTab) {
        chooseCream(item.id);
    } else {
        addPiece(m_currentTab, item.id);
    }
    showGuid();
}

void DecorateForm::chooseCream(int creamID) {
    // The id goes to Player before freshCreamColor, which is given no id itself. Choosing another
    // cream later replaces the earlier id.
    Player::getInstance()->setCreamID(creamID);
    m_render->freshCreamColor();
    m_creamChosen = true;
    setShown(getTabMark(kCreamTab), true);
    // A cream is enough to finish; no piece has to be placed first. Once the button shows,
    // onScheduleGuid gives no more hints.
    setShown(m_finishButton, true);
}

// Sets each lock picture from Permission as it stands now. A cell that does not exist is skipped.
void DecorateForm::refreshLocks() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const std::vector<DecorateTabs::Item> items = DecorateTabs::itemsOf(tab);
        for (size_t j = 0; j < items.size(); ++j)
            if (mv::Widget* cell = getItemCell(tab, j))
                setShown(seekWidget(cell, "Img_Lock"),
                         !Permission::getInstance()->getItemPermission(items[j].key));
    }
}

void DecorateForm::refresh(mv::Ref*) {
    refreshLocks();
    // The item that opened the unlock popup; the popup covers the tabs, so its tab is still open.
    if (m_lastItem && m_lastItemTab == m_currentTab)
        onClickedItem(m_lastItem);
    showGuid();
}

void DecorateForm::cancelGuid() {
    StepForm::cancelGuid();
    // The scroll timer belongs to this form, so the base class call does not name it and it is
    // stopped here.
    unschedule(kScrollTimer);
}

void DecorateForm::onScheduleGuid() {
    if (m_finishButton && m_finishButton->isVisible()) {
        cancelGuid();
        return;
    }
    UIGuideForm* overlay = guide();
    if (!overlay)
        return;
    // Hints lead towards a cream: on the cream tab they point at the items panel, and on other
    // tabs at the cream tab.
    if (m_currentTab == kCreamTab) {
        if (m_itemsPanel)
            overlay->showClick(GTools::toWorldPoint(m_itemsPanel));
    } else if (mv::Widget* mark = getTabMark(kCreamTab)) {
        // The mark is invisible until a cream is chosen, but its position still locates the tab.
        overlay->showClick(GTools::toWorldPoint(mark));
    }
}

void DecorateForm::showResultLayer(mv::Widget* button) {
    if (m_finished)
        return;
    // Set before anything else, so a second tap on Finish returns at once and the items are
    // recorded a single time, ahead of the base class's ending.
    m_finished = true;
    addItemsDataToDc();
    StepForm::showResultLayer(button);
}

std::string DecorateForm::stepProgress() const {
    // Gives, for example, "tab:2,cream:1,pieces:3,finished:0".
    return "tab:" + std::to_string(m_currentTab) + ",cream:" + (m_creamChosen ? "1" : "0") +
           ",pieces:" + std::to_string(m_placed.size()) + ",finished:" + (m_finished ? "1" : "0");
}
