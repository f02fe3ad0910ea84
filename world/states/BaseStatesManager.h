#pragma once

#include "world/states/AbstractStatesManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

// A state machine whose command board is a BaseStateCommand. The board is
// held in place from construction, so the states a concrete manager holds
// can take it in their constructors.
class BaseStatesManager : public AbstractStatesManager {
public:
    explicit BaseStatesManager(CharacterEntity* owner);
    AbstractStatesCommand* InitStateCommand() override { return &StatesCommand; }
    BaseStateCommand* get_StatesCommand() { return &StatesCommand; }
    // The machine's board, none for a machine without a BaseStateCommand.
    static BaseStateCommand* CommandOf(AbstractStatesManager* manager);
    // Until the free action state applies it, a mount id the entity left
    // pending on the board is applied to its mount part after the layers ran.
    void DoUpdate(float time) override;
    void Dispose() override;

private:
    BaseStateCommand StatesCommand;
};

}  // namespace zt
