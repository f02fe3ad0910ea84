/*
 * Drives the tangled fight's windows against a loopback server, on object trees built by hand in
 * place of real layouts. SetUp registers three panels and their texts; a test then opens one,
 * feeds TangledFightManager directly or through a server message, and reads back labels, sprites
 * and active flags or counts the requests that reached the server. Those counts grow over a test,
 * so later expectations build on earlier clicks. Frames mostly step by zero seconds, and time runs
 * where a countdown or a wait is the subject.
 */
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "net/tests/SettleSends.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/UItangledfight_main_panel.h"
#include "features/pvp/UItangledfight_windows.h"
#include "features/pvp/tests/TangledFightTestSupport.h"
#include "features/social/PortraitToAdd.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Random.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "testing/TeamFixture.h"
#include "ui/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"
#include "world/scene/ZtSceneManager.h"

// The tangled fight's match window (icons, countdown, match button), the
// score table in both modes, the final window and the score rows.
namespace zt {
namespace {

using namespace tangledtest;
using pvptest::Child;
using pvptest::Events;
using pvptest::UI;
using Match = UItangledfight_main_panel;
using Data = UItangledfight_data_panel;
using Final = UItangledfight_final_panel;
using Row = UITangledFightRoleItem;

std::string TextOf(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}

void Click(engine::GameObject* root, const std::string& path) { ZtUIEventListener::Get(Child(root, path))->Click(); }

// Builds a list and its row template. The widgets go on before the Row script, so the script finds
// them whenever it looks them up, and the template is switched off because the rows under test are
// the instances that GetInstance returns.
void RowList(engine::GameObject* root, const char* path) {
    auto* list = Child(root, path)->AddComponent<UIListView>();
    engine::GameObject* row = Child(root, std::string(path) + "/Row");
    for (const char* label : {Row::TeamLabelPath, Row::PersonRankPath, Row::KillPath, Row::HarmPath, Row::ResourcePath})
        Child(row, label)->AddComponent<UILabel>();
    Child(row, Row::TeamIconPath)->AddComponent<UISprite>();
    Child(row, Row::HeadPath)->AddComponent<UIHeadIcon>();
    row->AddComponent<Row>();
    row->SetActive(false);
    list->itemTemplate = row;
}

// These slot paths are numbered from 1, so the second award sits at path number 2.
void AwardSlots(engine::GameObject* root, const char* format) {
    for (int i = 1; i <= 4; ++i) Child(root, runtime::Format(format, i))->AddComponent<UIItemNormalScr>();
}

class TangledFightWindowsTest : public TangledFightTest {
protected:
    void SetUp() override {
        // The panels are built in the callback because StartMelee runs it after the configuration
        // is installed and before panels.InitManager and the connection. The result test steps 2.1
        // seconds, just past this waitTime of 2.
        StartMelee({.ruleId = 9, .waitTime = 2}, [this] {
            match = AddPanel<Match>(TangledFightManager::MatchPanelName, [](engine::GameObject* root) {
                for (const char* path : {Match::TimeLabelPath, Match::MatchLabelPath, Match::TimeDescPath,
                                         Match::MatcherLabelPath, Match::JoinCountPath})
                    Child(root, path)->AddComponent<UILabel>();
                Child(root, Match::ProgressPath)->AddComponent<UISprite>();
                // Bare nodes are enough for click targets, since Click attaches its listener
                // through ZtUIEventListener::Get.
                for (const char* path : {Match::ExitPath, Match::MatchPath, Match::RulePath}) Child(root, path);
                // The icon paths count from 1, while the tests index playerIcons from 0.
                for (int i = 1; i <= Match::IconCount; ++i)
                    Child(root, runtime::Format(Match::PlayerPathFormat, i))->AddComponent<UIPlayerIcon>();
            });
            data = AddPanel<Data>(TangledFightManager::DataPanelName, [](engine::GameObject* root) {
                Child(root, Data::ExitPath);
                Child(root, Data::LeavePath);
                RowList(root, Data::ListPath);
                AwardSlots(root, Data::AwardPathFormat);
            });
            final = AddPanel<Final>(TangledFightManager::FinalPanelName, [](engine::GameObject* root) {
                Child(root, Final::LeavePath);
                Child(root, Final::WaitPath);
                Child(root, Final::RankPath)->AddComponent<UILabel>();
                RowList(root, Final::ListPath);
                AwardSlots(root, Final::AwardPathFormat);
            });
            // The match button's warnings go through DialogBoxManager, so its panel has to exist
            // too.
            panels.DialogPanel();
        });
        hero = pvptest::AddHero();
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(TangledFightManager::TextGroup, Match::MatchingKey, "matching");
        texts->AddStaticString(TangledFightManager::TextGroup, Match::IdleKey, "match");
        // The placeholder takes the rank of the result: a rank of 3 reads "rank 3".
        texts->AddStaticString(TangledFightManager::TextGroup, Final::RankKey, "rank {0}");
        texts->AddStaticString(TangledFightManager::TextGroup, Match::FinishedKey, "finished");
        texts->AddStaticString(TangledFightManager::TextGroup, Match::InTeamKey, "in team");
    }
    // Waits for the panel on the held clock, then gives it two more frames of zero length to fill
    // its lists, so that no countdown moves while a window opens.
    void Open(const char* panel) {
        UI()->ShowPanel(panel, true);
        ASSERT_TRUE(Await([&] { return UI()->IsPanelShown(panel); }));
        frames.StepFrames(2, 0.0f);
    }
    // Adds one for each icon that exists and is not empty; null entries are skipped.
    int FilledIcons() const {
        int filled = 0;
        for (const auto& icon : match->GetComponent<Match>()->playerIcons) filled += icon && !icon->get_isEmpty();
        return filled;
    }
    bool IconFilled(int slot) const { return !match->GetComponent<Match>()->playerIcons[slot]->get_isEmpty(); }
    Row* RowAt(engine::GameObject* root, const char* list, int index) {
        return Child(root, list)->GetComponent<UIListView>()->GetInstance<Row>(index);
    }
    // A fight of five: roles 11 and 77 (the player) share team rank 2, 13 is
    // alone in rank 5.
    void FiveFighters() {
        auto score = std::make_shared<pb::PBMsgS2CDaluandouScoreNotify>();
        // The rows keep this order in the table, which puts the player at index 3. The last two
        // arguments come back as the resource and the personal rank, so role 77 shows 77 and 77 -
        // 9 = 68.
        for (auto [role, team] : {std::pair{10, 1}, {11, 2}, {12, 3}, {77, 2}, {13, 5}})
            *score->add_role_data() = testing::TangledFighter(role, team, role, role - 9);
        Melee()->OnFightDataUpdate(score);
    }
    std::shared_ptr<pb::PBMsgS2CDaluandouResultNotify> Result(int rank, int awards) {
        auto result = std::make_shared<pb::PBMsgS2CDaluandouResultNotify>();
        result->set_rank(rank);
        for (int i = 0; i < awards; ++i) {
            pb::PBPropsInfo* item = result->mutable_props_list()->add_props_list();
            // Even positions get item 1 and odd ones item 2001, so the second award slot holds
            // 2001.
            item->set_tpl_id(i % 2 == 0 ? 1 : 2001);
            item->set_item_num(10 + i);
        }
        return result;
    }

