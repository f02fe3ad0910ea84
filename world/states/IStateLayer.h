#pragma once

namespace zt {

class AbstractStateLayer;
class CharacterEntity;
class IState;

// One layer of a state machine: exactly one current state, and the
// transitions between the states the manager holds for this layer.
class IStateLayer {
public:
    virtual ~IStateLayer() = default;

    virtual int get_LayerId() const = 0;
    virtual int get_InitStateId() const = 0;
    virtual IState* get_CurrentState() const = 0;
    // 31 when the layer has no state.
    virtual int get_CurrentStateID() const = 0;
    virtual int get_CurrentStateFromID() const = 0;
    virtual bool get_IsLocked() const = 0;
    virtual bool get_TransittingState() const = 0;
    virtual CharacterEntity* get_Owner() const = 0;
    virtual void set_Owner(CharacterEntity* owner) = 0;

    // Takes the initial state without exit, enter or notification.
    virtual void Reset() = 0;
    virtual void Lock() = 0;
    // Unlocks and forces the initial state.
    virtual void Unlock() = 0;
    // A StateTransitResult.
    virtual int CheckToState(int toId) = 0;
    virtual int ChangeState(int toId, bool force) = 0;
    virtual void DoUpdate(float time, float deltaTime, float param) = 0;
    virtual void Dispose() = 0;

    // This layer as the base kind whose frame the manager runs from its own
    // copy; null for other kinds. Registering asks it, in place of a cast.
    virtual AbstractStateLayer* AsAbstractStateLayer() { return nullptr; }
};

}  // namespace zt
