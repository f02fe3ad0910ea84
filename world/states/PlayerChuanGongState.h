#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Passing cultivation: its type once, until the server's hold state of the
// player is no longer 5. It may be left for any state.
class PlayerChuanGongState : public AbstractPlayerActionState {
public:
    static constexpr int Id = StateConstants::ChuanGong;

    PlayerChuanGongState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerActionState(owner, manager, Id, ActionChuanGong) {}
    bool Transitable(int /*toId*/) override { return true; }
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

private:
    void CheckFrame();
};

}  // namespace zt
