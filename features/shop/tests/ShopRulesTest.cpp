/*
 * These rules are checked without a server: shop messages are built in memory and handed to the
 * manager, and the results are compared with tables. The fixture installs items, shop lists and
 * texts, because cost types depend on item rows and the limit and time texts on templates.
 * HaveSilver and CurrentShop then set the shared state, the owned silver and the selected shop,
 * that the purchase count and time rules read. State set by one row stays until the next row
 * replaces it.
 */
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "platform/runtime/DateTime.h"
#include "protocol/records/player.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// What a goods costs, how many may be bought, and the limit, condition and time texts.
namespace zt {
namespace {

using namespace shoptest;
using testing::GoodsSpec;
using testing::MakeGoods;
using testing::MakeShop;

class ShopRulesTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items = ShopItems();
        // The shop lists join the same builder before Install, so items and shops are installed
        // together.
        ShopLists().AddTo(items);
        items.Install();
        InstallTexts();
    }
    // The clock provider is static, so a fixed time left in place would reach the tests that run
    // afterwards.
    void TearDown() override { runtime::DateTime::SetNowProviderForTest(nullptr); }
    static void HaveSilver(std::int64_t silver) {
        pb::PBPlayerNumericalData data;
        data.set_silver(silver);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    // The current shop, whose first goods sets the kind of cost.
    static void CurrentShop(const std::vector<GoodsSpec>& goods, std::int64_t buyStart = 0, std::int64_t end = 0) {
        // The shop is selected first and then filled under the same id, so that GetSelectShopInfo
        // finds the shop just built.
        Shops()->SetCurShopId(MallShop);
        const pb::PBMsgShop shop = MakeShop(MallShop, goods, 0, buyStart, end);
        Shops()->InitShop(&shop);
    }
};

TEST_F(ShopRulesTest, TheFirstConfiguredCostEntryDecidesTheCostType) {
    // Type 1 is one of the four moneys, 2 the points currency, 3 another item, and 4 no readable
    // cost. The item id is handed out for type 2 and is 0 in the other rows. With a gem listed
    // before silver the result is 3, as the first entry with an item row decides.
    struct Case {
        std::vector<std::pair<std::int32_t, std::int32_t>> cost;
        int type;
        std::int32_t item;
    } const cases[] = {
        {{{Silver, 5}}, 1, 0},         {{{YuanBao, 5}}, 1, 0},     {{{SilverBind, 1}}, 1, 0},
        {{{YuanBaoBind, 1}}, 1, 0},    {{{Points, 3}}, 2, Points}, {{{Gem, 1}, {Silver, 9}}, 3, 0},
        {{{Unconfigured, 1}, {Silver, 9}}, 1, 0},  // an item without a row is passed over
        {{{Unconfigured, 1}}, 4, 0},   {{}, 4, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1, so a call that left the output untouched would fail the comparison with 0.
        std::int32_t item = -1;
        const pb::PBMsgShopGoods goods = MakeGoods({.id = 1, .cost = c.cost});
        EXPECT_EQ(ShopDataManager::GetGoodCostType(&goods, item), c.type)
            << c.cost.size() << " entries, first " << (c.cost.empty() ? 0 : c.cost[0].first);
        EXPECT_EQ(item, c.item);
    }
    pb::PBMsgShopGoods noConsume;
    std::int32_t item = 0;
    EXPECT_EQ(ShopDataManager::GetGoodCostType(&noConsume, item), 4);
    EXPECT_EQ(ShopDataManager::GetGoodCostType(nullptr, item), 4);
    EXPECT_EQ(ShopInfo(MakeShop(1, {})).GetCostType(item), 4) << "a shop without goods";
}

TEST_F(ShopRulesTest, PurchaseCountsFollowTheLimitAndTheCurrentShopsCurrency) {
    // The result is the smaller of the limit and what the silver pays for, with 99 as the ceiling.
    // Silver 25 at a price of 10 pays for 2, below the limit of 5, so 2. Silver 10000 pays for
    // 1000, so without a limit 99 is left. Owned money counts when the current shop's first goods
    // is priced in a money; with a gem or an unreadable cost there it is ignored.
    struct Case {
        std::vector<std::pair<std::int32_t, std::int32_t>> shopCost;  // the current shop's first goods
        std::int32_t buyLimit;
        std::vector<std::pair<std::int32_t, std::int32_t>> cost;
        std::int64_t silver;
        int withoutCurrency, limit;
    } const cases[] = {
        {{{Silver, 1}}, -1, {{Silver, 10}}, 10000, 99, 99},  // no limit: 99 at a time
        {{{Silver, 1}}, 0, {{Silver, 10}}, 10000, 0, 0},
        {{{Silver, 1}}, 5, {{Silver, 10}}, 10000, 5, 5},     // the limit below what the silver pays for
        {{{Silver, 1}}, 5, {{Silver, 10}}, 25, 5, 2},        // the silver pays for two
        {{{Silver, 1}}, -1, {{Silver, 10}}, 0, 99, 0},
        {{{Gem, 1}}, -1, {{Silver, 10}}, 0, 99, 99},         // an exchange shop: 99 whatever is owned
        {{{Unconfigured, 1}}, -1, {{Silver, 10}}, 0, 99, 99},  // a shop without a readable cost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buyLimit);
        HaveSilver(c.silver);
        CurrentShop({{.id = 1, .cost = c.shopCost}});
        const pb::PBMsgShopGoods goods = MakeGoods({.id = 2, .cost = c.cost, .buyLimit = c.buyLimit});
        EXPECT_EQ(ShopDataManager::GetBuyLimitNumWithoutCurrencyLimit(c.buyLimit), c.withoutCurrency);
        EXPECT_EQ(Shops()->GetBuyLimitNum(c.buyLimit, &goods.consume()), c.limit);
    }
    // Shop 999 is selected but was not filled, so no cost type is known and the count falls back
    // to 99.
    Shops()->SetCurShopId(999);
    const pb::PBMsgShopGoods goods = MakeGoods({.id = 2, .cost = {{Silver, 10}}});
    EXPECT_EQ(Shops()->GetCouldBuyNum(&goods.consume()), 99) << "a shop never received";
    EXPECT_EQ(Shops()->GetCouldBuyNum(nullptr), 99);
}

TEST_F(ShopRulesTest, AConditionTextStandsInsteadOfTheLimitText) {
    // The level condition is judged against the player's own entity, so one is added here and
    // given level 30.
    pb::PBEntity record;
    record.set_entity_id(1);
    record.mutable_player_main_data()->set_role_id(77);
    // Merely touching the field makes the position present in the record, with default
    // coordinates.
    record.mutable_position();
    auto* user = dynamic_cast<UserEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record));
    ASSERT_NE(user, nullptr);
    user->get_Attributes()->set_level(30);
    // A condition pairs a kind with a value. Kind 1 compares the level: 30 is below 50, so the
    // condition text appears, and 30 reaches 10, so nothing does. Any condition suppresses the
    // limit text, which is why a limit of 5 shows "5 left" in the row without one alone.
    struct Case {
        std::int32_t buyLimit;
        std::optional<std::pair<std::int32_t, std::int32_t>> condition;
        const char* text;
    } const cases[] = {
        {-1, std::nullopt, ""},
        {0, std::nullopt, "[ff0000]sold out[-]"},
        {5, std::nullopt, "5 left"},
        {0, std::pair{1, 50}, "[ff0000]level 50"},  // unmet: the condition, not the sold-out text
        {5, std::pair{1, 10}, ""},                  // met: nothing, even with a limit
        {5, std::pair{2, 10}, ""},                  // a condition kind without a text
    };
    for (const Case& c : cases) {
        const pb::PBMsgShopGoods goods = MakeGoods({.id = 1, .buyLimit = c.buyLimit, .condition = c.condition});
        EXPECT_EQ(ShopDataManager::GetGoodLimitInfo(&goods), c.text) << c.buyLimit;
    }
    EXPECT_EQ(ShopDataManager::GetGoodLimitInfo(nullptr), "");
}

