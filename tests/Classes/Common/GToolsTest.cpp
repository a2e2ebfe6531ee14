/*
 * Checks the game's helper functions: layout, coordinates, random draws, text, pixels, adverts and
 * frame animations. Layout tests open a ScopedFrame first, because the shifts and factors depend
 * on the design size that follows from the frame. Advert tests replace the host with one that
 * records calls and compare the arguments that reach it. Random tests seed the shared generator so
 * that each run draws the same numbers, and tests that fill the director or the shared caches
 * empty them again.
 */
#include "Common/GTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <variant>

#include "Classes/Common/support/ScopedFrame.h"
#include "Classes/Common/support/TemporarySaveFolder.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

namespace {

// The RefPtr keeps the node alive while the test passes the plain pointer to the helpers.
mv::RefPtr<mv::Node> nodeAt(float x, float y) {
    mv::RefPtr<mv::Node> node = mv::Node::create();
    node->setPosition(x, y);
    return node;
}

TEST(GToolsTest, GetInstanceIsOneObject) {
    ASSERT_NE(GTools::getInstance(), nullptr);
    EXPECT_EQ(GTools::getInstance(), GTools::getInstance());
}

TEST(GToolsTest, EdgesOfAWideFrameMoveRightOnly) {
    ScopedFrame frame(1920, 1080);
    const float winW = 640.0f * 16 / 9;
    auto node = nodeAt(900, 600);
    GTools::layoutRight(node.get());
    // The right edge lies 1137.78 - 960 = 177.78 units beyond the reference, and a node tied to it
    // moves by that amount.
    EXPECT_NEAR(node->getPositionX(), 900 + (winW - 960), 0.001f);
    EXPECT_NEAR(node->getPositionX() - 900, 177.78f, 0.01f);
    GTools::layoutTop(node.get());
    // The design height is exactly 640 here, so the shift towards the top is 0.
    EXPECT_FLOAT_EQ(node->getPositionY(), 600);

    auto centred = nodeAt(10, 20);
    // Code 6 centres the node horizontally and leaves y alone; the 0 ends the list.
    GTools::autoLayoutNode(centred.get(), 6, 0);
    EXPECT_FLOAT_EQ(centred->getPositionX(), winW / 2);
    EXPECT_FLOAT_EQ(centred->getPositionY(), 20);
}

TEST(GToolsTest, EdgesOfATallFrameMoveUpOnly) {
    ScopedFrame frame(2048, 1536);
    auto node = nodeAt(900, 600);
    GTools::layoutTop(node.get());
    // The design area is 960 x 720, so the top moves up by 80 and the right edge stays where it
    // was.
    EXPECT_FLOAT_EQ(node->getPositionY(), 680);
    GTools::layoutRight(node.get());
    EXPECT_FLOAT_EQ(node->getPositionX(), 900);
    GTools::layoutCenter(node.get());
    EXPECT_EQ(node->getPosition(), mv::Vec2(480, 360));
}

// A list of layout codes and the position and scale that a node starting at (900, 600) with scale
// 1 must have afterwards.
struct CodeCase {
    std::vector<int> codes;
    mv::Vec2 position;
    float scaleX, scaleY;
};

TEST(GToolsTest, LayoutCodesApplyInOrderUpToTheFirstZero) {
    ScopedFrame frame(1920, 1080);
    const float winW = 640.0f * 16 / 9;
    const float dx = winW - 960;
    const float sx = GAME_SCALE_X;
    // {0, 4} leaves the node alone because the 0 stops the list before 4 is read, and {-1, 5}
    // shows that a negative code stops it too, as 5 would have centred the node. An unknown code
    // such as 99 is passed over and the 4 after it still applies. Code 12 changes the scale, while
    // code 15 multiplies the position: 900 x 1.185 = 1066.67.
    const CodeCase cases[] = {
        {{0}, {900, 600}, 1, 1},
        {{0, 4}, {900, 600}, 1, 1},
        {{4, 2, 0}, {900 + dx, 600}, 1, 1},
        {{1, 4, 0}, {900 + dx, 600}, 1, 1},
        {{99, 4, 0}, {900 + dx, 600}, 1, 1},
        {{5, 0}, {winW / 2, 320}, 1, 1},
        {{8, 0}, {winW / 2, 600}, 1, 1},
        {{11, 0}, {900 + dx, 320}, 1, 1},
        {{12, 0}, {900, 600}, sx, 1},
        {{13, 14, 0}, {900, 600}, sx, 1},
        {{15, 0}, {900 * sx, 600}, 1, 1},
        {{-1, 5}, {900, 600}, 1, 1},
    };
    for (const CodeCase& c : cases) {
        // A new node for each case, since the codes shift and scale what is already there.
        auto node = nodeAt(900, 600);
        GTools::autoLayoutNodeCodes(node.get(), c.codes);
        EXPECT_NEAR(node->getPositionX(), c.position.x, 0.001f) << testing::PrintToString(c.codes);
        EXPECT_NEAR(node->getPositionY(), c.position.y, 0.001f) << testing::PrintToString(c.codes);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.scaleX) << testing::PrintToString(c.codes);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.scaleY) << testing::PrintToString(c.codes);
    }

    auto viaList = nodeAt(900, 600);
    auto viaCalls = nodeAt(900, 600);
    // The variadic form needs the closing 0, as it has no other way to know where the codes end.
    GTools::autoLayoutNode(viaList.get(), 4, 2, 0);
    GTools::layoutRight(viaCalls.get());
    GTools::layoutBottom(viaCalls.get());
    EXPECT_EQ(viaList->getPosition(), viaCalls->getPosition());
    // Nothing to compare: a null node must simply be ignored.
    GTools::autoLayoutNode(nullptr, 4, 0);
}

