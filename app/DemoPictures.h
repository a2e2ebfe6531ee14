#pragma once

#include "engine/render/Image.h"

namespace marloven {

// Pictures the demonstration draws in code, so that it needs no asset.
// A donut with pink icing and sprinkles, `size` pixels square.
void paintDonut(mv::Image& image, int size);
// A soft round spark for particles: white, alpha falling off from the centre.
void paintSpark(mv::Image& image, int size);

}  // namespace marloven
