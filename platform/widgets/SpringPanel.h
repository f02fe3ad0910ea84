#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Springs a clipped panel's content to a local position on real time: the
// object moves and the clip offset moves the other way.
class SpringPanel : public engine::MonoBehaviour {
public:
    using OnFinished = runtime::Delegate<void()>;

    // The spring whose finish handler is running.
    static SpringPanel* current;

    engine::Vector3 target;
    float strength = 10.0f;
    OnFinished onFinished;

    // Gets or adds the object's spring, aims it and enables it.
    static SpringPanel* Begin(engine::GameObject* go, const engine::Vector3& pos, float strength);

    void Update() override;

protected:
    void AdvanceTowardsPosition();
};

}  // namespace zt