    engine::GameObject *match = nullptr, *data = nullptr, *final = nullptr;
    UserEntity* hero = nullptr;
};

TEST_F(TangledFightWindowsTest, MatchedPlayersFillTheirHalfThenTheFirstFreeIcon) {
    Open(TangledFightManager::MatchPanelName);
    Match* panel = match->GetComponent<Match>();
    // A fixed seed makes the random draws repeat from run to run. The checks below hold whichever
    // free icon of a half is drawn first.
    engine::Random::InitState(1234);
    pb::PBMatchRoleInfo player = testing::TangledMatcher(1);
    for (int i = 0; i < 10; ++i) panel->UpdatePlayer(0, player);
    for (int slot = 0; slot < 10; ++slot) EXPECT_TRUE(IconFilled(slot)) << "slot " << slot;
    EXPECT_EQ(FilledIcons(), 10);
    // The argument 2 counts for the same half as 0, slots 0 to 9. That half is full by now, so the
    // player lands in slot 10.
    panel->UpdatePlayer(2, player);
    EXPECT_TRUE(IconFilled(10)) << "a full half sends the next to the first free icon";
    // The other half still has room. The exact slot is not checked, just that one more icon is
    // taken: 10 + 1 + 1 = 12.
    panel->UpdatePlayer(1, player);
    EXPECT_EQ(FilledIcons(), 12);

    // Twenty-five players on twenty icons: every icon taken, the rest left out.
    std::vector<pb::PBMatchRoleInfo> players;
    for (int i = 0; i < 25; ++i) players.push_back(testing::TangledMatcher(100 + i));
    panel->UpdateAllPlayer(players);
    EXPECT_EQ(FilledIcons(), 20);
    // A short list after a full one shows the clearing: if old icons stayed, the count would still
    // be 20.
    panel->UpdateAllPlayer({players.begin(), players.begin() + 3});
    EXPECT_EQ(FilledIcons(), 3) << "every refresh starts from empty icons";
}

TEST_F(TangledFightWindowsTest, TheShownCountdownFollowsTheManagersOnceASecond) {
    // The match type is set before the window opens, because the button's first text depends on
    // whether a match is running.
    Singleton<ActivityManager>::GetInstance()->set_matchType(TangledFightManager::MatchType);
    Open(TangledFightManager::MatchPanelName);
    EXPECT_EQ(TextOf(match, Match::MatchLabelPath), "matching");
    pb::PBMsgS2CDaluandouMatchStatusNotify notify;
    notify.set_cur_matcher_count(3);
    notify.set_max_matcher_count(20);
    notify.set_end_match_time(60);
    for (int i = 0; i < 3; ++i) *notify.add_role_list() = testing::TangledMatcher(200 + i);
    // The clock is held while the message travels, so the countdown still stands at its full 60
    // when the steps below begin.
    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_MATCH_STATUS_NOTIFY, notify, [&] { return Melee()->maxMatcherCount == 20; }));
    EXPECT_EQ(TextOf(match, Match::MatcherLabelPath), "3/20");
    EXPECT_TRUE(Child(match, Match::CountDownPath)->activeSelf());
    EXPECT_EQ(FilledIcons(), 3);

