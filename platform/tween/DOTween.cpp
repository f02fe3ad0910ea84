/*
 * Runs value tweens from one shared list. A To call wraps a getter and a setter in a ValueTweener
 * and adds it to the list; once per frame Update hands both delta times to Advance, which waits
 * out the delay, reads the start value, applies eased values and, when the time is up, ends
 * through Finish. Kill and Complete reach the same Finish from outside. An ended tween stays in
 * the list until Update sweeps it out or the list is cleared.
 */
#include "platform/tween/DOTween.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace zt {

namespace {

// A function-local static is built on first use, so the list exists even when another file's
// start-up code makes a tween.
std::vector<TweenerPtr>& Running() {
    static std::vector<TweenerPtr> running;
    return running;
}

const bool installed = [] {
    engine::StaticState::AddResetHook([] { Running().clear(); });
    engine::FrameDriver::AddSystem(engine::FramePhase::AfterUpdate, [] {
        DOTween::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
    return true;
}();

// An exception from OnComplete, OnUpdate or OnKill is logged here, so it cannot stop the frame's
// other tweens or leave Finish half done.
template <class F>
void Guarded(const F& f) {
    if (!f) return;
    try {
        f();
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

template <class T>
class ValueTweener final : public Tweener {
public:
    ValueTweener(DOTween::Getter<T> getter, DOTween::Setter<T> setter, T endValue, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

protected:
    void Startup() override { start_ = getter_ ? getter_() : T{}; }
    // Between 2 and 10 an eased value of 0.25 sets 4; an eased value above 1 goes past the end.
    void Apply(float eased) override {
        if (setter_) setter_(start_ + (end_ - start_) * eased);
    }

private:
    DOTween::Getter<T> getter_;
    DOTween::Setter<T> setter_;
    T start_{};
    T end_;
};

template <class T>
TweenerPtr Make(DOTween::Getter<T> getter, DOTween::Setter<T> setter, T endValue, float duration) {
    return std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
}

}  // namespace

TweenerPtr Tweener::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}
TweenerPtr Tweener::SetUpdate(bool isIndependentUpdate) {
    unscaled_ = isIndependentUpdate;
    return shared_from_this();
}
TweenerPtr Tweener::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return shared_from_this();
}
TweenerPtr Tweener::SetTarget(engine::Object* target) {
    target_ = target;
    // Remembers that a target was given, which tells a tween without a target from one whose
    // target has since been destroyed.
    hasTarget_ = target != nullptr;
    return shared_from_this();
}
TweenerPtr Tweener::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}
TweenerPtr Tweener::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}
TweenerPtr Tweener::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

void Tweener::Kill(bool complete) {
    if (!active_) return;
    Finish(complete);
}

void Tweener::Complete() {
    if (!active_) return;
    Finish(true);
}

void Tweener::Finish(bool complete) {
    // Keeps the tween alive while its callbacks run, since they may drop the last other handle.
    auto keep = shared_from_this();
    if (complete && !(hasTarget_ && !target_)) {
        // A tween completed before its first step still has to read its start value, because Apply
        // computes from it.
        if (!started_) {
            started_ = true;
            Startup();
        }
        elapsed_ = duration_;
        Apply(1.0f);
        complete_ = true;
        // Cleared before the callback, so a Kill or Complete made inside it returns at once
        // instead of finishing twice.
        active_ = false;
        Guarded(onComplete_);
    }
    active_ = false;
    Guarded(onKill_);
    onComplete_ = onUpdate_ = onKill_ = nullptr;  // callbacks may hold their owners
}

bool Tweener::Advance(float scaledSeconds, float unscaledSeconds) {
    if (!active_) return false;
    if (hasTarget_ && !target_) {
        active_ = false;
        onComplete_ = onUpdate_ = onKill_ = nullptr;
        return false;
    }
    // A paused tween stays in the list, and its delay stands still too.
    if (!playing_) return true;
    float step = unscaled_ ? unscaledSeconds : scaledSeconds;
    if (delay_ > 0.0f) {
        // Time left over from the delay counts towards the tween: a 0.25 s frame against a 0.1 s
        // delay leaves a step of 0.15 s.
        const float used = std::min(delay_, step);
        delay_ -= used;
        step -= used;
        if (delay_ > 0.0f) return true;
    }
    if (!started_) {
        started_ = true;
        Startup();
    }
    elapsed_ = std::min(duration_, elapsed_ + step);
    // The last step goes through Finish and does not call OnUpdate. A zero duration ends here on
    // the first step after the delay.
    if (elapsed_ >= duration_) {
        Finish(true);
        return false;
    }
    Apply(Evaluate(ease_, duration_ > 0.0f ? elapsed_ / duration_ : 1.0f));
    Guarded(onUpdate_);
    // OnUpdate may have killed the tween.
    return active_;
}

TweenerPtr DOTween::Add(TweenerPtr tween) {
    Running().push_back(tween);
    return tween;
}

TweenerPtr DOTween::To(Getter<float> getter, Setter<float> setter, float endValue, float duration) {
    return Add(Make<float>(std::move(getter), std::move(setter), endValue, duration));
}
TweenerPtr DOTween::To(Getter<engine::Vector2> getter, Setter<engine::Vector2> setter, engine::Vector2 endValue,
                       float duration) {
    return Add(Make<engine::Vector2>(std::move(getter), std::move(setter), endValue, duration));
}
TweenerPtr DOTween::To(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, engine::Vector3 endValue,
                       float duration) {
    return Add(Make<engine::Vector3>(std::move(getter), std::move(setter), endValue, duration));
}
TweenerPtr DOTween::To(Getter<engine::Color> getter, Setter<engine::Color> setter, engine::Color endValue,
                       float duration) {
    return Add(Make<engine::Color>(std::move(getter), std::move(setter), endValue, duration));
}

int DOTween::Kill(const engine::Object* target, bool complete) {
    int killed = 0;
    // Walks a copy because callbacks may add tweens to the running list. IsActive is asked for
    // each tween in turn, since an earlier callback may have ended it.
    for (const TweenerPtr& tween : std::vector<TweenerPtr>(Running()))
        if (tween->IsActive() && target && tween->target() == target) {
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}

int DOTween::KillAll(bool complete) {
    int killed = 0;
    for (const TweenerPtr& tween : std::vector<TweenerPtr>(Running()))
        if (tween->IsActive()) {
            tween->Kill(complete);
            ++killed;
        }
    Running().clear();
    return killed;
}

int DOTween::TotalActiveTweens() {
    return static_cast<int>(
        std::count_if(Running().begin(), Running().end(), [](const TweenerPtr& t) { return t->IsActive(); }));
}

void DOTween::Update(float scaledSeconds, float unscaledSeconds) {
    // Tweens made by a callback of this update wait for the next frame.
    const std::vector<TweenerPtr> now = Running();
    for (const TweenerPtr& tween : now) tween->Advance(scaledSeconds, unscaledSeconds);
    std::erase_if(Running(), [](const TweenerPtr& t) { return !t->IsActive(); });
}

TweenerPtr DOScale(engine::Transform* transform, const engine::Vector3& endValue, float duration) {
    // The lambdas hold a Ref instead of the raw pointer, so they can tell when the transform is
    // gone. Setting the transform as target also lets DOKill find the tween.
    engine::Ref<engine::Transform> target(transform);
    return DOTween::To(
               [target] { return target ? target->localScale() : engine::Vector3::one(); },
               [target](engine::Vector3 scale) {
                   if (target) target->SetLocalScale(scale);
               },
               endValue, duration)
        ->SetTarget(transform);
}

TweenerPtr DOScale(engine::Transform* transform, float endValue, float duration) {
    return DOScale(transform, engine::Vector3(endValue, endValue, endValue), duration);
}

int DOKill(engine::Transform* transform, bool complete) { return DOTween::Kill(transform, complete); }

}  // namespace zt
