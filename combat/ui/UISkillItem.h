#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Vector3.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class SkillData;
class UISkillItemMono;

// A row of the skill panel's list: a slot widget bound to the row's skill.
// The index helpers walk the player's ordinary skills round.
class UISkillItem : public UIListItem {
public:
    engine::Ref<UISkillItemMono> skillWidget;

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool) override {}
    engine::Vector3 GetPivotWorldPosition() const;
    std::shared_ptr<SkillData> GetSkillData() const;
    std::int32_t GetSkillID() const;
    std::int32_t GetSkillIndex() const { return index; }
    std::int32_t GetSkillNextIndex() const;
    std::int32_t GetSkillPreIndex() const;
    void PlayEquipEffect();
};

}  // namespace zt
