/*
 * Holds the skills lent by a transformation and recycles their records. Adding a replacement set
 * or an extra skill first goes through ClearAllSkill, so the two never exist side by side, and the
 * records it pools are what GetSkillData hands out next. Lookups by slot or skill id see the
 * replacement set only.
 */
#include "combat/skills/TransformBuffManager.h"

#include "combat/skills/SkillData.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "platform/engine/StaticState.h"

namespace zt {

TransformBuffManager* TransformBuffManager::get_instance() {
    static std::unique_ptr<TransformBuffManager> instance;
    // The hook is registered once per process, while the instance may be dropped and built anew
    // many times.
    static const bool hooked = [] {
        // Dropped with the rest of the process state.
        engine::StaticState::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)hooked;
    if (!instance) instance = std::make_unique<TransformBuffManager>();
    return instance.get();
}

void TransformBuffManager::AddSkill(const ConfBuffSkillList* list) {
    ClearAllSkill();
    if (list) {
        SkillPtr normal;
        // Counts rows, not slots. With skill types 2, 1, 3 the normal attack gets index 1 but goes
        // to slot 0; the others get 0 and 2 and go to slots 1 and 2.
        std::int32_t index = 0;
        for (const ConfBuffSkill& row : list->skill()) {
            SkillPtr skill = GetSkillData();
            skill->SetBuffTransformSkill(&row, index++);
            if (skill->GetSkillType() == 1)
                normal = std::move(skill);
            else
                skillList.push_back(std::move(skill));
        }
        // Slot 0 is the normal attack's place even when the set has none.
        skillList.insert(skillList.begin(), std::move(normal));
    }
    hasTransformBuffSkill = true;
    hasExtraSkill = false;
}

void TransformBuffManager::AddExtraSkill(const ConfBuffSkillList* list) {
    // Returns before clearing, so an empty list leaves the present skills in place.
    if (!list || list->skill().empty()) return;
    ClearAllSkill();
    hasExtraSkill = true;
    extraSkill = GetSkillData();
    extraSkill->SetBuffTransformSkill(&list->skill().front(), ExtraSkillSlot);
}

void TransformBuffManager::ClearAllSkill() {
    // Slot 0 may be null and must not enter the pool.
    for (SkillPtr& skill : skillList)
        if (skill) skillDataPool.push_back(std::move(skill));
    skillList.clear();
    hasTransformBuffSkill = false;
    hasExtraSkill = false;
    extraSkill.reset();
}

TransformBuffManager::SkillPtr TransformBuffManager::GetSkillData() {
    if (skillDataPool.empty()) return std::make_shared<SkillData>();
    SkillPtr skill = std::move(skillDataPool.front());
    skillDataPool.erase(skillDataPool.begin());
    return skill;
}

TransformBuffManager::SkillPtr TransformBuffManager::GetSkillDataBySlot(std::int32_t slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= skillList.size()) return nullptr;
    return skillList[static_cast<std::size_t>(slot)];
}

TransformBuffManager::SkillPtr TransformBuffManager::GetSkillDataBySkillId(std::int32_t skillId) const {
    for (const SkillPtr& skill : skillList)
        if (skill && skill->get_SkillId() == skillId) return skill;
    return nullptr;
}

}  // namespace zt
