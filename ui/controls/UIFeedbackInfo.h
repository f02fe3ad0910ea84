#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

class NewUIRichLabel;
class TweenAlpha;
class UISprite;

// One line of a stacked notice list: pops in, stays 2 seconds, fades out and
// tells its owner to remove it. Prefab paths: "Label", "Background".
class UIFeedbackInfo : public engine::MonoBehaviour {
public:
    using RemoveInfo = std::function<void(UIFeedbackInfo*)>;
    static constexpr float HoldSeconds = 2.0f;

    void Awake() override;
    void OnDisable() override;
    // Reused for a new text: the template's colours and width, back at the origin.
    void Reset(UIFeedbackInfo* templateLine);
    void Init(const std::string& text);
    // Starts the fade-out once; the label from full opacity or from its present one.
    void FinishedInfo(bool labelFromFull);
    void OnHideInfoFinished();
    float GetTweenAlphaFromValue() const;

    RemoveInfo onRemove;
    engine::Ref<NewUIRichLabel> label;
    engine::Ref<UISprite> background;
    int defaultWidth = 0;
    float showDuration = 0.2f;
    float hideDuration = 0.5f;
    float showAlpha = 1.0f;
    bool finished = false;
    engine::Ref<TweenAlpha> labelFade;

private:
    engine::IEnumerator HoldThenFinish();
};

}  // namespace zt
