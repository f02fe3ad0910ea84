/*
 * Turns wire fields into task configuration records and the records back into readable text.
 * MergeField receives one field, picks the member by tag number and returns the result of the
 * read; a tag it does not list goes to the base class. AppendFields lets the base write first,
 * then adds its own members as name and text pairs, calling ToString on nested records so that a
 * whole task row unfolds recursively. Enumerations are kept as plain numbers and turned into names
 * only for the text. A new field needs both a case in MergeField and a line in AppendFields.
 */
#include "config/ConfTaskInfo.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string ETaskTypeName(std::int32_t value) {
    // The generated name function gives an empty string for a number without a member, so such
    // numbers are caught first and printed in decimal.
    if (!pb::ETaskType_IsValid(value)) return std::to_string(value);
    return pb::ETaskType_Name(static_cast<pb::ETaskType>(value));
}

}  // namespace

// Works on the raw number, so a value outside the enumeration still shows up: 2 gives
// "DIFFICULTY", 7 gives "7". Zero is a real member, which makes an unset task_diff print as
// "EASY".
std::string ETaskLevelTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "EASY";
    case 1: return "NORMAL";
    case 2: return "DIFFICULTY";
    default: return std::to_string(value);
    }
}

// The strings repeat the enumerators of ETrackType by hand, so a new member needs a case here too,
// or it prints as its number. Members start at 1, hence an unset track_type prints as "0".
std::string ETrackTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Talk";
    case 2: return "Attack";
    case 3: return "Gather";
    case 4: return "UseItem";
    case 5: return "Solo";
    case 6: return "CommitItem";
    case 7: return "Dungeon";
    case 8: return "OpenUI";
    case 9: return "OpenUI2";
    case 10: return "Guild";
    case 11: return "Move";
    case 12: return "Attack2";
    case 13: return "Story";
    default: return std::to_string(value);
    }
}

std::string EStoryTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Dialog";
    case 2: return "Cinema";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfTaskAward, "ConfTaskAward")

bool ConfTaskAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(acceptAward_);
    case 2: return f.ReadInt32(commitAward_);
    // Tags not listed above must reach the base, which may own them; returning a fixed result here
    // would cut off inherited fields.
    default: return Super::MergeField(f);
    }
}

void ConfTaskAward::AppendFields(std::string& out) const {
    // Calling the base first puts inherited fields ahead of the ones added here.
    Super::AppendFields(out);
    AppendField(out, "accept_award", std::to_string(acceptAward_));
    AppendField(out, "commit_award", std::to_string(commitAward_));
}

ZT_CONF_RECORD_CLASS(ConfTaskBaseProperty, "ConfTaskBaseProperty")

