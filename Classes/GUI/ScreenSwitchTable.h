#pragma once

#include <string>
#include <vector>

#include "GUI/WindowId.h"

// What the scene of play sets up for each screen it switches to: the navigation overlay's menu,
// coin board and advert panel, the music, the banner and an interstitial advert.
struct ScreenSwitch {
    enum class Menu { Hall, Game, None };
    // The advert panel hidden, or shown at its place in the layout (0) or at the hall's marker (1).
    enum class AdPanel { Hidden, AtLayoutPlace, AtHallMarker };

    WINDOW_ID id;
    AdPanel adPanel;
    bool interstitial;
    Menu menu;
    // Shown after the menu is set; otherwise the menu decides (the game menu leaves it as it is).
    bool coinBoard;
    // The music started for the screen; 0 keeps the music that plays.
    int music;
    bool banner;
    // The layout the screen is built from, whose pictures the loading screen before it decodes
    // ahead; null where none is named.
    const char* firstLayout = nullptr;
    // The pictures the screen's own code loads as it is built (its items' icons), which that
    // loading screen decodes with the layout's; null where there are none worth it.
    std::vector<std::string> (*firstPictures)() = nullptr;
};

class ScreenSwitchTable {
public:
    // The entry of a screen the scene of play can show, or null for every other id.
    static const ScreenSwitch* find(int windowId);
};
