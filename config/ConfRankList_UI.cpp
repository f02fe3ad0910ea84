#include "config/ConfRankList_UI.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfServerID, "ConfServerID")

bool ConfServerID::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(scope_);
    case 2: return f.ReadInt32(serverConfId_);
    default: return Super::MergeField(f);
    }
}

void ConfServerID::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scope", std::to_string(scope_));
    AppendField(out, "serverConfId", std::to_string(serverConfId_));
}

ZT_CONF_RECORD_CLASS(ConfRankInfo_UI, "ConfRankInfo_UI", &ConfServerID::StaticClass())

bool ConfRankInfo_UI::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(checkType_);
    case 4: return f.ReadInt32(uiLevel_);
    case 5: return f.AppendMessage(serverConfId_);
    case 6: return f.AppendInt32s(childRank_);
    case 7: return f.ReadBool(ishide_);
    case 8: return f.ReadInt32(checkValue_);
    case 9: return f.ReadInt32(discribeType_);
    case 10: return f.ReadBool(isHideBtn_);
    default: return Super::MergeField(f);
    }
}

void ConfRankInfo_UI::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name_);
    AppendField(out, "check_type", std::to_string(checkType_));
    AppendField(out, "uiLevel", std::to_string(uiLevel_));
    AppendField(out, "serverConfId", list2string(serverConfId_, [](const ConfServerID& e) { return e.ToString(); }));
    AppendField(out, "childRank", list2string(childRank_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "ishide", ishide_ ? "true" : "false");
    AppendField(out, "check_value", std::to_string(checkValue_));
    AppendField(out, "discribe_type", std::to_string(discribeType_));
    AppendField(out, "is_hide_btn", isHideBtn_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfRankTitle, "ConfRankTitle")

bool ConfRankTitle::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.AppendString(title_);
    default: return Super::MergeField(f);
    }
}

void ConfRankTitle::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "title", list2string(title(), [](const std::string& e) { return e; }));
}

ZT_CONF_RECORD_CLASS(ConfRankList_UI, "ConfRankList_UI", &ConfRankInfo_UI::StaticClass(), &ConfRankTitle::StaticClass(), &ConfDiscribeData::StaticClass())

bool ConfRankList_UI::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(confRank_);
    case 12: return f.AppendMessage(confTitle_);
    case 13: return f.AppendMessage(confDiscribe_);
    default: return Super::MergeField(f);
    }
}

void ConfRankList_UI::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "ConfRank", list2string(confRank_, [](const ConfRankInfo_UI& e) { return e.ToString(); }));
    AppendField(out, "ConfTitle", list2string(confTitle_, [](const ConfRankTitle& e) { return e.ToString(); }));
    AppendField(out, "ConfDiscribe", list2string(confDiscribe_, [](const ConfDiscribeData& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRankInfo, "ConfRankInfo")

bool ConfRankInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(rankId_);
    case 2: return f.ReadString(rankType_);
    case 3: return f.ReadInt32(minLevel_);
    case 4: return f.ReadInt32(maxLevel_);
    case 5: return f.AppendInt32s(rankCount_);
    case 6: return f.ReadString(rankUnitType_);
    default: return Super::MergeField(f);
    }
}

void ConfRankInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "rank_id", std::to_string(rankId_));
    AppendField(out, "rank_type", rankType_);
    AppendField(out, "min_level", std::to_string(minLevel_));
    AppendField(out, "max_level", std::to_string(maxLevel_));
    AppendField(out, "rank_count", list2string(rankCount_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "rank_unit_type", rankUnitType_);
}

ZT_CONF_RECORD_CLASS(ConfRankList, "ConfRankList", &ConfRankInfo::StaticClass())

bool ConfRankList::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(confRank_);
    default: return Super::MergeField(f);
    }
}

void ConfRankList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "ConfRank", list2string(confRank_, [](const ConfRankInfo& e) { return e.ToString(); }));
}

}  // namespace zt
