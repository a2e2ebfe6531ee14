#pragma once

#include <string>

namespace marloven {

// Where the screen benchmarks play to, in the desktop program's script commands.
struct ScreenScript {
    int day;  // the store's game day (0: a first launch)
    long seed;
    std::string script;
    std::string expect;  // a part the final state line must hold ("" : none)
};

// The home screen after the loading screen.
inline ScreenScript homeScreen() {
    return {0, 1, "wait 3.2\n", ""};
}

// The hall of a first day, its morning's check-in waiting: no customers yet.
inline ScreenScript hallMorning() {
    return {0, 1, "wait 3.2\ntap-widget Panel_2\nwait 1.5\nstate\n", "window=5"};
}

// Day 4 with seed 11: the check-in, the cleaning, the counter task (whose stand-in leads straight
// back) and the open board, then four customers walking in and waiting.
inline ScreenScript hallWithFourCustomers() {
    return {4, 11,
            "wait 3.2\ntap-widget Panel_2\nwait 1.5\n"
            "drag-widget Img_CheckIn_Page 568 250 0.5\nwait 7.2\n"
            "stroke 1.5 900 360 860 138 880 118 760 198 690 258 600 138 470 188 420 228 270 278 250 308\n"
            "wait 1.5\ntap-widget Panel_Bar\nwait 4.5\ntap-widget Btn_Next\nwait 2.5\ntap-widget Btn_Close\n"
            "wait 10\nstate\n",
            "customers=4"};
}

}  // namespace marloven
