#pragma once

#include "GUI/Form.h"

// The screens behind the hall's stations that are not part of the game yet: the toy corner (46) and
// the contest preparation (40). Each shows its station with a next button that ends its work the
// way the real screen will, so the day goes on: the toy task reports itself done to the hall; the
// contest, when the day's free one is offered, counts as started (the shop closes when the child is
// back in the hall).
class StationStandInForm : public Form {
public:
    // Null for any other window id.
    static StationStandInForm* createInst(WINDOW_ID id);

    bool init() override;

protected:
    explicit StationStandInForm(WINDOW_ID id);

private:
    void finish();
};
