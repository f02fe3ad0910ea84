/*
 * Tests the path from configuration rows to the answers of a skill record. A skill id with level,
 * layer, rune and rune level selects a group row, which leads on to the logic, UI, learn and
 * tactic rows that SkillData reads. The tests cover that lookup, records set up alone or through
 * SkillDataManager from a server list, and the cooldown, currency and colour helpers around them.
 * No server connection is needed; the tables have to be installed before a record is initialised.
 */
#include <gtest/gtest.h>

#include <limits>

#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillManager.h"
#include "config/PBFightSettingConfig.h"
#include "features/items/CurrencyDataMgr.h"
#include "testing/FrameStepper.h"
#include "protocol/records/player.pb.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using testing::CombatConfigBuilder;

constexpr int Blade = 1100, Soul = 1200;           // skill ids the server knows
constexpr int BladeGround = 5001, BladeSky = 5002;  // their rows
constexpr int BladeRune = 5003, SoulRow = 5004, BladeTop = 5005;
constexpr int SilverId = 91, SilverBindId = 92;

CombatConfigBuilder Tables() {
    CombatConfigBuilder b;
    // Row order counts, because the first match wins. Blade's ground rows split the levels into 1
    // to 4 and 5, so reaching the top level moves a record to another row.
    b.SkillId({.groupId = BladeGround, .skillId = Blade, .layer = 0, .minLvl = 1, .maxLvl = 4})
        .SkillId({.groupId = 9999, .skillId = Blade, .layer = 0, .minLvl = 3, .maxLvl = 4})  // overlaps: never wins
        .SkillId({.groupId = BladeTop, .skillId = Blade, .layer = 0, .minLvl = 5, .maxLvl = 5})
        .SkillId({.groupId = BladeSky, .skillId = Blade, .layer = 1, .minLvl = 1, .maxLvl = 5})
        .SkillId({.groupId = BladeRune, .skillId = Blade, .layer = 0, .minLvl = 1, .maxLvl = 5, .runeId = 77, .runeLevel = 2})
        .SkillId({.groupId = SoulRow, .skillId = Soul, .layer = 0, .minLvl = 1, .maxLvl = 5, .runeId = 88, .runeLevel = 3});
    // The ground and top rows share server id 310, while the sky row has 311 and the rune row 312.
    // A lookup by server id thus depends on which row a record currently uses.
    b.Skill({.id = BladeGround, .serverSkillId = 310, .learnId = 7001, .uiId = 6001, .stages = {8001, 8002}, .skillType = 0})
        .Skill({.id = BladeSky, .serverSkillId = 311, .learnId = 7001, .uiId = 6002, .stages = {8003}, .skillType = 0})
        .Skill({.id = BladeRune, .serverSkillId = 312, .stages = {8001}})
        .Skill({.id = BladeTop, .serverSkillId = 310, .learnId = 7001, .uiId = 6001, .stages = {8001}})
        .Skill({.id = SoulRow, .serverSkillId = 410, .stages = {8001}, .skillType = 1});
    // The three mana costs differ, so a cost read from a record tells which logic row it came
    // from.
    b.Logic({.id = 8001, .costMp = 12, .passive = 2, .needCdList = {21}, .todoCdList = {{21, 2000}}})
        .Logic({.id = 8002, .costMp = 30})
        .Logic({.id = 8003, .costMp = 99});
    // The mark mixes a plain comma with a multi-byte separator, and both must split it. The
    // literal is broken before the c because a hex escape takes in every hex digit that follows,
    // and c is one.
    b.UI({.id = 6001, .name = "Blade", .des = "hits {0}", .mark = "a,b\xEF\xBC\x8C" "c", .icon = "blade",
          .levelParams = {"p0", "p1", "p2"}})
        .UI({.id = 6002, .name = "Sky blade", .des = "sky {0}", .levelParams = {"s0", "s1"}});
    // Levels 3 and 4 have no entry, and level 5 has no cost. The values outside the list, such as
    // power 40, answer for level 0.
    b.Learn({.id = 7001, .requireLevel = 3, .power = 40,
             .levels = {{.level = 1, .requireLevel = 3, .power = 41},
                        {.level = 2, .requireLevel = 10, .power = 50, .consume = "92,2"},
                        {.level = 5, .requireLevel = 20}}});
    b.Item(SilverId, 202).Item(SilverBindId, 206);
    // Blade's entry for 8002 comes first on purpose: taking the first entry instead of matching
    // the logic id would give type 4, not 3.
    b.Tactic(Blade, 8002, 4).Tactic(Blade, 8001, 3).Tactic(Soul, 8001, 5);
    return b;
}

