#include "world/states/AbstractState.h"

#include "world/entities/CharacterEntity.h"
#include "world/states/AbstractStatesManager.h"

namespace zt {

void AbstractState::PrepareEnter(float time) {
    EnterFrameTick = manager ? manager->get_FrameTick() : 0;
    enterTime_ = time;
    if (owner) owner->DoEventNotify(2, get_StateId());
}

void AbstractState::AfterExit() {
    if (owner) owner->DoEventNotify(3, get_StateId());
}

int AbstractState::ChangeState(int toId, bool force) {
    // Asking for the state the layer is in changes nothing; the free states ask every frame.
    if (toId == get_StateId() && manager && manager->FrameStateOf(get_LayerId()) == this)
        return StateTransitResult::Success;
    IStateLayer* layer = manager ? manager->GetStateLayer(get_LayerId()) : nullptr;
    return layer ? layer->ChangeState(toId, force) : StateTransitResult::NotInLayer;
}

}  // namespace zt
