/*
 * Works out how many interface units the screen height stands for and turns that into a uniform
 * scale on the root's transform. Awake caches the transform, Start applies a first scale quietly,
 * and Update checks again each frame, so a changed screen or setting reaches the hierarchy as an
 * UpdateAnchors message. The list of enabled roots, the pixel factor and the last scale are static
 * and shared by all roots. Broadcast walks that list to send a message down every enabled
 * hierarchy.
 */
#include "ui/widgets/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/UIOrthoCamera.h"

namespace zt {

std::vector<UIRoot*> UIRoot::roots;
float UIRoot::pixelFactor = 0.0f;
float UIRoot::rootScale = 0.0f;

namespace {

// The initialiser runs once during static initialisation; its hook puts the three statics back to
// their starting values, so nothing from before a reset is carried over.
[[maybe_unused]] const bool hooked = [] {
    engine::StaticState::AddResetHook([] {
        UIRoot::roots.clear();
        UIRoot::pixelFactor = 0.0f;
        UIRoot::rootScale = 0.0f;
    });
    return true;
}();

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// Depth first, an object before its children. Objects without a handler for the message are
// skipped silently.
void SendToHierarchy(engine::Transform* t, std::string_view name, const runtime::Box& parameter) {
    t->gameObject()->SendMessage(name, parameter, engine::SendMessageOptions::DontRequireReceiver);
    for (int i = 0; i < t->childCount(); ++i) SendToHierarchy(t->GetChild(i), name, parameter);
}

}  // namespace

UIRoot::Constraint UIRoot::constraint() const {
    if (fitToWidth) return fitToHeight ? Fit : FitWidth;
    return fitToHeight ? FitHeight : Fill;
}

int UIRoot::activeHeight() const {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float aspect = w / h;
    if (activeScaling() != Flexible) {
        const float ratio = static_cast<float>(contentWidth) / static_cast<float>(contentHeight);
        const int byWidth = RoundToInt(static_cast<float>(contentWidth) / aspect);
        switch (constraint()) {
            case FitHeight: return contentHeight;
            // With 1280x720 content on a 1024x768 screen, ratio is 1.78, aspect 1.33 and byWidth
            // 960. Fit takes 960 so the full width shows; Fill keeps 720 and lets the sides run
            // off.
            case Fit: return ratio > aspect ? byWidth : contentHeight;
            case Fill: return ratio < aspect ? byWidth : contentHeight;
            case FitWidth: return byWidth;
        }
    }
    float height = h;
    float width = w;
    // Width follows the clamped height so that the portrait test below still compares the true
    // proportions.
    if (h < static_cast<float>(minimumActiveHeight)) {
        height = static_cast<float>(minimumActiveHeight);
        width = height * aspect;
    } else if (h > static_cast<float>(maximumActiveHeight)) {
        height = static_cast<float>(maximumActiveHeight);
        width = height * aspect;
    }
    // Dividing by an aspect below 1 raises the unit count, which makes widgets smaller: 720x1280
    // gives 1280 / 0.5625, rounded to 2276.
    if (shrinkInPortrait && width < height) height /= aspect;
    const int rounded = RoundToInt(height);
    return scaleByDpi ? NGUIMath::AdjustByDPI(static_cast<float>(rounded)) : rounded;
}

// The factor is interface units per pixel of the given height. In flexible mode it differs from 1
// only outside the limits: with the default maximum of 1536, a height of 2048 gives 0.75.
float UIRoot::GetPixelSizeAdjustment(int height) const {
    const int h = std::max(2, height);
    if (activeScaling() == Constrained) return static_cast<float>(activeHeight()) / static_cast<float>(h);
    if (h < minimumActiveHeight) return static_cast<float>(minimumActiveHeight) / static_cast<float>(h);
    if (h > maximumActiveHeight) return static_cast<float>(maximumActiveHeight) / static_cast<float>(h);
    return 1.0f;
}

float UIRoot::pixelSizeAdjustment() const {
    const int height = engine::Screen::height();
    return height == -1 ? 1.0f : GetPixelSizeAdjustment(height);
}

float UIRoot::GetPixelSizeAdjustment(engine::GameObject* go) {
    UIRoot* root = go ? go->GetComponentInParent<UIRoot>() : nullptr;
    return root ? root->pixelSizeAdjustment() : 1.0f;
}

void UIRoot::Broadcast(std::string_view name) {
    // The loop runs over a copy because a handler may enable or disable a root, which changes the
    // shared list.
    for (UIRoot* root : std::vector<UIRoot*>(roots))
        if (root && !root->IsDestroying()) SendToHierarchy(root->transform(), name, {});
}

void UIRoot::Broadcast(std::string_view name, const runtime::Box& parameter) {
    if (parameter.IsNull()) {
        engine::Debug::LogError("UIRoot.Broadcast: the parameter of '" + std::string(name) + "' is missing");
        return;
    }
    for (UIRoot* root : std::vector<UIRoot*>(roots))
        if (root && !root->IsDestroying()) SendToHierarchy(root->transform(), name, parameter);
}

void UIRoot::UpdateScale(bool broadcast) {
    if (!cachedTransform) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The floor of 2 is written back to the field and must come first, since activeHeight divides
    // by contentHeight.
    contentHeight = std::max(2, contentHeight);
    const int a = activeHeight();
    pixelFactor = static_cast<float>(contentHeight) / h;
    if (a <= 0) return;
    const float aspect = w / h;
    float s = 2.0f / static_cast<float>(a);
    // On a constrained 1024x768 screen with height 720 fitted, pixelFactor goes from 0.9375 to
    // 1.25 and the scale from 2/720 to three quarters of it, so 1024 pixels span 1280 units.
    if (aspect < WideAspect) {
        pixelFactor = WideAspect / aspect * pixelFactor;
        s = aspect / WideAspect * s;
    }
    rootScale = s;
    const engine::Vector3 ls = cachedTransform->localScale();
    const float eps = std::numeric_limits<float>::denorm_min();
    // The tolerance is the smallest float, so practically any difference rescales. An unchanged
    // scale stops here and spares the hierarchy a message every frame.
    if (std::fabs(ls.x - s) <= eps && std::fabs(ls.y - s) <= eps && std::fabs(ls.z - s) <= eps) return;
    cachedTransform->SetLocalScale(engine::Vector3(s, s, s));
    if (broadcast) SendToHierarchy(cachedTransform, "UpdateAnchors", {});
}

void UIRoot::Awake() { cachedTransform = transform(); }
void UIRoot::OnEnable() { roots.push_back(this); }
void UIRoot::OnDisable() { std::erase(roots, this); }
void UIRoot::Start() {
    // The kit's orthographic camera would fight the root over the scale:
    // the root wins, and the camera is left at a plain size of 1.
    if (auto* ortho = gameObject()->GetComponentInChildren<UIOrthoCamera>()) {
        engine::Debug::LogWarning("UIRoot: UIOrthoCamera on '" + ortho->gameObject()->name() +
                                  "' is not used under a root; it is disabled");
        ortho->SetEnabled(false);
        if (auto* camera = ortho->gameObject()->GetComponent<engine::Camera>()) camera->orthographicSize = 1.0f;
        return;
    }
    // Start sends no anchor message; a later Update sends one only if the scale has changed by
    // then.
    UpdateScale(false);
}
void UIRoot::Update() { UpdateScale(true); }

}  // namespace zt
