/*
 * Plays game days unattended, handing out one short input script per call. next() reads the
 * current state line, lets noteDay() reset the day's counters, lists the touchable widgets and
 * passes both to decide(). That looks at the topmost screen first and at the window beneath
 * second, so a popup is dealt with before the screen it covers. Progress the state line does not
 * give, such as orders finished or toys already tapped, is kept in members between calls, so one
 * player must serve the whole run. Playing ends after the set number of days or when the state
 * line stops changing.
 */
#include "app/DayPlayer.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "app/AppHooks.h"
#include "app/DayPlaySteps.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scheduler/Scheduler.h"

namespace marloven {
namespace {

// Window ids the player tells apart (the scene of play's screens and popups).
constexpr int kLoading = 0, kHome = 1, kAlert = 2, kHall = 5, kNight = 6, kGetMaterial = 7, kAddMaterial = 8,
              kStirMaterial = 10, kRolling = 11, kFryDonut = 12, kChooseIcing = 13, kDecorate = 16,
              kAddFruit = 9, kAddIcingMaterial = 14, kStirIcing = 15, kSelectPackBox = 17, kMakePackBox = 18,
              kSelectRibbon = 19, kSelectGarland = 20, kMakeGarland = 21, kCheckout = 22, kActorAvatar = 33,
              kUnlockItem = 34, kMatchGame = 41, kChoiceDialog = 42, kMedalGiving = 43, kSelectModel = 37,
              kUnlockTip = 38, kWelldone = 39, kPrepareMatch = 40, kRewardShow = 44, kToy = 46,
              kGradeShow = 47, kBakeCookie = 50, kCleanFruit = 51, kWashDesk = 52;

// A missing key, an empty value and the mark "-" give the fallback; other text that is not a
// number gives 0, since atoi reports no failure. The default of -1 keeps "unknown" apart from a
// real 0, which is a valid window id and day state.
int number(const DayPlayer::State& state, const std::string& key, int fallback = -1) {
    const auto found = state.find(key);
    if (found == state.end() || found->second.empty() || found->second == "-")
        return fallback;
    return std::atoi(found->second.c_str());
}

// A missing key reads as "-", the mark number() treats as no value, so callers can compare the
// result or build a name from it without a separate test.
std::string text(const DayPlayer::State& state, const std::string& key) {
    const auto found = state.find(key);
    return found == state.end() ? std::string("-") : found->second;
}

// The first widget with exactly this name, or nullptr. The pointer leads into the caller's list
// and holds only while that list lives unchanged.
const TouchableWidget* find(const std::vector<TouchableWidget>& widgets, const std::string& name) {
    for (const TouchableWidget& widget : widgets)
        if (widget.name == name)
            return &widget;
    return nullptr;
}

// rfind from position 0 can match only at the very start, so this tests the beginning of the name
// and does not search through the rest.
bool hasPrefix(const std::vector<TouchableWidget>& widgets, const std::string& prefix) {
    for (const TouchableWidget& widget : widgets)
        if (widget.name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// Script coordinates are written as whole design units, so the centre is rounded; the wait that
// follows is in seconds.
std::string tapAt(mv::Vec2 point, float wait) {
    std::ostringstream out;
    out << "tap " << std::lround(point.x) << " " << std::lround(point.y) << "\nwait " << wait << "\n";
    return out.str();
}

// The model of the wish in an order's "wish:model.colour"; 0 when there is none.
int wishedModel(const std::string& order) {
    // For "wish:4.2" the five characters of "wish:" are skipped and atoi stops at the dot, giving
    // 4.
    const size_t at = order.find("wish:");
    return at == std::string::npos ? 0 : std::atoi(order.c_str() + at + 5);
}

// The colour of the wish in an order's "wish:model.colour"; 1 when there is none.
int wishedColour(const std::string& order) {
    // The dot is looked for from the wish onwards, so one earlier in the order does not count.
    // "wish:4.2" gives 2; "wish:4" has no dot and gives 1, and a colour below 1 is raised to 1.
    const size_t at = order.find("wish:");
    const size_t dot = at == std::string::npos ? std::string::npos : order.find('.', at);
    const int colour = dot == std::string::npos ? 1 : std::atoi(order.c_str() + dot + 1);
    return colour < 1 ? 1 : colour;
}

// The toy corner's cabinet: two columns, three shelves, one pair of kinds a shelf (1 and 2 are
// sewn, 3 and 4 cleaned, 5 and 6 get their pieces back).
int toyOnShelf(mv::Vec2 centre) {
    // y grows upwards, so the greatest y is the top shelf, row 0. A toy centred at 900, 300 is in
    // column 1 and row 1, which makes it kind 1 * 2 + 1 + 1 = 4.
    const int column = centre.x < 816 ? 0 : 1;
    const int row = centre.y > 367 ? 0 : (centre.y > 237 ? 1 : 2);
    return row * 2 + column + 1;
}

// Where piece N of the puzzle box (toy 5) or the robot (toy 6) goes back, with the toy in the
// middle of the window at twice its size.
mv::Vec2 piecePlace(int toy, int piece) {
    // Places are in the toy's own units, with its middle at 90, 100.
    static const float kPuzzle[4][2] = {{50, 80}, {80, 64}, {110, 80}, {130, 56}};
    static const float kRobot[4][2] = {{74, 110}, {106, 110}, {74, 80}, {106, 80}};
    const float(*spots)[2] = toy == 5 ? kPuzzle : kRobot;
    // A piece number outside 1 to 4 falls back to the first place, which keeps the index inside
    // the table.
    const int i = piece < 1 || piece > 4 ? 0 : piece - 1;
    // Moves the place to be relative to the toy's middle, doubles it and sets it about the
    // window's middle. Puzzle piece 1 at 50, 80 goes to 568 - 80 = 488 and 320 - 40 = 280.
    return {568 + (spots[i][0] - 90) * 2, 320 + (spots[i][1] - 100) * 2};
}

}  // namespace

// The stream is held by reference and must outlive the player.
DayPlayer::DayPlayer(Settings settings, std::ostream& out) : m_settings(std::move(settings)), m_out(out) {}

// Splits on white space, then at the first '=' of a word, so a value may itself contain '=' but no
// blanks. Words without '=' are dropped, and a repeated key keeps its last value.
DayPlayer::State DayPlayer::parseState(const std::string& pairs) {
    State state;
    std::istringstream words(pairs);
    std::string pair;
    while (words >> pair)
        if (const size_t equals = pair.find('='); equals != std::string::npos)
            state[pair.substr(0, equals)] = pair.substr(equals + 1);
    return state;
}

// Gives the next script to run, or nothing once the run is over. The counters are updated when a
// move is chosen, not when it has worked, so the caller should run a script to its end before
// asking again.
std::optional<std::string> DayPlayer::next(double gameSeconds) {
    if (m_done || m_stuck)
        return std::nullopt;
    const std::string line = currentStateLine();
    const State state = parseState(line);
    // Any change in the line counts as progress and restarts the clock. A move that leaves the
    // whole line as it was may be repeated until more than kStuckSeconds of game time have gone
    // by.
    if (line != m_lastKey) {
        m_lastKey = line;
        m_lastChange = gameSeconds;
    } else if (gameSeconds - m_lastChange > kStuckSeconds) {
        m_out << "play: stuck at " << gameSeconds << " s on: " << line << std::endl;
        m_stuck = true;
        return std::nullopt;
    }
    // Must come before decide(), which would otherwise see the previous day's job count, contest
    // flag and tapped toys on a new morning.
    noteDay(state, gameSeconds);
    // Only the call that finds the last day over gets here; the check at the top answers later
    // calls with nothing.
    if (m_done)
        return "state\n";  // the last day's hall, as the run ends
    const std::vector<TouchableWidget> widgets = touchableWidgets(countsAsTouchTarget);
    const Move move = decide(state, widgets);
    std::string script = "state\n";
    // A picture a move and screen, once a scene is on stage (before it there is nothing drawn); the
    // label is one word, since the script's screenshot takes its path up to the first space.
    if (!m_settings.shotsFolder.empty() && text(state, "top") != "-1") {
        const std::string name = "w" + text(state, "window") + "_t" + text(state, "top") + "_" + move.label;
        // insert() reports whether the name is new, so a screen met again with the same move is
        // not pictured twice.
        if (m_shots.insert(name).second)
            script += "screenshot " + m_settings.shotsFolder + "/" + name + ".png\n";
    }
    return script + move.script;
}

// Acts only in the hall in day state 0, the morning, and then once per day number. At other times
// the state is ignored, so a day cannot be counted halfway through.
void DayPlayer::noteDay(const State& state, double gameSeconds) {
    const int day = number(state, "day");
    if (number(state, "window") != kHall || number(state, "daystate") != 0 || day < 1)
        return;
    // The run may start from a saved game on any day, so the days played are counted from the
    // first one seen.
    if (m_firstDay < 0)
        m_firstDay = day;
    if (day != m_dayShown) {
        m_dayShown = day;
        m_jobsDone = 0;
        m_contestEntered = false;
        m_cleanings = 0;
        m_toysTapped.clear();
        mv::Director& director = mv::Director::getInstance();
        m_out << "play: day " << day << " at " << gameSeconds << " s, "
              << mv::TextureCache::getInstance().getTextureCount() << " textures, "
              << director.getScheduler().getTargetCount() << " timed nodes, "
              << director.getActionManager().getNumberOfRunningActions() << " actions" << std::endl;
        // With 2 days to play from day 3, days 3 and 4 are played and the run is done when the
        // morning of day 5 shows.
        if (day - m_firstDay >= m_settings.days)
            m_done = true;
    }
}

// Popups and screens known by their top id return from the first switch; the window decides only
// for the rest. Many branches wait briefly when the widget they need is not listed yet, and the
// next call looks again.
DayPlayer::Move DayPlayer::decide(const State& state, const std::vector<TouchableWidget>& widgets) {
    const int window = number(state, "window");
    const int top = number(state, "top");
    switch (top) {
        case kLoading:
        case -1:
            return {"wait", "wait 0.5\n"};
        case kHome:
            // The start button takes touches a moment after the screen comes up.
            if (!find(widgets, "Panel_2"))
                return {"home", "wait 0.3\n"};
            return {"start", dayplay::startFromHome()};
        case kNight:
            return {"night", "wait 1\n"};
        case kSelectModel:
            return inModelChoice(state);
        case kUnlockTip:
        case kUnlockItem:
            // Remembered for the next model choice, which then takes model 1 instead of asking for
            // the locked one again.
            m_modelFallback = true;
            return {"locked", "tap-widget Btn_Close\nwait 0.8\n"};
        case kWelldone:
            return {"welldone", dayplay::closeWelldone()};
        case kGradeShow:
            // The stars given; the customer thanks the child and leaves.
            if (!find(widgets, "Btn_Close"))
                return {"stars", "wait 0.5\n"};
            // Counted only once the close button is there, so the calls that wait for the stars do
            // not add to the orders done.
            ++m_jobsDone;
            // Lets the next order take its own step back to the fryer.
            m_fried = false;
            return {"grade", "tap-widget Btn_Close\nwait 2\n"};
        case kChoiceDialog:
            return {"dialog", dayplay::answerDialog(widgets)};
        case kAlert:
            // The icing step asks whether to make a locked icing: yes, it is the wished one.
            if (window == kChooseIcing && find(widgets, "Btn_Yes"))
                return {"make", "tap-widget Btn_Yes\nwait 4.5\n"};
            // Every fifth packing asks for a rating.
            if (find(widgets, "Btn_RATE"))
                return {"rate", "tap-widget Btn_RATE\nwait 1\n"};
            if (find(widgets, "Btn_OK"))
                return {"message", "tap-widget Btn_OK\nwait 1\n"};
            // Questions not handled above are declined.
            return {"question", "tap-widget Btn_No\nwait 1\n"};
        default:
            break;
    }
    switch (window) {
        case kHall:
            // With something else on top, the hall's own widgets are left alone.
            return top == kHall ? inHall(state, widgets) : Move{"popup", "wait 1\n"};
        case kWashDesk:
            return {"wash", dayplay::washDesk()};
        case kCleanFruit:
            return {"fruit", dayplay::cleanFruit(widgets)};
        case kToy:
            return inToyCorner(widgets);
        case kRewardShow:
            // Seen as the day's task; the back key returns to the hall.
            return {"shelf", "wait 1\nback\nwait 3\n"};
        case kActorAvatar:
            // Dressed as she is; the next button leads back to the hall.
            if (find(widgets, "Btn_Next"))
                return {"dress", dayplay::leaveByNext()};
            return {"wait", "wait 1\n"};
        case kPrepareMatch:
            if (find(widgets, "Btn_Go"))
                return {"go", dayplay::startContest()};
            return {"wait", "wait 1\n"};
        case kMatchGame:
            if (const TouchableWidget* table = find(widgets, "Panel_Game"))
                return {"taps", dayplay::tapContest(table->centre)};
            return {"countin", "wait 0.5\n"};
        case kMedalGiving:
            if (find(widgets, "Btn_Next"))
                return {"medals", dayplay::leaveByNext()};
            return {"ceremony", "wait 1\n"};
        default:
            return onStep(window, state, widgets);
    }
}

// Follows the day state: 0 is the morning, 1 the preparation tasks, 2 the opening hours and 3 the
// close of the day.
DayPlayer::Move DayPlayer::inHall(const State& state, const std::vector<TouchableWidget>& widgets) {
    switch (number(state, "daystate")) {
        case 0:
            if (find(widgets, "Img_CheckIn_Page"))
                return {"checkin", dayplay::checkIn()};
            ++m_cleanings;
            return {"cleaning", dayplay::cleaning()};
        case 1: {
            const int task = number(state, "task");
            if (task > 0) {
                // tapStation() gives an empty script for a module without a station; control then
                // falls through to the board's button.
                if (std::string tap = dayplay::tapStation(task); !tap.empty())
                    return {"task", tap};
            }
            if (find(widgets, "Btn_Close"))
                return {"openboard", dayplay::closeBoard()};
            return {"preparing", "wait 1\n"};
        }
        case 2: {
            if (find(widgets, "Btn_Close"))
                return {"openboard", dayplay::closeBoard()};
            // Graded and refused orders both count. A state without a quota reads as 0, which
            // sends the player straight to the contest.
            if (m_jobsDone >= number(state, "quota", 0)) {
                if (m_contestEntered)
                    return {"contest", "wait 1\n"};
                // Set before the tap is sent, so the contest is entered once a day; later calls in
                // this state just wait.
                m_contestEntered = true;
                return {"contest", "wait 2.5\n" + dayplay::enterFreeContest()};
            }
            // A customer waits where its wish bubble floats above it.
            for (const TouchableWidget& role : widgets) {
                if (role.name != "Panel_Role")
                    continue;
                // The two are matched by x alone, since the bubble hangs higher up: for a customer
                // at 500 a bubble at 520 belongs to it, one at 530 does not. Customers without a
                // bubble are passed over.
                for (const TouchableWidget& bubble : widgets)
                    if (bubble.name == "Image_Dialog" && std::abs(bubble.centre.x - role.centre.x) < 30)
                        return {"customer", tapAt(role.centre, 1.2f)};
            }
            return {"open", "wait 1\n"};
        }
        case 3:
            if (find(widgets, "Btn_Close"))
                return {"closeboard", dayplay::closeBoard()};
            return {"closing", "wait 1\n"};
        default:
            return {"hall", "wait 1\n"};
    }
}

DayPlayer::Move DayPlayer::inModelChoice(const State& state) {
    if (m_settings.refuseOrders) {
        // A refused order never reaches the grade popup, where the others are counted, so it is
        // counted here; otherwise the quota would not be met.
        ++m_jobsDone;
        return {"refuse", dayplay::refuseOrder()};
    }
    const int wished = wishedModel(text(state, "order"));
    const int model = m_modelFallback || wished < 1 ? 1 : wished;
    // The fallback serves one choice only; the next customer's wish is tried as usual.
    m_modelFallback = false;
    return {"model", dayplay::chooseModel(model)};
}

// A step's fragment is played until Btn_Next shows, and again if it did not finish the step.
DayPlayer::Move DayPlayer::onStep(int window, const State& state,
                                  const std::vector<TouchableWidget>& widgets) {
    const bool done = find(widgets, "Btn_Next") != nullptr;
    switch (window) {
        case kGetMaterial:
            return done ? Move{"next", dayplay::next()} : Move{"fetch", dayplay::fetchIngredients()};
        case kAddMaterial:
            return done ? Move{"next", dayplay::next()} : Move{"pour", dayplay::pourIngredients()};
        case kStirMaterial:
            return done ? Move{"next", dayplay::next()} : Move{"stir", dayplay::stirDough()};
        case kRolling:
            return done ? Move{"next", dayplay::next()} : Move{"roll", dayplay::rollAndCut()};
        case kBakeCookie:
            // The oven's Next switches at once, with no squash or delay.
            if (done && text(state, "step") == "6")
                return {"next", "tap-widget Btn_Next\nwait 3.5\n"};
            // A Next seen before step 6 is not enough; another bake is made.
            return {"bake", dayplay::bakeOnce()};
        case kFryDonut:
            return done ? Move{"next", dayplay::next()} : Move{"fry", dayplay::fry()};
        case kChooseIcing:
            if (done)
                return {"next", dayplay::next()};
            if (text(state, "step") == "3")
                return {"top", dayplay::pieceOnTop()};
            // Every other order takes the step back to the fryer first, as a child trying it would.
            if (m_jobsDone % 2 == 1 && !m_fried) {
                // Without this flag the player would go between icing and fryer for ever. With one
                // order done the second takes the step back once, then goes on to pour; the flag
                // is cleared at the grade.
                m_fried = true;
                return {"back", dayplay::stepBackToFryer()};
            }
            return {"icing", dayplay::pourIcing(wishedColour(text(state, "order")))};
        case kAddIcingMaterial:
            return done ? Move{"next", dayplay::next()} : Move{"essence", dayplay::pourIcingIngredients()};
        case kAddFruit:
            return done ? Move{"next", dayplay::next()} : Move{"cut", dayplay::cutFruit()};
        case kStirIcing:
            return done ? Move{"next", dayplay::next()} : Move{"stir", dayplay::stirIcing()};
        case kSelectPackBox:
        case kSelectRibbon:
        case kSelectGarland:
            return find(widgets, "Btn_Finish") ? Move{"choice", dayplay::finishChoice()}
                                               : Move{"wait", "wait 0.5\n"};
        case kMakePackBox:
            return find(widgets, "Btn_Finish") ? Move{"folded", dayplay::finishChoice()}
                                               : Move{"fold", dayplay::foldBox()};
        case kMakeGarland:
            return done ? Move{"next", dayplay::next()} : Move{"tie", dayplay::tieGarland()};
        case kCheckout:
            // The till has no Next to wait for here; its widgets tell how far it has come.
            return inTill(widgets);
        case kDecorate:
            // A cream colour from the first tab's list, then Finish.
            if (find(widgets, "Btn_Finish"))
                return {"finish", "tap-widget Btn_Finish\nwait 4.3\n"};
            return {"decorate", dayplay::decorate()};
        default:
            if (done)
                return {"next", dayplay::next()};
            // A screen the player does not know yet: what it shows goes to the output once.
            if (m_unknown.insert(window).second)
                return {"unknown", "widgets\nwait 1\n"};
            return {"wait", "wait 1\n"};
    }
}

// The receipt is tested first, so that money is no longer dragged about once it is out.
DayPlayer::Move DayPlayer::inTill(const std::vector<TouchableWidget>& widgets) {
    // The receipt, once printed, goes to the customer; before, the money goes into its boxes.
    if (find(widgets, "Img_Ticket"))
        if (const TouchableWidget* customer = find(widgets, "Panel_Role"))
            return {"receipt", dayplay::handReceipt(customer->centre)};
    if (hasPrefix(widgets, "Img_Dot"))
        return {"till", dayplay::payAtTill()};
    return {"money", "wait 0.5\n"};
}

// Works over two calls for toys 5 and 6: the first taps the toy and notes its kind, a later one
// finds the loose pieces and puts them back. Kinds 1 to 4 are tapped and repaired in a single
// script.
DayPlayer::Move DayPlayer::inToyCorner(const std::vector<TouchableWidget>& widgets) {
    if (hasPrefix(widgets, "Img_Repair_Chip")) {
        std::string script;
        for (const TouchableWidget& piece : widgets) {
            if (piece.name.rfind("Img_Repair_Chip", 0) != 0)
                continue;
            // The number after the prefix picks the piece's place; m_chipsToy, set when the toy
            // was tapped, picks the table.
            const int n = std::atoi(piece.name.c_str() + std::string("Img_Repair_Chip").size());
            const mv::Vec2 place = piecePlace(m_chipsToy, n);
            std::ostringstream drag;
            drag << "drag " << std::lround(piece.centre.x) << " " << std::lround(piece.centre.y) << " "
                 << std::lround(place.x) << " " << std::lround(place.y) << " 0.6\nwait 1.2\n";
            script += drag.str();
        }
        return {"pieces", script + "wait 1.5\n"};
    }
    for (const TouchableWidget& toy : widgets) {
        if (toy.name.rfind("Item_", 0) != 0)
            continue;
        const int kind = toyOnShelf(toy.centre);
        // Each kind is tried once a day, as noteDay() clears the set; a toy still listed after its
        // repair is skipped in favour of the next.
        if (!m_toysTapped.insert(kind).second)
            continue;
        std::string script = tapAt(toy.centre, 2.5f);
        if (kind <= 2) {
            // Three stitches: the needle goes to the tear, sews and comes back 3 s later.
            const std::string tear = kind == 1 ? "620 236" : "612 264";
            // The wait of 3.5 s outlasts the needle's 3 s, so it is back at 800 380 for the next
            // drag.
            for (int stitch = 0; stitch < 3; ++stitch)
                script += "drag 800 380 " + tear + " 0.5\nwait 3.5\n";
            script += "wait 2.5\n";
        } else if (kind <= 4) {
            // The cloth rubs the dirt away row by row.
            script +=
                "stroke 6 800 280 380 500 760 500 760 420 380 420 380 340 760 340 760 260 380 260 380 180 "
                "760 180 760 120 380 120\nwait 2.5\n";
        } else {
            // The pieces are not in this call's widget list, so only the kind is kept for the call
            // that finds them.
            m_chipsToy = kind;
        }
        return {"toy", script};
    }
    return {"toys", "wait 1\n"};
}

}  // namespace marloven
