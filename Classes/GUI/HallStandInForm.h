#pragma once

#include "GUI/Form.h"

// The hall's screen (window id 5) until the shop hall itself is part of the game: a plain shop
// front ("ui/UI_HallStandIn.csb") with the back key of the hall, so that the scene of play, its
// overlays and its switches can be played.
class HallStandInForm : public Form {
public:
    static HallStandInForm* createInst();

    bool init() override;

protected:
    HallStandInForm();
};
