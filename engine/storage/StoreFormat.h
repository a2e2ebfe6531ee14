#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mv {

// One saved value. The type is part of the value: a bool never reads back as an int.
using StoreValue = std::variant<bool, int, float, std::string>;
// Keys sorted by their text, so the file comes out the same for the same contents.
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

// The store's file is JSON of this shape (keys sorted, one entry per key):
//
//   {
//     "format": "marloven-store",
//     "version": 1,
//     "values": {
//       "SAVE_ID_BOOL_IS_SOUND_ON": {"type": "bool", "value": true},
//       "SAVE_ID_INT_COIN": {"type": "int", "value": 120},
//       "music_volume": {"type": "float", "value": 0.75},
//       "player_name": {"type": "string", "value": "Ann"}
//     }
//   }
//
// Floats are written in their shortest form that reads back to the same float; NaN and the
// infinities are written as NaN, Infinity and -Infinity.
std::string encodeStore(const StoreValues& values);

struct DecodedStore {
    // False when the text is not a store at all (not JSON, truncated, another shape): nothing
    // of it can be trusted.
    bool ok = false;
    std::string error;
    StoreValues values;
    // Entries that could not be read (an unknown type, a value of the wrong kind); the rest of
    // the store is still good.
    std::vector<std::string> badEntries;
};
DecodedStore decodeStore(std::string_view text);

}  // namespace mv
