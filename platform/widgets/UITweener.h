#pragma once

#include <optional>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/EventDelegate.h"

namespace zt {

// Base of the kit's tweens: a factor from 0 to 1 over `duration` after
// `delay`, shaped by `method`, played once, looped or ping-ponged, forward
// or in reverse. By default it runs on unscaled time, as the kit's tweens do.
class UITweener : public engine::MonoBehaviour {
public:
    enum Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    // The tween whose finish handlers are running.
    static UITweener* current;

    Method method = Linear;
    Style style = Once;
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeperCurves = false;
    int tweenGroup = 0;
    std::vector<kit::EventDelegate> onFinished;
    // Curves over the shaped factor; a missing one is the identity.
    std::optional<engine::AnimationCurve> animationCurve;
    // Path mode: x and y follow their own curves, through OnUpdatePathEx only.
    bool isPath = false;
    std::optional<engine::AnimationCurve> animationCurveX;
    std::optional<engine::AnimationCurve> animationCurveY;

    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void set_tweenFactor(float value);
    Direction direction() { return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward; }

    void Start() override;
    void Update() override;

    void SetOnFinished(const kit::EventDelegate::Callback& callback) { kit::EventDelegate::Set(onFinished, callback); }
    void AddOnFinished(const kit::EventDelegate::Callback& callback) { kit::EventDelegate::Add(onFinished, callback); }
    void RemoveOnFinished(const kit::EventDelegate::Callback& callback) {
        kit::EventDelegate::Remove(onFinished, callback);
    }

    // Applies the shaped factor; a finished sample is the last one. Outside
    // path mode it goes through animationCurve to OnUpdate, then to
    // OnUpdatePath with the uncurved factor beside the curved one.
    void Sample(float factor, bool isFinished);
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the present direction, sampled at once.
    void ResetToBeginning();
    void Toggle();
    // Jumps to the end of the present direction and finishes.
    void Finish();

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Gets or adds the T tween of the object and sets it to play once from the start.
    template <class T>
    static T* Begin(engine::GameObject* go, float duration) {
        if (!go) return nullptr;
        T* tween = nullptr;
        for (T* candidate : go->GetComponents<T>())
            if (candidate->tweenGroup == 0) {
                tween = candidate;
                break;
            }
        if (!tween) tween = go->AddComponent<T>();
        tween->BeginReset(duration);
        return tween;
    }

protected:
    // Begin with `from` the present value; no duration applies `to` at once.
    template <class T, class V>
    static T* BeginFromCurrent(engine::GameObject* go, float duration, const V& to) {
        T* tween = Begin<T>(go, duration);
        if (!tween) return nullptr;
        tween->from = tween->value();
        tween->to = to;
        tween->EndAtOnceWithoutDuration(duration);
        return tween;
    }
    void EndAtOnceWithoutDuration(float duration);
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void OnUpdatePath(float /*factorX*/, float /*factorY*/) {}
    virtual void OnUpdatePathEx(float /*factorX*/, float /*factorY*/) {}
    void BeginReset(float duration);
    void DoUpdate();

    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
};

}  // namespace zt
