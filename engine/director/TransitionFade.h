#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace mv {

// Stands in as the running scene while one scene fades out to a colour and the next fades in.
// The incoming scene enters at the start (its actions run from then on); it receives
// onEnterTransitionDidFinish, and the outgoing one onExit and cleanup, when the fade is over.
// Touches are not delivered meanwhile.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* incoming, Scene* outgoing, Color3B color);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    Scene* getIncoming() const { return m_incoming.get(); }
    Scene* getOutgoing() const { return m_outgoing.get(); }
    bool isDone() const { return m_elapsed + 1e-4f >= m_duration; }
    // Called by the director when it takes the incoming scene over.
    void finish();

private:
    TransitionFade() = default;

    float m_duration = 1;
    float m_elapsed = 0;
    Color3B m_color;
    RefPtr<Scene> m_incoming;
    RefPtr<Scene> m_outgoing;
    bool m_finished = false;
};

}  // namespace mv
