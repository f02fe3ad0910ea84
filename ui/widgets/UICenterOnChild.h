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
    using OnFinished = runtime::Delegate<void()>;

    float springStrength = 8.0f;
    float nextPageThreshold = 0.0f;
    OnCenterCallback onCenter;
    OnFinished onFinished;

    // Centres the child at once (no spring yet): the centre callback, then
    // the finished one.
    void CenterOn(engine::Transform* target) {
        if (!target) return;
        centeredObject_ = engine::Ref<engine::GameObject>(target->gameObject());
        if (onCenter) onCenter(target->gameObject());
        if (onFinished) onFinished();
    }

    engine::GameObject* centeredObject() const { return centeredObject_.get(); }

protected:
    engine::Ref<engine::GameObject> centeredObject_;
};

}  // namespace zt