TEST(GToolsTest, ScaleAndContentSizeFollowTheFactors) {
    ScopedFrame frame(2048, 1536);
    auto node = nodeAt(100, 200);
    node->setScale(2.0f);
    node->setContentSize({50, 40});
    GTools::layoutScale(node.get());
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    // The factor multiplies the node's own scale and does not replace it: 2 x 1.125 = 2.25. The
    // horizontal factor is 1 for this frame.
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.25f);
    GTools::autoLayoutNode(node.get(), 16, 0);
    // Code 16 applies the factors to the content size: 40 x 1.125 = 45.
    EXPECT_EQ(node->getContentSize(), mv::Size(50, 45));
    GTools::nodeReLayout(node.get());
    // The position is multiplied as well: 200 x 1.125 = 225.
    EXPECT_EQ(node->getPosition(), mv::Vec2(100, 225));
}

TEST(GToolsTest, WorldConversionsGoThroughTheParentAndAreDefinedWithoutOne) {
    auto orphan = nodeAt(30, 40);
    orphan->setContentSize({10, 20});
    // Without a parent the node's own position already counts as the world position.
    EXPECT_EQ(GTools::toWorldPoint(orphan.get()), mv::Vec2(30, 40));
    EXPECT_EQ(GTools::toWorldRect(orphan.get()), mv::Rect(30, 40, 10, 20));
    EXPECT_EQ(GTools::toWorldPoint(nullptr), mv::Vec2());
    EXPECT_EQ(GTools::toWorldRect(nullptr), mv::Rect());

    auto parent = nodeAt(100, 50);
    parent->setScale(2.0f);
    parent->addChild(orphan.get());
    // The parent's scale applies before its offset: 100 + 2 x 30 = 160 and 50 + 2 x 40 = 130.
    EXPECT_EQ(GTools::toWorldPoint(orphan.get()), mv::Vec2(160, 130));
    // The origin is converted, the size is the box in the parent's space.
    EXPECT_EQ(GTools::toWorldRect(orphan.get()), mv::Rect(160, 130, 10, 20));
}

TEST(GToolsTest, RandomDrawsStayInTheirRangeAndAZeroCountIsSafe) {
    // With a fixed seed the 400 draws are the same in each run, so the check that all four values
    // turn up cannot fail by chance.
    mv::random48().setSeed(1234);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        int value = GTools::random(1, 4);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 4u);
    for (int i = 0; i < 200; ++i) {
        // The second argument is a count and not an upper bound: 51 values from 20 end at 70.
        int value = GTools::random(20, 51);
        ASSERT_GE(value, 20);
        ASSERT_LE(value, 70);
    }
    // With no values to choose from the start is returned; a remainder by zero would be undefined.
    EXPECT_EQ(GTools::random(5, 0), 5);
    EXPECT_EQ(GTools::random(5, -3), 5);
    EXPECT_EQ(GTools::random(-2, 1), -2);
}

