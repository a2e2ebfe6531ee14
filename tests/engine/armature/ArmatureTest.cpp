/*
 * Exercises armatures from loading to drawing, using a small JSON fixture and a driver that steps
 * frames on demand. SetUp registers the fixture with the shared data manager; a test then
 * typically creates a box in the running scene, plays a movement and steps the driver. Movement
 * events arrive through a callback that writes step number, movement name and event type to a
 * journal, so exact timing can be compared as text. Sixty steps make one second, so one animation
 * frame of the fixture takes six steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../skeleton/RecordingRenderer.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/ArmatureFileReader.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv {
namespace {

const std::string kBoxes = std::string(ARMATURE_FIXTURES) + "/boxes.json";

using Journal = std::vector<std::string>;

// The "boxes" fixture runs at 10 frames per second: "open" (index 0, once) lasts 1 s, "idle"
// (index 1, looping) 0.5 s.
class ArmatureTest : public testing::Test {
protected:
    HeadlessDriver driver;
    Scene* scene = nullptr;
    std::vector<std::string> logLines;
    Journal journal;
    int frame = 0;

    void SetUp() override {
        scene = Scene::create();
        driver.run(scene);
        // The sink captures this fixture, so TearDown must take it away: logLines is destroyed
        // before driver, and a line logged while the driver shuts down would otherwise be added to
        // a vector that is gone.
        setLogSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
        ASSERT_TRUE(ArmatureDataManager::getInstance().addArmatureFileInfo(kBoxes));
    }
    void TearDown() override {
        // The data manager is shared by the whole process, so what a test registered must go
        // before the next one starts.
        ArmatureDataManager::getInstance().removeAll();
        setLogSink({});
    }

    bool logged(const std::string& part) const {
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    Armature* makeBox() {
        Armature* box = Armature::create("BoxAni");
        if (box)
            scene->addChild(box);
        return box;
    }

    void listen(Armature* armature) {
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& movement) {
                // An entry such as "60 open 1" reads: step 60, movement open, event 1. The
                // expected journals use 0 for a start, 1 for completion and 2 for the end of a
                // round in a loop.
                journal.push_back(std::to_string(frame) + " " + movement + " " +
                                  std::to_string(static_cast<int>(type)));
            });
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            driver.step();
        }
    }
};

TEST_F(ArmatureTest, TheDataManagerRegistersFilesOnceAndForgetsThem) {
    ArmatureDataManager& manager = ArmatureDataManager::getInstance();
    EXPECT_TRUE(manager.addArmatureFileInfo(kBoxes)) << "registering twice is harmless";
    auto data = manager.getArmatureData("BoxAni");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->movements.size(), 2u);
    EXPECT_EQ(data->movements[1].name, "idle");

    Armature* kept = makeBox();
    ASSERT_NE(kept, nullptr);
    manager.removeArmatureFileInfo(kBoxes);
    EXPECT_EQ(Armature::create("BoxAni"), nullptr);
    EXPECT_TRUE(logged("\"BoxAni\""));
    kept->getAnimation()->playWithIndex(1);
    step(2);
    EXPECT_TRUE(kept->getAnimation()->isPlaying()) << "an armature made earlier keeps its data";

    logLines.clear();
    EXPECT_FALSE(manager.addArmatureFileInfo("Minigames/Nothing/NothingAni.json"));
    EXPECT_TRUE(logged("Minigames/Nothing/NothingAni.json"));
}

TEST_F(ArmatureTest, MalformedFilesAreRefusedWithTheirName) {
    // Each text has one thing wrong: cut-off JSON, no armature list, an armature without a name,
    // an unknown parent bone, keys for a bone that does not exist, a frame number given as text, a
    // frame rate of 0, a foreign format and a name used twice.
    const char* cases[] = {
        "{",
        R"({ "frameRate": 10 })",
        R"({ "armatures": [ { "bones": [] } ] })",
        R"({ "armatures": [ { "name": "A", "bones": [ { "name": "b", "parent": "c" } ] } ] })",
        R"({ "armatures": [ { "name": "A", "bones": [ { "name": "b" } ],
             "movements": [ { "name": "m", "bones": { "ghost": [] } } ] } ] })",
        R"({ "armatures": [ { "name": "A", "bones": [ { "name": "b" } ],
             "movements": [ { "name": "m", "bones": { "b": [ { "frame": "one" } ] } } ] } ] })",
        R"({ "frameRate": 0, "armatures": [] })",
        R"({ "format": "other", "armatures": [] })",
        R"({ "armatures": [ { "name": "A", "bones": [] }, { "name": "A", "bones": [] } ] })",
    };
    for (const char* text : cases) {
        logLines.clear();
        EXPECT_FALSE(ArmatureFileReader::parse(text, "Minigames/Bad/BadAni.json")) << text;
        EXPECT_TRUE(logged("Minigames/Bad/BadAni.json")) << text;
    }
}

TEST_F(ArmatureTest, AMovementThatDoesNotLoopCompletesOnce) {
    Armature* box = makeBox();
    listen(box);
    box->getAnimation()->playWithIndex(0);
    // Twice the movement's length, so a second completion at step 120 would show up in the
    // journal.
    step(120);
    EXPECT_EQ(journal, (Journal{"1 open 0", "60 open 1"}));
    EXPECT_TRUE(box->getAnimation()->isComplete());
    EXPECT_FALSE(box->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, ALoopingMovementNeverCompletes) {
    Armature* box = makeBox();
    listen(box);
    box->getAnimation()->play("idle");
    step(95);
    EXPECT_EQ(journal, (Journal{"1 idle 0", "30 idle 2", "60 idle 2", "90 idle 2"}));
}

TEST_F(ArmatureTest, DurationAndLoopOverrides) {
    struct Case {
        int index;
        // Length in animation frames, not driver steps: 20 at 10 frames per second is 2 s, or 120
        // steps. With -1 the movement keeps its own length.
        int durationFrames;
        // 0 plays once, 1 repeats, and -1 leaves the choice to the movement, which is why the
        // second row still completes.
        int loop;
        Journal expected;
    };
    const Case cases[] = {
        {1, -1, 0, {"1 idle 0", "30 idle 1"}},    // the loop played once
        {0, 20, -1, {"1 open 0", "120 open 1"}},  // ten frames stretched to twenty
        {0, 5, 1, {"1 open 0", "30 open 2", "60 open 2", "90 open 2", "120 open 2"}},  // squeezed, looped
    };
    for (const Case& c : cases) {
        Armature* box = makeBox();
        journal.clear();
        // The start is reported in the step after the call to play, so a row begins at frame 1
        // only if the counter is reset here.
        frame = 0;
        listen(box);
        box->getAnimation()->playWithIndex(c.index, c.durationFrames, c.loop);
        step(121);
        box->removeFromParent();
        EXPECT_EQ(journal, c.expected) << "movement " << c.index << " over " << c.durationFrames;
    }
}

TEST_F(ArmatureTest, UnknownMovementsAreLoggedAndChangeNothing) {
    Armature* box = makeBox();
    box->getAnimation()->play("idle");
    box->getAnimation()->play("jump");
    box->getAnimation()->playWithIndex(7);
    EXPECT_TRUE(logged("\"jump\""));
    EXPECT_TRUE(logged("movement 7"));
    EXPECT_EQ(box->getAnimation()->getCurrentMovementID(), "idle");
}

TEST_F(ArmatureTest, FrameByFramePicturesAndBoneMovement) {
    Armature* box = makeBox();
    const Slot& boxSlot = box->getSkeleton()->getSlots()[0];
    box->getAnimation()->play("idle");
    // Eleven steps are 11 / 60 s, or 1.83 animation frames: the picture holds until the key at
    // frame 2 and must not switch early.
    step(11);  // frame 1.8
    EXPECT_EQ(boxSlot.attachment->picture, "box_01.png");
    step(1);  // frame 2
    EXPECT_EQ(boxSlot.attachment->picture, "box_02.png");
    step(12);  // frame 4
    EXPECT_EQ(boxSlot.attachment, nullptr) << "a null display hides the bone's picture";

    box->getAnimation()->play("open");
    EXPECT_EQ(boxSlot.attachment->picture, "box_01.png") << "a new movement starts from the setup pose";
    step(30);  // frame 5
    const Bone& lid = box->getSkeleton()->getBones()[1];
    EXPECT_NEAR(lid.rotation, 90.0f, 1e-3f);
    step(30);  // frame 10
    EXPECT_NEAR(lid.y, 30.0f, 1e-3f);
    EXPECT_NEAR(box->getBoneWorldPosition("lid").y, 30.0f, 1e-3f);
    EXPECT_NEAR(box->getSkeleton()->getSlots()[1].color.a, 128 / 255.0f, 1e-3f);
}

TEST_F(ArmatureTest, StopPauseAndAClearedCallbackReportNothing) {
    Armature* box = makeBox();
    listen(box);
    box->getAnimation()->play("open");
    step(10);
    box->getAnimation()->stop();
    step(100);
    EXPECT_EQ(journal, (Journal{"1 open 0"}));

    journal.clear();
    // The counter stands at 110 here, after 10 + 100 steps, so this start is logged at 111. Ten
    // steps run before the pause, 100 pass during it and 50 follow; 10 + 50 make the 60 the
    // movement needs, and 110 + 160 = 270.
    box->getAnimation()->play("open");
    step(10);
    box->pause();
    step(100);
    EXPECT_EQ(journal, (Journal{"111 open 0"}));
    box->resume();
    step(50);
    EXPECT_EQ(journal.back(), "270 open 1") << "paused frames do not count";

    journal.clear();
    box->getAnimation()->setMovementEventCallFunc(nullptr);
    box->getAnimation()->play("open");
    step(70);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ArmatureTest, TheCallbackMayRemoveTheArmature) {
    // A hit mouse disappears when its hit movement ends.
    Armature* box = makeBox();
    int reports = 0;
    box->getAnimation()->setMovementEventCallFunc(
        [&](Armature* armature, MovementEventType type, const std::string&) {
            ++reports;
            if (type == MovementEventType::Complete)
                armature->removeFromParent();
        });
    box->getAnimation()->play("open");
    // Completion is reported in step 60, and the callback takes the armature out of the scene
    // while that step is still running. box must not be used after this.
    step(60);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    step(5);
    EXPECT_EQ(reports, 2);
}

TEST_F(ArmatureTest, DrawsSpriteFramesWithTheNodeColourAndMeasuresItsSetupPose) {
    Armature* box = makeBox();
    EXPECT_EQ(box->getContentSize(), (Size{16, 30})) << "the box and the lid above it";
    box->setPosition(200, 100);
    box->setColor({255, 0, 0});
    test::RecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.quads.size(), 2u);
    const auto& boxQuad = renderer.quads[0];
    ASSERT_NE(boxQuad.texture, nullptr) << "the sheet named by the file was loaded";
    // The box is 16 wide and centred on the node, so this corner lies at 200 - 8 = 192 and 100 - 8
    // = 92.
    EXPECT_NEAR(boxQuad.corners[0].position.x, 192.0f, 1e-3f);
    EXPECT_NEAR(boxQuad.corners[0].position.y, 92.0f, 1e-3f);
    EXPECT_NEAR(boxQuad.corners[3].texCoord.x, 0.5f, 1e-6f);
    EXPECT_EQ(boxQuad.corners[0].color, (Color4B{255, 0, 0, 255}));
    EXPECT_NEAR(renderer.quads[1].corners[0].position.y, 118.0f, 1e-3f) << "the lid, 20 above";
}

}  // namespace
}  // namespace mv
