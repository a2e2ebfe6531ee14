#pragma once

namespace mv {
class Node;
}

// The small particle shows of the ingredient items at a gesture hit. The particles stay in the
// render as hidden children once they have played.
namespace ItemParticles {

// 0.2 s after the hit a particle starts at the render's child "Img_Dot_1" and moves in 2 s to
// "Img_Dot_2", then hides. Without both dots nothing shows.
void pourBetweenDots(mv::Node* render, const char* particleFile);

// For each of the render's children "Img_Dot_1" to "Img_Dot_3" that exists, 0.1 s after the hit a
// particle sprinkles there for 0.5 s.
void sprinkleAtDots(mv::Node* render, const char* particleFile);

}  // namespace ItemParticles
