/*
 * Gives each notification one shared constant, so that a mistyped name fails to compile instead of
 * going unheard.
 */
#pragma once

// Names of the notifications the screens post and observe through the engine's notification
// centre. Posting is synchronous: observers run before postNotification returns.
namespace notify {

// The inline keyword lets every source file that includes this header share one definition of the
// constant.
inline constexpr const char* kFinishJob = "ENotify_FinishJob";
inline constexpr const char* kRefreshRewardShow = "ENotify_RefreshRewardShow";
inline constexpr const char* kRefreshCoin = "ENotify_RefreshCoin";
inline constexpr const char* kShowShop = "ENotify_ShowShop";
inline constexpr const char* kCapturePhoto = "ENotify_CapturePhoto";
// The text has an underscore that the constant's name does not show, as do kFinishWatchVideo,
// kOfferWallReward and kPopCancelForm. Use the constants rather than building the text from their
// names.
inline constexpr const char* kFinishGoBackMenu = "ENotify_Finish_GoBackMenu";
inline constexpr const char* kUnlockReward = "ENotify_UnlockReward";
inline constexpr const char* kFinishWatchVideo = "ENotify_Finish_WatchVideo";
inline constexpr const char* kOfferWallReward = "ENotify_OfferWall_Reward";
inline constexpr const char* kRefresh = "ENotify_Refresh";
inline constexpr const char* kRefreshTips = "ENotify_RefreshTips";
inline constexpr const char* kOpenDoor = "ENotify_OpenDoor";
inline constexpr const char* kCloseDoor = "ENotify_CloseDoor";
inline constexpr const char* kShowRoleGuid = "ENotify_ShowRoleGuid";
// WashDeskForm passes this to playTaskEndSequence when the last stain is rubbed away.
inline constexpr const char* kFinishPrepareDesk = "ENotify_FinishPrepareDesk";
inline constexpr const char* kFinishPrepareFruit = "ENotify_FinishPrepareFruit";
inline constexpr const char* kFinishPrepareToy = "ENotify_FinishPrepareToy";
inline constexpr const char* kUnlockItem = "ENotify_UnlockItem";
inline constexpr const char* kUnlockModel = "ENotify_UnlockModel";
// The constant and its text share this spelling; code that writes the text out by hand must match
// it letter for letter.
inline constexpr const char* kUnlockStirer = "ENotify_UnlockStirer";
inline constexpr const char* kUnlockDecorate = "ENotify_UnlockDecorate";
// An icing bought with coins; nothing observes it.
inline constexpr const char* kUnlockFruit = "ENotify_UnlockFruit";
inline constexpr const char* kPopCancelForm = "ENotify_Pop_CancelForm";

}  // namespace notify
