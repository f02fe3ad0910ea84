/*
 * Reads, prints and searches the fight settings. In each record MergeField picks the member for a
 * field number and hands other numbers to the base class, while AppendFields writes the base
 * fields first and then its own under fixed names. PBFightSettingConfig holds the nested records;
 * a reader goes from FindTactics by skill id to FindInfo by stage id. Colours travel as single
 * packed integers, which UnpackColor and PackColor convert.
 */
#include "config/PBFightSettingConfig.h"

#include <fmt/format.h>

namespace zt::ConfRuntime {

namespace {

[[maybe_unused]] std::string Floats(const std::vector<float>& list) {
    return ::zt::ConfRecord::list2string(list, [](float v) { return fmt::format("{}", v); });
}

}  // namespace

ZT_CONF_RECORD_CLASS(PBWarning, "ConfRuntime.PBWarning")

bool PBWarning::MergeField(const WireField& f) {
    // These numbers tie the incoming data to the members. Swapping two of the same type would
    // still compile and silently store each value in the wrong place.
    switch (f.number) {
    case 1: return f.ReadFloat(radius_);
    case 2: return f.ReadFloat(changeTargetRadius_);
    case 3: return f.ReadFloat(lockBossDis_);
    case 4: return f.ReadFloat(lockPlayerDis_);
    case 5: return f.ReadFloat(findRange_);
    case 6: return f.ReadInt32(maxFindPlayerNum_);
    case 7: return f.ReadInt32(friendCircleId_);
    case 8: return f.ReadInt32(enemyCircleId_);
    case 9: return f.ReadString(friendBarName_);
    case 10: return f.ReadString(enemyBarName_);
    case 11: return f.ReadString(teammateBarName_);
    case 12: return f.ReadString(slaughterBarName_);
    case 13: return f.ReadInt32(teammateNameColor_);
    case 14: return f.ReadInt32(slaughterColor_);
    case 15: return f.ReadInt32(friendNameColor_);
    case 16: return f.ReadInt32(enemyNameColor_);
    default: return Super::MergeField(f);
    }
}

void PBWarning::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // With "{}" fmt prints the shortest text that reads back as the same float, so 0.1 gives
    // "0.1", where std::to_string would give "0.100000".
    AppendField(out, "radius", fmt::format("{}", radius_));
    AppendField(out, "change_target_radius", fmt::format("{}", changeTargetRadius_));
    AppendField(out, "lock_boss_dis", fmt::format("{}", lockBossDis_));
    AppendField(out, "lock_player_dis", fmt::format("{}", lockPlayerDis_));
    AppendField(out, "find_range", fmt::format("{}", findRange_));
    AppendField(out, "max_find_player_num", std::to_string(maxFindPlayerNum_));
    AppendField(out, "friend_circle_id", std::to_string(friendCircleId_));
    AppendField(out, "enemy_circle_id", std::to_string(enemyCircleId_));
    AppendField(out, "friend_bar_name", friendBarName_);
    AppendField(out, "enemy_bar_name", enemyBarName_);
    AppendField(out, "teammate_bar_name", teammateBarName_);
    AppendField(out, "slaughter_bar_name", slaughterBarName_);
    // Colours are printed as the raw signed integer, so one with red of 128 or more shows as a
    // negative number.
    AppendField(out, "_teammate_name_color", std::to_string(teammateNameColor_));
    AppendField(out, "_slaughter_color", std::to_string(slaughterColor_));
    AppendField(out, "_friend_name_color", std::to_string(friendNameColor_));
    AppendField(out, "_enemy_name_color", std::to_string(enemyNameColor_));
}

// Red sits in the top byte, then green, blue and alpha. Each narrowing cast keeps only the low 8
// bits of the shifted value. For example -16776961 is 0xFF0000FF, which gives red 255, green 0,
// blue 0, alpha 255.
engine::Color32 PBWarning::UnpackColor(std::int32_t packed) {
    auto v = static_cast<std::uint32_t>(packed);
    return engine::Color32(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
}

// Inverse of UnpackColor. Red is widened to unsigned before the shift because a value of 128 or
// more shifted by 24 does not fit a signed int. Colour (255, 128, 0, 255) becomes 0xFF8000FF,
// stored as -8388353.
std::int32_t PBWarning::PackColor(const engine::Color32& c) {
    return static_cast<std::int32_t>(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a);
}

ZT_CONF_RECORD_CLASS(PBAutoFightTacticsInfo, "ConfRuntime.PBAutoFightTacticsInfo")

bool PBAutoFightTacticsInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(skillLogicId_);
    case 2: return f.ReadInt32(type_);
    case 3: return f.ReadFloat(param1_);
    case 4: return f.ReadBool(isChase_);
    default: return Super::MergeField(f);
    }
}

void PBAutoFightTacticsInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_logic_id", std::to_string(skillLogicId_));
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "param1", fmt::format("{}", param1_));
    AppendField(out, "isChase", isChase_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(PBAutoFightTactics, "ConfRuntime.PBAutoFightTactics", &PBAutoFightTacticsInfo::StaticClass())

bool PBAutoFightTactics::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(skillId_);
    case 2: return f.AppendMessage(info_);
    default: return Super::MergeField(f);
    }
}

void PBAutoFightTactics::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_id", std::to_string(skillId_));
    AppendField(out, "info", list2string(info_, [](const PBAutoFightTacticsInfo& e) { return e.ToString(); }));
}

// Scans in list order, so the first of several entries with the same id wins. The result points
// into info_ and is valid only while that vector is not resized or destroyed.
const PBAutoFightTacticsInfo* PBAutoFightTactics::FindInfo(std::int32_t skillLogicId) const {
    for (const auto& e : info_)
        if (e.skill_logic_id() == skillLogicId) return &e;
    return nullptr;
}

ZT_CONF_RECORD_CLASS(PBFightSettingConfig, "ConfRuntime.PBFightSettingConfig", &PBWarning::StaticClass(), &::zt::PBAutoFightSetting::StaticClass(), &PBAutoFightTactics::StaticClass())

bool PBFightSettingConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Single sub-records use ReadMessage on an optional, the repeated one AppendMessage on a
    // vector. Own numbers start at 11; lower ones fall to the base class.
    case 11: return f.ReadMessage(warningInfo_);
    case 12: return f.ReadMessage(autoFight_);
    case 13: return f.AppendMessage(tactics_);
    default: return Super::MergeField(f);
    }
}

void PBFightSettingConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // An absent sub-record is passed on as an empty string, which avoids dereferencing an empty
    // optional.
    AppendField(out, "warningInfo", warningInfo_ ? warningInfo_->ToString() : std::string());
    AppendField(out, "autoFight", autoFight_ ? autoFight_->ToString() : std::string());
    AppendField(out, "tactics", list2string(tactics_, [](const PBAutoFightTactics& e) { return e.ToString(); }));
}

// Null when no tactics carry this skill id, so a caller must check before going on to FindInfo.
const PBAutoFightTactics* PBFightSettingConfig::FindTactics(std::int32_t skillId) const {
    for (const auto& e : tactics_)
        if (e.skill_id() == skillId) return &e;
    return nullptr;
}

}  // namespace zt::ConfRuntime