    // The first second comes off on the very first frame, not after a full second has passed: 60
    // becomes 59 after 0.01 seconds.
    frames.Step(0.01f);
    EXPECT_EQ(Melee()->leafMatchTime, 59);
    // Nine more seconds come off in these 9.5, giving 59 - 9 = 50. Stopping half a second past the
    // last tick keeps rounding of the 0.1 steps from deciding the result. If the window took
    // seconds off as well as the manager, the count would be near 40.
    frames.Run(9.5f, 0.1f);
    EXPECT_EQ(Melee()->leafMatchTime, 50) << "ten seconds shown, ten taken off, not twenty";
    EXPECT_EQ(TextOf(match, Match::TimeLabelPath), TimeManager::GetResidueTimeFormat(50));
    // The bar shows the time gone by out of 300: with 50 left that is (300 - 50) / 300.
    EXPECT_FLOAT_EQ(Child(match, Match::ProgressPath)->GetComponent<UISprite>()->fillAmount(), 250.0f / 300.0f);

    // While a match is running, the same button sends a cancel instead of a join.
    Click(match, Match::MatchPath);
    ASSERT_TRUE(Await([&] { return !server.ReceivedWithId(pb::ID_C2S_DALUANDOU_MATCHCANCEL_REQUEST).empty(); }));
    // The test ends the match itself, and the window has to follow the change at once, since no
    // frame is stepped before the checks.
    Singleton<ActivityManager>::GetInstance()->set_matchType(0);
    EXPECT_EQ(TextOf(match, Match::MatchLabelPath), "match");
    EXPECT_FALSE(Child(match, Match::CountDownPath)->activeSelf());
    EXPECT_FALSE(Child(match, Match::MatcherPath)->activeSelf());
}

