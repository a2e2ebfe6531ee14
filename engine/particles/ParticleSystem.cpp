/*
 * Turns a property list, or settings made in code, into a pool of moving particles drawn as
 * textured quads. Loading fills m_config; addParticle samples it once per particle and stores
 * start values with per-second deltas, so update only has to add delta times dt. Entering the
 * stage schedules update, which emits first and then ages and moves the pool; draw reads the pool
 * without changing it. Systems share one random generator, so the draws of one emitter shift those
 * of another.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {
// The fixed starting seed makes a run repeat even when seedRandom is not called.
Rand48& particleRandom() {
    static Rand48 generator(1);
    return generator;
}

// Uniform in [-1, 1).
float minusOneToOne() {
    return static_cast<float>(particleRandom().nextDouble() * 2.0 - 1.0);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Keeps the slash so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and a
// path without a slash gives an empty string.
std::string folderOf(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}
}  // namespace

void ParticleSystem::seedRandom(long seed) {
    particleRandom().setSeed(seed);
}

ParticleSystem* ParticleSystem::create(std::string_view plistFile) {
    auto* system = new ParticleSystem();
    if (system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    system->release();
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    auto* system = new ParticleSystem();
    if (system->initWithTotalParticles(count)) {
        system->autorelease();
        return system;
    }
    system->release();
    return nullptr;
}

bool ParticleSystem::initWithTotalParticles(int count) {
    if (!Node::init())
        return false;
    setTotalParticles(count);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// Lowering the count below the number of living particles removes none of them; update just emits
// nothing until enough have died. The emission rate is not recomputed here.
void ParticleSystem::setTotalParticles(int count) {
    m_totalParticles = std::clamp(count, 0, kMaxTotalParticles);
    m_particles.reserve(static_cast<size_t>(m_totalParticles));
}

bool ParticleSystem::initWithFile(std::string_view plistFile) {
    std::string full = FileUtils::getInstance().fullPathForFilename(plistFile);
    if (full.empty())
        return false;  // logged by FileUtils
    PlistValue root = PropertyList::loadFile(full);
    if (!root.isDict() || !root["maxParticles"].isNumber()) {
        logError("ParticleSystem: '%.*s' is not a particle list", static_cast<int>(plistFile.size()),
                 plistFile.data());
        return false;
    }
    if (!initWithDictionary(root, folderOf(full))) {
        logError("ParticleSystem: '%.*s' is not loaded", static_cast<int>(plistFile.size()),
                 plistFile.data());
        return false;
    }
    return true;
}

bool ParticleSystem::initWithDictionary(const PlistValue& d, std::string_view folder) {
    const double poolSize = d["maxParticles"].asDouble(0);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too. It
    // must precede the cast to int below, which is undefined for values int cannot hold.
    if (!(poolSize >= 0 && poolSize <= kMaxTotalParticles)) {
        logError("ParticleSystem: maxParticles %g is outside 0..%d", poolSize, kMaxTotalParticles);
        return false;
    }
    // Has to come before the emission rate is worked out, since that divides m_totalParticles by
    // the life.
    if (!initWithTotalParticles(static_cast<int>(poolSize)))
        return false;
    Config& c = m_config;
    // Without an explicit fallback a key falls back to 0, not to the default in Config: a list
    // without particleLifespan gets a life of 0, not 1.
    auto num = [&d](const char* key, float fallback = 0) { return d[key].asFloat(fallback); };
    auto color = [&](const char* prefix) {
        std::string p(prefix);
        return Color4F{num((p + "Red").c_str()), num((p + "Green").c_str()), num((p + "Blue").c_str()),
                       num((p + "Alpha").c_str())};
    };
    m_duration = num("duration", DURATION_INFINITY);
    // Any value other than 1 selects gravity mode.
    m_mode = d["emitterType"].asInt(0) == 1 ? Mode::RADIUS : Mode::GRAVITY;
    int positionType = d["positionType"].asInt(0);
    m_positionType = positionType == 1   ? PositionType::RELATIVE
                     : positionType == 2 ? PositionType::GROUPED
                                         : PositionType::FREE;
    m_blend = {static_cast<uint32_t>(d["blendFuncSource"].asInt(BlendFunc::kSrcAlpha)),
               static_cast<uint32_t>(d["blendFuncDestination"].asInt(BlendFunc::kOneMinusSrcAlpha))};
    c.angle = num("angle");
    c.angleVar = num("angleVariance");
    c.life = num("particleLifespan");
    c.lifeVar = num("particleLifespanVariance");
    c.startColor = color("startColor");
    c.startColorVar = color("startColorVariance");
    c.endColor = color("finishColor");
    c.endColorVar = color("finishColorVariance");
    c.startSize = num("startParticleSize");
    c.startSizeVar = num("startParticleSizeVariance");
    // The fallback is a marker, not a size: addParticle sees it and leaves deltaSize at 0, so the
    // particle keeps its starting size.
    c.endSize = num("finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    c.endSizeVar = num("finishParticleSizeVariance");
    c.startSpin = num("rotationStart");
    c.startSpinVar = num("rotationStartVariance");
    c.endSpin = num("rotationEnd");
    c.endSpinVar = num("rotationEndVariance");
    c.sourcePosition = {num("sourcePositionx"), num("sourcePositiony")};
    c.posVar = {num("sourcePositionVariancex"), num("sourcePositionVariancey")};
    c.gravity = {num("gravityx"), num("gravityy")};
    c.speed = num("speed");
    c.speedVar = num("speedVariance");
    c.radialAccel = num("radialAcceleration");
    c.radialAccelVar = num("radialAccelVariance");
    c.tangentialAccel = num("tangentialAcceleration");
    c.tangentialAccelVar = num("tangentialAccelVariance");
    c.rotationIsDir = d["rotationIsDir"].asBool(false);
    // The radius runs from the list's maximum to its minimum, so particles spiral inwards when
    // both are given and maxRadius is the larger.
    c.startRadius = num("maxRadius");
    c.startRadiusVar = num("maxRadiusVariance");
    c.endRadius = num("minRadius", START_RADIUS_EQUAL_TO_END_RADIUS);
    c.endRadiusVar = num("minRadiusVariance");
    c.rotatePerSecond = num("rotatePerSecond");
    c.rotatePerSecondVar = num("rotatePerSecondVariance");
    // The emitter lays down as many particles a second as keep the pool full over a life.
    m_emissionRate = d["emissionRate"].isNumber()
                         ? num("emissionRate")
                         : (c.life > 0 ? static_cast<float>(m_totalParticles) / c.life : 0.0f);

    std::string textureName = d["textureFileName"].asString();
    if (!textureName.empty()) {
        // A picture next to the list wins over one of the same name found through the general
        // lookup.
        std::string besideList = std::string(folder) + textureName;
        FileUtils& files = FileUtils::getInstance();
        std::string chosen = files.isFileExist(besideList) ? besideList : textureName;
        m_texture = TextureCache::getInstance().addImage(chosen);
    }
    // A missing picture does not fail the load: the particles are still simulated, and setTexture
    // can supply one later.
    if (!m_texture)
        logWarn("ParticleSystem: no picture '%s' for the particles; they are not drawn", textureName.c_str());
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Leaving the stage only pauses the system; its particles and elapsed time are kept for the next
// onEnter.
void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

// addParticle records this value at birth and draw asks for it again, so the difference is how far
// the emitter has moved since. Grouped particles need no such correction and get zero.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (m_positionType) {
        case PositionType::FREE:
            return convertToWorldSpace({0, 0});
        case PositionType::RELATIVE:
            return getPosition();
        case PositionType::GROUPED:
            break;
    }
    return {};
}

// The order of the random draws is part of the behaviour: with the same seed, adding, dropping or
// reordering one changes every later particle. Braced initialisers evaluate left to right, which
// keeps the order fixed within a colour or position.
void ParticleSystem::addParticle() {
    const Config& c = m_config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * minusOneToOne());
    p.pos = {c.sourcePosition.x + c.posVar.x * minusOneToOne(),
             c.sourcePosition.y + c.posVar.y * minusOneToOne()};
    auto vary = [](const Color4F& base, const Color4F& var) {
        return Color4F{clamp01(base.r + var.r * minusOneToOne()), clamp01(base.g + var.g * minusOneToOne()),
                       clamp01(base.b + var.b * minusOneToOne()), clamp01(base.a + var.a * minusOneToOne())};
    };
    Color4F start = vary(c.startColor, c.startColorVar);
    Color4F end = vary(c.endColor, c.endColorVar);
    // A variance can bring the life down to 0; dividing by 1 instead keeps the deltas finite, and
    // such a particle is dropped by the next pass of update anyway.
    float ttl = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    p.color = start;
    // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                    (end.a - start.a) / ttl};
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * minusOneToOne());
    if (c.endSize != START_SIZE_EQUAL_TO_END_SIZE) {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVar * minusOneToOne());
        p.deltaSize = (endSize - p.size) / ttl;
    }
    float startSpin = c.startSpin + c.startSpinVar * minusOneToOne();
    float endSpin = c.endSpin + c.endSpinVar * minusOneToOne();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;
    p.startPos = emitterOrigin();
    float a = degreesToRadians(c.angle + c.angleVar * minusOneToOne());
    if (m_mode == Mode::GRAVITY) {
        float s = c.speed + c.speedVar * minusOneToOne();
        // The direction scaled by speed, so dir is a velocity: 90 degrees at speed 60 gives about
        // (0, 60).
        p.dir = Vec2{std::cos(a), std::sin(a)} * s;
        p.radialAccel = c.radialAccel + c.radialAccelVar * minusOneToOne();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * minusOneToOne();
        // Replaces the start spin with the heading at birth, negated because rotation counts
        // clockwise: a particle heading straight up gets -90. It is not refreshed when the path
        // bends, and deltaRotation still applies.
        if (c.rotationIsDir)
            p.rotation = -radiansToDegrees(std::atan2(p.dir.y, p.dir.x));
    } else {
        p.radius = c.startRadius + c.startRadiusVar * minusOneToOne();
        float endRadius = c.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS
                              ? p.radius
                              : c.endRadius + c.endRadiusVar * minusOneToOne();
        p.deltaRadius = (endRadius - p.radius) / ttl;
        p.angle = a;
        // Holds radians per second despite its name, because update adds it to p.angle, which is
        // in radians.
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVar * minusOneToOne());
    }
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (m_active && m_emissionRate > 0) {
        // Seconds per particle. At 50 a second this is 0.02, so a dt of 0.05 on an empty counter
        // emits two particles and carries 0.01 over to the next frame.
        float rate = 1.0f / m_emissionRate;
        // No time is gathered while the pool is full; otherwise the stored time would refill each
        // freed slot at once.
        if (static_cast<int>(m_particles.size()) < m_totalParticles)
            m_emitCounter += dt;
        while (static_cast<int>(m_particles.size()) < m_totalParticles && m_emitCounter > rate) {
            addParticle();
            m_emitCounter -= rate;
        }
    }
    if (m_active) {
        m_elapsed += dt;
        // Checked after emission, so the frame that passes the duration still emits. The infinite
        // marker is excluded explicitly, as -1 is below any elapsed time.
        if (m_duration != DURATION_INFINITY && m_duration < m_elapsed)
            stopSystem();
    }

    const Config& c = m_config;
    // The index advances only past survivors: after a removal the former last particle sits at i
    // and still needs its step for this frame.
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Order does not matter for drawing additive sparks, and keeping it would cost a shift.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        if (m_mode == Mode::GRAVITY) {
            // A particle exactly at the centre has no outward direction, so it gets no radial or
            // tangential pull, only gravity.
            Vec2 radial = p.pos == Vec2{} ? Vec2{} : p.pos.normalized();
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0,
            // tangentialAccel). It must be taken before the next line scales radial.
            Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
            radial *= p.radialAccel;
            p.dir += (radial + tangential + c.gravity) * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Position is rebuilt from angle and radius, not accumulated. Both signs are negative,
            // so angle 0 with radius 10 lies at (-10, 0).
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        // Colours may drift slightly outside 0 to 1 here; draw clamps them when it converts to
        // bytes.
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Kept as the last step, since removal may drop the parent's reference and nothing after it
    // should touch the members.
    if (!m_active && m_particles.empty() && m_autoRemoveOnFinish) {
        unscheduleUpdate();
        // The scheduler keeps this node alive until the callback returns.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture || m_particles.empty())
        return;
    // For a free emitter born at x = 100 and now at 130, the correction below shifts the particle
    // by -30, cancelling the move that nodeToWorld would add.
    const Vec2 origin = emitterOrigin();
    m_vertices.resize(m_particles.size() * 4);
    m_indices.resize(m_particles.size() * 6);
    // Adding 0.5 rounds to nearest, as the cast truncates: 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f); };
    for (size_t i = 0; i < m_particles.size(); ++i) {
        const Particle& p = m_particles[i];
        // Free and relative particles stay where they were born when the emitter moves on.
        Vec2 at = m_positionType == PositionType::GROUPED ? p.pos : p.pos - (origin - p.startPos);
        float half = p.size / 2;
        float r = -degreesToRadians(p.rotation);
        // The half side turned by r, so the four corners come from sums and differences of these
        // two numbers: bottom left, bottom right, top left, top right. Texture v runs downwards,
        // hence 1 at the bottom.
        float cr = std::cos(r) * half, sr = std::sin(r) * half;
        Color4B color{byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a)};
        Vertex* v = &m_vertices[i * 4];
        v[0] = {nodeToWorld.apply({at.x - cr + sr, at.y - sr - cr}), color, {0, 1}};
        v[1] = {nodeToWorld.apply({at.x + cr + sr, at.y + sr - cr}), color, {1, 1}};
        v[2] = {nodeToWorld.apply({at.x - cr - sr, at.y - sr + cr}), color, {0, 0}};
        v[3] = {nodeToWorld.apply({at.x + cr - sr, at.y + sr + cr}), color, {1, 0}};
        // Two triangles share the edge between corners 1 and 2; the third particle starts at 8 and
        // uses 8, 9, 10 and 10, 9, 11.
        int base = static_cast<int>(i * 4);
        int* index = &m_indices[i * 6];
        index[0] = base;
        index[1] = base + 1;
        index[2] = base + 2;
        index[3] = base + 2;
        index[4] = base + 1;
        index[5] = base + 3;
    }
    renderer.drawTriangles(m_texture.get(), m_vertices, m_indices, m_blend);
}

}  // namespace mv
