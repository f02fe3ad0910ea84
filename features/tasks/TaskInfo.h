#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/records/task.pb.h"

namespace zt {

class ConfTaskInfo;
class ConfTaskStoryItem;
class ConfCommitItem;
class ConfUseItem;
class ConfTrackInfo;

// One task of the player: its sheet row joined with the server's record.
// A ring task answers its running properties through its current stage,
// which the manager holds beside it.
class TaskInfo : public std::enable_shared_from_this<TaskInfo> {
public:
    static constexpr int TaskExecuteEvent = 8901;
    static constexpr int NoTrackCode = 50018;
    static constexpr int LeaveDungeonTextGroup = 3;
    static constexpr const char* LeaveDungeonTitleKey = "leave_dungeon_title";
    static constexpr const char* LeaveDungeonTextKey = "leave_dungeon_text";
    static constexpr const char* TaskPanelName = "UItask_panel";
    static constexpr const char* TaskDialogPanelName = "UItaskdialog_panel";

    explicit TaskInfo(const pb::PBTask& record);

    bool isEffect = false;
    bool statusChanged = false;
    bool isTrackTask = false;
    pb::PBTask taskData;
    // Null when the sheet has no row: an empty row answers the same.
    const ConfTaskInfo* taskConfig = nullptr;
    std::int32_t curIndex = 0;
    std::int32_t maxLoop = 0;

    bool IsLoopTask() const;
    std::int32_t id() const { return taskData.task_id(); }
    std::int32_t selfStatus() const { return taskData.task_status(); }
    std::int32_t subTaskId() const { return taskData.sub_task_id(); }
    std::int32_t curTaskId() const;
    std::int32_t status() const;
    std::int32_t type() const;
    std::int32_t groupId() const;
    std::string groupName() const;
    std::int32_t level() const;
    std::string name() const;
    // The sprite of the task's kind from the task settings; empty for the
    // kinds without one.
    std::string icon() const;
    std::string target() const;
    std::string description() const;
    std::int32_t acceptNpcId() const;
    std::int32_t acceptMapId() const;
    std::int32_t commitNpcId() const;
    std::int32_t commitMapId() const;
    const ConfTaskStoryItem* story() const;
    const ConfCommitItem* commitItemData() const;
    const ConfUseItem* useItemData() const;
    std::int32_t commitItemDialogId() const;
    bool isDirectAward() const;
    bool autoTrack() const;
    bool isTrackPath() const;
    const ConfTrackInfo* trackInfo() const;
    const pb::PBPropsList* awards() const;
    const google::protobuf::RepeatedPtrField<pb::PBTaskProgress>& progress() const { return taskData.progress(); }
    std::int32_t loopNum() const { return 0; }
    bool playCinemaFinished() const;
    void set_playCinemaFinished(bool value);

    std::int32_t GetCurProgressIndex() const;
    void UpdateTask(const pb::PBTask& record);
    std::int32_t GetTaskItemId() const;
    // The name as the task lists show it: the kind's style around the name
    // (a ring adds its pass), the status part, template values expanded;
    // withType adds the kind text and the accepted and acceptable parts.
    std::string GetTaskName(bool withType) const;
    // The name as an NPC's function list shows it.
    std::string GetTaskItemName() const;
    bool CanShowTrackUI() const;
    bool CanShowGuildTask() const;
    void SetProgress(std::int32_t index, std::int32_t loops) {
        curIndex = index;
        maxLoop = loops;
    }
    // --- running the task ---
    // After a server change: plays the accepted story or tracks the task.
    void HandleAutoTrack(bool force);
    void OnTaskTrack();
    void OnTaskTrack(std::int32_t branchId);
    // The one-tap run; the task panel's go buttons keep the mark that the
    // commit story has played, every other caller clears it.
    void ExecuteTask(bool keepCinemaFlag);
    // Runs asked for, for the panels that start tasks.
    int executeRequests = 0;
    void AcceptTaskTrack();
    void CommitTaskTrack();
    void TaskTargetTrack(const ConfTrackInfo* track);
    void BeginTaskTrack(std::int32_t mapId, std::int32_t npcId);
    void ExecuteBeginAction(std::int32_t mapId, std::int32_t npcId);
    void ExecuteAction(std::int32_t trackType, const std::vector<std::string>& fields);
    // The track text split at its colons; empty for an empty text.
    static std::vector<std::string> GetTrackArgs(const std::string& text);
    void LeaveDungeon();
    void GotoGuild(const std::vector<std::string>& fields);
    void ExecuteGuildAction(std::int32_t kind, std::int32_t targetId);
    bool IsCommitTrack() const;
    static bool IsNearest(std::int32_t mapId, std::int32_t npcId);
    // Plays the story of the current status and continues the task after it.
    void PlayCutscene();
    void ExecuteCutscene() { PlayCutscene(); }
    // From an NPC's panel: the NPC it was opened for is kept beside the run.
    void ExecuteCutscene(std::int32_t npcEntityId) {
        cutsceneNpcEntityId = npcEntityId;
        PlayCutscene();
    }
    std::int32_t cutsceneNpcEntityId = 0;
    void OnTaskDetailUI();
    void OnTaskUI() { OnTaskUI(0); }
    void OnTaskUI(std::int32_t chooseTaskId);
    void AcceptTask();
    void CommitTask(std::int32_t chooseTaskId);

private:
    // The stage of a ring task; null for any other task, for a missing
    // stage and for a ring that names itself.
    // A stage may be a history task made for the look-up, so callers hold it.
    std::shared_ptr<const TaskInfo> Stage() const;
    // The task whose running properties this one answers: itself, its
    // stage, or none (a ring whose stage is missing).
    std::shared_ptr<const TaskInfo> Running() const;
    // Each of these reads this task's own row and record only, so a stage
    // that is itself a ring can never lead into a cycle.
    std::int32_t OwnStatus() const { return taskData.task_status(); }
    std::int32_t OwnLevel() const;
    std::int32_t OwnProgressIndex() const;

    // A story or scene callback finds the task it was made for only while
    // that task is still the manager's.
    std::function<void(std::int32_t)> WhileCurrent(std::function<void(TaskInfo&, std::int32_t)> step);
    void ShowLeaveDungeonDialog();

    bool playCinemaFinished_ = false;
};

using TaskInfoPtr = std::shared_ptr<TaskInfo>;

}  // namespace zt
