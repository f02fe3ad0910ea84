/*
 * Plays a position tween whose x and y advance by separate factors. Begin attaches the tween,
 * takes the current position as the start and the argument as the end. Each later update blends
 * the two and hands the result to set_value, which writes a world position, a local position or,
 * for an anchored rect, a whole-unit move together with its anchors.
 */
#include "ui/widgets/TweenPath.h"

#include <cmath>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIRect.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

namespace {
// Moves a rect by whole units and its anchors' offsets with it.
void MoveRect(UIRect* rect, float x, float y) {
    // Rounds halves upwards, so 2.5 becomes 3 and -2.5 becomes -2. The dropped fraction does not
    // build up, because set_value measures the next delta from where the rect really stands.
    const int ix = static_cast<int>(std::floor(x + 0.5f));
    const int iy = static_cast<int>(std::floor(y + 0.5f));
    engine::Transform* t = rect->cachedTransform();
    t->SetLocalPosition(t->localPosition() + engine::Vector3(static_cast<float>(ix), static_cast<float>(iy), 0.0f));
    int anchors = 0;
    // An offset moves by the same whole step as the rect; otherwise the next anchor update would
    // pull the rect back. Sides without a target have no offset to keep.
    if (rect->leftAnchor.target) ++anchors, rect->leftAnchor.absolute += ix;
    if (rect->rightAnchor.target) ++anchors, rect->rightAnchor.absolute += ix;
    if (rect->bottomAnchor.target) ++anchors, rect->bottomAnchor.absolute += iy;
    if (rect->topAnchor.target) ++anchors, rect->topAnchor.absolute += iy;
    if (anchors == 0) return;
    rect->Invalidate(true);
    if (auto* widget = dynamic_cast<UIWidget*>(rect)) widget->UpdateAnchors();
}
}  // namespace

void TweenPath::Awake() { mRect = engine::Ref<UIRect>(GetComponent<UIRect>()); }

engine::Vector3 TweenPath::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPath::set_value(const engine::Vector3& v) {
    // Anchors are handled in local space only. Until Awake has found the rect, the position is
    // written directly.
    if (mRect && !worldSpace && mRect->isAnchored()) {
        const engine::Vector3 delta = v - transform()->localPosition();
        MoveRect(mRect.get(), delta.x, delta.y);
    } else if (worldSpace) {
        transform()->SetPosition(v);
    } else {
        transform()->SetLocalPosition(v);
    }
}

void TweenPath::OnUpdatePath(float fx, float fy) {
    // With from.x 10, to.x 30 and fx 0.5, x becomes 20 whatever fy is. Factors are not clamped
    // here, so one above 1 overshoots the end.
    set_value({from.x + fx * (to.x - from.x), from.y + fy * (to.y - from.y), from.z});
}

void TweenPath::OnUpdatePathEx(float fx, float fy) {
    if (isPath) OnUpdatePath(fx, fy);
}

TweenPath* TweenPath::Begin(engine::GameObject* go, float duration, const engine::Vector3& position) {
    auto* tween = UITweener::Begin<TweenPath>(go, duration);
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = position;
    // Comes last because both ends must be set before the tween can be finished at once.
    tween->EndAtOnceWithoutDuration(duration);
    return tween;
}

TweenPath* TweenPath::Begin(engine::GameObject* go, float duration, const engine::Vector3& position,
                            bool worldSpace) {
    auto* tween = UITweener::Begin<TweenPath>(go, duration);
    if (!tween) return nullptr;
    // The start is read in the space asked for.
    tween->worldSpace = worldSpace;
    tween->from = tween->value();
    tween->to = position;
    tween->EndAtOnceWithoutDuration(duration);
    return tween;
}

ZT_SCRIPT(TweenPath, UITweener) {
    t.Field("from", &TweenPath::from);
    t.Field("to", &TweenPath::to);
    t.Field("worldSpace", &TweenPath::worldSpace);
}

}  // namespace zt
