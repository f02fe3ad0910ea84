/*
 * Checks the rules for strengthening, full-roll rewards, stamping, refining and engraving against
 * small tables whose answers can be worked out by hand. The fixture installs the same tables
 * before each test, and the tests call static lookups with levels, counts, masks and percentages
 * at the edges of that data. The level cap test also needs a player, which it puts into the
 * EntityManager singleton itself.
 */
#include <gtest/gtest.h>

#include "config/ConfEquipEngraveData.h"
#include "config/ConfOpenFunctionConfig.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/rules/ConfEquipEngraveDataEx.h"
#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "features/equip/rules/ConfResonantDataEx.h"
#include "features/equip/rules/ConfStrengthenDataEx.h"
#include "features/equip/tests/EquipTestSupport.h"

// The promotion rules over configuration objects written by the tests.
namespace zt {
namespace {

using namespace equiptest;
using testing::EquipConfigBuilder;

class EquipPromoteRulesTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::DataRootTest::SetUp();
        EquipConfigBuilder config;
        // Strengthen level 3 has no rules, level 4 has no record, and player levels 40 to 44
        // belong to no span. Assertions below rely on these gaps, so filling one changes their
        // expected values.
        config
            .Strengthen({{1, 19, 3}, {20, 39, 10}, {45, 60, 1}},
                        {{1, "4001,1", {100, 150, 200}}, {2, "4001,2", {300}}, {3, "4001,3", {}}, {5, "", {50, 90}}})
            .Resonant({3, 5}, {5, 12})
            .Promote({{.lvMin = 1, .lvMax = 50, .color = 3, .firstConsume = "4001,1", .consume = "4001,2",
                       .additionCounts = {20, 60, 40}, .multiCounts = {40, 10},
                       .refines = {{1, "4001,5"}, {1, "4001,6"}}},
                      {.lvMin = 1, .lvMax = 50, .color = 2, .additionCounts = {2}, .multiCounts = {4}},
                      {.lvMin = 51, .lvMax = 60, .color = 3}},
                     3)
            .Engrave({{.equipType = 2, .openLev = 10, .maxCount = 4, .consume = "4002,1", .resonateType = 3,
                       .thresholds = {2, 4, 6}}},
                     {{3, "Fire"}});
        testing::ItemFixtureBuilder items = EquipItems();
        config.AddTo(items).Install();
    }
};

// The cost lookup takes the current level and reads the next level's record, so 2 gives the cost
// stored at level 3, and INT32_MAX must end as not found. Rolls are in hundredths of a percent:
// 100 is 1%.
TEST_F(EquipPromoteRulesTest, StrengthenCostsLieWithTheTargetLevelAndCapsFollowThePlayerLevel) {
    EXPECT_EQ(ConfStrengthenDataEx::GetStrenghtenConsumeInfo(0), "4001,1") << "the cost of level 1";
    EXPECT_EQ(ConfStrengthenDataEx::GetStrenghtenConsumeInfo(2), "4001,3");
    EXPECT_EQ(ConfStrengthenDataEx::GetStrenghtenConsumeInfo(5), "") << "past the last level";
    EXPECT_EQ(ConfStrengthenDataEx::GetStrenghtenConsumeInfo(INT32_MAX), "");
    EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenLevelMaxVal(1), 200) << "the last rule is the full roll";
    EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenLevelMaxVal(3), 0) << "no rules";
    EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenLevelMaxVal(4), 0) << "no record";
    // The lowest rolls 100 + 300 + 50 make 450, or 4.5%, and the highest 200 + 300 + 90 make 590,
    // or 5.9%.
    EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenRange(5), "4.5%~5.9%") << "levels 1, 2 and 5 with rules";
    // The server's extreme levels: every configured level, or none, and at once.
    EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenRange(INT32_MAX), "4.5%~5.9%");
    EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenRange(100000), "4.5%~5.9%");
    EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenRange(INT32_MIN), ConfStrengthenDataEx::NoRangeText);
    EXPECT_EQ(ConfStrengthenDataEx::GetSelectStrengthenRange(1), "1%~2%");
    EXPECT_EQ(ConfStrengthenDataEx::GetSelectStrengthenRange(3), "");
    EXPECT_EQ(ConfStrengthenDataEx::GetSelectStrengthenRange(4), ConfStrengthenDataEx::NoRangeText);
    EXPECT_EQ(ConfStrengthenDataEx::GetCurStrengthenValue({150, 300}), "4.5%");
    // The level counts from 1 into the list, so 2 reads 300, or 3%, and 3 lies past the end.
    EXPECT_EQ(ConfStrengthenDataEx::GetSelectStrengthenVal({150, 300}, 2), "3%");
    EXPECT_EQ(ConfStrengthenDataEx::GetSelectStrengthenVal({150, 300}, 3), ConfStrengthenDataEx::NoValueText);

    EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenLevelMax(), 0) << "no own entity";
    struct Case {
        int level, cap;
    };
    // Both ends of a span belong to it: 19 still gives 3 and 20 already gives 10. Level 40 lies
    // between the spans, so its cap is 0.
    for (const Case c : {Case{1, 3}, Case{19, 3}, Case{20, 10}, Case{39, 10}, Case{40, 0}, Case{60, 1}}) {
        // Clearing the entities first ties the level set below to the player just added. AddEntity
        // must precede the get_userEntity call, whose result is dereferenced.
        Singleton<EntityManager>::GetInstance()->RemoveAllEntity();
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(c.level);
        EXPECT_EQ(ConfStrengthenDataEx::GetStrengthenLevelMax(), c.cap) << "player level " << c.level;
    }
}

