/*
 * Ties a skeleton, its animation player and a scene node together. init() looks up the shared
 * armature data by name and builds the skeleton and the player from it; after that, update()
 * advances the player, which poses the skeleton, and draw() turns the pose into quads. Until
 * init() has succeeded these members may be null, which is why the other methods test them.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonDrawing.h"

namespace mv {

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature();
    if (armature->init(name)) {
        armature->autorelease();
        return armature;
    }
    // Drops the reference that came with new, so a failed armature is destroyed here.
    armature->release();
    return nullptr;
}

Armature::Armature() = default;

// Goes without reporting anything: nobody is told once the armature is gone.
Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    if (!Node::init())
        return false;
    std::shared_ptr<const ArmatureData> data = ArmatureDataManager::getInstance().getArmatureData(name);
    if (!data) {
        logError("armature \"%s\": no registered armature file has it", name.c_str());
        return false;
    }
    m_name = name;
    m_data = std::move(data);
    m_skeleton = std::make_unique<Skeleton>(m_data->skeleton);
    m_animation = std::make_unique<ArmatureAnimation>(*this, m_data);

    // The content size is what the setup pose covers.
    std::vector<SkeletonQuad> quads;
    collectSkeletonQuads(*m_skeleton, Color4F{}, quads, spriteFramePictureShape);
    if (!quads.empty()) {
        // Starts as an empty rectangle on a real corner; starting at (0, 0) would stretch the
        // bounds to the origin even when no picture reaches it. Only the size is kept, and without
        // visible quads the content size is left alone.
        Rect bounds{quads[0].corners[0], Size{}};
        for (const SkeletonQuad& quad : quads) {
            for (const Vec2& corner : quad.corners)
                bounds = bounds.unionWith(Rect{corner, Size{}});
        }
        setContentSize(bounds.size);
    }
    return true;
}

Vec2 Armature::getBoneWorldPosition(std::string_view boneName) const {
    int bone = m_data ? m_data->skeleton->findBone(boneName) : -1;
    if (bone < 0) {
        // A string_view need not end in a null character, so its length is passed along.
        logWarn("armature \"%s\": no bone \"%.*s\"", m_name.c_str(), static_cast<int>(boneName.size()),
                boneName.data());
        return {};
    }
    const AffineTransform& world = m_skeleton->getBones()[static_cast<size_t>(bone)].world;
    return {world.tx, world.ty};
}

std::vector<SkeletonQuad> Armature::collectQuads() const {
    return m_skeleton ? collectNodeQuads(*this, *m_skeleton) : std::vector<SkeletonQuad>{};
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    if (!m_animation || isPaused())
        return;
    // A movement callback may drop the last other reference to this armature while the player,
    // which it owns, is still running.
    RefPtr<Armature> keepAlive(this);
    m_animation->update(dt);
}

void Armature::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_skeleton)
        return;
    drawSkeletonQuads(renderer, nodeToWorld, collectQuads(), nullptr, nullptr);
}

}  // namespace mv
