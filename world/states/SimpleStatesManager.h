#pragma once

#include <memory>
#include <vector>

#include "world/states/AbstractState.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/StandState.h"

namespace zt {

class CharacterEntity;

// Base of every state machine of a character: set up once, run every frame.
// States and layers are registered by the kinds (InitStates) and owned by
// them; each layer enters its default state when the machine is set up and
// runs its current state once a frame.
class AbstractStatesManager {
public:
    explicit AbstractStatesManager(CharacterEntity* owner) : owner(owner) {}
    virtual ~AbstractStatesManager() = default;
    AbstractStatesManager(const AbstractStatesManager&) = delete;
    AbstractStatesManager& operator=(const AbstractStatesManager&) = delete;

    virtual void Init();
    virtual void DoUpdate(float time);
    virtual void InitStates() {}

    void RegState(AbstractState* state) { states_.push_back(state); }
    void RegStateLayer(AbstractStateLayer* layer, int /*flags*/) { layers_.push_back(layer); }
    AbstractState* GetState(int layer, int stateId) const;
    // The layer's current state; null for a layer not registered or not entered.
    AbstractState* GetCurrentState(int layer) const;
    // Leaves the layer's current state and enters the one with that id;
    // false when there is no such state or it is not transitable now.
    bool ChangeState(int layer, int stateId);
    const std::vector<AbstractState*>& get_States() const { return states_; }

    CharacterEntity* owner;
    bool inited = false;
    int updates = 0;

protected:
    // Forgets the states and layers (their owner frees them).
    void ForgetStates();

private:
    AbstractStateLayer* FindLayer(int layer) const;

    std::vector<AbstractState*> states_;
    std::vector<AbstractStateLayer*> layers_;
};

// A state machine with a command front.
class BaseStatesManager : public AbstractStatesManager {
public:
    explicit BaseStatesManager(CharacterEntity* owner)
        : AbstractStatesManager(owner), command_(owner) {}
    BaseStateCommand* get_StatesCommand() { return &command_; }
    // The free state's part so far: a mount id the entity left pending in
    // the command is applied to its mount part.
    void DoUpdate(float time) override;
    virtual void Dispose() { ForgetStates(); }

private:
    // Held in place: one per character, made and dropped with it.
    BaseStateCommand command_;
};

// The live and moving states and their two layers, held in place by the
// machines that use exactly these.
struct BaseStateSet {
    BaseStateSet(CharacterEntity* owner, AbstractStatesManager* manager)
        : alive(owner, manager),
          dead(owner, manager),
          dying(owner, manager),
          rebirth(owner, manager),
          stand(owner, manager),
          move(owner, manager) {}
    // In the order the machines register them.
    void Register(AbstractStatesManager& manager);

    AliveState alive;
    DeadState dead;
    DyingState dying;
    RebirthState rebirth;
    StandState stand;
    MoveState move;
    BaseLiveLayer liveLayer;
    BaseMovementLayer movementLayer;
};

// The default state machine of a character (gifts, pickups, portals and
// whatever brings no machine of its own): living and moving only.
class SimpleStatesManager : public BaseStatesManager {
public:
    explicit SimpleStatesManager(CharacterEntity* owner) : BaseStatesManager(owner), states_(owner, this) {}
    void InitStates() override { states_.Register(*this); }
    void Dispose() override {
        BaseStatesManager::Dispose();
        owner = nullptr;
    }

private:
    BaseStateSet states_;
};

}  // namespace zt
