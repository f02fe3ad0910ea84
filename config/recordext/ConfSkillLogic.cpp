/*
 * Answers cooldown, skill type and area questions from the lists of one skill stage row. Nothing
 * is cached: each call reads the lists again, and missing entries give fixed fallback values or
 * null.
 */
#include "config/ConfSkillLogic.h"

#include <algorithm>

namespace zt {

std::int32_t ConfSkillLogic::self_cdid() const { return need_cdlist().empty() ? 0 : need_cdlist().front(); }

float ConfSkillLogic::self_cdTime() const { return todo_cdlist().size() < 3 ? 0.0f : todo_cdlist()[2].cd_time(); }

float ConfSkillLogic::GetCDTimeById(std::int32_t cdId) const {
    for (const auto& cd : todo_cdlist())
        if (cd.cd_id() == cdId) return cd.cd_time();
    return 0.0f;
}

float ConfSkillLogic::show_cd_time() const {
    if (show_cdlist().empty()) return 0.0f;
    float longest = 0.0f;
    // The time is looked up by id, so a repeated id counts with its first entry: times 2 and 9
    // under one id give 2.
    for (const auto& cd : todo_cdlist()) longest = std::max(longest, GetCDTimeById(cd.cd_id()));
    return longest;
}

// Indexes are checked at both ends: a negative one answers like one past the end.
std::int32_t ConfSkillLogic::GetSkillType(std::int32_t index) const {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= target_actions().size()) return 8;
    const auto& lists = target_actions()[static_cast<std::size_t>(index)].actionlist();
    return lists.empty() ? 8 : lists.front().skilltype();
}

std::int32_t ConfSkillLogic::GetAreaType(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= target_actions().size()) return 0;
    const ConfSkillAreaInfo* area = target_actions()[static_cast<std::size_t>(index)].areainfo();
    return area ? area->areatype() : 0;
}

std::vector<const ConfSkillAreaInfo*> ConfSkillLogic::GetAreaInfoList() const {
    std::vector<const ConfSkillAreaInfo*> areas;
    areas.reserve(target_actions().size());
    // Nulls are kept so that positions match the action entries.
    for (const auto& action : target_actions()) areas.push_back(action.areainfo());
    return areas;
}

const ConfTodoCDInfo* ConfSkillLogic::GetCDInfo(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= todo_cdlist().size()) return nullptr;
    // Points into the row's own list, so the caller must not delete it.
    return &todo_cdlist()[static_cast<std::size_t>(index)];
}

}  // namespace zt
