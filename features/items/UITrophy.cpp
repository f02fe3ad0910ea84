/*
 * Fills a reward row's slot with the template id and count from the data bound to the row.
 */
#include "features/items/UITrophy.h"

#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/records/item.pb.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UITrophy, UIListItem) {}

void UITrophy::Awake() {
    slot = ObjectCommon::AddChildComponent<UIItemNormalScr>(gameObject(), "Slot");
}

void UITrophy::OnInitItem() {
    const pb::PBPropsInfo* info = get_data().Get<pb::PBPropsInfo>();
    if (!info) {
        // The row data may hold the record itself or a pointer to it; a pointed-to record must
        // still exist when the row binds.
        if (const pb::PBPropsInfo* const* pointer = get_data().Get<const pb::PBPropsInfo*>()) info = *pointer;
    }
    if (!info) return;
    PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), info->tpl_id(), info->item_num(), 0, false, false, false);
}

}  // namespace zt
