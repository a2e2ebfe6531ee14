#pragma once

#include <functional>
#include <string>

#include "GUI/WindowId.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLookup.h"

namespace mv {
class ActionInterval;
class Event;
class EventListenerKeyboard;
class Scene;
}  // namespace mv

// How fast delayShowNode pops a node in: each of its three steps lasts 0.05, 0.1 or 0.15 s.
enum FORM_SHOW_SPEED : int {
    FORM_SHOW_SPEED_FAST = 0,
    FORM_SHOW_SPEED_NORMAL = 1,
    FORM_SHOW_SPEED_SLOW = 2,
};

// The base of every screen, dialog, overlay and popup of the game.
//
// A form is constructed with its fixed window id and is registered under it in UIManager for its
// whole life. While it is on stage it holds a keyboard listener for the back key (unless the
// subclass switched the back key off in its constructor), so the top-most form on stage takes the
// key, stops it and acts by its own id. Subclasses build no widgets in the constructor: init()
// calls Form::init() first and builds only when it succeeded.
//
// Factory convention: a static createInst() allocates the form, calls init(), and returns it
// auto-released, or releases it and returns null when init() failed.
//
// Timed work (delayExecute and the animations below) runs as actions on a node, so it dies with
// the node: nothing of a removed screen runs later.
//
// A form that cannot build itself (a layout it loads with loadLayout is missing or broken) is not
// shown, whenever it builds: show() does not add it, and a popup (a form at the popup z order, or
// the child of another form) already on stage hides at once, stops taking the back key and leaves
// its parent at the next frame, so the screen below goes on working. Each such failure is logged.
// A screen keeps its place: its scene has nothing else to show.
class Form : public mv::Layer {
public:
    using Callback = std::function<void()>;
    using NodeCallback = std::function<void(mv::Node*)>;
    using SubWindowCallback = std::function<void(bool)>;

    // Where dialogs and popups lie, over the screens and overlays of any scene.
    static constexpr int kPopupZOrder = 10;

    explicit Form(WINDOW_ID id);
    ~Form() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Every key release that reaches the form's listener; only the back key does anything.
    virtual void onKeyReleased(mv::KeyCode code, mv::Event* event);

    virtual Form* getOwnerForm() const { return m_ownerForm; }
    virtual void setOwnerForm(Form* owner) { m_ownerForm = owner; }
    virtual bool getIsFinishOperation() const { return m_isFinishOperation; }
    virtual void setIsFinishOperation(bool finished) { m_isFinishOperation = finished; }
    virtual mv::Node* getPictureRender() { return nullptr; }
    // The host's offer-wall reward (the payload is an mv::Integer amount), reached through
    // addOfferWallListener, which the screens that open the offer wall call while on stage: a
    // positive amount is added to the coins and shown in an obtained popup; 0 or less credits
    // nothing.
    virtual void offerWallReward(mv::Ref* object);
    // The host reports a watched rewarded video (see showRewardVideo for who is paid).
    virtual void watchVideoSuccess(mv::Ref* object);
    // Grants the reward of an accepted video; `key` names what it grants. Nothing in Form.
    virtual void finishVideoWatch(const std::string& key);
    virtual void refresh(mv::Ref* object);
    virtual void closeForm(mv::Ref* object);
    virtual void refreshTips(mv::Ref* object);

    WINDOW_ID getWindowID() const { return m_windowId; }
    // The director's window size as init() found it.
    const mv::Size& getWindowSize() const { return m_windowSize; }
    bool isBackKeyEnabled() const { return m_backKeyEnabled; }
    // Adds the form over the running scene at the popup z order (10), the way dialogs and popups
    // show; logs and does nothing when no scene runs.
    void show();

