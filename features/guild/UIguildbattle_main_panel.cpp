#include "features/guild/UIguildbattle_main_panel.h"

#include <exception>
#include <string>

#include "core/ConfigTextFormat.h"
#include "core/TimeManager.h"
#include "features/guild/GuildBattleWidgets.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UISprite.h"
#include "protocol/enums/guild_team.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIguildbattle_main_panel, UIPanelBase) {}
ZT_SCRIPT(UIGuildRankItem, UIListItem) {}
ZT_SCRIPT(UIGuildBattleItem, UIListItem) {}

using namespace guildbattle;

namespace {

GuildBattleManager* Battles() { return SingleBase<GuildBattleManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

int MyGuildId() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_GuildID() : 0;
}

engine::Ref<engine::GameObject> ChildObject(engine::GameObject* root, const char* path) {
    return engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, path));
}

template <class Fill>
void FillSlots(const std::vector<engine::Ref<UIItemNormalScr>>& slots, std::size_t count, Fill fill) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        UIItemNormalScr* slot = slots[i].get();
        if (!slot) continue;
        if (i >= count) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        try {
            slot->gameObject()->SetActive(true);
            fill(slot, i);
        } catch (const std::exception& error) {
            engine::Debug::LogError("guild battle reward slot " + std::to_string(i) + ": " + error.what());
        }
    }
}

}  // namespace

void ShowGuildBattleSlots(const std::vector<engine::Ref<UIItemNormalScr>>& slots, const ConsumeList& list) {
    if (!list) return;
    FillSlots(slots, list->size(), [&](UIItemNormalScr* slot, std::size_t i) {
        PackItemHelpFunction::FreshUIPackNormalItem(slot, (*list)[i].itemId, (*list)[i].count);
    });
}

void ShowGuildBattleSlots(const std::vector<engine::Ref<UIItemNormalScr>>& slots,
                          const google::protobuf::RepeatedPtrField<pb::PBPropsInfo>* list) {
    if (!list) return;
    FillSlots(slots, static_cast<std::size_t>(list->size()), [&](UIItemNormalScr* slot, std::size_t i) {
        const pb::PBPropsInfo& item = list->Get(static_cast<int>(i));
        PackItemHelpFunction::FreshUIPackNormalItem(slot, item.tpl_id(), item.item_num());
    });
}

const char* GuildBattleResultSprite(std::int32_t resultA) {
    switch (resultA) {
        case pb::EGUILDBATTLE_WIN: return "guildbattle_result_win";
        case pb::EGUILDBATTLE_LOSE: return "guildbattle_result_lose";
        case pb::EGUILDBATTLE_DRAW: return "guildbattle_result_draw";
        default: return "";
    }
}

std::string GuildBattleText(const char* key) {
    return StaticStringMgr::GetInstance()->GetStaticString(GuildBattleManager::TextType, key);
}

// --- the window ---------------------------------------------------------------------------------

std::string UIguildbattle_main_panel::GetGroupName(int group) {
    return GuildBattleText(pb::EGuildBattleGroup_Name(static_cast<pb::EGuildBattleGroup>(group)).c_str());
}

std::string UIguildbattle_main_panel::GetTimeDesc(std::int32_t seconds) {
    static constexpr const char* Days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const runtime::DateTime local = TimeManager::GetTime(seconds);
    const std::string day =
        StaticStringMgr::GetInstance()->GetStaticString(WeekdayTextType, Days[static_cast<int>(local.DayOfWeek())]);
    return FormatConfigText(GuildBattleText(TimeKey), day, local.Hour(), local.Minute());
}

