/*
 * Builds the three guild battle windows out of bare objects, shows them through the UI manager and
 * reads back labels, sprites and active flags. The fixture creates each object tree from the path
 * constants of the panel classes, so a window finds its children where it looks for them. Tests
 * show a window, wait until its script has started, deliver a server message and then inspect the
 * tree. Some also call a panel's handlers directly or click through the event listener. The
 * manager's state comes from the base fixture, so what a window draws follows from the messages
 * delivered earlier.
 */
#include "features/guild/tests/GuildBattleTestSupport.h"

#include <ctime>

#include "features/guild/UIguildbattle_award_panel.h"
#include "features/guild/UIguildbattle_final_panel.h"
#include "features/guild/UIguildbattle_main_panel.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/UILabel.h"
#include "testing/ScopedTimeZone.h"

// The guild battle windows against the loopback server: the league window
// after the league answer, its operation areas, history filter and signup;
// the reward table; the final panel's ways out.
namespace zt::guildtest {
namespace {

using Main = UIguildbattle_main_panel;
using Final = UIguildbattle_final_panel;
using Award = UIguildbattle_award_panel;

// Each path is relative to the root and gets its own label, which lets a window write its text and
// Text read it back.
void Labels(engine::GameObject* root, std::initializer_list<const char*> paths) {
    for (const char* path : paths) testing::EnsureChild(root, path)->AddComponent<UILabel>();
}

// The template row sits below the list at path/Row. The callback equips it with its children and
// row script before it is switched off, and the list then receives it as the pattern for its rows.
UIListView* List(engine::GameObject* root, const char* path, const std::function<void(engine::GameObject*)>& row) {
    auto* list = testing::EnsureChild(root, path)->AddComponent<UIListView>();
    engine::GameObject* item = testing::EnsureChild(root, std::string(path) + "/Row");
    row(item);
    item->SetActive(false);
    list->itemTemplate = item;
    return list;
}

// The range starts at from because the windows number their slots differently: the final panel
// uses 1 to 4, the others start at 0.
void Slots(engine::GameObject* root, const char* format, int from, int count) {
    for (int i = from; i < from + count; ++i) testing::EnsureChild(root, runtime::Format(format, i))->AddComponent<UIItemNormalScr>();
}

// Fixture that adds the three windows to the guild battle setup, along with short texts for them
// and helpers to read their content.
class GuildBattlePanelsTest : public GuildBattleTest {
public:
    // The windows' objects are handed to the UI manager before it starts.
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        // The base configuration goes first; each Add method then registers its window with panels
        // and returns the root, which the tests keep for their checks.
        GuildBattleTest::AddConfiguration(items);
        mainRoot = AddMain();
        finalRoot = AddFinal();
        awardRoot = AddAward();
    }
    void SetUp() override {
        GuildBattleTest::SetUp();
        auto* texts = StaticStringMgr::GetInstance();
        // The texts are short patterns with numbered placeholders, so an expected string shows
        // which value landed in which place. With "{0} {1}:{2}" the weekday, hour and minute
        // become "Thu 13:5", the minute without a leading zero.
        for (auto [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"EGUILDBATTLE_SEASON_BEING", "Round {0}: {1}"},
                 {"EGUILDBATTLE_ROUND_SIGNUP", "signup"},
                 {"EGUILDBATTLE_GROUP_YI", "Second"},
                 {Main::TimeKey, "{0} {1}:{2}"},
                 {Main::SignupDeadlineKey, "until {0}"},
                 {Main::FightTimeKey, "fight {0}"},
                 {Main::SignedUpRankKey, "{0} #{1}"}})
            texts->AddStaticString(14, key, text);
        texts->AddStaticString(19, "Thursday", "Thu");
        texts->AddStaticString(10, Final::LeaveKey, "leave ({0})");
    }
    engine::GameObject* AddMain() {
        engine::GameObject* root = engine::GameObject::Create(GuildBattleManager::MainPanelName);
        testing::EnsureChild(root, Main::SeasonTabPath)->AddComponent<UITab>();
        testing::EnsureChild(root, Main::MatchTabPath)->AddComponent<UITab>();
        // The tabs are numbered from 0, one less than the group number: group 2 belongs to tab 1.
        for (int i = 0; i < 3; ++i) testing::EnsureChild(root, runtime::Format(Main::GroupTabPathFormat, i))->AddComponent<UITab>();
        Labels(root, {Main::RankLabelPath, Main::LastResultPath, Main::OpponentPath, Main::ShowAllPath, Main::TitlePath,
                      Main::TimePath, Main::FightTimePath, Main::CostPath, Main::WaitingPath, Main::GuildAPath,
                      Main::GuildBPath, Main::HintPath, Main::ClosedPath});
        for (const char* path : {Main::SignupButtonPath, Main::EnterButtonPath, Main::ExitPath, Main::RulePath, Main::AwardPath})
            testing::EnsureChild(root, path);
        testing::EnsureChild(root, Main::ResultSpritePath)->AddComponent<UISprite>();
        Slots(root, Main::MatchSlotFormat, 0, 2);
        Slots(root, Main::SeasonSlotFormat, 0, 4);
        // The row callback must create every child the row script uses, medal and arrows included,
        // because the list has nothing but this template to build rows from.
        List(root, Main::RankListPath, [](engine::GameObject* row) {
            using Row = UIGuildRankItem;
            Labels(row, {Row::RankPath, Row::NamePath, Row::TotalPath, Row::WinPath, Row::SmallScorePath, Row::ScorePath});
            testing::EnsureChild(row, Row::MedalPath)->AddComponent<UISprite>();
            testing::EnsureChild(row, Row::UpPath);
            testing::EnsureChild(row, Row::DownPath);
            row->AddComponent<Row>();
        });
        List(root, Main::HistoryListPath, [](engine::GameObject* row) {
            using Row = UIGuildBattleItem;
            Labels(row, {Row::RoundPath, Row::NameAPath, Row::NameBPath, Row::ScoreAPath, Row::ScoreBPath});
            row->AddComponent<Row>();
        });
        // The window stays off until a test shows it, and its script is added only after the whole
        // tree exists.
        root->SetActive(false);
        root->AddComponent<Main>();
        panels.Object(GuildBattleManager::MainPanelName, root);
        return root;
    }
    engine::GameObject* AddFinal() {
        engine::GameObject* root = engine::GameObject::Create(GuildBattleManager::FinalPanelName);
        Labels(root, {Final::LeaveLabelPath, Final::BlueNamePath, Final::BlueScorePath, Final::RedNamePath, Final::RedScorePath});
        testing::EnsureChild(root, Final::ResultPath)->AddComponent<UISprite>();
        // Four reward slots, numbered 1 to 4.
        Slots(root, Final::SlotFormat, 1, 4);
        List(root, Final::ListPath, [](engine::GameObject* row) {
            using Row = UIGuildBattleRoleItem;
            Labels(row, {Row::RankPath, Row::KillPath, Row::ScorePath});
            testing::EnsureChild(row, Row::MedalPath)->AddComponent<UISprite>();
            row->AddComponent<Row>();
        });
        root->SetActive(false);
        root->AddComponent<Final>();
        panels.Object(GuildBattleManager::FinalPanelName, root);
        return root;
    }
    engine::GameObject* AddAward() {
        engine::GameObject* root = engine::GameObject::Create(GuildBattleManager::AwardPanelName);
        Slots(root, Award::WinSlotFormat, 0, 5);
        Slots(root, Award::LoseSlotFormat, 0, 5);
        Slots(root, Award::DrawSlotFormat, 0, 5);
        testing::EnsureChild(root, Award::GridPath)->AddComponent<UIGrid>();
        // One season row serves as a template with its own label and seven slots. It is switched
        // off so that the template itself does not count as a visible row.
        engine::GameObject* season = testing::EnsureChild(root, Award::TemplatePath);
        season->AddComponent<UILabel>();
        Slots(season, UIGuildBattleSeasonAward::SlotFormat, 0, 7);
        season->AddComponent<UIGuildBattleSeasonAward>();
        season->SetActive(false);
        // The group list is the selector of the reward table: a press on one of its rows switches
        // the table to that group.
        List(root, Award::GroupListPath, [](engine::GameObject* row) {
            testing::EnsureChild(row, UIGuildBattleGroupItem::NamePath)->AddComponent<UILabel>();
            testing::EnsureChild(row, UIGuildBattleGroupItem::SelectedPath);
            testing::EnsureChild(row, UIGuildBattleGroupItem::ButtonPath);
            row->AddComponent<UIGuildBattleGroupItem>();
        });
        root->SetActive(false);
        root->AddComponent<Award>();
        panels.Object(GuildBattleManager::AwardPanelName, root);
        return root;
    }
    // Shown means asked for; a window is on screen once its object is active
    // and its script has started.
    static bool OnScreen(engine::GameObject* root) {
        // All three conditions are needed: the object and its parents must be active, a panel
        // script must exist, and that script must have started. Before that its labels may not be
        // filled yet.
        const UIPanelBase* script = root->GetComponent<UIPanelBase>();
        return root->activeInHierarchy() && script && script->isStarted();
    }
    void ShowMain() {
        // Showing only asks for the window, so the helper runs on until it is really there. Tests
        // that deliver an answer or touch the panel can rely on that.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildBattleManager::MainPanelName, true);
        Until([&] { return OnScreen(mainRoot); });
    }
    // A running season in its signup round; group 2 of ten guilds with the player's ninth.
    pb::PBMsgS2CGuildBattleInfoResponse League(bool signedUp) {
        pb::PBMsgS2CGuildBattleInfoResponse info;
        pb::PBGuildBattleSeasonInfo* season = info.mutable_season_info();
        season->set_season(3);
        season->set_round(2);
        season->set_season_status(pb::EGUILDBATTLE_SEASON_BEING);
        season->set_round_status(pb::EGUILDBATTLE_ROUND_SIGNUP);
        // 10:05 UTC is written as hours and minutes added to midnight, and the match time below is
        // 20:00 UTC in the same way. Tests that check the clock texts must fix the time zone.
        season->set_end_signup_sec(1767225600 + 10 * 3600 + 5 * 60);  // 2026-01-01 10:05 UTC, a Thursday
        season->set_pk_sec(1767225600 + 20 * 3600);
        // Index 8 holds the player's guild, which matches the rank of 9 set below, since ranks
        // count from 1.
        for (int i = 0; i < 10; ++i) *info.add_group_yi() = Unit(i == 8 ? OwnGuild : 200 + i, "guild " + std::to_string(i));
        // With ten guilds, two up and three down mark indices 0 and 1 and indices 7 to 9, so the
        // player's guild lies in the relegation zone.
        info.mutable_up_down_info()->set_yi_up_num(2);
        info.mutable_up_down_info()->set_yi_down_num(3);
        info.mutable_my_rank()->set_group(pb::EGUILDBATTLE_GROUP_YI);
        info.mutable_my_rank()->set_my_rank(9);
        info.mutable_my_rank()->set_is_signup(signedUp);
        // One short of the 600 that signing up costs in group 2, so the cost label has to warn.
        info.mutable_guild_brief()->set_assets(599);
        // Two rounds with two matches each give four history rows, and one match per round is the
        // player's, which leaves two after filtering.
        for (int round : {1, 2}) {
            pb::PBGuildBattleRoundInfo* r = info.add_roundinfo();
            r->set_round(round);
            *r->add_battles_yi() = Battle(round, OwnGuild, 201, 1);
            *r->add_battles_yi() = Battle(round, 202, 203, 2);
        }
        *info.mutable_last_battle() = Battle(1, OwnGuild, 0, 1);
        return info;
    }
    static std::string Text(engine::GameObject* root, const std::string& path) {
        return testing::EnsureChild(root, path)->GetComponent<UILabel>()->text();
    }
    // Reads the child's own flag and not its visibility on screen: a child that is on inside a
    // hidden area still counts as active.
    static bool Active(engine::GameObject* root, const std::string& path) {
        return testing::EnsureChild(root, path)->activeSelf();
    }
    static UIListView* ListOf(engine::GameObject* root, const char* path) {
        return testing::EnsureChild(root, path)->GetComponent<UIListView>();
    }

