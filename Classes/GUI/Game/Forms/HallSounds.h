#pragma once

// Sounds only the hall plays (the shared ones are in SoundManager/SoundIds.h).
namespace hall_sound {

inline constexpr int kNightFalls = 60;
inline constexpr int kCardPunched = 61;
inline constexpr int kCleanerSprays = 62;
inline constexpr int kMopSwishes = 63;
inline constexpr int kCustomerWelcome = 1001;
inline constexpr int kNewDay = 1005;
inline constexpr int kCleaningStarts = 1014;
inline constexpr int kShopOpened = 1018;
inline constexpr int kWaiterHello = 1019;
inline constexpr int kWaiterDressMe = 1020;

// The voices of the four characters (Role ids 0 to 3): two greetings, the refusal and the thanks.
struct CustomerVoices {
    int greeting[2];
    int refusal;
    int thanks;
};
inline constexpr CustomerVoices kCustomerVoices[4] = {
    {{1025, 1026}, 1030, 1031},
    {{1052, 1053}, 1057, 1058},
    {{1034, 1035}, 1039, 1040},
    {{1043, 1044}, 1048, 1049},
};

}  // namespace hall_sound
