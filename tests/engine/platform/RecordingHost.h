/*
 * Stands in for a real host in tests and keeps a log of what it was asked. A lookup notes the name
 * and returns a small method object holding a prepared call record; each call on that object
 * copies the record, adds the arguments and appends it to the host's list. Results are read from
 * the host's maps at the time of the call, so a test can change them after the lookup.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Host.h"

namespace mv::testing {

// A host that answers every lookup (unless told a method is missing) and records each lookup
// and each call in order, with its arguments. Results of bool and string methods are set per
// method name; bool methods answer false and string methods null until set.
class RecordingHost : public Host {
public:
    // What one call looked like: the names and signature come from the lookup, the arguments from
    // the call itself.
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<HostArgument> arguments;
    };

    explicit RecordingHost(std::string activityClass = "test/RecordingActivity")
        : m_activityClass(std::move(activityClass)) {}

    std::string getActivityClassName() const override { return m_activityClass; }

    std::unique_ptr<HostMethod> findStaticMethod(std::string_view className, std::string_view methodName,
                                                 const JniSignature& signature) override {
        // Noted before the missing check, so failed lookups are listed too.
        lookups.push_back(std::string(methodName));
        // Goes by method name alone; class and signature make no difference.
        if (m_missing.count(std::string(methodName)))
            return nullptr;
        return std::make_unique<Method>(
            *this, Call{std::string(className), std::string(methodName), signature.getText(), {}});
    }

    void setMissing(const std::string& method) { m_missing.insert(method); }
    void setBoolResult(const std::string& method, bool value) { m_bools[method] = value; }
    void setStringResult(const std::string& method, std::optional<std::string> value) {
        m_strings[method] = std::move(value);
    }

    // Names of the methods called, in order.
    std::vector<std::string> calledMethods() const {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.method);
        return names;
    }

    std::vector<std::string> lookups;
    std::vector<Call> calls;

private:
    // Nested so that it can reach the host's private result maps.
    class Method : public HostMethod {
    public:
        Method(RecordingHost& host, Call call) : m_host(host), m_call(std::move(call)) {}
        void callVoid(std::span<const HostArgument> arguments) override { record(arguments); }
        bool callBool(std::span<const HostArgument> arguments) override {
            record(arguments);
            auto found = m_host.m_bools.find(m_call.method);
            // A name that was not set has no entry, and find() avoids adding one as operator[]
            // would.
            return found != m_host.m_bools.end() && found->second;
        }
        std::optional<std::string> callString(std::span<const HostArgument> arguments) override {
            record(arguments);
            auto found = m_host.m_strings.find(m_call.method);
            // A name without an entry and a name set to null give the same answer.
            return found != m_host.m_strings.end() ? found->second : std::nullopt;
        }

    private:
        void record(std::span<const HostArgument> arguments) {
            // Works on a copy, so the prepared record keeps its empty argument list and the method
            // can be called again.
            Call call = m_call;
            // The span only views the caller's arguments, so they are copied to outlast the call.
            call.arguments.assign(arguments.begin(), arguments.end());
            m_host.calls.push_back(std::move(call));
        }
        // Not owning: the host must still exist whenever the method is called.
        RecordingHost& m_host;
        Call m_call;
    };

    std::string m_activityClass;
    std::set<std::string> m_missing;
    std::map<std::string, bool> m_bools;
    std::map<std::string, std::optional<std::string>> m_strings;
};

}  // namespace mv::testing