TEST_F(TangledFightWindowsTest, TheMatchButtonJoinsAloneAndWarnsInATeamOrWhenFinished) {
    Open(TangledFightManager::MatchPanelName);
    Click(match, Match::MatchPath);
    // An empty list proves something only after anything sent by the click has had time to arrive.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_DALUANDOU_MATCH_REQUSET).empty()) << "no activity, no join";

    auto info = std::make_shared<ActivityInfo>();
    info->id = Match::ActivityId;
    info->canJoinNum = 1;
    info->maxJoinNum = 3;
    // The test keeps this pointer and changes info->state through it later, so it relies on the
    // manager holding the same object rather than a copy.
    Singleton<ActivityManager>::GetInstance()->SetActivityInfo(info);
    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    // Drops any earlier message, so the empty text expected below really means that this click
    // asked nothing.
    dialogs->Clear();
    Click(match, Match::MatchPath);
    ASSERT_TRUE(Await([&] { return server.ReceivedWithId(pb::ID_C2S_DALUANDOU_MATCH_REQUSET).size() == 1; }));
    EXPECT_EQ(dialogs->strMessageInfo(), "") << "alone and not finished: no question";

    // Finished: the warning first; its confirm joins.
    info->state = 3;
    Click(match, Match::MatchPath);
    EXPECT_EQ(dialogs->strMessageInfo(), "finished");
    // Right is the confirming button and Left the cancelling one. The join goes out on the
    // confirm, which makes it the second request.
    dialogs->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(Await([&] { return server.ReceivedWithId(pb::ID_C2S_DALUANDOU_MATCH_REQUSET).size() == 2; }));

    // In a team: the titled warning; cancelling sends nothing.
    info->state = 0;
    // The state is back at 0 so that the finished warning cannot stand in for the team one. Role
    // 77 is the player, and a second member makes it a real team.
    Singleton<TeamManager>::GetInstance()->InitTeam(
        std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(3, 77, {{77, "Hero", 30}, {61, "Mate", 30}})));
    ASSERT_TRUE(Singleton<TeamManager>::GetInstance()->CheckInTeam());
    Click(match, Match::MatchPath);
    EXPECT_EQ(dialogs->strMessageInfo(), "in team");
    dialogs->TriggerFun(DialogBoxManager::Left);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_DALUANDOU_MATCH_REQUSET).size(), 2u);
    // The cancel used up the first question, so the button is pressed again before confirming. The
    // third request shows that a team member may still join.
    Click(match, Match::MatchPath);
    dialogs->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(Await([&] { return server.ReceivedWithId(pb::ID_C2S_DALUANDOU_MATCH_REQUSET).size() == 3; }));
}

TEST_F(TangledFightWindowsTest, ScoreRowsShowATeamRankOnceAndTheOwnRowInGreen) {
    FiveFighters();
    Open(TangledFightManager::DataPanelName);
    ASSERT_NE(RowAt(data, Data::ListPath, 4), nullptr);
    auto iconShown = [&](int i) { return Child(RowAt(data, Data::ListPath, i)->gameObject(), Row::TeamIconPath)->activeSelf(); };
    auto numberShown = [&](int i) { return Child(RowAt(data, Data::ListPath, i)->gameObject(), Row::TeamLabelPath)->activeSelf(); };
    // Rows 1 and 3 share team rank 2 with a rank 3 row between them, so comparing a row with the
    // one just above it would not be enough to show the rank once.
    EXPECT_TRUE(iconShown(1)) << "first of team rank 2";
    EXPECT_FALSE(iconShown(3)) << "second of team rank 2";
    EXPECT_FALSE(numberShown(3));
    EXPECT_EQ(Child(RowAt(data, Data::ListPath, 1)->gameObject(), Row::TeamIconPath)->GetComponent<UISprite>()->spriteName(),
              "icon_team_rank_2");
    EXPECT_FALSE(iconShown(4));
    // Rank 5 is drawn as text and rank 2 as an icon; a row shows one or the other, or neither when
    // its rank has appeared above.
    EXPECT_TRUE(numberShown(4)) << "team rank 5 as a number";
    EXPECT_EQ(TextOf(RowAt(data, Data::ListPath, 4)->gameObject(), Row::TeamLabelPath), "5");

    engine::GameObject* own = RowAt(data, Data::ListPath, 3)->gameObject();
    engine::GameObject* other = RowAt(data, Data::ListPath, 0)->gameObject();
    EXPECT_EQ(Child(own, Row::KillPath)->GetComponent<UILabel>()->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Child(other, Row::KillPath)->GetComponent<UILabel>()->color(), engine::Color::white());
    EXPECT_EQ(TextOf(own, Row::ResourcePath), "77");
    EXPECT_EQ(TextOf(own, Row::PersonRankPath), "68");
    // No result has been given to the manager, so finalData is null and the table opens without
    // its result part.
    EXPECT_FALSE(Child(data, Data::ResultPath)->activeSelf()) << "score-table mode";
    Click(data, Data::ExitPath);
    frames.Step(0.0f);
    EXPECT_FALSE(UI()->IsPanelShown(TangledFightManager::DataPanelName));
}

