#include <gtest/gtest.h>

#include "features/growth/treasure/tests/TreasureTestSupport.h"

// Slot 5 is shared: the skill list's awakened skill is placed there, and so is
// the fight treasure's skill. Both records then hold the slot, and the slot
// look-up the skill bar's slot-5 button casts through answers the first of
// them in list order: the awakened skill, listed before the treasure entries,
// whichever of the two was placed last.
namespace zt {
namespace {

using namespace treasuretest;

constexpr int Awakened = 1209;

class TreasureSlotFiveTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        testing::CombatConfigBuilder tables = Tables();
        tables.SkillId({.groupId = 5209, .skillId = Awakened, .maxLvl = 9});
        tables.Skill({.id = 5209, .serverSkillId = Awakened, .stages = {8209}});
        tables.Logic({.id = 8209});
        tables.Install();
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
    }
    static void SkillListWithTheAwakenedSkill() {
        pb::PBSkillInfoList list;
        pb::PBUserSkillInfo* skill = list.add_skilllist();
        skill->set_secial_id(1000);
        skill->set_slot(1);
        skill->set_level(1);
        list.mutable_jianhun()->set_skill_id(Awakened);
        list.mutable_jianhun()->set_skil_lv(1);
        Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
    }
    static void FightTreasure(int id) {
        const auto msg = EnterGame({{id, 1}}, 0, id);
        Treasures()->EnterGameNotify(&msg);
    }
    static int CastFromSlotFive() {
        const auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataBySlotUser(1, SkillDataManager::TreasureSlot);
        return skill ? skill->GetServerSkillID() : 0;
    }
    static int AwakenedSlot() {
        const auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(1, Awakened);
        return skill ? skill->GetSlot() : -99;
    }
};

TEST_F(TreasureSlotFiveTest, BothSkillsHoldSlotFiveAndTheAwakenedSkillListedFirstIsCast) {
    // The skill list first, then the fight treasure.
    SkillListWithTheAwakenedSkill();
    FightTreasure(D);
    EXPECT_EQ(AwakenedSlot(), SkillDataManager::TreasureSlot);
    EXPECT_EQ(SlotOf(D), SkillDataManager::TreasureSlot);
    EXPECT_EQ(CastFromSlotFive(), Awakened);

    // A later skill list rebuilds the treasure entries without a slot; the
    // next fight treasure takes slot 5 beside the awakened skill again.
    SkillListWithTheAwakenedSkill();
    EXPECT_EQ(SlotOf(D), -1);
    EXPECT_EQ(CastFromSlotFive(), Awakened);
    FightTreasure(B);
    EXPECT_EQ(SlotOf(B), SkillDataManager::TreasureSlot);
    EXPECT_EQ(CastFromSlotFive(), Awakened) << "the later placement does not win the slot";
}

TEST_F(TreasureSlotFiveTest, WithoutAnAwakenedSkillTheFightTreasuresSkillIsCast) {
    pb::PBSkillInfoList list;
    pb::PBUserSkillInfo* skill = list.add_skilllist();
    skill->set_secial_id(1000);
    skill->set_slot(1);
    skill->set_level(1);
    Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
    FightTreasure(D);
    EXPECT_EQ(CastFromSlotFive(), SkillOf(D));
}

}  // namespace
}  // namespace zt
