/*
 * Fills a list with the members the controller says can be fed, rebuilding it from nothing on each
 * Flush.
 */
#include "features/guild/UIGuildHotpotPlayersPanel.h"

#include "features/guild/GuildHotpotController.h"
#include "features/guild/panels/GuildMemberPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIGuildHotpotPlayersPanel, UIPanelBase) {}

void UIGuildHotpotPlayersPanel::OnStart() {
    list_ = ObjectCommon::GetChildUIListView(gameObject(), ListPath);
    // The row component is put on the template once, before Flush adds rows of that type.
    if (list_ && list_->itemTemplate) ObjectCommon::GetComponentAddIfNotExist<UIGuildMemberTemplate>(list_->itemTemplate.get());
}

void UIGuildHotpotPlayersPanel::OnShow() { Flush(); }

void UIGuildHotpotPlayersPanel::Flush() {
    if (!list_) return;
    // Clearing comes before the empty check, so old names do not remain when nobody can be fed.
    list_->Clear();
    const auto& members = Singleton<GuildHotpotController>::GetInstance()->get_canFeedRoleList();
    if (!members || members->empty()) return;
    // Reached only with members to show; an empty list does not activate the panel.
    gameObject()->SetActive(true);
    for (const HotpotRoleInfo& member : *members)
        list_->AddDataItem<UIGuildMemberTemplate>(runtime::Box(std::make_shared<const HotpotRoleInfo>(member)));
    list_->ChangeAllItem();
}

}  // namespace zt
