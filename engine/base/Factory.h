#pragma once

#include <utility>

namespace mv {

// The factory rule of the engine and the game: a new object whose init(...) fails is released and
// null is returned; one that succeeds is handed to the auto-release pool and returned.
//     static Thing* create() { return initAndAutorelease(new (std::nothrow) Thing()); }
template <typename T, typename... Args>
T* initAndAutorelease(T* object, Args&&... args) {
    if (!object)
        return nullptr;
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace mv
