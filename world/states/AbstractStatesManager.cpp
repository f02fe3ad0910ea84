#include "world/states/AbstractStatesManager.h"

#include "platform/engine/Time.h"
#include "world/states/AbstractStateLayer.h"

namespace zt {

namespace {
// Negative ids read as large unsigned values, as the slots are indexed.
bool InRange(int id, int count) { return static_cast<unsigned>(id) < static_cast<unsigned>(count); }
}  // namespace

void AbstractStatesManager::Init() {
    FrameTick = 0;
    CommandBoard = InitStateCommand();
    InitStates();
    lastTime = engine::Time::time();
    Reset();
    IsReady = true;
}

void AbstractStatesManager::Reset() {
    if (CommandBoard) CommandBoard->Reset();
    for (IStateLayer* layer : layers)
        if (layer) layer->Reset();
}

void AbstractStatesManager::RegStateLayer(IStateLayer* layer) {
    if (!layer || !InRange(layer->get_LayerId(), StateConstants::LayerCount)) return;
    const auto id = static_cast<unsigned>(layer->get_LayerId());
    if (layers[id]) return;
    layers[id] = layer;
    baseLayers_[id] = dynamic_cast<AbstractStateLayer*>(layer);
}

void AbstractStatesManager::RegState(IState* state) {
    if (!state || !InRange(state->get_StateId(), StateConstants::StateCount)) return;
    IState*& slot = states[static_cast<unsigned>(state->get_StateId())];
    if (!slot) slot = state;
}

IState* AbstractStatesManager::GetState(int id) const {
    return InRange(id, StateConstants::StateCount) ? states[static_cast<unsigned>(id)] : nullptr;
}

IStateLayer* AbstractStatesManager::GetStateLayer(int id) const {
    return InRange(id, StateConstants::LayerCount) ? layers[static_cast<unsigned>(id)] : nullptr;
}

bool AbstractStatesManager::IsStateInLayer(int stateId, int layerId) const {
    const IState* state = GetState(stateId);
    return state && state->get_LayerId() == layerId;
}

IState* AbstractStatesManager::GetCurrentState(int layerId) const {
    const IStateLayer* layer = GetStateLayer(layerId);
    return layer ? layer->get_CurrentState() : nullptr;
}

int AbstractStatesManager::GetCurrentStateId(int layerId) const {
    const IStateLayer* layer = GetStateLayer(layerId);
    return layer ? layer->get_CurrentStateID() : StateConstants::NoState;
}

int AbstractStatesManager::GetCurrentStateFromId(int layerId) const {
    const IStateLayer* layer = GetStateLayer(layerId);
    return layer ? layer->get_CurrentStateFromID() : StateConstants::NoState;
}

void AbstractStatesManager::DoUpdate(float time) {
    if (!IsReady) {
        lastTime = time;
        return;
    }
    if (CommandBoard) CommandBoard->DoUpdate(time);
    deltaTime = time - lastTime;
    lastTime = time;
    ++FrameTick;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (AbstractStateLayer* layer = baseLayers_[i])
            layer->DoUpdate(time, deltaTime, 0);
        else if (layers[i])
            layers[i]->DoUpdate(time, deltaTime, 0);
    }
}

void AbstractStatesManager::PrefetchUpdate(int stage) const {
    if (stage == 0) {
        __builtin_prefetch(this);
        __builtin_prefetch(&layers);
        __builtin_prefetch(&baseLayers_);
        __builtin_prefetch(&IsReady);
        __builtin_prefetch(&CommandBoard);
        return;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const IStateLayer* layer = layers[i];
        if (!layer) continue;
        if (stage == 1) {
            __builtin_prefetch(layer);
            __builtin_prefetch(reinterpret_cast<const char*>(layer) + 48);
        } else if (const IState* state =
                       baseLayers_[i] ? baseLayers_[i]->get_CurrentState() : layer->get_CurrentState()) {
            // A state's frame reads past its base part.
            for (int line = 0; line < 3; ++line) __builtin_prefetch(reinterpret_cast<const char*>(state) + 64 * line);
        }
    }
    if (stage == 1 && CommandBoard) __builtin_prefetch(CommandBoard);
}

void AbstractStatesManager::Dispose() {
    for (IStateLayer*& layer : layers) {
        if (layer) layer->set_Owner(nullptr);
        layer = nullptr;
    }
    baseLayers_.fill(nullptr);
    for (IState*& state : states) {
        if (state) state->Dispose();
        state = nullptr;
    }
}

}  // namespace zt
