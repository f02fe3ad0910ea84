#pragma once

#include "platform/engine/Object.h"
#include "ui/actions/IActionExecuter.h"
#include "ui/tween/TweenerDelay.h"

namespace zt {

// The handle of one delay step, over one pooled delay instance.
class TweenerDelayController final : public IActionExecuter {
public:
    void SetTweener(TweenerDelay* tweener) { tweener_ = engine::Ref<TweenerDelay>(tweener); }
    TweenerDelay* tweener() const { return tweener_.get(); }
    bool paused() const { return paused_; }

    void Pause() override;
    void Resume() override;
    // The step never completes; its instance is free for the next delay at once.
    void Stop() override;

private:
    engine::Ref<TweenerDelay> tweener_;
    bool paused_ = false;
};

}  // namespace zt