TEST(GToolsTest, RandomDrawsReplayTheClassicGeneratorFromASeed) {
    mv::random48().setSeed(42);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(GTools::random(0, 1000));
    // A separate generator with the same seed must give the same sequence, which fixes two things:
    // each draw takes one number from the shared generator, and the result is that number modulo
    // the count.
    mv::Rand48 reference(42);
    for (int value : first)
        EXPECT_EQ(value, static_cast<int>(reference.next() % 1000));
}

TEST(GToolsTest, RandomIndicesAreDistinctAndNeverTheWholeList) {
    const std::vector<int> list{10, 20, 30, 40, 50};
    // Asking for as many indices as the list holds, or more, gives an empty result and not the
    // whole list; so does asking for none.
    EXPECT_TRUE(GTools::randomIndexFromList(list, 5).empty());
    EXPECT_TRUE(GTools::randomIndexFromList(list, 9).empty());
    EXPECT_TRUE(GTools::randomIndexFromList(list, 0).empty());
    EXPECT_TRUE(GTools::randomIndexFromList({}, 1).empty());
    mv::random48().setSeed(7);
    for (int round = 0; round < 50; ++round) {
        // Four out of five is the largest request that is granted, and the one most likely to show
        // a repeated index.
        std::vector<int> drawn = GTools::randomIndexFromList(list, 4);
        ASSERT_EQ(drawn.size(), 4u);
        std::set<int> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct.size(), 4u);
        // The results are positions 0 to 4, not the values 10 to 50 stored there.
        EXPECT_GE(*distinct.begin(), 0);
        EXPECT_LE(*distinct.rbegin(), 4);
    }
    // The answer is a position: 30 stands at index 2, and -1 means the value is not in the list.
    EXPECT_EQ(GTools::findValueInList(list, 30), 2);
    EXPECT_EQ(GTools::findValueInList(list, 31), -1);
    EXPECT_EQ(GTools::findValueInList({}, 0), -1);
}