    // Set by AddConfiguration, so they are filled before a test body uses them.
    engine::GameObject* mainRoot = nullptr;
    engine::GameObject* finalRoot = nullptr;
    engine::GameObject* awardRoot = nullptr;
};

TEST_F(GuildBattlePanelsTest, TheLeagueWindowAsksOnShowAndDrawsTheAnswer) {
    // In this notation the sign is reversed: minus 3 means three hours ahead of UTC. The signup
    // end of 10:05 becomes 13:05, and the match at 20:00 becomes 23:00.
    testing::ScopedTimeZone zone("XST-3");
    engine::GameObject* root = mainRoot;
    ShowMain();
    // The window asks by itself when it is shown, and exactly one request must have gone out
    // before the answer is delivered.
    ASSERT_EQ(Sent<pb::PBMsgC2SGuildBattleInfoRequest>(pb::ID_C2S_GUILDBATTLE_INFO_REQUEST, 1).size(), 1u);
    Deliver(pb::ID_S2C_GUILDBATTLE_INFO_RESPONSE, League(true));
    Main* main = root->GetComponent<Main>();
    // The answer puts the player in group 2, so the window must move to index 1 without a click.
    EXPECT_EQ(main->curGroupIndex, 1) << "the player's group";
    EXPECT_TRUE(testing::EnsureChild(root, runtime::Format(Main::GroupTabPathFormat, 1))->GetComponent<UITab>()->selected());
    EXPECT_EQ(Text(root, Main::TitlePath), "Round 2: signup");
    EXPECT_EQ(Text(root, Main::TimePath), "until Thu 13:5") << "local time, three hours east";
    EXPECT_EQ(Text(root, Main::FightTimePath), "fight Thu 23:0");
    EXPECT_EQ(Text(root, Main::RankLabelPath), "Second #9");
    EXPECT_EQ(Text(root, Main::CostPath), "600");
    // Full red alone would also fit a white label; only together with a green part of 0 does it
    // prove the warning colour.
    EXPECT_EQ(testing::EnsureChild(root, Main::CostPath)->GetComponent<UILabel>()->color().r, 1.0f);
    EXPECT_EQ(testing::EnsureChild(root, Main::CostPath)->GetComponent<UILabel>()->color().g, 0.0f) << "599 < 600: red";

    const auto rows = ListOf(root, Main::RankListPath)->GetInstanceList<UIGuildRankItem>();
    ASSERT_GE(rows.size(), 2u);
    // The list counts all ten guilds, but its row objects may cover only part of them. The highest
    // index covered must reach 8, the player's place.
    UIListView* list = ListOf(root, Main::RankListPath);
    EXPECT_EQ(list->totalCount, 10);
    auto* first = list->GetInstance<UIGuildRankItem>(list->GetMinInstanceIndex());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(list->GetMaxInstanceIndex() >= 8) << "scrolled to the player's guild";
    for (UIGuildRankItem* row : rows) {
        // Row objects without a current index are spares and have nothing to compare.
        if (!row || row->index < 0) continue;
        engine::GameObject* r = row->gameObject();
        // The first place shows a medal in place of its number, and the arrows follow the counts
        // of the answer: up for indices 0 and 1, down from 10 - 3 = 7 onward.
        EXPECT_EQ(Active(r, UIGuildRankItem::MedalPath), row->index == 0) << row->index;
        EXPECT_EQ(Active(r, UIGuildRankItem::RankPath), row->index >= 1) << row->index;
        EXPECT_EQ(Active(r, UIGuildRankItem::UpPath), row->index < 2) << row->index;
        EXPECT_EQ(Active(r, UIGuildRankItem::DownPath), row->index >= 7) << row->index;
    }
}

