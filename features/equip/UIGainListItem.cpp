/*
 * Fills a list row from FurnaceMgr's gain list, using the row's own index, and leaves it untouched
 * when the index is out of range or the gain is null.
 */
#include "features/equip/UIGainListItem.h"

#include "features/equip/FurnaceMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIGainListItem, UIListItem) {}

void UIGainListItem::OnInitItem() {
    const auto& gains = FurnaceMgr::GetInstance()->get_GainItemList();
    if (index < 0 || index >= static_cast<int>(gains.size())) return;
    const GainItemPtr& gain = gains[static_cast<std::size_t>(index)];
    if (!gain) {
        engine::Debug::LogWarning("UIGainListItem: no gain at row " + std::to_string(index));
        return;
    }
    // Looked up once and then kept, so a refilled row redraws the same slot component.
    if (!slot) slot = ObjectCommon::GetChildComponentAddIfNotExist<UIItemNormalScr>(gameObject(), SlotPath);
    if (!slot) return;
    PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), gain->templateId, gain->count, 0);
    // The flag is negated: bindFlag false turns member 10 on.
    slot->SetScrMemberInfo(UnboundMember, !gain->bindFlag, "", false);
}

}  // namespace zt
