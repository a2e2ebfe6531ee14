/*
 * Keeps an ordered list of nodes beside the scroll view's inner container and places them along
 * one axis. Adding and removing go through the container, whose child hooks bring m_items into
 * line and mark the layout dirty. The positions are worked out later, when refreshLayout() finds
 * that mark or doLayout() is called directly. Until then the items may still stand at their old
 * places.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <new>

#include "engine/base/Factory.h"
#include "engine/ui/NodeCloner.h"

namespace mv {

ListView* ListView::create() {
    return initAndAutorelease(new (std::nothrow) ListView());
}

bool ListView::init() {
    if (!ScrollView::init())
        return false;
    // The call is virtual: for a PageView, whose init() runs this one, it reaches the override
    // there and the view is horizontal from here on.
    setDirection(ScrollDirection::Vertical);
    return true;
}

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction == ScrollDirection::Horizontal ? ScrollDirection::Horizontal
                                                                      : ScrollDirection::Vertical);
    m_layoutDirty = true;
}

void ListView::setItemModel(Node* model) {
    m_itemModel = model;
}

void ListView::pushBackDefaultItem() {
    insertDefaultItem(m_items.size());
}

void ListView::insertDefaultItem(size_t index) {
    if (!m_itemModel)
        return;
    if (Node* copy = cloneNode(m_itemModel.get()))
        insertCustomItem(copy, index);
}

void ListView::pushBackCustomItem(Node* item) {
    insertCustomItem(item, m_items.size());
}

void ListView::insertCustomItem(Node* item, size_t index) {
    if (!item || item->getParent())
        return;
    // The item is listed before addChild(), because onContainerChildAdded() appends a child it
    // does not find and the index would be lost. An index of 9 in a list of 3 becomes 3.
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())), item);
    getInnerContainer()->addChild(item, item->getLocalZOrder());
    if (item->getParent() != getInnerContainer())
        std::erase(m_items, item);  // not added after all
}

void ListView::removeItem(size_t index) {
    // The entry in m_items is dropped by onContainerChildRemoved(), so that a removal made
    // directly on the container is handled in the same way.
    if (index < m_items.size())
        getInnerContainer()->removeChild(m_items[index], true);
}

void ListView::removeLastItem() {
    if (!m_items.empty())
        removeItem(m_items.size() - 1);
}

void ListView::removeAllItems() {
    getInnerContainer()->removeAllChildrenWithCleanup(true);
}

Node* ListView::getItem(size_t index) const {
    return index < m_items.size() ? m_items[index] : nullptr;
}

long ListView::getIndex(const Node* item) const {
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : static_cast<long>(it - m_items.begin());
}

void ListView::setItemsMargin(float margin) {
    m_itemsMargin = margin;
    m_layoutDirty = true;
}

void ListView::setGravity(ListGravity gravity) {
    m_gravity = gravity;
    m_layoutDirty = true;
}

void ListView::onContainerChildAdded(Node* child) {
    // insertCustomItem has placed it already; anything else added to the container is appended.
    if (std::find(m_items.begin(), m_items.end(), child) == m_items.end())
        m_items.push_back(child);
    m_layoutDirty = true;
    onItemsChanged();
}

void ListView::onContainerChildRemoved(const Node* child) {
    std::erase(m_items, child);
    m_layoutDirty = true;
    onItemsChanged();
}

void ListView::onContainerCleared() {
    m_items.clear();
    m_layoutDirty = true;
    onItemsChanged();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    m_layoutDirty = true;
}

void ListView::refreshLayout() {
    if (m_layoutDirty)
        doLayout();
}

void ListView::doLayout() {
    if (m_inLayout)
        return;
    m_inLayout = true;
    // Cleared before the work, so that a change made during the pass leaves the list marked for
    // another one. m_inLayout makes a nested call return at once.
    m_layoutDirty = false;
    const bool vertical = getDirection() != ScrollDirection::Horizontal;
    float total = 0;
    for (Node* item : m_items) {
        const Rect box = item->getBoundingBox();
        total += vertical ? box.size.height : box.size.width;
    }
    // Margins lie between items only: three items 10 apart add 20. The test also keeps the
    // unsigned size() - 1 from wrapping on an empty list.
    if (m_items.size() > 1)
        total += m_itemsMargin * static_cast<float>(m_items.size() - 1);
    const Size& view = getContentSize();
    setInnerContainerSize(vertical ? Size{view.width, total} : Size{total, view.height});
    const Size inner = getInnerContainerSize();

    // A vertical list starts at the top, which is the largest y, and works down. With an inner
    // height of 200, a margin of 10 and items 50 and 30 high, the bottom edges land at 150 and
    // 110.
    float cursor = vertical ? inner.height : 0;
    for (Node* item : m_items) {
        const Rect box = item->getBoundingBox();
        Vec2 shift;
        if (vertical) {
            shift.y = cursor - box.size.height - box.getMinY();
            cursor -= box.size.height + m_itemsMargin;
            if (m_gravity == ListGravity::Left)
                shift.x = -box.getMinX();
            else if (m_gravity == ListGravity::Right)
                shift.x = inner.width - box.getMaxX();
            else
                shift.x = inner.width / 2 - box.getMidX();
        } else {
            shift.x = cursor - box.getMinX();
            cursor += box.size.width + m_itemsMargin;
            if (m_gravity == ListGravity::Bottom)
                shift.y = -box.getMinY();
            else if (m_gravity == ListGravity::Top)
                shift.y = inner.height - box.getMaxY();
            else
                shift.y = inner.height / 2 - box.getMidY();
        }
        // Items are moved by the distance between their present and wanted box edges, not set to a
        // computed position, so anchor and scale need no separate handling.
        item->setPosition(item->getPosition() + shift);
    }
    m_inLayout = false;
}

Widget* ListView::createCloneInstance() const {
    return ListView::create();
}

void ListView::copySpecialProperties(const Widget& model) {
    ScrollView::copySpecialProperties(model);
    const auto* list = dynamic_cast<const ListView*>(&model);
    if (!list)
        return;
    m_itemsMargin = list->m_itemsMargin;
    m_gravity = list->m_gravity;
    // The clone gets its own template, so later edits to one list's model do not show in the
    // other's.
    m_itemModel = list->m_itemModel ? cloneNode(list->m_itemModel.get()) : nullptr;
    m_layoutDirty = true;
}

void ListView::copyClonedChildren(const Widget& model) {
    const auto* list = dynamic_cast<const ListView*>(&model);
    if (!list)
        return;
    for (Node* item : list->m_items) {
        if (Node* copy = cloneNode(item))
            pushBackCustomItem(copy);
    }
    // The layout sets the container's size from the copied items; the scroll position is carried
    // over after that, not against the size of an empty list.
    doLayout();
    setInnerContainerPosition(list->getInnerContainerPosition());
}

}  // namespace mv
