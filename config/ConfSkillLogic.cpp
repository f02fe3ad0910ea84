#include "config/ConfSkillLogic.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfSkillLogic, "ConfSkillLogic", &ConfSkillTargetActionInfo::StaticClass(), &ConfTodoCDInfo::StaticClass())

bool ConfSkillLogic::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(selfCd_);
    case 12: return f.ReadInt32(delay_);
    case 13: return f.ReadInt32(costmp_);
    case 14: return f.ReadInt32(costhp_);
    case 15: return f.ReadInt32(costap_);
    case 16: return f.ReadInt32(clientCd_);
    case 17: return f.ReadFloat(maxrange_);
    case 18: return f.ReadInt32(singTime_);
    case 19: return f.ReadInt32(circle_);
    case 20: return f.ReadInt32(loop_);
    case 21: return f.ReadInt32(skillShowId_);
    case 22: return f.ReadInt32(skillGroupId_);
    case 23: return f.ReadInt32(skillId_);
    case 24: return f.ReadInt32(skillStage_);
    case 25: return f.ReadInt32(castTime_);
    case 26: return f.ReadBool(isClientShow_);
    case 27: return f.ReadInt32(skillType_);
    case 28: return f.ReadString(breakOption_);
    case 29: return f.ReadBool(isNeedTarget_);
    case 30: return f.ReadBool(isNeedChase_);
    case 31: return f.ReadString(relationMask_);
    case 32: return f.ReadString(statusMask_);
    case 33: return f.ReadString(entityTypeMask_);
    case 34: return f.ReadString(creatureTypeMask_);
    case 35: return f.AppendMessage(targetActions_);
    case 36: return f.AppendInt32s(needCdlist_);
    case 37: return f.AppendInt32s(showCdlist_);
    case 38: return f.AppendMessage(todoCdlist_);
    case 39: return f.ReadBool(keepRange_);
    case 40: return f.ReadInt32(passive_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillLogic::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "self_cd", std::to_string(selfCd_));
    AppendField(out, "delay", std::to_string(delay_));
    AppendField(out, "costmp", std::to_string(costmp_));
    AppendField(out, "costhp", std::to_string(costhp_));
    AppendField(out, "costap", std::to_string(costap_));
    AppendField(out, "client_cd", std::to_string(clientCd_));
    AppendField(out, "maxrange", fmt::format("{}", maxrange_));
    AppendField(out, "sing_time", std::to_string(singTime_));
    AppendField(out, "circle", std::to_string(circle_));
    AppendField(out, "loop", std::to_string(loop_));
    AppendField(out, "skill_show_id", std::to_string(skillShowId_));
    AppendField(out, "skill_group_id", std::to_string(skillGroupId_));
    AppendField(out, "skill_id", std::to_string(skillId_));
    AppendField(out, "skill_stage", std::to_string(skillStage_));
    AppendField(out, "castTime", std::to_string(castTime_));
    AppendField(out, "is_client_show", isClientShow_ ? "true" : "false");
    AppendField(out, "skill_type", std::to_string(skillType_));
    AppendField(out, "break_option", breakOption_);
    AppendField(out, "is_need_target", isNeedTarget_ ? "true" : "false");
    AppendField(out, "is_need_chase", isNeedChase_ ? "true" : "false");
    AppendField(out, "relation_mask", relationMask_);
    AppendField(out, "status_mask", statusMask_);
    AppendField(out, "entity_type_mask", entityTypeMask_);
    AppendField(out, "creature_type_mask", creatureTypeMask_);
    AppendField(out, "target_actions", list2string(targetActions_, [](const ConfSkillTargetActionInfo& e) { return e.ToString(); }));
    AppendField(out, "need_cdlist", list2string(needCdlist_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "show_cdlist", list2string(showCdlist_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "todo_cdlist", list2string(todoCdlist_, [](const ConfTodoCDInfo& e) { return e.ToString(); }));
    AppendField(out, "keep_range", keepRange_ ? "true" : "false");
    AppendField(out, "passive", std::to_string(passive_));
}

std::int32_t ConfSkillLogic::self_cdid() const { return needCdlist_.empty() ? 0 : needCdlist_.front(); }

float ConfSkillLogic::self_cdTime() const { return todoCdlist_.size() < 3 ? 0.0f : todoCdlist_[2].cd_time(); }

float ConfSkillLogic::GetCDTimeById(std::int32_t cdId) const {
    for (const auto& cd : todoCdlist_)
        if (cd.cd_id() == cdId) return cd.cd_time();
    return 0.0f;
}

float ConfSkillLogic::show_cd_time() const {
    if (showCdlist_.empty()) return 0.0f;
    float longest = 0.0f;
    for (const auto& cd : todoCdlist_) longest = std::max(longest, GetCDTimeById(cd.cd_id()));
    return longest;
}

// Indexes are checked at both ends: a negative one answers like one past the end.
std::int32_t ConfSkillLogic::GetSkillType(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= targetActions_.size()) return 8;
    const auto& lists = targetActions_[static_cast<std::size_t>(index)].actionlist();
    return lists.empty() ? 8 : lists.front().skilltype();
}

std::int32_t ConfSkillLogic::GetAreaType(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= targetActions_.size()) return 0;
    const ConfSkillAreaInfo* area = targetActions_[static_cast<std::size_t>(index)].areainfo();
    return area ? area->areatype() : 0;
}

std::vector<const ConfSkillAreaInfo*> ConfSkillLogic::GetAreaInfoList() const {
    std::vector<const ConfSkillAreaInfo*> areas;
    areas.reserve(targetActions_.size());
    for (const auto& action : targetActions_) areas.push_back(action.areainfo());
    return areas;
}

const ConfTodoCDInfo* ConfSkillLogic::GetCDInfo(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= todoCdlist_.size()) return nullptr;
    return &todoCdlist_[static_cast<std::size_t>(index)];
}

}  // namespace zt
