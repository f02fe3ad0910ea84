/*
 * Runs the guild challenge hub, whose tabs list matches, sent invitations and received letters
 * from the data GuildChallengeManager holds. OnShow and the tab request event ask for fresh
 * competition data, and the data event redraws the current tab through OnTabSlectedClick, the same
 * method a tab click reaches. curTab is the state they share and is stored before a tab is
 * selected, so a later redraw hits the right one. Each row takes its record from the list item,
 * and match and received rows open a detail panel with it. InitComponents has to run first, as it
 * finds the widgets and builds the tab list.
 */
#include "features/guild/UIkickguild_main_panel.h"

#include <exception>
#include <string>

#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/EventDelegate.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIkickguild_main_panel, UIPanelBase) {}
ZT_SCRIPT(UIKickMatchItem, UIListItem) {}
ZT_SCRIPT(UIKickInviteItem, UIListItem) {}
ZT_SCRIPT(UIKickAcceptItem, UIListItem) {}

namespace {

GuildChallengeManager* Challenges() { return SingleBase<GuildChallengeManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

std::string Text(const char* key) {
    return StaticStringMgr::GetInstance()->GetStaticString(UIkickguild_main_panel::TextType, key);
}

void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }

engine::Ref<engine::GameObject> Child(engine::GameObject* root, const char* path) {
    return engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, path));
}

// Row is named by the caller and Record is deduced from the list. Each record is boxed under its
// own type, and the row asks for that type in OnInitItem, so a mismatched pair would give rows
// that stay unfilled.
template <class Row, class Record>
void Fill(const engine::Ref<UIListView>& view, const GuildChallengeManager::List<Record>& records) {
    UIListView* list = view.get();
    if (!list) return;
    // Clears before the check for an absent list, so missing data shows an empty view instead of
    // the rows of an earlier fill.
    list->Clear();
    if (!records) return;
    for (const Record& record : *records) list->AddDataItem<Row>(runtime::Box(record));
}

}  // namespace

// --- rows ---------------------------------------------------------------------------------------

void UIKickMatchItem::Awake() {
    engine::GameObject* root = gameObject();
    date_ = ObjectCommon::GetChildUILabel(root, DatePath);
    attackerName_ = ObjectCommon::GetChildUILabel(root, AttackerNamePath);
    defenderName_ = ObjectCommon::GetChildUILabel(root, DefenderNamePath);
    current_ = Child(root, CurrentPath);
    attackerMark_ = Child(root, AttackerMarkPath);
    defenderMark_ = Child(root, DefenderMarkPath);
    ZtUIEventListener::Get(root)->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnItemClick(); });
}

void UIKickMatchItem::OnInitItem() {
    const auto* competition = get_data().Get<pb::PBGuildChallengeCompetition>();
    if (!competition) return;
    // Keeps a copy for OnItemClick, which runs long after this call and then doesn't depend on the
    // list's data.
    competition_ = *competition;
    ShowCompetition(*competition);
}

void UIKickMatchItem::ShowCompetition(const pb::PBGuildChallengeCompetition& competition) {
    engine::Debug::Log(std::string("kick guild match at ") + std::to_string(competition.competition_time()));
    widgets::SetText(date_, KickDateText::Of(competition.competition_time()));
    // The running match is recognised by its time alone; no id is compared.
    widgets::SetActive(current_, Challenges()->curCompetitionTime == competition.competition_time());
    ShowCamp(GuildChallengeManager::IsAttacker(competition.attacker().guild_id()));
    widgets::SetText(attackerName_, competition.attacker().guild_name());
    widgets::SetText(defenderName_, competition.defender().guild_name());
}

// Sets both marks on every call, because a row object may show another record later. Exactly one
// is on, and whatever isn't the attacker counts as the defender.
void UIKickMatchItem::ShowCamp(bool attacker) {
    widgets::SetActive(attackerMark_, attacker);
    widgets::SetActive(defenderMark_, !attacker);
}

