/*
 * Advances a factor between 0 and 1 over time, eases it, and hands it to the OnUpdate methods of
 * the concrete tween. Each frame goes through DoUpdate, which applies the delay and style, and
 * then Sample, which applies the easing and curves. The sign of `mAmountPerDelta` holds the
 * direction, so code that changes the rate must preserve or set it. `current` names the tween
 * whose finish handlers are running.
 */
#include "platform/widgets/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace zt {

UITweener* UITweener::current = nullptr;

namespace {
// Four parabolas in a row, each touching 1 where it meets the next. The later ones dip to 0.75,
// 0.9375 and 0.984375, so the bounces get smaller.
float BounceLogic(float val) {
    if (val < 0.363636f) return 7.5685f * val * val;
    if (val < 0.727272f) {
        val -= 0.545454f;
        return 7.5625f * val * val + 0.75f;
    }
    if (val < 0.909090f) {
        val -= 0.818181f;
        return 7.5625f * val * val + 0.9375f;
    }
    val -= 0.9545454f;
    return 7.5625f * val * val + 0.984375f;
}
}  // namespace

float UITweener::amountPerDelta() {
    if (duration == 0.0f) return 1000.0f;
    if (mDuration != duration) {
        mDuration = duration;
        // Recomputed only when the duration changed, keeping the direction: a duration of 2 gives
        // 0.5 per second, or -0.5 when running backwards.
        mAmountPerDelta = std::fabs(1.0f / duration) * (mAmountPerDelta > 0.0f ? 1.0f : -1.0f);
    }
    return mAmountPerDelta;
}

void UITweener::set_tweenFactor(float value) { mFactor = engine::Mathf::Clamp01(value); }

void UITweener::Start() { DoUpdate(); }
void UITweener::Update() { DoUpdate(); }

void UITweener::DoUpdate() {
    float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const float time = ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
    if (!mStarted) {
        // The first update only sets the start time, so a long frame before it can't skip part of
        // the tween.
        delta = 0.0f;
        mStarted = true;
        mStartTime = time + delay;
    }
    if (time < mStartTime) return;

    mFactor += duration == 0.0f ? 1.0f : amountPerDelta() * delta;
    if (style == Loop) {
        // Keeps the overshoot so the loop stays in time: 1.25 continues at 0.25.
        if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
    } else if (style == PingPong) {
        if (mFactor > 1.0f) {
            // Reflects the overshoot and turns round: 1.25 becomes 0.75, moving down.
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }

    // The comparisons are strict, so a factor of exactly 1 is drawn as unfinished and the tween
    // ends on the next update.
    if (style == Once && (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f)) {
        mFactor = engine::Mathf::Clamp01(mFactor);
        Sample(mFactor, true);
        // Disabled before the handlers run, so a handler that plays the tween again leaves it
        // enabled.
        SetEnabled(false);
        // Keeps a tween finished again from within its own handlers from running them a second
        // time.
        if (current != this) {
            UITweener* before = current;
            current = this;
            // Handlers may add new ones while they run; those wait for the next finish.
            std::vector<kit::EventDelegate> running;
            running.swap(onFinished);
            kit::EventDelegate::Execute(running);
            // Puts the lasting handlers back, except those a handler has added again itself.
            for (auto& entry : running)
                if (!entry.oneShot && std::find(onFinished.begin(), onFinished.end(), entry) == onFinished.end())
                    onFinished.push_back(entry);
            current = before;
        }
    } else {
        Sample(mFactor, false);
    }
}

void UITweener::Sample(float factor, bool isFinished) {
    constexpr float pi = 3.14159265358979f;
    float val = engine::Mathf::Clamp01(factor);
    switch (method) {
        case EaseIn:
            // Slow start: 0.5 gives about 0.29, and squaring it for steeper curves about 0.09.
            val = 1.0f - std::sin(0.5f * pi * (1.0f - val));
            if (steeperCurves) val *= val;
            break;
        case EaseOut:
            val = std::sin(0.5f * pi * val);
            if (steeperCurves) {
                val = 1.0f - val;
                val = 1.0f - val * val;
            }
            break;
        case EaseInOut:
            // Slow at both ends: 0.25 gives about 0.09, while 0.5 stays 0.5.
            val = val - std::sin(val * 2.0f * pi) / (2.0f * pi);
            if (steeperCurves) {
                // Maps to -1..1 and steepens the distance from the middle, so both halves stay
                // symmetric: 0.09 becomes about 0.02.
                val = val * 2.0f - 1.0f;
                const float sign = val < 0.0f ? -1.0f : 1.0f;
                val = 1.0f - std::fabs(val);
                val = 1.0f - val * val;
                val = sign * val * 0.5f + 0.5f;
            }
            break;
        case BounceIn: val = 1.0f - BounceLogic(1.0f - val); break;
        case BounceOut: val = BounceLogic(val); break;
        default: break;
    }
    const auto curve = [val](const std::optional<engine::AnimationCurve>& c) { return c ? c->Evaluate(val) : val; };
    if (!isPath) {
        const float curved = curve(animationCurve);
        OnUpdate(curved, isFinished);
        OnUpdatePath(val, curved);
    } else {
        // A path takes separate curves for x and y and isn't told about the finish.
        OnUpdatePathEx(curve(animationCurveX), curve(animationCurveY));
    }
}

// Continues from the present factor, and the delay isn't applied again unless the tween was reset.
// Updating at once shows the change in the same frame.
void UITweener::Play(bool forward) {
    mAmountPerDelta = std::fabs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    SetEnabled(true);
    Update();
}

void UITweener::ResetToBeginning() {
    mStarted = false;
    // The beginning depends on the direction: a backward tween starts at 1.
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UITweener::Toggle() {
    // At 0 there is nothing to go back to, so the tween runs forward; elsewhere it reverses.
    if (mFactor > 0.0f)
        mAmountPerDelta = -amountPerDelta();
    else
        mAmountPerDelta = std::fabs(amountPerDelta());
    SetEnabled(true);
}

// Jumps to the end in the current direction without running the onFinished handlers.
void UITweener::Finish() {
    if (!enabled()) return;
    mFactor = amountPerDelta() < 0.0f ? 0.0f : 1.0f;
    Sample(mFactor, true);
    SetEnabled(false);
}

// Shows the end value at once for a duration of zero or less; a positive one leaves the tween
// running.
void UITweener::EndAtOnceWithoutDuration(float durationValue) {
    if (durationValue > 0.0f) return;
    Sample(1.0f, true);
    SetEnabled(false);
}

void UITweener::BeginReset(float durationValue) {
    mStarted = false;
    duration = durationValue;
    mFactor = 0.0f;
    // Must come after the new duration is set, as the rate derives from it. The direction is
    // always forward here, whatever the tween did before.
    mAmountPerDelta = std::fabs(amountPerDelta());
    style = Once;
    animationCurve.reset();
    SetEnabled(true);
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
}

}  // namespace zt
