#include "app/DayPlaySteps.h"

#include <cmath>
#include <map>
#include <sstream>

namespace marloven::dayplay {
namespace {

std::string point(float x, float y) {
    std::ostringstream text;
    text << std::lround(x) << " " << std::lround(y);
    return text.str();
}

// The design width of the frame the fragments are made for.
constexpr float kWidth = 1136;

}  // namespace

std::string startFromHome() {
    return "tap-widget Panel_2\nwait 1.5\n";
}

std::string checkIn() {
    return "drag-widget Img_CheckIn_Page 568 250 0.5\nwait 7.2\n";
}

std::string cleaning() {
    // The tool waits at 900 360; rubbish is picked up by passing over it, a puddle is wiped by
    // passing over it to and fro.
    return "stroke 6 900 360 1100 330 80 330 80 270 1100 270 1100 210 80 210 80 150 1100 150 1100 100 80 100 "
           "1100 100 1100 150 80 150 80 210 1100 210 1100 270 80 270 80 330 1100 330\n"
           "wait 3\n";
}

std::string closeBoard() {
    return "tap-widget Btn_Close\nwait 2.5\n";
}

std::string tapStation(int module) {
    static const std::map<int, const char*> kStations = {
        {1, "Panel_Bar"},   {2, "Panel_Fruit"}, {3, "Panel_JoinGame"},   {4, "Panel_RewardShow"},
        {5, "Panel_Desk1"}, {6, "Panel_Desk2"}, {7, "Panel_RewardShow"},
    };
    const auto found = kStations.find(module);
    if (found == kStations.end())
        return {};
    return std::string("tap-widget ") + found->second + "\nwait 4.5\n";
}

std::string washDesk() {
    return "drag-widget Img_Dirty2_1 880 160 0.6\nwait 1.5\n"
           "drag-widget Img_Dirty2_2 880 160 0.6\nwait 1.5\n"
           "drag-widget Img_Dirty2_3 880 160 0.6\nwait 2.5\n"
           "stroke 9 1036 300 330 300 830 300 330 300 830 300 330 300 830 300 330 300 830 300\n"
           "wait 0.5\n"
           "stroke 1 1036 300 560 300 600 300\n"
           "wait 4.5\n";
}

std::string cleanFruit(const std::vector<TouchableWidget>& widgets) {
    // Heap i sits in column (i - 1) % 6 and row (i - 1) / 6 of the centred shelf, and slot i is
    // spread over the window's width as the screen spreads it; the widgets listed are the spoiled
    // fruit, one a heap.
    const float slot = 68;
    const float gap = (kWidth - 12 * slot) / 13;
    std::map<int, mv::Vec2> spoiled;
    for (const TouchableWidget& widget : widgets) {
        if (widget.name.rfind("Img_Fruit", 0) != 0)
            continue;
        const int column = static_cast<int>(std::lround((widget.centre.x - (kWidth / 2 - 470) - 78) / 157));
        const int row = widget.centre.y > 370 ? 0 : 1;
        spoiled[row * 6 + column + 1] = widget.centre;
    }
    std::string script;
    for (const auto& [heap, fruit] : spoiled)
        script += "drag " + point(fruit.x, fruit.y) + " " + point(heap * gap + (heap - 0.5f) * slot, 62) +
                  " 0.6\nwait 1\n";
    script += "wait 3\n";
    for (const auto& [heap, fruit] : spoiled)
        script += "drag " + point(heap * gap + (heap - 0.5f) * slot, 62) + " " + point(fruit.x, fruit.y) +
                  " 0.6\nwait 1\n";
    return script + "wait 4.5\n";
}

std::string closeWelldone() {
    return "tap-widget Btn_Close\nwait 3\n";
}

std::string leaveByNext() {
    return "tap-widget Btn_Next\nwait 2.5\n";
}

std::string tapCustomer(int module) {
    // Where the customers of the counter, the fruit stand, the contest table and the prize shelf
    // stand and wait (the ends of their walking paths), at their bodies.
    static const float kSpots[4][2] = {{330, 278}, {500, 258}, {670, 262}, {830, 270}};
    const int i = module < 1 || module > 4 ? 0 : module - 1;
    return "tap " + point(kSpots[i][0], kSpots[i][1]) + "\nwait 1.2\n";
}

std::string chooseModel(int model) {
    // Two rows of three: models 1 to 3 above, 4 to 6 below.
    const int i = model < 1 || model > 6 ? 0 : model - 1;
    return "tap " + point(428.0f + 140.0f * static_cast<float>(i % 3), i < 3 ? 375.0f : 235.0f) +
           "\nwait 4.0\n";
}

std::string refuseOrder() {
    return "tap-widget Btn_Exit\nwait 1.5\n";
}

std::string fetchIngredients() {
    std::string script = "tap-widget Img_IceBoxDoor1\nwait 0.6\n";
    for (int i = 1; i <= 5; ++i)
        script += "drag-widget Img_Item" + std::to_string(i) + " " +
                  point(393.0f + 99.0f * static_cast<float>(i), 194) + " 0.5\nwait 1.0\n";
    return script;
}

std::string pourIngredients() {
    // Sugar, flour and essence pour by tilting (a stroke over the bowl), the milk and the eggs by a
    // tap.
    std::string script;
    for (int i = 1; i <= 5; ++i) {
        script += "drag-widget Img_Material_" + std::to_string(i) + " 568 258 0.5\nwait 1.0\n";
        script += (i == 3 || i == 4) ? "tap 568 258\n" : "stroke 0.5 448 318 688 318\n";
        script += "wait 4.0\n";
    }
    return script;
}

std::string stirDough() {
    std::ostringstream text;
    text << "stroke 8.0 278 266";
    for (int i = 0; i < 30; ++i)
        text << (i % 3 == 0 ? " 528 262 608 270" : i % 3 == 1 ? " 528 278 608 262" : " 528 270 608 278");
    text << "\nwait 1.0\n";
    return text.str();
}

std::string rollAndCut() {
    return "wait 1.0\n"
           "drag 568 230 568 350 0.3\nwait 2.5\n"
           "drag 568 230 568 350 0.3\nwait 2.5\n"
           "drag-widget Img_Pattern 568 290 0.5\nwait 1.0\n"
           "tap 568 290\nwait 3.0\n"
           "drag-widget Img_Model2 775 100 0.5\nwait 1.5\n";
}

std::string bakeOnce() {
    return "wait 1.2\n"
           "tap-widget Img_Window_Close\n"
           "drag-widget Img_Material 568 280 0.5\n"
           "tap-widget Img_Window_Open\n"
           "tap-widget Btn_On\n"
           "wait 8.0\n"
           "tap-widget Btn_Off\n"
           "tap-widget Panel_Tip\n"
           "tap-widget Img_Window_Close\n"
           "wait 2.5\n";
}

std::string fry() {
    return "wait 1.1\n"
           "drag 288 276 168 276 0.4\n"
           "tap-widget Panel_BtnTouch\n"
           "wait 14.3\n"
           "tap-widget Panel_BtnTouch\n"
           "wait 2.3\n"
           "drag-widget Img_Model 830 125 0.5\n"
           "wait 0.5\n";
}

std::string pourIcing(int colour) {
    const int i = colour < 1 || colour > 8 ? 0 : colour - 1;
    return "drag " + point(183.0f + 110.0f * static_cast<float>(i), 416) + " 568 330 0.6\nwait 5\n";
}

std::string pieceOnTop() {
    return "drag-widget Img_Cookie 568 165 0.5\nwait 2\n";
}

std::string pourIcingIngredients() {
    // Essence, water, sugar and milk, each dragged into the bowl and tipped by a sideways stroke.
    return "drag 388 495 568 258 0.5\nwait 1.0\nstroke 0.5 448 318 688 318\nwait 4.0\n"
           "drag 218 425 568 258 0.5\nwait 1.0\nstroke 0.5 448 318 688 318\nwait 4.0\n"
           "drag 918 190 568 258 0.5\nwait 1.0\nstroke 0.5 448 318 688 318\nwait 4.0\n"
           "drag 818 435 568 258 0.5\nwait 1.0\nstroke 0.5 448 318 688 318\nwait 4.0\n";
}

std::string cutFruit() {
    return "wait 0.5\nstroke 1.5 768 270 768 600 518 600 518 230\nwait 2.5\n"
           "stroke 1.0 768 270 768 600 618 600 618 230\nwait 2.5\n";
}

std::string stirIcing() {
    std::string stroke = "wait 4.5\nstroke 14.0 278 266";
    for (int turn = 0; turn < 15; ++turn)
        stroke += " 528 262 608 270 528 278 608 262 528 270 608 278";
    return stroke + "\nwait 1.0\n";
}

std::string makeIcing(int colour) {
    return pourIcing(colour) + "tap-widget Btn_Yes\nwait 4.5\n" + pourIcingIngredients() + next() +
           cutFruit() + next() + stirIcing() + next() + pourIcing(colour) + pieceOnTop();
}

std::string stepBackToFryer() {
    return "tap-widget Btn_Back\nwait 0.6\ntap-widget Btn_Yes\nwait 4.0\n";
}

std::string decorate() {
    return "tap 936 472\nwait 1\ntap-widget Btn_Finish\nwait 4.3\n";
}

std::string finishChoice() {
    return "tap-widget Btn_Finish\nwait 4.5\n";
}

std::string foldBox() {
    return "drag 477 172 577 172 0.3\nwait 0.3\ndrag 846 172 746 172 0.3\nwait 2.0\n";
}

std::string tieGarland() {
    return "wait 1.0\ndrag-widget Img_Part8 568 40 0.4\nwait 1.5\n";
}

std::string pack() {
    // The box choice's Finish takes touches half a second after the screen comes up; the box's
    // Finish shows once the lid has dropped on.
    return "wait 1\n" + finishChoice() + foldBox() + "wait 2\n" + finishChoice() + finishChoice() +
           finishChoice() + tieGarland() + next();
}

std::string payAtTill() {
    // The money waits in the drawer's two rows (four notes, four coins); the boxes stand to its
    // right.
    static const float kPieces[8][2] = {{452, 488}, {548, 488}, {452, 440}, {548, 440},
                                        {422, 390}, {474, 390}, {526, 390}, {578, 390}};
    static const float kBoxes[4][2] = {{631, 247}, {693, 247}, {753, 247}, {811, 247}};
    std::string script = "wait 3.2\n";
    for (const auto& box : kBoxes)
        for (const auto& piece : kPieces)
            script += "drag " + point(piece[0], piece[1]) + " " + point(box[0], box[1]) + " 0.3\nwait 0.7\n";
    return script + "wait 2.5\n";
}

std::string handReceipt(mv::Vec2 customer) {
    return "drag-widget Img_Ticket " + point(customer.x, customer.y) + " 0.5\nwait 5\n";
}

std::string closeGrade() {
    return "wait 4\ntap-widget Btn_Close\nwait 2\n";
}

std::string next() {
    return "tap-widget Btn_Next\nwait 4.3\n";
}

std::string enterFreeContest() {
    return "tap-widget Panel_JoinGame\nwait 6\n";
}

std::string startContest() {
    return "tap-widget Btn_Go\nwait 1\n";
}

std::string tapContest(mv::Vec2 table) {
    std::string script;
    for (int i = 0; i < 105; ++i)
        script += "tap " + point(table.x, table.y) + "\nwait 0.05\n";
    return script + "wait 3\n";
}

std::string answerDialog(const std::vector<TouchableWidget>& widgets) {
    // In the order a child playing the day on would take them.
    for (const char* button : {"Btn_Yes", "Btn_Continue", "Btn_Ok", "Btn_OK", "Btn_Close"})
        for (const TouchableWidget& widget : widgets)
            if (widget.name == button)
                return std::string("tap-widget ") + button + "\nwait 2\n";
    return "wait 1\n";
}

}  // namespace marloven::dayplay
