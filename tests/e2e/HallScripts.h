#pragma once

// Parts of a day in the hall that several end-to-end runs play, for the 1136 x 640 frame of
// GameRun. Timings: the card's stamping takes 5.5 s and its board 0.3 s to close, the cleaning
// tool slides in for 1 s, the day's task follows the clean floor after 1 s, a board's button pops
// in after 1 s.
namespace hall_script {

// The card dragged into the clock, then one stroke of the tool over every piece of rubbish and
// every puddle (the morning draws which of the two there is): from the home screen to the hall
// with the day's task marked.
inline constexpr const char* kMorning =
    "wait 3.2\ntap-widget Panel_2\nwait 1.5\n"
    "drag-widget Img_CheckIn_Page 568 250 0.5\nwait 7.2\n"
    "stroke 1.5 900 360 860 138 880 118 760 198 690 258 600 138 470 188 420 228 270 278 250 308\n"
    "wait 1.5\n";
// On day 3 the task is the counter, which opens the dressing-up screen.
inline constexpr const char* kToTheWardrobe = "tap-widget Panel_Bar\nwait 4.5\n";
// The dressing-up screen's next button back to the hall, and the open board closed.
inline constexpr const char* kBackToTheOpenShop = "tap-widget Btn_Next\nwait 2.5\ntap-widget Btn_Close\n";

}  // namespace hall_script
