#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "GameRun.h"
#include "engine/base/Log.h"

namespace {

// Where the desktop host's adverts land, tapped as a child would tap them, in the default
// 1136 x 640 frame (design units = pixels, origin bottom left).
class AdvertPlacesE2ETest : public ::testing::Test {
protected:
    // The desktop host says in the log what its panels were tapped for.
    void SetUp() override {
        mv::setLogSink([this](mv::LogLevel, std::string_view line) { m_log.append(line).append("\n"); });
    }
    void TearDown() override { mv::setLogSink({}); }

    int play(const std::string& script, const std::vector<std::string>& arguments = {}) {
        m_log.clear();
        return m_run.play(script, arguments);
    }
    bool logged(const char* text) const { return m_log.find(text) != std::string::npos; }
    bool tappedAnAdvert() const { return logged("Advert tapped"); }
    std::string lastState(const std::string& key) const {
        if (m_run.states().empty())
            return "(no state)";
        const auto found = m_run.states().back().find(key);
        return found == m_run.states().back().end() ? "(missing)" : found->second;
    }

    GameRun m_run;
    std::string m_log;
};

TEST_F(AdvertPlacesE2ETest, TheHomeScreensOptionalAdvertLiesOverItsMarker) {
    // The hidden marker button sits at (880, 210) of the 960-wide layout, moved right with the
    // screen's right edge: its centre is (1056, 210).
    ASSERT_EQ(play("wait 3.2\ntap 1056 430\nwait 0.1\nstate\n"), 0) << m_run.errors();
    EXPECT_FALSE(tappedAnAdvert()) << "the sky above the marker is free";
    ASSERT_EQ(play("wait 3.2\ntap 1056 210\nwait 0.1\nstate\n"), 0) << m_run.errors();
    EXPECT_TRUE(tappedAnAdvert()) << m_log;
}

TEST_F(AdvertPlacesE2ETest, TheLeavingQuestionStaysAnswerableAboveTheNativeAdvert) {
    ASSERT_EQ(play("wait 3.2\ntap-widget Panel_2\nwait 1.3\n"
                   "back\nwait 1.3\n"  // the question, the native advert and its interstitial
                   "tap-widget DesktopHost_Close\nwait 0.7\n"
                   "tap-widget Btn_No\nwait 0.5\nstate\n",
                   {"--native-with-pop"}),
              0)
        << m_run.errors();
    EXPECT_FALSE(tappedAnAdvert()) << m_log;
    EXPECT_EQ(lastState("top"), "5") << "No answered the question";
    EXPECT_EQ(lastState("window"), "5");
}

}  // namespace
