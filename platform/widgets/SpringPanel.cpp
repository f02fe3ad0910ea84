/*
 * Eases an object's local position toward a target a little each frame on unscaled time, and
 * shifts the panel's clip offset by the opposite amount so the content slides beneath a clip
 * window that stays put. Begin aims and enables the spring; Update then runs until it snaps to the
 * target, switches itself off and calls the handler.
 */
#include "platform/widgets/SpringPanel.h"

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIMath.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

SpringPanel* SpringPanel::current = nullptr;

SpringPanel* SpringPanel::Begin(engine::GameObject* go, const engine::Vector3& pos, float strength) {
    if (!go) return nullptr;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    SpringPanel* spring = go->GetComponent<SpringPanel>();
    if (!spring) spring = go->AddComponent<SpringPanel>();
    spring->target = pos;
    spring->strength = strength;
    // Begin drops the handler of an earlier run, so assign onFinished after calling it.
    spring->onFinished = OnFinished();
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update() { AdvanceTowardsPosition(); }

void SpringPanel::AdvanceTowardsPosition() {
    const float delta = engine::Time::unscaledDeltaTime();
    engine::Transform* t = transform();
    const engine::Vector3 before = t->localPosition();
    engine::Vector3 after = NGUIMath::SpringLerp(before, target, strength, delta);
    bool finished = false;
    // The distance is squared, so the spring ends within 0.1 units: 0.05 away gives 0.0025 and
    // snaps, 0.2 away gives 0.04 and goes on.
    if ((after - target).sqrMagnitude() < 0.01f) {
        after = target;
        SetEnabled(false);
        finished = true;
    }
    t->SetLocalPosition(after);
    // Taken after the snap, so the clip offset also follows the last jump; content moving x by +5
    // moves the clip x by -5.
    const engine::Vector3 offset = after - before;
    if (UIPanel* panel = GetComponent<UIPanel>()) {
        const engine::Vector2 clip = panel->clipOffset();
        panel->set_clipOffset({clip.x - offset.x, clip.y - offset.y});
    }
    if (UIScrollView* view = GetComponent<UIScrollView>()) view->UpdateScrollbars(false);
    if (finished && onFinished) {
        current = this;
        onFinished();
        current = nullptr;
    }
}

}  // namespace zt
