#pragma once

class Form;

// Makes the screen the scene of play shows for a window id, through the screen class's own
// createInst(). A screen class that is not part of the game yet has a stand-in here that logs and
// makes nothing (the hall has a plain stand-in screen), so the scene of play runs with whatever
// screens exist.
class ScreenFactory {
public:
    // The new screen (auto-released), or null: for an id that names no screen the scene of play
    // shows, for a screen not built yet, and when the screen's init failed.
    static Form* createScreen(int windowId);
};
