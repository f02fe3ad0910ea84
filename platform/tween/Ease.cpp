/*
 * Turns a linear progress t into an eased one. Evaluate answers the two ends itself, then picks a
 * curve by enum value. Short polynomial, sine, power and root formulas sit in the switch, while
 * the bounce and elastic shapes are helpers that Evaluate calls. Nothing is stored between calls,
 * so equal input gives equal output.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace zt {

namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float Elastic(float t, bool in) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float period = 0.3f;
    // The phase shift makes the sine equal -1/kOvershoot at zero offset, so the wave starts or
    // ends exactly on the curve's end point. asin needs kOvershoot to be at least 1.
    const float s = period / (2.0f * kPi) * std::asin(1.0f / kOvershoot);
    if (in) {
        t -= 1.0f;
        return -(kOvershoot * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
    }
    return kOvershoot * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

float InOutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float period = 0.3f * 1.5f;
    const float s = period / (2.0f * kPi) * std::asin(1.0f / kOvershoot);
    // Maps t to -1..1 so that both halves meet at t = 0, where each gives 0.5.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f)
        return -0.5f * (kOvershoot * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
    return kOvershoot * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) * 0.5f + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Several formulas miss their ends: InExpo gives 2^-10, about 0.001, at t = 0. Returning the
    // ends here makes them exact and keeps t strictly between 0 and 1 below.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // The InOut cases double t and use the In curve at half height below 1. The rest is
            // shifted and mirrored, so both halves meet at 0.5: here t = 0.75 becomes 1.5, then
            // 0.5, and gives 0.875.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart: return t * t * t * t;
        // An even power loses the sign of the shifted t, so the curve is negated, unlike the cubic
        // and quintic.
        case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic: return Elastic(t, true);
        case Ease::OutElastic: return Elastic(t, false);
        case Ease::InOutElastic: return InOutElastic(t);
        // Dips below zero until t is about 0.63; t = 0.5 gives -0.0877.
        case Ease::InBack: return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
        case Ease::OutBack: t -= 1.0f; return t * t * ((kOvershoot + 1.0f) * t + kOvershoot) + 1.0f;
        case Ease::InOutBack: {
            // Each half is drawn at half height, so a larger constant keeps the overshoot visible.
            const float s = kOvershoot * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // A number cast to Ease that has no enumerator runs linearly.
    return t;
}

}  // namespace zt