// Calls ShowOperation directly with each phase, so no league answer is needed. The signup state is
// the only other input, and it is read from the manager.
TEST_F(GuildBattlePanelsTest, TheOperationAreasFollowSeasonRoundAndSignup) {
    engine::GameObject* root = mainRoot;
    ShowMain();
    Main* main = root->GetComponent<Main>();
    struct Case {
        int season, round;
        bool signedUp;
        // signup area, enter area, cost, closed, waiting (-1: not asked)
        int signup, enter, cost, closed, waiting;
    };
    // A value of -1 skips a check where the area that holds the element is not shown. For example
    // {2, 1, false} expects the signup area with its cost and no closed note, while {2, 1, true}
    // expects the enter area with the waiting note.
    const Case cases[] = {{1, 1, false, 0, 0, -1, -1, -1}, {2, 1, false, 1, 0, 1, 0, -1}, {2, 1, true, 0, 1, -1, -1, 1},
                          {2, 2, true, 0, 1, -1, -1, 0},   {2, 3, false, 1, 0, 0, 1, -1}, {2, 4, true, 1, 0, 0, 1, -1}};
    for (const Case& c : cases) {
        // A fresh rank is stored on the manager before each call, because the window takes the
        // signup state from there and not from an argument.
        auto rank = std::make_shared<pb::PBGuildBattleMyRank>();
        rank->set_is_signup(c.signedUp);
        battles()->myRankInfo = rank;
        main->ShowOperation(c.season, c.round);
        // Names the failing case in the output as season/round/signup, such as 2/1/0.
        const std::string at = std::to_string(c.season) + "/" + std::to_string(c.round) + "/" + std::to_string(c.signedUp);
        EXPECT_EQ(Active(root, Main::SignupPath), c.signup == 1) << at;
        EXPECT_EQ(Active(root, Main::EnterPath), c.enter == 1) << at;
        if (c.cost >= 0) {
            EXPECT_EQ(Active(root, Main::CostPath), c.cost == 1) << at;
        }
        if (c.closed >= 0) {
            EXPECT_EQ(Active(root, Main::ClosedPath), c.closed == 1) << at;
        }
        if (c.waiting >= 0) {
            EXPECT_EQ(Active(root, Main::WaitingPath), c.waiting == 1) << at;
        }
    }
    // An unknown round leaves the areas as they were.
    main->ShowOperation(2, 0);
    // The last case left the signup area on, so it is still on only if the unknown round changed
    // nothing.
    EXPECT_TRUE(Active(root, Main::SignupPath));
}

