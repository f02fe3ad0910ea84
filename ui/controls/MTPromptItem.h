#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "richtext/StyleConfigManager.h"

namespace zt {

class TweenPosition;
class UILabel;

// One floating prompt: a styled label that rises by `moveDistance` over
// `moveDuration` seconds. Prefab path: "Label".
class MTPromptItem : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";

    void Awake() override { InitComponents(); }
    void InitComponents();
    // False, changing nothing, without label or tween, for an empty key or
    // text, or a key without a style.
    bool SetData(const std::string& styleKey, const std::string& text);
    void Move();
    bool IsOver() const;
    int GetHeight() const;
    // Whether this prompt has risen far enough for the next one to start.
    bool CanShowNextItem(int nextHeight) const;
    void OnFinishedTP() { isMoving = false; }

    float moveDuration = 1.0f;
    float moveDelay = 0.0f;
    int moveDistance = 20;
    int minGap = 3;
    const StyleInfoData* styleInfo = nullptr;
    engine::Ref<TweenPosition> moveTween;
    engine::Ref<UILabel> textLabel;
    float startTime = 0.0f;
    bool isMoving = false;
};

}  // namespace zt
