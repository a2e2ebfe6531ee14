#pragma once

#include "GUI/Form.h"

// A making step whose screen is not part of the game yet (the icing, decorating and packing steps
// between the oven and the till): it says so over the kitchen with a Next button that goes on to
// the step after it, so an order can still be carried to the till. The fruit step's stand-in opens
// the bottle of the icing being made, as the real step does. Each real screen takes the place of
// its stand-in as it comes.
class MakingStepStandInForm : public Form {
public:
    // The stand-in of the screen class of that name; null for a name that has none.
    static MakingStepStandInForm* createFor(const char* className);

    bool init() override;
    int getNextWindow() const { return m_nextWindow; }

protected:
    MakingStepStandInForm(WINDOW_ID id, int nextWindow);

private:
    int m_nextWindow;
};