void UIguildbattle_main_panel::OnStart() {
    engine::GameObject* root = gameObject();
    seasonTab = ObjectCommon::GetChildComponent<UITab>(root, SeasonTabPath);
    matchTab = ObjectCommon::GetChildComponent<UITab>(root, MatchTabPath);
    OnClick(root, SeasonTabPath, this, &UIguildbattle_main_panel::OnSeasonTabClick);
    OnClick(root, MatchTabPath, this, &UIguildbattle_main_panel::OnMatchTabClick);
    groupTabs.clear();
    for (int i = 0; i < 3; ++i) {
        UITab* tab = ObjectCommon::GetChildComponent<UITab>(root, runtime::Format(GroupTabPathFormat, i));
        groupTabs.emplace_back(tab);
        if (tab) tab->onClick.emplace_back(kit::EventDelegate::Callback([this, i] { OnTabSelectedClick(i); }));
    }
    rankLabel = ObjectCommon::GetChildUILabel(root, RankLabelPath);
    rankList = ObjectCommon::GetChildUIListView(root, RankListPath);
    lastResultLabel = ObjectCommon::GetChildUILabel(root, LastResultPath);
    opponentLabel = ObjectCommon::GetChildUILabel(root, OpponentPath);
    showAllLabel = ObjectCommon::GetChildUILabel(root, ShowAllPath);
    OnClick(root, ShowAllPath, this, &UIguildbattle_main_panel::OnMatchBtnClick);
    historyList = ObjectCommon::GetChildUIListView(root, HistoryListPath);
    titleLabel = ObjectCommon::GetChildUILabel(root, TitlePath);
    timeLabel = ObjectCommon::GetChildUILabel(root, TimePath);
    fightTimeLabel = ObjectCommon::GetChildUILabel(root, FightTimePath);
    signupArea = ChildObject(root, SignupPath);
    costLabel = ObjectCommon::GetChildUILabel(root, CostPath);
    closedLabel = ChildObject(root, ClosedPath);
    enterArea = ChildObject(root, EnterPath);
    waitingLabel = ChildObject(root, WaitingPath);
    matchInfo = ChildObject(root, MatchInfoPath);
    guildALabel = ObjectCommon::GetChildUILabel(root, GuildAPath);
    guildBLabel = ObjectCommon::GetChildUILabel(root, GuildBPath);
    resultSprite = ObjectCommon::GetChildComponent<UISprite>(root, ResultSpritePath);
    noMatch = ChildObject(root, NoMatchPath);
    hintLabel = ObjectCommon::GetChildUILabel(root, HintPath);
    matchSlots.clear();
    seasonSlots.clear();
    for (int i = 0; i < 2; ++i)
        matchSlots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(MatchSlotFormat, i)));
    for (int i = 0; i < 4; ++i)
        seasonSlots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(SeasonSlotFormat, i)));
    OnClick(root, ExitPath, this, &UIguildbattle_main_panel::OnExitBtnClick);
    OnClick(root, RulePath, this, &UIguildbattle_main_panel::OnRuleBtnClick);
    OnClick(root, AwardPath, this, &UIguildbattle_main_panel::OnAwardBtnClick);
    OnClick(root, SignupButtonPath, this, &UIguildbattle_main_panel::OnSignupBtnClick);
    OnClick(root, EnterButtonPath, this, &UIguildbattle_main_panel::OnGotoBtnClick);
}

void UIguildbattle_main_panel::OnRegisterEvent() {
    RegisterEvent(2, GuildBattleManager::EventLeagueChanged, ZT_DELEGATE(this, &UIguildbattle_main_panel::OnGuildBattleInfoChange));
}

void UIguildbattle_main_panel::OnShow() {
    // The look alone: the pages are drawn when the answer arrives.
    if (UITab* tab = seasonTab.get()) {
        tab->selected_ = true;
        tab->Refresh(true);
    }
    GuildMsgHandler::SendGuildBattleInfoRequest();
}

void UIguildbattle_main_panel::OnClose() { curTabType = 1; }

void UIguildbattle_main_panel::OnRemove() {
    groupTabs.clear();
    matchSlots.clear();
    seasonSlots.clear();
}

void UIguildbattle_main_panel::OnGuildBattleInfoChange(const ClientEvent&) {
    const int index = IndexOfGroup(Battles()->GetMyGroup());
    if (index < static_cast<int>(groupTabs.size()))
        if (UITab* tab = groupTabs[static_cast<std::size_t>(index)].get()) tab->set_selected(true);
    ShowGuildBattleInfo();
}

void UIguildbattle_main_panel::OnTabSelectedClick(int index) {
    curGroupIndex = index;
    ShowGroupInfo(curTabType, index);
}

void UIguildbattle_main_panel::OnSeasonTabClick() {
    curTabType = 1;
    ShowGroupInfo(1, curGroupIndex);
}

void UIguildbattle_main_panel::OnMatchTabClick() {
    curTabType = 2;
    ShowGroupInfo(2, curGroupIndex);
}