TEST(GToolsTest, TextSplitting) {
    EXPECT_EQ(GTools::split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(GTools::split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(GTools::split("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GTools::getStrInPatternString("x|y|z", "|", 2), "z");
    // An index past the last part, or a negative one, gives an empty text and no error.
    EXPECT_EQ(GTools::getStrInPatternString("x|y|z", "|", 3), "");
    EXPECT_EQ(GTools::getStrInPatternString("x|y|z", "|", -1), "");
    // splitString drops the empty part after a trailing separator but, as the next line shows,
    // keeps one in the middle.
    EXPECT_EQ(GTools::splitString("a,b,", ","), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GTools::splitString("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(GTools::splitString("", ",").empty());
    EXPECT_EQ(GTools::split("a,b", ""), (std::vector<std::string>{"a,b"}));
}

TEST(GToolsTest, ClockTexts) {
    // 125 seconds are 2 minutes and 5 seconds; the seconds are padded to two digits and the
    // minutes are not.
    EXPECT_EQ(GTools::intToTime(125), "2:05");
    EXPECT_EQ(GTools::intToTime(3600 + 61), "1:01");
    std::string now = GTools::currentTime();
    // The text depends on the clock, so only its shape is tested: five characters with a slash in
    // the middle. The length comes first because now[2] needs it.
    ASSERT_EQ(now.size(), 5u);
    EXPECT_EQ(now[2], '/');
}

TEST(GToolsTest, PixelsCountFromOneAndOutsideThePictureAreTransparent) {
    // 2 × 2: red, green on the first row; blue, white on the second.
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    mv::RefPtr<mv::Image> image = mv::Image::create();
    // 2 x 2 pixels of 4 bytes each match the 16 bytes of the array.
    ASSERT_TRUE(image->initWithRawData(rgba, sizeof rgba, 2, 2));
    const mv::Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const mv::Color4B white{255, 255, 255, 128}, clear{0, 0, 0, 0};
    const float nan = std::numeric_limits<float>::quiet_NaN();

    // Coordinates lose their fraction, so 1.9 reads pixel 1 and 2.5 reads pixel 2, and 0 is taken
    // as 1. -0.5 must be clear although cutting its fraction would give 0, so the sign counts
    // before the cut. NaN and 1e30 do not fit an int, and converting them would be undefined.
    const struct {
        mv::Vec2 point;
        mv::Color4B colour;
    } cases[] = {
        {{0, 0}, red},         {{1, 1}, red},     {{1.9f, 1.9f}, red},  {{2, 1}, green},  {{1, 2}, blue},
        {{2.5f, 2.5f}, white}, {{3, 1}, clear},   {{1, 3}, clear},      {{-1, 1}, clear}, {{1, -0.5f}, clear},
        {{1e30f, 1}, clear},   {{nan, 1}, clear}, {{1, -1e30f}, clear},
    };
    for (const auto& c : cases) {
        mv::Color4B got = GTools::getSpriteColor4BByPixel(image.get(), c.point);
        EXPECT_EQ(got, c.colour) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(GTools::getSpriteColor4BByPixel(nullptr, {1, 1}), clear);
    // An image that was created but never given pixels must read as transparent too.
    mv::RefPtr<mv::Image> empty = mv::Image::create();
    EXPECT_EQ(GTools::getSpriteColor4BByPixel(empty.get(), {1, 1}), clear);
}

TEST(GToolsTest, SetWidgetZOrderFindsADeepDescendant) {
    auto root = nodeAt(0, 0);
    auto panel = nodeAt(0, 0);
    auto button = nodeAt(0, 0);
    button->setName("Btn_Next");
    panel->addChild(button.get());
    root->addChild(panel.get());
    // The button is two levels below the root, so a search of the direct children alone would miss
    // it.
    GTools::setWidgetZOrder(root.get(), "Btn_Next", 7);
    EXPECT_EQ(button->getLocalZOrder(), 7);
    GTools::setWidgetZOrder(root.get(), "Btn_None", 9);
    GTools::setWidgetZOrder(nullptr, "Btn_Next", 9);
    // Still 7: neither the unknown name nor the null root applied the 9.
    EXPECT_EQ(button->getLocalZOrder(), 7);
}

TEST(GToolsSplashTest, AWhiteFlashCoversTheSceneAndRemovesItself) {
    mv::Director& director = mv::Director::getInstance();
    GTools::screenSplash();  // no scene yet: nothing to cover
    mv::Scene* scene = mv::Scene::create();
    director.runWithScene(scene);
    director.step(1.0f / 60);
    GTools::screenSplash();
    // Ends the test if the flash is missing, because front() below needs a child.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    mv::Node* flash = scene->getChildren().front();
    EXPECT_EQ(flash->getLocalZOrder(), 100);
    EXPECT_EQ(flash->getOpacity(), 255);
    // A quarter of a second at 60 frames per second: the fade has begun but the node is still in
    // the scene.
    for (int frame = 0; frame < 15; ++frame)
        director.step(1.0f / 60);
    EXPECT_LT(flash->getOpacity(), 255);
    // After 45 frames, three quarters of a second in all, the flash must be gone. From here on the
    // test no longer touches `flash`, which the scene may have freed.
    for (int frame = 0; frame < 30; ++frame)
        director.step(1.0f / 60);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    director.reset();
}

// Adverts are switched on in a temporary store and the host is replaced by a recording one, so a
// test can read which host method was called and with which numbers.
class GToolsAdvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        mv::UserDefault::getInstance().setBoolForKey("Enum_SaveID_IsShowAd", true);
        // The bridge takes ownership of the host, so a plain pointer is kept for reading the
        // calls. It is valid until TearDown sets the host to null.
        auto host = std::make_unique<mv::testing::RecordingHost>();
        m_host = host.get();
        mv::HostBridge::getInstance().setHost(std::move(host));
    }
    void TearDown() override { mv::HostBridge::getInstance().setHost(nullptr); }

    // The method and the integer arguments of the last host call.
    std::pair<std::string, std::vector<int>> lastCall() const {
        // With no call recorded the result is an empty name and no numbers, which matches none of
        // the expected pairs.
        if (m_host->calls.empty())
            return {};
        const auto& call = m_host->calls.back();
        std::vector<int> numbers;
        for (const mv::HostArgument& argument : call.arguments)
            numbers.push_back(std::get<int>(argument));
        return {call.method, numbers};
    }

    TemporarySaveFolder m_folder;
    mv::testing::RecordingHost* m_host = nullptr;
};

TEST_F(GToolsAdvertTest, NativeAdvertRegionsAreHalvesOfTheFrameInPixels) {
    ScopedFrame frame(1920, 1080);
    const struct {
        int type;
        std::vector<int> arguments;
    } cases[] = {
        {0, {-1, 540, -1, 540, 0}},
        {1, {-1, 0, -1, 540, 0}},
        {2, {0, 0, 960, -1, 0}},
        {3, {960, 0, 960, -1, 0}},
    };
    for (const auto& c : cases) {
        GTools::showNativeAd(c.type, true);
        EXPECT_EQ(lastCall(), std::make_pair(std::string("showNativeAdWithRect"), c.arguments)) << c.type;
    }
    // The count is taken before the types outside 0 to 3 are tried; it must not grow, as those
    // make no host call.
    const size_t calls = m_host->calls.size();
    GTools::showNativeAd(4, false);
    GTools::showNativeAd(-1, false);
    EXPECT_EQ(m_host->calls.size(), calls);
}

TEST_F(GToolsAdvertTest, DesignRectanglesAreTruncatedToPixels) {
    ScopedFrame frame(1920, 1080);
    const mv::Rect rect(10, 20, 100, 50);  // × 1.6875: 16.875, 33.75, 168.75, 84.375
    GTools::showNativeWithRect(rect, false);
    // The fractions are cut off: rounding would give 17, 34 and 169 for the first three numbers.
    EXPECT_EQ(lastCall(),
              std::make_pair(std::string("showNativeAdWithRect"), std::vector<int>{16, 33, 168, 84, 0}));
    GTools::showNativeWithRect(rect, true);
    // The flag replaces x by -1 and leaves the other numbers as they were.
    EXPECT_EQ(lastCall(),
              std::make_pair(std::string("showNativeAdWithRect"), std::vector<int>{-1, 33, 168, 84, 0}));
    GTools::showOptAdWithRect(rect);
    // This host method takes the four sides alone, without the fifth number of the native advert
    // call.
    EXPECT_EQ(lastCall(), std::make_pair(std::string("showOptAD"), std::vector<int>{16, 33, 168, 84}));
}

TEST(GToolsPopAdTest, RandomPopAdvertsAreAlwaysAllowed) {
    EXPECT_TRUE(GTools::canShowRandomPopAd());
    // Ending a pop advert must not change the answer.
    GTools::getInstance()->endRandomPopAd();
    EXPECT_TRUE(GTools::canShowRandomPopAd());
}

TEST(GToolsAnimationTest, FrameAnimationsCollectNumberedFramesUpToTheFirstGap) {
    mv::Image image;
    image.initWithColor(8, 2, mv::Color4B{10, 20, 30, 255});
    mv::RefPtr<mv::Texture> texture = mv::Texture::create(image);
    ASSERT_TRUE(texture);
    mv::SpriteFrameCache& frames = mv::SpriteFrameCache::getInstance();
    // Number 4 is left out on purpose, so the sequence has a gap between 3 and 5.
    for (int i : {1, 2, 3, 5})
        frames.addSpriteFrame(
            mv::SpriteFrame::createWithTexture(texture.get(), mv::Rect(2.0f * (i - 1), 0, 2, 2)),
            "test_walk0" + std::to_string(i) + ".png");
    mv::AnimationCache& cache = mv::AnimationCache::getInstance();

    // The count is an exclusive end. 10 collects frames 1, 2 and 3 and stops at the missing 4, so
    // 5 is not used; 3 collects 1 and 2; 2 collects frame 1.
    const struct {
        int count;
        size_t frames;
    } cases[] = {{10, 3}, {3, 2}, {2, 1}};
    for (const auto& c : cases) {
        // Each round adds under the same name, and the new animation takes the place of the
        // earlier one, as the count of 1 further down confirms.
        ASSERT_TRUE(GTools::addAnimation("test_walk", "walk", c.count)) << c.count;
        mv::Animation* animation = cache.getAnimation("walk");
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getFrames().size(), c.frames) << c.count;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
        EXPECT_EQ(animation->getLoops(), 1u);
    }
    // With a count of 1 there is no frame to collect, so the call fails and stores nothing. The
    // next line fails because no frame has that prefix.
    EXPECT_FALSE(GTools::addAnimation("test_walk", "none", 1));
    EXPECT_FALSE(GTools::addAnimation("test_run", "run", 10));
    EXPECT_EQ(cache.getAnimationCount(), 1u);

    GTools::removeAnimation("walk");
    // Removing a name that is already gone must do no harm.
    GTools::removeAnimation("walk");
    EXPECT_EQ(cache.getAnimationCount(), 0u);
    // The frame cache is shared by the whole process, so the frames added above are taken out
    // again.
    for (int i : {1, 2, 3, 5})
        frames.removeSpriteFrameByName("test_walk0" + std::to_string(i) + ".png");
}

}  // namespace
