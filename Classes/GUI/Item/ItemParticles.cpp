/*
 * Plays short particle effects at marker nodes inside an item's render. Each effect is a delayed
 * action that creates its particle only when the delay is over, so what the action needs is
 * captured in a form that lasts until then.
 */
#include "GUI/Item/ItemParticles.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace ItemParticles {
namespace {
constexpr int kParticleZOrder = 1;
constexpr float kPourDelay = 0.2f;
constexpr float kPourSeconds = 2.0f;
constexpr float kSprinkleDelay = 0.1f;
constexpr float kSprinkleSeconds = 0.5f;
constexpr int kSprinkleDots = 3;

std::string dotName(int n) {
    return "Img_Dot_" + std::to_string(n);
}
}  // namespace

void pourBetweenDots(mv::Node* render, const char* particleFile) {
    if (!render)
        return;
    // The references keep both dots valid until the delayed function reads their positions, even
    // if they leave the render meanwhile.
    mv::RefPtr<mv::Node> from = render->findDescendantByName(dotName(1));
    mv::RefPtr<mv::Node> to = render->findDescendantByName(dotName(2));
    if (!from || !to)
        return;
    // A copy of the name, because the caller's character pointer need not outlive this call.
    std::string file = particleFile;
    render->runAction(mv::Sequence::create(
        mv::DelayTime::create(kPourDelay), mv::CallFuncN::create([from, to, file](mv::Node* owner) {
            mv::ParticleSystem* pour = mv::ParticleSystem::create(file);
            if (!pour)
                return;
            owner->addChild(pour, kParticleZOrder);
            // The dots' positions are used without conversion, so they must be given in the
            // render's own coordinates.
            pour->setPosition(from->getPosition());
            // Delay and move add up: the particle hides about 2.2 s after the call.
            pour->runAction(mv::Sequence::create(mv::MoveTo::create(kPourSeconds, to->getPosition()),
                                                 mv::Hide::create()));
        })));
}

void sprinkleAtDots(mv::Node* render, const char* particleFile) {
    if (!render)
        return;
    std::string file = particleFile;
    for (int n = 1; n <= kSprinkleDots; ++n) {
        mv::Node* dot = render->findDescendantByName(dotName(n));
        // A missing dot skips only itself: with dots 1 and 3 present, two particles show.
        if (!dot)
            continue;
        // The action runs on the dot, so its function receives the dot; the render that takes the
        // particle has to be captured separately.
        mv::RefPtr<mv::Node> owner = render;
        dot->runAction(mv::Sequence::create(
            mv::DelayTime::create(kSprinkleDelay), mv::CallFuncN::create([owner, file](mv::Node* spot) {
                mv::ParticleSystem* sugar = mv::ParticleSystem::create(file);
                if (!sugar)
                    return;
                owner->addChild(sugar, kParticleZOrder);
                sugar->setPosition(spot->getPosition());
                sugar->runAction(
                    mv::Sequence::create(mv::DelayTime::create(kSprinkleSeconds), mv::Hide::create()));
            })));
    }
}

}  // namespace ItemParticles