void UIguildbattle_main_panel::ShowGroupInfo(int page, int index) {
    if (page == 1) {
        ShowMyRank();
        ShowMatch(index);
    } else if (page == 2) {
        showAllMatches = true;
        ShowLastMatch();
        SetText(showAllLabel, GuildBattleText(ShowAllKey));
        ShowMatchHistory(index, true);
    }
}

void UIguildbattle_main_panel::ShowMyRank() {
    const pb::PBGuildBattleMyRank* rank = Battles()->GetMyRankInfo();
    if (!rank) return;
    const std::string group = GetGroupName(rank->group());
    SetText(rankLabel, rank->is_signup() ? FormatConfigText(GuildBattleText(SignedUpRankKey), group, rank->my_rank())
                                         : FormatConfigText(GuildBattleText(NotSignedUpRankKey), group));
}

void UIguildbattle_main_panel::ShowMatch(int index) {
    UIListView* list = rankList.get();
    if (!list) return;
    list->Clear();
    const auto* rows = Battles()->GetRankInfoByGroup(GroupOfIndex(index));
    if (!rows) return;
    const int myGuild = MyGuildId();
    int mine = 0, at = 0;
    for (const GuildBattleRankInfo& row : *rows) {
        if (!row.battleUnit) continue;
        if (row.battleUnit->guild_id() == myGuild) mine = at;
        list->AddDataItem<UIGuildRankItem>(runtime::Box(row));
        ++at;
    }
    list->MoveTo(mine, true);
}

void UIguildbattle_main_panel::ShowMatchHistory(int index, bool showAll) {
    UIListView* list = historyList.get();
    if (!list) return;
    list->Clear();
    const auto* rows = Battles()->GetRoundBattleInfoByGroup(GroupOfIndex(index));
    if (!rows) return;
    for (const GuildBattleRoundInfo& row : *rows)
        if (row.battleInfo && (showAll || row.isMyBattle)) list->AddDataItem<UIGuildBattleItem>(runtime::Box(row));
}

void UIguildbattle_main_panel::OnMatchBtnClick() {
    showAllMatches = !showAllMatches;
    SetText(showAllLabel, GuildBattleText(showAllMatches ? ShowAllKey : ShowMineKey));
    ShowMatchHistory(curGroupIndex, showAllMatches);
}

void UIguildbattle_main_panel::ShowLastMatch() {
    const pb::PBGuildBattleBattleInfo* last = Battles()->GetLastMatchInfo();
    if (!last || last->round() == 0) {
        SetText(lastResultLabel, "");
        SetText(opponentLabel, "");
        return;
    }
    const bool asB = MyGuildId() != last->guild_id_a();
    const int result = last->result_a();
    std::string text;
    if (result == pb::EGUILDBATTLE_DRAW) {
        text = GuildBattleText(DrawKey);
    } else if ((result == pb::EGUILDBATTLE_WIN && !asB) || (result == pb::EGUILDBATTLE_LOSE && asB)) {
        text = GuildBattleText(VictoryKey);
    } else if ((result == pb::EGUILDBATTLE_LOSE && !asB) || (result == pb::EGUILDBATTLE_WIN && asB)) {
        text = GuildBattleText(DefeatKey);
    }
    SetText(lastResultLabel, text);
    const std::string& opponent = asB ? last->guild_name_a() : last->guild_name_b();
    SetText(opponentLabel, opponent.empty() ? GuildBattleText(NoOpponentKey) : opponent);
}

