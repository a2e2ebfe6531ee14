/*
 * Writes particle lists to a temporary folder, loads them as particle systems and checks their
 * behaviour over time. Tests change single keys of a common list, put the system in the scene, let
 * the driver run for a set time and then read particle counts or count bright pixels in a drawn
 * frame. The first frame has to be drawn before time is run, as it starts the system. A fixed
 * random seed makes the runs repeatable.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>

#include "../render/RenderFixture.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"

namespace mv::test {
namespace {

namespace fs = std::filesystem;

// Writes a particle list with the common keys; `overrides` replace or add keys.
std::string particleList(const std::map<std::string, std::string>& overrides) {
    // Each value is a complete XML element, so an override can change the type of a key as well as
    // its number. Speed and gravity are zero, so particles stay where they were emitted unless a
    // test says otherwise, and pixels can be counted in fixed boxes.
    std::map<std::string, std::string> keys = {
        {"maxParticles", "<integer>10</integer>"},
        {"duration", "<real>2</real>"},
        {"emitterType", "<integer>0</integer>"},
        {"angle", "<real>90</real>"},
        {"angleVariance", "<real>0</real>"},
        {"speed", "<real>0</real>"},
        {"speedVariance", "<real>0</real>"},
        {"gravityx", "<real>0</real>"},
        {"gravityy", "<real>0</real>"},
        {"particleLifespan", "<real>1</real>"},
        {"particleLifespanVariance", "<real>0</real>"},
        {"startParticleSize", "<real>6</real>"},
        {"finishParticleSize", "<real>-1</real>"},
        {"startColorRed", "<real>1</real>"},
        {"startColorGreen", "<real>1</real>"},
        {"startColorBlue", "<real>1</real>"},
        {"startColorAlpha", "<real>1</real>"},
        {"finishColorRed", "<real>1</real>"},
        {"finishColorGreen", "<real>1</real>"},
        {"finishColorBlue", "<real>1</real>"},
        {"finishColorAlpha", "<real>1</real>"},
        {"blendFuncSource", "<integer>770</integer>"},
        {"blendFuncDestination", "<integer>771</integer>"},
        {"textureFileName", "<string>spark.png</string>"},
        {"positionType", "<integer>0</integer>"},
    };
    for (const auto& [k, v] : overrides)
        keys[k] = v;
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [k, v] : keys)
        text += "<key>" + k + "</key>" + v + "\n";
    return text + "</dict></plist>\n";
}

class ParticleSystemTest : public RenderTest {
protected:
    ParticleSystemTest() {
        // The process id keeps test runs at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("marloven_particles_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The list names this picture, so it must exist before a list is loaded. It is white
        // because bright() looks for strong red.
        Image spark;
        spark.initWithColor(4, 4, kWhite);
        EXPECT_TRUE(spark.saveToFile((dir / "spark.png").string()));
        ParticleSystem::seedRandom(1);
    }
    ~ParticleSystemTest() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    ParticleSystem* load(const std::map<std::string, std::string>& overrides) {
        // Every call writes the same p.plist again, so a list is only there until the next load.
        return ParticleSystem::create(write("p.plist", particleList(overrides)));
    }
    // Counts the pixels in the box whose red is above 128. The upper edges are left out: a box of
    // {6, 18, 12, 12} covers x from 6 to 17 and y from 18 to 29, at most 144 pixels.
    static int bright(const Image& frame, Rect box) {
        int count = 0;
        for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
            for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x)
                count += at(frame, static_cast<float>(x), static_cast<float>(y)).r > 128 ? 1 : 0;
        return count;
    }

    fs::path dir;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateLivesItsLifeAndRemovesItselfWhenDone) {
    // The RefPtr keeps the system valid after it leaves the scene, so its parent can still be
    // asked for at the end.
    RefPtr<ParticleSystem> system(load({}));
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 10.0f);  // maxParticles / particleLifespan
    system->setAutoRemoveOnFinish(true);
    scene()->addChild(system.get());
    drawFrame();
    struct Sample {
        float at;  // seconds since it started
        int low, high;
    };
    // Ten a second for two seconds; each lives one second.
    const Sample samples[] = {{0.5f, 4, 5}, {1.5f, 9, 10}, {2.5f, 4, 6}, {3.2f, 0, 0}};
    // The frame already drawn counts as one sixtieth of a second, so the first run covers only the
    // rest of the half second.
    float now = 1.0f / 60.0f;
    // At 0.5 s about five particles are born. At 1.5 s births and deaths balance at ten. Births
    // stop at 2 s, so at 2.5 s only those born after 1.5 s are left, about five, and by 3 s the
    // last one is gone. The ranges leave room for the length of a frame.
    for (const Sample& s : samples) {
        driver().runFor(s.at - now);
        now = s.at;
        if (s.high == 0) {
            EXPECT_EQ(system->getParent(), nullptr) << "not removed at " << s.at;
            break;
        }
        EXPECT_GE(system->getParticleCount(), s.low) << "at " << s.at;
        EXPECT_LE(system->getParticleCount(), s.high) << "at " << s.at;
    }
}

TEST_F(ParticleSystemTest, WithoutAutoRemovalAFinishedSystemStays) {
    ParticleSystem* system = load({{"duration", "<real>0.2</real>"}});
    scene()->addChild(system);
    drawFrame();
    // Long enough for 0.2 s of births and 1 s of life, so the system is finished by then.
    driver().runFor(1.5f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene());
}

TEST_F(ParticleSystemTest, AMissingOrBrokenFileGivesNull) {
    EXPECT_EQ(ParticleSystem::create((dir / "none.plist").string()), nullptr);
    // The first text is cut off in the middle; the second is a whole property list that has no
    // particle keys.
    EXPECT_EQ(ParticleSystem::create(write("broken.plist", "<plist><dict><key>x</key>")), nullptr);
    EXPECT_EQ(ParticleSystem::create(write(
                  "other.plist", "<plist version=\"1.0\"><dict><key>frames</key><dict/></dict></plist>")),
              nullptr);
}

// A pool size no effect needs (a typo, a corrupt file) must not take the memory of the game.
TEST_F(ParticleSystemTest, AnOutOfRangePoolSizeIsRejected) {
    // The largest 32-bit integer, a real number far beyond any integer type, and a negative count.
    for (const char* count : {"<integer>2147483647</integer>", "<real>1e300</real>", "<integer>-5</integer>"})
        EXPECT_EQ(load({{"maxParticles", count}}), nullptr) << count;
    RefPtr<ParticleSystem> largest(load({{"maxParticles", "<integer>10000</integer>"}}));
    EXPECT_NE(largest, nullptr);
    // A count given in code is lowered to the maximum, while the same count in a file makes the
    // load fail.
    RefPtr<ParticleSystem> inCode(ParticleSystem::createWithTotalParticles(2147483647));
    ASSERT_NE(inCode, nullptr);
    EXPECT_EQ(inCode->getTotalParticles(), ParticleSystem::kMaxTotalParticles);
}

TEST_F(ParticleSystemTest, RadialParticlesCircleTheSourceAtTheirRadius) {
    // An angle variance of 180 to either side spreads the particles over the full circle.
    ParticleSystem* system = load({{"emitterType", "<integer>1</integer>"},
                                   {"maxRadius", "<real>15</real>"},
                                   {"minRadius", "<real>-1</real>"},
                                   {"angleVariance", "<real>180</real>"},
                                   {"rotatePerSecond", "<real>90</real>"},
                                   {"maxParticles", "<integer>60</integer>"},
                                   {"duration", "<real>-1</real>"}});
    system->setPosition(32, 24);
    scene()->addChild(system);
    drawFrame();
    driver().runFor(1.0f);
    RefPtr<Image> frame = drawFrame();
    // Particles 6 wide at radius 15 come no nearer than about 11 to the centre, while the corners
    // of this box are less than 6 away.
    EXPECT_EQ(bright(*frame, {28, 20, 8, 8}), 0);  // nothing at the centre
    EXPECT_GT(bright(*frame, {0, 0, 64, 48}), 40);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindGroupedOnesFollowTheEmitter) {
    for (int type : {0, 2}) {
        // At 20 a second for 0.3 s all five particles are born. Without its own rate the system
        // would use 5 / 10, or one every two seconds, and emit none in that time. A life of 10 s
        // keeps them alive for the whole test.
        ParticleSystem* system = load({{"positionType", "<integer>" + std::to_string(type) + "</integer>"},
                                       {"particleLifespan", "<real>10</real>"},
                                       {"maxParticles", "<integer>5</integer>"},
                                       {"emissionRate", "<real>20</real>"},
                                       {"duration", "<real>0.3</real>"}});
        system->setPosition(12, 24);
        scene()->addChild(system);
        drawFrame();
        driver().runFor(0.5f);
        // Births ended at 0.3 s, so moving the emitter now shows only what happens to particles
        // that already exist.
        system->setPosition(52, 24);
        RefPtr<Image> frame = drawFrame();
        // The two boxes are centred on the old and the new position of the emitter.
        int left = bright(*frame, {6, 18, 12, 12});
        int right = bright(*frame, {46, 18, 12, 12});
        if (type == 0) {
            EXPECT_GT(left, 10);
            EXPECT_EQ(right, 0);
        } else {
            EXPECT_EQ(left, 0);
            EXPECT_GT(right, 10);
        }
        // Clears the scene, so the next type is not measured together with these particles.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ABatchNodeSharesOneTextureAndDrawsInOneCall) {
    ParticleSystem* a = load({{"duration", "<real>-1</real>"}});
    ParticleSystem* b = load({{"duration", "<real>-1</real>"}});
    ASSERT_EQ(a->getTexture(), b->getTexture());  // the texture cache loads it once
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(a->getTexture());
    batch->addChild(a);
    batch->addChild(b);
    ParticleSystem* stranger = ParticleSystem::createWithTotalParticles(5);
    stranger->setTexture(solidTexture(2, 2, kRed));
    batch->addChild(stranger);  // another texture: refused
    // Only the two systems that share the batch's texture were taken in.
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    a->setPosition(16, 24);
    b->setPosition(48, 24);
    scene()->addChild(batch);
    drawFrame();
    driver().runFor(0.5f);
    RenderDevice& device = RenderDevice::getInstance();
    // Reset just before the frame, so that the count covers this one drawing only.
    device.resetDrawCalls();
    RefPtr<Image> frame = drawFrame();
    EXPECT_EQ(device.getDrawCalls(), 1u);
    // Both places must be bright, so the single call really drew both systems.
    EXPECT_GT(bright(*frame, {10, 18, 12, 12}), 10);
    EXPECT_GT(bright(*frame, {42, 18, 12, 12}), 10);
}

}  // namespace
}  // namespace mv::test