TEST_F(ShopRulesTest, TimeTextsCountDownToTheOpeningOrTheClose) {
    constexpr std::int64_t Base = 1700000000;
    TimeManager::setServerTime(0);
    // The device clock stands half a second after the server's `Base`.
    const std::int64_t now = TimeManager::ConvertServerTime2ClientTime(Base).Ticks() + runtime::TimeSpan::TicksPerSecond / 2;
    runtime::DateTime::SetNowProviderForTest([now] { return now; });
    // The half second shows in the results: 3724 seconds ahead leaves 3723.5, or 01:02:03.5, and
    // 93601 leaves 93600.5, which is one day, two hours and a half second. Before the opening the
    // countdown runs to it, afterwards to the close. An end of 0 means no window, even with an
    // opening ahead.
    struct Case {
        std::int64_t buyStart, end;
        const char* countdown;
    } const cases[] = {
        {Base + 3724, Base + 9000, "BuyOpenCountDown(01:02:03.5000000)"},
        {Base - 10, Base + 93601, "ShopCloseCountDown(1.02:00:00.5000000)"},
        {Base - 10, Base - 1, ""},  // closed
        {Base + 3724, 0, ""},       // no time window
    };
    for (const Case& c : cases) {
        CurrentShop({{.id = 1}}, c.buyStart, c.end);
        EXPECT_EQ(Shops()->GetSelectShopInfo()->GetTimeInfo(), c.countdown) << c.end;
        // The range text depends on the end alone: a shop already closed still has one, though its
        // countdown is empty.
        EXPECT_EQ(Shops()->GetSelectShopInfo()->GetLimitTimeRange().empty(), c.end == 0);
    }
    EXPECT_EQ(ShopInfo::GetShowTimeInfo(runtime::DateTime(2026, 3, 4, 5, 6, 7)), "2026-03-04 05:06:07");
}