TEST_F(TangledFightWindowsTest, TheResultScreenLeavesOnlyByItsLeaveButtonOrASceneChange) {
    FiveFighters();
    // Five awards meet four slots: the four slots fill and the fifth award is left out.
    Melee()->OnClearBonusNotify(Result(2, 5));
    frames.Run(2.1f, 0.1f);
    ASSERT_TRUE(Await([] { return UI()->IsPanelShown(TangledFightManager::DataPanelName); }));
    frames.StepFrames(2, 0.0f);
    EXPECT_TRUE(Child(data, Data::ResultPath)->activeSelf());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Child(data, runtime::Format(Data::AwardPathFormat, i))->activeSelf()) << i;
    EXPECT_EQ(Child(data, runtime::Format(Data::AwardPathFormat, 2))->GetComponent<UIItemNormalScr>()->TplID(), 2001);

    Click(data, Data::ExitPath);
    // Two frames give a wrongly triggered close the time to take effect before the panel is
    // checked.
    frames.StepFrames(2, 0.0f);
    EXPECT_TRUE(UI()->IsPanelShown(TangledFightManager::DataPanelName)) << "exit does nothing in result mode";
    // Leaving sends the dungeon request, closes the table and empties the manager's fight.
    Click(data, Data::LeavePath);
    ASSERT_TRUE(Await([&] { return server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size() == 1; }));
    EXPECT_FALSE(UI()->IsPanelShown(TangledFightManager::DataPanelName));
    EXPECT_EQ(Melee()->finalData, nullptr);
    EXPECT_TRUE(Melee()->fightDataList.empty());

    // A scene change closes the table and clears the fight.
    FiveFighters();
    // The fight was filled in again because leaving had emptied it, and this time there is no
    // result.
    Open(TangledFightManager::DataPanelName);
    Events()->PushEvent(ZtSceneManager::EventSceneChangeStart, true, 0.0f);
    frames.Step(0.0f);
    EXPECT_FALSE(UI()->IsPanelShown(TangledFightManager::DataPanelName));
    EXPECT_TRUE(Melee()->fightDataList.empty());
    ASSERT_TRUE(testing::SettleSends(server));
    // The single request is the one from the leave button above.
    EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size(), 1u) << "a scene change sends nothing";
}

TEST_F(TangledFightWindowsTest, TheFinalWindowShowsTheRankAndWaitsOrLeaves) {
    FiveFighters();
    // The result is set directly rather than through OnClearBonusNotify, so there is no wait to
    // step through and the data panel is not involved.
    Melee()->finalData = Result(3, 2);
    Open(TangledFightManager::FinalPanelName);
    EXPECT_EQ(TextOf(final, Final::RankPath), "rank 3");
    EXPECT_TRUE(Child(final, runtime::Format(Final::AwardPathFormat, 2))->activeSelf());
    EXPECT_FALSE(Child(final, runtime::Format(Final::AwardPathFormat, 3))->activeSelf());
    ASSERT_NE(RowAt(final, Final::ListPath, 4), nullptr);

    pvptest::EventRecorder waits({TangledFightManager::WaitEvent});
    Click(final, Final::WaitPath);
    // The event is raised inside the click, before a frame has run.
    EXPECT_EQ(waits.Count(TangledFightManager::WaitEvent), 1);
    frames.Step(0.0f);
    EXPECT_FALSE(UI()->IsPanelShown(TangledFightManager::FinalPanelName));
    EXPECT_NE(Melee()->finalData, nullptr) << "waiting keeps the fight";

    // The window can open again without new data because waiting left finalData in place; leaving
    // is what clears it.
    Open(TangledFightManager::FinalPanelName);
    Click(final, Final::LeavePath);
    ASSERT_TRUE(Await([&] { return server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size() == 1; }));
    EXPECT_EQ(Melee()->finalData, nullptr);
}

}  // namespace
}  // namespace zt
