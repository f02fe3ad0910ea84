/*
 * Chooses what an action-layer state plays next. When neither a live request nor another base
 * action intervenes, UpdateAction weighs the running action, its configured follow-up and the
 * board's pending request. The winner's data goes to the board's current fields; then the state
 * either plays it in place or sets requestedAction and transfers, in that order, since
 * TransferState takes its target from the board.
 */
#include "world/states/BaseActionState.h"

#include "config/ConfAnimationSpeed.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

BaseActionState::BaseActionState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAction)
    : BaseAniSupportState(owner, manager, StateConstants::ActionLayer, stateId), StateBaseAction(baseAction) {}

int BaseActionState::StateIdOf(int baseAction) {
    switch (baseAction) {
    case ActionCastingSkill: return StateConstants::CastingSkill;
    case ActionUseItem: return StateConstants::UseItem;
    case ActionPicking: return StateConstants::Picking;
    case ActionTalking: return StateConstants::Talking;
    case ActionFishing: return StateConstants::Fishing;
    case ActionStory: return StateConstants::Story;
    case ActionTransfer: return StateConstants::Transfer;
    case ActionHug: return StateConstants::Hug;
    case ActionBeHug: return StateConstants::BeHug;
    case ActionChuanGong: return StateConstants::ChuanGong;
    // ActionMountShow has no case of its own and ends here too, as does any unknown value.
    default: return StateConstants::Free;
    }
}

void BaseActionState::PrepareFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    if (!command) return;
    if (command->liveRequest != 0)
        IgnoreCurrentFrame();
    else if (command->requestedAction == StateBaseAction)
        UpdateAction();
    else
        TransferState(true);
}

void BaseActionState::TransferState(bool ignoreFrame) {
    ChangeState(StateIdOf(command ? command->requestedAction : ActionFree), true);
    // This skips the state being left; the one just entered may still run its OnFrame in this
    // frame.
    if (ignoreFrame) IgnoreCurrentFrame();
}

void BaseActionState::ForceStand() {
    // Cleared first, so that one request forces one stand.
    command->forceStand = false;
    command->requestedAction = ActionFree;
    command->currentStateType = 5;
    command->currentAllowMove = 3;
    command->currentDuration = 0;
    TransferState(false);
}

// Without a configuration or an owner the action counts as over, which lets a follow-up be chosen.
// A playing animation holds the state even past aniEndTime; once it has stopped, a set duration
// must also have run out. Started at 10 s with 3 s, the action is over after 13 s at the earliest.
bool BaseActionState::IsOver() const {
    if (!CurActionStateInfo || !owner) return true;
    if (owner->IsAnimationPlaying(CurAniName, CurActionStateInfo->looptimes())) return false;
    if (hasDuration) return engine::Time::time() > aniEndTime;
    return true;
}

int BaseActionState::GetNextState() const {
    if (!CurActionStateInfo || CurActionStateInfo->statetype() == 25) return -1;
    int next = CurActionStateInfo->nextstatetype();
    // No follow-up configured means that the type follows itself.
    if (next == -1) next = CurActionStateInfo->statetype();
    const auto& optional = CurActionStateInfo->optionalstatetype();
    if (CurActionStateInfo->randomweight() != 0 && !optional.empty()) {
        // One percent above the weight: r runs over [0, 100) and fires on r <= weight.
        const int r = engine::Random::Range(0, 100);
        // A weight of 30 fires on the draws 0 to 30, that is 31 in 100.
        if (r <= CurActionStateInfo->randomweight())
            next = optional[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(optional.size())))];
    }
    return next;
}

// Tells whether the running action may be cut short. On true, next holds the type to play, or
// stays -1 when the pending request is the reason.
bool BaseActionState::CheckForceBreak(int& next) {
    if (command->replayStateType != -1) {
        // A replay counts only for the type now shown and with nothing pending. The mark stays set
        // here, because IfNeedPlayAnim needs it to let the same type play again, and clears it.
        if (command->replayStateType == CurActionStateId && command->pendingStateType == -1) {
            next = command->replayStateType;
            return true;
        }
        command->replayStateType = -1;
    }
    if (command->pendingStateType == -1) {
        if (command->moveBreak && CurActionStateInfo && CurActionStateInfo->level() <= 1) {
            next = 1;
            return true;
        }
        return false;
    }
    // The free state gives way without a permission check; next becomes the stand type, against
    // which UpdateAction then compares the levels.
    if (StateBaseAction == ActionFree) {
        next = 5;
        return true;
    }
    return CheckStatePermission(command->pendingStateType);
}

