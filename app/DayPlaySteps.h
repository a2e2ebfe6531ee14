#pragma once

#include <string>
#include <vector>

#include "app/TouchableWidgets.h"

namespace marloven::dayplay {

// The script lines that play one screen of a game day to its end, one function a screen, as a
// child who knows the game plays it: the program's day player (DayPlayer.h) picks them by what
// the screen shows, and the end-to-end tests string them together. Points are design units of the
// 1136 × 640 frame; each fragment ends with the waits its screen needs to settle.

// The home screen's start button, to the hall.
std::string startFromHome();
// The morning in the hall: the time card dragged into the clock, then the floor swept clean (one
// stroke of the tool that slid in over every piece of dirt the morning can lay).
std::string checkIn();
std::string cleaning();
// A board of the hall (the open or the close board) closed by its button.
std::string closeBoard();
// The station of a preparation module tapped (the day's task); empty for a module with none.
std::string tapStation(int module);
// The preparation screens: desk washing; fruit cleaning from the listed widgets (every spoiled
// fruit to its slot, then every fresh one back); the toy corner's next repair.
std::string washDesk();
std::string cleanFruit(const std::vector<TouchableWidget>& widgets);
// The well-done popup that ends a task or an order, closed.
std::string closeWelldone();
// A screen outside the making chain left by its next button (the dressing-up, the medals).
std::string leaveByNext();

// A waiting customer of a station module (1 to 4: the counter, the fruit stand, the contest table
// and the prize shelf) tapped where it stands, and the order taken (a model chosen) or refused.
std::string tapCustomer(int module);
std::string chooseModel(int model);
std::string refuseOrder();

// The making chain, one function a step screen.
std::string fetchIngredients();
std::string pourIngredients();
std::string stirDough();
std::string rollAndCut();
// One bake in the oven, to great; the second great bake shows Next.
std::string bakeOnce();
std::string fry();
// The icing step: the bottle of a colour (1 to 8 on the shelf, left to right) dragged onto the
// piece (a locked one asks whether to make it first); then the second piece put on top.
std::string pourIcing(int colour);
std::string pieceOnTop();
// Making a locked icing: its four ingredients poured, the fruit cut twice, the pieces stirred in.
std::string pourIcingIngredients();
std::string cutFruit();
std::string stirIcing();
// A locked icing made first: the making question answered yes, the three making steps played to
// their Next, then the made bottle poured and the second piece put on top.
std::string makeIcing(int colour);
// The step back from the icing choice to the fryer (the navigation's back button and its question).
std::string stepBackToFryer();
// Decorating: a cream colour from the first tab (the third, free from the start), then Finish.
std::string decorate();
// Packing: a choice of the box, the ribbon or the garland taken as it stands (the first free one)
// with Finish; the box's two flaps folded in (the lid drops on) and Finish; the garland pulled
// down until it is tied, and Next. pack() plays all five screens.
std::string finishChoice();
std::string foldBox();
std::string tieGarland();
std::string pack();
// The till: every note and coin tried in each of the four boxes in turn (a piece in the wrong box
// flies home), then the printed receipt handed to the customer at `customer`.
std::string payAtTill();
std::string handReceipt(mv::Vec2 customer);
// The star grade popup closed once its stars have filled in.
std::string closeGrade();
// A step's pulsing Next pressed and the next screen loaded.
std::string next();

// The day's free contest entered from its station once every customer has been served; its
// entrance's start button; the contest's hundred taps on the table (the hundredth ends it at once,
// in first place); a choice dialog answered (the free entry taken, a prize dialog left for the
// shelf or the hall).
std::string enterFreeContest();
std::string startContest();
std::string tapContest(mv::Vec2 table);
std::string answerDialog(const std::vector<TouchableWidget>& widgets);

}  // namespace marloven::dayplay
