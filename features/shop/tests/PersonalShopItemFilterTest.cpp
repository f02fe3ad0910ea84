/*
 * Builds ten item rows, reads them back through the configuration manager as shop details, and
 * checks sorting and filtering on that one list. SetUp runs before each test, so both start from
 * the same sorted items. The filter is expected to keep the order it is given, so the expected ids
 * of a filter case are the full sorted order with entries left out. Changing a row therefore
 * shifts expectations in both tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/shop/CPersonalShopItemDetail.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

// The buy view's item list: details read from item rows, their order, and
// the occupation, class, level and in-stock filters.
namespace zt {
namespace {

using Ids = std::vector<std::int32_t>;

Ids TplIds(const std::vector<CPersonalShopItemDetail>& items) {
    Ids ids;
    for (const auto& item : items) ids.push_back(item.tplId);
    return ids;
}

class PersonalShopItemFilterTest : public testing::DataRootTest {
protected:
    // Ten templates: (id, occupations text, level, class, listings on sale).
    void SetUp() override {
        struct Row {
            int id;
            const char* occupations;
            int level, itemClass, saleNum;
        } const rows[] = {
            {1, "1000", 20, 3, 2}, {2, "100", 20, 3, 0}, {3, "1110", 40, 2, 1}, {4, "10", 10, 1, 5},
            {5, "1000", 20, 3, 1}, {6, "", 1, 6, 0},     {7, "11", 60, 4, 3},   {8, "1000", 20, 4, 0},
            {9, "xyz", 30, 3, 4},  {10, "1111", 15, 3, 1},
        };
        testing::ItemFixtureBuilder builder;
        for (const Row& r : rows)
            builder.Item({.id = r.id, .family = 1, .itemClass = r.itemClass, .level = r.level, .occupations = r.occupations});
        builder.Install();
        // Install comes first because ReadBasics is handed the sheet the manager finds by id. The
        // sale count is set by hand, as the row built above has no such field.
        for (const Row& r : rows) {
            CPersonalShopItemDetail item;
            item.tplId = r.id;
            item.saleNum = r.saleNum;
            item.ReadBasics(XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(r.id));
            items.push_back(item);
        }
        std::sort(items.begin(), items.end(), CPersonalShopItemDetail::Before);
    }
    std::vector<CPersonalShopItemDetail> items;
};

// Stock counts only as some or none: 5 with one listing precedes 1 with two, because level, class
// and mask tie and the higher id wins. Template 8, level 20 but unsold, falls behind 4 at level
// 10.
TEST_F(PersonalShopItemFilterTest, ItemsSortInStockFirstThenLevelClassMaskAndTemplateDescending) {
    EXPECT_EQ(TplIds(items), (Ids{7, 3, 9, 5, 1, 10, 4, 8, 2, 6}));
    // The id must be one of the ten templates, since the result of the search is dereferenced
    // directly.
    const auto mask = [&](int id) {
        return std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.tplId == id; })->occupationMask;
    };
    EXPECT_EQ(mask(1), 8u);
    EXPECT_EQ(mask(9), 0u) << "no base-2 text";
    EXPECT_EQ(mask(6), 0u);
}

TEST_F(PersonalShopItemFilterTest, FiltersKeepOnlyWhatMatchesEveryActiveOne) {
    // Fields left out of a case filter nothing. Level bounds are inclusive: 15 to 20 keeps 10 at
    // level 15 and 5 at level 20. A bit set in no mask, such as 5 or 40, gives an empty list.
    struct Case {
        PersonalShopItemFilter filter;
        Ids expected;
    } const cases[] = {
        {{}, {7, 3, 9, 5, 1, 10, 4, 8, 2, 6}},
        {{.occupationFilter = 3}, {3, 5, 1, 10, 8}},  // bit 3: 1000 kept, 100 dropped
        {{.occupationFilter = 2}, {3, 10, 2}},
        {{.occupationFilter = 40}, {}},
        {{.classFilter = 3}, {9, 5, 1, 10, 2}},
        {{.levelMin = 15, .levelMax = 20}, {5, 1, 10, 8, 2}},
        {{.occupationFilter = 3, .classFilter = 3, .levelMin = 1, .levelMax = 20}, {5, 1, 10}},
        {{.occupationFilter = 3, .classFilter = 3, .levelMin = 1, .levelMax = 20, .onlyInStock = true}, {5, 1, 10}},
        {{.classFilter = 4, .onlyInStock = true}, {7}},
        {{.occupationFilter = 5, .classFilter = 3, .levelMin = 0, .levelMax = 50}, {}},
        {{.levelMin = 0, .levelMax = 1000}, {7, 3, 9, 5, 1, 10, 4, 8, 2, 6}},  // 1000: no level filter
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TplIds(cases[i].filter.Apply(items)), cases[i].expected);
    }
}

}  // namespace
}  // namespace zt