bool ConfTaskBaseProperty::MergeField(const WireField& f) {
    // Cases follow the declaration order of the members, not the tag order; the order has no
    // effect on which case is chosen. Tag 8 has no case and ends in the default branch.
    switch (f.number) {
    case 1: return f.ReadInt32(taskType_);
    // Stores the raw key only. The displayed text is looked up later through task_name(), and the
    // same split applies to the other localized strings of this record.
    case 2: return f.ReadString(taskName_);
    case 20: return f.ReadString(taskTargetInit_);
    case 3: return f.ReadString(taskTarget_);
    case 21: return f.ReadString(taskTargetComplete_);
    case 22: return f.ReadString(taskTargetCommited_);
    case 4: return f.ReadString(taskDesc_);
    case 5: return f.ReadString(taskAward_);
    case 6: return f.ReadBool(isshowTask_);
    case 7: return f.ReadInt32(groupId_);
    case 9: return f.ReadInt32(taskDiff_);
    case 10: return f.ReadInt32(suggestLevel_);
    case 11: return f.ReadInt32(suggestBattle_);
    case 12: return f.ReadInt32(acceptNpcId_);
    case 13: return f.ReadInt32(acceptMapId_);
    case 14: return f.ReadInt32(commitNpcId_);
    case 15: return f.ReadInt32(commitMapId_);
    case 16: return f.ReadBool(cancelable_);
    case 17: return f.ReadBool(repeatable_);
    case 18: return f.ReadInt32(openLevel_);
    case 19: return f.ReadString(acceptDesc_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskBaseProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "task_type", ETaskTypeName(taskType_));
    // Uses the resolving getter, so the output shows the localized text rather than the key. Since
    // a resolved text is kept, dumping a record can fix its text: set the raw keys before calling
    // ToString, or a later key change will not show.
    AppendField(out, "task_name", task_name());
    AppendField(out, "task_target_init", task_target_init());
    AppendField(out, "task_target", task_target());
    AppendField(out, "task_target_complete", task_target_complete());
    AppendField(out, "task_target_commited", task_target_commited());
    AppendField(out, "task_desc", task_desc());
    AppendField(out, "task_award", task_award());
    AppendField(out, "isshow_task", isshowTask_ ? "true" : "false");
    AppendField(out, "group_id", std::to_string(groupId_));
    AppendField(out, "task_diff", ETaskLevelTypeName(taskDiff_));
    AppendField(out, "suggest_level", std::to_string(suggestLevel_));
    AppendField(out, "suggest_battle", std::to_string(suggestBattle_));
    AppendField(out, "accept_npc_id", std::to_string(acceptNpcId_));
    AppendField(out, "accept_map_id", std::to_string(acceptMapId_));
    AppendField(out, "commit_npc_id", std::to_string(commitNpcId_));
    AppendField(out, "commit_map_id", std::to_string(commitMapId_));
    AppendField(out, "cancelable", cancelable_ ? "true" : "false");
    AppendField(out, "repeatable", repeatable_ ? "true" : "false");
    AppendField(out, "open_level", std::to_string(openLevel_));
    AppendField(out, "accept_desc", accept_desc());
}

ZT_CONF_RECORD_CLASS(ConfTaskStoryItem, "ConfTaskStoryItem")

bool ConfTaskStoryItem::MergeField(const WireField& f) {
    switch (f.number) {
    // The number is stored unchecked; EStoryTypeName copes with unknown values when the record is
    // printed.
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(storyId_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskStoryItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", EStoryTypeName(type_));
    AppendField(out, "story_id", std::to_string(storyId_));
}

// The nested class is listed once although three fields use it, because the list names record
// classes and not fields.
ZT_CONF_RECORD_CLASS(ConfTaskStory, "ConfTaskStory", &ConfTaskStoryItem::StaticClass())

bool ConfTaskStory::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadMessage(preacceptStory_);
    case 2: return f.ReadMessage(acceptedStory_);
    case 3: return f.ReadMessage(precommitStory_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskStory::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The test guards the dereference, as reading through an empty optional is undefined behavior.
    // An absent story is passed on as an empty string.
    AppendField(out, "preaccept_story", preacceptStory_ ? preacceptStory_->ToString() : std::string());
    AppendField(out, "accepted_story", acceptedStory_ ? acceptedStory_->ToString() : std::string());
    AppendField(out, "precommit_story", precommitStory_ ? precommitStory_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfTrackInfo, "ConfTrackInfo")

bool ConfTrackInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(trackType_);
    case 2: return f.ReadString(trackArgs_);
    case 3: return f.ReadInt32(itemId_);
    default: return Super::MergeField(f);
    }
}

void ConfTrackInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "track_type", ETrackTypeName(trackType_));
    // Passed on as stored: unlike the task texts, these arguments have no localized counterpart.
    AppendField(out, "track_args", trackArgs_);
    AppendField(out, "item_id", std::to_string(itemId_));
}

ZT_CONF_RECORD_CLASS(ConfUseItem, "ConfUseItem")

bool ConfUseItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(itemId_);
    case 2: return f.AppendFloats(position_);
    case 3: return f.ReadFloat(distance_);
    case 4: return f.ReadInt32(mapId_);
    default: return Super::MergeField(f);
    }
}

void ConfUseItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item_id", std::to_string(itemId_));
    // Prints the converted vector, not the stored list. With 2 or 4 stored floats position()
    // yields the zero vector, so the output alone cannot tell a wrong count from a real origin;
    // look at _position() for that.
    AppendField(out, "position", position().ToString());
    // The fmt default gives the shortest text that reads back to the same float, so 0.1f prints as
    // "0.1" where std::to_string would give "0.100000".
    AppendField(out, "distance", fmt::format("{}", distance_));
    AppendField(out, "map_id", std::to_string(mapId_));
}

// The seven classes listed match the seven message fields of this record, in tag order. Keep the
// list in step when a nested record type is added.
ZT_CONF_RECORD_CLASS(ConfTaskInfo, "ConfTaskInfo", &ConfTaskBaseProperty::StaticClass(), &ConfTrackInfo::StaticClass(), &ConfTaskStory::StaticClass(), &ConfCommitItem::StaticClass(), &ConfUseItem::StaticClass(), &ConfCompleteCond::StaticClass(), &ConfTaskAward::StaticClass())

bool ConfTaskInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // Own tags start at 11, leaving the low numbers to the base; tags 1 and 2 pass through the
    // default branch.
    case 11: return f.ReadMessage(baseProperty_);
    // A row can hold several tracks, so this adds to a vector, whereas the ReadMessage cases fill
    // a single optional. The same holds for tags 22 and 23.
    case 13: return f.AppendMessage(track_);
    case 14: return f.ReadMessage(story_);
    case 15: return f.ReadBool(isLoopTask_);
    case 16: return f.ReadInt32(commititemDialogId_);
    case 17: return f.ReadBool(isDirectAward_);
    case 18: return f.ReadMessage(commitItem_);
    case 19: return f.ReadMessage(useItem_);
    case 20: return f.ReadBool(isTrackPath_);
    case 21: return f.ReadBool(autoTrack_);
    case 22: return f.AppendMessage(completeCond_);
    case 23: return f.AppendMessage(award_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "base_property", baseProperty_ ? baseProperty_->ToString() : std::string());
    // The lambda supplies the text of one entry and takes it by reference to avoid copying the
    // record.
    AppendField(out, "track", list2string(track_, [](const ConfTrackInfo& e) { return e.ToString(); }));
    AppendField(out, "story", story_ ? story_->ToString() : std::string());
    AppendField(out, "is_loop_task", isLoopTask_ ? "true" : "false");
    AppendField(out, "commititem_dialog_id", std::to_string(commititemDialogId_));
    AppendField(out, "is_direct_award", isDirectAward_ ? "true" : "false");
    AppendField(out, "commit_item", commitItem_ ? commitItem_->ToString() : std::string());
    AppendField(out, "use_item", useItem_ ? useItem_->ToString() : std::string());
    AppendField(out, "is_track_path", isTrackPath_ ? "true" : "false");
    AppendField(out, "auto_track", autoTrack_ ? "true" : "false");
    AppendField(out, "complete_cond", list2string(completeCond_, [](const ConfCompleteCond& e) { return e.ToString(); }));
    AppendField(out, "award", list2string(award_, [](const ConfTaskAward& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTaskItem, "ConfTaskItem")

bool ConfTaskItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(taskId_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "task_id", std::to_string(taskId_));
}

ZT_CONF_RECORD_CLASS(ConfTaskList, "ConfTaskList", &ConfTaskItem::StaticClass())

bool ConfTaskList::MergeField(const WireField& f) {
    switch (f.number) {
    // Keeps the raw key; AppendFields below prints the text resolved by name().
    case 11: return f.ReadString(name_);
    case 12: return f.AppendMessage(task_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name());
    // The entries carry task ids only, so the text lists ids and not the tasks themselves.
    AppendField(out, "task", list2string(task_, [](const ConfTaskItem& e) { return e.ToString(); }));
}

}  // namespace zt
