/*
 * Drives the free coins, video gift and photo popups through PopupFactory, with a recording host
 * in place of the platform. A test sets the host's answers, opens a popup, taps its widgets, and
 * posts the notification that stands for a watched video; it then checks the saved coins, the open
 * forms, the callbacks or the calls the host received. Simulated time matters throughout, because
 * buttons react and popups close only after a delay. The photo tests also write real files into
 * the test's own folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/SaveManage.h"
#include "GUI/Game/Forms/PhotoForm.h"
#include "GUI/Game/Forms/RewardForm.h"
#include "GUI/Game/Forms/VideoGetGiftForm.h"
#include "GUI/Game/Forms/VideoRewardForm.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/PopupFactory.h"
#include "GUI/UIManager.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/platform/RecordingHost.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace {

class ExtrasPopupsTest : public ScreenTest {
protected:
    void SetUp() override { startGameScene(); }
    // Reads the saved total, with 0 when nothing has been saved, so tests can compare it directly
    // with the amount paid.
    static int coins() { return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    static Form* form(WINDOW_ID id) { return UIManager::instance()->findForm(id); }
    // Posts the finished video notification directly. Tests can therefore send it twice, late or
    // not at all.
    static void reportVideoWatched() {
        mv::NotificationCenter::getInstance().postNotification(notify::kFinishWatchVideo);
    }
    // A press and release on the widget, then the popup's 0.2 s reaction.
    void press(const std::string& name) {
        tapWidget(name);
        m_driver.runFor(0.3f);
    }
};

// Counts payments and closes separately: the report comes twice for one tap on the video button,
// and the coins must still equal a single kVideoCoins.
TEST_F(ExtrasPopupsTest, AWatchedFreeCoinsVideoPaysTwentyOnceAndTheCloseCallbackRunsOncePerClose) {
    setHostAnswer("canPlayVideo", true);
    int closes = 0;
    PopupFactory::showCoinShop([&closes] { ++closes; }, true);
    m_driver.runFor(1.0f);
    press("Btn_Video");
    reportVideoWatched();
    reportVideoWatched();
    EXPECT_EQ(coins(), RewardForm::kVideoCoins) << "one video, one payment";

    m_driver.runFor(1.2f);
    tapWidget("Btn_Close");
    m_driver.runFor(1.0f);
    EXPECT_EQ(form(WINDOW_REWARD), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(ExtrasPopupsTest, TheFreeCoinsVideoTappedAwayClosesThePopupAndRedrawsTheCoins) {
    setHostAnswer("canPlayVideo", true);
    // Counting has to begin before the report is posted, or a refresh sent too early would go
    // unnoticed by the zero check below.
    countNotification(notify::kRefreshCoin);
    // The close callback is empty here, so closing the popup must work without one.
    PopupFactory::showCoinShop({}, true);
    m_driver.runFor(1.0f);
    press("Btn_Video");
    reportVideoWatched();
    EXPECT_EQ(notificationCount(notify::kRefreshCoin), 0) << "the board waits for the obtained overlay";
    m_driver.runFor(1.1f);
    // The tap lands near a corner of the window and not on a named button. It both closes the
    // popup and lets the single coin refresh through.
    m_driver.tap({40, 40});
    m_driver.runFor(1.0f);
    EXPECT_EQ(notificationCount(notify::kRefreshCoin), 1);
    EXPECT_EQ(form(WINDOW_REWARD), nullptr);
}

TEST_F(ExtrasPopupsTest, TheVideoGiftOpensOnlyOnTheReportAndPaysTheTappedBoxOnce) {
    setHostAnswer("canPlayVideo", true);
    // Starts at -1 so that a callback that did not run differs from one that ran with false, which
    // gives 0.
    int granted = -1;
    PopupFactory::showVideoGift(nullptr, [&granted](bool value) { granted = value ? 1 : 0; });
    m_driver.runFor(1.0f);
    press("Btn_Video");
    m_driver.runFor(2.0f);
    EXPECT_EQ(form(WINDOW_VIDEO_GET_GIFT), nullptr) << "no gift before the host reports the video";
    EXPECT_NE(form(WINDOW_VIDEO_REWARD), nullptr) << "the offer waits for the report";
    EXPECT_EQ(coins(), 0);

    reportVideoWatched();
    m_driver.runFor(1.0f);
    auto* gift = dynamic_cast<VideoGetGiftForm*>(form(WINDOW_VIDEO_GET_GIFT));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(form(WINDOW_VIDEO_REWARD), nullptr);

    tapWidget("Block_2");
    // Payment is bracketed in time: nothing after 0.9 s, then an amount from 20 to 70 once 1.1 s
    // have passed.
    m_driver.runFor(0.9f);
    EXPECT_EQ(coins(), 0) << "paid one second after the tap";
    m_driver.runFor(0.2f);
    const int paid = coins();
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 70);
    // The gift form is still open 1.1 s after the first tap, so its pointer is valid here. The run
    // that follows removes the form, and gift must not be used after it.
    m_driver.touchBegan(centreOf(gift->findDescendantByName("Block_3")));
    m_driver.touchEnded(centreOf(gift->findDescendantByName("Block_3")));
    m_driver.runFor(5.0f);
    EXPECT_EQ(coins(), paid) << "a second tap pays nothing";
    EXPECT_EQ(form(WINDOW_VIDEO_GET_GIFT), nullptr) << "gone five seconds after the tap";
}

TEST_F(ExtrasPopupsTest, AVideoGiftWhoseVideoNeverReportsPaysNothingAndClosesAsNotGranted) {
    setHostAnswer("canPlayVideo", true);
    int granted = -1;
    PopupFactory::showVideoGift(nullptr, [&granted](bool value) { granted = value ? 1 : 0; });
    m_driver.runFor(1.0f);
    press("Btn_Video");
    m_driver.runFor(10.0f);
    tapWidget("Btn_Close");
    m_driver.runFor(1.0f);
    // The report arrives after the offer was closed. It must neither open the gift nor pay, and
    // granted must keep the 0 it got from the close.
    reportVideoWatched();
    m_driver.runFor(2.0f);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(form(WINDOW_VIDEO_GET_GIFT), nullptr);
    EXPECT_EQ(coins(), 0);
}

// Adds a Pictures folder inside the test's own folder, and helpers that set the file path the host
// hands out and read back what the host was told.
class PhotoFormTest : public ExtrasPopupsTest {
protected:
    void SetUp() override {
        ExtrasPopupsTest::SetUp();
        m_pictures = std::filesystem::path(m_folder.path()) / "Pictures";
        std::filesystem::create_directories(m_pictures);
    }
    // Returns null when the photo form is not open after half a second, so callers that use the
    // form check it first.
    PhotoForm* openPhoto(int target) {
        PopupFactory::showPhoto(target);
        m_driver.runFor(0.5f);
        return dynamic_cast<PhotoForm*>(form(WINDOW_PHOTO));
    }
    void hostPath(const std::string& path) { m_host->setStringResult("getCaptureImgPath", path); }
    // Searches the calls from newest to oldest and skips those whose first argument is absent or
    // not a string. The fallback text equals no path used here, so a call that was not made fails
    // the comparison with a readable message.
    std::string lastArgumentOf(const std::string& method) const {
        for (auto it = m_host->calls.rbegin(); it != m_host->calls.rend(); ++it)
            if (it->method == method && !it->arguments.empty())
                if (const auto* text = std::get_if<std::string>(&it->arguments[0]))
                    return *text;
        return "(none)";
    }
    std::filesystem::path m_pictures;
};

TEST_F(PhotoFormTest, ThePhotoIsAJpegOfTheScreenWithTheLogoNearTheLowerRightCorner) {
    const std::string path = (m_pictures / "photo-1.jpg").string();
    hostPath(path);
    PhotoForm* photo = openPhoto(WINDOW_HALL);
    ASSERT_NE(photo, nullptr);
    ASSERT_TRUE(photo->hasPicture());
    press("Btn_Photos");
    m_driver.step(2);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(lastArgumentOf("flushCameraEnviroment"), path);
    EXPECT_NE(form(WINDOW_ALERT_DIALOG), nullptr) << "message 4: the photo was kept";

    std::ifstream file(path, std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 3u);
    // A plain char may be signed, and 0xFF would then read as -1; the cast makes the comparison
    // hold either way.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8) << "a JPEG";
    mv::RefPtr<mv::Image> saved(mv::Image::create());
    ASSERT_TRUE(saved->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    mv::RefPtr<mv::Image> logo(mv::Image::create());
    ASSERT_TRUE(logo->initWithImageFile(PhotoForm::kLogo));
    // The logo's centre lies at (width − 0.6 × its width, 0.7 × its height) from the lower left;
    // its opaque pixels must show in the photo (within the JPEG's blur).
    const mv::Size window = photo->getWindowSize();
    // Turns the logo's centre into its top left pixel, with rows counted from the top. For a 200
    // by 100 logo in a 960 by 640 window, left is 960 - 120 - 100 = 740 and top is 640 - 70 - 50 =
    // 520, which leaves a margin of 20 on the right and below. The sum assumes a photo with as
    // many pixels as the window has units.
    const int left = static_cast<int>(window.width - 0.6f * logo->getWidth()) - logo->getWidth() / 2;
    const int top = static_cast<int>(window.height - 0.7f * logo->getHeight()) - logo->getHeight() / 2;
    int opaque = 0;
    int matching = 0;
    for (int ly = 4; ly < logo->getHeight() - 4; ly += 9)
        for (int lx = 4; lx < logo->getWidth() - 4; lx += 9) {
            const mv::Color4B want = logo->getPixel(lx, ly);
            // A pixel that is not fully opaque mixes with the screen behind it, so its colour in
            // the photo cannot be foretold.
            if (want.a < 255)
                continue;
            ++opaque;
            const mv::Color4B got = saved->getPixel(left + lx, top + ly);
            matching += std::abs(want.r - got.r) < 48 && std::abs(want.g - got.g) < 48 &&
                        std::abs(want.b - got.b) < 48;
        }
    // Without enough samples the ratio below would prove little; with none it would hold as 0 >=
    // 0.
    ASSERT_GT(opaque, 20);
    // Four fifths of the samples must match, kept in whole numbers: 50 opaque pixels need 40
    // matches.
    EXPECT_GE(matching * 10, opaque * 8) << matching << " of " << opaque << " logo pixels are in the photo";
}

TEST_F(PhotoFormTest, ASaveThatCannotBeMadeSavesNothingAndSaysSo) {
    struct Case {
        const char* name;
        int target;
        bool emptyPath;
        bool existing;
    };
    const Case cases[] = {
        {"the host gives no file name", WINDOW_HALL, true, false},
        {"a file of that name exists", WINDOW_HALL, false, true},
        {"no screen to photograph", WINDOW_CHECKOUT, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            (m_pictures / (std::string("case-") + std::to_string(c.target) + ".jpg")).string();
        // The first two cases have the same target and so the same file name; removing the file
        // gives each case a known start.
        std::filesystem::remove(path);
        if (c.existing)
            std::ofstream(path) << "an earlier photo";
        hostPath(c.emptyPath ? "" : path);
        // Clears the calls of the case before, so the zero counts below speak for this case alone.
        clearHostCalls();
        PhotoForm* photo = openPhoto(c.target);
        ASSERT_NE(photo, nullptr);
        press("Btn_Share");
        m_driver.step(2);
        EXPECT_EQ(hostCallCount("share"), 0);
        EXPECT_EQ(hostCallCount("flushCameraEnviroment"), 0);
        EXPECT_NE(form(WINDOW_ALERT_DIALOG), nullptr) << "the child is told";
        if (c.existing) {
            std::ifstream kept(path);
            std::string text;
            std::getline(kept, text);
            EXPECT_EQ(text, "an earlier photo");
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        // The dialog has to go before the next case, or it would satisfy that case's check that a
        // message is shown.
        form(WINDOW_ALERT_DIALOG)->removeFromParent();
        photo->removeFromParent();
        m_driver.step();
    }
}

TEST_F(PhotoFormTest, ALongPathReachesTheHostWholeAndTwoQuickSharesShareOnce) {
    std::filesystem::path folder = m_pictures;
    // Each round adds 33 characters, separator included, until the folder's path has at least 150.
    while (folder.string().size() < 150)
        folder /= "a-folder-with-a-rather-long-name";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "photo.jpg").string();
    ASSERT_GT(path.size(), 127u);
    hostPath(path);
    openPhoto(WINDOW_HALL);
    // Uses tapWidget instead of press, so the 0.3 s wait comes after both taps and the second one
    // falls before the first has had that time to finish.
    tapWidget("Btn_Share");
    tapWidget("Btn_Share");
    m_driver.runFor(0.3f);
    EXPECT_EQ(hostCallCount("share"), 1);
    EXPECT_EQ(lastArgumentOf("flushCameraEnviroment"), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