// The filter belongs to one visit of the history page: choosing the page again brings all matches
// back.
TEST_F(GuildBattlePanelsTest, HistoryFiltersToOwnMatchesUntilThePageIsChosenAgain) {
    engine::GameObject* root = mainRoot;
    ShowMain();
    Deliver(pb::ID_S2C_GUILDBATTLE_INFO_RESPONSE, League(false));
    Main* main = root->GetComponent<Main>();
    main->OnMatchTabClick();
    UIListView* list = ListOf(root, Main::HistoryListPath);
    // All four matches are listed at first, the player's and the others'.
    EXPECT_EQ(list->totalCount, 4);
    // The last battle in the answer has guild 0 on the other side, so the window shows a win
    // together with the text for a missing opponent.
    EXPECT_EQ(Text(root, Main::LastResultPath), Main::VictoryKey);
    EXPECT_EQ(Text(root, Main::OpponentPath), Main::NoOpponentKey);
    main->OnMatchBtnClick();
    EXPECT_FALSE(main->showAllMatches);
    // Two rounds with one own match each remain.
    EXPECT_EQ(list->totalCount, 2);
    EXPECT_EQ(Text(root, Main::ShowAllPath), Main::ShowMineKey);
    // Leaving for the season page and coming back must reset the filter, not just redraw the list,
    // so both the flag and the count are checked.
    main->OnSeasonTabClick();
    main->OnMatchTabClick();
    EXPECT_TRUE(main->showAllMatches);
    EXPECT_EQ(list->totalCount, 4);
    EXPECT_EQ(Text(root, Main::HintPath), Main::NotSignedUpHintKey);

    // Signup: asked first, then sent; the server judges the phase and the assets.
    ZtUIEventListener::Get(testing::EnsureChild(root, Main::SignupButtonPath))->Click();
    // The click only opens the question; the request leaves after Right is pressed.
    EXPECT_EQ(dialog()->strMessageInfo(), Main::SignupQuestionKey);
    dialog()->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildBattleSignupRequest>(pb::ID_C2S_GUILDBATTLE_SIGNUP_REQUEST, 1).size(), 1u);
    // Entering needs a signup.
    ZtUIEventListener::Get(testing::EnsureChild(root, Main::EnterButtonPath))->Click();
    // The league was delivered with no signup, so the click must not send anything. The count is
    // taken after a flush so that a late request would still be seen.
    EXPECT_EQ(SentAfterFlush(pb::ID_C2S_GUILDBATTLE_ENTER_REQUEST), 0u);
    main->OnClose();
    EXPECT_EQ(main->curTabType, 1);
}

