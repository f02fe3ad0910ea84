#pragma once

#include <cstdint>

#include "world/ai/BaseAIAction.h"

namespace zt {

class CharacterEntity;

// The AI controller's own actions; the task actions live with the tasks
// (features/tasks/DialogAction.h), the plain walk in world/movement/MoveAction.h.

// In cast range: the skill is used.
class AttackAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;

    std::int32_t SkillID = 0;
    CharacterEntity* entity = nullptr;
};

// Where a task fights: auto fight starts and the HUD's fight button shows it.
class AutoFightAction : public BaseAIAction {
public:
    static constexpr int HudToggleEvent = 51;
    static constexpr const char* ButtonGroupName = "autofight";
    void Execute(bool arrived) override;
};

// At a gather point: automatic gathering is switched on.
class GatherAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;

    std::int32_t npcId = 0;
};

// At an NPC: its interaction opens with the function asked for.
class TalkAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;

    std::int32_t npcId = 0;
    std::int32_t funcId = 0;
};

// At the goal: the line is asked for again (nothing is sent once it is the current one).
class ChangeLineAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;
};

// At an NPC: a cutscene plays.
class CinemaAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;
    void StopToTalk();

    std::int32_t npcId = 0;
    std::int32_t cinemaId = 0;
};

}  // namespace zt
