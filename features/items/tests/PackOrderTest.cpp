/*
 * Checks how packs sort, look up and count their items, and how a single item derives its stage,
 * power and range from its record and its configuration row. No connection is involved: the tests
 * write item rows to a data root, build grids by hand and put them straight into a RolePack, a
 * TaskPack or a PackItem. The expected order is mostly given as a list of positions. Tests that
 * depend on the player replace the entity in the shared EntityManager before they ask the item,
 * since power and dig range are worked out from whoever is the player at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>

#include "config/ConfEquip.h"
#include "features/items/ConfItemGroupEx.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/RolePack.h"
#include "features/shop/ShopDataManager.h"
#include "features/social/PresentGiftInfo.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/TaskPack.h"
#include "testing/ConfigContainerWriter.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PropertyManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using namespace bagtest;
using testing::GridSpec;

class PackOrderTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Item 11 is the reference: 10, 12, 13 and 14 each differ from it in one sort key, and 15
        // and 16 differ from each other in the equipment type. An extra attribute on one of them
        // would let another key decide the order. Id 999 is used in the tests as an item that has
        // no row.
        StandardItems()
            .Item({.id = 10, .family = 2, .type = 300})
            .Item({.id = 11, .family = 2, .type = 301})
            .Item({.id = 12, .family = 2, .type = 301, .itemClass = 4})
            .Item({.id = 13, .family = 2, .type = 301, .level = 30})
            .Item({.id = 14, .family = 2, .type = 301, .weight = 5})
            .Item({.id = 15, .family = 1, .type = 100, .equipType = 3, .equipSlot = 1})
            .Item({.id = 16, .family = 1, .type = 100, .equipType = 4, .equipSlot = 1})
            .Install();
    }
};

// A position is unique within the packs built here, so the list of positions identifies both the
// items and their order.
std::vector<int> Positions(const PackItemList& items) {
    std::vector<int> positions;
    for (const auto& item : items) positions.push_back(item->get_Position());
    return positions;
}

// Each pair differs in one key only; the first goes first whichever arrives first.
TEST_F(PackOrderTest, EachKeyDecidesWhenTheEarlierKeysAreEqual) {
    struct Row {
        const char* key;
        GridSpec first, second;
    };
    const Row rows[] = {
        {"family", {.tpl = Sword}, {.tpl = 11}},
        {"child type", {.tpl = 10}, {.tpl = 11}},
        {"equipment type", {.tpl = 15}, {.tpl = 16}},
        {"quality, better first", {.tpl = 12}, {.tpl = 11}},
        {"level, higher first", {.tpl = 13}, {.tpl = 11}},
        {"weight, heavier first", {.tpl = 14}, {.tpl = 11}},
        {"bound first", {.tpl = 11, .bind = true}, {.tpl = 11}},
        {"newest first", {.tpl = 11, .gainTime = 9}, {.tpl = 11, .gainTime = 3}},
        {"smaller stack first", {.tpl = 11, .num = 2}, {.tpl = 11, .num = 5}},
        {"no row last", {.tpl = 11}, {.tpl = 999}},
    };
    for (const Row& row : rows) {
        // The item that should lead has position 1 in both passes and only the order of the adds
        // is swapped. The result {1, 2} therefore cannot come from the arrival order.
        for (bool reversed : {false, true}) {
            RolePack pack;
            pack.InitPack(10);
            GridSpec a = row.first, b = row.second;
            a.pos = 1;
            b.pos = 2;
            pack.AddItem(Grid(reversed ? b : a));
            pack.AddItem(Grid(reversed ? a : b));
            EXPECT_EQ(Positions(pack.GetPackItems()), (std::vector<int>{1, 2})) << row.key << " reversed=" << reversed;
        }
    }
}

TEST_F(PackOrderTest, EqualItemsKeepTheirArrivalOrderAndUpdatesInPlaceWaitForTheNextSort) {
    RolePack pack;
    pack.InitPack(10);
    // All keys are equal here, so the order of the adds, 4, 2, 9, is all that can decide.
    for (int pos : {4, 2, 9}) pack.AddItem(Grid({.pos = pos, .tpl = 11, .num = 1}));
    EXPECT_EQ(Positions(pack.GetPackItems()), (std::vector<int>{4, 2, 9}));

    const PackItemPtr held = pack.GetPackItemByPosition(4);
    // The stack at 4 now has 3 units and would belong behind the single ones, but an update in
    // place does not sort, so the order stays 4, 2, 9.
    pack.UpdateItem(Grid({.pos = 4, .tpl = 11, .num = 3}));
    EXPECT_EQ(pack.GetPackItemByPosition(4), held) << "the same instance takes the new data";
    EXPECT_EQ(held->ItemNum(), 3);
    EXPECT_EQ(Positions(pack.GetPackItems()), (std::vector<int>{4, 2, 9}));
    pack.DelItem(77);  // nothing there: no sort either
    EXPECT_EQ(Positions(pack.GetPackItems()), (std::vector<int>{4, 2, 9}));
    // The sort triggered by this add also catches up on the earlier update: the stacks of 1 at 2
    // and 9 come first in their old order, then 2 units at 8, then 3 units at 4.
    pack.AddItem(Grid({.pos = 8, .tpl = 11, .num = 2}));
    EXPECT_EQ(Positions(pack.GetPackItems()), (std::vector<int>{2, 9, 8, 4})) << "the add sorts the whole pack";
    pack.DelItem(9);
    EXPECT_EQ(Positions(pack.GetPackItems()), (std::vector<int>{2, 8, 4}));
    // With 9 units the stack at 2 belongs behind the 3 units at 4. The change becomes visible only
    // when the delete of 8 sorts the pack.
    pack.UpdateItem(Grid({.pos = 2, .tpl = 11, .num = 9}));
    pack.DelItem(8);
    EXPECT_EQ(Positions(pack.GetPackItems()), (std::vector<int>{4, 2})) << "so does the delete";
    EXPECT_EQ(held->ItemNum(), 3) << "a holder keeps the item";
}

TEST_F(PackOrderTest, AddingOneByOneGivesTheOrderOfOneStableSortOfTheArrivals) {
    std::mt19937 rng(11);
    // The ranges are narrow so that many of the 200 items tie on several keys, which is where an
    // unstable sort or an inconsistent comparison would show. The drawn values may differ between
    // standard libraries; that does no harm, because two orders of the same data are compared.
    std::uniform_int_distribution<int> tpl(10, 16), num(1, 3), time(0, 3), bind(0, 1);
    RolePack pack;
    pack.InitPack(200);
    PackItemList arrivals;
    // Every 17th position, starting at 0, gets the id without a row, so such items are mixed in
    // among the configured ones.
    for (int pos = 0; pos < 200; ++pos) {
        auto grid = Grid({.pos = pos, .tpl = pos % 17 == 0 ? 999 : tpl(rng), .num = num(rng), .bind = bind(rng) == 1,
                          .gainTime = time(rng)});
        pack.AddItem(grid);
        arrivals.push_back(std::make_shared<PackItem>(grid, pb::E_PACK_MAIN));
    }
    // The pack sorted after each add, this list is sorted once. They agree only if sorting again
    // never moves equal items past each other.
    std::stable_sort(arrivals.begin(), arrivals.end(), BagOrder());
    EXPECT_EQ(Positions(pack.GetPackItems()), Positions(arrivals));
}

TEST_F(PackOrderTest, PositionListRepeatsAStackPerUnitAndEquipmentOnce) {
    RolePack pack;
    pack.InitPack(10);
    pack.AddItem(Grid({.pos = 7, .tpl = Potion, .num = 5}));
    pack.AddItem(Grid({.pos = 3, .tpl = Sword, .num = 2}));
    pack.AddItem(Grid({.pos = 5, .tpl = Potion, .num = 0}));
    // The list follows the pack's order, so the sword at 3 leads. Its 2 units still give one
    // entry, the 5 potions give five, and the stack of 0 gives none.
    EXPECT_EQ(pack.GetItemPosList(), (std::vector<int>{3, 7, 7, 7, 7, 7}));
    TaskPack task;
    // A task pack answers with no list at all, which a caller must tell apart from an empty list.
    EXPECT_FALSE(task.GetItemPosList().has_value());
}

TEST_F(PackOrderTest, LookUpsShareOneResultListAndFilterBySlot) {
    RolePack pack;
    pack.InitPack(10);
    pack.AddItem(Grid({.pos = 1, .tpl = Sword, .equip = true, .stage = 3}));
    pack.AddItem(Grid({.pos = 2, .tpl = Helmet}));
    pack.AddItem(Grid({.pos = 3, .tpl = Potion, .num = 4}));
    pack.AddItem(Grid({.pos = 4, .tpl = Potion, .num = 2}));
    const PackItemList& first = pack.GetPackItemsByTplId(Potion);
    EXPECT_EQ(first.size(), 2u);
    // The size of the first result had to be read before this call, because both references name
    // the same list. A caller that needs a result beyond the next look-up has to copy it.
    const PackItemList& second = pack.GetPackEquipByEquipType(2);
    EXPECT_EQ(&first, &second) << "the next look-up overwrites the list";
    EXPECT_EQ(Positions(second), (std::vector<int>{2}));
    // Units are added up over the stacks, 4 + 2 = 6, whereas the look-up by template returned two
    // items.
    EXPECT_EQ(pack.GetPackItemsCountByTplId(Potion), 6);
    // Stage 0 accepts the sword at whatever stage it is; another stage has to match its 3 exactly.
    EXPECT_TRUE(pack.CheckItemExist(Sword, 0));
    EXPECT_TRUE(pack.CheckItemExist(Sword, 3));
    EXPECT_FALSE(pack.CheckItemExist(Sword, 2));
}

TEST_F(PackOrderTest, EachPackIsFullAtItsOwnCapacityAndItsItemsCarryItsType) {
    auto main = PackDataManager::GetPackType(pb::E_PACK_MAIN, 2);
    auto extra = PackDataManager::GetPackType(pb::E_PACK_EXTRA_1, 5);
    main->InitPack(2);
    extra->InitPack(5);
    // Both packs get two items: that fills the capacity of 2 and leaves three places in the other.
    for (int pos : {1, 2}) {
        main->AddItem(Grid({.pos = pos, .tpl = Potion}));
        extra->AddItem(Grid({.pos = pos, .tpl = Potion}));
    }
    EXPECT_TRUE(main->IsFull());
    EXPECT_FALSE(extra->IsFull()) << "the capacity of the pack made last is not every pack's";
    EXPECT_EQ(extra->GetPackItems().front()->get_PackType(), pb::E_PACK_EXTRA_1);

    TaskPack task;
    task.InitPack(4);
    // The position is still empty, so this update must leave the pack unchanged; the later
    // AddItem() with the same grid is what creates the item.
    task.UpdateItem(Grid({.pos = 3, .tpl = Potion}));
    EXPECT_EQ(task.GetPackItemsCount(), 0) << "an update for an empty position is no add in the task pack";
    task.AddItem(Grid({.pos = 3, .tpl = Potion}));
    EXPECT_EQ(task.GetPackItems().front()->get_PackType(), pb::E_PACK_TASK);
}

TEST_F(PackOrderTest, AnItemWithoutARowKeepsItsRecordCountsAndDefaults) {
    PackItem item(Grid({.pos = 1, .tpl = 999, .num = 4, .bind = true}), pb::E_PACK_MAIN);
    // Values that come from the row fall back to defaults, so even the template id reads 0 and not
    // the record's 999. The count and the bound flag come from the record and stay as sent.
    EXPECT_EQ(item.TplID(), 0);
    EXPECT_EQ(item.ItemName(), "");
    EXPECT_EQ(item.ChildType(), 699);
    EXPECT_EQ(item.ItemClass(), 6);
    EXPECT_EQ(item.ConfEquipType(), 11);
    EXPECT_FALSE(item.IsCD());
    EXPECT_EQ(item.ItemNum(), 4);
    EXPECT_TRUE(item.Bind());
    EXPECT_EQ(item.SerialID(), 1001);

    PackItem sword(Grid({.pos = 2, .tpl = Sword}), pb::E_PACK_MAIN);
    ASSERT_NE(sword.GetConfItemData<ConfEquip>(), nullptr);
    EXPECT_EQ(sword.ConfEquipType(), 1);
    EXPECT_TRUE(sword.get_FixedProperties().empty());
    // This record has props with a gain time but no base part. SetData() then has no template id
    // to look up and keeps the sword's row, while the count drops to 0.
    auto noBase = std::make_shared<pb::PBPropsGrid>();
    noBase->set_pos(2);
    noBase->mutable_props()->set_gain_time(5);
    sword.SetData(noBase, pb::E_PACK_MAIN);
    EXPECT_EQ(sword.TplID(), Sword) << "a record without its base keeps the row";
    EXPECT_EQ(sword.ItemNum(), 0);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

using namespace bagtest;

constexpr int StagedSword = 1101, TreasureMap = 3101;

// Builds single items outside any pack and places at most one player in the world, so each figure
// can be traced to one record and one player.
class PackItemPowerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        StandardItems()
            .Group({.id = 1001, .type = 100, .itemClass = 2, .level = 30, .slot = 1})
            .Group({.id = 1002, .type = 100, .itemClass = 2, .level = 40, .slot = 1})
            .Group({.id = 2001, .type = 100, .itemClass = 5, .level = -1, .slot = 1})
            .Item({.id = StagedSword, .family = 1, .type = 100, .equipType = 1, .equipSlot = 1,
                   .stageRefineLibraries = {700, 701, 702}})
            .Item({.id = TreasureMap, .family = 3, .type = 604, .digPlace = std::pair{10.0f, 20.0f}})
            .Install();
    }
    static void Player(int occupation, float x = 0, float z = 0) {
        auto* entities = Singleton<EntityManager>::GetInstance();
        // The previous player is removed first, so a later call in the same test replaces it.
        // Occupation 0 stops after the removal and leaves the world without a player.
        entities->RemoveAllEntity();
        if (occupation == 0) return;  // no player entity at all
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(x);
        record.mutable_position()->set_z(z);
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(occupation));
        entities->AddEntity(0, 0, record);
    }
    static PackItem Item(const testing::GridSpec& grid) {
        // The grid is a temporary, so its item record is placed in a shared object that the
        // PackItem can go on using.
        return PackItem(std::make_shared<pb::PBItem>(testing::MakeGrid(grid).props()), pb::E_PACK_MAIN, 1);
    }
};

TEST_F(PackItemPowerTest, StageRowsFollowTheCurrentStageAndEndAtTheTop) {
    struct Row {
        int stage;
        std::optional<std::int64_t> library, next;
    };
    // The stage is an index into the three libraries 700, 701 and 702. Stage 0 has a successor,
    // stage 2 is the last entry and has none, and stage 5 lies past the end and has neither.
    for (const Row& row : {Row{0, 700, 701}, Row{2, 702, std::nullopt}, Row{5, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(row.stage);
        const PackItem sword = Item({.tpl = StagedSword, .equip = true, .stage = row.stage});
        EXPECT_EQ(sword.GetRefineLibraryId(), row.library);
        EXPECT_EQ(sword.GetNextRefineLibraryId(), row.next);
        EXPECT_EQ(sword.GetAdvancePropertyList() != nullptr, row.library.has_value());
    }
    EXPECT_EQ(Item({.tpl = Potion}).GetRefineLibraryId(), std::nullopt) << "no equipment template";
}

TEST_F(PackItemPowerTest, TheFightingPowerLineShowsThePlayersPowerOnceThereIsAPlayer) {
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(2, "ePackStaticKey_FightAbility", "power {value}");
    // Without a player the text comes back with its placeholder unfilled.
    EXPECT_EQ(PackHandleManager::GetEntityFightAbilityStr(), "power {value}");
    Player(1);
    Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->get_PropertyMgr()->set_currentPower(1234);
    EXPECT_EQ(PackHandleManager::GetEntityFightAbilityStr(), "power 1234");
}

TEST_F(PackItemPowerTest, ATreasureMapIsInRangeWithinOneApproximateUnitInXAndZ) {
    const PackItem map = Item({.tpl = TreasureMap});
    EXPECT_FALSE(map.InNearestDigRange()) << "no player";
    struct Row {
        float x, z;
        bool inRange;
    };
    // The dig place is at 10, 20. One unit along X alone is still in range, so the limit is
    // inclusive. One unit on both axes is out, so the axes are combined and not tested one by one.
    for (const Row& row : {Row{11.0f, 20.0f, true}, Row{11.0f, 21.0f, false}, Row{10.5f, 20.5f, true}}) {
        SCOPED_TRACE(row.x + row.z);
        Player(1, row.x, row.z);
        EXPECT_EQ(map.InNearestDigRange(), row.inRange);
    }
    EXPECT_FALSE(Item({.tpl = Potion}).InNearestDigRange()) << "no dig place";
}

// Occupation 2 reads the second base-power list; rebuild power adds whatever the stage.
TEST_F(PackItemPowerTest, CombatPowerIsTheStagesBasePowerOfTheOccupationPlusItsRebuildPower) {
    auto record = std::make_shared<pb::PBItem>(testing::MakeGrid({.tpl = Sword, .equip = true, .stage = 2}).props());
    // This pointer leads into the same record the item is built on, so the stage and powers set
    // through it later are what the item reads.
    pb::PBEquipObj* equip = record->mutable_item_extend()->mutable_equip();
    for (int occupation = 1; occupation <= 2; ++occupation) {
        pb::PBStagePowerList* list = equip->add_base_power();
        for (int stage : {1, 2}) {
            auto* power = list->add_stage_power();
            power->set_stage(stage);
            // The value spells out its origin: 102 is occupation 1 at stage 2, and 201 is
            // occupation 2 at stage 1.
            power->set_base_power(occupation * 100 + stage);
        }
    }
    equip->add_rebuild_power(7);
    equip->add_rebuild_power(9);
    PackItem item(record, pb::E_PACK_MAIN, 1);
    struct Row {
        int occupation, power, next, base;
    };
    // At stage 2 the first occupation gets 102 + 7 = 109 and the second 202 + 9 = 211. Without a
    // player, or for occupation 3, which has no list, the result is 0.
    for (const Row& row : {Row{0, 0, 0, 0}, Row{1, 109, 7, 102}, Row{2, 211, 9, 202}, Row{3, 0, 0, 0}}) {
        SCOPED_TRACE(row.occupation);
        Player(row.occupation);
        EXPECT_EQ(item.get_CombatPower(), row.power);
        EXPECT_EQ(item.get_NextCombatPower(), row.next) << "no stage 3: the rebuild power alone";
        EXPECT_EQ(item.get_CombatBasePower(), row.base);
    }
    // The server's last stage has no next one.
    constexpr int Highest = std::numeric_limits<std::int32_t>::max();
    // One more than this stage does not fit into 32 bits, so the next stage must not be found by a
    // plain addition. The current power is 5 + 7 = 12 and the next one is the rebuild power of 7
    // alone.
    equip->set_stage(Highest);
    auto* top = equip->mutable_base_power(0)->add_stage_power();
    top->set_stage(Highest);
    top->set_base_power(5);
    Player(1);
    EXPECT_EQ(item.get_CombatPower(), 12);
    EXPECT_EQ(item.get_NextCombatPower(), 7);
    EXPECT_EQ(item.get_CombatBasePower(), 5);
    pb::PBEquipRebuildData data;
    // The last call creates the nested attribute, so the single list entry carries one instead of
    // being left without it.
    data.mutable_attr()->add_attr_list()->mutable_attr();
    item.set_EquipRebuildData(data);
    EXPECT_EQ(record->item_extend().equip().rebuild_data().attr().attr_list_size(), 1) << "written into the shared record";
    EXPECT_EQ(item.get_FixedProperties().size(), 1u);
    EXPECT_TRUE(item.get_NextFixedProperties().empty());
    EXPECT_EQ(item.BaseProperties(), nullptr) << "even an equipment piece with refined properties";
}

TEST_F(PackItemPowerTest, TheRecommendedPieceIsTheHighestLevelTheLevelAllows) {
    // A missing recommendation comes back as a null row and is compared as id 0.
    auto id = [](const ConfItemBase* row) { return row ? row->id() : 0; };
    EXPECT_EQ(id(ConfItemGroupEx::GetSuitRecommendEquip(1, 35, 0)), 1001);
    EXPECT_EQ(id(ConfItemGroupEx::GetSuitRecommendEquip(1, 40, 0)), 1002);
    // The 3 rules out the two rows of class 2. That leaves 2001 of class 5, whose level of -1
    // would otherwise pass a simple comparison with 40.
    EXPECT_EQ(id(ConfItemGroupEx::GetSuitRecommendEquip(1, 40, 3)), 0) << "a negative level never qualifies";
    EXPECT_EQ(id(ConfItemGroupEx::GetSuitRecommendEquip(2, 99, 0)), 0);
    // The look-up by child type does not filter by level, so 2001 is in this list.
    EXPECT_EQ(ConfItemGroupEx::GetItemTplIdByChildType(100), (std::vector<std::int32_t>{1001, 1002, 2001}));
}

// The gift list follows the configuration's order; goods come from the gift
// shop by the gift's template, and a gift the shop does not sell has none.
TEST(PresentGiftsTest, OneEntryPerConfiguredGiftWithTheGoodsThatSellIt) {
    // There is no fixture here, so the test keeps its own data root alive. It installs the items
    // twice, first without and then with the gift configuration.
    testing::TempDataRoot root;
    StandardItems().Install();
    EXPECT_TRUE(PackDataManager::GetPresentInfoList().empty()) << "no gift configuration";

    testing::RowMessage gifts;
    // Elixir is listed before Potion, and the shop below sells only the potion. The gift without
    // goods therefore comes first and must keep its place in the list.
    for (int drop : {Elixir, Potion}) gifts.Message(11, testing::RowMessage().Int32(1, drop));
    StandardItems().Object(PackDataManager::PresentGiftsName, "ConfPresentGiftsRoot", gifts.bytes()).Install();
    pb::PBMsgShopGoods goods;
    goods.set_goods_id(55);
    goods.mutable_drop()->add_props_list()->set_tpl_id(Potion);
    Singleton<ShopDataManager>::GetInstance()->OnGetShopGoodsList({goods});

    const auto list = PackDataManager::GetPresentInfoList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].node.drop_id(), Elixir);
    EXPECT_FALSE(list[0].goods.has_value());
    EXPECT_EQ(list[1].node.drop_id(), Potion);
    ASSERT_TRUE(list[1].goods.has_value());
    EXPECT_EQ(list[1].goods->goods_id(), 55);
}

}  // namespace
}  // namespace zt
