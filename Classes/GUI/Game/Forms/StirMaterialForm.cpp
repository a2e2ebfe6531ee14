#include "GUI/Game/Forms/StirMaterialForm.h"

#include <new>

#include "engine/base/Factory.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr float kHintDelay = 2.0f;
constexpr const char* kDoughAnimation = "huomian";
// The dough sits a little above the still picture it replaces.
constexpr float kSkeletonRaise = 10.0f;
constexpr float kFirstFramePause = 0.01f;

}  // namespace

StirMaterialForm::StirMaterialForm() : StirStepForm(WINDOW_STIR_MATERIAL, WINDOW_ROLLING, kHintDelay) {}

StirMaterialForm* StirMaterialForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) StirMaterialForm());
}

bool StirMaterialForm::init() {
    return StirStepForm::init() && createUI();
}

bool StirMaterialForm::createUI() {
    if (!createStirScreen())
        return false;
    m_progress = seekWidget<mv::LoadingBar>(getRoot(), "Loading_Bar");
    if (m_progress)
        m_progress->setPercent(0);
    setSkeleton(mv::SkeletonAnimation::createWithFiles("skeleton/huomian/huomian.json",
                                                       "skeleton/huomian/huomian.atlas", 1.0f),
                getBowlPicture()->getPosition() + mv::Vec2{0, kSkeletonRaise});
    mv::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton)
        return false;
    if (mv::Node* fruit = getFruitPicture())
        fruit->setVisible(false);
    setStirTrack(skeleton->setAnimation(0, kDoughAnimation, false));
    delayExecute(this, kFirstFramePause, [this] { pauseAni(); });
    // The dough is ready to stir at once: the tools wake up and the dough's skeleton replaces its
    // still picture, paused at its first frame.
    setToolsTouchable(true);
    getBowlPicture()->setVisible(false);
    skeleton->setVisible(true);
    showGuid();
    return true;
}

void StirMaterialForm::onStirringEnded() {
    StirStepForm::onStirringEnded();
    if (m_progress)
        m_progress->setPercent(100);
}
