/*
 * Looks up a teammate row's inner list once and empties it at each initialisation, so a reused row
 * shows no old entries.
 */
#include "features/team/UITeammateInfo.h"

#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UITeammateInfo, UIListItem) {}

void UITeammateInfo::OnInitItem() {
    if (!listView) listView = ObjectCommon::GetChildComponent<UIListView>(gameObject(), ListPath);
    if (UIListView* list = listView.get()) list->Clear();
}

}  // namespace zt
