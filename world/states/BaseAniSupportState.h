#pragma once

#include <string>

#include "world/states/AbstractState.h"

namespace zt {

class BaseStateCommand;
class ConfFSMStateInfo;

// Base of every live and action state: plays the configured animation of a
// state type and remembers what it showed since it was entered.
class BaseAniSupportState : public AbstractState {
public:
    BaseAniSupportState(CharacterEntity* owner, AbstractStatesManager* manager, int layer, int stateId);

    // Forgets the animation shown before.
    void PrepareEnter(float time) override;
    // Plays the configured animation of stateType (its riding form at
    // rideIndex when the table has one); false when nothing new was played.
    bool PlayAction(int stateType, int rideIndex, bool force, float durationMs);
    // The next frame plays again.
    void ForceResetAni() { IsAniPlayed = false; }

    int get_CurActionStateId() const { return CurActionStateId; }
    const ConfFSMStateInfo* get_CurActionStateInfo() const { return CurActionStateInfo; }
    const std::string& get_CurAniName() const { return CurAniName; }
    bool get_IsAniPlayed() const { return IsAniPlayed; }
    BaseStateCommand* get_Command() const { return command; }

protected:
    BaseStateCommand* command;
    int CurActionStateId = -1;
    bool hasDuration = false;
    bool IsAniPlayed = false;
    const ConfFSMStateInfo* CurActionStateInfo = nullptr;
    float aniEndTime = 0;
    // Set only when an animation plays: after what each frame reads.
    std::string CurAniName;
};

}  // namespace zt
