#pragma once

namespace mv {

// What a movement-event callback is told.
enum class MovementEventType {
    Start = 0,         // the first frame of a movement was played
    Complete = 1,      // a movement that does not loop has played out
    LoopComplete = 2,  // a looping movement finished one pass
};

}  // namespace mv
