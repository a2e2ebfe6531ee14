/*
 * Builds an auto-released particle node from a file name, then keeps that name so cloneSelf() can
 * run create() again.
 */
#include "engine/layout/LayoutParticle.h"

namespace mv {

LayoutParticle* LayoutParticle::create(const std::string& plistFile) {
    auto* node = new LayoutParticle();
    if (!node->initWithFile(plistFile)) {
        node->release();
        return nullptr;
    }
    node->m_file = plistFile;
    node->autorelease();
    return node;
}

Node* LayoutParticle::cloneSelf() const {
    return create(m_file);
}

}  // namespace mv
