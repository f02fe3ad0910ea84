/*
 * Adds up frame time while playing; reaching `duration` or calling Stop clears the flag before
 * AnimationFinished is raised, so a handler can call Play again.
 */
#include "platform/cutscene/CameraPathBezierAnimator.h"

#include "platform/engine/Time.h"

namespace zt {

void CameraPathBezierAnimator::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
}

void CameraPathBezierAnimator::Stop() { Finish(); }

void CameraPathBezierAnimator::Update() {
    if (!playing_) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= duration) Finish();
}

void CameraPathBezierAnimator::Finish() {
    playing_ = false;
    AnimationFinished.Invoke();
}

}  // namespace zt
