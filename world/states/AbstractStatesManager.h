#pragma once

#include <array>

#include "world/states/AbstractStatesCommand.h"
#include "world/states/IState.h"
#include "world/states/IStateLayer.h"
#include "world/states/IStatesManager.h"
#include "world/states/StateConstants.h"

namespace zt {

class AbstractStateLayer;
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
    // What DoUpdate reads, a level of pointers per stage (0 to 2); a hint only.
    void PrefetchUpdate(int stage) const;
    CharacterEntity* get_Entity() const override { return Entity; }
    bool get_IsReady() const override { return IsReady; }
    int get_FrameTick() const override { return FrameTick; }
    AbstractStatesCommand* get_CommandBoard() const override { return CommandBoard; }
    float get_DeltaTime() const { return deltaTime; }
    void Dispose() override;

protected:
    std::array<IStateLayer*, StateConstants::LayerCount> layers{};
    // The same layers where they are AbstractStateLayers, whose frame then needs no dispatch.
    std::array<AbstractStateLayer*, StateConstants::LayerCount> baseLayers_{};
    float lastTime = 0;
    float deltaTime = 0;
    bool IsReady = false;
    int FrameTick = 0;
    CharacterEntity* Entity;
    AbstractStatesCommand* CommandBoard = nullptr;
    // Read on a change of state only: after what each frame reads.
    std::array<IState*, StateConstants::StateCount> states{};
};

}  // namespace zt
