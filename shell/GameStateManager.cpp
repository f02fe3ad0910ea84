/*
 * Owns the game states and moves between them: a switch asks both states, lets the old one leave,
 * updates the pointers and then lets the new one enter. The map owns registered states, while the
 * current and previous pointers only borrow them, so a state dropped from the map is parked in the
 * retired list while either pointer still refers to it.
 */
#include "shell/GameStateManager.h"

#include "platform/engine/Debug.h"
#include "shell/GameStates.h"

namespace zt {

void GameStateManager::Init() {
    // The borrowed pointers go first, because the two clears below destroy the states they point
    // to.
    currentState_ = nullptr;
    previousState_ = nullptr;
    states_.clear();
    retired_.clear();
    InitGameState();
    SetInited(true);
}

void GameStateManager::InitGameState() {
    RegisterState(std::make_unique<StartGameState>());
    RegisterState(std::make_unique<DemoLoginState>());
    RegisterState(std::make_unique<DemoCreateState>());
    RegisterState(std::make_unique<DemoSelectState>());
    RegisterState(std::make_unique<DemoPlayState>());
}

void GameStateManager::DoUpdate(float) {
    if (currentState_) currentState_->OnUpdate();
}

void GameStateManager::OnLateUpdate() {
    if (currentState_) currentState_->OnLateUpdate();
}

void GameStateManager::RegisterState(std::unique_ptr<GameState> state) {
    if (!state) return;
    // Read before the move below, which leaves the pointer empty.
    int id = state->StateID;
    auto& slot = states_[id];
    // The replaced state is not told.
    Retire(std::move(slot));
    slot = std::move(state);
}

void GameStateManager::UnRegisterState(int id) {
    auto it = states_.find(id);
    if (it == states_.end()) return;
    Retire(std::move(it->second));
    states_.erase(it);
}

// A state that neither pointer refers to is destroyed when this parameter goes out of scope.
void GameStateManager::Retire(std::unique_ptr<GameState> state) {
    if (state && (state.get() == currentState_ || state.get() == previousState_)) retired_.push_back(std::move(state));
}

bool GameStateManager::SetActiveState(int id) {
    if (currentState_ && currentState_->StateID == id) return false;
    auto it = states_.find(id);
    if (it == states_.end()) return false;
    GameState* target = it->second.get();
    // Both states are asked even if the first refuses, so neither may treat the question as a
    // promise that the switch follows.
    bool leave = currentState_ ? currentState_->TryLeaveState(target) : true;
    bool enter = target->TryEnterState(currentState_);
    if (!leave || !enter) return false;
    if (currentState_) currentState_->LeaveState(target);
    // The pointers change before EnterState runs, so code called from there already reads the new
    // id from GetCurrentStateId.
    previousState_ = currentState_;
    currentState_ = target;
    target->EnterState(previousState_);
    engine::Debug::Log("GameStateManager: entered state " + std::to_string(id));
    return true;
}

void GameStateManager::SetActivePreState() {
    // Goes by id, so a replacement registered under that id is entered. After 2 to 3, one call
    // returns to 2 and a second goes to 3 again.
    if (previousState_) SetActiveState(previousState_->StateID);
}

}  // namespace zt
