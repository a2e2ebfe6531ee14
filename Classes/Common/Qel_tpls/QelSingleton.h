#pragma once

#include <cstdlib>

#include "engine/base/Log.h"

namespace qel {

// The plain base of singletons that are not reference-counted engine objects.
class SingletonBase {};

// A process-wide service: created by the first instance() call, kept for the whole run, never
// deleted. T derives from Singleton<T, Base> and has a public default constructor; Base is
// SingletonBase or mv::Ref. A singleton on mv::Ref keeps the reference its allocation gave it and
// is never retained, released or auto-released.
//
// Both arguments are required: a defaulted Base would let Singleton<T> name a second, separate
// instance of a T built on mv::Ref. Callers write T::instance().
template <typename T, typename Base>
class Singleton : public Base {
public:
    static T* instance() {
        if (!sm_pInst)
            sm_pInst = new T();
        return sm_pInst;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

protected:
    // A T made after instance() has run would be a second service with its own state: the one
    // check of the game that stops the program instead of logging.
    Singleton() {
        if (sm_pInst != nullptr) {
            mv::logError("Assert failed: %s", "sm_pInst == 0");
            mv::logError("%s function:%s line:%d", __FILE__, __PRETTY_FUNCTION__, __LINE__);
            std::abort();
        }
    }

private:
    static inline T* sm_pInst = nullptr;
};

}  // namespace qel
