/*
 * Lights the lines of a branch whose two end stars are both lit. The controller supplies the stars
 * and their predecessors, each lit pair is turned into a line name, and every line object is then
 * switched by comparing its own name with that list. The object names in the prefab therefore have
 * to follow the pattern exactly.
 */
#include "features/growth/tianming/UITianMingLine.h"

#include <algorithm>

#include "core/ConfigTextFormat.h"
#include "features/growth/tianming/TianMingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UITianMingLine, engine::MonoBehaviour) {}
ZT_SCRIPT(UITianMingLineInfo, engine::MonoBehaviour) {}

void UITianMingLine::Awake() {
    unlit = ObjectCommon::GetChild(gameObject(), UnlitPath);
    lit = ObjectCommon::GetChild(gameObject(), LitPath);
}

void UITianMingLine::SetLight(bool on) {
    // Only the lit object is switched; the unlit one keeps its state.
    if (engine::GameObject* object = lit.get()) object->SetActive(on);
}

void UITianMingLineInfo::Awake() {
    lines.clear();
    // Adds the line component to a child that lacks it, so the prefab needs only well-named
    // objects.
    for (engine::Transform* child : gameObject()->transform()->children())
        lines.emplace_back(ObjectCommon::GetComponentAddIfNotExist<UITianMingLine>(child->gameObject()));
}

const std::vector<std::string>& UITianMingLineInfo::GetActiveLineNameList(
    const std::vector<std::shared_ptr<TianMingStar>>& stars) {
    // The list is static, so each call overwrites the result of the one before.
    lineNames.clear();
    TianMingController* controller = SingleBase<TianMingController>::GetInstance();
    for (const auto& star : stars) {
        if (!star || !star->IsLit()) continue;
        const auto* pre = controller->GetPreTianMingStarList(star.get());
        if (!pre) continue;
        for (const auto& before : *pre) {
            if (!before->IsLit()) continue;
            // With star 7 and its predecessor 3 both lit, this gives "line_3_7"; if either is
            // unlit, no name is added.
            std::string name = FormatConfigText(LineNamePattern, before->ID(), star->ID());
            if (std::find(lineNames.begin(), lineNames.end(), name) == lineNames.end()) lineNames.push_back(std::move(name));
        }
    }
    return lineNames;
}

void UITianMingLineInfo::Show(std::int32_t type) {
    const auto* stars = SingleBase<TianMingController>::GetInstance()->GetTianMingStarList(type);
    // An unknown branch leaves the lines as they were.
    if (!stars) return;
    const auto& names = GetActiveLineNameList(*stars);
    for (const auto& ref : lines) {
        UITianMingLine* line = ref.get();
        if (!line) continue;
        // Lines not in the list are switched off here, which clears those lit by an earlier state.
        line->SetLight(std::find(names.begin(), names.end(), line->gameObject()->name()) != names.end());
    }
}

}  // namespace zt
