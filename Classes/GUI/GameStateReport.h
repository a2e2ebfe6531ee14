#pragma once

#include <string>

namespace mv {
class Node;
}

// What scripts and tests read of the running game, as "key=value" pairs (StateFields keeps the
// keys and their order; the README says what each means):
//   window  the window id of the scene of play's current screen, -1 outside it
//   top     the window id of the top-most form on stage that takes the back key (the dialog or
//           popup above a screen, else the screen; the two overlays never take it), -1 for none
//   coins   the saved coin balance      day    the saved day counter
//   sound   1 when sound is on          music  the music the screens asked for last (0 none)
//   menu    the navigation overlay's menu: hall, game or none; - outside the scene of play
//   order   the order in progress (orderText)
// The other keys come from the StateReporter nodes: first the scene of play's kept hall (on stage
// or not, so the day shows while another screen of it does), then every reporter on stage in draw
// order.
class GameStateReport {
public:
    static std::string stateLine();
    static int topFormId();
    // What scripts may tap by name: a node shown on stage that is not a widget, or a widget whose
    // touch is on and that is enabled.
    static bool isTouchTarget(const mv::Node& node);
    // The order in progress as the `order` key shows it: name:value pairs of what is known of
    // Player's order, in a fixed order (role, wish as model.colour, model, icing, cream, pieces,
    // box, ribbon, garland); "-" when no customer is being served.
    static std::string orderText();
};
