/*
 * Draws the desktop host's panels into headless frames and checks single pixels of the result. The
 * fixture opens the render device, runs an empty scene and installs a host whose videos last two
 * seconds. Each test asks the host's screen for a panel, then calls frame(), which advances the
 * director and reads the picture back. Panel rectangles count rows from the bottom and image
 * pixels from the top, so the tests flip y between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/HostBridge.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "host/desktop/DesktopHost.h"

namespace {

using mv::Color4B;
using mv::DesktopHost;

// The host's panels as drawn in a headless frame of 960 x 640 (rows top first). Set
// MARLOVEN_SAVE_FRAMES to a folder to keep the frames as PNG pictures.
class DesktopHostOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        mv::AutoreleasePool::current();  // the process's pool must outlive the director
        m_driver = std::make_unique<mv::HeadlessDriver>(mv::Size{960, 640});
        // A fatal check: if no device can be opened, the test body is skipped and does not run
        // without a picture.
        ASSERT_TRUE(mv::RenderDevice::getInstance().ensureOpen());
        mv::RenderDevice::getInstance().installFrameDrawer();
        m_driver->run(mv::Scene::create());
        mv::DesktopHostOptions options;
        options.videoSeconds = 2;
        m_host = &DesktopHost::install(options);
    }
    void TearDown() override {
        // The host and the frame drawer are detached while the driver still exists, so neither is
        // left in the shared singletons for the next test.
        mv::HostBridge::getInstance().setHost(nullptr);
        mv::Director::getInstance().setFrameDrawer({});
        m_driver.reset();
    }

    // Steps one frame before reading, so each call also moves the host's clock a little. The name
    // matters only when frames are saved.
    mv::RefPtr<mv::Image> frame(const char* name) {
        m_driver->step();
        mv::RefPtr<mv::Image> image = mv::RenderDevice::getInstance().readFrame();
        if (const char* folder = std::getenv("MARLOVEN_SAVE_FRAMES"))
            (void)image->saveToFile(std::string(folder) + "/" + name + ".png");
        return image;
    }

    // Each colour channel may differ by up to 7, and alpha is ignored. Against {255, 196, 0}, a
    // green of 203 passes and 204 does not.
    static bool near(Color4B a, Color4B b) {
        return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
    }

    std::unique_ptr<mv::HeadlessDriver> m_driver;
    DesktopHost* m_host = nullptr;
};

const Color4B kEdge{255, 196, 0, 255};

TEST_F(DesktopHostOverlayTest, TheBannerIsAMarkedPanelAlongTheBottom) {
    m_host->getScreen().showBanner();
    mv::RefPtr<mv::Image> image = frame("banner");
    EXPECT_TRUE(near(image->getPixel(1, 638), kEdge));                    // its edge, bottom left
    EXPECT_TRUE(near(image->getPixel(958, 578), kEdge));                  // its edge, top right (64 high)
    EXPECT_TRUE(near(image->getPixel(480, 300), Color4B{0, 0, 0, 255}));  // the game's empty scene
}

TEST_F(DesktopHostOverlayTest, AVideoDimsTheGameAndFillsItsProgressBar) {
    m_host->getScreen().playVideo();
    mv::RefPtr<mv::Image> start = frame("video-start");
    m_driver->runFor(1.0f);
    mv::RefPtr<mv::Image> half = frame("video-half");
    // The bar lies 110 units above the panel's inner bottom edge, 40 in from its sides.
    const mv::Rect panel = m_host->getScreen().getModalRect();
    // Turns a height counted from the bottom into an image row: for a panel whose bottom is at
    // 170, the row is 640 - (170 + 125) = 345.
    const int barY = 640 - static_cast<int>(panel.origin.y + 4 + 110 + 11);
    const int barLeft = static_cast<int>(panel.origin.x + 4 + 40);
    const Color4B fill{255, 120, 60, 255};
    EXPECT_FALSE(near(start->getPixel(barLeft + 20, barY), fill));
    EXPECT_TRUE(near(half->getPixel(barLeft + 20, barY), fill));
    // The bar ends 44 units in from the panel's right side, so this point lies 16 units inside its
    // right end, which half the time must not have filled.
    EXPECT_FALSE(near(half->getPixel(static_cast<int>(panel.getMaxX()) - 60, barY), fill));
    // Together with the first second this passes the two second length, so the panel must have
    // closed by itself.
    m_driver->runFor(1.1f);
    frame("video-done");
    EXPECT_EQ(m_host->getScreen().getModal(), mv::DesktopHostScreen::Modal::None);
}

TEST_F(DesktopHostOverlayTest, EveryPanelKindDraws) {
    mv::DesktopHostScreen& screen = m_host->getScreen();
    screen.showNative(mv::Rect{40, 200, 400, 300}, "ADVERT - native (placeholder)");
    screen.showOptional(mv::Rect{520, 200, 400, 300});
    screen.note("Share: a phone would open its share sheet for the game");
    mv::RefPtr<mv::Image> panels = frame("native-optional-note");
    // The native panel's corner is at (40, 200), so (41, 201) is just inside its edge; row 201
    // from the bottom is row 438 from the top.
    EXPECT_TRUE(near(panels->getPixel(41, 639 - 201), kEdge));
    EXPECT_TRUE(near(panels->getPixel(521, 639 - 201), kEdge));
    screen.showOfferWall();
    frame("offer-wall");
    // The offer wall is closed first so that the exit prompt is the modal panel in the next frame.
    screen.press(mv::DesktopHostScreen::kCloseButton);
    screen.showExitPrompt();
    frame("exit-prompt");
}

}  // namespace