// Runs the same ending three times on one window, so each round also proves that the countdown
// starts afresh when the panel is shown again.
TEST_F(GuildBattlePanelsTest, TheFinalPanelLeavesOnceByItsCountdownOrAtAPress) {
    engine::GameObject* root = finalRoot;
    auto notice = std::make_shared<pb::PBMsgS2CGuildBattleBattleInfoNotice>(Match());
    for (int role = 1; role <= 5; ++role) AddRole(*notice, role, 10.0 * role);
    battles()->OnGuildBattleDataUpdate(notice);
    // Wait lets the countdown run out, Press clicks the leave button, and SceneLoaded closes the
    // panel by an event.
    enum Way { Wait, Press, SceneLoaded };
    for (Way way : {Wait, Press, SceneLoaded}) {
        // Requests add up over the three rounds, so each one is measured against the count at its
        // own start.
        const std::size_t before = SentAfterFlush(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST);
        pb::PBMsgS2CGuildBattleClearBonusNotice bonus;
        bonus.set_win_guild_id(OwnGuild);
        DeliverHeld(pb::ID_S2C_GUILDBATTLE_CLEARBONUS_NOTICE, bonus);
        // The result banner comes first and the final panel follows about three seconds later, so
        // the run has to outlast that delay.
        frames.Run(3.2f);
        Until([&] { return OnScreen(root); });
        // The own guild won, which is result 1, and the sprite is picked by that number.
        EXPECT_EQ(testing::EnsureChild(root, Final::ResultPath)->GetComponent<UISprite>()->spriteName(), Final::ResultSprites[1]);
        EXPECT_FALSE(Active(root, runtime::Format(Final::SlotFormat, 1))) << "no rewards: every slot hidden";
        EXPECT_EQ(Text(root, Final::LeaveLabelPath), "leave (15)");
        // Small steps let the label count down as it would in play: five seconds take it from 15
        // to 10.
        frames.Run(5.0f, 0.1f);
        EXPECT_EQ(Text(root, Final::LeaveLabelPath), "leave (10)");
        if (way == Press) ZtUIEventListener::Get(testing::EnsureChild(root, Final::LeavePath))->Click();
        // The event stands for a scene that is already loaded, so the panel must close without
        // asking the server to leave.
        if (way == SceneLoaded) MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(36, true, 0.0f);
        if (way == Wait) {
            // With the 5 seconds already passed this makes 14.5, when the panel must still be open
            // and nothing sent. The next 0.7 seconds cross the fifteen-second mark.
            frames.Run(9.5f, 0.1f);
            EXPECT_TRUE(OnScreen(root));
            EXPECT_EQ(SentAfterFlush(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST), before);
            frames.Run(0.7f, 0.1f);
            EXPECT_FALSE(OnScreen(root)) << "gone at fifteen seconds";
        }
        frames.Run(2.0f, 0.1f);
        EXPECT_FALSE(OnScreen(root)) << way;
        // Waiting and pressing each add one leave request, and the loaded scene adds none.
        const std::size_t expected = before + (way == SceneLoaded ? 0 : 1);
        EXPECT_EQ(Sent<pb::PBMsgC2SLeaveDungeonRequest>(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST, expected).size(), expected) << way;
        // A countdown that kept running after the panel closed would end within these 20 seconds
        // and send a second request, which the last check would catch.
        frames.Run(20.0f, 0.5f);
        EXPECT_EQ(SentAfterFlush(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST), expected) << way;
    }
}

