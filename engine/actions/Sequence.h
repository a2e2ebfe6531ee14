#pragma once

#include <concepts>
#include <vector>

#include "engine/actions/SequentialAction.h"
#include "engine/base/RefPtr.h"

namespace mv {

// Runs its parts one after the other; lasts as long as they do together. Null parts are skipped,
// so Sequence::create(a, b, nullptr) is a sequence of a and b; with no parts it is over at once.
class Sequence : public SequentialAction {
public:
    template <std::convertible_to<FiniteTimeAction*>... Parts>
    static Sequence* create(Parts... parts) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(parts)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts);

    Sequence* clone() const override;
    // The reversed parts in the opposite order; null when a part has no reverse.
    Sequence* reverse() const override;

    size_t getPartCount() const { return m_parts.size(); }

protected:
    explicit Sequence(const std::vector<FiniteTimeAction*>& parts);

    size_t partCount() const override { return m_parts.size(); }
    FiniteTimeAction* partAt(size_t index) const override { return m_parts[index].get(); }
    double partStart(size_t index) const override { return m_starts[index]; }

private:
    std::vector<RefPtr<FiniteTimeAction>> m_parts;
    std::vector<double> m_starts;
};

}  // namespace mv
