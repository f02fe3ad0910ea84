#pragma once

#include <string>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"

namespace zt {

// Plays one float clip on a floating text. A least form: clips here carry no
// curves, so it keeps the play time against the clip's length and applies
// no alpha to the widgets below it.
class FloatTextAnimController : public engine::MonoBehaviour {
public:
    // The clip of that name from HeadInfoMgr; none when it cannot be found.
    void SetAnimClip(const std::string& name);
    void Stop();
    void Play();
    // Also true while nothing plays: stopped, or without a clip.
    bool IsAnimEnd() const;

    const engine::AnimationClipPtr& clip() const { return clip_; }
    float time() const { return time_; }

    void Update() override;

private:
    engine::AnimationClipPtr clip_;
    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace zt