bool BaseActionState::CheckStatePermission(int stateType) const {
    const ConfFSMStateInfo* pending = command ? command->GetStateInfo(stateType) : nullptr;
    if (!pending) return false;
    if (!CurActionStateInfo) return true;
    const int levelType = CurActionStateInfo->leveltype();
    // With level type 1 or 2 an equal level is enough: a running level 3 yields to 3 but not to 2.
    // Other level types cannot be interrupted by a request.
    if (levelType == 1 || levelType == 2) return pending->level() >= CurActionStateInfo->level();
    return false;
}

bool BaseActionState::IfNeedPlayAnim(int next, int pending) {
    if (command->replayStateType != -1) {
        command->replayStateType = -1;
        return true;
    }
    const int current = CurActionStateId;
    // Nothing to play when the shown type is the only candidate. With 5 shown, next 5 and pending
    // -1 give false, while next 5 and pending 30 go on to the level comparison.
    if ((pending == -1 && current == next) || (next == -1 && current == pending)) return false;
    return !(current == next && current == pending);
}

void BaseActionState::UpdateAction() {
    if (!command) return;
    if (command->forceStand) {
        ForceStand();
        return;
    }
    int next = -1;
    bool breakIn = false;
    if (IsOver()) {
        next = GetNextState();
    } else {
        if (!CheckForceBreak(next)) return;
        if (next == -1) next = command->pendingStateType;
        breakIn = true;
    }
    int pending = command->pendingStateType;
    // Nothing follows and nothing waits, so a stand fills in for the test below: a stand already
    // shown is left alone. Otherwise type ends as -1, as the board still holds no request, and the
    // layer returns to free.
    if (pending == -1 && next == -1) pending = 5;
    if (!IfNeedPlayAnim(next, pending)) return;

    const ConfFSMStateInfo* pendingInfo = command->GetStateInfo(pending);
    const ConfFSMStateInfo* nextInfo = command->GetStateInfo(next);
    // The follow-up's level type settles a contest. With both at level 2, type 1 keeps the
    // follow-up and type 2 takes the request; other types keep the follow-up. A request that loses
    // stays on the board for later frames.
    bool takePending;
    if (!pendingInfo)
        takePending = false;
    else if (!nextInfo)
        takePending = true;
    else if (nextInfo->leveltype() == 1)
        takePending = pendingInfo->level() > nextInfo->level();
    else if (nextInfo->leveltype() == 2)
        takePending = pendingInfo->level() >= nextInfo->level();
    else
        takePending = false;

    int type;
    int allowMove;
    float duration;
    if (takePending) {
        // Read from the board: a stand filled in above reads as no type.
        type = command->pendingStateType;
        allowMove = command->pendingAllowMove;
        duration = command->pendingDuration;
        command->ClearActionStateData();
    } else {
        type = nextInfo ? next : -1;
        allowMove = nextInfo ? nextInfo->allowmovetype() : 3;
        duration = 0;
    }

    // Layer 1 types belong to movement and are served by the free state, as is -1; layer 2 types
    // need the action state of their base action.
    const int layer = type == -1 ? 1 : BaseStateCommand::GetStateLayer(type);
    if (layer == 1) {
        command->requestedAction = ActionFree;
        command->currentStateType = type;
        command->currentAllowMove = 3;
        command->currentDuration = duration;
        TransferState(false);
    } else if (layer == 2) {
        const int baseAction = BaseStateCommand::GetActionState(type);
        command->currentStateType = type;
        command->currentAllowMove = allowMove;
        command->currentDuration = duration;
        if (baseAction == StateBaseAction) {
            // breakIn forces the play, since a replay asks for the type already shown, which
            // PlayAction would otherwise skip.
            PlayAction(type, -1, breakIn, 0);
        } else {
            command->requestedAction = baseAction;
            TransferState(false);
        }
    }
}

}  // namespace zt
