/*
 * Checks the queries that a skill logic record answers from its own lists: cooldown ids and times,
 * and the skill and area types of its action entries. The records are filled through their mutable
 * accessors, with no container or database involved. Much of the coverage is about what comes back
 * for empty lists, unknown ids and positions outside a list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/ConfSkillLogic.h"

namespace zt {
namespace {

ConfTodoCDInfo Cd(std::int32_t id, float time) {
    ConfTodoCDInfo cd;
    cd.set_cd_id(id);
    cd.set_cd_time(time);
    return cd;
}

TEST(SkillLogicRecordTest, CooldownQueries) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> need, show;
        std::vector<ConfTodoCDInfo> todo;
        std::int32_t selfCdId;
        float selfCdTime, showCdTime;
    };
    // The expected own id is the first of the need list, or 0. The own time is that of the third
    // cooldown, 0 when there are fewer. The shown time is the largest over the whole cooldown
    // list, not just the listed ids, but 0 when the show list is empty. Times are looked up by id:
    // {5: 2, 5: 9} gives 2, because both entries find the first 5.
    const std::vector<Case> cases = {
        {"nothing listed", {}, {}, {}, 0, 0, 0},
        {"two started: no third", {4, 6}, {1}, {Cd(1, 500), Cd(2, 800)}, 4, 0, 800},
        {"third started, not the first", {9}, {1}, {Cd(1, 100), Cd(2, 200), Cd(3, 300)}, 9, 300, 300},
        {"nothing to show hides long cooldowns", {}, {}, {Cd(1, 9000), Cd(2, 1), Cd(3, 2)}, 0, 2, 0},
        {"first of a duplicate id wins", {}, {1}, {Cd(5, 2), Cd(5, 9)}, 0, 0, 2},
        {"negative times never go below zero", {}, {1}, {Cd(1, -5), Cd(2, -1)}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfSkillLogic logic;
        *logic.mutable_need_cdlist() = c.need;
        *logic.mutable_show_cdlist() = c.show;
        *logic.mutable_todo_cdlist() = c.todo;
        EXPECT_EQ(logic.self_cdid(), c.selfCdId);
        EXPECT_EQ(logic.self_cdTime(), c.selfCdTime);
        EXPECT_EQ(logic.show_cd_time(), c.showCdTime);
    }
    ConfSkillLogic logic;
    *logic.mutable_todo_cdlist() = {Cd(5, 2), Cd(5, 9), Cd(7, 3)};
    EXPECT_EQ(logic.GetCDTimeById(5), 2);
    EXPECT_EQ(logic.GetCDTimeById(7), 3);
    EXPECT_EQ(logic.GetCDTimeById(8), 0);
    // GetCDInfo goes by position, not id: position 2 holds id 7, and positions outside the list
    // give null.
    ASSERT_TRUE(logic.GetCDInfo(2));
    EXPECT_EQ(logic.GetCDInfo(2)->cd_id(), 7);
    EXPECT_EQ(logic.GetCDInfo(3), nullptr);
    EXPECT_EQ(logic.GetCDInfo(-1), nullptr);
}

TEST(SkillLogicRecordTest, ActionEntryQueries) {
    ConfSkillLogic logic;
    // 8 is the skill type for "no action found", not 0 as for the area type.
    EXPECT_EQ(logic.GetSkillType(0), 8);
    EXPECT_EQ(logic.GetAreaType(0), 0);
    EXPECT_TRUE(logic.GetAreaInfoList().empty());

    auto& actions = *logic.mutable_target_actions();
    // Each reference is finished with before the next entry is added, since growing a vector would
    // invalidate it.
    auto& withArea = actions.emplace_back();  // an area but no action list
    withArea.mutable_areainfo()->set_areatype(3);
    auto& full = actions.emplace_back();
    full.mutable_areainfo()->set_areatype(7);
    full.mutable_actionlist()->emplace_back().set_skilltype(2);
    full.mutable_actionlist()->emplace_back().set_skilltype(5);
    auto& noArea = actions.emplace_back();  // the data should never leave an entry without its area
    noArea.mutable_actionlist()->emplace_back().set_skilltype(4);

    struct Case {
        std::int32_t index, skillType, areaType;
    };
    // Entry 1 answers with its first action, 2 and not 5. Entry 0 has no actions and falls back to
    // 8 but keeps its area 3; positions 3 and -1 get both defaults.
    for (const auto& c : std::vector<Case>{{0, 8, 3}, {1, 2, 7}, {2, 4, 0}, {3, 8, 0}, {-1, 8, 0}}) {
        EXPECT_EQ(logic.GetSkillType(c.index), c.skillType) << c.index;
        EXPECT_EQ(logic.GetAreaType(c.index), c.areaType) << c.index;
    }
    const auto areas = logic.GetAreaInfoList();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0]->areatype(), 3);
    EXPECT_EQ(areas[1]->areatype(), 7);
    EXPECT_EQ(areas[2], nullptr);  // kept, so positions still match the entries
}

}  // namespace
}  // namespace zt
