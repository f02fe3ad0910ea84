#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zt {

class ConfBuffSkillList;
class SkillData;

// The skills a transformation buff gives the player: a whole replacement set
// by slot (slot 0 the normal attack, possibly empty) or one extra skill in
// slot 10 beside the player's own. Records released by ClearAllSkill are
// pooled and handed out again in the pool's order.
class TransformBuffManager {
public:
    using SkillPtr = std::shared_ptr<SkillData>;
    static constexpr std::int32_t ExtraSkillSlot = 10;

    static TransformBuffManager* get_instance();

    void AddSkill(const ConfBuffSkillList* list);
    void AddExtraSkill(const ConfBuffSkillList* list);
    void ClearAllSkill();
    SkillPtr GetSkillData();

    SkillPtr GetSkillDataBySlot(std::int32_t slot) const;
    SkillPtr GetSkillDataBySkillId(std::int32_t skillId) const;
    SkillPtr GetNormalSkill() const { return skillList.empty() ? nullptr : skillList.front(); }
    const std::vector<SkillPtr>& GetSkillList() const { return skillList; }
    SkillPtr GetExtraSkill() const { return extraSkill; }
    bool IsHasTransformBuffSkill() const { return hasTransformBuffSkill; }
    bool IsHasExtraSkill() const { return hasExtraSkill; }

private:
    std::vector<SkillPtr> skillList;
    std::vector<SkillPtr> skillDataPool;
    SkillPtr extraSkill;
    bool hasTransformBuffSkill = false;
    bool hasExtraSkill = false;
};

}  // namespace zt
