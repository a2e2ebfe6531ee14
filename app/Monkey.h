#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace marloven {

// A seeded stream of random input for robustness runs: each call of next() picks one script line
// (a tap, a drag, a stroke, the back key or a wait) from what is on screen at that moment, so most
// taps land on a widget that takes touches whatever screen shows. The lines are ordinary script
// commands: written down in order they replay the same run (the game's own randomness follows
// --seed, the monkey's its own generator).
class Monkey {
public:
    Monkey(long inputs, std::uint64_t seed);

    // The next command, or nothing once every input was given. `targets` are the bounds of the
    // touch-enabled widgets shown now (design units); `screen` the design size.
    std::optional<std::string> next(const std::vector<mv::Rect>& targets, mv::Size screen);
    long given() const { return m_given; }

    // Records whether a widget could be touched at this moment of game time; true once none
    // could for `limit` seconds in a row (the game is stuck).
    bool isStuck(bool anyTarget, double gameSeconds, double limit);

private:
    float uniform(float low, float high);
    mv::Vec2 pointIn(const mv::Rect& bounds);
    mv::Vec2 anywhere(mv::Size screen);

    std::mt19937_64 m_random;
    long m_left;
    long m_given = 0;
    std::optional<double> m_noTargetSince;
};

}  // namespace marloven
