#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"

namespace mv {

// How a list places its items across its direction.
enum class ListGravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

// A scrolling list of items laid out one after another, top to bottom (vertical) or left to right
// (horizontal), `itemsMargin` apart, by their bounding boxes (scale included). Items are any nodes;
// the template item (item model) is copied by pushBackDefaultItem. Items added to the list or its
// inner container, or removed from it, by any code, take part in the layout; the layout is redone
// when the items change and before the list is drawn, touched or scrolled by code. Vertical by
// default, with bounce on and the scroll bar on.
class ListView : public ScrollView {
public:
    static ListView* create();
    bool init() override;

    // Vertical or horizontal; Both and None are taken as vertical.
    void setDirection(ScrollDirection direction) override;

    // Kept (a reference is held); null clears it.
    void setItemModel(Node* model);
    Node* getItemModel() const { return m_itemModel.get(); }
    // Append or insert a copy of the item model; nothing without one.
    void pushBackDefaultItem();
    void insertDefaultItem(size_t index);
    void pushBackCustomItem(Node* item);
    // An index past the end appends.
    void insertCustomItem(Node* item, size_t index);
    // An index out of range is ignored.
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();

    const std::vector<Node*>& getItems() const { return m_items; }
    // Null out of range.
    Node* getItem(size_t index) const;
    // -1 when the node is not an item of this list.
    long getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_itemsMargin; }
    // Left, Right or CenterHorizontal for a vertical list, Top, Bottom or CenterVertical for a
    // horizontal one; one that does not fit the direction centres the items.
    void setGravity(ListGravity gravity);
    ListGravity getGravity() const { return m_gravity; }

    // Lays the items out now (it happens by itself before they are drawn or touched).
    void doLayout();
    void requestDoLayout() { m_layoutDirty = true; }

protected:
    ListView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void copyClonedChildren(const Widget& model) override;
    void onSizeChanged() override;
    void refreshLayout() override;
    void onContainerChildAdded(Node* child) override;
    void onContainerChildRemoved(const Node* child) override;
    void onContainerCleared() override;
    // The items changed.
    virtual void onItemsChanged() {}

private:
    // Items in list order; the inner container owns them.
    std::vector<Node*> m_items;
    RefPtr<Node> m_itemModel;
    float m_itemsMargin = 0;
    ListGravity m_gravity = ListGravity::CenterHorizontal;
    bool m_layoutDirty = true;
    bool m_inLayout = false;
};

}  // namespace mv
