#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace zt {

// The kit's hide-by-scale step: the first call saves the scale the object has
// then; hiding sets it to zero, showing brings the saved one back.
void SetActiveByScale(engine::Transform* transform, bool show, bool& scaleSaved, engine::Vector3& savedScale);

// Base of the kit's interaction components (buttons, toggles, tabs). Its
// SetActive hides by scale, so the object stays active and keeps its
// colliders and handlers.
class UIWidgetContainer : public engine::MonoBehaviour {
public:
    void SetActive(bool show) { SetActiveByScale(transform(), show, scaleSaved, savedScale); }

    bool scaleSaved = false;
    engine::Vector3 savedScale = engine::Vector3::one();
};

}  // namespace zt
