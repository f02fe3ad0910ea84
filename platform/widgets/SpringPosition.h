/*
 * Declares a spring that moves its object while enabled and reports its arrival through
 * onFinished.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Springs an object to a position on real (or game) time.
class SpringPosition : public engine::MonoBehaviour {
public:
    using OnFinished = runtime::Delegate<void()>;

    // Set only while a finish handler runs, null otherwise.
    static SpringPosition* current;

    engine::Vector3 target;
    float strength = 10.0f;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    bool updateScrollView = false;
    OnFinished onFinished;

    static SpringPosition* Begin(engine::GameObject* go, const engine::Vector3& pos, float strength);

    void Start() override;
    void Update() override;

private:
    // Squared distance that counts as arrived; zero means not measured yet.
    float threshold_ = 0.0f;
};

}  // namespace zt
