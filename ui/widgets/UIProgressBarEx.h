#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace engine {
class Camera;
}

namespace zt {

class UIAtlas;
class UILabel;
class UIWidget;

// A bar for a value cut into stacked layers (a boss's health): the current
// layer is drawn over a full bar of the layer beneath, each layer with its
// own sprite, a label counts the layers left, and a trailing bar follows the
// current layer's fill with a short width tween. One layer is a plain bar.
class UIProgressBarEx : public UIWidgetContainer {
public:
    enum FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // The bar whose change event is being raised, so handlers find their sender.
    static UIProgressBarEx* currentBar;

    float value() const;
    // Clamped to 0..1; a change inside one step stores the raw value only.
    void set_value(float value);
    // The position within the current fifth.
    float cur_value() const;
    int count() const { return m_Count; }
    // Always redraws, even for the same count.
    void set_count(int value);
    FillDirection fillDirection() const { return mFill; }
    void set_fillDirection(FillDirection value);
    bool isHorizontal() const { return mFill == LeftToRight || mFill == RightToLeft; }
    bool isInverted() const { return mFill == RightToLeft || mFill == TopToBottom; }
    float alpha() const;
    // Also switches the colliders of the bar's widgets and its thumb with the alpha.
    void set_alpha(float value);
    engine::Transform* cachedTransform();
    engine::Camera* cachedCamera();

    virtual void Upgrade() {}
    virtual void OnStart() {}
    virtual float LocalToValue(const engine::Vector2& localPosition) const;
    virtual void ForceUpdate();

    void UpdateFg();
    void SetFgProgress(UIWidget* widget, int layer, float fraction);
    void SetThumbPosition(const engine::Vector3& worldPosition);
    float ScreenToValue(const engine::Vector2& screenPosition);
    void OnPan(const engine::Vector2& delta);

    void Start() override;
    void Update() override;
    // Editor checks of the stored values.
    void OnValidate();

    std::vector<std::string> layerSpriteNames;
    engine::Ref<engine::Transform> thumb;
    engine::Ref<UILabel> layerCountLabel;
    int m_Count = 1;
    engine::Ref<UIWidget> mBG;
    engine::Ref<UIWidget> mFG;
    engine::Ref<UIWidget> mAssistantFG;
    engine::Ref<UIWidget> mAssistantBG;
    float mValue = 1.0f;
    FillDirection mFill = LeftToRight;
    float tweenTime = 0.3f;
    // Kept for editing; the bar does not read it.
    std::shared_ptr<UIAtlas> mAtlas;
    bool dirty = false;
    int stepCount = 0;
    std::vector<kit::EventDelegate> onValueChanged;

private:
    void TweenTrailingBar(float fraction);

    engine::Ref<engine::Transform> mTrans;
    engine::Camera* mCam = nullptr;
};

}  // namespace zt
