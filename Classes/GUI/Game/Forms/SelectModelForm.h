#pragma once

#include <functional>
#include <vector>

#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

class DonutModel;
namespace mv {
class ImageView;
class Widget;
}  // namespace mv

// The order popup (window id 37, "ui/UI_Select_Mode.csb"), opened by the hall over itself for a
// tapped customer: the customer enlarged with a bubble of the wished model in the wished colour,
// and six models to choose from. Each model is free, locked until a game day (the day-lock tip
// opens), or priced in coins (the coin unlock popup opens; after a spend "ENotify_UnlockModel"
// refreshes the slots and the next tap chooses it). Choosing an available model sets Player's
// model and reports 1; "Btn_Close" reports -1 and "Btn_Exit" (refusing the order) 0.
//
// Use: createInst(), setResultListener(), show(). The listener runs once, when the closing
// animation ends and before the popup removes itself; from the moment the popup starts closing
// its buttons take no touch. The layout is read in init (a missing layout fails it); the popup is
// built when it enters the scene, and the customer shows 0.5 s later.
class SelectModelForm : public Form {
public:
    using ResultListener = std::function<void(int result)>;
    enum Result : int { kClosed = -1, kRefused = 0, kModelChosen = 1 };
    // What a model's slot shows, in the order the rules are tested.
    enum class SlotState { DayLocked, Owned, Priced };
    // The six models of the popup, ids 1 to 6.
    static constexpr int kModelCount = 6;

    static SelectModelForm* createInst();
    ~SelectModelForm() override;

    bool init() override;
    void onEnter() override;
    void refresh(mv::Ref* sender) override;
    void closeForm(mv::Ref* sender) override;

    void setResultListener(ResultListener listener) { setCallback(std::move(listener)); }
    virtual ResultListener getCallback() const { return m_listener; }
    virtual void setCallback(ResultListener listener) { m_listener = std::move(listener); }

    // The game day the rules count with: the saved day, at least 1.
    static int currentGameDay();
    // The slot of a model on that day. A model whose IsLock is 0 is granted first (its key is set
    // for good), so it shows as owned once its day has come.
    static SlotState slotState(const DonutModel& model, int day);

protected:
    SelectModelForm();

private:
    void createUI();
    void initCakeModel(bool building);
    void showCustomer();
    void playCustomerVoice(int roleId);
    void onClickedCakeModel(mv::Widget* button);
    void setItemsDelayEnable();
    void bindCloseButton(const char* name, int result);
    // Starts the closing animation; the listener gets `result` at its end.
    void close(const char* panelName, int result);

    ResultListener m_listener;
    mv::RefPtr<mv::Node> m_layout;
    mv::Node* m_root = nullptr;
    mv::ImageView* m_bubble = nullptr;
    mv::ImageView* m_cakeIcon = nullptr;
    mv::ImageView* m_cakeIconUp = nullptr;
    mv::ImageView* m_assist = nullptr;
    std::vector<mv::Widget*> m_modelButtons;
    std::vector<mv::Widget*> m_closeButtons;
};
