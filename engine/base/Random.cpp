#include "engine/base/Random.h"

namespace mv {
namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

void Rand48::setSeed(long seed) {
    // srand48: the high 32 bits are the seed's low 32 bits, the low 16 bits are 0x330E.
    m_state = ((static_cast<uint64_t>(seed) & 0xFFFFFFFFULL) << 16) | 0x330EULL;
}

uint64_t Rand48::step() {
    m_state = (kMultiplier * m_state + kIncrement) & kMask;
    return m_state;
}

long Rand48::next() {
    return static_cast<long>(step() >> 17);
}

double Rand48::nextDouble() {
    return static_cast<double>(step()) / static_cast<double>(1ULL << 48);
}

Rand48& random48() {
    static Rand48 generator;
    return generator;
}

}  // namespace mv
