#pragma once

#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "MiniGames/MiniGTools.h"

// The mini-games headless, pushed over an empty scene as the main game pushes them, with every
// hook recorded by name in the order it is called.
class MiniGameTest : public ScreenTest {
protected:
    explicit MiniGameTest(mv::Size frame = {960, 640});
    ~MiniGameTest() override;

    // Pushes the mini-games over a base scene and steps once; results land in m_results.
    void openMiniGames();
    // Through the loading screen into the list.
    void openList();
    // From the list into the preview of the game and its start; the countdown runs after this.
    void startGame(int index);
    // The `state` line's value of a key for the running scene.
    std::string state(const std::string& key) const;

    MiniGTools& tools() { return *MiniGTools::getInstance(); }

    std::vector<std::string> m_hookCalls;
    std::vector<int> m_results;
    bool m_soundOn = true;
    bool m_nativeLoaded = false;
    bool m_randomPop = false;
    bool m_reject = false;
};
