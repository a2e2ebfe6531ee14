#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widget.h"

class Path;
class Role;
class RoleAction;

namespace mv {
class ImageView;
}

// One character of the role table as an animated skeleton: in the hall a customer who walks in
// along a path, waits with a wish bubble (the wished model in the wished colour), plays an idle
// gesture every 10 s, reacts to a tap, accepts or refuses and walks out again; on the order popup,
// the till, the grading popup and the contest an animated figure (waiting, eating, the results).
//
// Every animation is a numbered action of the role's action table. "Once, then 0": track 0 plays
// the action without looping and standing (action 0) is queued after it, looped.
//
// The node follows the engine's life cycle: what is set up before it enters the scene (a walk, the
// bubble, a loop) starts when it enters, since actions and the skeleton's time run on stage only.
class RoleArmature : public mv::SkeletonAnimation {
public:
    using TouchCallback = std::function<void(mv::Ref* sender, mv::TouchEventType type)>;

    enum RoleStatusValue { kCreated = 0, kWalking = 1, kReady = 2, kAtCounter = 3 };
    // The tag of the repeating idle, wait and counter loops; a new walk stops it and nothing else.
    static constexpr int kLoopTag = 10000;
    // The counter's path, walked by startGoOutDoor and stood on by finishJobAndGotoBar.
    static constexpr int kCounterPath = 9;
    // Walking speed on a path, design units a second.
    static constexpr float kWalkSpeed = 150;
    static constexpr const char* kBubbleLayout = "ui/UI_Role_Dialog.csb";

    // A character of `role` with its skeleton at the data scale; null when the role is null or its
    // files do not load (logged).
    static RoleArmature* create(const Role* role, float scale);

    ~RoleArmature() override;
    bool init() override;

    const Role* getRole() const { return m_Role; }
    void setRole(const Role* role) { m_Role = role; }
    void setRoleAction(const RoleAction* action) { m_RoleAction = action; }
    const RoleAction* getRoleAction() const { return m_RoleAction; }

    void setGoPathID(int id) { m_GoPathID = id; }
    void setGobackPathID(int id) { m_GobackPathID = id; }
    int getRoleStatus() const { return m_RoleStatus; }
    void ready() { m_RoleStatus = kReady; }
    int getModuleID() const { return m_ModuleID; }
    void setModuleID(int id) { m_ModuleID = id; }
    int getWindowID() const { return m_WindowID; }

    // The star grade playRateStarAnimation shows (1 to 3; 1 until set).
    int getStarGrade() const { return m_StarGrade; }
    void setStarGrade(int grade) { m_StarGrade = grade; }

    // The wished model, drawn in the bubble (a model the table lacks hides the bubble's item).
    void setModelID(int id);
    int getModelID() const { return m_ModelID; }
    // The wished colour, drawn between the two model pictures of the bubble.
    void setAssistID(int id);
    int getAssistID() const { return m_AssistID; }

    void setTouchCallback(TouchCallback callback) { m_TouchCallback = std::move(callback); }
    void setTouchEnabled(bool enabled) { m_TouchEnabled = enabled; }
    bool isTouchEnabled() const { return m_TouchEnabled; }
    bool getIsStand() const { return m_IsStand; }
    void setIsStand(bool stand) { m_IsStand = stand; }
    bool getIsContent() const { return m_Content; }
    bool getIsWalkDone() const { return m_WalkDone; }
    bool getIsGoingBack() const { return m_GoingBack; }

    mv::Widget* getBody() const { return m_Body; }
    mv::ImageView* getDialog() const { return m_Dialog; }
    mv::ImageView* getTips() const { return m_Tips; }
    const Path* getCurrentStep() const { return m_CurrentStep; }

    // Walk path GoPathID, GobackPathID or the counter's path; ignored while a walk runs.
    void startGo();
    void startGoBack();
    void startGoOutDoor();
    // Does the next step of the path and schedules the one after it.
    void doAction();
    // Ends a walk under way at once at its last step, standing and ready.
    void finishWalkInstance();

    void acceptOrder();
    void denyOrder();
    // React, then walk out after 1 s.
    void happyAndGoBack();
    void denyAndGoBack();
    // The bubble and an idle gesture every 10 s.
    void idleAction();
    // No bubble, and the waiting animation every 10 s.
    void waitAction();
    // Shows the bubble, popping up and pulsing; `n` is kept for the callers and has no effect.
    void showDialog(int n);
    void hideDialog();
    void showTips();
    void hideTips();
    void showCheckoutDialog();
    void finishJobAndGotoBar();
    void playRateStarAnimation();
    void playEatAnimation();
    void stopEatAnimation();
    void playAnimationById(int id, bool loop);
    void playAnimation() {}

protected:
    RoleArmature(const Role* role, const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    void onTouchCallback(mv::Ref* sender, mv::TouchEventType type);
    void startWalk(int pathID, bool goingBack);
    // Plays an action on track 0; a pair missing from the action table changes nothing.
    bool playAction(int actionID, bool loop);
    void playActionOnce(int actionID);
    void runIdleGestureLoop();
    void placeAt(const Path& step);
    void removeWishPictures();
    mv::Node* bubbleItem() const;

    const Role* m_Role = nullptr;
    const RoleAction* m_RoleAction = nullptr;
    int m_GoPathID = -1;
    int m_GobackPathID = -1;
    int m_StarGrade = 1;
    int m_WindowID = 0;
    bool m_TouchEnabled = true;
    bool m_IsStand = false;
    const Path* m_CurrentStep = nullptr;
    std::vector<Path*> m_Steps;
    mv::Widget* m_Body = nullptr;
    mv::ImageView* m_Dialog = nullptr;
    mv::ImageView* m_Tips = nullptr;
    TouchCallback m_TouchCallback;
    // Children of the bubble's "Image_Item"; null whenever they are not on it, so nothing points at
    // a picture that was removed.
    mv::ImageView* m_ModelPicture = nullptr;
    mv::ImageView* m_ModelPictureCopy = nullptr;
    mv::ImageView* m_ColourPicture = nullptr;
    int m_RoleStatus = kCreated;
    int m_ModuleID = 0;
    bool m_Content = true;
    bool m_GoingBack = false;
    bool m_WalkDone = true;
    size_t m_StepIndex = 0;
    int m_ModelID = 0;
    int m_AssistID = 0;
    float m_Scale = 1;
};
