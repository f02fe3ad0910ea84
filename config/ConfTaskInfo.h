#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfJianHunConfig.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "platform/engine/Vector3.h"
#include "protocol/enums/task.pb.h"

// Task configuration records.
namespace zt {

// configuration enumeration (type of ConfTaskBaseProperty::task_diff). Fields of this type are stored as int32 so any stored value survives.
enum class ETaskLevelType : std::int32_t {
    EASY = 0,
    NORMAL = 1,
    DIFFICULTY = 2,
};
// Member name, or the number for a value without a member.
std::string ETaskLevelTypeName(std::int32_t value);

// configuration enumeration (type of ConfTrackInfo::track_type). Fields of this type are stored as int32 so any stored value survives.
enum class ETrackType : std::int32_t {
    Talk = 1,
    Attack = 2,
    Gather = 3,
    UseItem = 4,
    Solo = 5,
    CommitItem = 6,
    Dungeon = 7,
    OpenUI = 8,
    OpenUI2 = 9,
    Guild = 10,
    Move = 11,
    Attack2 = 12,
    Story = 13,
};
// Member name, or the number for a value without a member.
std::string ETrackTypeName(std::int32_t value);

// configuration enumeration (type of ConfTaskStoryItem::type). Fields of this type are stored as int32 so any stored value survives.
enum class EStoryType : std::int32_t {
    Dialog = 1,
    Cinema = 2,
};
// Member name, or the number for a value without a member.
std::string EStoryTypeName(std::int32_t value);

// Nested record (an entry of ConfTaskInfo::award).
class ConfTaskAward : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskAward, ConfRecord)
public:
    std::int32_t accept_award() const { return acceptAward_; }
    void set_accept_award(std::int32_t v) { acceptAward_ = v; }
    std::int32_t commit_award() const { return commitAward_; }
    void set_commit_award(std::int32_t v) { commitAward_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t acceptAward_ = 0;
    std::int32_t commitAward_ = 0;
};

