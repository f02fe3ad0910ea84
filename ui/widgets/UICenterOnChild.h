#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Centres the scroll view above it on its nearest child after a drag. This
// form keeps the settings and the centred object.
class UICenterOnChild : public engine::MonoBehaviour {
public:
    using OnCenterCallback = runtime::Delegate<void(engine::GameObject*)>;

    float springStrength = 8.0f;
    float nextPageThreshold = 0.0f;
    OnCenterCallback onCenter;

    engine::GameObject* centeredObject() const { return centeredObject_.get(); }

protected:
    engine::Ref<engine::GameObject> centeredObject_;
};

}  // namespace zt
