/*
 * Reads four top records from wire fields and prints them as text: detail tabs, rank awards, local
 * notifications and a set of day tasks with awards and icons. The other records are nested below
 * one of these four, and each nested type is defined above its holder. Reading goes down the tree,
 * with MergeField storing its own tags and leaving the rest to the base. Printing follows the same
 * tree, since AppendFields calls ToString on the nested records and joins the lists with
 * list2string.
 */
#include "config/ConfNewServer.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfNewServerDetailItem, "ConfNewServerDetailItem")

bool ConfNewServerDetailItem::MergeField(const WireField& f) {
    // The cases are tried before the base, so giving a new member a tag the base already uses
    // would leave the base field unfilled.
    switch (f.number) {
    case 1: return f.ReadInt32(itemType_);
    case 2: return f.ReadString(tab_);
    case 3: return f.ReadString(topTip_);
    case 4: return f.ReadString(myRank_);
    case 5: return f.ReadString(myValue_);
    default: return Super::MergeField(f);
    }
}

void ConfNewServerDetailItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item_type", std::to_string(itemType_));
    // These four strings are printed through their accessors and not from the members, so the dump
    // shows what callers of tab() and the rest receive.
    AppendField(out, "tab", tab());
    AppendField(out, "top_tip", top_tip());
    AppendField(out, "my_rank", my_rank());
    AppendField(out, "my_value", my_value());
}

// The nested class is passed as the last argument, as for the other records here that hold nested
// ones; a record with plain members only, such as ConfNewServerAward, passes none.
ZT_CONF_RECORD_CLASS(ConfNewServerDetail, "ConfNewServerDetail", &ConfNewServerDetailItem::StaticClass())

bool ConfNewServerDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadString(tab_);
    case 3: return f.ReadBool(isopen_);
    case 4: return f.ReadInt32(weight_);
    case 5: return f.ReadString(btnType_);
    // Repeated tag: each occurrence adds one item, so three of them give a list of three and none
    // leaves it empty.
    case 6: return f.AppendMessage(detailItems_);
    default: return Super::MergeField(f);
    }
}

void ConfNewServerDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    AppendField(out, "tab", tab());
    AppendField(out, "isopen", isopen_ ? "true" : "false");
    AppendField(out, "weight", std::to_string(weight_));
    AppendField(out, "btn_type", btnType_);
    AppendField(out, "detail_items", list2string(detailItems_, [](const ConfNewServerDetailItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfNewServer, "ConfNewServer", &ConfNewServerDetail::StaticClass())

bool ConfNewServer::MergeField(const WireField& f) {
    switch (f.number) {
    // Own tags start at 11 here and in ConfNewServerRank and ConfSevenDayTask, while the nested
    // records start at 1.
    case 11: return f.AppendMessage(newServerDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfNewServer::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The label is a literal with its own capitals, as are ConfRank and ShowIconItem below;
    // renaming the member does not change the dump.
    AppendField(out, "NewServerDetail", list2string(newServerDetail_, [](const ConfNewServerDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfNewServerAward, "ConfNewServerAward")

bool ConfNewServerAward::MergeField(const WireField& f) {
    switch (f.number) {
    // Both bounds are stored as read. Neither their order nor an overlap between awards is checked
    // here, so code that looks up a rank cannot rely on either.
    case 1: return f.ReadInt32(minRank_);
    case 2: return f.ReadInt32(maxRank_);
    case 3: return f.ReadString(dropList_);
    case 4: return f.ReadInt32(titleId_);
    default: return Super::MergeField(f);
    }
}

void ConfNewServerAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "min_rank", std::to_string(minRank_));
    AppendField(out, "max_rank", std::to_string(maxRank_));
    AppendField(out, "drop_list", dropList_);
    AppendField(out, "title_id", std::to_string(titleId_));
}

ZT_CONF_RECORD_CLASS(ConfNewServerRankItem, "ConfNewServerRankItem", &ConfNewServerAward::StaticClass())

bool ConfNewServerRankItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(rankType_);
    case 2: return f.ReadInt32(bgTm_);
    case 3: return f.ReadInt32(edTm_);
    case 4: return f.AppendMessage(rankAward_);
    default: return Super::MergeField(f);
    }
}

void ConfNewServerRankItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "rank_type", std::to_string(rankType_));
    AppendField(out, "bg_tm", std::to_string(bgTm_));
    AppendField(out, "ed_tm", std::to_string(edTm_));
    AppendField(out, "rank_award", list2string(rankAward_, [](const ConfNewServerAward& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfNewServerRank, "ConfNewServerRank", &ConfNewServerRankItem::StaticClass())

bool ConfNewServerRank::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(confRank_);
    // A plain value beside the list, so it applies to the record as a whole and not to one rank
    // item.
    case 12: return f.ReadInt32(updateTime_);
    default: return Super::MergeField(f);
    }
}

void ConfNewServerRank::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "ConfRank", list2string(confRank_, [](const ConfNewServerRankItem& e) { return e.ToString(); }));
    AppendField(out, "update_time", std::to_string(updateTime_));
}

// Despite the name, one record holds a single task id; the list is the vector of these in
// Confdaytask.
ZT_CONF_RECORD_CLASS(ConfSevendayTaskList, "ConfSevendayTaskList")

bool ConfSevendayTaskList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(taskId_);
    default: return Super::MergeField(f);
    }
}

void ConfSevendayTaskList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "task_id", std::to_string(taskId_));
}

ZT_CONF_RECORD_CLASS(Confdaytask, "Confdaytask", &ConfSevendayTaskList::StaticClass())

