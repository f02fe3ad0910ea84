#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/SingleManager.h"
#include "core/services/GameState.h"
#include "core/services/GameStates.h"

namespace zt {

// Holds the game states by id and switches between them with both states'
// consent; remembers the previous state.
class GameStateManager : public SingleBase<GameStateManager>, public services::IGameStates {
public:
    // Starts over: no current or previous state, the five states of the client
    // registered afresh, inited set.
    void Init() override;
    // Registers the five states of the client, each newly made.
    void InitGameState();
    // The active state's OnUpdate (the frame time is not passed on).
    void DoUpdate(float deltaTime) override;

    // A second state under an existing id replaces the first.
    void RegisterState(std::unique_ptr<GameState> state);
    void UnRegisterState(int id);
    bool SetActiveState(int id) override;
    void SetActivePreState();
    int GetCurrentStateId() const override { return currentState_ ? currentState_->StateID : -1; }
    void OnLateUpdate();
    void ExitGame() {}

    GameState* currentState() const { return currentState_; }
    GameState* previousState() const { return previousState_; }

private:
    std::map<int, std::unique_ptr<GameState>> states_;
    GameState* currentState_ = nullptr;
    GameState* previousState_ = nullptr;
    // Replaced or removed states that are still current or previous stay alive here.
    std::vector<std::unique_ptr<GameState>> retired_;
    void Retire(std::unique_ptr<GameState> state);
};

}  // namespace zt
