/*
 * Ties the guild battle window and its two kinds of list row to their layouts: string constants
 * name child paths, text keys and sprites, and private engine::Ref fields hold the widgets. The
 * window's selection lives in three public fields, curTabType, curGroupIndex and showAllMatches,
 * so code outside the class can change it too. The rows are UIListItem types of their own with
 * their own widgets and share no fields with the window. Two static converters translate between
 * the zero-based index of a group tab and the one-based group number. The free functions at the
 * top need no panel instance.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/guild/GuildBattleManager.h"
#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
// The name is enough here because the header holds the object only through engine::Ref; code that
// calls into it needs the full type.
class GameObject;
}

namespace zt {

class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;
class UITab;

// Fills a row of item slots from a reward list: slot i shows entry i, slots
// past the list are hidden, a slot that fails is logged and skipped, and an
// absent list leaves the row as it was.
void ShowGuildBattleSlots(const std::vector<engine::Ref<UIItemNormalScr>>& slots, const ConsumeList& list);
// Takes a pointer where the other form takes a ConsumeList, so null can stand for an absent list,
// which is a different case from a list with no entries.
void ShowGuildBattleSlots(const std::vector<engine::Ref<UIItemNormalScr>>& slots,
                          const google::protobuf::RepeatedPtrField<pb::PBPropsInfo>* list);
// The sprite of a match result from guild a's side (1 win, 2 loss, 3 draw); empty otherwise.
const char* GuildBattleResultSprite(std::int32_t resultA);
// Static fight text.
std::string GuildBattleText(const char* key);

// The league window: the season and round with their times, the player's
// group, rank and signup, each group's standings and match history, the
// player's next or last match, the rewards, and signup and entry.
class UIguildbattle_main_panel : public UIPanelBase {
public:
    static constexpr const char* SeasonTabPath = "Tabs/Season";
    static constexpr const char* MatchTabPath = "Tabs/Match";
    // The {0} is replaced by a number when the path is built, so the children in the layout have
    // to be numbered in the same way for the lookup to find them.
    static constexpr const char* GroupTabPathFormat = "Groups/Group{0}";
    static constexpr const char* RankLabelPath = "Season/Rank";
    static constexpr const char* RankListPath = "Season/List";
    static constexpr const char* LastResultPath = "Match/LastResult";
    static constexpr const char* OpponentPath = "Match/Opponent";
    static constexpr const char* ShowAllPath = "Match/ShowAll";
    static constexpr const char* HistoryListPath = "Match/List";
    static constexpr const char* TitlePath = "Phase/Title";
    static constexpr const char* TimePath = "Phase/Time";
    static constexpr const char* FightTimePath = "Phase/FightTime";
    static constexpr const char* SignupPath = "Signup";
    // A slash steps down to a child, so the button, the cost and the closed mark all lie below
    // SignupPath. Renaming that parent in the layout means changing all four constants.
    static constexpr const char* SignupButtonPath = "Signup/Button";
    static constexpr const char* CostPath = "Signup/Cost";
    static constexpr const char* ClosedPath = "Signup/Closed";
    static constexpr const char* EnterPath = "Enter";
    static constexpr const char* EnterButtonPath = "Enter/Button";
    static constexpr const char* WaitingPath = "Enter/Waiting";
    static constexpr const char* MatchInfoPath = "MatchInfo";
    static constexpr const char* GuildAPath = "MatchInfo/GuildA";
    static constexpr const char* GuildBPath = "MatchInfo/GuildB";
    static constexpr const char* ResultSpritePath = "MatchInfo/Result";
    static constexpr const char* NoMatchPath = "NoMatch";
    static constexpr const char* HintPath = "NoMatch/Hint";
    static constexpr const char* MatchSlotFormat = "MatchAward/Slot{0}";
    static constexpr const char* SeasonSlotFormat = "SeasonAward/Slot{0}";
    static constexpr const char* ExitPath = "ExitButton";
    static constexpr const char* RulePath = "RuleButton";
    static constexpr const char* AwardPath = "AwardButton";
    static constexpr const char* UnknownResultSprite = "guildbattle_result_none";

    // Fight texts (type 14) of the window.
    static constexpr const char* SignedUpRankKey = "guildbattle_rank_signed";
    static constexpr const char* NotSignedUpRankKey = "guildbattle_rank_unsigned";
    static constexpr const char* DrawKey = "guildbattle_draw";
    static constexpr const char* VictoryKey = "guildbattle_victory";
    static constexpr const char* DefeatKey = "guildbattle_defeat";
    static constexpr const char* NoOpponentKey = "guildbattle_no_opponent";
    static constexpr const char* ShowAllKey = "guildbattle_show_all";
    static constexpr const char* ShowMineKey = "guildbattle_show_mine";
    static constexpr const char* SignupDeadlineKey = "guildbattle_signup_deadline";
    static constexpr const char* InProgressKey = "guildbattle_in_progress";
    static constexpr const char* SeasonRestKey = "guildbattle_season_rest";
    static constexpr const char* RestHintKey = "guildbattle_rest_hint";
    static constexpr const char* FightTimeKey = "guildbattle_fight_time";
    static constexpr const char* TimeKey = "guildbattle_time";
    static constexpr const char* NotSignedUpHintKey = "guildbattle_unsigned_hint";
    static constexpr const char* NoMatchHintKey = "guildbattle_no_match_hint";
    static constexpr const char* WaitingKey = "guildbattle_waiting";
    static constexpr const char* SignupQuestionKey = "guildbattle_signup_question";
    // A static text is looked up by type and key together. Weekday names have this type and not
    // the 14 of the keys above, so the two numbers can't be swapped.
    static constexpr int WeekdayTextType = 19;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;

    // Index 0, 1 or 2 gives group 1, 2 or 3, and anything else gives 0, which stands for no group.
    // A caller has to be ready for that 0: GroupOfIndex(3) is 0, not 4.
    static int GroupOfIndex(int index) { return index >= 0 && index <= 2 ? index + 1 : 0; }
    // Undoes GroupOfIndex for groups 1 to 3 but falls back to the first tab for the rest. The
    // round trip is therefore lossy: IndexOfGroup(0) is 0, and GroupOfIndex(0) is 1, not 0. The
    // result is always a usable index for three tabs.
    static int IndexOfGroup(int group) { return group >= 1 && group <= 3 ? group - 1 : 0; }
    static std::string GetGroupName(int group);
    // Local weekday, hour and minute of a time in seconds since 1970.
    static std::string GetTimeDesc(std::int32_t seconds);

    void OnTabSelectedClick(int index);
    void OnSeasonTabClick();
    void OnMatchTabClick();
    void ShowGroupInfo(int page, int index);
    void ShowMyRank();
    void ShowMatch(int index);
    void ShowMatchHistory(int index, bool showAll);
    void OnMatchBtnClick();
    void ShowLastMatch();
    void ShowGuildBattleInfo();
    void ShowMatchInfo();
    void ShowPkInfo();
    void ShowOperation(std::int32_t seasonState, std::int32_t roundState);
    void OnSignupBtnClick();
    void OnGotoBtnClick();
    void OnRuleBtnClick();
    void OnAwardBtnClick();
    void OnExitBtnClick();

    std::int32_t curTabType = 1;
    // Zero-based, unlike the group number: the initial 0 means group 1 once passed through
    // GroupOfIndex.
    std::int32_t curGroupIndex = 0;
    bool showAllMatches = true;

private:
    void OnGuildBattleInfoChange(const ClientEvent&);

    engine::Ref<UITab> seasonTab, matchTab;
    std::vector<engine::Ref<UITab>> groupTabs;
    engine::Ref<UILabel> rankLabel, lastResultLabel, opponentLabel, showAllLabel, titleLabel, timeLabel, fightTimeLabel;
    engine::Ref<UILabel> costLabel, guildALabel, guildBLabel, hintLabel;
    // Held as plain objects, not as labels or sprites, so through these handles the areas can be
    // switched on or off but not given a text.
    engine::Ref<engine::GameObject> signupArea, closedLabel, enterArea, waitingLabel, matchInfo, noMatch;
    engine::Ref<UISprite> resultSprite;
    engine::Ref<UIListView> rankList, historyList;
    std::vector<engine::Ref<UIItemNormalScr>> matchSlots, seasonSlots;
};

// A standings row.
class UIGuildRankItem : public UIListItem {
public:
    static constexpr const char* MedalPath = "Medal";
    static constexpr const char* RankPath = "Rank";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* TotalPath = "Total";
    static constexpr const char* WinPath = "Win";
    static constexpr const char* SmallScorePath = "SmallScore";
    static constexpr const char* ScorePath = "Score";
    static constexpr const char* UpPath = "Up";
    static constexpr const char* DownPath = "Down";
    // The number put in place of {0} completes a sprite name, so 1 gives guildbattle_medal_1. A
    // sprite of that name has to exist for each number used.
    static constexpr const char* MedalFormat = "guildbattle_medal_{0}";

    void Awake() override;
    // Gets no record as an argument; a UIListItem reaches its record through get_data(), whose
    // requested type has to match what was added to the list.
    void OnInitItem() override;

private:
    engine::Ref<UISprite> medal;
    engine::Ref<UILabel> rank, name, total, win, smallScore, score;
    // Two separate objects, so nothing in the type stops both from being shown at once; the code
    // that fills the row has to set both each time.
    engine::Ref<engine::GameObject> up, down;
};

// A match history row.
class UIGuildBattleItem : public UIListItem {
public:
    static constexpr const char* RoundPath = "Round";
    static constexpr const char* NameAPath = "NameA";
    static constexpr const char* NameBPath = "NameB";
    static constexpr const char* ScoreAPath = "ScoreA";
    static constexpr const char* ScoreBPath = "ScoreB";
    static constexpr const char* SpriteAPath = "SpriteA";
    static constexpr const char* SpriteBPath = "SpriteB";
    static constexpr const char* ResultPath = "Result";
    static constexpr const char* RoundKey = "guildbattle_round";

    void Awake() override;
    void OnInitItem() override;

private:
    engine::Ref<UILabel> round, nameA, nameB, scoreA, scoreB;
    engine::Ref<UISprite> spriteA, spriteB, result;
};

}  // namespace zt
