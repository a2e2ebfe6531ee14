#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace mv {

class PlistValue;

// A particle emitter read from a property list (docs/particle-format.md lists the keys). It
// emits `totalParticles / life` particles a second while active, for `duration` seconds (-1:
// forever), moves them in gravity or radial mode, fades their colour and size from start to end
// and draws each as a textured quad. Positions are kept free (in the world: moving the emitter
// leaves living particles behind), relative (to the emitter's parent) or grouped (they move
// with the emitter). It runs while on stage. With auto-removal it leaves its parent once it has
// stopped and its last particle has died.
//
// Random variances come from the particles' own generator, so that particles never shift the
// game's random draws; seedRandom makes runs repeat.
class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;
    // The largest pool an emitter takes; a list asking for more (or for fewer than none) is rejected.
    static constexpr int kMaxTotalParticles = 10000;

    // Null (logged) when the file is missing or is not a particle list.
    static ParticleSystem* create(std::string_view plistFile);
    // An emitter set up in code, with room for `count` particles.
    static ParticleSystem* createWithTotalParticles(int count);
    static void seedRandom(long seed);

    bool initWithFile(std::string_view plistFile);
    // `folder` (ending in '/', or empty) is where the texture file name is looked up first.
    bool initWithDictionary(const PlistValue& dictionary, std::string_view folder);
    bool initWithTotalParticles(int count);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // Stops emitting; living particles play out.
    void stopSystem();
    // Starts again from the beginning, without particles.
    void resetSystem();
    bool isActive() const { return m_active; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    float getElapsed() const { return m_elapsed; }

    void setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    void setTexture(Texture* texture) { m_texture = texture; }
    Texture* getTexture() const { return m_texture.get(); }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    int getTotalParticles() const { return m_totalParticles; }
    void setTotalParticles(int count);
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getEmissionRate() const { return m_emissionRate; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    Mode getEmitterMode() const { return m_mode; }
    void setEmitterMode(Mode mode) { m_mode = mode; }
    PositionType getPositionType() const { return m_positionType; }
    void setPositionType(PositionType type) { m_positionType = type; }

    // What the emitter draws; a value with a variance is drawn in value ± variance per particle.
    struct Config {
        float life = 1, lifeVar = 0;
        float angle = 90, angleVar = 0;  // degrees, counter-clockwise from +x
        Vec2 sourcePosition, posVar;
        Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
        Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
        float startSize = 16, startSizeVar = 0;
        float endSize = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar = 0;
        float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;  // degrees, clockwise
        // Gravity mode.
        Vec2 gravity;
        float speed = 0, speedVar = 0;
        float radialAccel = 0, radialAccelVar = 0;
        float tangentialAccel = 0, tangentialAccelVar = 0;
        bool rotationIsDir = false;
        // Radial mode: particles circle the source, their radius going from start to end.
        float startRadius = 0, startRadiusVar = 0;
        float endRadius = START_RADIUS_EQUAL_TO_END_RADIUS, endRadiusVar = 0;
        float rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees
    };
    Config& config() { return m_config; }
    const Config& config() const { return m_config; }

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    void addParticle();
    Vec2 emitterOrigin() const;

    Config m_config;
    std::vector<Particle> m_particles;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    RefPtr<Texture> m_texture;
    BlendFunc m_blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    int m_totalParticles = 0;
    float m_duration = DURATION_INFINITY;
    float m_emissionRate = 0;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
    Mode m_mode = Mode::GRAVITY;
    PositionType m_positionType = PositionType::FREE;
};

}  // namespace mv
