/*
 * Highlights a widget by laying a clone of one shared effect over its sprite, and replays tweens
 * from their start. InitBreathEffect has to supply the prefab first; until then EnableEmphasize
 * shows nothing. The first successful EnableEmphasize keeps its clone in emphasizeClone, and later
 * calls only switch it on and off. A clone that cannot be fitted is destroyed, so the next call
 * tries again.
 */
#include "ui/widgets/ExUIWidget.h"

#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITweener.h"
#include "ui/widgets/UIParticleSystem.h"

namespace zt {

ZT_SCRIPT(ExUIWidget, engine::MonoBehaviour) {}


engine::Ref<engine::GameObject> ExUIWidget::breathEffectPrefab;

namespace {
[[maybe_unused]] const bool hooked = [] {
    engine::StaticState::AddResetHook([] { ExUIWidget::breathEffectPrefab.reset(); });
    return true;
}();
}  // namespace

void ExUIWidget::InitBreathEffect(engine::GameObject* prefab) {
    breathEffectPrefab = prefab;
    // The prefab serves only as a template, so it is hidden itself.
    if (prefab) prefab->SetActive(false);
}

void ExUIWidget::EnableEmphasize() {
    if (!emphasizeClone) emphasizeClone = GetEmphasizeClone();
    if (engine::GameObject* clone = emphasizeClone.get()) clone->SetActive(true);
}

void ExUIWidget::CancelEmphasize() {
    if (engine::GameObject* clone = emphasizeClone.get()) clone->SetActive(false);
}

engine::GameObject* ExUIWidget::GetEmphasizeClone() {
    engine::GameObject* prefab = breathEffectPrefab.get();
    if (!prefab) return nullptr;
    engine::Ref<engine::GameObject> clone = engine::Instantiate(prefab);
    if (!clone) return nullptr;
    clone->SetName(gameObject()->name() + EmphasizeSuffix);
    InitEmphasizeEffect(clone);
    return clone.get();
}

void ExUIWidget::InitEmphasizeEffect(engine::Ref<engine::GameObject>& clone) {
    engine::GameObject* go = clone.get();
    if (!go) return;
    // Cloned from a hidden prefab, the effect is switched on for fitting and off again afterwards;
    // EnableEmphasize shows it.
    go->SetActive(true);
    UISprite* sprite = gameObject()->GetComponentInChildren<UISprite>();
    UIParticleSystem* particles = go->GetComponentInChildren<UIParticleSystem>();
    // The particle size is a divisor below, so zero on either side counts as a failed fit.
    if (sprite && particles && particles->width() != 0 && particles->height() != 0) {
        // Sharing the sprite's parent lets its local position be copied without conversion.
        go->transform()->SetParent(sprite->transform()->parent(), false);
        particles->set_depth(sprite->depth() + 1);
        go->transform()->SetLocalPosition(sprite->transform()->localPosition());
        // A sprite of 200 by 100 over particles of 100 by 100 gives a scale of (2, 1, 1).
        go->transform()->SetLocalScale(
            engine::Vector3(static_cast<float>(sprite->width()) / static_cast<float>(particles->width()),
                            static_cast<float>(sprite->height()) / static_cast<float>(particles->height()), 1.0f));
        particles->set_pivot(sprite->pivot());
        go->SetActive(false);
        return;
    }
    engine::Object::Destroy(go);
    clone.reset();
}

void ExUIWidget::PlayTweenEffect(const std::vector<UITweener*>* tweens) {
    if (!tweens) return;
    for (UITweener* tween : *tweens) {
        if (!tween) continue;
        // Rewinding first makes a finished tween play again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void ExUIWidget::activeObj(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void ExUIWidget::Active(bool active) { activeObj(gameObject(), active); }

void ExUIWidget::OnDestroy() {
    CancelEmphasize();
    OnExWidgetDestroy();
}

}  // namespace zt