void UIKickMatchItem::OnItemClick() {
    // Stays empty until OnInitItem has received a valid record, so an earlier click does nothing.
    if (!competition_) return;
    UI()->ShowPanel(UIkickguild_main_panel::MatchPanelName, true, "", {runtime::Box(*competition_)});
}

void UIKickInviteItem::Awake() {
    date_ = ObjectCommon::GetChildUILabel(gameObject(), DatePath);
    text_ = ObjectCommon::GetChildUILabel(gameObject(), TextPath);
}

void UIKickInviteItem::OnInitItem() {
    // This row has no click handler, so unlike the other two it keeps no copy of its record.
    if (const auto* letter = get_data().Get<pb::PBGuildChallengeLetter>()) ShowCompetition(*letter);
}

void UIKickInviteItem::ShowCompetition(const pb::PBGuildChallengeLetter& letter) {
    widgets::SetText(date_, KickDateText::Of(letter.competition_time()));
    // The player's guild sent this letter, so the other side is the defender. A received letter
    // names the attacker instead.
    widgets::SetText(text_, FormatConfigText(Text(SentKey), letter.defender().guild_name()));
}

void UIKickAcceptItem::Awake() {
    date_ = ObjectCommon::GetChildUILabel(gameObject(), DatePath);
    text_ = ObjectCommon::GetChildUILabel(gameObject(), TextPath);
    ZtUIEventListener::Get(gameObject())->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnItemClick(); });
}

void UIKickAcceptItem::OnInitItem() {
    const auto* letter = get_data().Get<pb::PBGuildChallengeLetter>();
    if (!letter) return;
    letter_ = *letter;
    ShowAcceptLetter(*letter);
}

void UIKickAcceptItem::ShowAcceptLetter(const pb::PBGuildChallengeLetter& letter) {
    widgets::SetText(date_, KickDateText::Of(letter.competition_time()));
    widgets::SetText(text_, FormatConfigText(Text(ReceivedKey), letter.attacker().guild_name()));
}

void UIKickAcceptItem::OnItemClick() {
    if (!letter_) return;
    // Checked at the click and not when the row is built, so a change of title takes effect
    // without redrawing the list.
    if (!UIkickguild_main_panel::IsLeader()) {
        ShowCode(UIkickguild_main_panel::CodeNotLeader);
        return;
    }
    UI()->ShowPanel(UIkickguild_main_panel::ReceiveBookPanelName, true, "", {runtime::Box(*letter_)});
}

// --- the hub ------------------------------------------------------------------------------------

bool UIkickguild_main_panel::IsLeader() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Title 1 is the leader. While there is no user entity the answer is no, so leader actions are
    // refused.
    return user && user->get_GuildTitle() == 1;
}

void UIkickguild_main_panel::OnStart() { InitComponents(); }

void UIkickguild_main_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    // The bar gets its component here if the layout lacks it; without the bar itself, currency_
    // stays empty.
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyPath))
        currency_ = ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(bar);
    widgets::OnClick(root, ExitBtnPath, this, &UIkickguild_main_panel::OnExitBtnClick);
    widgets::OnClick(root, RuleBtnPath, this, &UIkickguild_main_panel::OnRuleBtnClick);
    redPoint_ = Child(root, RedPointPath);
    // Hidden until OnShow reads the real state through ShowRedPoint.
    widgets::SetActive(redPoint_, false);
    // Emptied first so that a second run wouldn't append after the old entries and shift the
    // positions.
    tabs_.clear();
    awards_.clear();
    // One loop serves both vectors, so there are as many award slots as tabs. An entry is added
    // even when its child is missing, which keeps position i equal to tab i for SelectTab.
    for (int i = 0; i < TabCount; ++i) {
        UITab* tab = ObjectCommon::GetChildComponent<UITab>(root, runtime::Format(TabPathFormat, i));
        // Captures i by value, so each callback keeps the number of its own tab after the loop has
        // moved on.
        if (tab) tab->onClick.emplace_back(kit::EventDelegate::Callback([this, i] { OnTabSlectedClick(i); }));
        tabs_.emplace_back(tab);
        awards_.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(AwardPathFormat, i)));
    }
    matchList_ = ObjectCommon::GetChildUIListView(root, MatchListPath);
    fightEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(root, FightEffectPath);
    playerNum_ = ObjectCommon::GetChildUILabel(root, PlayerNumPath);
    widgets::OnClick(root, EnterBtnPath, this, &UIkickguild_main_panel::OnEnterBtnClick);
    inviteList_ = ObjectCommon::GetChildUIListView(root, InviteListPath);
    inviteNum_ = ObjectCommon::GetChildUILabel(root, InviteNumPath);
    cost_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, CostPath);
    widgets::OnClick(root, InviteBtnPath, this, &UIkickguild_main_panel::OnInviteBtnClick);
    widgets::OnClick(root, LettersBtnPath, this, &UIkickguild_main_panel::OnLettersBtnClick);
    receivedList_ = ObjectCommon::GetChildUIListView(root, ReceivedListPath);
    widgets::OnClick(root, RefuseAllBtnPath, this, &UIkickguild_main_panel::OnRefuseAllBtnClick);
}

