/*
 * Builds the raw point lists of the gesture templates, some by loops, one from fixed points and
 * two by reversing another list. The order of the points is the direction of the stroke, so a
 * reversed list is the opposite gesture.
 */
#include "GUI/Control/SampleGestures.h"

namespace FingerRecognizer {

Path2D SampleGestures::getGestureUpToDownLine() {
    Path2D points;
    for (int y = 0; y <= 14; ++y)
        points.push_back({0, static_cast<double>(y)});
    return points;
}

// Runs from (0, 14) to (0, 1), 14 points against 15 downwards. rend() - 1 needs a list that is not
// empty.
Path2D SampleGestures::getGestureDownToUpLine() {
    // The downward line backwards, without its first point.
    Path2D down = getGestureUpToDownLine();
    return Path2D(down.rbegin(), down.rend() - 1);
}

// Starts at the top and runs left, down and round, counterclockwise on screen as y grows
// downwards.
Path2D SampleGestures::getGestureCircle() {
    return {{127, 141}, {124, 140}, {120, 139}, {118, 139}, {116, 139}, {111, 140}, {109, 141}, {104, 144},
            {100, 147}, {96, 152},  {93, 157},  {90, 163},  {87, 169},  {85, 175},  {83, 181},  {82, 190},
            {82, 195},  {83, 200},  {84, 205},  {88, 213},  {91, 216},  {96, 219},  {103, 222}, {108, 224},
            {111, 224}, {120, 224}, {133, 223}, {142, 222}, {152, 218}, {160, 214}, {167, 210}, {173, 204},
            {178, 198}, {179, 196}, {182, 188}, {182, 177}, {178, 167}, {170, 150}, {163, 138}, {152, 130},
            {143, 129}, {140, 131}, {129, 136}, {126, 139}};
}

Path2D SampleGestures::getGestureCircleR() {
    // The circle backwards, without its first point.
    Path2D circle = getGestureCircle();
    return Path2D(circle.rbegin(), circle.rend() - 1);
}

// Goes from x = 80 to 280 and back to 80, 42 points in all; x = 200 occurs twice on the way out.
Path2D SampleGestures::getSwipeRight() {
    Path2D points;
    for (int x = 80; x <= 200; x += 10)
        points.push_back({static_cast<double>(x), 0});
    for (int x = 200; x <= 280; x += 10)
        points.push_back({static_cast<double>(x), 0});
    for (int x = 270; x >= 80; x -= 10)
        points.push_back({static_cast<double>(x), 0});
    return points;
}

}  // namespace FingerRecognizer
