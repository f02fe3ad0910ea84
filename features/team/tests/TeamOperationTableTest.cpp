/*
 * Checks how configured operation names are turned into calls through a table of checks and a
 * separate table of clicks. A small local class covers the lookup rules, then the real team
 * manager's table answers for a team before and after it has a member. The last test installs a
 * configuration and counts the names that the start-up check reports as unresolved.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/ConfTeamHudFuncList.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamOperationTable.h"
#include "testing/ItemFixture.h"
#include "testing/LogRecorder.h"
#include "testing/TeamFixture.h"
#include "testing/TempDataRoot.h"

// Operation names from the team interface's configuration resolve only
// through the fixed table of their class.
namespace zt {
namespace {

struct Bar {
    bool CanLeave() const { return inTeam; }
    bool HasApplicants() const { return false; }
    void Leave() { ++left; }
    bool inTeam = true;
    int left = 0;
};

// Built on the first call and shared by the tests. It holds only names and member pointers, so the
// state stays in the Bar passed in.
const TeamOperationTable<Bar>& BarTable() {
    static const TeamOperationTable<Bar> table("Bar", {{"CanLeave", &Bar::CanLeave}, {"HasApplicants", &Bar::HasApplicants}},
                                               {{"Leave", &Bar::Leave}});
    return table;
}

TEST(TeamOperationTableTest, ChecksAnswerOnlyForNamesInTheTable) {
    struct Case {
        const char* name;
        std::optional<bool> answer;
        int warnings;
    };
    // Names must match exactly: a different case or a trailing space is enough to miss. A missed
    // name gives nullopt, which is not the same as a check answering false.
    const Case cases[] = {
        {"CanLeave", true, 0},
        {"HasApplicants", false, 0},
        {"", std::nullopt, 0},  // skipped without a warning: an empty name is a normal "no check"
        {"canleave", std::nullopt, 1},
        {"Leave", std::nullopt, 1},  // a click operation is no check
        {"CanLeave ", std::nullopt, 1},
        {"system", std::nullopt, 1},
    };
    Bar bar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case keeps the counts from adding up across the loop.
        testing::LogRecorder log;
        EXPECT_EQ(BarTable().Check(bar, c.name, "check_show_func_name"), c.answer);
        EXPECT_EQ(log.Warnings("check_show_func_name"), c.warnings);
        // The empty name leaves a line too, though not as a warning, which is why its warning
        // count above is 0.
        EXPECT_EQ(log.lines.size(), c.answer.has_value() ? 0u : 1u) << "every skipped name leaves one line";
    }
    // The answer follows the object's current state; nothing is remembered from the calls above.
    bar.inTeam = false;
    EXPECT_EQ(BarTable().Check(bar, "CanLeave", "check_show_func_name"), false);
}

TEST(TeamOperationTableTest, ClicksRunOnceAndUnknownNamesDoNothing) {
    Bar bar;
    EXPECT_TRUE(BarTable().Click(bar, "Leave", "click_func_name"));
    EXPECT_EQ(bar.left, 1);
    testing::LogRecorder log;
    // "CanLeave" is in the table, but as a check, so it cannot be clicked. The counter staying at
    // 1 proves that none of the three ran anything.
    for (const char* name : {"", "CanLeave", "leave"}) EXPECT_FALSE(BarTable().Click(bar, name, "click_func_name")) << name;
    EXPECT_EQ(bar.left, 1);
    EXPECT_EQ(log.Warnings("\"leave\" names no operation of Bar"), 1);
    EXPECT_TRUE(BarTable().HasCheck("CanLeave"));
    EXPECT_FALSE(BarTable().HasClick("CanLeave"));
}

TEST(TeamOperationTableTest, TheTeamManagerAnswersTheHudEntriesItKnows) {
    ConfTeamHudFuncInfo entry;
    entry.set_check_show_func_name("CheckInTeam");
    TeamManager team;
    const auto& ops = TeamManager::Operations();
    EXPECT_EQ(ops.Check(team, entry.check_show_func_name(), "check_show_func_name"), false);
    auto init = std::make_shared<pb::PBMsgS2CTeamInit>();
    // One member in the list is enough to turn CheckInTeam from false to true.
    init->mutable_team_data()->add_team_member_list()->mutable_player_data()->set_role_id(7);
    team.InitTeam(init);
    EXPECT_EQ(ops.Check(team, entry.check_show_func_name(), "check_show_func_name"), true);
    // The table has no entry for this name, so the result is nullopt and not false.
    entry.set_check_show_func_name("GetInstance");
    EXPECT_EQ(ops.Check(team, entry.check_show_func_name(), "check_show_func_name"), std::nullopt);
}

// GoogleTest requires one fixture class per suite, so the test that needs a data root has a suite
// of its own.
class TeamOperationNamesTest : public testing::DataRootTest {};

TEST_F(TeamOperationNamesTest, TheStartUpCheckLogsEveryConfiguredNameThatResolvesToNothing) {
    testing::ItemFixtureBuilder items;
    testing::AddObject(items, testing::TeamSettingObject(4, 10.0f, 15.0f, "TeamHud"));
    testing::AddObject(items, testing::TeamHudFuncListObject(
                                  "TeamHud",
                                  {{"FuncEntry", "OnClickCreateTeam", "CheckNoTeam", "known", 1},
                                   {"FuncEntry", "", "", "empty names", 1},
                                   {"FuncEntry", "NoSuchClick", "NoSuchCheck", "unknown", 1},
                                   {"FuncEntry", "OnClickCreateTeam", "CheckTeamFollow", "another class's check", 1}},
                                  {{"known", "ClickLeaveTeam", "CheckLeaveTeam"},
                                   {"empty names", "", ""},
                                   {"unknown", "OnClickLeave", "CheckNoTeam"}}));
    items.Install();
    testing::LogRecorder log;
    // The five are two unknown names and one follow check in the function list, plus one check and
    // one click in the button list. CheckNoTeam resolves in the first list and fails in the
    // second, because each list is looked up in its own class.
    EXPECT_EQ(LogUnresolvedTeamOperationNames(), 5);
    for (const char* line : {"hud_func_list names check_show_func_name \"NoSuchCheck\", which is no operation of TeamManager",
                             "hud_func_list names click_func_name \"NoSuchClick\", which is no operation of TeamManager",
                             "hud_func_list names check_show_func_name \"CheckTeamFollow\", which is no operation of TeamManager",
                             "hud_button_list names check_show_func_name \"CheckNoTeam\", which is no operation of "
                             "TeamQuickActionManager",
                             "hud_button_list names click_func_name \"OnClickLeave\", which is no operation of "
                             "TeamQuickActionManager"})
        EXPECT_EQ(log.Warnings(line), 1) << line;
    EXPECT_EQ(log.Warnings(), 5) << "empty names and resolved ones are not reported";
}

}  // namespace
}  // namespace zt