bool Confdaytask::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(dayIndex_);
    case 2: return f.ReadString(chapterName_);
    case 3: return f.ReadString(chapterDes_);
    // Tag 4 carries one record per task: a day with tasks 101, 102 and 103 has the tag three
    // times, and task_ ends with three entries.
    case 4: return f.AppendMessage(task_);
    default: return Super::MergeField(f);
    }
}

void Confdaytask::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "day_index", std::to_string(dayIndex_));
    // Both chapter strings are printed directly from the members, and their labels use camel case
    // while day_index does not.
    AppendField(out, "chapterName", chapterName_);
    AppendField(out, "chapterDes", chapterDes_);
    AppendField(out, "task", list2string(task_, [](const ConfSevendayTaskList& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(Confaward, "Confaward")

bool Confaward::MergeField(const WireField& f) {
    switch (f.number) {
    // Confdaytask has a day_index as well, but nothing here ties the two together, so an award may
    // name a day without tasks.
    case 1: return f.ReadInt32(dayIndex_);
    case 2: return f.ReadInt32(dropId_);
    default: return Super::MergeField(f);
    }
}

void Confaward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "day_index", std::to_string(dayIndex_));
    AppendField(out, "drop_id", std::to_string(dropId_));
}

ZT_CONF_RECORD_CLASS(ConfNotificationInfo, "ConfNotificationInfo")

bool ConfNotificationInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadInt32(type_);
    case 3: return f.ReadInt32(repeatInterval_);
    case 4: return f.ReadInt32(day_);
    case 5: return f.ReadInt32(week_);
    // The schedule values are stored without a range check in this record, so an hour of 25 would
    // reach the callers as 25.
    case 6: return f.ReadInt32(hour_);
    case 7: return f.ReadInt32(minute_);
    case 8: return f.ReadInt32(msgType_);
    case 9: return f.ReadString(text_);
    default: return Super::MergeField(f);
    }
}

void ConfNotificationInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // type and msg_type are two separate numbers, from tags 2 and 8, and are printed as numbers
    // with no names looked up.
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "repeatInterval", std::to_string(repeatInterval_));
    AppendField(out, "day", std::to_string(day_));
    AppendField(out, "week", std::to_string(week_));
    AppendField(out, "hour", std::to_string(hour_));
    AppendField(out, "minute", std::to_string(minute_));
    AppendField(out, "msg_type", std::to_string(msgType_));
    AppendField(out, "text", text_);
}

ZT_CONF_RECORD_CLASS(ConfLocalNotificationConfig, "ConfLocalNotificationConfig", &ConfNotificationInfo::StaticClass())

bool ConfLocalNotificationConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Tag 10, not 11 as in the other top records; changing it would make existing data fall
    // through to the base.
    case 10: return f.AppendMessage(notificationInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfLocalNotificationConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "notification_info", list2string(notificationInfo_, [](const ConfNotificationInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfShowIconItem, "ConfShowIconItem")

bool ConfShowIconItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(occ_);
    case 2: return f.ReadString(icon_);
    default: return Super::MergeField(f);
    }
}

void ConfShowIconItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "occ", std::to_string(occ_));
    AppendField(out, "icon", icon_);
}

ZT_CONF_RECORD_CLASS(ConfShowIcon, "ConfShowIcon", &ConfShowIconItem::StaticClass())

bool ConfShowIcon::MergeField(const WireField& f) {
    switch (f.number) {
    // This list is the only member ConfShowIcon adds, so a present record with no icons still
    // differs from a missing one in ConfSevenDayTask.
    case 1: return f.AppendMessage(showIconItem_);
    default: return Super::MergeField(f);
    }
}

void ConfShowIcon::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "ShowIconItem", list2string(showIconItem_, [](const ConfShowIconItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTaskAwardStruct, "ConfTaskAwardStruct", &Confaward::StaticClass())

bool ConfTaskAwardStruct::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(award_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskAwardStruct::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "award", list2string(award_, [](const Confaward& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTaskListStruct, "ConfTaskListStruct", &Confdaytask::StaticClass())

bool ConfTaskListStruct::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    case 2: return f.ReadInt32(day_);
    // day_ and maxNum_ are read separately from the list and not compared with it, so daytask_ may
    // have more or fewer entries than either.
    case 3: return f.ReadInt32(maxNum_);
    case 4: return f.AppendMessage(daytask_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskListStruct::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "day", std::to_string(day_));
    AppendField(out, "maxNum", std::to_string(maxNum_));
    AppendField(out, "daytask", list2string(daytask_, [](const Confdaytask& e) { return e.ToString(); }));
}

// Three nested classes, one per message member, in the order of tags 11 to 13.
ZT_CONF_RECORD_CLASS(ConfSevenDayTask, "ConfSevenDayTask", &ConfTaskListStruct::StaticClass(), &ConfTaskAwardStruct::StaticClass(), &ConfShowIcon::StaticClass())

bool ConfSevenDayTask::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(confTaskList_);
    case 12: return f.ReadMessage(confTaskAward_);
    case 13: return f.ReadMessage(showIcon_);
    default: return Super::MergeField(f);
    }
}

void ConfSevenDayTask::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Each message is tested before use because it can be absent: a row with only tag 11 prints
    // its task list and passes empty strings for the other two.
    AppendField(out, "ConfTaskList", confTaskList_ ? confTaskList_->ToString() : std::string());
    AppendField(out, "ConfTaskAward", confTaskAward_ ? confTaskAward_->ToString() : std::string());
    AppendField(out, "ShowIcon", showIcon_ ? showIcon_->ToString() : std::string());
}

}  // namespace zt
