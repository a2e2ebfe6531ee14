#pragma once

#include <string>
#include <vector>

#include "Entity/DecorationData.h"
#include "GUI/Game/Forms/StepForm.h"

class DecoRender;
class DecorationNode;
namespace mv {
class ListView;
class Touch;
class Widget;
}  // namespace mv

// The decorating step (window id 16, "ui/UI_Decorate.csb"): the product of the order sits on a
// dish; a row of tabs at the top opens one list of items at the right edge: the creams, then the
// chocolates, candies, nuts and fruit and faces. A cream recolours the product and shows Finish;
// every other item puts one more piece at the product's centre, selected, so that it can be turned
// and scaled at once (see DecorationNode for the gestures). A piece let go outside the product's
// collision panel falls away. Finish stores the cream and every piece still on the product in the
// order and leads to the box choice. A locked item opens the coin unlock popup and is applied as
// soon as it is unlocked.
//
// `step=` is "tab:T,cream:C,pieces:P,finished:F": the open tab (0 the creams), whether a cream is
// chosen (0 or 1), the pieces on the product and whether Finish was pressed.
class DecorateForm : public StepForm {
public:
    // The tabs in the order of "config/Decorate.json"; the first recolours, the others add pieces
    // of the ItemData kind equal to their index.
    enum Tab : int { kCreamTab = 0, kChocolateTab = 1, kCandyTab = 2, kNutFruitTab = 3, kFaceTab = 4 };
    // The icons of the tabs and of every tab's items, which the screen loads as it is built: what
    // the loading screen before it decodes besides the layout's pictures.
    static std::vector<std::string> firstPictures();
    static constexpr int kTabCount = 5;
    // How far below its place a piece dropped off the product falls, and how long it takes.
    static constexpr float kFallDistance = 200.0f;
    static constexpr float kFallSeconds = 0.4f;

    static DecorateForm* createInst();
    ~DecorateForm() override;

    bool init() override;
    // "ENotify_UnlockDecorate": the lock marks again, then the item that opened the popup.
    void refresh(mv::Ref* object) override;
    // Finish: the pieces are stored once, however often the button is pressed afterwards.
    void showResultLayer(mv::Widget* button) override;
    void cancelGuid() override;

    int getCurrentTab() const { return m_currentTab; }
    DecoRender* getProductPicture() const { return m_render; }
    const std::vector<DecorationData>& getPlacedPieces() const { return m_placed; }
    mv::ListView* getItemList(int tab) const;
    // The item cell of record position `index` in the tab's list; null out of range.
    mv::Widget* getItemCell(int tab, size_t index) const;
    mv::ListView* getTabList() const { return m_typeList; }
    mv::Widget* getTabCell(int tab) const;
    mv::Widget* getTabMark(int tab) const;
    mv::Widget* getFinishButton() const { return m_finishButton; }
    mv::Widget* getCollisionPanel() const { return m_collision; }
    bool isFinished() const { return m_finished; }

    void onClickedDecorate(mv::Widget* icon);
    void onClickedItem(mv::Widget* icon);

protected:
    DecorateForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    void initModel();
    bool createDecorates();
    void showOpenList();
    void listScroll();
    void scrollListPercent();
    void onTouchTypeScroll(int type);
    void onTouchItemScroll(int type);
    void refreshLocks();
    void chooseCream(int creamID);
    void addPiece(int category, int itemID);
    void onTouchDecorationItem(DecorationNode* piece, int event);
    bool checkCollisionTrash(const mv::Node* piece) const;
    void checkContainTypeItem(const DecorationNode* piece);
    void dropPiece(DecorationNode* piece);
    void addItemsDataToDc();

    mv::Node* m_root = nullptr;
    std::vector<mv::ListView*> m_itemLists;
    mv::Widget* m_collision = nullptr;
    mv::ListView* m_typeList = nullptr;
    int m_currentTab = kCreamTab;
    int m_modelID = 0;
    mv::Vec2 m_centre;
    DecoRender* m_render = nullptr;
    std::vector<DecorationData> m_placed;
    std::vector<std::vector<mv::Widget*>> m_cells;
    std::vector<mv::Widget*> m_tabCells;
    std::vector<mv::Widget*> m_tabMarks;
    mv::Widget* m_finishButton = nullptr;
    mv::Node* m_typeHints[2] = {nullptr, nullptr};
    mv::Node* m_itemHints[2] = {nullptr, nullptr};
    mv::Node* m_itemsPanel = nullptr;
    int m_scrollPercent = 100;
    mv::Widget* m_lastItem = nullptr;
    int m_lastItemTab = kCreamTab;
    bool m_creamChosen = false;
    bool m_finished = false;
};