void UIkickguild_main_panel::OnRegisterEvent() {
    // The tab follows the data and the tab requests even while the panel is closed.
    RegisterEvent(1, GuildChallengeManager::EventChallengeData,
                  EventDelegate(this, &UIkickguild_main_panel::OnFlushCompetitionEvent));
    RegisterEvent(1, GuildChallengeManager::EventSelectTab,
                  EventDelegate(this, &UIkickguild_main_panel::OnCompetitionStateEvent));
    RegisterEvent(2, EventBagChanged, EventDelegate(this, &UIkickguild_main_panel::OnItemDataUpdate));
}

void UIkickguild_main_panel::OnShow() {
    // Only a single integer argument picks a tab. In other cases curTab keeps its value from
    // before, and the data event redraws that tab.
    if (args.size() == 1) {
        std::int32_t tab = 0;
        if (args[0].TryGet(tab)) {
            curTab = tab;
            SelectTab(tab);
        }
    }
    // Sent after the tab is chosen: the player first sees what the manager already holds, and
    // newer data replaces it when its event comes.
    GuildMsgHandler::SendGuildChallengeCompetitoinRequest();
    ShowRedPoint();
    ShowAwardInfo();
}

void UIkickguild_main_panel::SelectTab(std::int32_t tab) {
    // Also covers a call before InitComponents, when tabs_ is still empty and each number is out
    // of range.
    if (tab < 0 || tab >= static_cast<std::int32_t>(tabs_.size())) return;
    // A tab not yet selected draws itself through its click callback.
    if (UITab* shown = tabs_[static_cast<std::size_t>(tab)].get()) shown->set_selected(true);
}

// Takes the same path as a click, with all its effects: if the received tab is current, new data
// also resets the red point.
void UIkickguild_main_panel::OnFlushCompetitionEvent(const ClientEvent&) { OnTabSlectedClick(curTab); }

void UIkickguild_main_panel::OnCompetitionStateEvent(const ClientEvent& e) {
    std::int32_t tab = 0;
    e.GetParameter(0, tab);
    // Stored before the range check. A number of TabCount or more is remembered, but it selects no
    // tab and sends no request.
    curTab = tab;
    if (tab >= TabCount) return;
    SelectTab(tab);
    GuildMsgHandler::SendGuildChallengeCompetitoinRequest();
}

// A number that matches none of the cases is still stored in curTab but draws nothing, so the
// previous contents stay.
void UIkickguild_main_panel::OnTabSlectedClick(std::int32_t tab) {
    curTab = tab;
    switch (tab) {
        case KickTabMatch: ShowMatchInfo(); break;
        case KickTabInvite: ShowInviteInfo(); break;
        case KickTabReceived:
            // Viewing the letters counts as having seen them, so the mark goes out as soon as this
            // tab is drawn.
            SetRedPush();
            ShowWarBookInfo();
            break;
        default: break;
    }
}

