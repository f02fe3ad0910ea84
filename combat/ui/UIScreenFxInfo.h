#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

class UIParticleController;
class UIScreenFxControl;

// One pooled screen effect: plays a named interface effect and, once the
// effect's duration (3 s when it gives none) and a tenth of a second have
// passed, goes back to the control that played it, or destroys itself
// without one.
class UIScreenFxInfo : public engine::MonoBehaviour {
public:
    static constexpr float DefaultDuration = 3.0f;
    static constexpr float EndGrace = 0.1f;

    engine::Transform* get_tran();
    void SetParent(engine::Transform* parent);
    void Play(const std::string& effectName);
    void Clear();
    void Update() override;

    engine::Ref<UIParticleController> particle;
    float playStartTime = 0.0f;
    engine::Ref<UIScreenFxControl> control;
    engine::Ref<engine::Transform> cachedTran;
};

}  // namespace zt
