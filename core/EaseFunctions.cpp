/*
 * Computes easing curves and hands them out as delegates. GetEase uses the enum value as an index
 * into kCurves and fills the matching slot of Cache() on first request; a static-state reset
 * empties the slots again. The In and Out curves are formulas, and nearly all two-part curves are
 * put together from them by InOut and OutIn. The cache has no lock, so GetEase calls must not
 * overlap between threads.
 */
#include "core/EaseFunctions.h"

#include <array>
#include <cmath>

#include "platform/engine/StaticState.h"

namespace zt {

namespace {

constexpr float kPi = 3.14159274f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;
// Length in t of one full swing of the elastic curves.
constexpr float kPeriod = 0.3f;
constexpr float kShift = 0.075f;  // period / 4 for amplitude 1
// Sets how far the Back curves leave the range: with this value easeInBack dips to about -0.1,
// near t = 0.42.
constexpr float kOvershoot = 1.70158f;

using Curve = float (*)(float);

// Squeezes each curve into half the time and half the height. With the quad pair, t = 0.25 gives
// in(0.5) / 2 = 0.125 and t = 0.75 gives 0.75 / 2 + 0.5 = 0.875. The halves meet at 0.5 because
// in(1) is 1 and out(0) is 0.
float InOut(Curve in, Curve out, float t) {
    if (t <= 0.5f) return in(t * 2.0f) / 2.0f;
    return out(t * 2.0f - 1.0f) / 2.0f + 0.5f;
}

// Takes its arguments in the same order as InOut but plays out first, so the curve flattens in the
// middle: the quad pair gives 0.375 at t = 0.25 and 0.625 at t = 0.75.
float OutIn(Curve in, Curve out, float t) {
    if (t <= 0.5f) return out(t * 2.0f) / 2.0f;
    return in(t * 2.0f - 1.0f) / 2.0f + 0.5f;
}

// The order must match the Ease enum, whose values are the indices. Swapped entries still compile
// and return the wrong curve, and a missing one leaves a null pointer at the end.
constexpr std::array<Curve, EaseFunctions::CurveCount> kCurves = {
    &EaseFunctions::easeLinear,
    &EaseFunctions::easeInQuad,    &EaseFunctions::easeOutQuad,    &EaseFunctions::easeInOutQuad,
    &EaseFunctions::easeOutInQuad, &EaseFunctions::easeInCubic,    &EaseFunctions::easeOutCubic,
    &EaseFunctions::easeInOutCubic, &EaseFunctions::easeOutInCubic, &EaseFunctions::easeInQuart,
    &EaseFunctions::easeOutQuart,  &EaseFunctions::easeInOutQuart, &EaseFunctions::easeOutInQuart,
    &EaseFunctions::easeInQuint,   &EaseFunctions::easeOutQuint,   &EaseFunctions::easeInOutQuint,
    &EaseFunctions::easeOutInQuint, &EaseFunctions::easeInExpo,    &EaseFunctions::easeOutExpo,
    &EaseFunctions::easeInOutExpo, &EaseFunctions::easeOutInExpo,  &EaseFunctions::easeInCirc,
    &EaseFunctions::easeOutCirc,   &EaseFunctions::easeInOutCirc,  &EaseFunctions::easeOutInCirc,
    &EaseFunctions::easeInSine,    &EaseFunctions::easeOutSine,    &EaseFunctions::easeInOutSine,
    &EaseFunctions::easeOutInSine, &EaseFunctions::easeInElastic,  &EaseFunctions::easeOutElastic,
    &EaseFunctions::easeInOutElastic, &EaseFunctions::easeOutInElastic, &EaseFunctions::easeInBounce,
    &EaseFunctions::easeOutBounce, &EaseFunctions::easeInOutBounce, &EaseFunctions::easeOutInBounce,
    &EaseFunctions::easeInBack,    &EaseFunctions::easeOutBack,    &EaseFunctions::easeInOutBack,
    &EaseFunctions::easeOutInBack,
};

// A function-local static, so the array exists whenever it is first needed, even during another
// file's static initialisation.
std::array<EaseDelegate, EaseFunctions::CurveCount>& Cache() {
    static std::array<EaseDelegate, EaseFunctions::CurveCount> cache;
    return cache;
}

// Adds the hook during static initialisation, not on the first GetEase as a function-local static
// would.
const bool registered = [] {
    engine::StaticState::AddResetHook([] { Cache() = {}; });
    return true;
}();

}  // namespace

EaseDelegate EaseFunctions::GetEase(Ease type) {
    int index = static_cast<int>(type);
    // Done before either array is indexed, so a cast integer such as -1 or 41 cannot reach outside
    // them.
    if (index < 1 || index >= CurveCount) index = 0;
    EaseDelegate& slot = Cache()[static_cast<size_t>(index)];
    if (slot.IsEmpty()) slot = EaseDelegate(kCurves[static_cast<size_t>(index)]);
    return slot;
}

float EaseFunctions::easeLinear(float t) { return t; }

float EaseFunctions::easeInQuad(float t) { return t * t; }
// The same as 1 - (1 - t)², so t = 0.5 gives 0.75.
float EaseFunctions::easeOutQuad(float t) { return (2.0f - t) * t; }
float EaseFunctions::easeInOutQuad(float t) { return InOut(easeInQuad, easeOutQuad, t); }
float EaseFunctions::easeOutInQuad(float t) { return OutIn(easeInQuad, easeOutQuad, t); }

float EaseFunctions::easeInCubic(float t) { return t * t * t; }
float EaseFunctions::easeOutCubic(float t) {
    // u runs from -1 to 0, which plays the In curve backwards from its end: t = 0.5 gives -0.125 +
    // 1 = 0.875.
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}
float EaseFunctions::easeInOutCubic(float t) { return InOut(easeInCubic, easeOutCubic, t); }
float EaseFunctions::easeOutInCubic(float t) { return OutIn(easeInCubic, easeOutCubic, t); }

float EaseFunctions::easeInQuart(float t) { return t * t * t * t; }
float EaseFunctions::easeOutQuart(float t) {
    const float u = t - 1.0f;
    // An even power loses the sign of u, so it is subtracted from 1 where the cubic and quintic
    // add: t = 0.5 gives 1 - 0.0625 = 0.9375.
    return 1.0f - u * u * u * u;
}
float EaseFunctions::easeInOutQuart(float t) { return InOut(easeInQuart, easeOutQuart, t); }
float EaseFunctions::easeOutInQuart(float t) { return OutIn(easeInQuart, easeOutQuart, t); }

float EaseFunctions::easeInQuint(float t) { return t * t * t * t * t; }
float EaseFunctions::easeOutQuint(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
float EaseFunctions::easeInOutQuint(float t) { return InOut(easeInQuint, easeOutQuint, t); }
float EaseFunctions::easeOutInQuint(float t) { return OutIn(easeInQuint, easeOutQuint, t); }

float EaseFunctions::easeInExpo(float t) {
    // The formula gives 2^-10, about 0.001, at t = 0, so the start has to be pinned to 0.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}
float EaseFunctions::easeOutExpo(float t) {
    if (t == 0.0f) return 0.0f;
    // Here it is the end that needs pinning, as the formula only reaches about 0.999 at t = 1.
    if (t == 1.0f) return 1.0f;
    return 1.0f - std::pow(2.0f, -10.0f * t);
}
float EaseFunctions::easeInOutExpo(float t) { return InOut(easeInExpo, easeOutExpo, t); }
float EaseFunctions::easeOutInExpo(float t) { return OutIn(easeInExpo, easeOutExpo, t); }

// A t beyond 1 makes the root's argument negative and the result NaN, so callers must keep t in
// range.
float EaseFunctions::easeInCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float EaseFunctions::easeOutCirc(float t) {
    const float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}
float EaseFunctions::easeInOutCirc(float t) { return InOut(easeInCirc, easeOutCirc, t); }
float EaseFunctions::easeOutInCirc(float t) { return OutIn(easeInCirc, easeOutCirc, t); }

float EaseFunctions::easeInSine(float t) { return 1.0f - std::cos(t * kHalfPi); }
float EaseFunctions::easeOutSine(float t) { return std::sin(t * kHalfPi); }
// The two sine halves join into a single cosine, so InOut is not needed; t = 0.25 gives about
// 0.146 either way.
float EaseFunctions::easeInOutSine(float t) { return 0.5f - std::cos(kPi * t) / 2.0f; }
float EaseFunctions::easeOutInSine(float t) { return OutIn(easeInSine, easeOutSine, t); }

float EaseFunctions::easeInElastic(float t) {
    // Pins the ends exactly; at t = 0 the formula would give about -0.0005.
    if (t == 0.0f || t == 1.0f) return t;
    const float u = t - 1.0f;
    return std::pow(2.0f, 10.0f * u) * std::sin((kShift - u) * kTwoPi / kPeriod);
}
float EaseFunctions::easeOutElastic(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    // A sine that fades out around 1, so it passes the target: at t = 0.15 the sine is 1 and the
    // result is 1 + 2^-1.5, about 1.35.
    return std::pow(2.0f, -10.0f * t) * std::sin((t - kShift) * kTwoPi / kPeriod) + 1.0f;
}
float EaseFunctions::easeInOutElastic(float t) { return InOut(easeInElastic, easeOutElastic, t); }
float EaseFunctions::easeOutInElastic(float t) { return OutIn(easeInElastic, easeOutElastic, t); }

float EaseFunctions::easeOutBounce(float t) {
    // This is 2.75 squared, so the first parabola reaches 1 exactly at t = 1 / 2.75, the first
    // limit below. Each later parabola starts and ends at 1 and dips in its middle to the constant
    // it adds: 0.75, 0.9375, then 0.984375.
    constexpr float k = 7.5625f;
    if (t < 0.36363637f) return k * t * t;
    if (t < 0.72727275f) {
        const float u = t - 0.54545456f;
        return k * u * u + 0.75f;
    }
    if (t < 0.90909094f) {
        const float u = t - 0.8181819f;
        return k * u * u + 0.9375f;
    }
    const float u = t - 0.9545455f;
    return k * u * u + 0.984375f;
}
// The Out curve turned by half a turn: t = 0.5 gives 1 - 0.765625 = 0.234375.
float EaseFunctions::easeInBounce(float t) { return 1.0f - easeOutBounce(1.0f - t); }
float EaseFunctions::easeInOutBounce(float t) { return InOut(easeInBounce, easeOutBounce, t); }
float EaseFunctions::easeOutInBounce(float t) { return OutIn(easeInBounce, easeOutBounce, t); }

float EaseFunctions::easeInBack(float t) { return t * t * ((kOvershoot + 1.0f) * t - kOvershoot); }
float EaseFunctions::easeOutBack(float t) {
    const float u = t - 1.0f;
    // Mirrors easeInBack, so it rises to about 1.1 near t = 0.58 before settling at 1.
    return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}
float EaseFunctions::easeInOutBack(float t) { return InOut(easeInBack, easeOutBack, t); }
float EaseFunctions::easeOutInBack(float t) { return OutIn(easeInBack, easeOutBack, t); }

}  // namespace zt
