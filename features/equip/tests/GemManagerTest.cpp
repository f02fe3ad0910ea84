/*
 * Checks the gem manager's answers for small, fully known bags and holes, without panels or server
 * requests. Gems are compared in level-1 units, where each level is worth four of the one below,
 * so level 2 counts 4, level 3 counts 16 and level 4 counts 64. Many answers depend on state set
 * beforehand: the shown equipment, the selected templates, the source and target levels and
 * whether a gem is created or upgraded. Because that state stays in the manager between calls, the
 * order of the statements within a test matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "config/ConfItemDigit.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/PackPredefine.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "features/equip/tests/GemTestSupport.h"

// The gem look-ups and arithmetic: listings, holes, levels, the compound
// counts and costs in level-1 units, auto-inlay and resonance bookkeeping.
namespace zt {
namespace {

using namespace gemtest;
using testing::GridSpec;

// Flattens the rows to template, level and count, so a mismatch is reported as plain numbers and
// not as pointers.
std::vector<std::array<int, 3>> Rows(const std::vector<GemInfo>& rows) {
    std::vector<std::array<int, 3>> out;
    for (const GemInfo& row : rows) out.push_back({row.gem->id(), row.level, row.num});
    return out;
}

// The value is 4^(level - 1): level 3 gives 16 and level 16 gives 4^15 = 2^30, the last one that
// fits. Level 17 would be 2^32, so it and higher levels stay at INT_MAX. Levels below 1 are worth
// nothing.
TEST(GemLevelUnitsTest, FourToTheLevelBelowTruncatedAndClampedAtTheInt32Edge) {
    EXPECT_EQ(GemManager::LevelUnits(0), 0);
    EXPECT_EQ(GemManager::LevelUnits(-3), 0);
    EXPECT_EQ(GemManager::LevelUnits(1), 1);
    EXPECT_EQ(GemManager::LevelUnits(3), 16);
    EXPECT_EQ(GemManager::LevelUnits(16), 1 << 30);
    EXPECT_EQ(GemManager::LevelUnits(17), INT_MAX) << "4^16 leaves the int32 range";
    EXPECT_EQ(GemManager::LevelUnits(40), INT_MAX);
}

using GemManagerTest = GemTest;

TEST_F(GemManagerTest, ListingsGiveOneRowPerLevelWithTheWholeBagCountOfTheTemplate) {
    // Two stacks of the level-2 attack gem, one level-1 attack and defence gems.
    Bag({{.slot = 1, .tpl = Sword}},
        {{.pos = 3, .tpl = Attack2, .num = 2}, {.pos = 4, .tpl = Attack1, .num = 5}, {.pos = 5, .tpl = Defence3},
         {.pos = 6, .tpl = Attack2, .num = 1}, {.pos = 7, .tpl = Defence1, .num = 4}});
    std::vector<int> order;
    for (const ConfItemGem* gem : Gems()->get_GemList()) order.push_back(gem->id());
    // This list keeps the two level-2 attack stacks apart, highest level first. The listings below
    // merge them into one row of 2 + 1 = 3.
    EXPECT_EQ(order, (std::vector<int>{Defence3, Attack2, Attack2, Attack1, Defence1}));

    using R = std::array<int, 3>;
    // The argument's C++ type picks the overload: a plain int is an equipment type, while the cast
    // enum value below is a gem type.
    EXPECT_EQ(Rows(Gems()->GetCurrentTypeGemList(1)), (std::vector<R>{{Attack2, 2, 3}, {Attack1, 1, 5}}))
        << "by equipment type: the weapon's attack holes";
    EXPECT_EQ(Rows(Gems()->GetCurrentTypeGemList(pb::EEquipGemType(DefenceType))),
              (std::vector<R>{{Defence3, 3, 1}, {Defence1, 1, 4}}));
    EXPECT_TRUE(Gems()->GetCurrentTypeGemList(7).empty()) << "no hole data for the type";
    // The level is an exclusive upper bound, so the level-3 defence gem is left out.
    EXPECT_EQ(Rows(Gems()->GetCanUseGemListByLv(3)), (std::vector<R>{{Attack2, 2, 3}, {Attack1, 1, 5}, {Defence1, 1, 4}}))
        << "below level 3, one row per level and type";
    // Index 2 is the third row of the listing just above; one past the end and a negative index
    // both give null.
    EXPECT_EQ(Gems()->GetCurrentTypeGemByIndex(2)->gem->id(), Defence1);
    EXPECT_EQ(Gems()->GetCurrentTypeGemByIndex(3), nullptr);
    EXPECT_EQ(Gems()->GetCurrentTypeGemByIndex(-1), nullptr);

    auto* sheet = XmlSheetConfigManager::GetInstance();
    EXPECT_EQ(Gems()->GetGemInPackPos(sheet->GetEntitySheetById<ConfItemGem>(Defence1)), 7);
    // 0 stands for a gem that is not in the bag.
    EXPECT_EQ(Gems()->GetGemInPackPos(sheet->GetEntitySheetById<ConfItemGem>(Attack4)), 0);
}

TEST_F(GemManagerTest, CompoundArithmeticInLevelOneUnits) {
    Bag({{.slot = 1, .tpl = Sword}},
        {{.pos = 1, .tpl = Attack2, .num = 2}, {.pos = 2, .tpl = Attack1, .num = 3}, {.pos = 3, .tpl = Defence1, .num = 4}});
    GemManager* gems = Gems();

    gems->set_compoundShowType(GemCompoundUpgrade);
    gems->set_sourceLevel(2);
    // An upgrade starts from the gem already in the hole: 16 - 4 = 12. A creation starts from
    // nothing and multiplies by the count, so two level-3 gems need 2 x 16 = 32.
    gems->SetCompoundNeedCount(3, 1);
    EXPECT_EQ(gems->get_compoundNeedCount(), 12) << "16 less the inlaid level-2 gem";
    gems->set_compoundShowType(GemCompoundCreate);
    gems->SetCompoundNeedCount(3, 2);
    EXPECT_EQ(gems->get_compoundNeedCount(), 32);

    // Rows take their share in list order; the remainder below a gem is dropped.
    gems->set_compoundNeedCount(10);
    // 10 / 4 gives 2 of the 3 gems. The 2 units left over are less than one level-2 gem, and since
    // the row still had a gem to spare the need is set to 0, so the next row takes nothing.
    EXPECT_EQ(gems->GetCostGemNum(2, 3), 2);
    EXPECT_EQ(gems->get_compoundNeedCount(), 0);
    EXPECT_EQ(gems->GetCostGemNum(1, 5), 0);
    gems->set_compoundNeedCount(10);
    // Here the row runs out first: both gems cover 8 of the 10 units, and the 2 left stay for
    // lower rows.
    EXPECT_EQ(gems->GetCostGemNum(2, 2), 2) << "enough need for the whole row";
    EXPECT_EQ(gems->get_compoundNeedCount(), 2);

    // The selection counts every selected template's whole bag count.
    gems->set_compoundShowType(GemCompoundUpgrade);
    gems->set_sourceLevel(2);
    // The selection holds template ids and not amounts, and the call is a toggle.
    gems->SetConsumeGemListID(Attack2);
    gems->SetConsumeGemListID(Attack1);
    EXPECT_EQ(gems->GemLevelUpLackNum(3, 1), 1) << "16 - 4 - (2 x 4 + 3 x 1)";
    EXPECT_FALSE(gems->IsGemCanLevelUp(3, 1));
    gems->SetConsumeGemListID(Defence1);
    // The four defence gems add 4 units to an attack upgrade, turning the lack of 1 into a surplus
    // of 3. A negative lack therefore means more than enough.
    EXPECT_EQ(gems->GemLevelUpLackNum(3, 1), -3);
    EXPECT_TRUE(gems->IsGemCanLevelUp(3, 1));
    gems->SetConsumeGemListID(Defence1);
    EXPECT_EQ(gems->get_consumeGemIdList(), (std::vector<int>{Attack2, Attack1})) << "a second toggle removes";

    // Everything below level 3 (2 x 4 + 3 + 4 = 15 units) makes 3 level-2 gems.
    gems->set_targetLevel(3);
    // 15 / 4 rounds down to 3, and 15 units do not reach the 16 for one level-3 gem.
    EXPECT_EQ(gems->GetCanCompoundMaxNumByLv(2), 3);
    EXPECT_EQ(gems->GetCanCompoundMaxNumByLv(3), 0);
    EXPECT_EQ(gems->GetCanCompoundMaxNumByLv(0), 0) << "no units at level 0";
}

TEST_F(GemManagerTest, SilverCostWalksThePriceStepsDownOverTheSelectedGems) {
    struct Row {
        const char* name;
        int target, showType, num;
        std::vector<GridSpec> bag;
        std::vector<int> selected;
        int silver, costItem;
    };
    // The first row adds up as the level-3 fee of 30, three missing level-2 gems at 20 each, and
    // the 12 level-1 gems those stand for, less the 2 held, at 10 each: 30 + 60 + 100 = 190. The
    // third is 8 x 10 + 2 x 10 = 100. In the upgrade row the inlaid gem and two bag gems leave one
    // to buy, 10 + 10 = 20.
    const Row rows[] = {
        {"one level-2 and two level-1 gems towards level 3", 3, GemCompoundCreate, 1,
         {{.pos = 1, .tpl = Attack2}, {.pos = 2, .tpl = Attack1, .num = 2}}, {Attack2, Attack1}, 190, Silver},
        {"four level-1 gems make level 2: the level-1 fee alone", 2, GemCompoundCreate, 1,
         {{.pos = 1, .tpl = Attack1, .num = 4}}, {Attack1}, 10, Silver},
        {"nothing selected towards two level-2 gems: eight level-1 prices and two fees", 2, GemCompoundCreate, 2, {},
         {}, 100, Silver},
        {"upgrading an inlaid level-1 gem needs three more", 2, GemCompoundUpgrade, 1,
         {{.pos = 1, .tpl = Attack1, .num = 2}}, {Attack1}, 20, Silver},
        {"the top level has no further price step", 4, GemCompoundCreate, 1, {}, {}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bag({{.slot = 1, .tpl = Sword}}, row.bag);
        // The manager is shared by the rows and selecting is a toggle, so a leftover template
        // would be switched off by the next row instead of on.
        Gems()->ClearConsumeGemIDList();
        for (int id : row.selected) Gems()->SetConsumeGemListID(id);
        Gems()->set_targetLevel(row.target);
        Gems()->set_sourceLevel(row.target - 1);
        Gems()->set_compoundShowType(row.showType);
        EXPECT_EQ(Gems()->CalculateSliverCost(row.num), row.silver);
        EXPECT_EQ(Gems()->GetCostItemID(), row.costItem);
    }
    // The price of one level-1 gem, which the panel multiplies by the missing units for its
    // yuanbao label.
    EXPECT_EQ(Gems()->get_Lv1GemPrice(), 5);
}

TEST_F(GemManagerTest, AutoInlayPrefersAnEmptyHoleThenAnOpenedOneThenTheFirstWeakerGem) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> holes;  // (hole, gem or 0)
        int player, gem, expected;
    };
    // Player level 40 has the third hole, which opens at 35, even when the record does not list
    // it. The rows at level 30 keep it shut, so the choice falls on the holes in use. A gem of the
    // same or a higher level is not replaced, and 0 means that no hole suits.
    const Row rows[] = {
        {"an empty listed hole first", {{1, Attack3}, {2, 0}}, 40, Attack2, 2},
        {"then the third hole the level opened", {{1, Attack1}, {2, Attack1}}, 40, Attack2, 3},
        {"then the first weaker gem, not the weakest", {{1, Attack2}, {2, Attack1}}, 30, Attack3, 1},
        {"nothing weaker", {{1, Attack3}, {2, Attack3}}, 30, Attack2, 0},
        {"a template without a gem row", {{1, Attack1}, {2, Attack1}}, 30, Sword, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before each row, because the level decides whether hole 3 counts as free.
        user->get_Attributes()->set_level(row.player);
        Bag({{.slot = 1, .tpl = Sword, .gems = row.holes}}, {});
        EXPECT_EQ(Gems()->GetAutoInlayGemPos(row.gem), row.expected);
    }
}

TEST_F(GemManagerTest, HolesLevelsAndTheShownEquipmentsGems) {
    user->get_Attributes()->set_level(30);
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack3}, {2, 0}}}, {.slot = 2, .tpl = Helmet, .gems = {{1, Defence2}}}},
        {{.pos = 1, .tpl = Attack2, .num = 2}, {.pos = 2, .tpl = Attack1, .num = 8}, {.pos = 3, .tpl = Attack4}});
    GemManager* gems = Gems();
    EXPECT_TRUE(gems->SlotIsOpen(2));
    EXPECT_FALSE(gems->SlotIsOpen(3)) << "hole 3 opens at 35";
    // A hole number without a config row is closed, and its opening level reads 0.
    EXPECT_FALSE(gems->SlotIsOpen(9));
    EXPECT_EQ(gems->GetSlotOpenLvByHoleID(3), 35);
    EXPECT_EQ(gems->GetSlotOpenLvByHoleID(9), 0);
    EXPECT_EQ(gems->GetEquipSoltSingleGem(1)->id(), Attack3);
    EXPECT_FALSE(gems->IsSlotHaveGem(2));
    EXPECT_EQ(gems->GetGemTypeName(), "GemAttack");
    EXPECT_EQ(gems->GetGemHoleName(), PackPredefine::GetClassColorCode(3) + "Weapon") << "the sword's class";

    // Level 0 asks for the first gem of the type; past the top level, or for an unknown type,
    // there is no next gem and the result is null.
    EXPECT_EQ(gems->GetNextLevelGem(AttackType, 0)->id(), Attack1);
    EXPECT_EQ(gems->GetNextLevelGem(AttackType, 2)->id(), Attack3);
    EXPECT_EQ(gems->GetNextLevelGem(AttackType, 4), nullptr);
    EXPECT_EQ(gems->GetNextLevelGem(9, 1), nullptr);
    EXPECT_TRUE(gems->IsGemMaxLv(gems->GetNextLevelGem(AttackType, 3)));
    EXPECT_FALSE(gems->IsGemMaxLvByPos(1));
    EXPECT_TRUE(gems->CompoundIsOpen(3));
    EXPECT_FALSE(gems->CompoundIsOpen(4)) << "opens at 50";
    EXPECT_FALSE(gems->CompoundIsOpen(5));
    EXPECT_EQ(gems->GetCompoundOpenLv(4), 50);

    // The inlaid level 3 (16) with the bag's 2 x 4 + 8 makes 32 of the 64 a level 4 needs.
    EXPECT_FALSE(gems->IsGemCanLevelUp(1));
    EXPECT_FALSE(gems->IsGemCanLevelUp(2)) << "an empty hole";
    EXPECT_EQ(gems->GetMaxLevelGem()->id(), Attack4);
    // Hole 1 holds level 3 and the bag has a level-4 attack gem.
    EXPECT_TRUE(gems->IsHaveBetterGem(1));
    EXPECT_TRUE(gems->IsHaveBetterGem(2));
    EXPECT_TRUE(gems->CurGemIsBetterThanOnSlotGem(Attack1)) << "hole 2 is empty";

    // From here the same calls answer for the helmet and its level-2 defence gem, so the attack
    // gems in the bag no longer help.
    Show(2);
    EXPECT_FALSE(gems->IsGemCanLevelUp(1)) << "no defence gems in the bag";
    EXPECT_FALSE(gems->IsHaveBetterGem(1));
    EXPECT_FALSE(gems->CurGemIsBetterThanOnSlotGem(Defence1));
    EXPECT_TRUE(gems->CurGemIsBetterThanOnSlotGem(Defence3));

    // Two level-1 gems with the inlaid level-1 gem do not make a level 2; three do.
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack1}}}}, {{.pos = 1, .tpl = Attack1, .num = 2}});
    // 1 + 2 = 3 units are short of 4, while 1 + 3 reach it exactly, so the comparison includes
    // equality.
    EXPECT_FALSE(gems->IsGemCanLevelUp(1));
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack1}}}}, {{.pos = 1, .tpl = Attack1, .num = 3}});
    EXPECT_TRUE(gems->IsGemCanLevelUp(1));
}

TEST_F(GemManagerTest, AnInlaidGemWithoutAGemRowIsPassedOverByTheBetterGemTests) {
    constexpr int NoGemRow = 99999;
    Bag({{.slot = 2, .tpl = Helmet, .gems = {{1, NoGemRow}}}}, {{.pos = 1, .tpl = Defence1}}, 2);
    // The unknown gem makes the hole neither empty nor weaker. With no other hole on the helmet,
    // both tests must come out false although the bag holds a defence gem.
    EXPECT_FALSE(Gems()->IsHaveBetterGem(Hub()->GetSlotGemByEquipType(2), 2)) << "the helmet's one hole is listed";
    EXPECT_FALSE(Gems()->CurGemIsBetterThanOnSlotGem(Defence1));
}

TEST_F(GemManagerTest, TotalAttributesSumPerTypeInFirstSeenOrder) {
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack2}, {2, Defence3}, {3, Attack1}}}}, {});
    StaticStringMgr* strings = StaticStringMgr::GetInstance();
    auto name = [&](int type) {
        return strings->GetStaticString(1, pb::EPropertyType_Name(static_cast<pb::EPropertyType>(type)));
    };
    // Attack comes first because hole 1 is read first; the second attack gem in hole 3 joins that
    // line and does not start a new one.
    EXPECT_EQ(Gems()->GetTotalAttrText(),
              name(AttackProperty) + " +33\n" + name(DefenceProperty) + " +21\n")
        << "20 + 3 + 10 attack, 21 defence";
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, 0}}}}, {});
    // With no gem at all the text names the weapon's gem type and has no line break, unlike the
    // summed lines. Without data it is empty.
    EXPECT_EQ(Gems()->GetTotalAttrText(), strings->GetStaticString(1, "GemAttack") + " +0") << "no gem inlaid";
    Gems()->set_data(nullptr);
    EXPECT_EQ(Gems()->GetTotalAttrText(), "");
}

TEST_F(GemManagerTest, ResonanceBookkeeping) {
    GemManager* gems = Gems();
    EXPECT_EQ(gems->get_resonateDic().size(), 11u);
    gems->AddEquipTypeResonate(3, 2);
    // Initialising again leaves a filled table alone, so the level 2 stored for type 3 survives.
    // Clear is what brings it back to 0.
    gems->InitResonateDic();
    EXPECT_EQ(gems->GetCurResonateLv(3), 2) << "eleven entries are kept";
    gems->Clear();
    EXPECT_EQ(gems->GetCurResonateLv(3), 0);

    pb::PBGemData empty;
    empty.mutable_gem_list();
    // A present but empty list has no empty hole, so the test holds, yet the level reached is 0. A
    // null record fails it.
    EXPECT_TRUE(GemManager::IsALLGemSlotNotNull(&empty));
    EXPECT_EQ(gems->GetArriveResonateLv(&empty), 0);
    EXPECT_FALSE(GemManager::IsALLGemSlotNotNull(nullptr));

    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack3}, {2, Attack2}, {3, 0}}}}, {});
    EXPECT_FALSE(GemManager::IsALLGemSlotNotNull(gems->get_data()));
    // The empty third hole does not pull the level to 0: the lowest of 3 and 2 is 2.
    EXPECT_EQ(gems->GetArriveResonateLv(gems->get_data()), 2) << "the lowest inlaid gem";
    // Counts the gems at or above the level: both reach 2, one reaches 3.
    EXPECT_EQ(gems->GetCurResonantGemCount(2), 2);
    EXPECT_EQ(gems->GetCurResonantGemCount(3), 1);
}

}  // namespace
}  // namespace zt
