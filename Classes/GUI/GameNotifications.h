#pragma once

// Names of the notifications the screens post and observe through the engine's notification
// centre. Posting is synchronous: observers run before postNotification returns.
namespace notify {

inline constexpr const char* kFinishJob = "ENotify_FinishJob";
inline constexpr const char* kRefreshRewardShow = "ENotify_RefreshRewardShow";
inline constexpr const char* kRefreshCoin = "ENotify_RefreshCoin";
inline constexpr const char* kShowShop = "ENotify_ShowShop";
inline constexpr const char* kCapturePhoto = "ENotify_CapturePhoto";
inline constexpr const char* kFinishGoBackMenu = "ENotify_Finish_GoBackMenu";
inline constexpr const char* kUnlockReward = "ENotify_UnlockReward";
inline constexpr const char* kFinishWatchVideo = "ENotify_Finish_WatchVideo";
inline constexpr const char* kOfferWallReward = "ENotify_OfferWall_Reward";
inline constexpr const char* kRefresh = "ENotify_Refresh";
inline constexpr const char* kRefreshTips = "ENotify_RefreshTips";

}  // namespace notify
