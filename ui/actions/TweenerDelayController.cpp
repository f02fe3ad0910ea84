#include "ui/actions/TweenerDelayController.h"

namespace zt {

void TweenerDelayController::Pause() {
    TweenerDelay* tweener = tweener_.get();
    if (tweener && tweener->enabled()) {
        tweener->SetEnabled(false);
        paused_ = true;
    }
}

void TweenerDelayController::Resume() {
    TweenerDelay* tweener = tweener_.get();
    if (paused_ && tweener) tweener->SetEnabled(true);
    paused_ = false;
}

void TweenerDelayController::Stop() {
    if (TweenerDelay* tweener = tweener_.get()) {
        // Released here rather than left to run out: a paused instance
        // would otherwise stay claimed by a step that is gone.
        tweener->SetEnabled(false);
        tweener->onFinish().clear();
        if (tweener->isInstance) tweener->inUse = false;
    }
    tweener_.reset();
    paused_ = false;
}

}  // namespace zt
