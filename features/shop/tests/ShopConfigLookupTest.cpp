/*
 * Two config objects, the item groups and the shop lists, are written to a temporary data root and
 * looked up through static calls that answer with the first match. The three tests query once
 * before WriteEntities, to pin down the null answer without data, and again after it. Rows are
 * built by raw field number, so the numbers in the writer must agree with the accessors read in
 * the checks, such as good_id, shop_id and handle_type.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "config/ConfExpAdd.h"
#include "config/XmlConfigManager.h"
#include "features/shop/ConfShopItemGroupsExtend.h"
#include "features/shop/EasyShopManager.h"
#include "features/shop/ConfShopListEx.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

// Where items are sold and what the shop lists show, over entities written by the test.
namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;

// One offer row: field 1 is the shop, field 2 the goods that the checks read back as good_id.
RowMessage Offer(std::int32_t shop, std::int32_t goods) { return RowMessage().Int32(1, shop).Int32(2, goods); }

class ShopConfigLookupTest : public testing::DataRootTest {
protected:
    // Both entities carry their name in field 1 and their rows in repeated field 11. Duplicate ids
    // are written on purpose, so that a lookup taking the last row, or merging rows, would fail
    // the tests.
    void WriteEntities() {
        RowMessage groups;
        groups.String(1, ConfShopItemGroupsExtend::ShopItemGroupsName);
        groups.Message(11, RowMessage().Int32(1, 100));  // the item, but no offers: passed over
        groups.Message(11, RowMessage().Int32(1, 100).Message(2, Offer(7, 71)).Message(2, Offer(8, 81)).Message(2, Offer(8, 82)));
        groups.Message(11, RowMessage().Int32(1, 100).Message(2, Offer(9, 91)));  // a later group never answers
        groups.Message(11, RowMessage().Int32(1, 200).Message(2, Offer(3, 31)));

        RowMessage lists;
        lists.String(1, ConfShopListEx::ShopListName);
        // List 5 gets two tabs (field 6) and one bottom entry (field 7) that sets its name but no
        // handle type, which is why that reads back as 0.
        lists.Message(11, RowMessage().Int32(1, 5).Message(6, RowMessage().Int32(1, 51)).Message(6, RowMessage().Int32(1, 52))
                              .Message(7, RowMessage().String(1, "buy")));
        lists.Message(11, RowMessage().Int32(1, 5).Message(6, RowMessage().Int32(1, 59)));  // same id later
        lists.Message(11, RowMessage().Int32(1, 6));

        ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
        b.Add(ConfShopItemGroupsExtend::ShopItemGroupsName, "ConfShopItemGroups", groups.bytes());
        b.Add(ConfShopListEx::ShopListName, "ConfShopList", lists.bytes());
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        // Init follows the write, since the container has to be at the config path before the
        // manager loads it.
        XmlConfigManager::GetInstance()->Init();
    }
};

TEST_F(ShopConfigLookupTest, ShopItemInfoOfTheFirstGroupWithOffers) {
    EXPECT_EQ(ConfShopItemGroupsExtend::GetConfShopItemInfo(100, 7), nullptr);  // no entity
    WriteEntities();
    struct Case {
        std::int32_t item, shop, goods;  // 0: nothing
    };
    const Case cases[] = {
        {100, 7, 71}, {100, 8, 81},  // first offer of the shop
        {100, 9, 71},                // not in the first group with offers: its first row
        {100, 0, 71}, {200, 3, 31}, {200, 4, 31}, {300, 7, 0},
    };
    // Item 100 with shop 9 shows the fallback: offer 91 sits in the third group, but the second
    // group already has offers and answers with its first row, 71.
    for (const Case& c : cases) {
        const ConfShopItemInfo* info = ConfShopItemGroupsExtend::GetConfShopItemInfo(c.item, c.shop);
        EXPECT_EQ(info ? info->good_id() : 0, c.goods) << c.item << "/" << c.shop;
    }
}

TEST_F(ShopConfigLookupTest, TheEasyShopReadsTheItemGroupsOnceTheyExistAndKeepsThem) {
    EasyShopManager* easy = EasyShopManager::GetInstance();
    EXPECT_EQ(easy->easyShopConfig(), nullptr);  // no entity yet: not kept as none
    WriteEntities();
    const ConfShopItemGroups* config = easy->easyShopConfig();
    ASSERT_NE(config, nullptr);
    // Four rows, so the group without offers stays in the raw list; passing it over is the
    // lookup's work.
    ASSERT_EQ(config->group_list().size(), 4u);
    EXPECT_EQ(config->group_list()[3].item_id(), 200);
    EXPECT_EQ(easy->easyShopConfig(), config);
}

TEST_F(ShopConfigLookupTest, ShopListsByIdFirstMatch) {
    EXPECT_EQ(ConfShopListEx::GetShopListInfoById(5), nullptr);  // no entity
    WriteEntities();
    ASSERT_TRUE(ConfShopListEx::GetConfShopList());
    const ConfShopListInfo* info = ConfShopListEx::GetShopListInfoById(5);
    ASSERT_TRUE(info);
    const auto* tabs = ConfShopListEx::GetConfShopIdInfoListById(5);
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->size(), 2u);
    EXPECT_EQ((*tabs)[0].shop_id(), 51);
    EXPECT_EQ((*tabs)[1].shop_id(), 52);
    const auto* bottom = ConfShopListEx::GetConfShopBottomInfoById(5);
    ASSERT_TRUE(bottom);
    ASSERT_EQ(bottom->size(), 1u);
    EXPECT_EQ((*bottom)[0].name(), "buy");
    EXPECT_EQ((*bottom)[0].handle_type(), 0);  // omitted: names no member

    // A known list without tabs gives an empty list, while the unknown id 7 gives null, so callers
    // can tell the two apart.
    ASSERT_TRUE(ConfShopListEx::GetConfShopIdInfoListById(6));
    EXPECT_TRUE(ConfShopListEx::GetConfShopIdInfoListById(6)->empty());
    EXPECT_EQ(ConfShopListEx::GetShopListInfoById(7), nullptr);
    EXPECT_EQ(ConfShopListEx::GetConfShopIdInfoListById(7), nullptr);
    EXPECT_EQ(ConfShopListEx::GetConfShopBottomInfoById(7), nullptr);
}

}  // namespace
}  // namespace zt
