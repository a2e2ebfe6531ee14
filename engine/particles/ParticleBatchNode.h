#pragma once

#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace mv {

// Holds particle systems that share one texture, so that their quads go to the renderer as one
// batch. A child that is not a particle system, or uses another texture, is refused (logged);
// a system without a texture takes the batch's.
class ParticleBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 500;

    // Null (logged) when the picture is missing.
    static ParticleBatchNode* create(std::string_view textureFile, int capacity = kDefaultCapacity);
    static ParticleBatchNode* createWithTexture(Texture* texture, int capacity = kDefaultCapacity);

    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    using Node::addChild;

    Texture* getTexture() const { return m_texture.get(); }
    int getCapacity() const { return m_capacity; }

protected:
    ParticleBatchNode() = default;

private:
    bool accepts(Node* child);

    RefPtr<Texture> m_texture;
    int m_capacity = kDefaultCapacity;
};

}  // namespace mv
