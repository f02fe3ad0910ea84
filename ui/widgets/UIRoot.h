#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Box.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zt {

// Top of every interface hierarchy: decides how many interface units the
// screen height stands for and scales its object to match. Screens narrower
// than 16:9 shrink the scale so the whole 16:9 design width stays visible.
class UIRoot : public engine::MonoBehaviour {
public:
    enum Scaling { Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2 };
    enum Constraint { Fit = 0, Fill = 1, FitWidth = 2, FitHeight = 3 };
    static constexpr float WideAspect = 1.7777778f;

    Scaling scalingMode = Flexible;
    int contentWidth = 1280;
    int contentHeight = 720;
    int minimumActiveHeight = 320;
    int maximumActiveHeight = 1536;
    bool fitToWidth = false;
    bool fitToHeight = true;
    // Flexible mode: the active height goes through the kit's density adjustment.
    bool scaleByDpi = false;
    bool shrinkInPortrait = false;
    engine::Transform* cachedTransform = nullptr;

    static std::vector<UIRoot*> roots;
    // Interface units per screen pixel, and the uniform scale of the root,
    // as the last rescale of any root left them.
    static float pixelFactor;
    static float rootScale;

    Scaling activeScaling() const { return scalingMode == ConstrainedOnMobiles ? Constrained : scalingMode; }
    Constraint constraint() const;
    int activeHeight() const;
    float pixelSizeAdjustment() const;
    float GetPixelSizeAdjustment(int height) const;
    static float GetPixelSizeAdjustment(engine::GameObject* go);
    static void Broadcast(std::string_view name);
    static void Broadcast(std::string_view name, const runtime::Box& parameter);
    void UpdateScale(bool broadcast = true);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};

}  // namespace zt
