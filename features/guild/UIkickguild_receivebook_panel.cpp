/*
 * Presents one received letter and sends the leader's answer to it. OnShow takes the letter from
 * the first argument and stores the challenger's guild id and the time, which together identify
 * the letter in the answer. Accept and refuse send the same request with a different flag and then
 * close the panel, while the exit button closes it without answering.
 */
#include "features/guild/UIkickguild_receivebook_panel.h"

#include <string>

#include "features/guild/EKickTabType.h"
#include "features/guild/GuildMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIkickguild_receivebook_panel, UIPanelBase) {}

void UIkickguild_receivebook_panel::OnStart() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    date_ = ObjectCommon::GetChildUILabel(root, DatePath);
    assets_ = ObjectCommon::GetChildUILabel(root, AssetsPath);
    power_ = ObjectCommon::GetChildUILabel(root, PowerPath);
    widgets::OnClick(root, ExitBtnPath, this, &UIkickguild_receivebook_panel::OnExitBtnClick);
    widgets::OnClick(root, AcceptBtnPath, this, &UIkickguild_receivebook_panel::OnAcceptBtnClick);
    widgets::OnClick(root, RefuseBtnPath, this, &UIkickguild_receivebook_panel::OnRefuseBtnClick);
}

void UIkickguild_receivebook_panel::OnShow() {
    if (args.empty()) return;
    const auto* letter = args[0].Get<pb::PBGuildChallengeLetter>();
    if (!letter || !letter->has_attacker()) return;
    // Both fields must be set before ShowWarbook runs, since it reads the date from the time field
    // and not from the brief. The answer buttons later send these same two values.
    guildId = letter->attacker().guild_id();
    time = letter->competition_time();
    ShowWarbook(letter->attacker());
}

void UIkickguild_receivebook_panel::ShowWarbook(const pb::PBGuildBrief& brief) {
    widgets::SetText(name_, brief.guild_name());
    widgets::SetText(date_, KickDateText::Of(time));
    // The helper's record is optional. Without it the label is not written, while the assets below
    // are shown either way.
    if (brief.has_xiaoshimei()) widgets::SetText(power_, std::to_string(brief.xiaoshimei().user_cp()));
    widgets::SetText(assets_, std::to_string(brief.assets()));
}

void UIkickguild_receivebook_panel::OnAcceptBtnClick() {
    GuildMsgHandler::SendGuildChallengeDateAnswerRequest(guildId, time, true);
    // Closing does not wait for the server's reply.
    OnExitBtnClick();
}

void UIkickguild_receivebook_panel::OnRefuseBtnClick() {
    GuildMsgHandler::SendGuildChallengeDateAnswerRequest(guildId, time, false);
    OnExitBtnClick();
}

void UIkickguild_receivebook_panel::OnExitBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

}  // namespace zt
