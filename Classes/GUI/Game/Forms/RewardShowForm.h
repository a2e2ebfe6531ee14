#pragma once

#include <array>
#include <vector>

#include "Common/SaveManage.h"
#include "Common/StateReport.h"
#include "GUI/Form.h"
#include "GUI/SimpleDialog.h"

class Rewards;

namespace mv {
class Button;
class ImageView;
class ListView;
enum class ScrollEventType;
}  // namespace mv

// The prize shelf (window id 44, "ui/UI_Reward_Show.csb"): every record of "config/Rewards.json"
// in one of four lists (shelf objects of kind 1 and 2, titles, borders). A tap on an available
// object puts it on the dish; dragging it from the dish onto one of the nine places puts it on the
// shelf; a placed object can be dragged onto another place (the two swap) or off the shelf (it
// leaves). A tap on a title or border applies it. Locked objects offer the eating contest; locked
// titles and borders open the coin unlock popup. Every change is saved at once, and the hall's
// miniature draws the same saved values.
class RewardShowForm : public Form, public StateReporter {
public:
    static RewardShowForm* createInst();

    ~RewardShowForm() override;
    bool init() override;
    void onEnter() override;
    void refresh(mv::Ref* sender) override;
    // step: the saved places, as "id,id,...", then the title and border ("t6,b1").
    void reportState(StateFields& fields) const override;

    void updateRewardShow();
    // Places the held object of that record on the first place it overlaps; see the rules above.
    void checkSendRewardToShow(int id);
    // The index (0 to 8) of the first place that shows `id`, or -1.
    int checkRewardHaveShow(int id) const;
    bool checkCollisionTarget(mv::Node* node) const;
    void showToPut(bool flag);
    void moveDish(bool flag);
    void listScroll();
    void resetListView();

protected:
    RewardShowForm();

private:
    void createUI();
    void createItemLists();
    void buildCell(mv::Widget* templateCell, mv::ListView* list, const Rewards* record);
    void scrollListPercent(float dt);
    void onTouchSelectItem(mv::Ref* sender, mv::TouchEventType type);
    void onTouchRewardItem(mv::Ref* sender, mv::TouchEventType type);
    void onTouchShowItem(mv::Ref* sender, mv::TouchEventType type);
    void onClickedType(mv::Ref* sender);
    void onTouchScrollCallBack(mv::Ref* sender, mv::ScrollEventType type);
    // The tap on a title or border icon; `byChild` false when a refresh repeats it, which then
    // only applies what has become available and never opens the unlock popup by itself.
    void chooseTitleOrBorder(mv::Widget* icon, bool byChild);
    void dropPlacedObject(mv::Widget* place, int id);
    mv::Widget* placeAt(int k) const;
    mv::Widget* placeMarkerAt(int k) const;
    mv::Vec2 toyPotPosition() const;
    void holdPicture(int rewardId);
    void gotoPrepareMatch(SimpleDialogButtonEnum button);

    mv::Node* m_root = nullptr;
    mv::ImageView* m_border = nullptr;
    mv::ImageView* m_title = nullptr;
    mv::ImageView* m_held = nullptr;
    std::vector<mv::ListView*> m_lists;
    std::vector<mv::Widget*> m_cells;
    std::array<SAVE_ID, 9> m_places{};
    mv::Widget* m_upArrow = nullptr;
    mv::Widget* m_downArrow = nullptr;
    int m_currentTab = 0;
    int m_scrollPercent = 100;
    mv::Widget* m_dish = nullptr;
    mv::Widget* m_lastTitleOrBorder = nullptr;
    mv::Widget* m_shelf = nullptr;
    mv::Widget* m_badges[2] = {};
};
