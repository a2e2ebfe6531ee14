#pragma once

// The host's reports back to the game: a rewarded video watched to the end, and coins earned on
// the offer wall. Each becomes a notification of the engine's notification centre, which the
// screens observe. Called on the main thread, the notification is posted before the call returns;
// called from any other thread, it is posted at the start of the next frame, since observers
// change screens and coins.
class QelHostCallback {
public:
    // Posts "ENotify_OfferWall_Reward" with an auto-released mv::Integer holding the amount as
    // given (0 and negative amounts too: whoever adds it to the coins keeps them from going below
    // zero).
    static void finishgift(int amount);
    // Posts "ENotify_Finish_WatchVideo" with no object.
    static void finishWatchView();
};
