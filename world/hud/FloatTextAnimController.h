#pragma once

#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class UIWidget;
class ExUIRichLabel;

// Plays the animation of one floating text: a legacy clip (from HeadInfoMgr
// by name) on the text's object that drives, among what else it animates,
// the controller's `alpha`, by which every widget and rich label under the
// object is multiplied.
class FloatTextAnimController : public engine::MonoBehaviour {
public:
    // Taken off a clip's own name to name it in the animation component.
    static constexpr const char* ClipNameSuffix = "_float";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Installs the clip of that name; none when HeadInfoMgr has no such clip.
    engine::Animation* SetAnimClip(const std::string& name);
    void Play();
    void PlayEx();
    void Stop();
    // True without an animation component or once the clip no longer plays.
    bool IsAnimEnd() const;

    std::vector<engine::Ref<UIWidget>> widgets;
    std::vector<engine::Ref<ExUIRichLabel>> richLabels;
    std::vector<float> widgetAlphas;
    std::vector<float> richLabelAlphas;
    engine::Ref<engine::Animation> anim;
    std::string clipName;
    // Written by the clip every frame.
    float alpha = 0.0f;
    float lastAlpha = -1.0f;
    std::string animName;
};

}  // namespace zt
