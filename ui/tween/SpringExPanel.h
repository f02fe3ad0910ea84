#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class UIPanel;

// Springs a clipped panel's content to a local position on real time: the
// object moves, the clip offset moves the other way, so the clip area stays
// put on screen. Snaps once within 0.5 % of the starting distance.
class SpringExPanel : public engine::MonoBehaviour {
public:
    using OnFinished = runtime::Delegate<void()>;

    // The spring whose onFinished is running.
    static SpringExPanel* current;

    engine::Vector3 target = engine::Vector3::zero();
    float strength = 10.0f;
    OnFinished onFinished;
    // Snap distance; 0 until the first step works it out.
    float threshold = 0.0f;

    // Without keepTarget a target above the content is replaced by the height
    // at which the clip offset is zero: content never springs past its top.
    static SpringExPanel* Begin(engine::GameObject* go, bool keepTarget, const engine::Vector3& position,
                                float strength);
    // Ends a running spring at once at its target.
    static void Stop(engine::GameObject* go);

    void Update() override { AdvanceTowardsPosition(); }

protected:
    virtual void AdvanceTowardsPosition();

private:
    void MoveTo(const engine::Vector3& position);
    void Finish();

    engine::Ref<UIPanel> mPanel;
    engine::Ref<engine::Transform> mTrans;
};

}  // namespace zt
