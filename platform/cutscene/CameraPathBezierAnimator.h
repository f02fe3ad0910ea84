#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Flies an object along a camera path in `duration` seconds of the driven
// clock; AnimationFinished is raised at the end and by Stop.
class CameraPathBezierAnimator : public engine::MonoBehaviour {
public:
    void Play();
    void Stop();
    void Update() override;
    bool isPlaying() const { return playing_; }
    float elapsed() const { return elapsed_; }

    float duration = 1.0f;
    // The object flown, and what it looks at (none: the path's own orientation).
    engine::Ref<engine::Transform> animationObject;
    engine::Ref<engine::Transform> orientationTarget;
    runtime::Event<void()> AnimationFinished;

private:
    void Finish();
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace zt
