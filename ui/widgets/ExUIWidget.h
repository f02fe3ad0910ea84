#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"

namespace engine {
class GameObject;
}

namespace zt {

class UITweener;

// Base of the game's extended interface widgets: an emphasis highlight (a
// clone of one shared breath effect fitted over the widget's sprite),
// replaying kit tweens, and a destroy hook for the derived widgets.
class ExUIWidget : public engine::MonoBehaviour {
public:
    static constexpr const char* EmphasizeSuffix = "_Emphasize";
    static engine::Ref<engine::GameObject> breathEffectPrefab;

    // For the derived widgets only.
    runtime::Box data;
    engine::Ref<engine::GameObject> emphasizeClone;

    static void InitBreathEffect(engine::GameObject* prefab);
    void EnableEmphasize();
    void CancelEmphasize();
    engine::GameObject* GetEmphasizeClone();
    // Fits the clone over the widget's sprite, or destroys it and clears the reference.
    void InitEmphasizeEffect(engine::Ref<engine::GameObject>& clone);

    static void PlayTweenEffect(const std::vector<UITweener*>* tweens);
    static void activeObj(engine::GameObject* go, bool active);
    void Active(bool active);

    // The clone stays under the sprite's parent: whoever owns that parent takes it down.
    void OnDestroy() override;
    virtual void OnExWidgetDestroy() {}
};

}  // namespace zt
