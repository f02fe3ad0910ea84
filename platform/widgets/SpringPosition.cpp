/*
 * Eases an object to a position, local or world, on game or unscaled time. Begin aims and enables
 * it; the first Update after that measures the trip to set the stopping threshold, and the last
 * one lands on the target, disables the spring and runs the handler.
 */
#include "platform/widgets/SpringPosition.h"

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIMath.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

SpringPosition* SpringPosition::current = nullptr;

SpringPosition* SpringPosition::Begin(engine::GameObject* go, const engine::Vector3& pos, float strength) {
    if (!go) return nullptr;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    SpringPosition* spring = go->GetComponent<SpringPosition>();
    if (!spring) spring = go->AddComponent<SpringPosition>();
    spring->target = pos;
    spring->strength = strength;
    spring->onFinished = OnFinished();
    // Zero makes the next Update measure the new trip; a threshold kept from a longer one would
    // end a short move too early. worldSpace and the other flags stay as they were.
    spring->threshold_ = 0.0f;
    spring->SetEnabled(true);
    return spring;
}

void SpringPosition::Start() {
    if (updateScrollView && !GetComponent<UIScrollView>()) updateScrollView = false;
}

void SpringPosition::Update() {
    const float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    engine::Transform* t = transform();
    const engine::Vector3 now = worldSpace ? t->position() : t->localPosition();
    // Done within a thousandth of the way it had to go.
    if (threshold_ == 0.0f) threshold_ = (target - now).sqrMagnitude() * 0.001f;
    engine::Vector3 next = NGUIMath::SpringLerp(now, target, strength, delta);
    // Both sides are squared distances: a trip of 100 units gives a threshold of 10, so it snaps
    // once about 3.2 units remain.
    const bool finished = threshold_ >= (target - next).sqrMagnitude();
    if (finished) next = target;
    if (worldSpace)
        t->SetPosition(next);
    else
        t->SetLocalPosition(next);
    if (updateScrollView)
        if (UIScrollView* view = GetComponent<UIScrollView>()) view->UpdateScrollbars(false);
    if (!finished) return;
    // Disabled before the handler runs, so a handler that enables the spring again is not undone.
    SetEnabled(false);
    if (onFinished) {
        current = this;
        onFinished();
        current = nullptr;
    }
}

}  // namespace zt
