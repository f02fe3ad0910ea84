#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"

namespace engine {
class Transform;
}

namespace zt {

class Tweener;
using TweenerPtr = std::shared_ptr<Tweener>;

// One running tween of a value from where it stands to an end value. The
// kit owns it while it runs; callers keep the handle to chain settings,
// kill it or ask whether it still runs. A tween starts on the first frame
// after it is made (reading its start value then), advances once per frame
// on scaled game time (unscaled with SetUpdate(true)), and on reaching its
// duration writes the end value and calls OnComplete. A tween whose target
// object was destroyed ends without callbacks.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    using Callback = std::function<void()>;
    virtual ~Tweener() = default;

    TweenerPtr SetEase(Ease ease);
    TweenerPtr SetEase(int ease) { return SetEase(static_cast<Ease>(ease)); }
    TweenerPtr SetUpdate(bool isIndependentUpdate);
    TweenerPtr SetDelay(float seconds);
    TweenerPtr SetTarget(engine::Object* target);
    TweenerPtr OnComplete(Callback callback);
    TweenerPtr OnUpdate(Callback callback);
    TweenerPtr OnKill(Callback callback);

    // Ends the tween; with `complete`, first jumps to the end and completes.
    void Kill(bool complete = false);
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    Ease ease() const { return ease_; }
    engine::Object* target() const { return target_.get(); }

    // Advances by the frame's seconds; false once the tween has ended.
    bool Advance(float scaledSeconds, float unscaledSeconds);

protected:
    explicit Tweener(float duration) : duration_(duration) {}
    virtual void Startup() = 0;
    virtual void Apply(float eased) = 0;

private:
    void Finish(bool complete);

    float duration_;
    float elapsed_ = 0.0f;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Unset;
    bool unscaled_ = false;
    bool started_ = false;
    bool playing_ = true;
    bool active_ = true;
    bool complete_ = false;
    bool hasTarget_ = false;
    engine::Ref<engine::Object> target_;
    Callback onComplete_, onUpdate_, onKill_;
};

class DOTween {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    static TweenerPtr To(Getter<float> getter, Setter<float> setter, float endValue, float duration);
    static TweenerPtr To(Getter<engine::Vector2> getter, Setter<engine::Vector2> setter, engine::Vector2 endValue,
                         float duration);
    static TweenerPtr To(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, engine::Vector3 endValue,
                         float duration);
    static TweenerPtr To(Getter<engine::Color> getter, Setter<engine::Color> setter, engine::Color endValue,
                         float duration);

    // Kills the tweens of a target; returns how many.
    static int Kill(const engine::Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int TotalActiveTweens();

    // Runs every tween one frame; the engine calls it once per frame.
    static void Update(float scaledSeconds, float unscaledSeconds);

private:
    friend class Tweener;
    static TweenerPtr Add(TweenerPtr tween);
};

// The transform's local scale to `endValue`, with the transform as target.
TweenerPtr DOScale(engine::Transform* transform, const engine::Vector3& endValue, float duration);
TweenerPtr DOScale(engine::Transform* transform, float endValue, float duration);
int DOKill(engine::Transform* transform, bool complete = false);

}  // namespace zt
