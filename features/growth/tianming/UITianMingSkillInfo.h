#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class SkillData;
class UILabel;
class UIRenderTextureAtlasIcon;

// The skill icons of one branch's skill stars (the first three).
class UITianMingSkillInfo : public engine::MonoBehaviour {
public:
    static constexpr std::array<const char*, 3> IconPaths{"Skill0", "Skill1", "Skill2"};
    static constexpr const char* LabelPath = "Label";

    void Awake() override;
    // None hides the row.
    void Show(const std::vector<std::shared_ptr<SkillData>>* list);

    std::array<engine::Ref<UIRenderTextureAtlasIcon>, 3> icons;
    engine::Ref<UILabel> label;
};

}  // namespace zt
