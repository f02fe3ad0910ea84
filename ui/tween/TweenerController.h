#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/actions/IActionExecuter.h"
#include "ui/tween/TweenerBase.h"

namespace zt {

// The action player's handle of the object's one T: a component beside it,
// shared by every step and player on the object.
template <class T>
class TweenerController : public engine::MonoBehaviour, public IActionExecuter {
public:
    T* tweener() {
        if (!tweener_) tweener_ = engine::Ref<T>(GetComponent<T>());
        return tweener_.get();
    }

    bool paused = false;

    void Pause() override {
        T* t = tweener();
        if (t && t->enabled()) {
            t->SetEnabled(false);
            paused = true;
        }
    }

    void Resume() override {
        T* t = tweener();
        if (paused && t) t->SetEnabled(true);
        paused = false;
    }

    // The finish callbacks are not called and stay registered.
    void Stop() override {
        T* t = tweener();
        if (t && t->enabled()) t->SetEnabled(false);
        paused = false;
    }

    // Ends a running pass now and tells its callbacks once, dropping them; a
    // paused or finished tweener is left alone.
    void StopCurrent() {
        T* t = tweener();
        if (!t || !t->enabled()) return;
        t->SetEnabled(false);
        // A local snapshot: a callback may start the next step, which may
        // restart this tweener and cut it short again through this method.
        std::vector<CallbackDelegate> finishing;
        finishing.swap(t->onFinish());
        for (const CallbackDelegate& callback : finishing)
            if (!callback.IsEmpty()) callback(t);
    }

private:
    engine::Ref<T> tweener_;
};

}  // namespace zt
