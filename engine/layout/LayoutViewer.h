#pragma once

#include <string_view>

namespace mv {

class Scene;

// The scene of the desktop program's viewer mode (`marloven --view-layout ui/NAME.csb [ANIMATION]`):
// one layout centred in the window over a grey ground, its timeline playing the named animation
// in a loop (the first one when no name is given), and a caption with the layout's and the
// animation's names. The space key goes on to the next animation; a tap logs the names of the
// nodes under it, top-most first, and reaches the widgets as usual.
//
// Auto-released; null (logged) when the layout does not load. An unknown animation name is
// logged with the names the layout has, and the first one plays.
Scene* createLayoutViewerScene(std::string_view layoutName, std::string_view animation = {});

}  // namespace mv