class SkillDataTest : public testing::DataRootTest {
protected:
    void SetUp() override { Tables().Install(); }
    static UserEntity* AddUser() { return skilltest::AddUser(); }
    static SkillManager* skills() { return Singleton<SkillManager>::GetInstance(); }
    static SkillDataManager* manager() { return Singleton<SkillDataManager>::GetInstance(); }
};

TEST_F(SkillDataTest, GroupIdIsTheFirstMatchingRowWithInclusiveLevels) {
    struct Case {
        // The last column is the expected row, 0 for none. Level ranges include both ends: 4 is
        // still BladeGround, 5 is BladeTop, 6 and 0 match nothing. Rune 77 at level 1 also gives
        // 0, as there is no fallback to the row without a rune.
        int skillId, level, layer, runeId, runeLevel, group;
    } cases[] = {
        {Blade, 1, 0, 0, 0, BladeGround},  {Blade, 4, 0, 0, 0, BladeGround}, {Blade, 3, 0, 0, 0, BladeGround},
        {Blade, 5, 0, 0, 0, BladeTop},     {Blade, 6, 0, 0, 0, 0},        {Blade, 0, 0, 0, 0, 0},
        {Blade, 2, 1, 0, 0, BladeSky},     {Blade, 2, 0, 77, 2, BladeRune},  {Blade, 2, 0, 77, 1, 0},
        {4242, 1, 0, 0, 0, 0},
    };
    const auto& rows = skills()->get_ConfSkillIdList()->skill_id_list();
    for (const Case& c : cases) {
        EXPECT_EQ(skills()->GetGroupId(c.skillId, c.level, c.layer, c.runeId, c.runeLevel), c.group) << c.level;
        // The same question is put to a scan over the raw rows, so the manager's lookup and the
        // scan must agree on every case, the overlapping level 3 included.
        EXPECT_EQ(SkillGroupIndex::Scan(rows, c.skillId, c.level, c.layer, c.runeId, c.runeLevel), c.group);
    }
}

TEST_F(SkillDataTest, CastKindsAndExpressionIdsCycle) {
    ConfSkillLogic both;
    both.set_sing_time(5);
    both.set_loop(1);
    ConfSkillLogic looped;
    looped.set_loop(1);
    // Sing time is tested before loop, so a row with both counts as 1; a missing row gives 3.
    EXPECT_EQ(SkillManager::GetSkillType(nullptr), 3);
    EXPECT_EQ(SkillManager::GetSkillType(&both), 1);
    EXPECT_EQ(SkillManager::GetSkillType(&looped), 2);
    const ConfSkillLogic instant;
    EXPECT_EQ(SkillManager::GetSkillType(&instant), 0);
    // Ids run from 0 to 99 and wrap. The loop expects the first to be 0, so nothing may have drawn
    // an id from this SkillManager before.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(skills()->get_ExpressID(), i);
    EXPECT_EQ(skills()->get_ExpressID(), 0);
}

// A record that was never initialised has no row to read, and each getter must answer without one.
TEST_F(SkillDataTest, ANewRecordAnswersTheDefaults) {
    SkillData data;
    EXPECT_EQ(data.GetSlot(), -1);
    EXPECT_FALSE(data.IsLearn());
    EXPECT_EQ(data.GetSkillType(), 5);
    EXPECT_EQ(data.GetServerSkillID(), 0);
    EXPECT_EQ(data.GetSkillName(), "");
    EXPECT_FALSE(data.GetIcon());
    EXPECT_FALSE(data.GetMark());
    EXPECT_FALSE(data.IsCanLevelUp());
}

