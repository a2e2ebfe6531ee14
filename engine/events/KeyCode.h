#pragma once

namespace mv {

// Key codes the game handles. The back key (Android's back, Escape or Backspace on a desktop) is 6.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
};

}  // namespace mv
