#pragma once

// How well a finished order matches the customer's wish, shared by the till's price and the star
// grade. The made model and the made icing colour are each scored against the wished ones as
// plain integers: 3 when the made id is greater, 2 when equal, 1 when smaller. The order's score
// is the sum, 2 to 6.
namespace order_score {

int of(int made, int wished);
int of(int madeModel, int madeColour, int wishedModel, int wishedColour);

}  // namespace order_score
