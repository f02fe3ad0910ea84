#pragma once

#include "world/states/BaseAniSupportState.h"

namespace zt {

// Alive, the live layer's initial state: it leaves only for dying or dead.
class AliveState : public BaseAniSupportState {
public:
    AliveState(CharacterEntity* owner, AbstractStatesManager* manager)
        : BaseAniSupportState(owner, manager, StateConstants::LiveLayer, StateConstants::Alive) {}
    bool Transitable(int toId) override { return toId == StateConstants::Dead || toId == StateConstants::Dying; }
    // A die or dead request starts dying or dead; any other is dropped.
    void OnFrame(float time, float deltaTime, float param) override;
};

}  // namespace zt