// Nested record (the value of ConfTaskInfo::base_property). Tag 8 is not used. Tags 20 to 22 are declared between tags 2 and 4; the table gives the declaration order.
class ConfTaskBaseProperty : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskBaseProperty, ConfRecord)
public:
    std::int32_t task_type() const { return taskType_; }
    void set_task_type(std::int32_t v) { taskType_ = v; }
    // Typed view; the stored number may name no member.
    pb::ETaskType task_type_enum() const { return static_cast<pb::ETaskType>(taskType_); }
    const std::string& _task_name() const { return taskName_; }
    void set__task_name(std::string v) { taskName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string task_name() const { return taskNameText_.Get(taskName_); }
    void set_task_name(std::string v) { taskName_ = std::move(v); }
    const std::string& _task_target_init() const { return taskTargetInit_; }
    void set__task_target_init(std::string v) { taskTargetInit_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string task_target_init() const { return taskTargetInitText_.Get(taskTargetInit_); }
    void set_task_target_init(std::string v) { taskTargetInit_ = std::move(v); }
    const std::string& _task_target() const { return taskTarget_; }
    void set__task_target(std::string v) { taskTarget_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string task_target() const { return taskTargetText_.Get(taskTarget_); }
    void set_task_target(std::string v) { taskTarget_ = std::move(v); }
    const std::string& _task_target_complete() const { return taskTargetComplete_; }
    void set__task_target_complete(std::string v) { taskTargetComplete_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string task_target_complete() const { return taskTargetCompleteText_.Get(taskTargetComplete_); }
    void set_task_target_complete(std::string v) { taskTargetComplete_ = std::move(v); }
    const std::string& _task_target_commited() const { return taskTargetCommited_; }
    void set__task_target_commited(std::string v) { taskTargetCommited_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string task_target_commited() const { return taskTargetCommitedText_.Get(taskTargetCommited_); }
    void set_task_target_commited(std::string v) { taskTargetCommited_ = std::move(v); }
    const std::string& _task_desc() const { return taskDesc_; }
    void set__task_desc(std::string v) { taskDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string task_desc() const { return taskDescText_.Get(taskDesc_); }
    void set_task_desc(std::string v) { taskDesc_ = std::move(v); }
    const std::string& _task_award() const { return taskAward_; }
    void set__task_award(std::string v) { taskAward_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string task_award() const { return taskAwardText_.Get(taskAward_); }
    void set_task_award(std::string v) { taskAward_ = std::move(v); }
    bool isshow_task() const { return isshowTask_; }
    void set_isshow_task(bool v) { isshowTask_ = v; }
    std::int32_t group_id() const { return groupId_; }
    void set_group_id(std::int32_t v) { groupId_ = v; }
    std::int32_t task_diff() const { return taskDiff_; }
    void set_task_diff(std::int32_t v) { taskDiff_ = v; }
    // Typed view; the stored number may name no member.
    ETaskLevelType task_diff_enum() const { return static_cast<ETaskLevelType>(taskDiff_); }
    std::int32_t suggest_level() const { return suggestLevel_; }
    void set_suggest_level(std::int32_t v) { suggestLevel_ = v; }
    std::int32_t suggest_battle() const { return suggestBattle_; }
    void set_suggest_battle(std::int32_t v) { suggestBattle_ = v; }
    std::int32_t accept_npc_id() const { return acceptNpcId_; }
    void set_accept_npc_id(std::int32_t v) { acceptNpcId_ = v; }
    std::int32_t accept_map_id() const { return acceptMapId_; }
    void set_accept_map_id(std::int32_t v) { acceptMapId_ = v; }
    std::int32_t commit_npc_id() const { return commitNpcId_; }
    void set_commit_npc_id(std::int32_t v) { commitNpcId_ = v; }
    std::int32_t commit_map_id() const { return commitMapId_; }
    void set_commit_map_id(std::int32_t v) { commitMapId_ = v; }
    bool cancelable() const { return cancelable_; }
    void set_cancelable(bool v) { cancelable_ = v; }
    bool repeatable() const { return repeatable_; }
    void set_repeatable(bool v) { repeatable_ = v; }
    std::int32_t open_level() const { return openLevel_; }
    void set_open_level(std::int32_t v) { openLevel_ = v; }
    const std::string& _accept_desc() const { return acceptDesc_; }
    void set__accept_desc(std::string v) { acceptDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string accept_desc() const { return acceptDescText_.Get(acceptDesc_); }
    void set_accept_desc(std::string v) { acceptDesc_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t taskType_ = 0;
    std::string taskName_;
    LocalizedText taskNameText_;
    std::string taskTargetInit_;
    LocalizedText taskTargetInitText_;
    std::string taskTarget_;
    LocalizedText taskTargetText_;
    std::string taskTargetComplete_;
    LocalizedText taskTargetCompleteText_;
    std::string taskTargetCommited_;
    LocalizedText taskTargetCommitedText_;
    std::string taskDesc_;
    LocalizedText taskDescText_;
    std::string taskAward_;
    LocalizedText taskAwardText_;
    bool isshowTask_ = false;
    std::int32_t groupId_ = 0;
    std::int32_t taskDiff_ = 0;
    std::int32_t suggestLevel_ = 0;
    std::int32_t suggestBattle_ = 0;
    std::int32_t acceptNpcId_ = 0;
    std::int32_t acceptMapId_ = 0;
    std::int32_t commitNpcId_ = 0;
    std::int32_t commitMapId_ = 0;
    bool cancelable_ = false;
    bool repeatable_ = false;
    std::int32_t openLevel_ = 0;
    std::string acceptDesc_;
    LocalizedText acceptDescText_;
};

// Nested record (the three fields of ConfTaskStory).
class ConfTaskStoryItem : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskStoryItem, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    EStoryType type_enum() const { return static_cast<EStoryType>(type_); }
    std::int32_t story_id() const { return storyId_; }
    void set_story_id(std::int32_t v) { storyId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t storyId_ = 0;
};

// Nested record (the value of ConfTaskInfo::story).
class ConfTaskStory : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskStory, ConfRecord)
public:
    // Null when the row carries none.
    const ConfTaskStoryItem* preaccept_story() const { return preacceptStory_ ? &*preacceptStory_ : nullptr; }
    bool has_preaccept_story() const { return preacceptStory_.has_value(); }
    ConfTaskStoryItem* mutable_preaccept_story() {
        if (!preacceptStory_) preacceptStory_.emplace();
        return &*preacceptStory_;
    }
    // Null when the row carries none.
    const ConfTaskStoryItem* accepted_story() const { return acceptedStory_ ? &*acceptedStory_ : nullptr; }
    bool has_accepted_story() const { return acceptedStory_.has_value(); }
    ConfTaskStoryItem* mutable_accepted_story() {
        if (!acceptedStory_) acceptedStory_.emplace();
        return &*acceptedStory_;
    }
    // Null when the row carries none.
    const ConfTaskStoryItem* precommit_story() const { return precommitStory_ ? &*precommitStory_ : nullptr; }
    bool has_precommit_story() const { return precommitStory_.has_value(); }
    ConfTaskStoryItem* mutable_precommit_story() {
        if (!precommitStory_) precommitStory_.emplace();
        return &*precommitStory_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfTaskStoryItem> preacceptStory_;
    std::optional<ConfTaskStoryItem> acceptedStory_;
    std::optional<ConfTaskStoryItem> precommitStory_;
};

// Nested record (an entry of ConfTaskInfo::track).
class ConfTrackInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfTrackInfo, ConfRecord)
public:
    std::int32_t track_type() const { return trackType_; }
    void set_track_type(std::int32_t v) { trackType_ = v; }
    // Typed view; the stored number may name no member.
    ETrackType track_type_enum() const { return static_cast<ETrackType>(trackType_); }
    const std::string& track_args() const { return trackArgs_; }
    void set_track_args(std::string v) { trackArgs_ = std::move(v); }
    std::int32_t item_id() const { return itemId_; }
    void set_item_id(std::int32_t v) { itemId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t trackType_ = 0;
    std::string trackArgs_;
    std::int32_t itemId_ = 0;
};

// Nested record (the value of ConfTaskInfo::use_item).
class ConfUseItem : public ConfRecord {
    ZT_CONF_RECORD(ConfUseItem, ConfRecord)
public:
    std::int32_t item_id() const { return itemId_; }
    void set_item_id(std::int32_t v) { itemId_ = v; }
    const std::vector<float>& _position() const { return position_; }
    std::vector<float>* mutable__position() { return &position_; }
    // Exactly 3 stored values give the vector; any other count the zero vector.
    engine::Vector3 position() const { return position_.size() == 3 ? engine::Vector3{position_[0], position_[1], position_[2]} : engine::Vector3{}; }
    void set_position(const engine::Vector3& v) { position_ = {v.x, v.y, v.z}; }
    float distance() const { return distance_; }
    void set_distance(float v) { distance_ = v; }
    std::int32_t map_id() const { return mapId_; }
    void set_map_id(std::int32_t v) { mapId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t itemId_ = 0;
    std::vector<float> position_;
    float distance_ = 0;
    std::int32_t mapId_ = 0;
};

// Sheet row (base PBIEntitySheet, tags 1-2 in the base; the row id is the task id). Tag 12 is not used.
class ConfTaskInfo : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfTaskInfo, PBIEntitySheet)
public:
    // Null when the row carries none.
    const ConfTaskBaseProperty* base_property() const { return baseProperty_ ? &*baseProperty_ : nullptr; }
    bool has_base_property() const { return baseProperty_.has_value(); }
    ConfTaskBaseProperty* mutable_base_property() {
        if (!baseProperty_) baseProperty_.emplace();
        return &*baseProperty_;
    }
    const std::vector<ConfTrackInfo>& track() const { return track_; }
    std::vector<ConfTrackInfo>* mutable_track() { return &track_; }
    // Null when the row carries none.
    const ConfTaskStory* story() const { return story_ ? &*story_ : nullptr; }
    bool has_story() const { return story_.has_value(); }
    ConfTaskStory* mutable_story() {
        if (!story_) story_.emplace();
        return &*story_;
    }
    bool is_loop_task() const { return isLoopTask_; }
    void set_is_loop_task(bool v) { isLoopTask_ = v; }
    std::int32_t commititem_dialog_id() const { return commititemDialogId_; }
    void set_commititem_dialog_id(std::int32_t v) { commititemDialogId_ = v; }
    bool is_direct_award() const { return isDirectAward_; }
    void set_is_direct_award(bool v) { isDirectAward_ = v; }
    // Null when the row carries none.
    const ConfCommitItem* commit_item() const { return commitItem_ ? &*commitItem_ : nullptr; }
    bool has_commit_item() const { return commitItem_.has_value(); }
    ConfCommitItem* mutable_commit_item() {
        if (!commitItem_) commitItem_.emplace();
        return &*commitItem_;
    }
    // Null when the row carries none.
    const ConfUseItem* use_item() const { return useItem_ ? &*useItem_ : nullptr; }
    bool has_use_item() const { return useItem_.has_value(); }
    ConfUseItem* mutable_use_item() {
        if (!useItem_) useItem_.emplace();
        return &*useItem_;
    }
    bool is_track_path() const { return isTrackPath_; }
    void set_is_track_path(bool v) { isTrackPath_ = v; }
    bool auto_track() const { return autoTrack_; }
    void set_auto_track(bool v) { autoTrack_ = v; }
    const std::vector<ConfCompleteCond>& complete_cond() const { return completeCond_; }
    std::vector<ConfCompleteCond>* mutable_complete_cond() { return &completeCond_; }
    const std::vector<ConfTaskAward>& award() const { return award_; }
    std::vector<ConfTaskAward>* mutable_award() { return &award_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfTaskBaseProperty> baseProperty_;
    std::vector<ConfTrackInfo> track_;
    std::optional<ConfTaskStory> story_;
    bool isLoopTask_ = false;
    std::int32_t commititemDialogId_ = 0;
    bool isDirectAward_ = false;
    std::optional<ConfCommitItem> commitItem_;
    std::optional<ConfUseItem> useItem_;
    bool isTrackPath_ = false;
    bool autoTrack_ = false;
    std::vector<ConfCompleteCond> completeCond_;
    std::vector<ConfTaskAward> award_;
};

// Nested record (an entry of ConfTaskList::task).
class ConfTaskItem : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskItem, ConfRecord)
public:
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t taskId_ = 0;
};

// Sheet row (base PBIEntitySheet, tags 1-2 in the base; the row id is the task group id).
class ConfTaskList : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfTaskList, PBIEntitySheet)
public:
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::vector<ConfTaskItem>& task() const { return task_; }
    std::vector<ConfTaskItem>* mutable_task() { return &task_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    LocalizedText nameText_;
    std::vector<ConfTaskItem> task_;
};

}  // namespace zt
