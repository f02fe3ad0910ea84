#include "ui/tween/TweenerBase.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace zt {

namespace {

// One linear delegate for every tweener that never set an ease.
const EaseDelegate& SharedLinear() {
    static const EaseDelegate linear(&EaseFunctions::easeLinear);
    return linear;
}

}  // namespace

TweenerBase::TweenerBase() : easeFunction_(SharedLinear()) {}

void TweenerBase::set_ease(Ease value) {
    ease_ = value;
    easeFunction_ = EaseFunctions::GetEase(value);
}

void TweenerBase::Restart(float newDuration, bool instance) {
    started = false;
    duration = newDuration;
    style = 0;
    SetEnabled(true);
    isInstance = instance;
    inUse = true;
}

void TweenerBase::ApplyAtOnceWithoutDuration() {
    if (duration > 0.0f) return;
    onProgress(1.0f);
    SetEnabled(false);
}

void TweenerBase::Update() {
    const float dt = engine::Time::deltaTime();
    bool inDelay = true;
    if (!started) {
        started = true;
        progress_ = -delay;
        if (delay <= 0.0f) {
            progress_ = forward_ ? 0.0f : 1.0f;
            inDelay = false;
        }
    }
    if (inDelay && progress_ < 0.0f) {
        progress_ += dt;
        if (progress_ < 0.0f) return;
        // The rest of the frame beyond the delay is dropped: the pass starts
        // at its beginning and takes this frame's step in full.
        progress_ = forward_ ? 0.0f : 1.0f;
    }
    if (duration <= 0.0f) {
        SetEnabled(false);
        return;
    }
    const float step = dt / duration;
    progress_ = std::clamp(forward_ ? progress_ + step : progress_ - step, 0.0f, 1.0f);
    onProgress(easeFunction_(progress_));
    const bool over = forward_ ? progress_ >= 1.0f : progress_ <= 0.0f;
    if (!over) return;
    if (style == 2) {
        progress_ = forward_ ? 1.0f : 0.0f;
        forward_ = !forward_;
    } else if (style == 1) {
        progress_ = forward_ ? 0.0f : 1.0f;
    } else {
        FinishPass();
    }
}

void TweenerBase::FinishPass() {
    SetEnabled(false);
    finishing_.clear();
    finishing_.insert(finishing_.end(), onFinish_.begin(), onFinish_.end());
    // A callback that throws still leaves the snapshot empty and a pooled
    // instance free, so the component is not lost to its pool.
    struct Done {
        TweenerBase* self;
        ~Done() {
            self->finishing_.clear();
            if (self->isInstance) self->inUse = false;
        }
    } done{this};
    for (size_t i = 0; i < finishing_.size(); ++i) {
        const CallbackDelegate callback = finishing_[i];
        if (!callback.IsEmpty()) callback(this);
    }
}

}  // namespace zt