    // ---- animations; "stop" means every action of the node is stopped first. Null nodes are
    // ignored by every operation.
    // Pressed-button squash: (1.3, 0.7), (0.7, 1.3), (1, 1), 0.1 s each, then the callback.
    static void ButtonAction(mv::Node* node, Callback callback = {});
    // The same with (1.2, 1.2), (0.8, 0.8), (1, 1).
    static void ButtonAction2(mv::Node* node, Callback callback = {});
    // The one press-and-release rule of the game's buttons: a touch on the widget squashes it
    // (ButtonAction) and plays the tap (sound 50); a release over it runs `onReleased`. Pass
    // squash false for a widget that acts on release without the feedback.
    using ReleaseAction = std::function<void(mv::Widget* widget)>;
    static void bindPressButton(mv::Widget* widget, ReleaseAction onReleased, bool squash = true);
    // The same rule inside a touch handler of the widget's own signature: gives the feedback on
    // began and answers true on ended, when the handler acts.
    static bool isPressReleased(mv::Ref* sender, mv::TouchEventType type, bool squash = true);
    // A button that waits to be pressed: the squash, then 1 s of rest, forever.
    static void RepeatButtonAction(mv::Node* node);
    // Scale to 1.1 over 1 s and back over 1 s, forever.
    static void ButtonBreathAction(mv::Node* node);
    // Scale to a (exponential ease-in) then to b (exponential ease-out), t seconds each; forever
    // when `repeat`.
    static void PulseNode(mv::Node* node, float scaleA, float scaleB, float seconds, bool repeat,
                          bool stopFirst);
    static void NodeElasticAppear(mv::Node* node, Callback callback, float delay);
    static void NodeElasticDisAppear(mv::Node* node, Callback callback, float delay);
    // Auto-released actions: the bounce-in from scale 0 and the bounce-out to scale 0.
    static mv::ActionInterval* genBounceShowAction();
    static mv::ActionInterval* genBounceDisappearAction();

    // ---- timing
    // Runs the callback after the delay, as an action on the node (dropped when the node leaves
    // the stage first). A widget's touch is off meanwhile and back on just before the callback.
    static void delayExecute(mv::Node* node, float seconds, Callback callback);
    static void delayExecuteWithNode(mv::Node* node, float seconds, NodeCallback callback);
    // Touch off now, back on after the delay: every button press, against double taps.
    static void delayEnableWidget(mv::Node* widget, float seconds);
    // Scale 0, then after the delay 1.3, 0.9, 1 at the speed's pace; then breathing when asked.
    static void delayShowNode(mv::Node* node, float delay, FORM_SHOW_SPEED speed, bool breathe);

    // ---- popups
    // Opening: the dialog widget (a descendant of root) from scale 0 to 1.05 to finalScale.
    static void showFormAction(mv::Node* root, const std::string& panelName, const std::string& dialogName,
                               float finalScale);
    // Closing: the dialog widget shrinks away (0.3 s), then the callback runs with it, then this
    // form leaves its parent (removeForm) or the dialog widget's parent leaves its own. A form
    // closes once: while it is closing, and when no dialog widget of that name exists, nothing
    // happens and false is returned. A form that stays (it closed one of its own layers) can close
    // the next one once the first has gone.
    bool closeFormAction(mv::Node* root, bool removeForm, const std::string& panelName,
                         const std::string& dialogName, NodeCallback callback = {});
    bool isFormClosing() const { return m_closing; }
    // Horizontal stretch-in from x scale 0, then the callback.
    static void elasticPanelAction(mv::Node* node, Callback callback);

    // ---- layout helpers
    // Moves the node back to the point kept in its tag data (at once for 0 seconds or less).
    static void restoreWidgetPosition(mv::Node* node, float seconds);
    // Touch off, back home, then touch on, visible, opaque, and its child tagged 1000 removed.
    static void restoreAndDisableWidget(mv::Node* widget, float seconds, float unused);
    // A self-removing particle system at the widget's centre (z 10), or on a node at a point.
    static void addParticleOnWidget(const std::string& plist, mv::Node* widget);
    static void addParticleOnNode(const std::string& plist, mv::Node* node, const mv::Vec2& position, int z);
    static void hideWidgetItem(mv::Node* node);
    // The end of a preparation task (desk, fruit, toys): the done sound and sparkle at the
    // window's centre, and 2 s later the well-done popup, whose close hides the hints, returns to
    // the hall and only then posts `notification`, so the hall has entered before it hears it.
    void playTaskEndSequence(const char* notification);
    static void showWidgetItem(mv::Node* node);
    // Descendants (deep lookup) by name.
    static void showSubWidgetByName(mv::Node* root, const std::string& name);
    static void hideSubWidgetByName(mv::Node* root, const std::string& name);
    // Direct children by name.
    static void showSubNodeByName(mv::Node* node, const std::string& name);
    static void hideSubNodeByName(mv::Node* node, const std::string& name);
    static mv::Widget* getChildWidgetByName(mv::Node* root, const std::string& name);

