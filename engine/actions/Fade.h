#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace mv {

// Changes the target's opacity to a value (0 transparent, 255 opaque).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FadeTo* clone() const override;

protected:
    FadeTo(float duration, uint8_t opacity);

private:
    uint8_t m_end;
    uint8_t m_start = 255;
};

// Fades the target to fully opaque, from whatever opacity it has.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;  // a FadeOut

protected:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Fades the target to fully transparent, from whatever opacity it has.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;  // a FadeIn

protected:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace mv
