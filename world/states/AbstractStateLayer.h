#pragma once

#include "world/states/IStateLayer.h"
#include "world/states/StateConstants.h"

namespace zt {

class AbstractState;
class AbstractStatesManager;

// A layer's transitions. Changes are immediate: Exit, AfterExit,
// PrepareEnter and Enter all run inside ChangeState, possibly in the middle
// of another state's frame; the states live in the manager's fixed storage,
// so no state pointer goes stale by it.
class AbstractStateLayer : public IStateLayer {
public:
    AbstractStateLayer(CharacterEntity* owner, AbstractStatesManager* manager, int layerId, int initStateId)
        : LayerId(layerId), Owner(owner), manager(manager), InitStateId(initStateId) {}
    AbstractStateLayer(const AbstractStateLayer&) = delete;
    AbstractStateLayer& operator=(const AbstractStateLayer&) = delete;

    int get_LayerId() const override { return LayerId; }
    int get_InitStateId() const override { return InitStateId; }
    IState* get_CurrentState() const final { return CurrentState; }
    int get_CurrentStateID() const override;
    int get_CurrentStateFromID() const override;
    bool get_IsLocked() const override { return IsLocked; }
    bool get_TransittingState() const override { return TransittingState; }
    CharacterEntity* get_Owner() const override { return Owner; }
    void set_Owner(CharacterEntity* owner) override { Owner = owner; }

    void Reset() override;
    void Lock() override;
    void Unlock() override;
    int CheckToState(int toId) override;
    int ChangeState(int toId, bool force) final;
    // The manager that registered the layer runs its frame from its own copy
    // of the current state and the lock; this runs it from the layer.
    void DoUpdate(float time, float deltaTime, float param) final;
    void Dispose() override {
        Owner = nullptr;
        manager = nullptr;
    }
    AbstractStateLayer* AsAbstractStateLayer() final { return this; }

protected:
    int LayerId;
    CharacterEntity* Owner;
    AbstractStatesManager* manager;
    int InitStateId;
    bool IsLocked = false;
    IState* CurrentState = nullptr;
    bool TransittingState = false;

private:
    friend class AbstractStatesManager;
    void SetCurrent(IState* state);
    // Tells the manager running the frame of a change of state or lock.
    void SyncFrame() const;
    // CurrentState when it is an AbstractState, whose frame steps then need no dispatch.
    AbstractState* currentBase_ = nullptr;
    // The manager that registered the layer and runs its frame.
    AbstractStatesManager* frameManager_ = nullptr;
};

// The five layers and the state each starts in.
class BaseLiveLayer : public AbstractStateLayer {
public:
    BaseLiveLayer(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractStateLayer(owner, manager, StateConstants::LiveLayer, StateConstants::Alive) {}
};
class BaseMovementLayer : public AbstractStateLayer {
public:
    BaseMovementLayer(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractStateLayer(owner, manager, StateConstants::MovementLayer, StateConstants::Stand) {}
};
class BaseActionLayer : public AbstractStateLayer {
public:
    BaseActionLayer(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractStateLayer(owner, manager, StateConstants::ActionLayer, StateConstants::Free) {}
};
class BaseTacticLayer : public AbstractStateLayer {
public:
    BaseTacticLayer(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractStateLayer(owner, manager, StateConstants::TacticLayer, StateConstants::TacticMain) {}
};
class BaseTeamFollowLayer : public AbstractStateLayer {
public:
    BaseTeamFollowLayer(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractStateLayer(owner, manager, StateConstants::TeamFollowLayer, StateConstants::TeamFollowIdle) {}
};

}  // namespace zt
