#pragma once

#include "engine/base/Ref.h"

namespace mv {

// A boxed int, for passing a number where the engine takes an object (a notification's payload).
class Integer : public Ref {
public:
    static Integer* create(int value);
    int getValue() const { return m_value; }

private:
    explicit Integer(int value) : m_value(value) {}
    int m_value;
};

}  // namespace mv
