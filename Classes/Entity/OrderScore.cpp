/*
 * Adds up two id comparisons: made 3 and 2 against wished 2 and 2 gives 3 + 2 = 5.
 */
#include "Entity/OrderScore.h"

namespace order_score {

int of(int made, int wished) {
    if (made > wished)
        return 3;
    return made == wished ? 2 : 1;
}

int of(int madeModel, int madeColour, int wishedModel, int wishedColour) {
    return of(madeModel, wishedModel) + of(madeColour, wishedColour);
}

}  // namespace order_score
