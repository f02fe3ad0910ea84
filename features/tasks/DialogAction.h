#pragma once

#include <cstdint>

#include "world/ai/BaseAIAction.h"

namespace zt {

// What happens when a task walk arrives. Each runs its step only when the
// player arrived; an interrupted or failed walk does nothing.

// At a task NPC: a main task not yet accepted, or any completed task, plays
// its story there; otherwise the NPC's function panel offers its tasks.
class DialogAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;
    void StopDialog();

    std::int32_t TaskId = 0;
    std::int32_t NpcId = 0;
};

// At the NPC that takes the task's items: the hand-in panel opens.
class CommitItemAction : public BaseAIAction {
public:
    static constexpr const char* SubmitItemPanelName = "UImission_submit_item_panel";
    void Execute(bool arrived) override;
    void StopToCommitItem();

    std::int32_t taskId = 0;
};

// At the spot where the task's item is used: the bag offers the item.
class UseItemAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;
    void StopToUseItem();

    std::int32_t ItemId = 0;
};

// At a dungeon entrance: the player stands still and the entry is asked for.
class DungeonAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;
    void StopToEnterDungeon();

    std::int32_t dungeonId = 0;
};

// Team following shares the form and does nothing on arrival.
class FollowAction : public BaseAIAction {
public:
    void StopToFollow() {}
};

// At a solo challenge's NPC: the server is told to start the challenge.
class SoloAction : public BaseAIAction {
public:
    void Execute(bool arrived) override;

    std::int32_t taskId = 0;
};

}  // namespace zt
