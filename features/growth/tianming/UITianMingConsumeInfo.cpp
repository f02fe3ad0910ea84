/*
 * Shows what a star action costs by writing the first entry's count and looking up its item for
 * the icon. Awake finds the two widgets and must run before Show has anything to write to; a
 * missing widget is skipped.
 */
#include "features/growth/tianming/UITianMingConsumeInfo.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITianMingConsumeInfo, engine::MonoBehaviour) {}

void UITianMingConsumeInfo::Awake() {
    countLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), CountPath);
    icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(gameObject(), IconPath);
}

void UITianMingConsumeInfo::Show(const std::optional<std::vector<ConsumeInfo>>& list) {
    if (!list || list->empty()) {
        if (UILabel* label = countLabel.get()) label->set_text("");
        // Only the icon's object is hidden, so the row itself stays active and can be filled again
        // by a later Show.
        if (UIRenderTextureAtlasIcon* view = icon.get()) view->gameObject()->SetActive(false);
        return;
    }
    const ConsumeInfo& first = list->front();
    if (UILabel* label = countLabel.get()) label->set_text(std::to_string(first.count));
    UIRenderTextureAtlasIcon* view = icon.get();
    if (!view) return;
    // Undoes the hiding done for an earlier star without a cost.
    view->gameObject()->SetActive(true);
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(first.itemId, true);
    // An item without a row or client part leaves the icon as it was, while the count is already
    // the new one.
    if (row && row->item_client()) view->SetIcon(row->item_client()->icon());
}

}  // namespace zt
