/*
 * Sets up skills with runes that differ in condition, cost and top level, and checks what can be
 * activated or advanced, when the red point shows, which runes are recommended and how a treasure
 * skill is slotted. Each test installs the config tables, adds the player entity and then hands a
 * skill list to the SkillDataManager singleton. The manager outlives a single list, so a test that
 * needs another state passes a new list before it asks again.
 */
#include <gtest/gtest.h>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "core/ClientEventManager.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

// The rune checks behind the skill red point, the recommended rune case and
// the treasure skills the skill list adds.
namespace zt {
namespace {

using testing::CombatConfigBuilder;

constexpr const char* LevelOne = "ROLE_LV_CHECKER,1,0,0,0";  // the player is level 0

// Skill 1100 (server id 300) carries runes 60 to 63 and skill 1101 (301) rune 64;
// the treasure 900 brings skill 1120 (320). Item 7001 is in no bag.
CombatConfigBuilder Tables(bool withRecommend) {
    // A SkillId row reaches its Skill row through the group id: skill 1100 leads by group 5000 to
    // server id 300. Rune and recommendation rows use the server id, while the treasure row uses
    // the skill id.
    CombatConfigBuilder b;
    b.SkillId({.groupId = 5000, .skillId = 1100, .maxLvl = 9});
    b.Skill({.id = 5000, .serverSkillId = 300, .stages = {8001}, .runes = {60, 61, 62, 63}});
    b.SkillId({.groupId = 5001, .skillId = 1101, .maxLvl = 9});
    b.Skill({.id = 5001, .serverSkillId = 301, .stages = {8001}, .runes = {64}});
    b.SkillId({.groupId = 5020, .skillId = 1120, .maxLvl = 9});
    b.Skill({.id = 5020, .serverSkillId = 320, .stages = {8001}});
    b.Logic({.id = 8001});
    b.Item(7001, 100);
    // Rune 60: entry 1 advances freely to level 2, entry 2 costs an item nobody holds.
    b.Rune({.id = 60, .serverSkillId = 300, .maxLevel = 3, .levels = {{}, {}, {"", "7001,1"}}});
    b.Rune({.id = 61, .serverSkillId = 300, .maxLevel = 2, .condition = LevelOne});
    b.Rune({.id = 62, .serverSkillId = 300, .maxLevel = 2, .consume = "7001,1"});
    b.Rune({.id = 63, .serverSkillId = 300, .maxLevel = 2, .condition = "NO_SUCH_KIND,1,0,0,0"});
    // The list ends after entry 0, so at level 1 there is nothing to advance by, although the top
    // level is 5.
    b.Rune({.id = 64, .serverSkillId = 301, .maxLevel = 5, .levels = {{}}});
    b.Treasure(900, 1120);
    // 999 matches no Skill row, which puts an unknown skill among the recommendations.
    if (withRecommend) b.RuneRecommend(300, 61).RuneRecommend(301, 64).RuneRecommend(999, 62);
    return b;
}

class SkillRedPointTest : public testing::DataRootTest {
protected:
    void Install(bool withRecommend = true) {
        Tables(withRecommend).Install();
        skilltest::AddUser();
    }
    // Skill 1100 in slot 1 and 1101 in slot 2 at the given levels, with the rune levels.
    static void Skills(int level0, int level1, std::vector<std::pair<int, int>> runes) {
        // The list takes the skill ids 1100 and 1101, not the server ids 300 and 301 that the rune
        // rows use.
        pb::PBSkillInfoList list;
        skilltest::AddSkill(list, 1100, 1, level0);
        skilltest::AddSkill(list, 1101, 2, level1);
        for (auto [rune, level] : runes) skilltest::AddRune(list.mutable_rune_list(), rune, level);
        manager()->InitConfig(&list);
    }
    static SkillDataManager* manager() { return Singleton<SkillDataManager>::GetInstance(); }
    static std::pair<bool, bool> State(int rune) {
        // Both start as true, so a false result shows that CheckRuneState wrote it, even for a
        // rune without a row.
        bool activate = true, advance = true;
        manager()->CheckRuneState(rune, activate, advance);
        return {activate, advance};
    }
};

TEST_F(SkillRedPointTest, RuneStateFollowsConditionCostAndTopLevel) {
    Install();
    struct Case {
        int rune, level;
        bool activate, advance;
        const char* why;
    };
    // The current level picks the entry to test: rune 60 at level 1 uses entry 1, at level 2 entry
    // 2. Activation is expected at level 0 and advancing from level 1 on, so no case has both.
    const Case cases[] = {
        {60, 0, true, false, "no condition and no cost"},
        {61, 0, false, false, "level condition not reached"},
        {62, 0, false, false, "cost not affordable"},
        {63, 0, false, false, "condition that does not parse"},
        {60, 1, false, true, "entry 1 is free"},
        {60, 2, false, false, "entry 2 costs what is not held"},
        {60, 3, false, false, "top level"},
        {64, 1, false, false, "no entry past the list"},
        {99, 0, false, false, "no rune row"},
    };
    for (const Case& c : cases) {
        Skills(1, 1, {{c.rune, c.level}});
        // Created after the list is loaded, so that it counts the errors of this one check and
        // none from InitConfig.
        testing::LogRecorder log;
        EXPECT_EQ(State(c.rune), std::make_pair(c.activate, c.advance)) << c.why;
        EXPECT_EQ(log.Errors("does not parse"), c.rune == 63 ? 1 : 0) << c.why;
    }
}

TEST_F(SkillRedPointTest, RedPointAndAllRunesUnlocked) {
    Install();
    // Every rune activated but 61 and 63, whose conditions are not met: nothing to do.
    Skills(1, 1, {{60, 3}, {61, 0}, {62, 2}, {63, 0}, {64, 1}});
    manager()->CheckShowSkillIndicator();
    EXPECT_FALSE(manager()->get_ShowSkillIndicator());
    EXPECT_FALSE(manager()->IsAllRuneUnlock());

    Skills(1, 1, {{60, 3}, {61, 1}, {62, 2}, {63, 1}, {64, 0}});
    EXPECT_FALSE(manager()->IsAllRuneUnlock()) << "64 not activated";
    manager()->CheckShowSkillIndicator();
    EXPECT_TRUE(manager()->get_ShowSkillIndicator()) << "64 can be activated";

    // Unlocked means activated, not at the top: 60 is at 1 of 3 and 64 at 1 of 5, yet all count as
    // unlocked. The other three are at their top level 2, which leaves 60 as the reason for the
    // red point.
    Skills(1, 1, {{60, 1}, {61, 2}, {62, 2}, {63, 2}, {64, 1}});
    EXPECT_TRUE(manager()->IsAllRuneUnlock());
    manager()->CheckShowSkillIndicator();
    EXPECT_TRUE(manager()->get_ShowSkillIndicator()) << "60 can advance";

    // The event handler raises the red-point event only when one is due.
    int raised = 0;
    EventDelegate count = [&](const ClientEvent&) { ++raised; };
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(SkillDataManager::RedPointsChangedEvent, count);
    // The count is read right after the push, with no frame in between, so the handler has to run
    // within this call.
    events->PushEvent(SkillDataManager::LevelChangedEvent, true, 0.0f);
    EXPECT_EQ(raised, 1);
    // Now 60 is at its top too, so nothing is due and the count must stay at 1.
    Skills(1, 1, {{60, 3}, {61, 2}, {62, 2}, {63, 2}, {64, 1}});
    events->PushEvent(SkillDataManager::EnteredGameEvent, true, 0.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(manager()->get_ShowSkillIndicator());
    // The delegate refers to the local counter, while the event manager lives on after the test,
    // so it has to be removed before the counter goes out of scope.
    events->UnRegisterEvent(SkillDataManager::RedPointsChangedEvent, count);

    Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    // Set by hand so that the false below comes from the check and is not left over from the
    // earlier one.
    manager()->set_ShowSkillIndicator(true);
    manager()->CheckShowSkillIndicator();
    EXPECT_FALSE(manager()->get_ShowSkillIndicator()) << "no player";
}

TEST_F(SkillRedPointTest, RecommendedCaseTakesTheLearntSkillsInListOrder) {
    Install();
    Skills(1, 0, {});
    auto view = manager()->GetRecommendView();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->runecasesingleviewitemlist_size(), 1) << "301 unlearnt and 999 unknown are left out";
    EXPECT_EQ(view->runecasesingleviewitemlist(0).slot(), 1);
    EXPECT_EQ(view->runecasesingleviewitemlist(0).runeid(), 61);
    // Both calls must hand out the same object.
    EXPECT_EQ(manager()->get_ConfRuneRecommend(), manager()->get_ConfRuneRecommend());
}

TEST_F(SkillRedPointTest, NoRecommendationObjectGivesNoCase) {
    Install(false);
    Skills(1, 1, {});
    EXPECT_EQ(manager()->get_ConfRuneRecommend(), nullptr);
    EXPECT_FALSE(manager()->GetRecommendView());
}

TEST_F(SkillRedPointTest, TreasureSkillsComeUnslottedAndTakeTheExtraSlotWhenEquipped) {
    Install();
    Skills(1, 1, {});
    const auto& skills = manager()->GetUserSkill();
    ASSERT_EQ(skills.size(), 3u);
    // Held by its own handle, so the same record can be compared after it changes slots. It comes
    // last, behind the two skills of the list.
    const auto treasure = skills.back();
    EXPECT_EQ(treasure->GetServerSkillID(), 320);
    EXPECT_EQ(treasure->GetSkillLevel(), 1);
    EXPECT_EQ(treasure->GetSlot(), -1);

    // Equipping goes by the server id 320, not by the skill id 1120 named in the treasure row.
    manager()->EquipTreasureSkill(320);
    EXPECT_EQ(manager()->GetSkillDataBySlot(1, SkillDataManager::TreasureSlot), treasure);
    manager()->UnEquipTreasureSkill(320);
    EXPECT_EQ(treasure->GetSlot(), -1);
    manager()->EquipTreasureSkill(999);  // no such record: nothing
    EXPECT_EQ(manager()->GetSkillDataBySlot(1, SkillDataManager::TreasureSlot), nullptr);
}

}  // namespace
}  // namespace zt
