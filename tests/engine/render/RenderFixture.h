#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv::test {

// The GL and software paths rasterise edges a little differently; pixels are sampled away from
// edges and compared within this tolerance.
inline constexpr int kTolerance = 6;

inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = kTolerance) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "pixel (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
               << int(actual.a) << ") expected (" << int(expected.r) << "," << int(expected.g) << ","
               << int(expected.b) << "," << int(expected.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

// The process pool must outlive the director (whose destructor drains it at exit): make it first.
struct PoolBeforeDirector {
    PoolBeforeDirector() { (void)AutoreleasePool::current(); }
};

// A small frame drawn headless; pixel reads are by design point (origin bottom left) or by row.
class RenderTest : public ::testing::Test, private PoolBeforeDirector {
protected:
    explicit RenderTest(Size frame = {64, 48}) : m_driver(frame) {
        EXPECT_TRUE(RenderDevice::getInstance().ensureOpen());
        RenderDevice::getInstance().installFrameDrawer();
        m_scene = Scene::create();
    }
    ~RenderTest() override { Director::getInstance().setFrameDrawer({}); }

    Scene* scene() { return m_scene.get(); }
    HeadlessDriver& driver() { return m_driver; }

    // Runs the scene for one frame and reads the frame back.
    RefPtr<Image> drawFrame() {
        if (!Director::getInstance().getRunningScene())
            m_driver.run(m_scene.get());
        else
            m_driver.step();
        return RenderDevice::getInstance().readFrame();
    }
    // The pixel under a design point of a frame whose design size is its frame size.
    static Color4B at(const Image& image, float x, float y) {
        return image.getPixel(static_cast<int>(x), image.getHeight() - 1 - static_cast<int>(y));
    }

    // 2n × 2n pixels: red top left, green top right, blue bottom left, white bottom right.
    static Texture* quadrantTexture(int n = 8) {
        Image image;
        image.initWithColor(2 * n, 2 * n, {0, 0, 0, 0});
        for (int y = 0; y < 2 * n; ++y) {
            for (int x = 0; x < 2 * n; ++x) {
                bool right = x >= n, bottom = y >= n;
                Color4B c = !bottom ? (right ? Color4B{0, 255, 0, 255} : Color4B{255, 0, 0, 255})
                                    : (right ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 255, 255});
                image.setPixel(x, y, c);
            }
        }
        return Texture::create(image);
    }
    static Texture* solidTexture(int w, int h, Color4B color) {
        Image image;
        image.initWithColor(w, h, color);
        return Texture::create(image);
    }

private:
    HeadlessDriver m_driver;
    RefPtr<Scene> m_scene;
};

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};

}  // namespace mv::test
