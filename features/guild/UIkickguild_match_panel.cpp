/*
 * Fills one window from the competition passed as its first show argument. OnStart looks up the
 * labels and wires the exit button, and each OnShow then reads the argument again and hands it to
 * ShowMatchInfo. Nothing of the competition is kept in the panel, so the labels are its only
 * state.
 */
#include "features/guild/UIkickguild_match_panel.h"

#include "core/ConfigTextFormat.h"
#include "features/guild/EKickTabType.h"
#include "features/guild/GuildChallengeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIkickguild_match_panel, UIPanelBase) {}

void UIkickguild_match_panel::OnStart() {
    engine::GameObject* root = gameObject();
    attackerName_ = ObjectCommon::GetChildUILabel(root, AttackerNamePath);
    date_ = ObjectCommon::GetChildUILabel(root, DatePath);
    sideText_ = ObjectCommon::GetChildUILabel(root, SideTextPath);
    widgets::OnClick(root, ExitBtnPath, [] { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); });
}

void UIkickguild_match_panel::OnShow() {
    // A missing argument becomes a null pointer here, which ShowMatchInfo turns away before it
    // touches a label.
    ShowMatchInfo(args.empty() ? nullptr : args[0].Get<pb::PBGuildChallengeCompetition>());
}

void UIkickguild_match_panel::ShowMatchInfo(const pb::PBGuildChallengeCompetition* competition) {
    if (!competition || !competition->has_attacker()) return;
    const pb::PBGuildBrief& attacker = competition->attacker();
    widgets::SetText(attackerName_, attacker.guild_name());
    widgets::SetText(date_, KickDateText::Of(competition->competition_time()));
    if (!attacker.has_xiaoshimei()) return;
    StaticStringMgr* texts = StaticStringMgr::GetInstance();
    if (GuildChallengeManager::IsAttacker(attacker.guild_id())) {
        widgets::SetText(sideText_, FormatConfigText(texts->GetStaticString(TextType, AttackerSideKey), attacker.xiaoshimei().name()));
    } else {
        // The check above covers the attacker's record only. If the defender has none, protobuf
        // hands back a default record instead of null, so the name can still be read.
        widgets::SetText(sideText_, FormatConfigText(texts->GetStaticString(TextType, DefenderSideKey),
                                                     competition->defender().xiaoshimei().name()));
    }
}

}  // namespace zt
