/*
 * Ties the window's close, customize and confirm buttons to member handlers when it starts,
 * finding each button by its child path under the panel's own object; closing hides the window by
 * its panel name.
 */
#include "features/guild/panels/UIGuildTotemPanel.h"

#include "features/guild/panels/GuildPanelCommon.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIGuildTotemPanel, UIPanelBase) {}

void UIGuildTotemPanel::OnStart() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [this] { OnClickBtnClose(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, CustomizeButtonPath), [this] { OnClickBtnDIY(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, ConfirmButtonPath), [this] { OnClickBtnConfirm(); });
}

void UIGuildTotemPanel::OnClickBtnClose() { guildpanel::ShowPanel(PanelName, false); }

}  // namespace zt
