#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGeometry.h"

namespace mv {

// A node showing one armature of a registered armature file (ArmatureDataManager). Its movements
// advance in the node's update, once per frame, so pausing the node freezes them. Movement
// callbacks run with the armature kept alive: one may remove it from its parent. Nothing is
// reported once the armature is destroyed.
//
// Game classes that are armatures derive from it and call init(name) from their factory.
class Armature : public Node {
public:
    // Null (logged) when no registered file has an armature of that name.
    static Armature* create(const std::string& name);

    ~Armature() override;
    using Node::init;
    // False (logged) when no registered file has the armature.
    virtual bool init(const std::string& name);

    ArmatureAnimation* getAnimation() const { return m_animation.get(); }
    const std::string& getArmatureName() const { return m_name; }
    Skeleton* getSkeleton() const { return m_skeleton.get(); }
    // A bone's origin in the node's space, as currently posed; (0, 0), logged, for an unknown bone.
    Vec2 getBoneWorldPosition(std::string_view boneName) const;

    // The visible pictures in the node's space, in draw order, tinted by the node's displayed colour
    // and opacity.
    std::vector<SkeletonQuad> collectQuads() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Armature();

private:
    friend class ArmatureAnimation;

    std::string m_name;
    std::shared_ptr<const ArmatureData> m_data;
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<ArmatureAnimation> m_animation;
};

}  // namespace mv
