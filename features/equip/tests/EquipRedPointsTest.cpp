/*
 * Checks which equipment improvements the client offers, by feeding worn slots and bag grids in as
 * a bag message and then asking the hub and the gem and advance managers. A fixture installs one
 * small configuration and a level 30 player, and the tests vary slots, bag contents and player
 * level against it. Most tests run tables of rows whose expected values follow from the costs,
 * caps and thresholds set there, so changing a number in the setup shifts them. The managers are
 * reached through shared instances and keep state between calls, so rows set or clear what an
 * earlier row left, and the order of calls in the advance test matters.
 */
#include <gtest/gtest.h>

#include "config/ConfItemDigit.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/equip/GemManager.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/PackPredefine.h"

// The improvement tests, red points and resonance levels over the slots.
namespace zt {
namespace {

using namespace equiptest;
using testing::EngraveAttrSpec;
using testing::EquipConfigBuilder;
using testing::EquipSlotSpec;
using testing::GridSpec;

// The digit in each name is the gem's level, and SetUp gives both attack gems gem type 1 and the
// defence gem type 2. The defence gem has the highest level on purpose: it would win any
// comparison that forgot to look at the hole's type.
constexpr int AttackGem1 = 5001, AttackGem2 = 5002, DefenceGem3 = 5003;

class EquipRedPointsTest : public ConnectedEquip {
protected:
    void SetUp() override {
        EquipConfigBuilder config;
        // Players up to level 39 strengthen to 4, from 40 to 1. Levels 1 to 3
        // cost one stone, level 4 five; each level's last ratio is its full roll.
        config.Strengthen({{1, 39, 4}, {40, 60, 1}},
                          {{1, "4001,1", {100, 200}}, {2, "4001,1", {300, 400}}, {3, "4001,1", {50, 500}},
                           {4, "4001,5", {10, 20}}})
            .Engrave({{.equipType = 2, .openLev = 10, .maxCount = 6, .consume = "4002,1", .resonateType = 4,
                       .thresholds = {2, 4, 6}}},
                     {{4, "Fire"}})
            // Weapons take attack gems in holes opened at 1, 1 and 35; helmets defence gems.
            .GemHoles({{1, 1, {1, 1, 35}}, {2, 2, {1}}});
        // The gem type has to agree with the second number of a GemHoles entry: type 1 fits equip
        // type 1, type 2 fits equip type 2. A gem item with another type would never count for
        // these slots.
        Install(config, EquipItems()
                            .Item({.id = AttackGem1, .family = 5, .type = 501, .gem = true, .gemType = 1, .gemLevel = 1})
                            .Item({.id = AttackGem2, .family = 5, .type = 501, .gem = true, .gemType = 1, .gemLevel = 2})
                            .Item({.id = DefenceGem3, .family = 5, .type = 501, .gem = true, .gemType = 2, .gemLevel = 3}));
        // Level 30 lies in the band that strengthens up to 4, above the engrave opening level of
        // 10 and below the 35 of the third weapon hole. Tests that need another side of one of
        // these limits set the level themselves.
        user = Player(30);
    }
    // Worn slots and main pack travel in one message, so a check made afterwards sees both in
    // step.
    void Bag(const std::vector<EquipSlotSpec>& slots, const std::vector<GridSpec>& main) {
        SendBag(testing::MakeEquipStorage(slots), main);
    }
    UserEntity* user = nullptr;
};

// Two questions are told apart here. The point asks whether a worn piece can go up a level now;
// CheckCouldStrength also accepts redoing a level whose roll is short of full, and does not ask
// whether the slot holds equipment. In the first row slot 2 is empty at level 0, so it gives no
// point but still could be strengthened.
TEST_F(EquipRedPointsTest, StrengthenPointsAndImprovementTests) {
    struct Row {
        const char* name;
        std::vector<EquipSlotSpec> slots;
        int stones;
        int player;
        std::vector<bool> point;  // slots 1 to 3
        std::vector<bool> could;  // CheckCouldStrength of slots 1 to 3
    };
    // ratios[i] is the roll recorded for level i + 1. In the first row slot 3 has 200, 400 and
    // 500, all full, and level 4 costs five stones where three are held, so both answers are
    // false. In the third row level 2 has 300 of 400, so one stone is enough to redo it. At player
    // level 50 the cap is 1: a roll of 100 of 200 can be redone, one of 200 leaves nothing to do.
    const Row rows[] = {
        {"a worn slot at 0 with level 1 affordable shows it; at 3 it does not",
         {{.slot = 1, .tpl = Sword, .strengthLevel = 0},
          {.slot = 2, .strengthLevel = 0},  // no equipment
          {.slot = 3, .tpl = Dress, .strengthLevel = 3, .ratios = {200, 400, 500}}},
         3, 30, {true, false, false}, {true, true, false}},
        {"nothing affordable", {{.slot = 1, .tpl = Sword, .strengthLevel = 0}}, 0, 30, {false, false, false},
         {false, false, false}},
        {"a roll below full at a lower level can be redone",
         {{.slot = 3, .tpl = Dress, .strengthLevel = 3, .ratios = {200, 300, 500}}}, 1, 30, {false, false, false},
         {false, false, true}},
        {"a cap of 1 still offers its own level",
         {{.slot = 1, .tpl = Sword, .strengthLevel = 1, .ratios = {100}}}, 1, 50, {false, false, false},
         {true, false, false}},
        {"at the cap there is no strengthen point", {{.slot = 1, .tpl = Sword, .strengthLevel = 1, .ratios = {200}}},
         1, 50, {false, false, false}, {false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        user->get_Attributes()->set_level(row.player);
        // Drops the slot data an earlier row left behind. Without this, a row that lists only slot
        // 3 could be answered from the levels and rolls of the row before.
        for (int slot = 1; slot <= 3; ++slot) Hub()->UpdatePbSlotData(slot, nullptr);
        std::vector<GridSpec> main;
        if (row.stones) main.push_back({.pos = 1, .tpl = Stone, .num = row.stones});
        Bag(row.slots, main);
        std::vector<bool> point, could;
        for (int slot = 1; slot <= 3; ++slot) {
            point.push_back(Hub()->CheckStrengthenPointByEquipType(slot));
            could.push_back(Hub()->CheckCouldStrength(slot));
        }
        EXPECT_EQ(point, row.point);
        EXPECT_EQ(could, row.could);
        // The overall point must be the plain OR of the slots, so one worn slot that can go up is
        // enough.
        EXPECT_EQ(Hub()->CheckStrengthenPoint(), std::find(point.begin(), point.end(), true) != point.end());
        // No row has gems or engraving materials in the bag, so strengthening alone decides
        // whether the worn piece can be increased. The vectors start at slot 1, hence the minus
        // one.
        EXPECT_EQ(Hub()->CheckcCouldIncrease(Worn()->GetEquipItem(row.slots[0].slot)), could[row.slots[0].slot - 1]);
    }
    // This piece belongs to the main pack, not to the worn equipment, which is what rules it out.
    PackItemPtr bagPiece = std::make_shared<PackItem>(nullptr, pb::E_PACK_MAIN, 4);
    bagPiece->set_EquipType(11);
    EXPECT_FALSE(Hub()->CheckcCouldIncrease(bagPiece)) << "a bag piece never";
    EXPECT_FALSE(Hub()->CheckcCouldIncrease(nullptr));
}

TEST_F(EquipRedPointsTest, StrengthenResonanceIsTheLowestLevelAndCountsEachStepAgainstItsOwnLevel) {
    // Starts at -1 so that the 0 expected below can only come from the call writing its out
    // parameter.
    int full = -1;
    // With no slot to take a minimum from, the result is 100 and not 0. Code that compares this
    // level with a requirement has to expect that value for a player without strengthen data.
    EXPECT_EQ(Hub()->GetCurStrengthenResonantLev(full), 100) << "no strengthen data anywhere";
    EXPECT_EQ(full, 0);

    // Slot 1 at 5 with the full rolls of levels 1 to 3 recorded; slot 3 at 7
    // with a full level 1 and a short level 2. Compared with the full roll
    // of the slot's current level instead, none of these would count.
    Bag({{.slot = 1, .tpl = Sword, .strengthLevel = 5, .ratios = {200, 400, 500}},
         {.slot = 3, .tpl = Dress, .strengthLevel = 7, .ratios = {200, 300}},
         {.slot = 4, .tpl = Helmet, .slotData = false}},
        {});
    // The lowest of 5 and 7; slot 4 has a helmet but no slot data and is left out instead of
    // pulling the minimum to 0.
    EXPECT_EQ(Hub()->GetCurStrengthenResonantLev(full), 5);
    // Slot 1 adds three full rolls (200, 400, 500). Slot 3 adds one, as 200 is full for level 1
    // but 300 falls short of the 400 of level 2. Together that is 4.
    EXPECT_EQ(full, 4);
    // Counts the slots strictly above the given level: above 5 there is only the 7, above 4 there
    // are both, above 7 none.
    EXPECT_EQ(Hub()->GetNextLevelProgress(5), 1);
    EXPECT_EQ(Hub()->GetNextLevelProgress(4), 2);
    EXPECT_EQ(Hub()->GetNextLevelProgress(7), 0);
}

TEST_F(EquipRedPointsTest, EngraveResonanceCountsTheSlotKindAndFindsTheLastThresholdReached) {
    struct Row {
        int matching, others;
        int count, reached, index;
    };
    // Thresholds are 2, 4 and 6 and only attributes with bgType 4 count. Three matches reach
    // threshold 2, which has index 0; six reach 6, index 2. One match reaches nothing and still
    // gives index 0, so the index alone cannot tell "first threshold" from "none"; the reached
    // value has to be checked as well.
    const Row rows[] = {{3, 2, 3, 2, 0}, {6, 0, 6, 6, 2}, {1, 4, 1, 0, 0}, {4, 1, 4, 4, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.matching);
        std::vector<EngraveAttrSpec> attrs;
        for (int i = 0; i < row.matching; ++i) attrs.push_back({.pos = i, .bgType = 4});
        for (int i = 0; i < row.others; ++i) attrs.push_back({.pos = 10 + i, .bgType = 1});
        // The same list fills both arguments, so the check of the engraving and the check of its
        // replacement must arrive at the same count.
        const pb::PBSlotEngrave engrave = testing::MakeSlotEngrave(attrs, attrs);
        int reached = -1, matches = -1;
        EXPECT_EQ(Hub()->CheckEngraveResonateActive(2, &engrave, reached), row.count);
        EXPECT_EQ(reached, row.reached);
        EXPECT_EQ(Hub()->CheckReplaceEngraveResonateActive(2, &engrave, reached, matches), row.reached != 0);
        EXPECT_EQ(matches, row.count);
        EXPECT_EQ(Hub()->GetResonateIndex(2, row.reached), row.index);
        // The colour number is the threshold's index plus 2, so thresholds 2, 4 and 6 take class
        // colours 2, 3 and 4.
        EXPECT_EQ(Hub()->GetEngraveResonateColor(2, row.reached),
                  row.reached ? PackPredefine::GetClassColorCode(row.index + 2) : "");
    }
    int reached = -1;
    const pb::PBSlotEngrave three = testing::MakeSlotEngrave({{.bgType = 4}, {.bgType = 4}, {.bgType = 4}}, {});
    // Three matching attributes would reach the first threshold for slot type 2. Type 1 has no
    // engrave settings, so nothing is counted.
    EXPECT_EQ(Hub()->CheckEngraveResonateActive(1, &three, reached), 0) << "a slot type without settings";
    EXPECT_EQ(Hub()->CheckEngraveResonateActive(2, nullptr, reached), 0);
    EXPECT_EQ(reached, 0);
}

TEST_F(EquipRedPointsTest, EngravePointWantsOpeningLevelNoEngravingYetAndTheCost) {
    struct Row {
        const char* name;
        int player;
        bool engraved;
        int stones;
        bool point;
    };
    // Each row after the first breaks exactly one condition, so a false answer can be traced to
    // that condition.
    const Row rows[] = {{"everything holds", 30, false, 1, true},
                        {"below the opening level", 5, false, 1, false},
                        {"engraved already", 30, true, 1, false},
                        {"no engrave stone", 30, false, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        user->get_Attributes()->set_level(row.player);
        std::vector<EngraveAttrSpec> attrs;
        if (row.engraved) attrs.push_back({.pos = 0, .bgType = 4});
        std::vector<GridSpec> main;
        if (row.stones) main.push_back({.pos = 2, .tpl = EngraveStone, .num = row.stones});
        // The slot carries engrave data even when attrs is empty. What counts as engraved is
        // having attributes, not the presence of the message.
        Bag({{.slot = 2, .tpl = Helmet, .engrave = true, .engraved = attrs}}, main);
        EXPECT_EQ(Hub()->CheckEngravePointByEquipType(2), row.point);
        EXPECT_EQ(Hub()->CheckEngravePoint(), row.point);
        // Only equip type 2 is configured for engraving, which is why the overall point above must
        // equal the answer for slot 2.
        EXPECT_FALSE(Hub()->CheckEngravePointByEquipType(1)) << "no settings for the slot";
    }
}

TEST_F(EquipRedPointsTest, AdvancePointNeedsADuplicateARecomputedSuitAndIsSeenOnce) {
    auto* advance = EquipAdvanceManager::GetInstance();
    // The worn sword at stage 0 has a next stage; the bag holds its duplicate.
    Bag({{.slot = 1, .tpl = Sword}}, {{.pos = 3, .tpl = Sword, .equip = true}});
    // Set after the bag has arrived, so the worn sword and its duplicate are already in place and
    // the flag alone decides between this answer and the next.
    Hub()->suitChanged = false;
    EXPECT_FALSE(Hub()->CheckAdvancePoint()) << "the suit was not recomputed since the advance panel closed";
    Hub()->suitChanged = true;
    EXPECT_TRUE(Hub()->CheckAdvancePoint());
    // There are no strengthen stones in this bag, so the combined check gets past strengthening
    // and reaches the advance point.
    EXPECT_TRUE(Hub()->CheckShowPoint());
    // Despite its name, passing true here records that the player has seen the point, so the next
    // check is false although the duplicate is still there.
    advance->SetHasEquipAdvanceRedPoint(true);
    EXPECT_FALSE(Hub()->CheckAdvancePoint()) << "seen";

    // At stage 1 the duplicate must be at stage 1 too.
    Bag({{.slot = 1, .tpl = Sword, .stage = 1}}, {{.pos = 3, .tpl = Sword, .equip = true}});
    // This check does more than report: the false answer switches the point off, and that clears
    // the seen mark. Without it the last expectation would still find the point seen.
    EXPECT_FALSE(Hub()->CheckAdvancePoint()) << "no duplicate of the same stage";
    Bag({{.slot = 1, .tpl = Sword, .stage = 1}}, {{.pos = 3, .tpl = Sword, .equip = true, .stage = 1}});
    EXPECT_TRUE(Hub()->CheckAdvancePoint()) << "switched off and on, it shows anew";
}

TEST_F(EquipRedPointsTest, ShowPointStopsAtTheFirstTrueKind) {
    // Strengthen holds, so advance is never asked and its red point stays off.
    Bag({{.slot = 1, .tpl = Sword, .strengthLevel = 0}},
        {{.pos = 1, .tpl = Stone, .num = 1}, {.pos = 3, .tpl = Sword, .equip = true}});
    Hub()->suitChanged = true;
    EXPECT_TRUE(Hub()->CheckShowPoint());
    // The duplicate sword and the set flag would satisfy the advance check, and asking it switches
    // its red point on. The point being off shows that the combined check returned before reaching
    // it; the direct call below then gives true.
    EXPECT_FALSE(EquipAdvanceManager::GetInstance()->HasEquipAdvanceRedPoint());
    EXPECT_TRUE(Hub()->CheckAdvancePoint());
    EXPECT_FALSE(Hub()->CheckRefinePoint());
    EXPECT_FALSE(Hub()->CheckGemPoint());
}

TEST_F(EquipRedPointsTest, GemPointWantsAnEmptyOrWeakerHoleOrOneTheLevelOpenedForAGemOfTheHolesType) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> weaponGems;  // (hole, gem) listed by the server
        std::vector<GridSpec> bag;
        int player;
        bool better;  // the weapon's slot
        bool point;   // any slot; the helmet's gem data lists no holes, so any defence gem fits it
    };
    const GridSpec attack1{.pos = 1, .tpl = AttackGem1}, attack2{.pos = 2, .tpl = AttackGem2},
        defence3{.pos = 3, .tpl = DefenceGem3};
    // The helmet can make the overall point true while the weapon has nothing to gain: the lone
    // defence gem does not fit the weapon but fits the helmet. In the third row the level 1 gem in
    // hole 2 is weaker than the level 2 gem in the bag. In the fifth both listed holes are at
    // level 2, and only player level 35, which opens the third hole, makes a difference.
    const Row rows[] = {
        {"an empty hole and an attack gem in the bag", {{1, AttackGem1}, {2, 0}}, {attack1}, 30, true, true},
        {"an empty hole but only a gem of another type", {{1, AttackGem1}, {2, 0}}, {defence3}, 30, false, true},
        {"an inlaid gem below the best bag gem", {{1, AttackGem2}, {2, AttackGem1}}, {attack1, attack2}, 30, true, true},
        {"inlaid gems as good as the best bag gem", {{1, AttackGem2}, {2, AttackGem2}}, {attack1, attack2}, 30, false,
         false},
        {"the third hole unlisted but opened by the level", {{1, AttackGem2}, {2, AttackGem2}}, {attack2}, 35, true,
         true},
        {"no gem list at all", {}, {attack1}, 30, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        user->get_Attributes()->set_level(row.player);
        Bag({{.slot = 1, .tpl = Sword, .gems = row.weaponGems}, {.slot = 2, .tpl = Helmet}}, row.bag);
        // Makes sure the slot's gem data exists but lists no holes. The holes then have to come
        // from the configuration and the player's level.
        if (row.weaponGems.empty()) Hub()->GetSlotGemByEquipType(1)->clear_gem_list();
        EXPECT_EQ(GemManager::GetInstance()->IsHaveBetterGem(Hub()->GetSlotGemByEquipType(1), 1), row.better);
        EXPECT_EQ(Hub()->CheckGemPoint(), row.point);
        // These bags hold gems only, with nothing to pay for strengthening, so the result must
        // follow the gem answer for the weapon.
        EXPECT_EQ(Hub()->CheckcCouldIncrease(Worn()->GetEquipItem(1)), row.better);
    }
    // The bag's gems best first: level, then gem type.
    Bag({}, {attack1, defence3, attack2, {.pos = 4, .tpl = AttackGem1}});
    std::vector<int> order;
    for (const ConfItemGem* gem : GemManager::GetInstance()->get_GemList()) order.push_back(gem->id());
    // Levels 3, 2, 1, 1. The same gem in grids 1 and 4 stays as two entries, so the list follows
    // the grids and does not merge equal gems.
    EXPECT_EQ(order, (std::vector<int>{DefenceGem3, AttackGem2, AttackGem1, AttackGem1}));
}

}  // namespace
}  // namespace zt
