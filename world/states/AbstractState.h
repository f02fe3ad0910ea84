#pragma once

namespace zt {

class AbstractStatesManager;
class CharacterEntity;

// One state of a character's state machine, on one layer (0 live, 1
// movement, 2 action). Its manager enters, runs and leaves it.
class AbstractState {
public:
    static constexpr int LiveLayer = 0;
    static constexpr int MovementLayer = 1;

    AbstractState(CharacterEntity* owner, AbstractStatesManager* manager, int layer, int stateId)
        : owner(owner), manager(manager), layerId_(layer), stateId_(stateId) {}
    virtual ~AbstractState() = default;
    AbstractState(const AbstractState&) = delete;
    AbstractState& operator=(const AbstractState&) = delete;

    int get_LayerId() const { return layerId_; }
    int get_StateId() const { return stateId_; }
    // Whether the layer may change into this state now.
    virtual bool Transitable() { return true; }
    virtual void Enter() {}
    virtual void OnFrame() {}
    virtual void Exit() {}
    // Changes this state's layer to the state with that id.
    bool ChangeState(int stateId);

protected:
    CharacterEntity* owner;
    AbstractStatesManager* manager;

private:
    int layerId_;
    int stateId_;
};

// A state of the movement layer.
class AbstractMovementState : public AbstractState {
public:
    AbstractMovementState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId)
        : AbstractState(owner, manager, MovementLayer, stateId) {}
};

// One layer of a state machine: the state it starts in and the one it is in.
class AbstractStateLayer {
public:
    AbstractStateLayer(int layer, int defaultState) : layerId_(layer), defaultState_(defaultState) {}
    virtual ~AbstractStateLayer() = default;
    int get_LayerId() const { return layerId_; }
    int get_DefaultState() const { return defaultState_; }

    AbstractState* current = nullptr;

private:
    int layerId_;
    int defaultState_;
};

// The live layer starts alive (0), the movement layer standing (4).
class BaseLiveLayer : public AbstractStateLayer {
public:
    BaseLiveLayer() : AbstractStateLayer(AbstractState::LiveLayer, 0) {}
};
class BaseMovementLayer : public AbstractStateLayer {
public:
    BaseMovementLayer() : AbstractStateLayer(AbstractState::MovementLayer, 4) {}
};

// The live and moving states every machine registers. Their behaviour comes
// with the behaviour states; until then they only hold their place.
class AliveState : public AbstractState {
public:
    AliveState(CharacterEntity* owner, AbstractStatesManager* manager) : AbstractState(owner, manager, LiveLayer, 0) {}
};
class DeadState : public AbstractState {
public:
    DeadState(CharacterEntity* owner, AbstractStatesManager* manager) : AbstractState(owner, manager, LiveLayer, 1) {}
};
class DyingState : public AbstractState {
public:
    DyingState(CharacterEntity* owner, AbstractStatesManager* manager) : AbstractState(owner, manager, LiveLayer, 2) {}
};
class RebirthState : public AbstractState {
public:
    RebirthState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractState(owner, manager, LiveLayer, 3) {}
};
class MoveState : public AbstractMovementState {
public:
    static constexpr int Id = 5;
    MoveState(CharacterEntity* owner, AbstractStatesManager* manager) : AbstractMovementState(owner, manager, Id) {}
};

}  // namespace zt
