#include "ui/widgets/UIEffectTemplete.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UIEffectTemplete, engine::MonoBehaviour) {
    t.Field("mStepDelay", &UIEffectTemplete::mStepDelay);
    t.Field("mEndDelay", &UIEffectTemplete::mEndDelay);
}

void UIEffectSubTemplete::Awake() {
    UIParticleController** slots[] = {&mEffect1, &mEffect2, &mEffect3};
    const char* names[] = {"Effect1", "Effect2", "Effect3"};
    for (int i = 0; i < 3; ++i)
        if (!*slots[i]) *slots[i] = ObjectCommon::GetChildComponent<UIParticleController>(gameObject(), names[i]);
}

void UIEffectSubTemplete::Init(bool on) {
    for (UIParticleController* effect : {mEffect1, mEffect2, mEffect3}) {
        if (!effect) continue;
        if (on)
            effect->Play();
        else
            effect->Stop();
    }
}

void UIEffectTemplete::Awake() {
    if (mSteps.empty())
        for (engine::Transform* child : transform()->children())
            if (auto* step = child->gameObject()->GetComponent<UIEffectSubTemplete>()) mSteps.push_back(step);
    if (!mFinalEffect) mFinalEffect = ObjectCommon::GetChildComponent<UIParticleController>(gameObject(), "Final");
}

engine::IEnumerator UIEffectTemplete::Init() {
    if (mAnchor) {
        engine::Transform* t = transform();
        t->SetParent(mAnchor, false);
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3::one());
    }
    if (mSteps.empty()) co_return;
    for (UIEffectSubTemplete* step : mSteps) {
        if (!step) continue;
        step->Init(true);
        co_yield engine::WaitForSeconds{mStepDelay};
    }
    if (!mFinalEffect) {
        Clear();
        co_return;
    }
    mFinalEffect->Play();
    co_yield engine::WaitForSeconds{mEndDelay};
    Clear();
}

void UIEffectTemplete::Clear() {
    for (UIEffectSubTemplete* step : mSteps)
        if (step) step->Init(false);
    if (mFinalEffect) mFinalEffect->Stop();
}

}  // namespace zt
