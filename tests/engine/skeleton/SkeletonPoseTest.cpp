/*
 * Checks the pose a skeleton ends up in and the quads and pixels that come from it. The same
 * geometry is followed through several stages: bone positions in the node's space, quads from
 * collectQuads(), vertices handed to a recording renderer, and pixels read back from a drawn
 * frame. The expected numbers rest on the fixture's setup pose, so changing the girl files shifts
 * them in several tests at once.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RecordingRenderer.h"
#include "SkeletonFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

namespace mv {
namespace {

using SkeletonPose = test::SkeletonTest;

// The tolerance absorbs the rounding of the float sines and products; the label tells which of
// several points was off.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(SkeletonPose, BoneWorldPositionFollowsScaledAndRotatedParents) {
    // The body bone sits at y 10 with scale 2; the hand is at (10, 5) on it.
    struct Case {
        float dataScale;
        Vec2 hand;
    };
    // The hand's offset is scaled by its parent and then moved: (10, 5) * 2 + (0, 10) = (20, 20).
    // A data scale of 0.5 halves the offsets but not the bone's scale: (5, 2.5) * 2 + (0, 5) =
    // (10, 10).
    for (Case c : {Case{1.0f, {20, 20}}, Case{0.5f, {10, 10}}}) {
        SkeletonAnimation* girl = makeGirl(c.dataScale);
        ASSERT_NE(girl, nullptr);
        expectNear(girl->getBoneWorldPosition("hand"), c.hand, "setup pose");
    }
    SkeletonAnimation* girl = makeGirl();
    girl->setAnimation(0, "haqi", false);  // turns the body 90 degrees counter-clockwise over 1 s
    // Sixty frames play the whole second. The scaled offset (20, 10) turns into (-10, 20), and the
    // body's y of 10 makes it (-10, 30).
    driver.step(60);
    expectNear(girl->getBoneWorldPosition("hand"), {-10, 30}, "after the turn");
    EXPECT_TRUE(girl->hasBone("hand"));
    expectNear(girl->getBoneWorldPosition("tail"), {0, 0}, "unknown bone");
    EXPECT_TRUE(logged("\"tail\""));
}

TEST_F(SkeletonPose, SetupPoseAfterAStop) {
    SkeletonAnimation* girl = makeGirl();
    girl->setAnimation(0, "haqi", false);
    girl->setAnimation(1, "jump", true);
    driver.step(40);
    girl->clearTracks();
    // Clearing the tracks leaves the last pose in place, so the reset is a step of its own. The 30
    // frames that follow show that no cleared track writes to the pose again.
    girl->setToSetupPose();
    driver.step(30);
    const Skeleton& skeleton = *girl->getSkeleton();
    EXPECT_EQ(skeleton.getBones()[1].rotation, 0.0f);
    EXPECT_EQ(skeleton.getBones()[2].scaleX, 1.0f);
    EXPECT_EQ(skeleton.getSlots()[1].attachment->name, "hand");
    EXPECT_FLOAT_EQ(skeleton.getSlots()[1].color.a, 128 / 255.0f);
    expectNear(girl->getBoneWorldPosition("hand"), {20, 20}, "setup pose");
}

TEST_F(SkeletonPose, SteppedLinearAttachmentAndColourKeys) {
    SkeletonAnimation* girl = makeGirl();
    girl->setAnimation(0, "jump", true);
    const Skeleton& skeleton = *girl->getSkeleton();
    // These are references into the live skeleton, so each check below reads the pose as the
    // latest step left it.
    const Bone& hand = skeleton.getBones()[2];
    const Slot& handSlot = skeleton.getSlots()[1];

    driver.step(14);  // 0.233 s
    EXPECT_EQ(hand.rotation, 0.0f) << "a stepped key holds until the next key";
    EXPECT_EQ(handSlot.attachment->name, "hand") << "before its first key the slot is left as it is";
    // Steps add up: this is frame 15, or 0.25 s, and the 15 after it reach 0.5 s.
    driver.step(1);  // 0.25 s
    EXPECT_EQ(handSlot.attachment->name, "fist");
    driver.step(15);  // 0.5 s
    EXPECT_EQ(hand.rotation, 45.0f);
    EXPECT_EQ(handSlot.attachment, nullptr) << "a null key empties the slot";
    EXPECT_NEAR(hand.scaleX, 2.0f, 1e-4f);
    EXPECT_NEAR(hand.scaleY, 1.5f, 1e-4f);
    EXPECT_NEAR(handSlot.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(handSlot.color.a, 0.5f, 1e-4f);
}

TEST_F(SkeletonPose, SkinsSwapAttachmentsOfTheSameName) {
    SkeletonAnimation* girl = makeGirl();
    EXPECT_EQ(girl->getSkeleton()->getSlots()[0].attachment->picture, "body");
    // A skin changes which attachment a name stands for in a slot. The body keeps its name but
    // gets another picture.
    EXPECT_TRUE(girl->setSkin("red"));
    EXPECT_EQ(girl->getSkeleton()->getSlots()[0].attachment->picture, "body_red");
    EXPECT_EQ(girl->getSkeleton()->getSlots()[1].attachment->name, "hand") << "the default skin fills in";
    // An unknown skin is reported and refused, and the one set before stays in use.
    EXPECT_FALSE(girl->setSkin("blue"));
    EXPECT_TRUE(logged("\"blue\""));
    EXPECT_EQ(girl->getSkeleton()->getSlots()[0].attachment->picture, "body_red");
}

TEST_F(SkeletonPose, PicturesCarryTheNodeColourAndOpacityAndTrimming) {
    SkeletonAnimation* girl = makeGirl();
    // An opacity of 51 is 51 / 255 = 0.2. The node's colour multiplies the slot's, so its green of
    // 0 removes the green altogether.
    girl->setOpacity(51);
    girl->setColor({255, 0, 255});
    std::vector<SkeletonQuad> quads = girl->collectQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].attachment->name, "body") << "draw order";
    expectNear(quads[0].corners[0], {-20, -20}, "body bottom-left");
    // Index 2 is the top-right corner here, whereas the renderer's quads have it at index 3. The
    // body's 20 x 30 region at scale 2 reaches 20 and 30 units from its centre at (0, 10).
    expectNear(quads[0].corners[2], {20, 40}, "body top-right");
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(quads[0].color.g, 0.0f);
    // The hand picture was trimmed from 14 x 14 to 10 x 10 at (2, 2): only the kept part is drawn.
    expectNear(quads[1].corners[0], {10, 10}, "hand bottom-left");
    // The full 14 x 14 picture would span (6, 6) to (34, 34) at scale 2. Skipping 2 trimmed pixels
    // moves the corner by 4 to (10, 10), and the 10 kept pixels cover 20 units.
    expectNear(quads[1].corners[2], {30, 30}, "hand top-right");
    EXPECT_NEAR(quads[1].color.a, 0.2f * 128 / 255.0f, 1e-6f);

    // An empty attachment name clears the slot.
    girl->setAttachment("hand", "");
    EXPECT_EQ(girl->collectQuads().size(), 1u) << "an empty slot draws nothing";
}

TEST_F(SkeletonPose, DrawsAtlasPicturesUnderTheNodeTransform) {
    SkeletonAnimation* girl = makeGirl();
    girl->setPosition(100, 50);
    girl->setOpacity(102);
    test::RecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.quads.size(), 2u);
    const auto& body = renderer.quads[0];
    ASSERT_NE(body.texture, nullptr) << "the atlas page is loaded through the texture cache";
    EXPECT_EQ(body.texture->getPixelsWide(), 64);
    // The node's position is added to the corners of the setup pose: (-20, -20) + (100, 50) = (80,
    // 30).
    expectNear(body.corners[0].position, {80, 30}, "bottom-left in the world");
    expectNear(body.corners[3].position, {120, 90}, "top-right in the world");
    // The body region is the 20 x 30 pixels at the page's top-left corner.
    expectNear(body.corners[0].texCoord, {0, 30 / 32.0f}, "bottom-left of the region");
    // Texture coordinates run downwards from the top of the page, so the upper corner has v = 0
    // and the lower one 30 / 32.
    expectNear(body.corners[3].texCoord, {20 / 64.0f, 0}, "top-right of the region");
    EXPECT_EQ(body.corners[0].color, (Color4B{255, 255, 255, 102}));
    // Node opacity and slot alpha multiply: 102 * 128 / 255 is about 51.
    EXPECT_EQ(renderer.quads[1].corners[0].color.a, 51) << "the hand slot is half transparent";
}

TEST_F(SkeletonPose, APageThatALoadedSheetHoldsIsDrawnFromTheSheet) {
    // A 128 x 64 sheet holding the 64 x 32 page at (32, 16), its frame named by the page's path and
    // cut to the 50 columns that its regions cover.
    const std::string folder = ::testing::TempDir();
    Image picture;
    picture.initWithColor(128, 64, Color4B{0, 0, 255, 255});
    ASSERT_TRUE(picture.saveToFile(folder + "screen_sheet.png"));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the cache reads it. The offset of -7 is the centre of the kept 50 columns, 25, minus
    // the centre of the 64-wide page, 32.
    std::ofstream(folder + "screen_sheet.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist "
           "version=\"1.0\"><dict><key>frames</key><dict><key>"
        << test::skeletonFixture("girl.png")
        << "</key><dict><key>frame</key><string>{{32,16},{50,32}}</string><key>offset</key><string>{-7,0}</"
           "string>"
           "<key>sourceSize</key><string>{64,32}</string></dict></dict><key>metadata</key><dict>"
           "<key>textureFileName</key><string>screen_sheet.png</string></dict></dict></plist>";
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(folder + "screen_sheet.plist"));
    makeGirl();
    test::RecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::identity());
    // The cache is shared by the whole process. The sheet is taken out before the assertions,
    // since a failing one would leave the test and keep the frames loaded for later tests.
    frames.removeSpriteFramesFromFile(folder + "screen_sheet.plist");
    ASSERT_EQ(renderer.quads.size(), 2u);
    const auto& body = renderer.quads[0];
    ASSERT_NE(body.texture, nullptr);
    EXPECT_EQ(body.texture->getPixelsWide(), 128) << "the sheet, not the page's own file";
    // The body region, 20 x 30 at the page's top-left corner, is 32 and 16 pixels further in.
    expectNear(body.corners[0].texCoord, {32 / 128.0f, 46 / 64.0f}, "bottom-left of the region");
    expectNear(body.corners[3].texCoord, {52 / 128.0f, 16 / 64.0f}, "top-right of the region");
}

TEST_F(SkeletonPose, PixelsOfAFrameShowThePicturesWithTheirSlotColour) {
    ASSERT_TRUE(RenderDevice::getInstance().ensureOpen());
    SkeletonAnimation* girl = makeGirl();
    girl->setPosition(480, 320);
    RenderDevice::getInstance().drawScene(*scene);
    RefPtr<Image> frame = RenderDevice::getInstance().readFrame();
    ASSERT_FALSE(frame->isEmpty());
    auto pixelAt = [&](float x, float y) {
        // Image rows count from the top while scene coordinates count from the bottom, so y is
        // flipped; the -1 keeps y = 0 on the last row.
        return frame->getPixel(static_cast<int>(x), frame->getHeight() - 1 - static_cast<int>(y));
    };
    // The body covers (460, 300)-(500, 360); the half-transparent hand (490, 330)-(510, 350).
    Color4B body = pixelAt(475, 320);
    EXPECT_NEAR(body.r, 240, 2);
    EXPECT_NEAR(body.g, 120, 2);
    EXPECT_NEAR(body.b, 160, 2);
    // The hand overlaps the body up to x = 500. At 505 only the background lies behind it, so half
    // transparency simply scales the colour: 250 * 128 / 255 is about 125.
    Color4B hand = pixelAt(505, 340);
    EXPECT_NEAR(hand.r, 250 * 128 / 255, 3) << "over the black background";
    EXPECT_NEAR(hand.g, 210 * 128 / 255, 3);
    Color4B outside = pixelAt(400, 320);
    EXPECT_EQ(outside.r, 0);
}

}  // namespace
}  // namespace mv
