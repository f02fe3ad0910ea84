/*
 * Lists guilds to challenge and lets the player search among them. Opening the window only sends a
 * request; the rows are drawn when the manager's guild list event arrives. A search works the same
 * way through the guild controller and its own event. Both results share one list view, so
 * whichever event comes last decides what is shown. A row keeps its guild's brief and passes it to
 * the challenge manager when its go button is clicked.
 */
#include "features/guild/UIkickguild_select_panel.h"

#include <string>

#include "core/ClientEventManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIKickGuildItem, UIListItem) {}
ZT_SCRIPT(UIkickguild_select_panel, UIPanelBase) {}

// --- the row ------------------------------------------------------------------------------------

void UIKickGuildItem::Awake() {
    engine::GameObject* root = gameObject();
    first_ = ObjectCommon::GetChildComponent<UISprite>(root, FirstSpritePath);
    emblem_ = ObjectCommon::GetChildComponent<UISprite>(root, EmblemPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    power_ = ObjectCommon::GetChildUILabel(root, PowerPath);
    helperPower_ = ObjectCommon::GetChildUILabel(root, HelperPowerPath);
    widgets::OnClick(root, GoBtnPath, this, &UIKickGuildItem::OnGoBtnClick);
}

void UIKickGuildItem::OnInitItem() {
    // The box holds a shared pointer, so two things are checked: that the data has this type, and
    // that the pointer inside is set. Both list methods box exactly this type and have to keep
    // doing so.
    const auto* brief = get_data().Get<std::shared_ptr<const pb::PBGuildBrief>>();
    if (!brief || !*brief) return;
    brief_ = *brief;
    ShowGuildInfo(*brief_);
}

void UIKickGuildItem::ShowGuildInfo(const pb::PBGuildBrief& brief) {
    widgets::SetSprite(first_, "");
    widgets::SetSprite(emblem_, brief.image_id());
    widgets::SetText(name_, brief.guild_name());
    if (UILabel* level = level_.get()) {
        const std::string word = StaticStringMgr::GetInstance()->GetStaticString(LevelTextType, LevelKey);
        level->set_text(runtime::Format(LevelFormat, brief.guild_level(), word));
        // The anchors are updated after the new text is set, so that they are worked out for the
        // new text and not the old one.
        level->UpdateAnchors();
    }
    widgets::SetText(power_, std::to_string(brief.combat_power()));
    if (brief.has_xiaoshimei()) widgets::SetText(helperPower_, std::to_string(brief.xiaoshimei().user_cp()));
}

void UIKickGuildItem::OnGoBtnClick() {
    // No window is opened here; the manager takes over from this call. A row that never received a
    // brief ignores the click.
    if (brief_) SingleBase<GuildChallengeManager>::GetInstance()->SelectInviteGuild(brief_);
}

// --- the window ---------------------------------------------------------------------------------

void UIkickguild_select_panel::OnStart() {
    engine::GameObject* root = gameObject();
    input_ = ObjectCommon::GetChildComponent<UIInput>(root, InputPath);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    widgets::OnClick(root, ExitBtnPath, this, &UIkickguild_select_panel::OnExitBtnClick);
    widgets::OnClick(root, SearchBtnPath, this, &UIkickguild_select_panel::OnSearchBtnClick);
    widgets::OnClick(root, ClearBtnPath, this, &UIkickguild_select_panel::OnClearBtnClick);
    widgets::OnClick(root, RefreshBtnPath, this, &UIkickguild_select_panel::OnRefreshBtnClick);
}

void UIkickguild_select_panel::OnRegisterEvent() {
    // The list and search requests return nothing to their callers, so these two events are what
    // brings their results to the screen.
    RegisterEvent(2, GuildChallengeManager::EventGuildList,
                  EventDelegate(this, &UIkickguild_select_panel::OnFreshGuildEvent));
    RegisterEvent(2, GuildController::EventSearchStored, EventDelegate(this, &UIkickguild_select_panel::OnFreshSearhEvent));
}

void UIkickguild_select_panel::OnShow() { GuildMsgHandler::SendGuildChallengeListRequest(); }

void UIkickguild_select_panel::OnFreshGuildEvent(const ClientEvent&) {
    ShowGuildList(SingleBase<GuildChallengeManager>::GetInstance()->guildList);
}

void UIkickguild_select_panel::ShowGuildList(const GuildChallengeManager::List<pb::PBGuildBrief>& list) {
    UIListView* view = list_.get();
    if (!view) return;
    view->Clear();
    // This check follows Clear on purpose: a list that has not been received yet leaves an empty
    // view, not the previous rows.
    if (!list) return;
    // Each pointer aims at one brief but shares ownership of the whole list. With three guilds,
    // three rows keep the same list alive, so a brief stays valid even after the manager has
    // replaced its list.
    for (const pb::PBGuildBrief& brief : *list)
        view->AddDataItem<UIKickGuildItem>(runtime::Box(std::shared_ptr<const pb::PBGuildBrief>(list, &brief)));
}

void UIkickguild_select_panel::ShowSearchList() {
    UIListView* view = list_.get();
    if (!view) return;
    view->Clear();
    // Search results are owned one by one, so no shared list is needed here. Null entries are
    // skipped, and the rest are converted to the pointer-to-const type the row asks for.
    for (const auto& brief : Singleton<GuildController>::GetInstance()->GetSearchGuildBriefList())
        if (brief) view->AddDataItem<UIKickGuildItem>(runtime::Box(std::shared_ptr<const pb::PBGuildBrief>(brief)));
}

void UIkickguild_select_panel::OnSearchBtnClick() {
    const std::string keyword = input_ ? input_->value() : std::string();
    // An empty keyword sends nothing and leaves the current rows in place.
    if (!keyword.empty()) GuildMsgHandler::SendGuildSearchRequest(keyword);
}

void UIkickguild_select_panel::OnClearBtnClick() {
    if (UIInput* input = input_.get()) input->set_value("");
    Singleton<GuildController>::GetInstance()->ClearSearch();
    // The guild list already held by the manager is drawn again, without a new request. Use
    // refresh to fetch a newer one.
    ShowGuildList(SingleBase<GuildChallengeManager>::GetInstance()->guildList);
}

void UIkickguild_select_panel::OnRefreshBtnClick() { GuildMsgHandler::SendGuildChallengeListRequest(); }

void UIkickguild_select_panel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