void UIguildbattle_main_panel::ShowGuildBattleInfo() {
    const pb::PBGuildBattleSeasonInfo* season = Battles()->GetSeasonInfo();
    if (!season) return;
    if (season->season_status() == pb::EGUILDBATTLE_SEASON_BEING) {
        const std::string round = GuildBattleText(pb::EGuildBattleRoundState_Name(season->round_status()).c_str());
        SetText(titleLabel, FormatConfigText(GuildBattleText(pb::EGuildBattleSeasonState_Name(season->season_status()).c_str()),
                                             season->round(), round));
        switch (season->round_status()) {
            case pb::EGUILDBATTLE_ROUND_SIGNUP:
            case pb::EGUILDBATTLE_ROUND_END:
                SetText(timeLabel, FormatConfigText(GuildBattleText(SignupDeadlineKey), GetTimeDesc(season->end_signup_sec())));
                ShowMatchInfo();
                break;
            case pb::EGUILDBATTLE_ROUND_READY:
            case pb::EGUILDBATTLE_ROUND_PK:
                SetText(timeLabel, FormatConfigText(GuildBattleText(InProgressKey), GetTimeDesc(season->end_signup_sec())));
                ShowMatchInfo();
                break;
            default: SetText(timeLabel, ""); break;
        }
    } else {
        SetText(titleLabel, GuildBattleText(SeasonRestKey));
        SetText(timeLabel, FormatConfigText(GuildBattleText(SignupDeadlineKey), GetTimeDesc(season->end_signup_sec())));
        SetActive(noMatch, true);
        SetActive(matchInfo, false);
        SetText(hintLabel, GuildBattleText(RestHintKey));
    }
    SetText(fightTimeLabel, FormatConfigText(GuildBattleText(FightTimeKey), GetTimeDesc(season->pk_sec())));
    if (const pb::PBGuildBattleMyRank* rank = Battles()->GetMyRankInfo()) {
        const std::int32_t cost = Battles()->GetConsumeByGroup(rank->group());
        SetText(costLabel, std::to_string(cost),
                Battles()->GetMyGuildAsset() < cost ? engine::Color::red() : engine::Color::white());
        ShowGuildBattleSlots(matchSlots, Battles()->GetMatchAwardByGroup(rank->group(), pb::EGUILDBATTLE_WIN));
        ShowGuildBattleSlots(seasonSlots, Battles()->GetSeasonAwardByRank(rank->group(), rank->my_rank()));
    }
    ShowOperation(season->season_status(), season->round_status());
}

void UIguildbattle_main_panel::ShowMatchInfo() {
    if (Battles()->IsSignup()) {
        ShowPkInfo();
        return;
    }
    SetActive(noMatch, true);
    SetActive(matchInfo, false);
    SetText(hintLabel, GuildBattleText(NotSignedUpHintKey));
}

void UIguildbattle_main_panel::ShowPkInfo() {
    const pb::PBGuildBattleBattleInfo* last = Battles()->GetLastMatchInfo();
    if (!last || last->round() == 0) {
        SetActive(noMatch, true);
        SetText(hintLabel, GuildBattleText(NoMatchHintKey));
        return;
    }
    SetActive(matchInfo, true);
    SetActive(noMatch, false);
    SetText(guildALabel, last->guild_id_a() == 0 ? GuildBattleText(NoOpponentKey) : last->guild_name_a());
    SetText(guildBLabel, last->guild_id_b() == 0 ? GuildBattleText(NoOpponentKey) : last->guild_name_b());
    const char* sprite = GuildBattleResultSprite(last->result_a());
    SetSprite(resultSprite, *sprite ? sprite : UnknownResultSprite);
}

void UIguildbattle_main_panel::ShowOperation(std::int32_t seasonState, std::int32_t roundState) {
    if (seasonState != pb::EGUILDBATTLE_SEASON_BEING) {
        SetActive(signupArea, false);
        SetActive(enterArea, false);
        return;
    }
    const bool signedUp = Battles()->IsSignup();
    auto signupOpen = [&](bool open) {
        SetActive(signupArea, true);
        SetActive(enterArea, false);
        if (UILabel* cost = costLabel.get()) cost->gameObject()->SetActive(open);
        SetActive(closedLabel, !open);
    };
    auto enter = [&](bool waiting) {
        SetActive(signupArea, false);
        SetActive(enterArea, true);
        SetActive(waitingLabel, waiting);
        if (waiting)
            if (engine::GameObject* label = waitingLabel.get())
                if (UILabel* text = label->GetComponent<UILabel>()) text->set_text(GuildBattleText(WaitingKey));
    };
    switch (roundState) {
        case pb::EGUILDBATTLE_ROUND_SIGNUP: signedUp ? enter(true) : signupOpen(true); break;
        case pb::EGUILDBATTLE_ROUND_READY:
        case pb::EGUILDBATTLE_ROUND_PK: signedUp ? enter(false) : signupOpen(false); break;
        case pb::EGUILDBATTLE_ROUND_END: signupOpen(false); break;
        default: break;
    }
}

void UIguildbattle_main_panel::OnSignupBtnClick() {
    // The server judges the phase and the assets.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, GuildBattleText(SignupQuestionKey), "", {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { GuildMsgHandler::SendGuildBattleSignupRequest(); }));
}

void UIguildbattle_main_panel::OnGotoBtnClick() {
    if (Battles()->IsSignup()) Battles()->SendGuildBattleEnterRequest();
}

