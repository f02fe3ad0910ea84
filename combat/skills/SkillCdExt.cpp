#include "combat/skills/SkillCdExt.h"

#include "config/ConfSkillLogic.h"
#include "platform/engine/Time.h"

namespace zt {

void SkillCdExt::SetCD(std::int32_t cdId, float milliseconds) {
    const float end = milliseconds / 1000.0f + engine::Time::time();
    cdEndTimes[cdId] = end;
    for (std::int32_t stiff : StiffnessCdIds)
        if (cdId == stiff && end > stiffnessCdEndTime) stiffnessCdEndTime = end;
}

void SkillCdExt::StartCD(const ConfSkillLogic* stage) {
    if (!stage) return;
    for (const ConfTodoCDInfo& row : stage->todo_cdlist()) SetCD(row.cd_id(), static_cast<float>(row.cd_time()));
}

void SkillCdExt::SetCDInfo(const google::protobuf::RepeatedPtrField<pb::PBSkillCDInfo>& list) {
    for (const pb::PBSkillCDInfo& info : list) SetCD(info.cd_key(), static_cast<float>(info.left_time()));
}

bool SkillCdExt::IsInCD(std::int32_t cdId) const {
    auto it = cdEndTimes.find(cdId);
    return it != cdEndTimes.end() && engine::Time::time() < it->second;
}

bool SkillCdExt::IsCD(const ConfSkillLogic* stage) const { return stage && IsInCD(stage->self_cdid()); }

float SkillCdExt::GetCD(std::int32_t cdId) const {
    auto it = cdEndTimes.find(cdId);
    return it == cdEndTimes.end() ? 0.0f : it->second;
}

bool SkillCdExt::CheckList(const std::vector<std::int32_t>* list) const {
    if (!list) return false;
    for (std::int32_t id : *list)
        if (IsInCD(id)) return true;
    return false;
}

float SkillCdExt::GetCDPercent(std::int32_t cdId, float totalMilliseconds) const {
    const float end = GetCD(cdId);
    const float now = engine::Time::time();
    if (totalMilliseconds < 0.001f || end < 0.001f || end <= now) return 0.0f;
    return (end - now) / (totalMilliseconds / 1000.0f);
}

bool SkillCdExt::IsInYingZhiCD() const { return engine::Time::time() < stiffnessCdEndTime; }

}  // namespace zt
