#pragma once

#include <vector>

#include "core/EaseFunctions.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class TweenerBase;

// Told which tweener finished its pass.
using CallbackDelegate = runtime::Delegate<void(TweenerBase*)>;

// One property of its object animated over scaled frame time. A start
// (Begin, BeginInstance) enables the component; a pass played once disables
// it and calls the finish callbacks, which stay registered until the caller
// empties onFinish.
class TweenerBase : public engine::MonoBehaviour {
public:
    TweenerBase();

    // What ends a pass: 0 plays once, 1 loops, 2 ping-pongs.
    int style = 0;
    float delay = 0.0f;
    float duration = 1.0f;
    bool isInstance = false;
    bool inUse = false;
    bool started = false;

    float progress() const { return progress_; }
    bool forward() const { return forward_; }
    Ease ease() const { return ease_; }
    void set_ease(Ease value);
    std::vector<CallbackDelegate>& onFinish() { return onFinish_; }
    engine::Transform* trans() const { return transform(); }

    // Receives the eased progress and writes the animated property.
    virtual void onProgress(float value) = 0;

    void Update() override;

    // The object's one T (added when missing), restarted.
    template <class T>
    static T* Begin(engine::GameObject* gameObject, float duration) {
        T* tweener = gameObject->GetComponent<T>();
        if (!tweener) tweener = gameObject->AddComponent<T>();
        tweener->Restart(duration, false);
        return tweener;
    }

    // A free pooled T of the object (added when none is free), restarted:
    // several can run on one object at once.
    template <class T>
    static T* BeginInstance(engine::GameObject* gameObject, float duration) {
        T* tweener = nullptr;
        for (T* candidate : gameObject->GetComponents<T>())
            if (!candidate->enabled() && !candidate->inUse && candidate->isInstance) {
                tweener = candidate;
                break;
            }
        if (!tweener) tweener = gameObject->AddComponent<T>();
        tweener->Restart(duration, true);
        return tweener;
    }

    // The tail of every To and By: without a duration the end value at once,
    // the component left disabled and no callback called.
    void ApplyAtOnceWithoutDuration();

private:
    void Restart(float newDuration, bool instance);
    void FinishPass();

    float progress_ = 0.0f;
    bool forward_ = true;
    Ease ease_ = Ease::easeLinear;
    EaseDelegate easeFunction_;
    std::vector<CallbackDelegate> onFinish_;
    std::vector<CallbackDelegate> finishing_;
};

}  // namespace zt
