#pragma once

#include <cstdint>

namespace mv {

// The classic 48-bit linear congruential generator (a = 0x5DEECE66D, c = 0xB, m = 2^48) with the
// lrand48 / drand48 outputs and the srand48 seeding, so a seed replays the same draws everywhere.
class Rand48 {
public:
    explicit Rand48(long seed = 0) { setSeed(seed); }
    void setSeed(long seed);
    long next();          // lrand48: uniform in [0, 2^31)
    double nextDouble();  // drand48: uniform in [0, 1)

private:
    uint64_t step();
    uint64_t m_state = 0;
};

// The process's generator, which the game's random draws use. Seeded by the launch sequence,
// and by tests and headless runs for reproducible play.
Rand48& random48();

}  // namespace mv
