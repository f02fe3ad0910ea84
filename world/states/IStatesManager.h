#pragma once

namespace zt {

class AbstractStatesCommand;
class CharacterEntity;
class IState;
class IStateLayer;

// A character's state machine: up to five layers (live, movement, action,
// tactic, team follow) over up to 31 states, and the command board through
// which the rest of the game talks to it.
class IStatesManager {
public:
    virtual ~IStatesManager() = default;

    virtual void Init() = 0;
    virtual AbstractStatesCommand* InitStateCommand() = 0;
    virtual void InitStates() = 0;
    virtual void Reset() = 0;
    virtual void RegStateLayer(IStateLayer* layer) = 0;
    virtual void RegState(IState* state) = 0;
    virtual IState* GetState(int id) const = 0;
    virtual IStateLayer* GetStateLayer(int id) const = 0;
    virtual bool IsStateInLayer(int stateId, int layerId) const = 0;
    virtual IState* GetCurrentState(int layerId) const = 0;
    // 31 for a missing or empty layer.
    virtual int GetCurrentStateId(int layerId) const = 0;
    virtual int GetCurrentStateFromId(int layerId) const = 0;
    // Once a frame with the engine time.
    virtual void DoUpdate(float time) = 0;
    virtual CharacterEntity* get_Entity() const = 0;
    virtual bool get_IsReady() const = 0;
    virtual int get_FrameTick() const = 0;
    virtual AbstractStatesCommand* get_CommandBoard() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace zt
