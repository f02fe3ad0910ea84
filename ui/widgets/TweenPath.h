#pragma once

#include "platform/engine/Vector3.h"
#include "platform/widgets/UITweener.h"

namespace zt {

class UIRect;

// Tweens a position with its own progress for x and y: outside path mode x
// follows the shaped factor and y the curved one; in path mode each follows
// its own curve. z stays at `from`.
class TweenPath : public UITweener {
public:
    engine::Vector3 from = engine::Vector3::zero();
    engine::Vector3 to = engine::Vector3::zero();
    bool worldSpace = false;

    engine::Transform* cachedTransform() const { return transform(); }
    engine::Vector3 value() const;
    // An anchored rect moves with its anchors, so they stay consistent.
    void set_value(const engine::Vector3& value);
    engine::Vector3 position() const { return value(); }
    void set_position(const engine::Vector3& value) { set_value(value); }

    void Awake() override;

    static TweenPath* Begin(engine::GameObject* go, float duration, const engine::Vector3& position);
    static TweenPath* Begin(engine::GameObject* go, float duration, const engine::Vector3& position, bool worldSpace);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { set_value(from); }
    void SetCurrentValueToEnd() { set_value(to); }

protected:
    void OnUpdate(float, bool) override {}
    void OnUpdatePath(float factorX, float factorY) override;
    void OnUpdatePathEx(float factorX, float factorY) override;

private:
    engine::Ref<UIRect> mRect;
};

}  // namespace zt
