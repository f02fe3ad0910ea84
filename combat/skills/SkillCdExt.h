#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/BaseEntityExt.h"
#include "google/protobuf/repeated_ptr_field.h"
#include "protocol/records/skill.pb.h"

namespace zt {

class ConfSkillLogic;

// The skill cooldowns of a character, as end times on the engine frame
// clock (float seconds); compared when asked, never swept.
class SkillCdExt : public BaseEntityExt {
public:
    // Starting either of these holds the character stiff.
    static constexpr std::int32_t StiffnessCdIds[] = {413010101, 412010101};

    using BaseEntityExt::BaseEntityExt;

    void SetCD(std::int32_t cdId, float milliseconds);
    void StartCD(const ConfSkillLogic* stage);
    void SetCDInfo(const google::protobuf::RepeatedPtrField<pb::PBSkillCDInfo>& list);
    bool IsInCD(std::int32_t cdId) const;
    bool IsCD(const ConfSkillLogic* stage) const;
    // 0 when the id has no entry.
    float GetCD(std::int32_t cdId) const;
    bool CheckList(const std::vector<std::int32_t>* list) const;
    float GetCDPercent(std::int32_t cdId, float totalMilliseconds) const;
    bool IsInYingZhiCD() const;

private:
    float stiffnessCdEndTime = 0;
    std::unordered_map<std::int32_t, float> cdEndTimes;
};

}  // namespace zt
