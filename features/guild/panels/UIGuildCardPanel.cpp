/*
 * Binds the buttons of the guild card and the image dialog when each starts: closing hides the
 * panel by name, and the other buttons get empty handlers. The head information panel is only
 * registered here, since its base class supplies its behaviour.
 */
#include "features/guild/panels/UIGuildCardPanel.h"

#include "features/guild/panels/GuildPanelCommon.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIGuildCardPanel, UIPanelBase) {}
ZT_SCRIPT(UIGuildUploadImagePanel, UIPanelBase) {}
ZT_SCRIPT(UIGuildHeadInfoPanel, UIRoamHeadInfoBase) {}

void UIGuildCardPanel::OnStart() {
    engine::GameObject* root = gameObject();
    // PanelName is static, so the handler needs no captured panel.
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [] { guildpanel::ShowPanel(PanelName, false); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, ChatButtonPath), [] {});
    guildpanel::OnClick(ObjectCommon::GetChild(root, JoinButtonPath), [] {});
}

void UIGuildUploadImagePanel::OnStart() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [] { guildpanel::ShowPanel(PanelName, false); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, UploadButtonPath), [] {});
    guildpanel::OnClick(ObjectCommon::GetChild(root, ConfirmButtonPath), [] {});
}

}  // namespace zt
