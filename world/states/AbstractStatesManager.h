#pragma once

#include <array>
#include <cstdint>

#include "world/states/AbstractStatesCommand.h"
#include "world/states/IState.h"
#include "world/states/IStateLayer.h"
#include "world/states/IStatesManager.h"
#include "world/states/StateConstants.h"

namespace zt {

class AbstractState;
class AbstractStateLayer;
class BaseStateCommand;
class CharacterEntity;

// Base of every state machine. Layers and states sit in slots indexed by
// their ids; the concrete managers hold them in place for the character's
// life, so registering, changing and updating allocate nothing.
class AbstractStatesManager : public IStatesManager {
public:
    explicit AbstractStatesManager(CharacterEntity* owner) : Entity(owner) {}
    AbstractStatesManager(const AbstractStatesManager&) = delete;
    AbstractStatesManager& operator=(const AbstractStatesManager&) = delete;

    void Init() override;
    void InitStates() override {}
    void Reset() override;
    // Missing, out-of-range and already taken ids are ignored: the first wins.
    void RegStateLayer(IStateLayer* layer) override;
    void RegState(IState* state) override;
    IState* GetState(int id) const override;
    IStateLayer* GetStateLayer(int id) const override;
    bool IsStateInLayer(int stateId, int layerId) const override;
    IState* GetCurrentState(int layerId) const override;
    int GetCurrentStateId(int layerId) const override;
    int GetCurrentStateFromId(int layerId) const override;
    // Runs the command board, then layers 0 to 4 in order.
    void DoUpdate(float time) override;
    // What DoUpdate reads, a level of pointers per stage (0 to 1); a hint only.
    void PrefetchUpdate(int stage) const;
    // The current state of a layer this machine runs, where both are the
    // base kinds (AbstractStateLayer, AbstractState); null otherwise.
    AbstractState* FrameStateOf(int layerId) const {
        return static_cast<unsigned>(layerId) < frameStates_.size() ? frameStates_[static_cast<unsigned>(layerId)]
                                                                    : nullptr;
    }
    CharacterEntity* get_Entity() const override { return Entity; }
    bool get_IsReady() const override { return IsReady; }
    int get_FrameTick() const override { return FrameTick; }
    AbstractStatesCommand* get_CommandBoard() const override { return CommandBoard; }
    float get_DeltaTime() const { return deltaTime; }
    void Dispose() override;

protected:
    // What the frame reads comes first. Each registered layer's current
    // state and lock are copied here by the layer on every change, so that
    // the frame reads no layer object.
    std::array<AbstractState*, StateConstants::LayerCount> frameStates_{};
    float lastTime = 0;
    float deltaTime = 0;
    int FrameTick = 0;
    bool IsReady = false;
    // Layers whose frame runs through their own DoUpdate: not an
    // AbstractStateLayer, or holding a state that is not an AbstractState.
    std::uint8_t ownFrameLayers_ = 0;
    // Layers with a frame to run: those above, and those with a current
    // state and no lock. The frame skips the others without reading them.
    std::uint8_t runLayers_ = 0;
    AbstractStatesCommand* CommandBoard = nullptr;
    CharacterEntity* Entity;
    std::array<IStateLayer*, StateConstants::LayerCount> layers{};
    // Read on a change of state only: after what each frame reads.
    std::array<IState*, StateConstants::StateCount> states{};

private:
    friend class AbstractStateLayer;
    friend class BaseStatesManager;
    // The board of a BaseStatesManager, set by it before the states it holds
    // are made: each state asks for it in its constructor, which a cast
    // through the manager's class tree made the larger part of building one.
    BaseStateCommand* baseCommand_ = nullptr;
    // Copies what the frame needs of a layer this machine registered and runs.
    void SyncLayerFrame(const AbstractStateLayer& layer);
};

}  // namespace zt
