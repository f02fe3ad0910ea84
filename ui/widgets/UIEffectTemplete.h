#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

class UIParticleController;

// One step of an effect sequence: up to three interface effects started and
// stopped together. Unset effects are taken from the children "Effect1" to
// "Effect3" when the step wakes.
class UIEffectSubTemplete : public engine::MonoBehaviour {
public:
    UIParticleController* mEffect1 = nullptr;
    UIParticleController* mEffect2 = nullptr;
    UIParticleController* mEffect3 = nullptr;

    void Awake() override;
    // Play on true, stop on false.
    void Init(bool on);
};

// An effect sequence placed in a prefab: the steps start one after another,
// then the final effect plays, then everything stops. A caller starts Init
// as a coroutine each time the sequence plays. Without configured steps the
// direct children carrying a step are the steps in child order, and a direct
// child "Final" is the final effect; a copy made from a template binds its
// own children the same way.
class UIEffectTemplete : public engine::MonoBehaviour {
public:
    std::vector<UIEffectSubTemplete*> mSteps;
    UIParticleController* mFinalEffect = nullptr;
    engine::Transform* mAnchor = nullptr;
    float mStepDelay = 0.05f;
    float mEndDelay = 0.5f;

    void Awake() override;
    engine::IEnumerator Init();
    void Clear();
};

}  // namespace zt
