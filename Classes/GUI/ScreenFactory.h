#pragma once

class Form;

// Makes the screen the scene of play shows for a window id, through the screen class's own
// createInst().
class ScreenFactory {
public:
    // The new screen (auto-released), or null: for an id that names no screen the scene of play
    // shows, and when the screen's init failed.
    static Form* createScreen(int windowId);
};
