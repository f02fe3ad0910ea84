/*
 * Binds one list row to a skill: Awake makes sure the slot widget is there and OnInitItem passes
 * the row's data to it. The skill lookups do not use that data; they fetch the player's skill list
 * anew and pick by the row's index, so rows must be in the same order as that list.
 */
#include "combat/ui/UISkillItem.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UISkillItemMono.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UISkillItem, UIListItem) {}

namespace {
SkillDataManager::SkillList UserSkills() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a player entity the list is empty, and the helpers below return null or 0.
    if (!user) return {};
    return Singleton<SkillDataManager>::GetInstance()->GetSkillByType(user->get_entityId(), 0);
}
}  // namespace

void UISkillItem::Awake() { skillWidget = ObjectCommon::GetComponentAddIfNotExist<UISkillItemMono>(gameObject()); }

void UISkillItem::OnInitItem() {
    const auto* data = get_data().Get<std::shared_ptr<SkillData>>();
    if (!data || !*data || !skillWidget) return;
    // Finds the widget's parts, which ShowItem then fills, so it has to come first.
    skillWidget->InitUI();
    skillWidget->ShowItem(*data, true);
}

engine::Vector3 UISkillItem::GetPivotWorldPosition() const {
    return skillWidget ? skillWidget->GetPivotWorldPosition() : engine::Vector3();
}

std::shared_ptr<SkillData> UISkillItem::GetSkillData() const {
    const auto list = UserSkills();
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

std::int32_t UISkillItem::GetSkillID() const {
    const auto data = GetSkillData();
    return data ? data->GetServerSkillID() : 0;
}

std::int32_t UISkillItem::GetSkillNextIndex() const {
    const auto count = static_cast<std::int32_t>(UserSkills().size());
    // With 5 skills, index 4 goes on to 0. The zero test avoids a remainder by zero.
    return count == 0 ? 0 : (index + 1) % count;
}

std::int32_t UISkillItem::GetSkillPreIndex() const {
    const auto count = static_cast<std::int32_t>(UserSkills().size());
    if (count == 0) return 0;
    // Index 0 is handled apart because -1 % count stays negative in C++; with 5 skills, 0 goes to
    // 4 and 3 to 2.
    return index == 0 ? count - 1 : (index - 1) % count;
}

void UISkillItem::PlayEquipEffect() {
    if (skillWidget) skillWidget->PlayEquipEffect();
}

}  // namespace zt
