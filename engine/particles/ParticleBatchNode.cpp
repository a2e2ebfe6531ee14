/*
 * Guards what may join a batch: both addChild overrides pass the child through accepts and go on
 * to Node only when it agrees. A refused child is logged and left unattached, so the caller still
 * has to deal with it.
 */
#include "engine/particles/ParticleBatchNode.h"

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"

namespace mv {

ParticleBatchNode* ParticleBatchNode::create(std::string_view textureFile, int capacity) {
    Texture* texture = TextureCache::getInstance().addImage(textureFile);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture* texture, int capacity) {
    if (!texture)
        return nullptr;
    auto* batch = new ParticleBatchNode();
    if (!batch->init()) {
        batch->release();
        return nullptr;
    }
    batch->m_texture = texture;
    batch->m_capacity = capacity;
    batch->autorelease();
    return batch;
}

bool ParticleBatchNode::accepts(Node* child) {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system) {
        logError("ParticleBatchNode: only particle systems can be added");
        return false;
    }
    // Runs before the comparison below, so a system without a texture adopts the batch's and
    // passes.
    if (!system->getTexture())
        system->setTexture(m_texture.get());
    if (system->getTexture() != m_texture.get()) {
        logError("ParticleBatchNode: a particle system with another texture is not added");
        return false;
    }
    // Capacity is a reporting threshold, not a limit: 300 particles held plus 250 new make 550,
    // which is logged against 500 and still added. The cast relies on accepts having admitted the
    // existing children.
    int total = system->getTotalParticles();
    for (Node* other : getChildren())
        total += static_cast<ParticleSystem*>(other)->getTotalParticles();
    if (total > m_capacity)
        logInfo("ParticleBatchNode: %d particles over a capacity of %d", total, m_capacity);
    return true;
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (accepts(child))
        Node::addChild(child, localZOrder, tag);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, std::string_view name) {
    if (accepts(child))
        Node::addChild(child, localZOrder, name);
}

}  // namespace mv
