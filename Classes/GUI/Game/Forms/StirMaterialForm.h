#pragma once

#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class Icing;
namespace mv {
class ImageView;
class LoadingBar;
class SkeletonAnimation;
class TrackEntry;
}  // namespace mv

// The dough stirring step (window id 10, "ui/UI_Stir_Material.csb"): the child picks one of two
// tools and moves it around in the bowl; the dough's skeleton ("skeleton/huomian") advances only
// while the tool moves inside the bowl: the spoon in slices of 0.1 s per move, the whisk without
// pause from its first move inside until the finger lifts. When the animation has played through
// once, Next leads to rolling. A locked tool opens the coin unlock popup (one per press); after a
// spend "ENotify_UnlockStirer" hides its lock. `step=` is the stirred fraction, 0 to 1.
class StirMaterialForm : public StepForm {
public:
    static constexpr int kTools = 2;

    static StirMaterialForm* createInst();
    ~StirMaterialForm() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void refresh(mv::Ref* sender) override;

    bool isStirringDone() const { return m_stirDone; }
    bool isAnimationRunning() const { return m_animRunning; }
    // How far the dough is stirred, 0 to 1.
    float getStirFraction() const;
    const std::vector<mv::ImageView*>& getStirerPictures() const { return m_stirerPictures; }
    mv::SkeletonAnimation* getSkeleton() const { return m_skeleton; }

protected:
    StirMaterialForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    bool initStirer();
    void initSkeletonAni();
    void initDropImgFruit();
    void playAni();
    void pauseAni();
    void resumeAni();
    void onTouchStirer(mv::ImageView* picture, mv::TouchEventType type);
    void onStirerMoved(mv::ImageView* picture);
    void sendStirerHome(mv::ImageView* picture, const mv::Vec2* dropAt);
    bool checkCollisionTarget(const mv::Node* picture) const;
    void armStirSound(float interval);
    void updateStirSound(float elapsed);
    void stopStirSound();
    void updateStirZorder(int tool);
    void onStirringEnded();
    bool isToolLocked(int tool) const;

    mv::Node* m_dish = nullptr;
    mv::Node* m_container = nullptr;
    mv::Node* m_stirerPanel = nullptr;
    mv::Node* m_bowlArea = nullptr;
    std::vector<mv::Node*> m_fruitPieces;
    mv::Node* m_fruitPicture = nullptr;
    mv::Node* m_doughPicture = nullptr;
    mv::SkeletonAnimation* m_skeleton = nullptr;
    mv::RefPtr<mv::TrackEntry> m_track;
    std::vector<mv::ImageView*> m_stirerPictures;
    const Icing* m_fruit = nullptr;
    mv::LoadingBar* m_progress = nullptr;
    bool m_animRunning = false;
    bool m_stirDone = false;
    bool m_stirSoundArmed = false;
    int m_currentStirer = 0;
    mv::Vec2 m_lastTouch;
    bool m_moveStarted = false;
};
