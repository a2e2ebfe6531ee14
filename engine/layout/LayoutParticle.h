#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/NodeCloner.h"

namespace mv {

// The particle system of a layout: remembers its file so that copies of the layout (clones) emit
// the same.
class LayoutParticle : public ParticleSystem, public CloneableNode {
public:
    // Null (logged by the particle reader) when the file is missing or is not a particle list.
    static LayoutParticle* create(const std::string& plistFile);

    Node* cloneSelf() const override;

private:
    LayoutParticle() = default;

    std::string m_file;
};

}  // namespace mv
