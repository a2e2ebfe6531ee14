#pragma once

#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace mv {
class ImageView;
class SkeletonAnimation;
class TrackEntry;
}  // namespace mv

// The base of the two stirring steps (the dough's and the icing's), on the layout
// "ui/UI_Stir_Material.csb": the child picks one of two tools (the Stirer records 1 and 2, each
// in the lock frame "ui/Node_ItemLock.csb" with its moving picture "ui/Node_Stierer<id>.csb") and
// moves it around in the bowl ("Panel_Bowl"); the screen's skeleton advances only while the tool
// moves there: the spoon (1) in slices of 0.1 s per burst of moves, the whisk (2) without pause
// from its first move inside until the finger lifts. A locked tool opens the coin unlock popup
// (one per press); after a spend "ENotify_UnlockStirer" hides its lock. When the stirring
// animation has played out, Next shows half a second later. `step=` is the stirred fraction.
class StirStepForm : public StepForm {
public:
    static constexpr int kTools = 2;

    ~StirStepForm() override;

    void onEnter() override;
    void onExit() override;
    void refresh(mv::Ref* sender) override;

    bool isStirringDone() const { return m_stirDone; }
    bool isAnimationRunning() const { return m_animRunning; }
    // How far the stirring animation has played, 0 to 1.
    float getStirFraction() const;
    const std::vector<mv::ImageView*>& getStirerPictures() const { return m_stirerPictures; }
    mv::SkeletonAnimation* getSkeleton() const { return m_skeleton; }

protected:
    StirStepForm(WINDOW_ID id, int nextWindow, float hintDelay);

    // Loads the layout with its Next button, lays out the dish, the bowl, the tools' shelf and the
    // fruit panel, and builds both tools (not touchable yet). False when the layout, the bowl or a
    // tool is missing.
    bool createStirScreen();
    // The skeleton that stirring advances, added to the bowl at z 2 at `position`.
    void setSkeleton(mv::SkeletonAnimation* skeleton, const mv::Vec2& position);
    // The entry of the stirring animation: its end is the end of the stirring.
    void setStirTrack(mv::TrackEntry* entry);
    void setToolsTouchable(bool touchable);
    void pauseAni();
    void resumeAni();
    // The stirring animation has played out: Next half a second later.
    virtual void onStirringEnded();

    mv::Node* getContainer() const { return m_container; }
    // The bowl's still picture ("Img_Effect"), where the hint's roll goes.
    mv::Node* getBowlPicture() const { return m_bowlPicture; }
    mv::Node* getFruitPicture() const { return m_fruitPicture; }

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool initStirer();
    void onTouchStirer(mv::ImageView* picture, mv::TouchEventType type);
    void onStirerMoved(mv::ImageView* picture);
    void sendStirerHome(mv::ImageView* picture, const mv::Vec2* dropAt);
    bool checkCollisionTarget(const mv::Node* picture) const;
    void armStirSound(float interval);
    void updateStirSound(float elapsed);
    void stopStirSound();
    void updateStirZorder(int tool);
    bool isToolLocked(int tool) const;

    mv::Node* m_container = nullptr;
    mv::Node* m_stirerPanel = nullptr;
    mv::Node* m_bowlArea = nullptr;
    mv::Node* m_bowlPicture = nullptr;
    mv::Node* m_fruitPicture = nullptr;
    mv::SkeletonAnimation* m_skeleton = nullptr;
    mv::RefPtr<mv::TrackEntry> m_track;
    std::vector<mv::ImageView*> m_stirerPictures;
    bool m_animRunning = false;
    bool m_stirDone = false;
    bool m_stirSoundArmed = false;
    int m_currentStirer = 0;
    mv::Vec2 m_lastTouch;
    bool m_moveStarted = false;
};
