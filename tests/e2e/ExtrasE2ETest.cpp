/*
 * Plays scripts that tap through the photo screen, the free coins popup and the video gift, then
 * checks what the program printed. Each test makes one run, and every "state" command in its
 * script adds one entry, so at(0, ...) reads the first "state", at(1, ...) the second, and so on;
 * a "state" put into the middle of a script shifts the indices after it. Coins can be compared as
 * absolute amounts because the fixture's GameRun starts with an empty data folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "GameRun.h"

namespace {

// The popups around the shop, played from a fresh launch through the scripts: the photo from the
// hall, the free coins, and the video gift, watched and closed early.
class ExtrasE2ETest : public ::testing::Test {
protected:
    // Gives a placeholder text for an absent key, so a comparison fails with "(missing)" in its
    // message and nothing throws.
    static std::string value(const GameRun::State& state, const std::string& key) {
        const auto found = state.find(key);
        return found == state.end() ? "(missing)" : found->second;
    }
    // The bounds check matters when a script printed fewer states than expected: the check then
    // fails on "(no state)" and does not read past the vector's end.
    std::string at(size_t index, const std::string& key) const {
        return index < m_run.states().size() ? value(m_run.states()[index], key) : "(no state)";
    }
    // atoi turns both placeholder texts into 0, so an expected amount of 0 says something only
    // beside a check of another key of the same state, such as its top.
    int coinsAt(size_t index) const { return std::atoi(at(index, "coins").c_str()); }

    // The home screen takes the start tap about 3 s after launch (2 s of loading, then 1 s), hence
    // 3.2; the hall follows 1 s after the tap, hence 1.5.
    static constexpr const char* kToTheHall =
        "wait 3.2\n"
        "tap-widget Panel_2\n"
        "wait 1.5\n";

    GameRun m_run;
};

// The desktop keeps photos in the user's pictures folder; the test gives the program a home of its
// own for that.
class HomeFolder {
public:
    // Must be built before play: the program runs inside the test process, so it sees the
    // variables set here. The object's address in the folder name keeps two living instances
    // apart.
    HomeFolder() {
        m_path = std::filesystem::temp_directory_path() /
                 ("marloven-home-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(m_path);
        // The old values have to be saved before the setenv calls below replace them.
        save("HOME", m_home);
        save("XDG_CONFIG_HOME", m_config);
        setenv("HOME", m_path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_path / "config").c_str(), 1);
    }
    // Puts the environment back for the tests that follow in the same process. The error_code form
    // of remove_all keeps a failed deletion from throwing out of a destructor.
    ~HomeFolder() {
        restore("HOME", m_home);
        restore("XDG_CONFIG_HOME", m_config);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::filesystem::path pictures() const { return m_path / "Pictures" / "Marloven"; }

private:
    // Leaves the optional empty when the variable is unset, which restore needs to tell "unset"
    // from "set to an empty text". The value is copied into a string because a later setenv may
    // invalidate the pointer from getenv.
    static void save(const char* name, std::optional<std::string>& into) {
        if (const char* v = std::getenv(name))
            into = v;
    }
    static void restore(const char* name, const std::optional<std::string>& from) {
        if (from)
            setenv(name, from->c_str(), 1);
        else
            unsetenv(name);
    }
    std::filesystem::path m_path;
    std::optional<std::string> m_home;
    std::optional<std::string> m_config;
};

// Btn_Capture is tapped once; Btn_Photos and Btn_Share are tapped after it, and the run must leave
// two files in the pictures folder.
TEST_F(ExtrasE2ETest, TwoPhotosFromTheHallAreTwoNewJpegFiles) {
    HomeFolder home;
    ASSERT_EQ(m_run.play(std::string(kToTheHall) +
                             "tap-widget Btn_Open\nwait 1.0\ntap-widget Btn_Capture\nwait 1.0\nstate\n"
                             "tap-widget Btn_Photos\nwait 0.5\nstate\n"
                             "tap-widget Btn_OK\nwait 0.5\ntap-widget Btn_Share\nwait 2.0\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(0, "top"), "32") << "the photo screen";
    EXPECT_EQ(at(1, "top"), "2") << "message 4: the photo is kept";
    int photos = 0;
    // The iterator throws when the folder does not exist, so a run that wrote no photo folder
    // fails here. HomeFolder makes only the home itself.
    for (const auto& entry : std::filesystem::directory_iterator(home.pictures())) {
        ++photos;
        EXPECT_EQ(entry.path().extension(), ".jpg");
        std::ifstream file(entry.path(), std::ios::binary);
        // Zeroed so that a file shorter than two bytes fails the checks below; FF D8 is the marker
        // that opens a JPEG stream.
        unsigned char magic[2] = {};
        file.read(reinterpret_cast<char*>(magic), 2);
        EXPECT_EQ(magic[0], 0xFF);
        EXPECT_EQ(magic[1], 0xD8) << "a JPEG picture";
        EXPECT_GT(std::filesystem::file_size(entry.path()), 10000u) << "a whole screen, not an empty picture";
    }
    EXPECT_EQ(photos, 2) << "the second photo does not replace the first";
}

// The coins go 0, 20, 20 over the last three states: nothing for visiting the mini-games, one
// payment after the video, and no second one when the prize is tapped away.
TEST_F(ExtrasE2ETest, AFreeCoinsVideoPaysTwentyOnceAndTheMiniGameButtonKeepsThePopupOpen) {
    ASSERT_EQ(m_run.play(std::string(kToTheHall) + "tap-widget Img_Coin_Bg\nwait 1.0\nstate\n"
                                                   "tap-widget Btn_Minigame\nwait 4.0\nstate\n"
                                                   "tap-widget Button_Close\nwait 2.5\nstate\n"
                                                   "tap-widget Btn_Video\nwait 6.5\nstate\n"
                                                   "tap 80 80\nwait 1.0\nstate\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(0, "top"), "35");
    EXPECT_EQ(at(1, "mini"), "list") << "the mini-games open over the shop";
    EXPECT_EQ(at(2, "top"), "35") << "the popup is still open when they return";
    EXPECT_EQ(at(2, "music"), "1") << "opened from the hall's coin board";
    EXPECT_EQ(at(2, "coins"), "0") << "no game was won";
    EXPECT_EQ(at(3, "coins"), "20") << "paid when the video was watched";
    EXPECT_EQ(at(4, "coins"), "20") << "paid once";
    EXPECT_EQ(at(4, "top"), "5") << "tapping the prize away closes the popup";
}

TEST_F(ExtrasE2ETest, TheVideoGiftPaysOneBoxOnceAfterTheWatchedVideo) {
    // The overlay's video icon plays a video; once the next one is ready its gift picture shows.
    const std::string toTheOffer = std::string(kToTheHall) +
                                   "tap-widget Img_VideoAd\nwait 6.0\nwait 2.5\n"
                                   "tap-widget Img_VideoReward\nwait 1.2\n";
    const std::string script = toTheOffer +
                               "tap-widget Btn_Video\nwait 6.5\nstate\n"
                               "tap-widget Block_2\nwait 1.5\nstate\n"
                               "tap 660 300\nwait 5.0\nstate\n";
    ASSERT_EQ(m_run.play(script), 0) << m_run.errors();
    EXPECT_EQ(at(0, "top"), "48") << "the boxes open after the watched video";
    // The prize is only bounded, then compared with itself: if the second state shows 50 coins,
    // the third must show 50 too, after a further tap at (660, 300). Reading the total as the
    // prize works because the run began with no coins.
    const int paid = coinsAt(1);
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 70);
    EXPECT_EQ(coinsAt(2), paid) << "one box pays, once";
    EXPECT_EQ(at(2, "top"), "5");
}

// The same Btn_Video is tapped twice in one run. The first video is closed about 1 s in and leaves
// top at 49 with 0 coins; the second is left to run and brings top 48, the boxes, which still have
// paid nothing.
TEST_F(ExtrasE2ETest, AVideoGiftWhoseVideoIsClosedEarlyPaysNothingAndTheOfferStaysForAnotherTry) {
    // The desktop host's video closed by its "Close (no reward)" button, then a second video
    // watched to the end.
    const std::string script = std::string(kToTheHall) +
                               "tap-widget Img_VideoAd\nwait 6.0\nwait 2.5\n"
                               "tap-widget Img_VideoReward\nwait 1.2\n"
                               "tap-widget Btn_Video\nwait 1\ntap 568 182\nwait 6.5\nstate\n"
                               "tap-widget Btn_Video\nwait 6.5\nstate\n";
    ASSERT_EQ(m_run.play(script), 0) << m_run.errors();
    EXPECT_EQ(at(0, "top"), "49") << "no boxes: the offer is still open";
    EXPECT_EQ(coinsAt(0), 0);
    EXPECT_EQ(at(1, "top"), "48") << "the watched video opens the boxes";
    EXPECT_EQ(coinsAt(1), 0) << "the boxes pay only when one is tapped";
}

}  // namespace
