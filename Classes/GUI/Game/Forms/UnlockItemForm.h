#pragma once

#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

// The coin unlock popup (window id 34, "ui/UI_UnlockItem.csb"): the picture and coin price of one
// locked item, with three buttons. Unlock spends the price (coins equal to it are enough), lifts
// the item's lock and shows the item-obtained overlay; tapping that closes the popup and posts
// "ENotify_RefreshCoin" and then the item type's notification, on which the opener refreshes its
// lock marks. With too few coins message 3 tells so, and its OK sends the child to the free-coins
// popup ("ENotify_ShowShop"); so does the get-more-coins button. Close and the back key close it.
//
// Openers: createInst(), setItemID(), setType() (an UnlockableItem type), show(). The layout is
// read in init (a missing layout fails it); the popup is built when it enters the scene, from the
// values set before.
class UnlockItemForm : public Form {
public:
    static UnlockItemForm* createInst();

    bool init() override;
    void onEnter() override;
    void closeForm(mv::Ref* sender) override;

    void setItemID(int id) { m_itemId = id; }
    void setType(int type) { m_type = type; }
    int getItemID() const { return m_itemId; }
    int getType() const { return m_type; }

    // Takes the price off the coins, lifts the lock and shows the item-obtained overlay.
    void unlockWithCoins();

protected:
    UnlockItemForm();

private:
    void createUI();
    void onUnlockPressed(mv::Widget* button);
    void onGetMoreCoinsPressed(mv::Widget* button);
    void enableKeyboardMask();

    int m_itemId = 0;
    int m_type = 0;
    mv::RefPtr<mv::Node> m_layout;
    mv::Node* m_root = nullptr;
};