void UIkickguild_main_panel::ShowRedPoint() { widgets::SetActive(redPoint_, Challenges()->hasNewChallenge); }

void UIkickguild_main_panel::SetRedPush() {
    // Has to come before ShowRedPoint, which reads the manager's flag and would otherwise draw the
    // old state.
    Challenges()->SetChallengePushState(false);
    ShowRedPoint();
}

void UIkickguild_main_panel::ShowAwardInfo() {
    const int activityId = Singleton<GuildController>::GetInstance()->get_challengeActivityId();
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(activityId);
    // An unknown activity, like an absent award list below, leaves the slots untouched instead of
    // hiding them.
    if (!activity) return;
    const auto awards = activity->get_awards();
    if (!awards) return;
    for (std::size_t i = 0; i < awards_.size(); ++i) {
        UIItemNormalScr* slot = awards_[i].get();
        if (!slot) continue;
        // Slots past the end of the list are hidden: with three slots and two awards, slots 0 and
        // 1 are filled and slot 2 goes dark. Awards beyond the last slot are not shown.
        if (i >= awards->size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        // Caught per slot, so one bad award is logged and the loop goes on. A slot is switched on
        // only after its fill succeeded, so a failed one keeps the visibility it had.
        try {
            PackItemHelpFunction::FreshUIPackNormalItem(slot, (*awards)[i].itemId, (*awards)[i].count);
            slot->gameObject()->SetActive(true);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("kick guild award slot ") + std::to_string(i) + ": " + error.what());
        }
    }
}

void UIkickguild_main_panel::ShowConsume() { ShowKickChallengeCost(cost_.get()); }

void UIkickguild_main_panel::ShowMatchInfo() {
    GuildChallengeManager* challenges = Challenges();
    if (UIParticleController* effect = fightEffect_.get()) {
        // Set on each redraw, so the effect starts or ends with the current match when new data
        // arrives.
        if (challenges->curCompetition) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
    widgets::SetText(playerNum_, FormatConfigText(Text(PlayerNumKey), challenges->curPlayerNum(), challenges->maxPlayerNum()));
    Fill<UIKickMatchItem>(matchList_, challenges->competitionLists);
}

void UIkickguild_main_panel::ShowInviteInfo() {
    GuildChallengeManager* challenges = Challenges();
    ShowConsume();
    widgets::SetText(inviteNum_, FormatConfigText(Text(InviteNumKey), challenges->canJoinTimes(), challenges->maxJoinTimes()));
    Fill<UIKickInviteItem>(inviteList_, challenges->sendLetter);
}

void UIkickguild_main_panel::ShowWarBookInfo() { Fill<UIKickAcceptItem>(receivedList_, Challenges()->receiveLetter); }

void UIkickguild_main_panel::OnExitBtnClick() { UI()->ShowPanel(PanelName, false); }

void UIkickguild_main_panel::OnRuleBtnClick() { Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(RuleId); }

void UIkickguild_main_panel::OnInviteBtnClick() {
    // The same leader rule as for opening a received letter; others get the message code and the
    // selection panel stays closed.
    if (!IsLeader()) {
        ShowCode(CodeNotLeader);
        return;
    }
    UI()->ShowPanel(SelectPanelName, true);
}

void UIkickguild_main_panel::OnLettersBtnClick() { UI()->ShowPanel(LettersPanelName, true); }

void UIkickguild_main_panel::OnEnterBtnClick() { Challenges()->JoinGuildChallenge(); }

void UIkickguild_main_panel::OnRefuseAllBtnClick() {
    const auto& letters = Challenges()->receiveLetter;
    // An absent list means there is nothing to refuse, so no request is sent.
    if (!letters) return;
    // Sends one answer per letter, identified by the attacker's guild id and the match time, with
    // false as the refusal. The rows aren't removed here; they change when the tab is next drawn
    // from the manager's data.
    for (const pb::PBGuildChallengeLetter& letter : *letters)
        GuildMsgHandler::SendGuildChallengeDateAnswerRequest(letter.attacker().guild_id(), letter.competition_time(), false);
}

}  // namespace zt
