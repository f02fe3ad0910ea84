#pragma once

#include <memory>

#include "world/states/BaseStateCommand.h"

namespace zt {

class CharacterEntity;

// Base of every state machine of a character: set up once, run every frame.
class AbstractStatesManager {
public:
    explicit AbstractStatesManager(CharacterEntity* owner) : owner(owner) {}
    virtual ~AbstractStatesManager() = default;
    virtual void Init() { inited = true; }
    virtual void DoUpdate(float /*time*/) { ++updates; }

    CharacterEntity* owner;
    bool inited = false;
    int updates = 0;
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

private:
    // Held in place: one per character, made and dropped with it.
    BaseStateCommand command_;
};

// The default state machine of a character; the kinds bring their own. Its
// states come with the behaviour states.
class SimpleStatesManager : public BaseStatesManager {
public:
    using BaseStatesManager::BaseStatesManager;
};

}  // namespace zt
