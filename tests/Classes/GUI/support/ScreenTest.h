#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Common/support/TemporarySaveFolder.h"
#include "engine/base/Geometry.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv {
class Node;
class SilentAudioEngine;
class Widget;
namespace testing {
class RecordingHost;
}
}  // namespace mv

class GameScene;

// A headless game for screen tests: a fresh saved store, a recording host that answers what the
// test sets (adverts switched on), a silent audio engine that records the music, the design size
// the launch would compute for the frame, a fixed random seed and a wall clock that follows the
// game's time.
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(mv::Size frame = {960, 640});
    ~ScreenTest() override;

    // Runs a new scene of play and steps once, so that the hall shows.
    GameScene* startGameScene();

    // The node of that name in the running scene that is shown and, for widgets, touch-enabled;
    // null when there is none.
    mv::Node* findShown(const std::string& name) const;
    // The top-most node of that name in the running scene that is shown, touchable or not.
    mv::Node* findVisible(const std::string& name) const;
    // Taps the middle of the shown widget of that name; fails the test when there is none.
    void tapWidget(const std::string& name);
    mv::Vec2 centreOf(const mv::Node* node) const;

    // The host methods called since the last clear, in order.
    std::vector<std::string> hostCalls() const;
    int hostCallCount(const std::string& method) const;
    void clearHostCalls();
    // What the last banner call was: "show", "hide" or "" for none since the last clear.
    std::string lastBannerCall() const;
    void setHostAnswer(const std::string& method, bool answer);

    // The music file playing ("" for none).
    std::string music() const;
    std::vector<std::string> audioCalls() const;
    void clearAudioCalls();
    // Effect files started since the last clear of the audio calls.
    std::vector<std::string> effectsPlayed() const;

    // Counts the posts of a notification from now on.
    void countNotification(const std::string& name);
    int notificationCount(const std::string& name) const;

    TemporarySaveFolder m_folder;
    mv::HeadlessDriver m_driver;
    mv::testing::RecordingHost* m_host = nullptr;
    mv::SilentAudioEngine* m_audio = nullptr;

private:
    struct Counter;
    std::vector<Counter*> m_counters;
};
