#include "world/states/SimpleStatesManager.h"

#include "features/pets/MountAbility.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

bool AbstractState::ChangeState(int stateId) { return manager && manager->ChangeState(layerId_, stateId); }

void AbstractStatesManager::Init() {
    inited = true;
    InitStates();
    for (AbstractStateLayer* layer : layers_)
        if (!layer->current) ChangeState(layer->get_LayerId(), layer->get_DefaultState());
}

void AbstractStatesManager::DoUpdate(float /*time*/) {
    ++updates;
    for (AbstractStateLayer* layer : layers_)
        if (layer->current) layer->current->OnFrame();
}

AbstractStateLayer* AbstractStatesManager::FindLayer(int layer) const {
    for (AbstractStateLayer* entry : layers_)
        if (entry->get_LayerId() == layer) return entry;
    return nullptr;
}

AbstractState* AbstractStatesManager::GetState(int layer, int stateId) const {
    for (AbstractState* state : states_)
        if (state->get_LayerId() == layer && state->get_StateId() == stateId) return state;
    return nullptr;
}

AbstractState* AbstractStatesManager::GetCurrentState(int layer) const {
    const AbstractStateLayer* entry = FindLayer(layer);
    return entry ? entry->current : nullptr;
}

bool AbstractStatesManager::ChangeState(int layer, int stateId) {
    AbstractStateLayer* entry = FindLayer(layer);
    AbstractState* next = GetState(layer, stateId);
    if (!entry || !next || !next->Transitable()) return false;
    if (entry->current) entry->current->Exit();
    // Current before Enter: an entered state may hand over at once.
    entry->current = next;
    next->Enter();
    return true;
}

void AbstractStatesManager::ForgetStates() {
    states_.clear();
    layers_.clear();
}

void BaseStateSet::Register(AbstractStatesManager& manager) {
    for (AbstractState* state : {static_cast<AbstractState*>(&alive), static_cast<AbstractState*>(&dead),
                                 static_cast<AbstractState*>(&dying), static_cast<AbstractState*>(&rebirth),
                                 static_cast<AbstractState*>(&stand), static_cast<AbstractState*>(&move)})
        manager.RegState(state);
    manager.RegStateLayer(&liveLayer, 0);
    manager.RegStateLayer(&movementLayer, 0);
}

void BaseStatesManager::DoUpdate(float time) {
    AbstractStatesManager::DoUpdate(time);
    if (!owner) return;
    const int pending = command_.get_MountId();
    MountAbility* mount = owner->get_Mount();
    if (pending != 0 && (mount->get_mountId() != pending || owner->get_IsDelayHighStatus())) mount->SetRiding1(pending);
}

}  // namespace zt