TEST_F(ShopRulesTest, TimeSpansAreWrittenAsTheRuntimeWritesThem) {
    using runtime::TimeSpan;
    // One argument means ticks of 100 nanoseconds, three mean hours, minutes and seconds, and four
    // put days in front. Days appear when there are any, and the fraction has seven digits or is
    // left out when zero.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(1, 2, 3) + TimeSpan::FromMilliseconds(500), "01:02:03.5000000"},
        {TimeSpan(1, 2, 0, 0), "1.02:00:00"},
        {TimeSpan(0, 0, 59), "00:00:59"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(12, 0, 0, 0) + TimeSpan(3), "12.00:00:00.0000003"},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(ShopInfo::GetTimeInfo(span, ShopStaticType::ShopCloseCountDown),
                  std::string("ShopCloseCountDown(") + text + ")");
}

TEST_F(ShopRulesTest, GiftModeShowsOnlyGoodsThatMayBeGiven) {
    CurrentShop({{.id = 1}, {.id = 2, .canGive = true}, {.id = 3}, {.id = 4, .canGive = true}});
    ShopInfo* shop = Shops()->GetSelectShopInfo();
    EXPECT_EQ(shop->GetGoodsCount(), 4);
    EXPECT_EQ(shop->GetGoodIndex(3), 2);
    // The mode belongs to the manager, yet the shop pointer fetched earlier reports the new count
    // at once, so the filter is applied at the time of the call.
    Shops()->ChangeToGiftShop();
    EXPECT_EQ(shop->GetGoodsCount(), 2);
    // Positions are counted within the filtered goods: 2 and 4 remain, so goods 4 moves from index
    // 3 to 1.
    EXPECT_EQ(shop->GetGoodIndex(4), 1);
    // The first goods also has index 0, so the index by itself does not tell whether a goods is
    // present.
    EXPECT_EQ(shop->GetGoodIndex(3), 0) << "absent: 0";
    Shops()->LeaveGiftShop(false);
    EXPECT_EQ(shop->GetGoodsCount(), 4);
    CurrentShop({{.id = 1}, {.id = 3}});
    Shops()->ChangeToGiftShop();
    // The shop is fetched again because CurrentShop has filled the same id anew. Neither goods may
    // be given, so gift mode leaves nothing.
    EXPECT_EQ(Shops()->GetSelectShopInfo()->GetGoodsCount(), 0);
}

}  // namespace
}  // namespace zt
