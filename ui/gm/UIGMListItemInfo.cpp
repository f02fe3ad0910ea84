/*
 * Fills one row of the command browser and answers its click. OnInitItem finds the entry by the
 * row's index among the children of the template's parent entry, so the template must be prepared
 * before rows are added. OnClick works from the entry kept in partInfo and leaves changes of the
 * lists to the owner.
 */
#include "ui/gm/UIGMListItemInfo.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "ui/controls/UIListView.h"
#include "ui/gm/GMInfoManager.h"
#include "ui/gm/UICommondInfo.h"
#include "ui/widgets/UILabel.h"

namespace zt {

const ConfGMPartInfo* UIGMListItemInfo::templeteParentInfo() const {
    if (!listView || !listView->itemTemplate) return nullptr;
    const auto* rowTemplate = listView->itemTemplate->GetComponent<UIGMListItemInfo>();
    return rowTemplate ? rowTemplate->parentInfo : nullptr;
}

void UIGMListItemInfo::OnInitItem() {
    const ConfGMPartInfo* parent = templeteParentInfo();
    const ConfGMPartInfo* entry = GMInfoManager::GetInstance()->GetGMPartInfo(index, parent);
    if (!entry) {
        engine::Debug::LogError(runtime::Format("UIGMListItemInfo: no command entry for row {0} under \"{1}\"", index,
                                                parent ? parent->describe() : std::string()));
        return;
    }
    partInfo = entry;
    if (label) label->set_text(entry->describe());
}

void UIGMListItemInfo::OnClick() {
    // A row whose lookup failed holds no entry, so clicking it does nothing.
    if (!partInfo || !owner) return;
    // For example, a row of level 0 with children fills list 1.
    if (!ConfGMExtend::HasChild(partInfo))
        owner->ParseCommand(partInfo->command());
    else
        owner->ShowList(level + 1, partInfo);
}

void UIGMListItemInfo::Clear() {
    parentInfo = nullptr;
    partInfo = nullptr;
    UIListItem::Clear();
}

ZT_SCRIPT(UIGMListItemInfo, UIListItem) {
    t.Field("label", &UIGMListItemInfo::label)
        .Field("owner", &UIGMListItemInfo::owner)
        .Field("level", &UIGMListItemInfo::level);
    t.Method("OnClick", &UIGMListItemInfo::OnClick);
}

}  // namespace zt
