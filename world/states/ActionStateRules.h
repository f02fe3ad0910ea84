#pragma once

namespace zt {

class AbstractStateLayer;
class BaseActionState;
class BaseStateCommand;
class IStatesManager;
class MoveAbility;

// What the player's and the NPCs' action states decide alike.
struct ActionStateRules {
    static constexpr int NoAnimation = 9997;

    // The idle or movement type the free state shows: walk (3) or run (1)
    // while moving, idle (0) after a type 0 or 11 else stand (5) while
    // standing, nothing otherwise.
    static int FreeAnimationType(int movementStateId, const MoveAbility* movement, int lastCommandType);
    // Hug while standing (110) or moving (111), nothing otherwise.
    static int HugAnimationType(int movementStateId);
    // A hug replays when the movement state changed or the type shown is no
    // longer the board's current one.
    static void HugFrame(BaseActionState& state, const IStatesManager* manager, int& lastMovementStateId);
    // A different skill waits on the board while one is shown: forget it, so
    // the next frame plays the new one without leaving the casting state.
    // Once per waiting skill: a player's cast replays the board's current
    // type, so while a skill its level keeps waiting a second switch would
    // restart the running cast every frame and it would never end.
    static void SkillSwitch(BaseActionState& state, int& shownType, int& switchedFor);
    // After the layers ran: a request served by no action state of the
    // machine left the action layer without an active state, and the
    // character would freeze. The request is dropped and the layer takes its
    // initial state (free) back; a change to free would be a no-op, as the
    // layer still names the state it left.
    static void KeepActionLayerServed(const IStatesManager& manager, BaseStateCommand& command,
                                      AbstractStateLayer& actionLayer);
};

}  // namespace zt
