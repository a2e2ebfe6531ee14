#pragma once

#include <string>

// Scripts that bring a fresh launch to a given point of an order, for the end-to-end tests of the
// steps after the dough (the same taps, drags and strokes as the dough chain's own test). They use
// the 1136 x 640 frame of GameRun.
namespace order_scripts {

// A fresh start to the open shop of day 1: the time card, the cleaning of the puddles, the front
// desk's rubbish and stains, the open board; a customer comes and is tapped.
inline constexpr const char* kToTheFirstOrder =
    "wait 3.2\n"
    "tap-widget Panel_2\n"
    "wait 1.5\n"
    "drag-widget Img_CheckIn_Page 568 250 0.5\n"
    "wait 7.2\n"
    "stroke 6.0 900 360 640 245 740 245 640 245 740 245 640 245 740 245 640 245 740 245 420 170 520 170 "
    "420 170 520 170 420 170 520 170 420 170 520 170 220 265 320 265 220 265 320 265 220 265 320 265 220 "
    "265 320 265 810 120 910 120 810 120 910 120 810 120 910 120 810 120 910 120\n"
    "wait 1.5\n"
    "tap-widget Panel_Desk1\n"
    "wait 4.5\n"
    "drag-widget Img_Dirty2_1 1015 195 0.5\n"
    "wait 1.5\n"
    "drag-widget Img_Dirty2_2 1015 195 0.5\n"
    "wait 1.5\n"
    "drag-widget Img_Dirty2_3 1015 195 0.5\n"
    "wait 2.5\n"
    "stroke 2.5 1036 300 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 "
    "370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 "
    "325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 "
    "386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 "
    "325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 "
    "370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 "
    "325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 "
    "386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 325 370 325 386 "
    "325 370 325 386 325\n"
    "wait 0.3\n"
    "stroke 2.5 1036 300 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 "
    "580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 "
    "325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 "
    "596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 "
    "325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 "
    "580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 "
    "325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 "
    "596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 325 580 325 596 "
    "325 580 325 596 325\n"
    "wait 0.3\n"
    "stroke 2.5 1036 300 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 "
    "780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 "
    "325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 "
    "796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 "
    "325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 "
    "780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 "
    "325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 "
    "796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 325 780 325 796 "
    "325 780 325 796 325\n"
    "wait 0.6\n"
    "drag 1036 300 1026 300 0.3\n"
    "wait 1.5\n"
    "tap-widget Btn_Close\n"
    "wait 3.5\n"
    "tap-widget Btn_Close\n"
    "wait 18\n"
    "tap 500 258\n"
    "wait 1.2\n";
inline constexpr const char* kFetch =
    "tap-widget Img_IceBoxDoor1\n"
    "wait 0.6\n"
    "drag-widget Img_Item1 492 194 0.5\n"
    "wait 1.0\n"
    "drag-widget Img_Item2 591 194 0.5\n"
    "wait 1.0\n"
    "drag-widget Img_Item3 690 194 0.5\n"
    "wait 1.0\n"
    "drag-widget Img_Item4 789 194 0.5\n"
    "wait 1.0\n"
    "drag-widget Img_Item5 888 194 0.5\n"
    "wait 1.0\n";
inline constexpr const char* kPour =
    "drag-widget Img_Material_1 568 258 0.5\n"
    "wait 1.0\n"
    "stroke 0.5 448 318 688 318\n"
    "wait 4.0\n"
    "drag-widget Img_Material_2 568 258 0.5\n"
    "wait 1.0\n"
    "stroke 0.5 448 318 688 318\n"
    "wait 4.0\n"
    "drag-widget Img_Material_3 568 258 0.5\n"
    "wait 1.0\n"
    "tap 568 258\n"
    "wait 4.0\n"
    "drag-widget Img_Material_4 568 258 0.5\n"
    "wait 1.0\n"
    "tap 568 258\n"
    "wait 4.0\n"
    "drag-widget Img_Material_5 568 258 0.5\n"
    "wait 1.0\n"
    "stroke 0.5 448 318 688 318\n"
    "wait 4.0\n";
inline constexpr const char* kStir =
    "stroke 8.0 278 266 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 "
    "528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 528 "
    "270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 "
    "608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 "
    "278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 "
    "278\n"
    "wait 1.0\n";
inline constexpr const char* kRollAndCut =
    "wait 1.0\n"
    "drag 568 230 568 350 0.3\n"
    "wait 2.5\n"
    "drag 568 230 568 350 0.3\n"
    "wait 2.5\n"
    "drag-widget Img_Pattern 568 290 0.5\n"
    "wait 1.0\n"
    "tap 568 290\n"
    "wait 3.0\n"
    "drag-widget Img_Model2 775 100 0.5\n"
    "wait 1.5\n";
inline constexpr const char* kBakeOnce =
    "wait 1.2\n"
    "tap-widget Img_Window_Close\n"
    "drag-widget Img_Material 568 280 0.5\n"
    "tap-widget Img_Window_Open\n"
    "tap-widget Btn_On\n"
    "wait 8.0\n"
    "tap-widget Btn_Off\n"
    "tap-widget Panel_Tip\n"
    "tap-widget Img_Window_Close\n"
    "wait 2.5\n";
// Frying: plugged in, heated, the basket in the oil, fried golden and the piece on the dish.
inline constexpr const char* kFry =
    "wait 1.1\n"
    "drag 288 276 168 276 0.4\n"
    "tap-widget Panel_BtnTouch\n"
    "wait 8.8\n"
    "state\n"
    "wait 5.5\n"
    "tap-widget Panel_BtnTouch\n"
    "wait 2.3\n"
    "drag-widget Img_Model 830 125 0.5\n"
    "wait 0.5\n";
inline constexpr const char* kNext = "tap-widget Btn_Next\nwait 4.3\n";

// The ring donut taken for that customer and carried through every dough step and the oven to
// the icing choice (window 13).
inline std::string toTheIcingChoice() {
    return std::string(kToTheFirstOrder) + "tap 428 375\nwait 4.0\n" + kFetch + kNext + kPour + kNext +
           kStir + kNext + kRollAndCut + kNext + kBakeOnce + kBakeOnce + "tap-widget Btn_Next\nwait 3.5\n";
}

// On the icing choice, with the chocolate icing made before (its bottle open): the bottle dragged
// onto the piece, the pour, the second piece put on top, Next shown.
inline constexpr const char* kChocolateIcing =
    "wait 1.0\n"
    "drag 293 416 568 250 0.4\n"
    "wait 5.0\n"
    "drag-widget Img_Cookie 568 170 0.4\n"
    "wait 1.0\n";
// On the decorating step, once its list has scrolled in: a cream of the open list chosen, and Finish pressed
// (the box choice loads).
inline constexpr const char* kOneCream =
    "wait 1.0\n"
    "tap 936 329\n"
    "wait 1.0\n"
    "tap-widget Btn_Finish\n"
    "wait 4.5\n";
// The saved store of a child who has made the chocolate icing once and not poured it yet, for
// GameRun's data folder before its first run: "UserDefault.json" there.
inline constexpr const char* kStoreWithChocolateMade =
    "{\"format\": \"marloven-store\", \"version\": 1, \"values\": "
    "{\"Icing_Chocolate_Bottle\": {\"type\": \"bool\", \"value\": true}}}\n";

// Making a locked icing, once its making is agreed on the shelf: the essence, the water, the sugar
// and the milk each onto the bowl and poured with a stroke; the knife over the top of the board and
// down onto the left cut line, then the right one; the spoon moved to and fro in the bowl once the
// fruit has fallen in, until the icing is stirred. Each ends with its screen's Next shown.
inline constexpr const char* kFourIngredients =
    "drag 388 495 568 258 0.5\nwait 1.0\nstroke 0.5 448 318 688 318\nwait 4.0\n"
    "drag 218 425 568 258 0.5\nwait 1.0\nstroke 0.5 448 318 688 318\nwait 4.0\n"
    "drag 918 190 568 258 0.5\nwait 1.0\nstroke 0.5 448 318 688 318\nwait 4.0\n"
    "drag 818 435 568 258 0.5\nwait 1.0\nstroke 0.5 448 318 688 318\nwait 4.0\n";
inline constexpr const char* kTwoCuts =
    "wait 0.5\nstroke 1.5 768 270 768 600 518 600 518 230\nwait 2.5\n"
    "stroke 1.0 768 270 768 600 618 600 618 230\nwait 2.5\n";
inline constexpr const char* kStirIcing =
    "stroke 14.0 278 266 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 "
    "262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 "
    "262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 "
    "262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 "
    "262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 "
    "262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 "
    "262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278 528 262 608 270 528 278 608 "
    "262 528 270 608 278 528 262 608 270 528 278 608 262 528 270 608 278\n";
// The three, each followed by its Next, back to the shelf of bottles.
inline std::string makeIcing() {
    return std::string(kFourIngredients) + kNext + kTwoCuts + kNext + "wait 4.5\n" + kStirIcing +
           "wait 1.0\n" + kNext;
}

}  // namespace order_scripts
