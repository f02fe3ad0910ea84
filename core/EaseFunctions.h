/*
 * Names the easing curves and offers them as plain static functions or, picked by an Ease value,
 * as delegates from GetEase. The enum, CurveCount and the table in EaseFunctions.cpp describe the
 * same list, so a new curve has to be added to all three at the same position. For t from 0 to 1
 * the curves run from 0 to 1, up to rounding.
 */
#pragma once

#include "platform/runtime/Delegate.h"

namespace zt {

// Values run without gaps: 0 is linear, then each family takes four in the order In, Out, InOut,
// OutIn, so easeInCubic is 5 and easeOutInBack is 40. Inserting a family in the middle renumbers
// those after it and changes the meaning of any number kept elsewhere.
enum class Ease {
    easeLinear = 0,
    easeInQuad, easeOutQuad, easeInOutQuad, easeOutInQuad,
    easeInCubic, easeOutCubic, easeInOutCubic, easeOutInCubic,
    easeInQuart, easeOutQuart, easeInOutQuart, easeOutInQuart,
    easeInQuint, easeOutQuint, easeInOutQuint, easeOutInQuint,
    easeInExpo, easeOutExpo, easeInOutExpo, easeOutInExpo,
    easeInCirc, easeOutCirc, easeInOutCirc, easeOutInCirc,
    easeInSine, easeOutSine, easeInOutSine, easeOutInSine,
    easeInElastic, easeOutElastic, easeInOutElastic, easeOutInElastic,
    easeInBounce, easeOutBounce, easeInOutBounce, easeOutInBounce,
    easeInBack, easeOutBack, easeInOutBack, easeOutInBack,
};

// Normalised time in, normalised progress out.
using EaseDelegate = runtime::Delegate<float(float)>;

// Penner's easing curves with start 0, change 1 and duration 1, in single
// precision. Curves do not clamp t.
class EaseFunctions {
public:
    // One linear curve plus ten families of four; also one more than the last Ease value.
    static constexpr int CurveCount = 41;

    // 1..40 their curve; 0 and anything else the linear one. Cached per curve.
    static EaseDelegate GetEase(Ease type);

    static float easeLinear(float t);
    static float easeInQuad(float t);
    static float easeOutQuad(float t);
    static float easeInOutQuad(float t);
    static float easeOutInQuad(float t);
    static float easeInCubic(float t);
    static float easeOutCubic(float t);
    static float easeInOutCubic(float t);
    static float easeOutInCubic(float t);
    static float easeInQuart(float t);
    static float easeOutQuart(float t);
    static float easeInOutQuart(float t);
    static float easeOutInQuart(float t);
    static float easeInQuint(float t);
    static float easeOutQuint(float t);
    static float easeInOutQuint(float t);
    static float easeOutInQuint(float t);
    static float easeInExpo(float t);
    static float easeOutExpo(float t);
    static float easeInOutExpo(float t);
    static float easeOutInExpo(float t);
    // The Circ curves take square roots and give NaN when t is far enough out of range.
    static float easeInCirc(float t);
    static float easeOutCirc(float t);
    static float easeInOutCirc(float t);
    static float easeOutInCirc(float t);
    static float easeInSine(float t);
    static float easeOutSine(float t);
    static float easeInOutSine(float t);
    static float easeOutInSine(float t);
    // The elastic curves swing outside 0 to 1 on the way, so what they drive must tolerate that.
    static float easeInElastic(float t);
    static float easeOutElastic(float t);
    static float easeInOutElastic(float t);
    static float easeOutInElastic(float t);
    // The bounce curves, by contrast, stay within 0 to 1 for t in that range.
    static float easeInBounce(float t);
    static float easeOutBounce(float t);
    static float easeInOutBounce(float t);
    static float easeOutInBounce(float t);
    static float easeInBack(float t);
    static float easeOutBack(float t);
    static float easeInOutBack(float t);
    static float easeOutInBack(float t);
};

}  // namespace zt