void UIguildbattle_main_panel::OnRuleBtnClick() {
    Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(Battles()->get_ruleId());
}

void UIguildbattle_main_panel::OnAwardBtnClick() { UI()->ShowPanel(GuildBattleManager::AwardPanelName, true); }

void UIguildbattle_main_panel::OnExitBtnClick() { UI()->ShowPanel(GuildBattleManager::MainPanelName, false); }

// --- rows ---------------------------------------------------------------------------------------

void UIGuildRankItem::Awake() {
    engine::GameObject* root = gameObject();
    medal = ObjectCommon::GetChildComponent<UISprite>(root, MedalPath);
    rank = ObjectCommon::GetChildUILabel(root, RankPath);
    name = ObjectCommon::GetChildUILabel(root, NamePath);
    total = ObjectCommon::GetChildUILabel(root, TotalPath);
    win = ObjectCommon::GetChildUILabel(root, WinPath);
    smallScore = ObjectCommon::GetChildUILabel(root, SmallScorePath);
    score = ObjectCommon::GetChildUILabel(root, ScorePath);
    up = ChildObject(root, UpPath);
    down = ChildObject(root, DownPath);
    SetActive(up, false);
    SetActive(down, false);
}

void UIGuildRankItem::OnInitItem() {
    const auto* row = get_data().Get<GuildBattleRankInfo>();
    if (!row || !row->battleUnit) return;
    const int position = index + 1;
    if (UISprite* sprite = medal.get()) {
        sprite->gameObject()->SetActive(position == 1);
        sprite->set_spriteName(runtime::Format(MedalFormat, position));
    }
    if (UILabel* label = rank.get()) {
        label->gameObject()->SetActive(position >= 2);
        label->set_text(std::to_string(position));
    }
    const pb::PBGuildBattleUnitInfo& unit = *row->battleUnit;
    SetText(name, unit.guild_name());
    SetText(total, std::to_string(unit.total_battle()));
    SetText(win, std::to_string(unit.win_battle()));
    SetText(smallScore, std::to_string(unit.small_score()));
    SetText(score, std::to_string(unit.score()));
    SetActive(up, row->rankChange == 1);
    SetActive(down, row->rankChange == 2);
}

void UIGuildBattleItem::Awake() {
    engine::GameObject* root = gameObject();
    round = ObjectCommon::GetChildUILabel(root, RoundPath);
    nameA = ObjectCommon::GetChildUILabel(root, NameAPath);
    nameB = ObjectCommon::GetChildUILabel(root, NameBPath);
    scoreA = ObjectCommon::GetChildUILabel(root, ScoreAPath);
    scoreB = ObjectCommon::GetChildUILabel(root, ScoreBPath);
    spriteA = ObjectCommon::GetChildComponent<UISprite>(root, SpriteAPath);
    spriteB = ObjectCommon::GetChildComponent<UISprite>(root, SpriteBPath);
    result = ObjectCommon::GetChildComponent<UISprite>(root, ResultPath);
}

void UIGuildBattleItem::OnInitItem() {
    const auto* row = get_data().Get<GuildBattleRoundInfo>();
    if (!row || !row->battleInfo) return;
    const pb::PBGuildBattleBattleInfo& battle = *row->battleInfo;
    SetText(round, FormatConfigText(GuildBattleText(RoundKey), row->round));
    engine::Color colorA = engine::Color::white(), colorB = engine::Color::white();
    if (battle.result_a() == pb::EGUILDBATTLE_WIN) {
        colorA = Winner;
        colorB = engine::Color::red();
    } else if (battle.result_a() == pb::EGUILDBATTLE_LOSE) {
        colorA = engine::Color::red();
        colorB = Winner;
    }
    const std::string noOpponent = GuildBattleText(UIguildbattle_main_panel::NoOpponentKey);
    SetText(nameA, battle.guild_id_a() == 0 ? noOpponent : battle.guild_name_a(), colorA);
    SetText(nameB, battle.guild_id_b() == 0 ? noOpponent : battle.guild_name_b(), colorB);
    SetText(scoreA, std::to_string(battle.guild_score_a()), colorA);
    SetText(scoreB, std::to_string(battle.guild_score_b()), colorB);
    SetSprite(spriteA, "");
    SetSprite(spriteB, "");
    SetSprite(result, GuildBattleResultSprite(battle.result_a()));
}

}  // namespace zt