TEST_F(GuildBattlePanelsTest, TheRewardTableShowsTheFirstGroupAndReusesItsSeasonRows) {
    engine::GameObject* root = awardRoot;
    Award* award = root->GetComponent<Award>();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildBattleManager::AwardPanelName, true);
    Until([&] { return OnScreen(root); });
    // The rows are created when the window opens, so they can be counted before any group is
    // chosen.
    ASSERT_EQ(award->seasonItems.size(), 4u) << "group 1's four season rows";
    // The rows keep the configured order, in which the entry for 11 comes first. A sort by rank
    // would put another text here.
    EXPECT_EQ(award->seasonItems[0]->gameObject()->GetComponent<UILabel>()->text(), "top 11");
    // Each row object is named after its index, so the fourth is called 3.
    EXPECT_EQ(award->seasonItems[3]->gameObject()->name(), "3");
    // Group 1's win has two entries, which fill slots 0 and 1 and leave slot 2 hidden.
    EXPECT_TRUE(Active(root, runtime::Format(Award::WinSlotFormat, 1))) << "win: two entries";
    EXPECT_FALSE(Active(root, runtime::Format(Award::WinSlotFormat, 2)));
    // The second group: three rows, one kept in the pool; its missing loss reward leaves that row.
    UIListView* groups = ListOf(root, Award::GroupListPath);
    // Index 1 is the second group, and pressing it redraws the table in place.
    groups->GetInstance<UIGuildBattleGroupItem>(1)->OnGroupBtnClick();
    EXPECT_EQ(award->seasonItems.size(), 3u);
    // Three rows in use and one in the pool add up to the four that existed before, so switching
    // groups neither created nor dropped a row.
    EXPECT_EQ(award->seasonItemPool.size(), 1u);
    // A reused row must take the new group's text: the first one read "top 11" a moment ago.
    EXPECT_EQ(award->seasonItems[0]->gameObject()->GetComponent<UILabel>()->text(), "top 1");
}

}  // namespace
}  // namespace zt::guildtest
