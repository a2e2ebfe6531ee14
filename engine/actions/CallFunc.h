#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace mv {

// Calls a function once. The function may do anything: stop this action, remove or release the
// target, run other actions; the engine keeps the target alive until the call returns.
class CallFunc : public ActionInstant {
public:
    using Function = std::function<void()>;

    static CallFunc* create(Function function);
    void update(float progress) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;  // calls the same function

protected:
    explicit CallFunc(Function function) : m_function(std::move(function)) {}

private:
    Function m_function;
};

// Calls a function once with the target node.
class CallFuncN : public ActionInstant {
public:
    using Function = std::function<void(Node* target)>;

    static CallFuncN* create(Function function);
    void update(float progress) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;  // calls the same function

protected:
    explicit CallFuncN(Function function) : m_function(std::move(function)) {}

private:
    Function m_function;
};

}  // namespace mv
