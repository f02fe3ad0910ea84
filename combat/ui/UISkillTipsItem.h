#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace zt {

class SkillData;

// Put on a skill picture: a tap opens the skill tips panel on its skill.
class UISkillTipsItem : public engine::MonoBehaviour {
public:
    static constexpr const char* TipsPanelName = "UISkillTipsPanel";

    // Takes the skill, gives the object a box collider when it has none and
    // routes its click here.
    void Init(std::shared_ptr<SkillData> data);
    void OnSelfClick(engine::GameObject* go);
    void OnClick() { OnSelfClick(gameObject()); }

    const std::shared_ptr<SkillData>& skillData() const { return skillData_; }

private:
    std::shared_ptr<SkillData> skillData_;
};

}  // namespace zt
