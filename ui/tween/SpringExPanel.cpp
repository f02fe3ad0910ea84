/*
 * Slides a panel's content toward a target, frame by frame, until it is close enough to snap.
 * Begin finds or adds the component, sets it up and enables it; each Update then takes one spring
 * step through MoveTo, and the last step disables the component and runs onFinished. Stop jumps
 * straight to the target and runs the same callback.
 */
#include "ui/tween/SpringExPanel.h"

#include <algorithm>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIMath.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

SpringExPanel* SpringExPanel::current = nullptr;

SpringExPanel* SpringExPanel::Begin(engine::GameObject* go, bool keepTarget, const engine::Vector3& position,
                                    float strength) {
    if (!go) return nullptr;
    // The initializer of a function-local static runs once, so the reset hook that clears current
    // is registered a single time however many springs start.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    SpringExPanel* spring = go->GetComponent<SpringExPanel>();
    if (!spring) spring = go->AddComponent<SpringExPanel>();
    if (!spring->mTrans) {
        spring->mPanel = engine::Ref<UIPanel>(go->GetComponent<UIPanel>());
        spring->mTrans = engine::Ref<engine::Transform>(go->transform());
    }
    engine::Vector3 aim = position;
    const engine::Vector3 local = spring->mTrans->localPosition();
    if (!keepTarget && aim.y > local.y) {
        // Position plus clip offset stays constant while scrolling: this is the
        // local y at which the clip offset would be zero.
        const float clipY = spring->mPanel ? spring->mPanel->clipOffset().y : 0.0f;
        // With local y 40 and clip offset y -15, a requested y of 60 becomes 25.
        aim.y = local.y + clipY;
    }
    spring->target = aim;
    spring->strength = strength;
    spring->onFinished = OnFinished();
    // Zero makes the next step derive the snap distance afresh from the new target.
    spring->threshold = 0.0f;
    spring->SetEnabled(true);
    return spring;
}

void SpringExPanel::MoveTo(const engine::Vector3& position) {
    const engine::Vector3 before = mTrans->localPosition();
    mTrans->SetLocalPosition(position);
    if (mPanel) {
        const engine::Vector3 moved = position - before;
        const engine::Vector2 clip = mPanel->clipOffset();
        // Subtracting the movement keeps position plus clip offset constant: content going up by
        // 30 lowers clip y by 30.
        mPanel->set_clipOffset({clip.x - moved.x, clip.y - moved.y});
    }
}

void SpringExPanel::Finish() {
    if (!onFinished) return;
    current = this;
    onFinished();
    current = nullptr;
}

void SpringExPanel::AdvanceTowardsPosition() {
    if (!mTrans) {
        mTrans = engine::Ref<engine::Transform>(transform());
        mPanel = engine::Ref<UIPanel>(GetComponent<UIPanel>());
    }
    const float delta = engine::Time::unscaledDeltaTime();
    const engine::Vector3 before = mTrans->localPosition();
    // A start 200 units away gives a snap distance of 1; the floor keeps it above zero when the
    // spring starts on its target.
    if (threshold == 0.0f) threshold = std::max((target - before).magnitude() * 0.005f, 0.00001f);
    engine::Vector3 next = NGUIMath::SpringLerp(before, target, strength, delta);
    bool finished = false;
    if ((next - target).magnitude() <= threshold) {
        next = target;
        // Disabled before Finish runs, so a callback that calls Begin on this object leaves the
        // spring enabled.
        SetEnabled(false);
        finished = true;
    }
    MoveTo(next);
    if (finished) Finish();
}

void SpringExPanel::Stop(engine::GameObject* go) {
    SpringExPanel* spring = go ? go->GetComponent<SpringExPanel>() : nullptr;
    if (!spring || !spring->enabled() || !spring->mTrans) return;
    spring->MoveTo(spring->target);
    spring->Finish();
    spring->SetEnabled(false);
}

ZT_SCRIPT(SpringExPanel, engine::MonoBehaviour) {
    t.Field("target", &SpringExPanel::target);
    t.Field("strength", &SpringExPanel::strength);
}

}  // namespace zt
