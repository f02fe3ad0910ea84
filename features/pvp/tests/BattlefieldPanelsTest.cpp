/*
 * Checks the battlefield views by building bare object trees that hold the children and components
 * the tests need, then comparing label texts, sprites and active flags. State flows from the
 * manager singleton to the views: a test calls a handler such as OnMatchPlayerChange or
 * OnBattleDataChange, and the shown view follows. Clicks flow the other way, through confirmation
 * dialogs, and end as requests counted at the test server. A view has its parts only some time
 * after it is shown, so tests wait or step frames before reading it. Countdowns advance with the
 * frames a test runs, which makes their values exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ColorUtils.h"
#include "net/tests/SettleSends.h"
#include "core/TimeManager.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "config/ConfActivitiesConfig.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/UIAssistsTips.h"
#include "features/pvp/UIpvp_panel.h"
#include "features/pvp/UIpvp_windows.h"
#include "features/pvp/UIpvphud_panel.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "features/team/TeamManager.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/BattlefieldFixture.h"
#include "testing/TeamFixture.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/hud/UIHudActivityState.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISpriteMirror.h"
#include "world/hud/ZtUIAvatar.h"
#include "world/scene/ZtSceneManager.h"

// The battlefield's panels: the match panel's countdown beside the HUD
// indicator and its button, the battle HUD's scores, time and leave, the
// score rows and the final panel.
namespace zt {
namespace {

using namespace pvptest;
using Field = BattlefiledManager;
using Match = UIpvp_panel;
using Hud = UIpvphud_panel;
using Final = UIpvpfinal_panel;
using Row = UIBattleRoleItem;

Field* Manager() { return Singleton<Field>::GetInstance(); }

// Child gives the same object for the same root and path, so a label added here is the one TextOf
// reads later.
void Labels(engine::GameObject* root, std::initializer_list<const char*> paths) {
    for (const char* path : paths) Child(root, path)->AddComponent<UILabel>();
}

std::string TextOf(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}

// Fires the listener on the object directly, without pointer input, so the handler's effects can
// be checked straight after the call.
void Click(engine::GameObject* root, const std::string& path) { ZtUIEventListener::Get(Child(root, path))->Click(); }

// Makes a list whose row template sits below it at "<path>/Row". The children come first and the
// Row component last, so the parts are in place by the time the component is added.
void BuildRowList(engine::GameObject* root, const char* path) {
    auto* list = Child(root, path)->AddComponent<UIListView>();
    engine::GameObject* row = Child(root, std::string(path) + "/Row");
    Child(row, Row::CampBgPath)->AddComponent<UISpriteMirror>();
    Child(row, Row::TintPath)->AddComponent<UISpriteMirror>();
    Child(row, Row::RankIconPath)->AddComponent<UISprite>();
    Child(row, Row::MyCampPath);
    Labels(row, {Row::RankLabelPath, Row::CampNamePath, Row::KillPath, Row::MultiKillPath, Row::HealPath, Row::ScorePath});
    row->AddComponent<Row>();
    // The template is only the pattern for the list's items; switched off, it does not stand in
    // the list as a row of its own.
    row->SetActive(false);
    list->itemTemplate = row;
}

// Gives one entry for each data record of the list, in list order, and an empty vector when the
// object has no list. An entry can be null while its row has no instance, so callers check the
// pointer before using it.
std::vector<Row*> Rows(engine::GameObject* root, const char* path) {
    std::vector<Row*> rows;
    UIListView* list = Child(root, path)->GetComponent<UIListView>();
    if (!list) return rows;
    for (int i = 0; i < static_cast<int>(list->datas().size()); ++i) rows.push_back(list->GetInstance<Row>(i));
    return rows;
}

// Holds the three panels that are opened by name through UI(), plus the own hero. The battle HUD,
// the indicator and the assist tip are not among them; their tests build those roots themselves.
class BattlefieldPanelsTest : public PvpTest {
protected:
    void SetUp() override {
        Start(testing::RankArenaConfigBuilder(), [this] {
            match = AddPanel<Match>(Field::MatchPanelName, [](engine::GameObject* root) {
                Child(root, Match::CountdownPath);
                Child(root, Match::ProgressPath)->AddComponent<UISprite>();
                Child(root, Match::MatcherPath);
                Labels(root, {Match::TimePath, Match::MatchLabelPath, Match::MatcherLabelPath, Match::JoinLabelPath});
                for (const char* path : {Match::ExitPath, Match::RulePath, Match::ShopPath}) Child(root, path);
                Child(root, Match::AvatarPath)->AddComponent<ZtUIAvatar>();
                // Slot paths count from 1, while the tests index awardSlots from 0: "Award/Slot1"
                // belongs to awardSlots[0].
                for (int i = 1; i <= Match::Slots; ++i) Child(root, "Award/Slot" + std::to_string(i))->AddComponent<UIItemNormalScr>();
            });
            data = AddPanel<UIpvpdata_panel>(Field::DataPanelName, [](engine::GameObject* root) {
                Child(root, UIpvpdata_panel::ExitPath);
                BuildRowList(root, UIpvpdata_panel::ListPath);
            });
            final = AddPanel<Final>(Field::FinalPanelName, [](engine::GameObject* root) {
                Child(root, Final::LeavePath);
                Child(root, Final::ResultPath)->AddComponent<UISprite>();
                BuildRowList(root, Final::ListPath);
                for (int i = 1; i <= Final::Slots; ++i) Child(root, "Award/Slot" + std::to_string(i))->AddComponent<UIItemNormalScr>();
            });
            panels.DialogPanel();
        });
        // Short texts under the real keys let the tests compare labels with plain literals.
        // "matching" and "match" differ on purpose, since they tell a running match from an idle
        // panel.
        auto* texts = StaticStringMgr::GetInstance();
        const int social = static_cast<int>(EStaticStringType::Social);
        texts->AddStaticString(social, Field::RedCampKey, "Red");
        texts->AddStaticString(social, Field::BlueCampKey, "Blue");
        texts->AddStaticString(social, Match::MatchingKey, "matching");
        texts->AddStaticString(social, Match::IdleKey, "match");
        texts->AddStaticString(social, Match::FinishedKey, "no joins left");
        texts->AddStaticString(social, Match::InTeamKey, "in a team");
        texts->AddStaticString(social, Hud::TimePastKey, "over");
        // The own role has id 77, which is why the rosters and score records below use that number
        // for the own player.
        hero = AddHero();
    }
    // The match panel open and started, the activity matching (type 1).
    void OpenMatching() {
        UI()->ShowPanel(Field::MatchPanelName, true);
        // A set timeLabel is the sign that the panel has found its parts; checks made before that
        // would read a panel that is not ready.
        ASSERT_TRUE(PumpUntil([&] { return match->GetComponent<Match>()->timeLabel.get() != nullptr; }));
        Singleton<ActivityManager>::GetInstance()->set_matchType(1);
    }
    // Waits for both conditions: the root can be active before the panel has finished its own
    // initialisation.
    void Show(const char* name, engine::GameObject* root) {
        UI()->ShowPanel(name, true);
        ASSERT_TRUE(PumpUntil([&] { return root->activeSelf() && root->GetComponent<UIPanelBase>()->IsInit(); }));
    }

    // The panel roots, filled by the callback in SetUp and null until it has run.
    engine::GameObject* match = nullptr;
    engine::GameObject* data = nullptr;
    engine::GameObject* final = nullptr;
    UserEntity* hero = nullptr;
};

// The manager counts; the match panel and the HUD indicator, both shown,
// only show the count.
TEST_F(BattlefieldPanelsTest, TheMatchCountdownWithTwoViewsShownFallsOneASecond) {
    OpenMatching();
    auto* indicatorRoot = engine::GameObject::Create("Indicator");
    for (const char* path : {UIHudActivityState::TitlePath, UIHudActivityState::TimePath, UIHudActivityState::CountPath})
        Child(indicatorRoot, path)->AddComponent<UILabel>();
    // The labels are made before the component, and the root stays off until ShowMatchState brings
    // the indicator up with the running count.
    auto* indicator = indicatorRoot->AddComponent<UIHudActivityState>();
    indicatorRoot->SetActive(false);

    // Three of ten players matched and 5 seconds left. If a view counted as well, the shared value
    // would drop by more than one each second and the sequence below would break.
    Manager()->OnMatchPlayerChange(3, 10, 5);
    indicator->ShowMatchState(1);
    EXPECT_EQ(TextOf(match, Match::MatchLabelPath), "matching");
    EXPECT_EQ(TextOf(match, Match::MatcherLabelPath), "3/10");
    std::vector<int> counted;
    std::vector<std::string> shown;
    // The first tick comes with the first frame, not a second later, so 5 has already become 4
    // when the loop takes its first reading.
    frames.Step(0.01f);
    for (int second = 0; second < 5; ++second) {
        counted.push_back(Manager()->leafMatchTime);
        shown.push_back(TextOf(match, Match::TimePath));
        EXPECT_EQ(indicator->timeLabel->text(), shown.back()) << second;
        // Readings come before each second is run, giving 4, 3, 2, 1, 0. The fifth pass then runs
        // one more second at zero, in which the indicator hides and the count must not go below 0.
        frames.Run(1.0f, 0.1f);
    }
    EXPECT_EQ(counted, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(shown.front(), TimeManager::GetResidueTimeFormat(4));
    EXPECT_EQ(shown.back(), TimeManager::GetResidueTimeFormat(0));
    EXPECT_FLOAT_EQ(match->GetComponent<Match>()->progress->fillAmount(), 1.0f);
    EXPECT_EQ(Manager()->leafMatchTime, 0);
    EXPECT_FALSE(indicator->get_show()) << "the end followed the fifth tick";

    // A time of zero or less starts no countdown. The value is stored as given, so -3 stays -3
    // through two seconds of frames, and the text is compared with what the label showed just
    // before the call.
    for (int none : {0, -3}) {
        SCOPED_TRACE(none);
        const std::string before = TextOf(match, Match::TimePath);
        Manager()->OnMatchPlayerChange(3, 10, none);
        frames.Run(2.0f, 0.1f);
        EXPECT_EQ(Manager()->leafMatchTime, none) << "nothing counts";
        EXPECT_EQ(TextOf(match, Match::TimePath), before) << "the label keeps its text";
    }
}

TEST_F(BattlefieldPanelsTest, TheMatchButtonCancelsWarnsWhenFinishedAndOtherwiseJoins) {
    // The test keeps its own pointer to the activity, because it switches the state from finished
    // to open later on, between two clicks.
    auto activity = std::make_shared<ActivityInfo>();
    activity->id = Field::ActivityId;
    activity->canJoinNum = 2;
    activity->maxJoinNum = 2;
    activity->state = ActivityInfo::StateFinished;
    Singleton<ActivityManager>::GetInstance()->SetActivityInfo(activity);
    UI()->ShowPanel(Field::MatchPanelName, true);
    ASSERT_TRUE(PumpUntil([&] { return match->GetComponent<Match>()->timeLabel.get() != nullptr; }));
    EXPECT_EQ(TextOf(match, Match::JoinLabelPath), "2/2");
    EXPECT_EQ(TextOf(match, Match::MatchLabelPath), "match");
    // No match is running yet, so the button offers "match" and the countdown part is hidden.
    EXPECT_FALSE(Child(match, Match::CountdownPath)->activeSelf());

    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    Click(match, Match::MatchPath);
    EXPECT_EQ(dialogs->strMessageInfo(), "no joins left");
    // Sends travel asynchronously, so an empty list proves nothing until they have settled. The
    // same settling comes before the unchanged count is checked after the cancel below.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET).empty()) << "not before the confirmation";
    dialogs->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET).size() == 1; }));

    // In a team: the titled question first, after the finished warning.
    Singleton<TeamManager>::GetInstance()->InitTeam(
        std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(3, 77, {{77, "Hero", 30}, {61, "Mate", 30}})));
    // Guards the rest of the test: without a team the second question would not appear and the
    // clicks below would take another path.
    ASSERT_TRUE(Singleton<TeamManager>::GetInstance()->CheckInTeam());
    // Finished and in a team, the two questions come in a chain: Right on the warning opens the
    // titled team question, and Left there drops the request, so the server's count stays at 1.
    Click(match, Match::MatchPath);
    dialogs->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(dialogs->strMessageInfo(), "in a team");
    EXPECT_TRUE(dialogs->hasTitle());
    dialogs->TriggerFun(DialogBoxManager::Left);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET).size(), 1u) << "cancelled";
    // With the activity open the warning is skipped and the team question is the first dialog.
    // Right on it sends the second request.
    activity->state = ActivityInfo::StateOpen;
    Click(match, Match::MatchPath);
    EXPECT_EQ(dialogs->strMessageInfo(), "in a team");
    dialogs->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET).size() == 2; }));

    // While matching, the click asks nothing, though the hero is still in a team: the cancel goes
    // straight out and the number of match requests stays at 2.
    Singleton<ActivityManager>::GetInstance()->set_matchType(1);
    Click(match, Match::MatchPath);
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_BATTLEFIELD_MATCHCANCEL_REQUEST).size() == 1; }));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET).size(), 2u) << "matching: only the cancel";
}

TEST_F(BattlefieldPanelsTest, TheMatchPanelShowsTheActivitysJoinsAwardsAndTheOwnModel) {
    ConfActivityInfo row;
    row.set_id(Field::ActivityId);
    row.set_join_times(3);
    // Entries are split by semicolons and each starts with the item id, so this gives ids 1 and
    // 2001 for the first two slots.
    row.mutable_award()->set_props("1,5;2001,2");
    auto activity = std::make_shared<ActivityInfo>(&row);
    pb::PBActivity joins;
    joins.set_activity_id(Field::ActivityId);
    // One join of the configured three is used up, which the label shows as "1/3".
    joins.set_gains_times(1);
    activity->activityData = joins;
    Singleton<ActivityManager>::GetInstance()->SetActivityInfo(activity);
    UI()->ShowPanel(Field::MatchPanelName, true);
    ASSERT_TRUE(PumpUntil([&] { return match->GetComponent<Match>()->timeLabel.get() != nullptr; }));
    Match* panel = match->GetComponent<Match>();
    EXPECT_TRUE(panel->avatar->shownUser);
    EXPECT_EQ(TextOf(match, Match::JoinLabelPath), "1/3");
    // Expected item id for each slot, where 0 stands for a slot without an award, whose object
    // must be hidden.
    const std::vector<std::int32_t> shown = {1, 2001, 0, 0};
    for (int i = 0; i < Match::Slots; ++i) {
        SCOPED_TRACE(i);
        UIItemNormalScr* slot = panel->awardSlots[i].get();
        EXPECT_EQ(slot->gameObject()->activeSelf(), shown[i] != 0);
        if (shown[i] != 0) {
            EXPECT_EQ(slot->TplID(), shown[i]);
        }
    }
}

TEST_F(BattlefieldPanelsTest, TheBattleHudShowsScoresAndPlaceAndCountsTheSceneTimeWhileShown) {
    auto* hudRoot = engine::GameObject::Create("PvpHud");
    Labels(hudRoot, {Hud::BlueNamePath, Hud::BlueScorePath, Hud::RedNamePath, Hud::RedScorePath, Hud::TimePath,
                     Hud::SelfScorePath, Hud::SelfRankPath});
    for (const char* path : {Hud::DetailBtnPath, Hud::RuleBtnPath, Hud::LeaveBtnPath}) Child(hudRoot, path);
    // Kept off while the component is added, so the HUD starts and counts only from
    // SetActive(true) below, once rosters and the remaining time are known.
    hudRoot->SetActive(false);
    hudRoot->AddComponent<Hud>();
    Manager()->OnRoleInfoNotify(std::make_shared<pb::PBMsgS2CBattleFighterNotify>(testing::MakeBattlefieldRosters({77}, {6})));
    auto* scene = Singleton<ZtSceneManager>::GetInstance();
    pb::PBMsgS2CSendTimer timer;
    // Two seconds remain: a cost time of 1 leaves 1 second on the label, and a cost time of 4 lies
    // past the end and gives the "over" text.
    timer.set_left_time(2000);  // milliseconds
    scene->OnDungeonEndTime(&timer);

    hudRoot->SetActive(true);
    frames.StepFrames(2, 0.01f);  // started, then the first tick
    EXPECT_EQ(TextOf(hudRoot, Hud::RedNamePath), "Red");
    EXPECT_EQ(scene->get_costTime(), 1) << "the first tick adds at once";
    EXPECT_EQ(TextOf(hudRoot, Hud::TimePath), TimeManager::GetResidueTimeFormat(1));
    EXPECT_EQ(TextOf(hudRoot, Hud::SelfRankPath), "") << "no own record yet";

    google::protobuf::RepeatedPtrField<pb::PBBattleFiledRoleData> records;
    *records.Add() = testing::MakeBattleRoleData(6, 30);
    *records.Add() = testing::MakeBattleRoleData(77, 12);
    // The labels are read with no frame in between, so the HUD has to refresh within this call.
    // Role 6 has 30 points and role 77 has 12, which puts the own role in place 2.
    Manager()->OnBattleDataChange(40, 55, records);
    EXPECT_EQ(TextOf(hudRoot, Hud::RedScorePath), "40");
    EXPECT_EQ(TextOf(hudRoot, Hud::BlueScorePath), "55");
    EXPECT_EQ(TextOf(hudRoot, Hud::SelfScorePath), "12");
    EXPECT_EQ(TextOf(hudRoot, Hud::SelfRankPath), "2");

    // Three more ticks on top of the first one make 4.
    frames.Run(3.0f, 0.1f);
    EXPECT_EQ(scene->get_costTime(), 4) << "past the dungeon's end it goes on";
    EXPECT_EQ(TextOf(hudRoot, Hud::TimePath), "over");
    // The scene's time is advanced by the HUD's own ticking, so hiding the HUD freezes it at 4
    // through the next two seconds.
    hudRoot->SetActive(false);
    frames.Run(2.0f, 0.1f);
    EXPECT_EQ(scene->get_costTime(), 4) << "closed, it stops";

    // The data panel is opened first so that leaving has something to close; the last check would
    // hold trivially otherwise.
    Show(Field::DataPanelName, data);
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    hudRoot->SetActive(true);
    Click(hudRoot, Hud::LeaveBtnPath);
    EXPECT_TRUE(dialogs->hasTitle());
    dialogs->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size() == 1; }));
    EXPECT_FALSE(UI()->IsPanelShown(Field::DataPanelName));
}

TEST_F(BattlefieldPanelsTest, ScoreRowsTakeTheirCampsColoursAndIconsForTheFirstThreePlaces) {
    Manager()->OnRoleInfoNotify(std::make_shared<pb::PBMsgS2CBattleFighterNotify>(testing::MakeBattlefieldRosters({77, 2}, {3, 4})));
    // Added out of order on purpose. Sorted by score the rows are 2 (40), 77 (30), 3 (20), 4 (10)
    // and 99 (5): two red, two blue, and one role that no roster knows.
    google::protobuf::RepeatedPtrField<pb::PBBattleFiledRoleData> records;
    for (const auto& [id, score] : std::vector<std::pair<int, int>>{{4, 10}, {2, 40}, {77, 30}, {3, 20}, {99, 5}})
        *records.Add() = testing::MakeBattleRoleData(id, score, id, 1, 100);
    Manager()->OnBattleDataChange(70, 30, records);
    Show(Field::DataPanelName, data);
    // Rows are created some time after the panel is shown, so the pointers are fetched once all
    // five exist.
    ASSERT_TRUE(PumpUntil([&] { return Rows(data, UIpvpdata_panel::ListPath).size() == 5; }));
    const std::vector<Row*> rows = Rows(data, UIpvpdata_panel::ListPath);
    // The rank text is compared only where no icon is expected, so it is left empty for the first
    // three places.
    struct Want {
        bool red;
        bool icon;
        std::string rank;
    };
    // Covers four of the five rows; the last one, for role 99, is checked on its own at the end.
    const std::vector<Want> wants = {{true, true, ""}, {true, true, ""}, {false, true, ""}, {false, false, "4"}};
    for (std::size_t i = 0; i < wants.size(); ++i) {
        SCOPED_TRACE(i);
        Row* row = rows[i];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->campBg->spriteName(), wants[i].red ? Row::RedBgSprite : Row::BlueBgSprite);
        const engine::Color32 tint = row->tint->color();
        const engine::Color32 want = ColorUtils::ParseColor(wants[i].red ? Row::RedTint : Row::BlueTint);
        EXPECT_EQ(tint.r, want.r);
        EXPECT_EQ(tint.a, want.a);
        EXPECT_EQ(row->campNameLabel->text(), wants[i].red ? "Red" : "Blue");
        // The marker follows the own camp and not the own row: role 2 gets it too, being in red
        // with role 77.
        EXPECT_EQ(row->myCamp->activeSelf(), wants[i].red) << "the own camp is red";
        EXPECT_EQ(row->rankIcon->gameObject()->activeSelf(), wants[i].icon);
        if (wants[i].icon) {
            EXPECT_EQ(row->rankIcon->spriteName(), "pvp_rank_" + std::to_string(i + 1));
        } else {
            EXPECT_EQ(row->rankLabel->text(), wants[i].rank);
        }
    }
    EXPECT_EQ(rows[1]->scoreLabel->text(), "30");
    EXPECT_EQ(rows[4]->scoreLabel->text(), "") << "a role in no roster keeps the row as it was";
}

TEST_F(BattlefieldPanelsTest, TheFinalPanelShowsDrawWinOrLoseWithUpToFourAwardsAndLeaves) {
    Manager()->OnRoleInfoNotify(std::make_shared<pb::PBMsgS2CBattleFighterNotify>(testing::MakeBattlefieldRosters({77}, {6})));
    // slots holds the expected active flag for each award slot, and winCamp is 0 for a draw, 1 for
    // red and 2 for blue.
    struct Case {
        int winCamp;
        const char* sprite;
        std::vector<std::pair<std::int32_t, std::int32_t>> awards;
        std::vector<bool> slots;
    };
    // The own role is in red, so winCamp 1 is a win and 2 a loss. The last case has five awards
    // for four slots, so one is left out; its repeated ids are not merged, as that would fill two
    // slots instead of four.
    const std::vector<Case> cases = {
        {0, Final::DrawSprite, {}, {false, false, false, false}},
        {1, Final::WinSprite, {{1, 5}, {2001, 2}}, {true, true, false, false}},
        {2, Final::LoseSprite, {{1, 1}, {1, 2}, {1, 3}, {2001, 1}, {2001, 9}}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winCamp);
        Manager()->OnBattleFinalNotify(
            std::make_shared<pb::PBMsgS2CBattlefieldClearBonus>(testing::MakeBattlefieldResult(c.winCamp, c.awards)));
        ASSERT_TRUE(PumpUntil([&] { return final->activeSelf() && final->GetComponent<Final>()->resultSprite.get(); }));
        Final* panel = final->GetComponent<Final>();
        // From the second case on the panel is already up and the wait above passes at once, so
        // the redraw is asked for here to show the current result.
        panel->ShowFinalInfo();
        EXPECT_EQ(panel->resultSprite->spriteName(), c.sprite);
        for (int i = 0; i < Final::Slots; ++i) EXPECT_EQ(panel->awardSlots[i]->gameObject()->activeSelf(), c.slots[i]) << i;
    }
    // The panel is closed within the click, while the leave request reaches the server later and
    // has to be waited for.
    Click(final, Final::LeavePath);
    EXPECT_FALSE(UI()->IsPanelShown(Field::FinalPanelName));
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size() == 1; }));
}


TEST_F(BattlefieldPanelsTest, TheAssistTipShowsItsCountForItsTimeAndNeedsItsLabel) {
    StaticStringMgr::GetInstance()->AddStaticString(static_cast<int>(EStaticStringType::Social), UIAssistsTips::AssistsKey,
                                                     "{0} assists");
    // Made without the label child. The call must return early, which the untouched shows counter
    // proves.
    auto* bare = engine::GameObject::Create("BareTip")->AddComponent<UIAssistsTips>();
    bare->ShowAssists(3, 2.0f);
    EXPECT_EQ(bare->shows, 0) << "without its label nothing happens";

    auto* root = engine::GameObject::Create("Tip");
    Child(root, UIAssistsTips::LabelPath)->AddComponent<UILabel>();
    auto* tip = root->AddComponent<UIAssistsTips>();
    // On its first frame the tip hides itself, since no count has been given to it yet.
    frames.Step();
    EXPECT_FALSE(root->activeSelf()) << "nothing to show";
    root->SetActive(true);  // as the prompt panel shows it
    // Half a second of show time: after 0.3 s the tip is still up, and after 0.7 s in all it is
    // gone.
    tip->ShowAssists(3, 0.5f);
    EXPECT_EQ(TextOf(root, UIAssistsTips::LabelPath), "3 assists");
    frames.Run(0.3f, 0.1f);
    EXPECT_TRUE(root->activeSelf());
    frames.Run(0.4f, 0.1f);
    EXPECT_FALSE(root->activeSelf()) << "hidden once its time has run out";

    root->SetActive(true);
    tip->ShowAssists(1, 0.0f);
    frames.Step();
    EXPECT_FALSE(root->activeSelf()) << "a show time of 0 hides it on the next frame";
}

}  // namespace
}  // namespace zt
