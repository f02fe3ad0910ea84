/*
 * Runs a character's layers of states, one current state per layer. DoUpdate first updates the
 * command board, then walks the layers in id order and gives each current state its PrepareFrame
 * and, if still active, its OnFrame. It works from copies: frameStates_ holds the current states,
 * and two bit masks say which layers have a frame and which run it themselves. SyncLayerFrame
 * keeps these copies true, so it has to follow each change of a layer's current state or lock.
 */
#include "world/states/AbstractStatesManager.h"

#include <bit>

#include "platform/engine/Time.h"
#include "world/states/AbstractState.h"
#include "world/states/AbstractStateLayer.h"

namespace zt {

namespace {
// Negative ids read as large unsigned values, as the slots are indexed.
bool InRange(int id, int count) { return static_cast<unsigned>(id) < static_cast<unsigned>(count); }
}  // namespace

// The board is made before InitStates, so that states built there can find it. IsReady comes last:
// until then DoUpdate only notes the time.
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
    // A layer already run by another machine keeps its frame to itself here.
    AbstractStateLayer* base = layer->AsAbstractStateLayer();
    // A claimed layer is run from the copies. Any other gets both bits, so DoUpdate calls the
    // layer's own DoUpdate, and its frameStates_ slot stays null, which sends the getters to the
    // layer itself.
    if (base && (!base->frameManager_ || base->frameManager_ == this)) {
        base->frameManager_ = this;
        SyncLayerFrame(*base);
    } else {
        ownFrameLayers_ |= static_cast<std::uint8_t>(1u << id);
        runLayers_ |= static_cast<std::uint8_t>(1u << id);
    }
}

void AbstractStatesManager::SyncLayerFrame(const AbstractStateLayer& layer) {
    const int id = layer.LayerId;
    // Only the layer that holds the slot may write the copies; one turned away at registration
    // would overwrite those of the first.
    if (!InRange(id, StateConstants::LayerCount) || layers[static_cast<unsigned>(id)] != &layer) return;
    const auto bit = static_cast<std::uint8_t>(1u << id);
    frameStates_[static_cast<unsigned>(id)] = layer.currentBase_;
    const bool ownFrame = layer.CurrentState && !layer.currentBase_;
    ownFrameLayers_ = ownFrame ? ownFrameLayers_ | bit : ownFrameLayers_ & ~bit;
    // A lock takes a layer with a base state out of the frame. A layer with its own frame keeps
    // its bit even when locked, since its own DoUpdate is called regardless.
    const bool runs = ownFrame || (layer.currentBase_ && !layer.IsLocked);
    runLayers_ = runs ? runLayers_ | bit : runLayers_ & ~bit;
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

// The current states answer from the frame's copy where there is one, so
// that the states asking in their frames read no layer either.
IState* AbstractStatesManager::GetCurrentState(int layerId) const {
    if (AbstractState* state = FrameStateOf(layerId)) return state;
    const IStateLayer* layer = GetStateLayer(layerId);
    return layer ? layer->get_CurrentState() : nullptr;
}

int AbstractStatesManager::GetCurrentStateId(int layerId) const {
    if (const AbstractState* state = FrameStateOf(layerId)) return state->get_StateId();
    const IStateLayer* layer = GetStateLayer(layerId);
    return layer ? layer->get_CurrentStateID() : StateConstants::NoState;
}

int AbstractStatesManager::GetCurrentStateFromId(int layerId) const {
    if (const AbstractState* state = FrameStateOf(layerId)) return state->get_StateFromId();
    const IStateLayer* layer = GetStateLayer(layerId);
    return layer ? layer->get_CurrentStateFromID() : StateConstants::NoState;
}

void AbstractStatesManager::DoUpdate(float time) {
    if (!IsReady) {
        lastTime = time;
        return;
    }
    // The board runs before deltaTime and FrameTick move on, so during its update both still hold
    // the previous frame's values.
    if (CommandBoard) CommandBoard->DoUpdate(time);
    deltaTime = time - lastTime;
    lastTime = time;
    ++FrameTick;
    for (unsigned i = 0; i < frameStates_.size(); ++i) {
        // Read again at each layer: a frame may change or lock a later one.
        const unsigned later = runLayers_ >> i;
        // No bit is left at or above i, so the frame is done. The test also keeps countr_zero from
        // a zero, whose result would index past the arrays.
        if (!later) break;
        // Jumps to the next layer with a frame. With runLayers_ 20 (bits 2 and 4), i goes from 0
        // to 2; after that layer the loop makes it 3, 20 >> 3 is 2, and i becomes 4.
        i += static_cast<unsigned>(std::countr_zero(later));
        const auto bit = static_cast<std::uint8_t>(1u << i);
        if (ownFrameLayers_ & bit) {
            layers[i]->DoUpdate(time, deltaTime, 0);
            continue;
        }
        // Not null: without the own-frame bit, the run bit is set only for a layer whose
        // currentBase_ exists.
        AbstractState* state = frameStates_[i];
        state->ActiveCurrentFrame(time);
        state->PrepareFrame(time, deltaTime, 0);
        // PrepareFrame may have changed the state: the new one may run at once.
        if (ownFrameLayers_ & bit) {
            // The bit was clear before PrepareFrame, so the state was changed to one that is no
            // AbstractState. SyncLayerFrame sets the bit only with a CurrentState, hence no null
            // test.
            IState* current = layers[i]->get_CurrentState();
            if (current->get_Active() && current->get_FrameActive()) current->OnFrame(time, deltaTime, 0);
        } else if ((state = frameStates_[i]) && state->get_Active() && state->get_FrameActive()) {
            // A lock set during PrepareFrame does not stop this call; it counts from the next look
            // at runLayers_.
            state->OnFrame(time, deltaTime, 0);
        }
    }
}

// Stage 1 already reads the manager's own fields to find the states and the board, so it pays off
// only once the lines asked for in stage 0 have arrived.
void AbstractStatesManager::PrefetchUpdate(int stage) const {
    if (stage == 0) {
        __builtin_prefetch(this);
        __builtin_prefetch(&CommandBoard);
        return;
    }
    for (const AbstractState* state : frameStates_) {
        // A state's frame reads past its base part.
        if (state)
            for (int line = 0; line < 3; ++line) __builtin_prefetch(reinterpret_cast<const char*>(state) + 64 * line);
    }
    if (CommandBoard) __builtin_prefetch(CommandBoard);
}

void AbstractStatesManager::Dispose() {
    for (IStateLayer*& layer : layers) {
        if (!layer) continue;
        layer->set_Owner(nullptr);
        // A layer claimed by another manager keeps its link to that one.
        if (AbstractStateLayer* base = layer->AsAbstractStateLayer(); base && base->frameManager_ == this)
            base->frameManager_ = nullptr;
        layer = nullptr;
    }
    // Without copies and bits a later DoUpdate runs no layer, so no disposed state is reached
    // through them.
    frameStates_.fill(nullptr);
    runLayers_ = ownFrameLayers_ = 0;
    for (IState*& state : states) {
        if (state) state->Dispose();
        state = nullptr;
    }
}

}  // namespace zt
