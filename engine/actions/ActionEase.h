#pragma once

#include <concepts>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/EaseCurves.h"
#include "engine/base/RefPtr.h"

namespace mv {

// The easing curves an action can be played through (see EaseCurves.h).
enum class EaseKind {
    In,
    Out,
    InOut,  // with a rate
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,  // with a period
};

// The curve that plays a reversed action the way this one looks backwards (in <-> out).
constexpr EaseKind reversedKind(EaseKind kind) {
    switch (kind) {
        case EaseKind::In:
            return EaseKind::Out;
        case EaseKind::Out:
            return EaseKind::In;
        case EaseKind::SineIn:
            return EaseKind::SineOut;
        case EaseKind::SineOut:
            return EaseKind::SineIn;
        case EaseKind::ExponentialIn:
            return EaseKind::ExponentialOut;
        case EaseKind::ExponentialOut:
            return EaseKind::ExponentialIn;
        case EaseKind::BackIn:
            return EaseKind::BackOut;
        case EaseKind::BackOut:
            return EaseKind::BackIn;
        case EaseKind::BounceIn:
            return EaseKind::BounceOut;
        case EaseKind::BounceOut:
            return EaseKind::BounceIn;
        case EaseKind::ElasticIn:
            return EaseKind::ElasticOut;
        case EaseKind::ElasticOut:
            return EaseKind::ElasticIn;
        default:
            return kind;  // the in-out curves are their own reverse
    }
}

constexpr bool easeTakesRate(EaseKind kind) {
    return kind == EaseKind::In || kind == EaseKind::Out || kind == EaseKind::InOut;
}
constexpr bool easeTakesPeriod(EaseKind kind) {
    return kind == EaseKind::ElasticIn || kind == EaseKind::ElasticOut || kind == EaseKind::ElasticInOut;
}

// Value of the curve at progress t; `parameter` is the rate or the period where the curve has one.
float easeValue(EaseKind kind, float t, float parameter);

// Plays an inner action through an easing curve. It lasts as long as the inner action; the inner
// action is started, updated and stopped through it (never stepped on its own).
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }
    EaseKind getKind() const { return m_kind; }
    // The rate (In, Out, InOut) or the period (Elastic); 0 for the other curves.
    float getParameter() const { return m_parameter; }

    // Any curve around any action, as a named class would make it; null when `inner` is null.
    static ActionEase* create(EaseKind kind, ActionInterval* inner, float parameter = 0);

protected:
    ActionEase(EaseKind kind, ActionInterval* inner, float parameter);

private:
    EaseKind m_kind;
    RefPtr<ActionInterval> m_inner;
    float m_parameter;
};

// One easing class per curve, named as game code expects: EaseSineOut::create(action),
// EaseIn::create(action, rate), EaseElasticOut::create(action, period = 0.3f).
template <EaseKind Kind>
class Ease final : public ActionEase {
public:
    static Ease* create(ActionInterval* inner) requires(!easeTakesRate(Kind) && !easeTakesPeriod(Kind)) {
        return make(inner, 0);
    }
    // A template, unlike the period's overload of the same shape: clang 14 gives two constrained
    // members with one signature the same symbol name.
    template <std::convertible_to<float> Rate>
    static Ease* create(ActionInterval* inner, Rate rate) requires(easeTakesRate(Kind)) {
        return make(inner, static_cast<float>(rate));
    }
    static Ease* create(ActionInterval* inner,
                        float period = ease::kDefaultElasticPeriod) requires(easeTakesPeriod(Kind)) {
        return make(inner, period);
    }

    Ease* clone() const override;

private:
    Ease(ActionInterval* inner, float parameter) : ActionEase(Kind, inner, parameter) {}
    static Ease* make(ActionInterval* inner, float parameter);
};

using EaseIn = Ease<EaseKind::In>;
using EaseOut = Ease<EaseKind::Out>;
using EaseInOut = Ease<EaseKind::InOut>;
using EaseSineIn = Ease<EaseKind::SineIn>;
using EaseSineOut = Ease<EaseKind::SineOut>;
using EaseSineInOut = Ease<EaseKind::SineInOut>;
using EaseExponentialIn = Ease<EaseKind::ExponentialIn>;
using EaseExponentialOut = Ease<EaseKind::ExponentialOut>;
using EaseExponentialInOut = Ease<EaseKind::ExponentialInOut>;
using EaseBackIn = Ease<EaseKind::BackIn>;
using EaseBackOut = Ease<EaseKind::BackOut>;
using EaseBackInOut = Ease<EaseKind::BackInOut>;
using EaseBounceIn = Ease<EaseKind::BounceIn>;
using EaseBounceOut = Ease<EaseKind::BounceOut>;
using EaseBounceInOut = Ease<EaseKind::BounceInOut>;
using EaseElasticIn = Ease<EaseKind::ElasticIn>;
using EaseElasticOut = Ease<EaseKind::ElasticOut>;
using EaseElasticInOut = Ease<EaseKind::ElasticInOut>;

extern template class Ease<EaseKind::In>;
extern template class Ease<EaseKind::Out>;
extern template class Ease<EaseKind::InOut>;
extern template class Ease<EaseKind::SineIn>;
extern template class Ease<EaseKind::SineOut>;
extern template class Ease<EaseKind::SineInOut>;
extern template class Ease<EaseKind::ExponentialIn>;
extern template class Ease<EaseKind::ExponentialOut>;
extern template class Ease<EaseKind::ExponentialInOut>;
extern template class Ease<EaseKind::BackIn>;
extern template class Ease<EaseKind::BackOut>;
extern template class Ease<EaseKind::BackInOut>;
extern template class Ease<EaseKind::BounceIn>;
extern template class Ease<EaseKind::BounceOut>;
extern template class Ease<EaseKind::BounceInOut>;
extern template class Ease<EaseKind::ElasticIn>;
extern template class Ease<EaseKind::ElasticOut>;
extern template class Ease<EaseKind::ElasticInOut>;

}  // namespace mv
