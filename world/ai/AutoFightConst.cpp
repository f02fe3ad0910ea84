/*
 * Reads two radii from the fight settings on first use and answers later calls from one shared
 * copy. Both getters pass through the same flag-guarded step, so either may be called first.
 */
#include "world/ai/AutoFightConst.h"

#include "platform/engine/StaticState.h"
#include "world/ai/AutoBattleDataManager.h"

namespace zt {

namespace {

struct Radii {
    bool computed = false;
    float attackRange = 0;
    float changeTargetRadius = 0;
};

Radii& Kept() {
    static Radii radii;
    // Registers the hook once, on the first call. A reset clears the computed flag along with the
    // radii, so the next getter reads the settings again.
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { Kept() = {}; });
        return true;
    }();
    (void)registered;
    return radii;
}

}  // namespace

void AutoFightConst::Compute() {
    Radii& radii = Kept();
    if (radii.computed) return;
    const AutoBattleDataManager* settings = Singleton<AutoBattleDataManager>::GetInstance();
    radii.attackRange = settings->GetAttackRange();
    radii.changeTargetRadius = settings->GetChangeTargetRadius();
    radii.computed = true;
}

float AutoFightConst::attackRange() {
    Compute();
    return Kept().attackRange;
}

float AutoFightConst::changeTargetRadius() {
    Compute();
    return Kept().changeTargetRadius;
}

}  // namespace zt
