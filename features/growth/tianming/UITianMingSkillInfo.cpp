/*
 * Looks up three icons and a label under its own object in Awake; Show then fills the icons from a
 * skill list, matching list position to icon position.
 */
#include "features/growth/tianming/UITianMingSkillInfo.h"

#include "combat/skills/SkillData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITianMingSkillInfo, engine::MonoBehaviour) {}

void UITianMingSkillInfo::Awake() {
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i] = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(gameObject(), IconPaths[i]);
    label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), LabelPath);
}

void UITianMingSkillInfo::Show(const std::vector<std::shared_ptr<SkillData>>* list) {
    if (!list) {
        gameObject()->SetActive(false);
        return;
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        UIRenderTextureAtlasIcon* icon = icons[i].get();
        if (!icon) continue;
        // An icon with no matching entry is hidden, whether the list is too short or the entry is
        // null: with two skills, icons 0 and 1 are set and icon 2 is hidden.
        const bool has = i < list->size() && (*list)[i];
        icon->gameObject()->SetActive(has);
        if (has) icon->SetIcon((*list)[i]->GetIcon().value_or(std::string()));
    }
}

}  // namespace zt
