#pragma once

#include <functional>

#include "GUI/Form.h"

// The value a choice dialog hands its callback: the tag of the button that closed it, as the
// layout sets it. "Btn_No" and "Btn_Close" carry values no caller acts on.
enum SimpleDialogButtonEnum : int {
    SimpleDialog_Closed = 0,
    SimpleDialog_Yes = 1,
    SimpleDialog_Again = 2,
    SimpleDialog_Continue = 3,
    SimpleDialog_Ok = 4,
    SimpleDialog_No = 5,
    SimpleDialog_Close = 6,
};

// The dialog of the eating contest and the prize shelf ("ui/UI_Simple_Dialog.csb", window id 42),
// over the running scene at z 10, with one panel per mode: 0 sell (a message and a price, Yes and
// No), 1 result (Again, Continue), 2 reward (the medal and the prize, Again, Continue), 3 join game
// (a message, Ok and Close). The reward dialog grants the prize stored in Player when it is built,
// before any button, once. A button closes the dialog; the callback gets the button's value at the
// end of the closing animation; the first button wins.
class SimpleDialog : public Form {
public:
    using Callback = std::function<void(SimpleDialogButtonEnum)>;

    static SimpleDialog* createSellDialog(int msgID, int price, Callback callback);
    static SimpleDialog* createResultDialog(Callback callback);
    static SimpleDialog* createRewardDialog(Callback callback);
    static SimpleDialog* createJoinGameDialog(int msgID, Callback callback);

    bool init() override;
    void onEnter() override;
    // Sound 52 and the closing animation; the callback gets the last button's value (0 for none).
    void closeForm(mv::Ref* sender) override;

    virtual int getMsgID() const { return msgID; }
    virtual void setMsgID(int id) { msgID = id; }
    virtual int getPrice() const { return price; }
    virtual void setPrice(int coins) { price = coins; }
    virtual const Callback& getCallback() const { return callback; }
    virtual void setCallback(Callback function) { callback = std::move(function); }
    virtual int getDialogMode() const { return dialogMode; }
    virtual void setDialogMode(int mode) { dialogMode = mode; }

protected:
    SimpleDialog();

private:
    static SimpleDialog* make(int mode, int msgID, int price, Callback callback);
    void createUI();
    void buildSellPanel(mv::Node* panel);
    void buildRewardPanel(mv::Node* panel);
    void grantReward(mv::Node* panel);
    void bindButton(mv::Widget* button);
    void closeWithAnswer();

    int msgID = 0;
    int price = 0;
    Callback callback;
    int dialogMode = 0;
    mv::Node* m_root = nullptr;
    int pressedButton = SimpleDialog_Closed;
};