// An entry holds from its own threshold up to the next one, and the last one up to 999. With
// thresholds 5 and 12, a count of 11 still finds 5 and names 12 as next, while 1000 finds neither.
TEST_F(EquipPromoteRulesTest, FullRollRewardsCoverTheirSpansUpToTheFixedEnd) {
    struct Case {
        int count;
        int found;  // threshold of the entry found, 0 for none
        int index;
        int next;
    };
    const Case cases[] = {{4, 0, 0, 5},    {5, 5, 0, 12},   {11, 5, 0, 12}, {12, 12, 1, 0},
                          {999, 12, 1, 0}, {1000, 0, 0, 0}, {-1, 0, 0, 5}};
    for (const Case& c : cases) {
        // No case expects -7, so the check shows that the index is written even when nothing is
        // found. It is then 0, as for the first entry, so only the returned pointer tells the two
        // apart.
        int index = -7;
        const ConfResonantFullInfo* found = ConfResonantDataEx::GetResonantFullInfo(c.count, index);
        EXPECT_EQ(found ? found->full_value_count() : 0, c.found) << c.count;
        EXPECT_EQ(index, c.index) << c.count;
        const ConfResonantFullInfo* next = ConfResonantDataEx::GetNextResonantFullInfo(c.count);
        EXPECT_EQ(next ? next->full_value_count() : 0, c.next) << c.count;
    }
    ASSERT_TRUE(ConfResonantDataEx::GetResonantInfo(5));
    EXPECT_EQ(ConfResonantDataEx::GetResonantInfo(4), nullptr);
}

