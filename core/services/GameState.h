#pragma once

namespace zt {

// One coarse phase of the client: start, login, create, select or play.
class GameState {
public:
    virtual ~GameState() = default;

    int StateID = -1;

    virtual void EnterState(GameState* previous) = 0;
    virtual void LeaveState(GameState* next) = 0;
    virtual void OnUpdate() = 0;
    virtual bool TryEnterState(GameState* current) { return true; }
    virtual bool TryLeaveState(GameState* next) { return true; }
    virtual void OnLateUpdate() {}
};

}  // namespace zt
