/*
 * Runs a stored function when the inherited step calls update; CallFuncN also passes it the
 * target.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/RefPtr.h"

namespace mv {

CallFunc* CallFunc::create(Function function) {
    return detail::autoreleased(new (std::nothrow) CallFunc(std::move(function)));
}

// An empty function is skipped, since calling an empty std::function throws.
void CallFunc::update(float) {
    if (!m_target || !m_function)
        return;
    // The function may drop the last hold on this action (stopping the sequence that owns it).
    RefPtr<CallFunc> self(this);
    m_function();
}

CallFunc* CallFunc::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) CallFunc(m_function));
}
// A call has no opposite, so the reverse is a separate action with a copy of the function.
CallFunc* CallFunc::reverse() const {
    return clone();
}

CallFuncN* CallFuncN::create(Function function) {
    return detail::autoreleased(new (std::nothrow) CallFuncN(std::move(function)));
}

void CallFuncN::update(float) {
    if (!m_target || !m_function)
        return;
    // Keeps m_function, a member of this object, alive until its call returns.
    RefPtr<CallFuncN> self(this);
    m_function(m_target);
}

CallFuncN* CallFuncN::clone() const {
    return detail::autoreleasedCopy(*this, new (std::nothrow) CallFuncN(m_function));
}
CallFuncN* CallFuncN::reverse() const {
    return clone();
}

}  // namespace mv
