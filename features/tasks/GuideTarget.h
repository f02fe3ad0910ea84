#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt {

class UIScrollView;

// Marks an object the beginner guide can point at: registers it under the
// id of its place below its panel root, and lifts it into the guide panel
// (above the mask) for a forced step and back.
class GuideTarget : public engine::MonoBehaviour {
public:
    // A panel root carries the script binder and a kit panel and has this in its name.
    static constexpr const char* PanelRootMarker = "UI";
    static constexpr int MaxParents = 12;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetTargetID();
    void RegisterOrNot(bool add);
    // Visible forces the local scale to one (after the delay, when given);
    // hidden to zero.
    void TargetVisible(bool visible, float delay);
    void StopDelayShow();
    void WhenGuide(engine::Transform* newParent);
    void WhenNotGuide();
    // False when already lifted or without a parent.
    bool TempChangeParent(engine::Transform* newParent);
    // False when not lifted. A home parent destroyed meanwhile drops the object.
    bool RecoveryParent();
    void UpdateWidget();
    void RemoveGuideScale();
    // The object's box in the anchor's parent space: centre at its box
    // collider's centre, size the collider's, else its widgets'.
    void GetWidgetBounds(engine::GameObject* anchor, engine::Vector3& center, engine::Vector3& topLeft,
                         engine::Vector3& bottomRight);

    bool IsLifted() const { return lifted_; }
    bool delayShowPending() const { return delayShowRoutine.IsValid() && !delayShowRoutine.IsFinished(); }

    std::string targetID;
    engine::Ref<engine::Transform> homeParent;
    bool isVisible = false;
    engine::Ref<UIScrollView> scrollView;
    engine::Coroutine delayShowRoutine;
    bool isRegistered = false;
    std::string Path;

private:
    engine::IEnumerator DelayShow(float delay);
    bool lifted_ = false;
};

}  // namespace zt