    // ---- building from layout files
    // The layout's root node (auto-released), or null with a log line naming this form; the form
    // then cannot build itself (see the rule above).
    mv::Node* loadLayout(const std::string& file);
    // The same for a layout the form does well without (an effect): a failure only logs.
    mv::Node* loadOptionalLayout(const std::string& file) const;
    // A popup's layout, loaded as loadLayout does and added to the form: its backdrop
    // "Panel_Game" spans the window and its board "Img_Center" sits at the window's centre.
    mv::Node* loadPopupLayout(const std::string& file);
    // A new engine scene holding the form, for a screen that can also run as a scene of its own;
    // the scene is empty when the form could not be built (null).
    static mv::Scene* sceneWith(Form* form);
    bool cannotBuildItself() const { return m_buildFailed; }
    // The node of that name and type at or below `root` (depth-first), or null with a log line
    // naming this form and the missing widget.
    template <typename T = mv::Widget>
    T* seekWidget(mv::Node* root, const std::string& name) const {
        return mv::seekWidget<T>(root, name, ownerName());
    }
    // How log lines name this form: "window <id>".
    std::string ownerName() const;

    // ---- rewarded videos
    // Offers a video for `placement` (what it grants): the watch-video dialog first; when the
    // child takes it and a video is ready the video starts for that placement, otherwise the
    // "no video" message shows. The button is not used.
    void playVideo(const std::string& placement, mv::Node* button);
    // Starts a video for `placement` at once. The form is paid (finishVideoWatch) only for the
    // latest video started anywhere in the game, once, and only while its placement is armed: a
    // video started for anything else disarms older offers.
    void showRewardVideo(const std::string& placement);
    // Starts a rewarded video that pays no form (the navigation overlay's video icon). Every
    // rewarded video of the game starts through this or showRewardVideo.
    static void beginRewardVideo();
    const std::string& getVideoPlacement() const { return m_videoPlacement; }
    void addVideoListener();
    void removeVideoListener();
    void addOfferWallListener();
    void removeOfferWallListener();
    // Videos offered through playVideo during this run.
    static int _iVideoPlayCount;

    // ---- interstitial adverts
    void showPopAD(float delay);
    void showRandomPopAD(float delay);
    void showNormalPopAD();
    void showNormalPopADInstant();

    // ---- mini-games: opens them over the running scene; when they return, a won game pays 50
    // coins with an obtained popup on this form, and `done` runs 0.1 s after the return (it
    // restarts the music of the screen).
    void playMiniGame(bool showBannerOnLeave, Callback done);

    // ---- other services
    // Hides the widget's "Img_RedDot" and shows it again 5 s after the last call.
    static void delayShowReddot(mv::Node* widget);
    // A window-sized panel at z 10 that takes every touch aimed at the form below it.
    void setFormTouchDisEnabled();
    // 0.5 s of rest, then a 0.5 s move of the node to the target's position, then `done`. The
    // picture is not used.
    void playItemEnterAnimation(const std::string& picture, mv::Node* target, mv::Node* node, Callback done);
    void setSubWindowCallback(SubWindowCallback callback) { m_subWindowCallback = std::move(callback); }
    const SubWindowCallback& getSubWindowCallback() const { return m_subWindowCallback; }
    void addUnlockTipsListenter();
    void removeUnlockTipsListenter();

protected:
    // Subclasses that never take the back key (the two overlays) switch it off in their
    // constructors.
    void setBackKeyEnabled(bool enabled) { m_backKeyEnabled = enabled; }

private:
    void stopTakingTheBackKey();
    // A popup that cannot build itself leaves the stage (see the rule above).
    void stepAsideWhenBroken();
    bool isPopup() const;

    mv::RefPtr<mv::EventListenerKeyboard> m_backKeyListener;
    Form* m_ownerForm = nullptr;
    bool m_isFinishOperation = false;
    WINDOW_ID m_windowId;
    mv::Size m_windowSize;
    std::string m_videoPlacement;
    // Which rewarded video the placement waits for (see showRewardVideo); 0 when none.
    unsigned m_videoTicket = 0;
    bool m_backKeyEnabled = true;
    bool m_tipsListening = false;
    bool m_closing = false;
    bool m_buildFailed = false;
    bool m_steppingAside = false;
    SubWindowCallback m_subWindowCallback;
};
