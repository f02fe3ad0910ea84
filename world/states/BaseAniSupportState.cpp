/*
 * Plays the animation configured for a state type and remembers what is shown, so that asking for
 * the same type every frame starts it once. PrepareEnter wipes that memory on entry, PlayAction
 * fills it again, and the end time it leaves lets derived states judge when an action is over.
 */
#include "world/states/BaseAniSupportState.h"

#include "config/ConfAnimationSpeed.h"
#include "platform/engine/Time.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/BaseStatesManager.h"
#include "world/states/FStateUtils.h"

namespace zt {

BaseAniSupportState::BaseAniSupportState(CharacterEntity* owner, AbstractStatesManager* manager, int layer,
                                         int stateId)
    : AbstractState(owner, manager, layer, stateId), command(BaseStatesManager::CommandOf(manager)) {}

void BaseAniSupportState::PrepareEnter(float time) {
    AbstractState::PrepareEnter(time);
    aniEndTime = 0;
    CurActionStateId = -1;
    IsAniPlayed = false;
    hasDuration = false;
    CurActionStateInfo = nullptr;
    CurAniName.clear();
}

bool BaseAniSupportState::PlayAction(int stateType, int rideIndex, bool force, float durationMs) {
    if (!command) return false;
    const int type = FStateUtils::ModifyStateId(stateType, command->IsFighting(), command->get_IsMounting());
    bool changed = false;
    // A reloaded configuration makes the kept info stale, so it is fetched again even for an
    // unchanged type.
    if (type != CurActionStateId || command->stateInfoReloaded) {
        command->stateInfoReloaded = false;
        CurActionStateId = type;
        CurActionStateInfo = command->GetStateInfo(type);
        changed = true;
    }
    // Until a first play after entry succeeds, IsAniPlayed is false and each call tries again.
    if (!changed && IsAniPlayed && !force) return false;
    if (!CurActionStateInfo || !owner) return false;

    const auto& rides = CurActionStateInfo->ride_animations();
    // With two ride animations, indexes 0 and 1 ride; -1 or 2 falls back to the normal animation.
    const bool riding = rideIndex >= 0 && static_cast<int>(rides.size()) > rideIndex;
    // The names live in the configuration for the run: no copies per play.
    static const std::string none;
    const std::string& animation =
        riding ? rides[static_cast<std::size_t>(rideIndex)] : CurActionStateInfo->animation();
    const std::string& mountAnimation = riding ? CurActionStateInfo->mount_animation() : none;
    const int crossFade = riding ? 0 : CurActionStateInfo->crossfadetime();
    if (!owner->PlayAnimation(animation, mountAnimation, crossFade > 0, crossFade)) return false;

    CurAniName = animation;
    // 1500 ms become 1.5 s. With 0, hasDuration stays false and aniEndTime carries no meaning.
    const float duration = durationMs * 0.001f;
    hasDuration = duration > 0;
    aniEndTime = engine::Time::time() + duration;
    IsAniPlayed = true;
    // The board gets the type as asked for, while CurActionStateId keeps the one ModifyStateId
    // returned; the two can differ.
    command->currentStateType = stateType;
    return true;
}

}  // namespace zt
