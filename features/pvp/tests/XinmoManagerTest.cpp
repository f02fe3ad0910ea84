/*
 * Checks how the inner-demon manager derives open bosses and passed groups from server data, how
 * it finds configured entries, and how it words the difficulty. The fixture starts the shared PvP
 * set-up with one extra configuration and adds a hero. Most tests hand group data straight to the
 * manager's handler, while the last sends a real answer through the test server and pumps until
 * the event arrives. Configuration and server data are separate sources here, so a boss can be
 * present in one and absent from the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/pvp/XinmoManager.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/activity.pb.h"
#include "testing/XinmoFixture.h"

// The inner-demon groups: which bosses are open and which groups passed,
// the configured look-ups, the difficulty line and the data answer.
namespace zt {
namespace {

using namespace pvptest;
using testing::XinmoGroup;

XinmoManager* Xinmo() { return SingleBase<XinmoManager>::GetInstance(); }

// Calls the handler directly, without the network, and replaces whatever groups an earlier call
// left.
void SetGroups(const std::vector<pb::PBXinmoGroup>& groups) {
    google::protobuf::RepeatedPtrField<pb::PBXinmoGroup> field;
    for (const auto& group : groups) *field.Add() = group;
    Xinmo()->OnXinmoDataNotify(field);
}

class XinmoManagerTest : public PvpTest {
protected:
    void MoreConfig(testing::ItemFixtureBuilder& items) const override {
        testing::AddObject(items, testing::PowerStyleObject("weak {0}", "equal {0}", "strong {0}"));
        // Bosses 3 and 5 are left out although the server data in the tests names them. States
        // therefore have to come from the data, while the configured look-up of boss 5 gives null.
        testing::AddObject(items, testing::XinmoConfigObject(
                                      {.activityId = 1001010009,
                                       .groups = {{.groupId = 1, .name = "Fear", .levelNeed = 30,
                                                   .bosses = {{.bossId = 1, .name = "Doubt", .sceneId = 7001},
                                                              {.bossId = 2, .sceneId = 7002}}},
                                                  {.groupId = 2, .bosses = {{.bossId = 4, .sceneId = 7004}}}}}));
    }
    void SetUp() override {
        Start(testing::RankArenaConfigBuilder());
        hero = AddHero();
    }
    UserEntity* hero = nullptr;
};

// A boss is open (1) when the one before it in its group is beaten, and the first of a group when
// the previous group is passed. With boss 1 beaten and 2 not, boss 2 is open, boss 3 is closed,
// and boss 4 waits for group 1. A beaten boss stays open, and unknown ids give 0.
TEST_F(XinmoManagerTest, ABossOpensAfterTheOneBeforeItAndAGroupAfterTheGroupBeforeIsPassed) {
    EXPECT_EQ(Xinmo()->GetBossState(1), 0) << "no data yet";
    EXPECT_EQ(Xinmo()->GetBossGroupState(1), 0);
    EXPECT_EQ(Xinmo()->GetXinmoBossData(), nullptr);

    struct Case {
        const char* what;
        std::vector<pb::PBXinmoGroup> groups;
        std::vector<std::pair<int, int>> states;  // (boss, expected)
        std::vector<std::pair<int, int>> groupStates;
    };
    // In the last case group 2 has no bosses and so counts as passed. That opens boss 6 although
    // group 1 is unbeaten: just the group directly before is looked at.
    const std::vector<Case> cases = {
        {"first group under way",
         {XinmoGroup(1, {{1, true}, {2, false}, {3, false}}), XinmoGroup(2, {{4, false}, {5, false}})},
         {{1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {99, 0}},
         {{1, 0}, {2, 0}, {42, 0}}},
        {"first group passed",
         {XinmoGroup(1, {{1, true}, {2, true}, {3, true}}), XinmoGroup(2, {{4, false}, {5, false}})},
         {{4, 1}, {5, 0}},
         {{1, 1}, {2, 0}}},
        {"second group's first beaten",
         {XinmoGroup(1, {{1, true}, {2, true}, {3, true}}), XinmoGroup(2, {{4, true}, {5, false}})},
         {{4, 1}, {5, 1}},
         {{2, 0}}},
        // The group's own lock is the panels' to combine.
        {"a locked first group",
         {XinmoGroup(1, {{1, false}}, false), XinmoGroup(2, {}), XinmoGroup(3, {{6, false}})},
         {{1, 1}, {6, 1}},
         {{2, 1}}},
    };
    for (const Case& c : cases) {
        SetGroups(c.groups);
        for (const auto& [boss, expected] : c.states) EXPECT_EQ(Xinmo()->GetBossState(boss), expected) << c.what << ", boss " << boss;
        for (const auto& [group, expected] : c.groupStates) {
            EXPECT_EQ(Xinmo()->GetBossGroupState(group), expected) << c.what << ", group " << group;
            EXPECT_EQ(Xinmo()->IsPassGroup(group), expected == 1) << c.what << ", group " << group;
        }
    }
}

// Both limits belong to the higher band: below 6000 is weak, 6000 up to just under 10000 is equal,
// and 10000 itself is strong. The number shown stays 10000 in every band.
TEST_F(XinmoManagerTest, TheDifficultyLineUsesTheBasicAndSuggestedPowerAndShowsTheSuggested) {
    struct Case {
        int power;
        const char* line;
    };
    for (const Case& c : {Case{5999, "weak 10000"}, Case{6000, "equal 10000"}, Case{8000, "equal 10000"},
                          Case{10000, "strong 10000"}}) {
        hero->get_Attributes()->get_PropertyMgr()->set_currentPower(c.power);
        EXPECT_EQ(XinmoManager::GetBattleStyle(6000, 10000), c.line) << c.power;
    }
}

TEST_F(XinmoManagerTest, ConfiguredLookUpsFindGroupsBossesDungeonsAndTheActivity) {
    EXPECT_EQ(Xinmo()->GetConfXinmoBossGroupById(1)->group_name(), "Fear");
    EXPECT_EQ(Xinmo()->GetConfXinmoBossGroupById(1)->level_need(), 30);
    EXPECT_EQ(Xinmo()->GetConfXinmoBossGroupById(3), nullptr);
    EXPECT_EQ(Xinmo()->GetConfXinmoBossById(1)->boss_name(), "Doubt");
    EXPECT_EQ(Xinmo()->GetConfXinmoBossById(4)->scene_id(), 7004) << "found in a later group";
    EXPECT_EQ(Xinmo()->GetConfXinmoBossById(5), nullptr);
    for (const auto& [scene, expected] : std::vector<std::pair<int, bool>>{{7001, true}, {7004, true}, {7003, false}})
        EXPECT_EQ(Xinmo()->IsXinmoDungeon(scene), expected) << scene;

    // Null until the activity manager holds an entry with the id given in the configuration. What
    // comes back is then that same object, not a copy.
    EXPECT_EQ(Xinmo()->GetActivity(), nullptr);
    auto info = std::make_shared<ActivityInfo>();
    info->id = 1001010009;
    Singleton<ActivityManager>::GetInstance()->SetActivityInfo(info);
    EXPECT_EQ(Xinmo()->GetActivity(), info.get());

    // Boss 1 stands in both groups with opposite results, so the defeated flag tells which one the
    // search returned.
    SetGroups({XinmoGroup(1, {{1, true}}), XinmoGroup(2, {{4, false}, {1, false}})});
    EXPECT_EQ(Xinmo()->GetPBXinmoGroupById(2)->boss_list_size(), 2);
    EXPECT_TRUE(Xinmo()->GetPBXinmoBossById(1)->defeated()) << "the first with that id";
    EXPECT_EQ(Xinmo()->GetPBXinmoBossById(9), nullptr);
}

TEST_F(XinmoManagerTest, TheDataAnswerReplacesTheGroupsAndTellsThePanels) {
    SetGroups({XinmoGroup(1, {{1, false}}), XinmoGroup(2, {{4, false}})});
    // Created after the first groups are set, so the count covers the answer alone.
    EventRecorder events({XinmoManager::XinmoDataEvent});
    pb::PBMsgS2CXinmoDataResponse answer;
    *answer.add_group_list() = XinmoGroup(3, {{6, true}});
    ASSERT_TRUE(server.Send(pb::ID_S2C_XINMO_DATA_RESPONSE, answer.SerializeAsString()));
    // The answer travels through the connection, so the stored groups may be read only once the
    // event shows it has been handled.
    ASSERT_TRUE(PumpUntil([&] { return events.Count(XinmoManager::XinmoDataEvent) == 1; }));
    ASSERT_NE(Xinmo()->GetXinmoBossData(), nullptr);
    ASSERT_EQ(Xinmo()->GetXinmoBossData()->size(), 1u);
    EXPECT_EQ(Xinmo()->GetPBXinmoGroupById(1), nullptr);
    // Group 3 is passed through its own beaten boss, with no earlier groups in the data.
    EXPECT_EQ(Xinmo()->GetBossGroupState(3), 1);
}

}  // namespace
}  // namespace zt
