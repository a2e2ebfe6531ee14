/*
 * Plays an interval action through an easing curve. create turns a runtime EaseKind into the
 * matching Ease class, whose make refuses a null action; the constructor then settles the rate or
 * period and takes over the inner action's duration. The inherited step works out linear progress
 * and calls update, which bends it with easeValue and passes the result to the inner action.
 * reverse and clone build a new wrapper around a reversed or cloned inner action and hand on the
 * parameter.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/EaseCurves.h"
#include "engine/base/Log.h"

namespace mv {

float easeValue(EaseKind kind, float t, float parameter) {
    switch (kind) {
        case EaseKind::In:
            return ease::in(t, parameter);
        case EaseKind::Out:
            return ease::out(t, parameter);
        case EaseKind::InOut:
            return ease::inOut(t, parameter);
        case EaseKind::SineIn:
            return ease::sineIn(t);
        case EaseKind::SineOut:
            return ease::sineOut(t);
        case EaseKind::SineInOut:
            return ease::sineInOut(t);
        case EaseKind::ExponentialIn:
            return ease::exponentialIn(t);
        case EaseKind::ExponentialOut:
            return ease::exponentialOut(t);
        case EaseKind::ExponentialInOut:
            return ease::exponentialInOut(t);
        case EaseKind::BackIn:
            return ease::backIn(t);
        case EaseKind::BackOut:
            return ease::backOut(t);
        case EaseKind::BackInOut:
            return ease::backInOut(t);
        case EaseKind::BounceIn:
            return ease::bounceIn(t);
        case EaseKind::BounceOut:
            return ease::bounceOut(t);
        case EaseKind::BounceInOut:
            return ease::bounceInOut(t);
        case EaseKind::ElasticIn:
            return ease::elasticIn(t, parameter);
        case EaseKind::ElasticOut:
            return ease::elasticOut(t, parameter);
        case EaseKind::ElasticInOut:
            return ease::elasticInOut(t, parameter);
    }
    // Reached only by a value that is no enumerator; progress then passes through unbent. With no
    // default label, compilers can warn when a new enumerator lacks a case.
    return t;
}

namespace {
// A rate must be positive to make a curve; anything else plays the action linearly (rate 1).
float checkedParameter(EaseKind kind, float parameter) {
    // Written as !(x > 0) rather than x <= 0 so that NaN is refused too. A rate of 0 would make
    // ease::out divide by zero.
    if (easeTakesRate(kind) && !(parameter > 0)) {
        logWarn("Ease: rate %g is not positive; using 1", static_cast<double>(parameter));
        return 1.0f;
    }
    // Unlike a bad rate, a bad period does not make the action linear: it still springs, with the
    // default period.
    if (easeTakesPeriod(kind) && !(parameter > 0)) {
        logWarn("Ease: period %g is not positive; using %g", static_cast<double>(parameter),
                static_cast<double>(ease::kDefaultElasticPeriod));
        return ease::kDefaultElasticPeriod;
    }
    // Curves without a parameter store 0 whatever was passed: 2 stays 2 for In but becomes 0 for
    // SineIn.
    return easeTakesRate(kind) || easeTakesPeriod(kind) ? parameter : 0.0f;
}

// The constraints on Ease::create leave some kinds without a two-argument form and the rate kinds
// without a one-argument form. if constexpr drops the branch that does not exist for Kind; a plain
// if would not compile.
template <EaseKind Kind>
ActionEase* makeEase(ActionInterval* inner, float parameter) {
    if constexpr (easeTakesRate(Kind) || easeTakesPeriod(Kind)) {
        return Ease<Kind>::create(inner, parameter);
    } else {
        return Ease<Kind>::create(inner);
    }
}
}  // namespace

// inner must not be null, because its duration is read here; make checks that first. The duration
// is taken once, so a later change to the inner action's length is not followed.
ActionEase::ActionEase(EaseKind kind, ActionInterval* inner, float parameter)
    : m_kind(kind), m_inner(inner), m_parameter(checkedParameter(kind, parameter)) {
    setDuration(inner->getDuration());
}

// Restarts this wrapper's clock, then prepares the inner action on the same target. The inner
// action's own elapsed time stays at 0, since only its update is called, not its step.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

// The eased value can leave 0..1, so the inner update must accept that: BackOut at 0.5 gives about
// 1.088, which takes an interpolation from 0 to 100 to about 108.8.
void ActionEase::update(float progress) {
    if (m_target)
        m_inner->update(easeValue(m_kind, progress, m_parameter));
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// The parameter was checked when this object was built, so passing it on changes nothing and logs
// nothing: In with rate 2 becomes Out with rate 2.
ActionEase* ActionEase::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    // An action without a reverse yields null, which callers of this method must expect as well.
    // Going on would make create log a second error about a missing action.
    if (!reversed)
        return nullptr;
    return create(reversedKind(m_kind), reversed, m_parameter);
}

// Kind is a template argument and must be a constant, hence one case per curve. Leaving out the
// parameter for a curve that needs one passes 0, so ElasticOut logs a warning and uses 0.3, and In
// becomes linear.
ActionEase* ActionEase::create(EaseKind kind, ActionInterval* inner, float parameter) {
    switch (kind) {
        case EaseKind::In:
            return makeEase<EaseKind::In>(inner, parameter);
        case EaseKind::Out:
            return makeEase<EaseKind::Out>(inner, parameter);
        case EaseKind::InOut:
            return makeEase<EaseKind::InOut>(inner, parameter);
        case EaseKind::SineIn:
            return makeEase<EaseKind::SineIn>(inner, parameter);
        case EaseKind::SineOut:
            return makeEase<EaseKind::SineOut>(inner, parameter);
        case EaseKind::SineInOut:
            return makeEase<EaseKind::SineInOut>(inner, parameter);
        case EaseKind::ExponentialIn:
            return makeEase<EaseKind::ExponentialIn>(inner, parameter);
        case EaseKind::ExponentialOut:
            return makeEase<EaseKind::ExponentialOut>(inner, parameter);
        case EaseKind::ExponentialInOut:
            return makeEase<EaseKind::ExponentialInOut>(inner, parameter);
        case EaseKind::BackIn:
            return makeEase<EaseKind::BackIn>(inner, parameter);
        case EaseKind::BackOut:
            return makeEase<EaseKind::BackOut>(inner, parameter);
        case EaseKind::BackInOut:
            return makeEase<EaseKind::BackInOut>(inner, parameter);
        case EaseKind::BounceIn:
            return makeEase<EaseKind::BounceIn>(inner, parameter);
        case EaseKind::BounceOut:
            return makeEase<EaseKind::BounceOut>(inner, parameter);
        case EaseKind::BounceInOut:
            return makeEase<EaseKind::BounceInOut>(inner, parameter);
        case EaseKind::ElasticIn:
            return makeEase<EaseKind::ElasticIn>(inner, parameter);
        case EaseKind::ElasticOut:
            return makeEase<EaseKind::ElasticOut>(inner, parameter);
        case EaseKind::ElasticInOut:
            return makeEase<EaseKind::ElasticInOut>(inner, parameter);
    }
    // A value that is no enumerator makes no action, whereas easeValue falls back to linear.
    return nullptr;
}

// The create overloads of Ease all end here, so the null check stands before the constructor,
// which dereferences inner.
template <EaseKind Kind>
Ease<Kind>* Ease<Kind>::make(ActionInterval* inner, float parameter) {
    if (!inner) {
        logError("Ease: no action to ease");
        return nullptr;
    }
    return detail::autoreleased(new (std::nothrow) Ease(inner, parameter));
}

// Clones the inner action too, so that the copy and the original do not share running state.
template <EaseKind Kind>
Ease<Kind>* Ease<Kind>::clone() const {
    return detail::autoreleasedCopy(*this,
                                    new (std::nothrow) Ease(getInnerAction()->clone(), getParameter()));
}

// make and clone are defined only in this file and the header declares these instantiations
// extern, so a new EaseKind needs a line here and there or its class will not link.
template class Ease<EaseKind::In>;
template class Ease<EaseKind::Out>;
template class Ease<EaseKind::InOut>;
template class Ease<EaseKind::SineIn>;
template class Ease<EaseKind::SineOut>;
template class Ease<EaseKind::SineInOut>;
template class Ease<EaseKind::ExponentialIn>;
template class Ease<EaseKind::ExponentialOut>;
template class Ease<EaseKind::ExponentialInOut>;
template class Ease<EaseKind::BackIn>;
template class Ease<EaseKind::BackOut>;
template class Ease<EaseKind::BackInOut>;
template class Ease<EaseKind::BounceIn>;
template class Ease<EaseKind::BounceOut>;
template class Ease<EaseKind::BounceInOut>;
template class Ease<EaseKind::ElasticIn>;
template class Ease<EaseKind::ElasticOut>;
template class Ease<EaseKind::ElasticInOut>;

}  // namespace mv
