#pragma once

namespace mv {
class Scene;
}

// The desktop program's viewer of the game's characters (`marloven --view-skeleton` without a
// file): every customer of the role table and the cake-eating girl side by side, each playing its
// named animations one after another (every action of the action table, the girl's six), looped
// for a few seconds each, with its name and the animation's under it. Space moves every figure on
// at once. Each animation is logged as it starts, so an artist can check every motion.
class CharacterViewer {
public:
    static constexpr float kSecondsEach = 3.0f;

    // Null when no figure could be made (the tables or skeletons are missing; logged).
    static mv::Scene* createScene();
};
