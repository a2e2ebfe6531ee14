#pragma once

#include <concepts>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace mv {

// Runs its parts at the same time; lasts as long as its longest part. A shorter part finishes at its
// own length with progress 1 exactly. Null parts are skipped.
class Spawn : public ActionInterval {
public:
    template <std::convertible_to<FiniteTimeAction*>... Parts>
    static Spawn* create(Parts... parts) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(parts)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Spawn* clone() const override;
    // The reversed parts; null when a part has no reverse.
    Spawn* reverse() const override;

    size_t getPartCount() const { return m_parts.size(); }

protected:
    explicit Spawn(const std::vector<FiniteTimeAction*>& parts);

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool running = false;
    };
    std::vector<Part> m_parts;
};

}  // namespace mv