TEST_F(SkillDataTest, TheActiveRowFollowsThePlayersHeight) {
    SkillData data;
    data.Init(Blade, 1, 2, 0);
    EXPECT_EQ(data.GetServerSkillID(), 310);  // no player: the ground row
    UserEntity* user = AddUser();
    ASSERT_TRUE(user && user->get_MoveAbility());
    // The record is not initialised again: it looks at the player's height on each call, so server
    // id, cost and name switch together and switch back.
    user->get_MoveAbility()->HighStatus = 1;
    EXPECT_EQ(data.GetServerSkillID(), 311);
    EXPECT_EQ(data.GetCostMp(), 99);
    EXPECT_EQ(data.GetSkillName(), "Sky blade");
    user->get_MoveAbility()->HighStatus = 0;
    EXPECT_EQ(data.GetServerSkillID(), 310);
    EXPECT_EQ(data.GetSkillStageNum(), 2);
    EXPECT_EQ(data.GetConfSkillLogic(1)->id(), 8002);
    // Stages count from 0 and the ground row has two, so 2 is the first index past the end and
    // answers null like any larger one.
    EXPECT_EQ(data.GetConfSkillLogic(2), nullptr);
    EXPECT_EQ(data.GetConfSkillLogic(5), nullptr);
}

TEST_F(SkillDataTest, LevelUpDataAndTexts) {
    SkillData fresh;
    fresh.Init(Blade, 0, -1, 0);
    // Level 0 is below every range: no row, no texts.
    EXPECT_EQ(fresh.GetNextRequireLevel(), 0);

    SkillData data;
    data.Init(Blade, 1, 1, 0);
    // Next-level values come from the learn entry of level 2: required level 10, power 50 and cost
    // "92,2", which is two of item 92.
    EXPECT_EQ(data.GetNextRequireLevel(), 10);
    EXPECT_EQ(data.GetNextSkillLevel(), 2);
    EXPECT_EQ(data.GetSkillPower(0), 40);
    EXPECT_EQ(data.GetSkillPower(2), 50);
    EXPECT_EQ(data.GetNextConsume(), "92,2");
    // The text parameter for a level sits at level - 1: level 1 shows p0 and the next level p1.
    EXPECT_EQ(data.GetSkillDes(), "hits p0");
    EXPECT_EQ(data.GetNextSkillDes(), "hits p1");
    // The argument here serves as the parameter index itself, so 2 reads p2 and 1 reads s1, one
    // further than GetSkillDes reads for the same level.
    EXPECT_EQ(data.GetSkillDesByLevel(2, false), "hits p2");
    EXPECT_EQ(data.GetSkillDesByLevel(1, true), "sky s1");
    EXPECT_EQ(data.GetSkillDesByLevel(0, true), std::nullopt);  // no row holds level 0
    EXPECT_EQ(data.GetSkillDesByLevel(7, true), std::nullopt);
    EXPECT_EQ(data.GetMark(), (std::vector<std::string>{"a", "b", "c"}));

    data.SetSkillLevel(5);  // the top level has its own row
    EXPECT_EQ(data.GetGroudSkillID(), BladeTop);
    // At the top the next level stays at 5 instead of going to 6, and the cost and required level
    // turn empty and 0.
    EXPECT_EQ(data.GetNextSkillLevel(), 5);
    EXPECT_EQ(data.GetNextConsume(), "");
    EXPECT_EQ(data.GetNextRequireLevel(), 0);
    EXPECT_FALSE(data.IsCanLevelUp());
}

