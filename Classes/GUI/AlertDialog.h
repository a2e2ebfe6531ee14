#pragma once

#include <functional>

#include "GUI/Form.h"

// The value a message dialog hands its callback: the tag of the button that closed it.
enum AlertDialogButtonEnum : int {
    AlertDialog_Yes = 0,
    // Closed by closeForm without a button.
    AlertDialog_Closed = 1,
    AlertDialog_Ok = 2,
    AlertDialog_Video = 10,
    AlertDialog_Rate = 11,
};

// The game's message box ("ui/UI_MessageBox.csb", window id 2) over the running scene at z 10: a
// message of "config/Message.json" with Yes and No or one OK button (the message face), or with a
// watch-video or a rate button and a close button (the video and rate face). A button plays the
// closing animation, then the callback gets the button's value, then the dialog removes itself.
// The first button wins: once the dialog closes, later presses and closeForm do nothing.
//
// The confirm questions of the back navigation (messages 1, 10 and 13) also request an
// interstitial and, when the host has a native advert, make room for it below the dialog.
class AlertDialog : public Form {
public:
    using Callback = std::function<void(AlertDialogButtonEnum)>;

    // The message face; null when init fails.
    static AlertDialog* createDialog(int msgID, bool isConfirm, Callback callback);
    // Message 8 with the video button (value 10) and the close button, which calls nothing.
    static AlertDialog* createWatchVideoDialog(Callback callback);
    // Message 9 with the rate button (value 11, then the host's rate page) and the close button.
    static AlertDialog* createRateDialog(Callback callback);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Sound 52 and the closing animation; the callback gets the value of the last button pressed
    // (1 when none was).
    void closeForm(mv::Ref* sender) override;

    virtual int getMsgID() const { return msgID; }
    virtual void setMsgID(int id) { msgID = id; }
    virtual bool getIsConfirmButton() const { return isConfirmButton; }
    virtual void setIsConfirmButton(bool confirm) { isConfirmButton = confirm; }
    virtual const Callback& getCallback() const { return callback; }
    virtual void setCallback(Callback function) { callback = std::move(function); }
    virtual int getDialogMode() const { return dialogMode; }
    virtual void setDialogMode(int mode) { dialogMode = mode; }
    virtual int getDialogType() const { return dialogType; }
    virtual void setDialogType(int type) { dialogType = type; }
    virtual bool getIsAutoHideBanner() const { return isAutoHideBanner; }
    virtual void setIsAutoHideBanner(bool hide) { isAutoHideBanner = hide; }

    bool isNativeShown() const { return nativeShown; }
    bool isPopAdRequested() const { return requestPopAd; }

protected:
    AlertDialog();

private:
    static AlertDialog* make(int msgID, bool isConfirm, Callback callback, int mode, int type);
    void createUI();
    void bindAnswerButton(mv::Widget* button);
    // Starts the closing animation; with `answer` the callback runs at its end. False when the
    // dialog is already closing.
    bool startClosing(bool answer, std::function<void()> afterAnswer = {});

    int msgID = 0;
    bool isConfirmButton = false;
    Callback callback;
    int dialogMode = 0;
    int dialogType = 0;
    bool isAutoHideBanner = false;
    mv::Node* m_root = nullptr;
    mv::Widget* m_yesButton = nullptr;
    mv::Widget* m_noButton = nullptr;
    mv::Widget* m_okButton = nullptr;
    mv::Widget* m_videoButton = nullptr;
    mv::Widget* m_rateButton = nullptr;
    mv::Widget* m_closeButton = nullptr;
    int pressedButton = AlertDialog_Closed;
    bool nativeWithPop = false;
    bool requestPopAd = false;
    bool nativeShown = false;
};
