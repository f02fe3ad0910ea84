/*
 * Holds one current state per layer and moves between states. ChangeState asks CheckToState unless
 * forced, then leaves the old state and enters the new one. SetCurrent, Lock and Unlock pass their
 * changes through SyncFrame, so the manager's copy for running frames stays in step.
 */
#include "world/states/AbstractStateLayer.h"

#include "platform/engine/Time.h"
#include "world/states/AbstractState.h"
#include "world/states/AbstractStatesManager.h"

namespace zt {

int AbstractStateLayer::get_CurrentStateID() const {
    return CurrentState ? CurrentState->get_StateId() : StateConstants::NoState;
}

int AbstractStateLayer::get_CurrentStateFromID() const {
    return CurrentState ? CurrentState->get_StateFromId() : StateConstants::NoState;
}

void AbstractStateLayer::Reset() {
    // The initial state is installed directly: no Exit, PrepareEnter or Enter runs, so the entity
    // gets no event.
    SetCurrent(manager ? manager->GetState(InitStateId) : nullptr);
    if (CurrentState) CurrentState->set_Active(true);
}

void AbstractStateLayer::Lock() {
    // Locking stops the layer's frames only; ChangeState does not look at the lock.
    IsLocked = true;
    SyncFrame();
}

void AbstractStateLayer::Unlock() {
    IsLocked = false;
    SyncFrame();
    ChangeState(InitStateId, true);
}

int AbstractStateLayer::CheckToState(int toId) {
    if (!manager || !manager->IsStateInLayer(toId, LayerId)) return StateTransitResult::NotInLayer;
    if (CurrentState) {
        if (!CurrentState->Transitable(toId))
            return toId == CurrentState->get_StateId() ? StateTransitResult::Success : StateTransitResult::Refused;
        // If A gave way to B in tick 7, B may not return to A until tick 8, unless forced.
        if (CurrentState->get_StateFromId() == toId && CurrentState->get_EnterFrameTick() == manager->get_FrameTick())
            return StateTransitResult::SameFrameBounce;
    }
    const IState* target = manager->GetState(toId);
    return target && target->get_Locked() ? StateTransitResult::TargetLocked : StateTransitResult::Success;
}

int AbstractStateLayer::ChangeState(int toId, bool force) {
    // Applies to forced changes too, so a state is never re-entered from itself.
    if (CurrentState && CurrentState->get_StateId() == toId) return StateTransitResult::Success;
    if (!force) {
        const int result = CheckToState(toId);
        if (result != StateTransitResult::Success) return result;
    }
    TransittingState = true;
    IState* target = manager ? manager->GetState(toId) : nullptr;
    const float t = engine::Time::time();
    const int fromId = get_CurrentStateID();
    if (IState* current = CurrentState) {
        // Set before Exit so the leaving state can read where it is going, and cleared once it is
        // out.
        current->set_StateToId(toId);
        current->Exit(t);
        current->AfterExit();
        current->set_Active(false);
        current->set_StateToId(-1);
    }
    if (target) {
        target->set_StateFromId(fromId);
        // Made current before Enter, so a change asked for inside Enter starts from the new state.
        SetCurrent(target);
        target->set_Active(true);
        target->PrepareEnter(t);
        target->Enter(t);
    }
    TransittingState = false;
    return StateTransitResult::Success;
}

void AbstractStateLayer::SetCurrent(IState* state) {
    CurrentState = state;
    currentBase_ = state ? state->AsAbstractState() : nullptr;
    SyncFrame();
}

void AbstractStateLayer::SyncFrame() const {
    if (frameManager_) frameManager_->SyncLayerFrame(*this);
}

void AbstractStateLayer::DoUpdate(float time, float deltaTime, float param) {
    if (IsLocked || !CurrentState) return;
    // Turns FrameActive back on, so an IgnoreCurrentFrame from the last frame does not carry over.
    CurrentState->ActiveCurrentFrame(time);
    CurrentState->PrepareFrame(time, deltaTime, param);
    // PrepareFrame may have changed the state: the new one may run at once.
    IState* current = CurrentState;
    if (current && current->get_Active() && current->get_FrameActive()) current->OnFrame(time, deltaTime, param);
}

}  // namespace zt