// Levels come from the server and may be any 32-bit value. Lowest - 1 and Highest + 1 do not fit
// the type, and signed overflow is undefined, so the next level and the text index must be bounded
// before the arithmetic.
TEST_F(SkillDataTest, ExtremeServerLevelsHaveNoNextRowAndReadWithoutOverflow) {
    constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t level;
        std::int32_t nextLevel;
        const char* des;
    };
    // A skill whose ground row holds every level: learnt levels 1, 2 and 5,
    // and below level 1 the first text row is read.
    constexpr int Open = 1300;
    // Installs the tables again with one more row. Open shares Blade's ground row, and with it the
    // learn entries and the three text parameters.
    Tables().SkillId({.groupId = BladeGround, .skillId = Open, .layer = 0, .minLvl = Lowest, .maxLvl = Highest}).Install();
    // Below the learn list the next level is simply one higher, so -1 gives 0; above it the answer
    // stops at 5, the last learnt level. Texts read the first parameter for levels below 1 and
    // turn empty past the third.
    const Case cases[] = {
        {Lowest, Lowest + 1, "hits p0"}, {-1, 0, "hits p0"}, {100000, 5, ""}, {Highest, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SkillData data;
        data.Init(Open, c.level, 1, 0);
        // The learn data is there in each case, so the zero and empty answers below come from the
        // missing next entry.
        ASSERT_NE(data.GetConfSkillLearnData(), nullptr);
        EXPECT_EQ(data.GetNextRequireLevel(), 0);
        EXPECT_EQ(data.GetNextConsume(), "");
        EXPECT_FALSE(data.IsCanLevelUp());
        EXPECT_EQ(data.GetNextSkillLevel(), c.nextLevel);
        EXPECT_EQ(data.GetSkillDes(), c.des);
    }
}

TEST_F(SkillDataTest, SkillListBuildsSharedRecordsWithRuneLevelsAndTheSwordSoul) {
    UserEntity* user = AddUser();
    pb::PBSkillInfoList list;
    // The two records share skill and level but not the rune: slot 1 resolves to the rune row,
    // slot 2 to the ground row.
    skilltest::AddSkill(list, Blade, 1, 2, 77);
    skilltest::AddSkill(list, Blade, 2, 2);
    skilltest::AddRune(list.mutable_rune_list(), 77, 2);
    // The sword soul arrives outside the skill list with its own rune levels. It is filed in slot
    // 5, is returned as the normal skill and counts in the full list, but not among the initiative
    // skills: 3 against 2.
    auto* soul = list.mutable_jianhun();
    soul->set_skill_id(Soul);
    soul->set_skil_lv(1);
    soul->set_rune_id(88);
    skilltest::AddRune(soul->mutable_runeinfo(), 88, 3);
    manager()->InitConfig(&list);

    const int id = user->get_entityId();
    auto first = manager()->GetSkillDataBySlot(id, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetGroudSkillID(), BladeRune);
    EXPECT_EQ(manager()->GetSkillDataBySlot(id, 5)->GetGroudSkillID(), SoulRow);
    EXPECT_EQ(manager()->GetNormalSkill(id)->get_SkillId(), Soul);
    EXPECT_EQ(manager()->GetSkillDataByEquipRuneID(id, 77), first);
    EXPECT_EQ(manager()->GetSkillList(id)->size(), 3u);
    EXPECT_EQ(manager()->GetInitiaiveSkillList(id).size(), 2u);
    EXPECT_EQ(manager()->GetSkillList(99), nullptr);

    // Both records of the server id take the level; the map sees the change.
    manager()->SetUserSkillLevel(310, 5);
    // Slot 2 moves from the ground row to the top row, and both carry 310, so the record can still
    // be found by that id afterwards.
    EXPECT_EQ(manager()->GetSkillDataBySlot(id, 2)->GetSkillLevel(), 5);
    EXPECT_EQ(manager()->GetSkillDataBySlot(id, 2)->GetGroudSkillID(), BladeTop);
    EXPECT_EQ(first->GetSkillLevel(), 2);  // server id 312 is its rune's row
}

