/*
 * Draws the fighters' statistics from the challenge manager, read afresh on each OnShow. The panel
 * writes the head count and the side, then empties its list and adds one boxed record per fighter.
 * Each row takes its record back out in OnInitItem and writes it to the widgets found in Awake.
 * The panel registers no event of its own, so it redraws only when ShowGuildMemberData is called.
 */
#include "features/guild/UIkickguild_member_panel.h"

#include <string>

#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/social/UIHeadIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIKickGuildMember, UIListItem) {}
ZT_SCRIPT(UIkickguild_member_panel, UIPanelBase) {}

// --- UIKickGuildMember ------------------------------------------------------------------------

void UIKickGuildMember::Awake() {
    engine::GameObject* root = gameObject();
    head_ = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadPath);
    kill_ = ObjectCommon::GetChildUILabel(root, KillPath);
    hold_ = ObjectCommon::GetChildUILabel(root, HoldPath);
    death_ = ObjectCommon::GetChildUILabel(root, DeathPath);
    widgets::SetActive(ObjectCommon::GetChild(root, KickBtnPath), false);
}

void UIKickGuildMember::OnInitItem() {
    // The type asked for here has to stay the same as the one ShowGuildMemberData boxes. A row
    // whose data does not yield such a record is left unwritten.
    if (const auto* entry = get_data().Get<pb::PBGuildChallengeRoleData>()) SetBattleRoleInfo(*entry);
}

void UIKickGuildMember::SetBattleRoleInfo(const pb::PBGuildChallengeRoleData& entry) {
    if (UIHeadIcon* icon = head_.get()) icon->SetHeadIcon(entry.role_data());
    widgets::SetText(kill_, std::to_string(entry.kill()));
    widgets::SetText(hold_, std::to_string(entry.hold_times()));
    widgets::SetText(death_, std::to_string(entry.death()));
}

// --- UIkickguild_member_panel -----------------------------------------------------------------

void UIkickguild_member_panel::OnStart() {
    engine::GameObject* root = gameObject();
    side_ = ObjectCommon::GetChildUILabel(root, SidePath);
    count_ = ObjectCommon::GetChildUILabel(root, CountPath);
    list_ = ObjectCommon::GetChildComponent<UIListView>(root, ListPath);
    // The class has no PanelName constant, so the panel closes itself under the name of its game
    // object. That name must therefore be the one the UI manager knows the panel by.
    widgets::OnClick(root, ExitBtnPath,
                     [this] { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(gameObject()->name(), false); });
}

void UIkickguild_member_panel::OnShow() { ShowGuildMemberData(); }

void UIkickguild_member_panel::ShowGuildMemberData() {
    const GuildChallengeManager* challenge = SingleBase<GuildChallengeManager>::GetInstance();
    // Without role data the method leaves early, and the labels and rows keep what they last
    // showed.
    if (!challenge->roleDataList) return;
    const std::vector<pb::PBGuildChallengeRoleData> fighters = challenge->roleData();
    const bool attacker = challenge->isAttacker();
    GuildController* guilds = Singleton<GuildController>::GetInstance();
    // The maximum depends on the side: 12 fighters on a side that allows 30 read "12/30".
    widgets::SetText(count_, runtime::Format(CountFormat, static_cast<int>(fighters.size()),
                                             attacker ? guilds->get_maxAttackerCount() : guilds->get_maxDefenderCount()));
    widgets::SetText(side_, StaticStringMgr::GetInstance()->GetStaticString(
                                TextType, attacker ? AttackerSideKey : DefenderSideKey));
    UIListView* list = list_.get();
    if (!list) return;
    // Old rows go first, otherwise a second show would append the same fighters again.
    list->Clear();
    for (const pb::PBGuildChallengeRoleData& fighter : fighters) list->AddDataItem<UIKickGuildMember>(runtime::Box(fighter));
}

}  // namespace zt