// The ratio is the count plus the set mask bits, over the sum of both maxima. Colour 3 has 60 + 40
// = 100, so its counts read as percentages; colour 2 has 2 + 4 = 6, so 3 plus two bits is 5/6,
// about 0.83, which is grade 1. A ratio equal to a threshold already earns the grade.
TEST_F(EquipPromoteRulesTest, StampGradesUseSinglePrecisionThresholdsAndAtMostThirtyTwoMaskBits) {
    // Level 30, colour 3: addition maximum 60, multi maximum 40.
    struct Case {
        int color, mask, count, grade;
    };
    const Case cases[] = {
        {3, 0, 69, 0},            // 0.69
        {3, 0, 70, 1},            // 0.70
        {3, 0, 84, 1},            // 0.84
        {3, 0, 85, 2},            // 0.85
        {3, -1, 40, 1},           // 40 + 32 set bits: the mask has 32, not more
        {3, 0b11, 68, 1},         // 68 + 2 set bits
        {2, 0b0110, 3, 1},        // 3 + 2 over 6
        {2, 0b1000, 3, 0},        // bit 3 lies outside the 3 attributes
        {4, -1, 10, 0},           // nothing configured
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfEquipPromoteDataEx::GetStampLevelInfo(30, c.color, c.mask, c.count), c.grade)
            << c.color << "/" << c.mask << "/" << c.count;
    // A width above 32 counts as 32 and a negative one as none. Width 2 leaves out bit 3 of 0b1011
    // and counts bits 0 and 1.
    EXPECT_EQ(ConfEquipPromoteDataEx::CountMultiBits(-1, 64), 32);
    EXPECT_EQ(ConfEquipPromoteDataEx::CountMultiBits(0b1011, 2), 2);
    EXPECT_EQ(ConfEquipPromoteDataEx::CountMultiBits(-1, -3), 0);
    EXPECT_FALSE(ConfEquipPromoteDataEx::IsMultiBit(-1, 32));

    EXPECT_EQ(ConfEquipPromoteDataEx::GetAdditionPropsMaxCount(30, 3), 60);
    // Level 55 has a band with empty lists and yields 0, whereas level 61 below has no band and
    // yields nullopt.
    EXPECT_EQ(ConfEquipPromoteDataEx::GetMultiPropsMaxCount(55, 3), 0) << "a band without entries";
    EXPECT_EQ(ConfEquipPromoteDataEx::GetStampConsumeInfo(30, 3), "4001,2");
    EXPECT_EQ(ConfEquipPromoteDataEx::GetStampConsumeInfo(61, 3), std::nullopt) << "no band";
    EXPECT_EQ(ConfEquipPromoteDataEx::GetRefineConsumeInfo(30, 3, 1), "4001,5") << "the first entry of the slot";
    EXPECT_EQ(ConfEquipPromoteDataEx::GetRefineConsumeInfo(30, 3, 2), std::nullopt);
    ASSERT_TRUE(ConfEquipPromoteDataEx::GetStampFirstConsume(30, 3));
    EXPECT_EQ(ConfEquipPromoteDataEx::GetStampFirstConsume(30, 3)->at(0).itemId, 4001);
    EXPECT_EQ(ConfEquipPromoteDataEx::GetPromoteMulitVal(), 3);
}

TEST_F(EquipPromoteRulesTest, EngraveLookupsAndDisplayTables) {
    ASSERT_TRUE(ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(2));
    EXPECT_EQ(ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(1), nullptr);
    ASSERT_TRUE(ConfEquipEngraveDataEx::GetEngraveResonateInfoByEquipType(2));
    EXPECT_EQ(ConfEquipEngraveDataEx::GetEngraveResonateInfoByEquipType(2)->size(), 3u);
    ASSERT_TRUE(ConfEquipEngraveDataEx::GetEngraveResonateInfo(3));
    EXPECT_EQ(ConfEquipEngraveDataEx::GetEngraveResonateInfo(3)->resonate_name(), "Fire");

    struct Case {
        float percent;
        int band;
    };
    for (const Case c : {Case{0.1f, 0}, Case{0.45f, 1}, Case{0.6f, 2}, Case{0.95f, 3}, Case{-1.0f, 0}})
        EXPECT_EQ(EquipPromotePredefine::GetPropColorHex(c.percent), EquipPromotePredefine::percentColors().at(c.band))
            << c.percent;
    EXPECT_EQ(EquipPromotePredefine::GetPropColorHex(0.1f), "");
    // The value 15 between 10 and 20 gives (15 - 10) / (20 - 10) = 0.5. With equal bounds that
    // divisor would be 0, so the result is 0 instead.
    EXPECT_FLOAT_EQ((EquipRangePropInfo{15, 20, 10}).Percent(), 0.5f);
    EXPECT_EQ((EquipRangePropInfo{15, 10, 10}).Percent(), 0.0f) << "an empty range";
    EXPECT_EQ(EquipPromotePredefine::CheckEquipIndex(1), 0) << "no setting";
}

}  // namespace
}  // namespace zt
