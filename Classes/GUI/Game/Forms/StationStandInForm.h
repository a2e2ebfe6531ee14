#pragma once

#include "GUI/Form.h"

// The screens behind the hall's stations that are not part of the game yet: dressing the assistant
// (33), the prize shelf (44) and the contest preparation (40). Each shows its station with a next
// button that leads back to the hall, so the day goes on; the contest, when the day's free one is
// offered, counts as started (the shop closes when the child is back in the hall).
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
