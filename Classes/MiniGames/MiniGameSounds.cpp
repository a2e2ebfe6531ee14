/*
 * Builds the table of the mini-games' sounds from one file stem each.
 */
#include "MiniGames/MiniGameSounds.h"

namespace {

// The stem "go" gives "Minigames/Sound/go.mp3" and "Minigames/Sound/go.ogg".
_MusicEffect entry(const char* stem, bool isMusic) {
    const std::string base = std::string("Minigames/Sound/") + stem;
    return {base + ".mp3", base + ".ogg", isMusic};
}

}  // namespace

// The place in this list is the EFFECT_MUSIC number, so both must keep the same order: "rope" is
// the twelfth entry and EFFECT_ROPE is 11.
const std::array<_MusicEffect, kMiniSoundCount> musicDatas = {
    entry("catmiaomiao", false),  entry("coin1", false),        entry("coin2", false),
    entry("decreasetime", false), entry("increasetime", false), entry("escape", false),
    entry("hit1", false),         entry("hit2", false),         entry("hit3", false),
    entry("hit4", false),         entry("hitmouse", false),     entry("rope", true),
    entry("button", false),       entry("321", false),          entry("go", false),
    entry("damage", false),       entry("junk", false),         entry("catbg", true),
    entry("fishbg", true),        entry("mousebg", true),       entry("gamewin", true),
    entry("gameover", true),
};
