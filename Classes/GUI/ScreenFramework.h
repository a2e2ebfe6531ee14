#pragma once

// Connects the screens to the launch: the first scene the application runs is the loading
// screen's. Call once before the application launches.
class ScreenFramework {
public:
    static void install();
};
