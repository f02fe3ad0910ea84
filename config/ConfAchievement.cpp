/*
 * Decodes achievement records from wire fields and writes them out as text. MergeField receives
 * one field at a time and stores it by its number; numbers a class does not handle go to its base
 * class. AppendFields writes the base fields first and then its own. The records form a tree:
 * ConfAchievement holds ConfAchievement1Type and ConfAchievementLevel lists, and the former leads
 * through ConfAchievement2Type down to ConfAchievementInfo. Both directions name each field by
 * hand, so a new field needs a line in each.
 */
#include "config/ConfAchievement.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// The stored value is a plain integer and may lie outside the enum; such a value is written as its
// digits, so the output still shows what was read.
std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfAchievementInfo, "ConfAchievementInfo")

bool ConfAchievementInfo::MergeField(const WireField& f) {
    // The case numbers are the field numbers of the encoded data. Changing one sends existing data
    // to another member or on to the base class.
    switch (f.number) {
    case 1: return f.ReadInt32(taskId_);
    case 2: return f.ReadInt32(dropPoint_);
    case 3: return f.ReadString(name_);
    case 4: return f.ReadInt32(lv_);
    case 5: return f.ReadBool(isHide_);
    case 6: return f.ReadInt32(noticeScope_);
    case 7: return f.ReadString(icon_);
    case 8: return f.ReadInt32(mileStone_);
    case 9: return f.ReadString(mileStoneIcon_);
    case 10: return f.ReadString(mileStoneBg_);
    case 11: return f.ReadInt32(achieveClass_);
    default: return Super::MergeField(f);
    }
}

void ConfAchievementInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "task_id", std::to_string(taskId_));
    AppendField(out, "drop_point", std::to_string(dropPoint_));
    AppendField(out, "name", name_);
    AppendField(out, "lv", std::to_string(lv_));
    AppendField(out, "is_hide", isHide_ ? "true" : "false");
    AppendField(out, "notice_scope", std::to_string(noticeScope_));
    AppendField(out, "icon", icon_);
    AppendField(out, "mile_stone", std::to_string(mileStone_));
    AppendField(out, "mile_stone_icon", mileStoneIcon_);
    AppendField(out, "mile_stone_bg", mileStoneBg_);
    // Stored as an integer like lv, but written by its enum name.
    AppendField(out, "achieve_class", EItemColorName(achieveClass_));
}

// The extra argument is the class of the nested records; record classes with only plain fields
// pass none.
ZT_CONF_RECORD_CLASS(ConfAchievement2Type, "ConfAchievement2Type", &ConfAchievementInfo::StaticClass())

bool ConfAchievement2Type::MergeField(const WireField& f) {
    switch (f.number) {
    // Each occurrence of field 1 adds one record to the list.
    case 1: return f.AppendMessage(achievement_);
    case 2: return f.ReadInt32(id_);
    case 3: return f.ReadString(name_);
    default: return Super::MergeField(f);
    }
}

void ConfAchievement2Type::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Every element writes itself through ToString, so printing an outer record prints the whole
    // tree below it.
    AppendField(out, "achievement", list2string(achievement_, [](const ConfAchievementInfo& e) { return e.ToString(); }));
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name_);
}

ZT_CONF_RECORD_CLASS(ConfAchievement1Type, "ConfAchievement1Type", &ConfAchievement2Type::StaticClass())

bool ConfAchievement1Type::MergeField(const WireField& f) {
    // The numbers match those of ConfAchievement2Type, but field 1 holds another record type, so
    // the two encodings are not interchangeable.
    switch (f.number) {
    case 1: return f.AppendMessage(secondType_);
    case 2: return f.ReadInt32(id_);
    case 3: return f.ReadString(name_);
    default: return Super::MergeField(f);
    }
}

void ConfAchievement1Type::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "second_type", list2string(secondType_, [](const ConfAchievement2Type& e) { return e.ToString(); }));
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name_);
}

ZT_CONF_RECORD_CLASS(ConfAchievementLevel, "ConfAchievementLevel")

bool ConfAchievementLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(minPoint_);
    case 4: return f.ReadInt32(maxPoint_);
    case 5: return f.ReadString(award_);
    case 6: return f.ReadString(icon_);
    case 7: return f.ReadString(desc_);
    case 8: return f.ReadString(iconBg_);
    default: return Super::MergeField(f);
    }
}

void ConfAchievementLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "name", name_);
    AppendField(out, "min_point", std::to_string(minPoint_));
    AppendField(out, "max_point", std::to_string(maxPoint_));
    AppendField(out, "award", award_);
    AppendField(out, "icon", icon_);
    // Goes through the accessor while the other lines read their members directly, so a change to
    // desc() also shows in this text.
    AppendField(out, "desc", desc());
    AppendField(out, "icon_bg", iconBg_);
}

ZT_CONF_RECORD_CLASS(ConfAchievement, "ConfAchievement", &ConfAchievement1Type::StaticClass(), &ConfAchievementLevel::StaticClass())

bool ConfAchievement::MergeField(const WireField& f) {
    // Own numbers start at 11, so fields 1 to 10 reach the base class here, whereas the other
    // records in this group take the low numbers themselves.
    switch (f.number) {
    case 11: return f.AppendMessage(firstType_);
    case 12: return f.AppendMessage(achievementLevel_);
    case 13: return f.ReadFloat(stayTime_);
    case 14: return f.ReadFloat(fadeTime_);
    default: return Super::MergeField(f);
    }
}

void ConfAchievement::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "first_type", list2string(firstType_, [](const ConfAchievement1Type& e) { return e.ToString(); }));
    AppendField(out, "achievement_level", list2string(achievementLevel_, [](const ConfAchievementLevel& e) { return e.ToString(); }));
    // The "{}" format writes the shortest digits that read back as the same float: 0.1f gives
    // "0.1", where std::to_string would give "0.100000".
    AppendField(out, "stay_time", fmt::format("{}", stayTime_));
    AppendField(out, "fade_time", fmt::format("{}", fadeTime_));
}

}  // namespace zt
