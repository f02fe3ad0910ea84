#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
class TaskInfo {
public:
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
    bool CanShowTrackUI() const;
    bool CanShowGuildTask() const;
    void SetProgress(std::int32_t index, std::int32_t loops) {
        curIndex = index;
        maxLoop = loops;
    }
    // Starts the task's automatic tracking when forced or when its status
    // changed; running a task belongs to task execution, which is not built
    // yet, so nothing is started here.
    void HandleAutoTrack(bool force);
    // Runs the task at once (the bag's task items); task execution is not
    // built yet, so this counts the runs asked for.
    void ExecuteTask(bool automatic) {
        (void)automatic;
        ++executeRequests;
    }
    int executeRequests = 0;
    void ExecuteCutscene(std::int32_t npcEntityId) { cutsceneNpcEntityId = npcEntityId; }
    std::int32_t cutsceneNpcEntityId = 0;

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

    bool playCinemaFinished_ = false;
};

using TaskInfoPtr = std::shared_ptr<TaskInfo>;

}  // namespace zt