TEST_F(SkillDataTest, Enough2LearnPicksThePurses) {
    auto selected = std::make_shared<SkillData>();
    selected->Init(Blade, 1, 1, 0);  // next level costs 2 of item type 206
    manager()->selectedSkill = selected;
    struct Case {
        int type;
        std::int64_t bound, silver;
        // With a cost of 2, the result 2 means the bound purse is enough alone, 1 that both purses
        // are needed together, 0 that silver pays with nothing bound, and -1 that the sum falls
        // short. Type 207 is not the cost's type and gives 2 even with empty purses.
        int result;
    } cases[] = {{206, 0, 5, 0}, {206, 1, 0, -1}, {206, 2, 0, 2}, {206, 1, 1, 1}, {207, 0, 0, 2}};
    for (const Case& c : cases) {
        pb::PBPlayerNumericalData data;
        data.set_silver(c.silver);
        data.set_silver_bind(c.bound);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
        EXPECT_EQ(manager()->Enough2Learn(c.type), c.result) << c.bound << " " << c.silver;
    }
}

TEST_F(SkillDataTest, ClassColoursAndTheirCodes) {
    EXPECT_FLOAT_EQ(SkillDataManager::GetColorByClass(0).a, 178.0f / 255.0f);
    EXPECT_FLOAT_EQ(SkillDataManager::GetColorByClass(7).a, 1.0f);
    EXPECT_FLOAT_EQ(SkillDataManager::GetColorByClass(-1).g, 1.0f);
    // The code is a bracketed string of two hex digits per channel, alpha included.
    EXPECT_EQ(SkillDataManager::ColorToStr(SkillDataManager::GetColorByClass(1)), "[30FF3FFF]");
}

TEST_F(SkillDataTest, CooldownsOnTheFrameClock) {
    UserEntity* user = AddUser();
    SkillCdExt* cd = user->get_SkillCd();
    ASSERT_TRUE(cd);
    testing::FrameStepper frames;
    EXPECT_EQ(cd->GetCDPercent(21, 2000), 0.0f);
    cd->SetCD(21, 2000);
    // The id IsInYingZhiCD looks for. Its 3000 ms outlast cooldown 21, which shows that the two
    // run independently.
    cd->SetCD(413010101, 3000);
    frames.Run(0.5f, 0.25f);
    // The percentage is the part still to go: after 0.5 s of 2000 ms, 1500 / 2000 = 0.75.
    EXPECT_FLOAT_EQ(cd->GetCDPercent(21, 2000), 0.75f);
    EXPECT_TRUE(cd->IsInYingZhiCD());
    SkillData data;
    data.Init(Blade, 1, 1, 0);
    // The record has no cooldown of its own; it is blocked through entry 21 in needCdList of its
    // first stage, 8001.
    EXPECT_TRUE(data.IsCD());
    frames.Run(1.5f, 0.25f);
    // Exactly 2.0 s have passed: a cooldown is over at its limit, not one frame later.
    // Quarter-second steps are exact in binary, so the sum hits the limit precisely.
    EXPECT_FALSE(data.IsCD());
    EXPECT_TRUE(cd->IsInYingZhiCD());
    frames.Run(1.0f, 0.25f);
    EXPECT_FALSE(cd->IsInYingZhiCD());
}

TEST_F(SkillDataTest, AutoFightTacticsOfTheFirstStage) {
    SkillData blade, soul, other;
    blade.Init(Blade, 1, 1, 0);
    soul.Init(Soul, 1, 5, 0);
    other.Init(1300, 1, 2, 0);
    ASSERT_TRUE(blade.GetAutoFightTactics());
    // The tactics are grouped by skill id, so both of Blade's entries are found; which one applies
    // is decided only by the logic id of stage 0.
    EXPECT_EQ(blade.GetAutoFightTactics()->info().size(), 2u);
    const auto* info = blade.GetAutoFightTacticsInfo();
    ASSERT_TRUE(info) << "stage 0 of the ground row is 8001";
    EXPECT_EQ(info->type(), 3);
    EXPECT_TRUE(soul.GetAutoFightTactics());
    EXPECT_EQ(soul.GetAutoFightTacticsInfo(), nullptr) << "the normal attack's type has none";
    EXPECT_EQ(other.GetAutoFightTacticsInfo(), nullptr);
}

}  // namespace
}  // namespace zt
