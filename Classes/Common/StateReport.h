#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The values of the `state` line that scripts and tests read, in their fixed order. Every key is
// always printed: "-" where it does not apply (a few keys start from "0", see the defaults). The
// line is an interface like a file format: keys are added at the end, never renamed or removed.
class StateFields {
public:
    StateFields();

    // Sets a key of the list; a key that is not in it is a programming error and is logged.
    void set(std::string_view key, std::string value);
    void set(std::string_view key, int value) { set(key, std::to_string(value)); }
    std::string get(std::string_view key) const;

    // "key=value key=value ..." in the fixed order.
    std::string line() const;

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

// Whatever shows progress a tester needs to see reports it here: a screen its step, the hall its
// day, a mini-game its score. The report asks every reporter on stage in draw order, so the
// top-most one has the last word on a key two of them set.
class StateReporter {
public:
    virtual ~StateReporter() = default;
    virtual void reportState(StateFields& fields) const = 0;
};
