#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv {

// How the desktop host behaves, so that a tester can see both branches of every screen.
struct DesktopHostOptions {
    // --no-ads: the host has no advert to show (no banner, native, optional, interstitial or house
    // advert; the questions about them answer false).
    bool advertsAvailable = true;
    // --video-fails: no rewarded video is ever ready, and one started anyway fails to play.
    bool videosFail = false;
    // --native-with-pop: the host shows an interstitial together with every native advert (the
    // screens then lay themselves out for both).
    bool nativeWithPop = false;
    // --offer-coins N: what finishing an offer on the offer wall earns.
    int offerWallCoins = 100;
    // --video-seconds S: how long a rewarded video plays.
    float videoSeconds = 5.0f;
    // How long an interstitial stays before it closes by itself.
    float interstitialSeconds = 4.0f;
    // How long a note ("Would share the game") stays on screen.
    float noteSeconds = 3.0f;
    // Where captured pictures go; empty: a "Marloven" folder in the user's pictures folder.
    std::string picturesFolder;
    // Where the analytics log goes; empty: the game's data folder.
    std::string dataFolder;

    // Takes the switch at arguments[index] (and its value) when it is one of the desktop host's:
    // returns how many arguments it used, 0 when the switch is not the host's, -1 (with `error`
    // set) when its value is missing or bad.
    int takeArgument(const std::vector<std::string>& arguments, size_t index, std::string& error);

    // Lines for the program's --help.
    static const char* usageText();
};

}  // namespace mv
