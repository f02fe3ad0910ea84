/*
 * Checks how currency balances are stored, announced, formatted and weighed against costs.
 * Balances enter CurrencyDataMgr through a player data record in which a negative amount means no
 * change; ConsumeManager and ItemUtils then judge cost texts that mix currencies with bag items.
 * Each test installs its item configuration first, since currency types, exchange rates and
 * messages are looked up there. Event logs are cleared after the preparing steps, so that only the
 * step under test is counted.
 */
#include <gtest/gtest.h>

#include "features/guild/GuildController.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "protocol/records/item.pb.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/LogRecorder.h"
#include "ui/DialogBoxManager.h"

namespace zt {
namespace {

using namespace bagtest;

// Template ids. Soul star 6 uses 230 both as its id and as its type, while the guild fund is
// template 9 of type 217.
constexpr int SilverId = 1, YuanBaoId = 2, SilverBindId = 3, YuanBaoBindId = 4, SoulStar6 = 230, GuildFund = 9;

// Returned before it is installed, so a test can still add exchange rates or message codes to it.
testing::ItemFixtureBuilder Currencies() {
    testing::ItemFixtureBuilder items = StandardItems();
    items.Item({.id = SilverId, .type = 202, .icon = "silver", .iconAtlas = "money"})
        .Item({.id = YuanBaoId, .type = 203, .icon = "yb", .iconAtlas = "money"})
        .Item({.id = SilverBindId, .type = 206, .icon = "bsilver", .iconAtlas = "money"})
        .Item({.id = YuanBaoBindId, .type = 207, .icon = "byb", .iconAtlas = "money"})
        .Item({.id = SoulStar6, .type = 230, .name = "sixth star"})
        .Item({.id = GuildFund, .type = 217})
        .Group({.id = SoulStar6, .type = 230});
    return items;
}

// The base for partial updates: a test sets just the amounts that should change. The tests that
// compare the whole event order also set the title power to -1 themselves.
pb::PBPlayerNumericalData Numbers() {
    pb::PBPlayerNumericalData data;
    return data;  // fields 1 to 10 read -1: unchanged
}

class CurrencyTest : public testing::DataRootTest {
protected:
    // Fetches the manager only; every test calls Install itself, because the exchange rates differ
    // between them.
    void SetUp() override { money = Singleton<CurrencyDataMgr>::GetInstance(); }
    // The two swap texts are found by the keys that the exchange rows name. In them {0} takes the
    // bound part and {1} the part paid in the other currency.
    void Install(testing::ItemFixtureBuilder items) {
        items.Install();
        StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(0, CurrencyDataMgr::TenThousandKey, "{0} wan");
        texts->AddStaticString(0, "silver_swap", "swap silver {0} for {1}");
        texts->AddStaticString(0, "yuanbao_swap", "swap yuanbao {0} for {1}");
    }
    // Overwrites all four balances; a 0 is stored as 0, and only a negative amount would leave the
    // old one.
    void Have(std::int64_t silver, std::int64_t silverBind, std::int32_t yuanbao, std::int32_t yuanbaoBind) {
        pb::PBPlayerNumericalData data = Numbers();
        data.set_silver(silver);
        data.set_silver_bind(silverBind);
        data.set_yuanbao(yuanbao);
        data.set_yuanbao_bind(yuanbaoBind);
        money->UpdatePlayerCurrencyData(&data, true, 0);
    }

    CurrencyDataMgr* money = nullptr;
    // In the checks below, 28 carries a gain, 39 a change of the balances, 8611 and 8610 a soul
    // star slot, and 107 a message text.
    EventLog events{{28, 39, 8610, 8611, 5027, 1613, 9003, 107}};
};

TEST_F(CurrencyTest, ASilverGainIsAnnouncedWithItsReasonThenTheChange) {
    Install(Currencies());
    Have(100, 0, 0, 0);
    events.log.clear();
    pb::PBPlayerNumericalData data = Numbers();
    data.set_silver(150);
    data.set_title_power(-1);
    money->UpdatePlayerCurrencyData(&data, false, 5);
    EXPECT_EQ(money->Silver(), 150);
    EXPECT_EQ(events.Ids(), (std::vector<int>{28, 39, 39}));
    // The second argument is the gain, 150 - 100 = 50, and the third is the reason passed to the
    // update.
    EXPECT_EQ(events.Of(28).front().args, (std::vector<std::string>{"4", "50", "5"}));

    // The same record is sent again with silver at -1, so the stored 150 stays and no gain is
    // announced.
    events.log.clear();
    data.set_silver(-1);
    money->UpdatePlayerCurrencyData(&data, false, 5);
    EXPECT_EQ(money->Silver(), 150) << "a negative field means no change";
    EXPECT_TRUE(events.Of(28).empty());
}

TEST_F(CurrencyTest, ASoulStarSlotChangeRaisesItsGainAndBothSlotEvents) {
    Install(Currencies());
    pb::PBPlayerNumericalData data = Numbers();
    data.set_title_power(-1);
    // The entry lives inside the record, so changing its value later changes what the next update
    // sends.
    auto* entry = data.add_numerical();
    entry->set_numerical_type(230);
    entry->set_numerical_value(5);
    // Stores 5 as the starting value, so the next update with the same record brings nothing new
    // for the slot.
    money->UpdatePlayerCurrencyData(&data, true, 0);
    events.log.clear();
    money->UpdatePlayerCurrencyData(&data, false, 0);
    EXPECT_EQ(events.Ids(), (std::vector<int>{39, 39})) << "the same value raises nothing for the slot";
    events.log.clear();
    entry->set_numerical_value(7);
    money->UpdatePlayerCurrencyData(&data, false, 0);
    // The slot's gain and its two events come between the two change events, in this fixed order.
    EXPECT_EQ(events.Ids(), (std::vector<int>{39, 28, 8611, 8610, 39}));
    // The gain is 7 - 5 = 2. With a reason of 0 the third argument is left out, unlike the silver
    // gain with reason 5.
    EXPECT_EQ(events.Of(28).front().args, (std::vector<std::string>{"23", "2"}));
    // Type 230 belongs to slot 6, and both slot events name the slot, not the type.
    EXPECT_EQ(events.Of(8611).front().args, (std::vector<std::string>{"6"}));
    EXPECT_EQ(events.Of(8610).front().args, (std::vector<std::string>{"6"}));
    EXPECT_EQ(money->GetSoulStarNumerical(6), 7);
}

TEST_F(CurrencyTest, AGainBeyondThirtyTwoBitsIsAnnouncedAsTheLargestOne) {
    Install(Currencies());
    Have(0, 0, 0, 0);
    events.log.clear();
    pb::PBPlayerNumericalData data = Numbers();
    // The gain is 1099511627776, more than a 32-bit argument holds, so the event carries
    // 2147483647.
    data.set_silver(std::int64_t{1} << 40);
    money->UpdatePlayerCurrencyData(&data, false, 0);
    EXPECT_EQ(events.Of(28).front().args, (std::vector<std::string>{"4", std::to_string(INT32_MAX)}));
}

// The short form starts at exactly 1000000. It divides by 10000 and drops the rest, so 19999999
// becomes 1999 and is not rounded to 2000. Negative amounts stay plain, however large.
TEST_F(CurrencyTest, LargeAmountsShowInTenThousands) {
    Install(Currencies());
    EXPECT_EQ(CurrencyDataMgr::ParseCurrencyValToStr(999999), "999999");
    EXPECT_EQ(CurrencyDataMgr::ParseCurrencyValToStr(1000000), "100 wan");
    EXPECT_EQ(CurrencyDataMgr::ParseCurrencyValToStr(19999999), "1999 wan");
    EXPECT_EQ(CurrencyDataMgr::ParseCurrencyValToStr(-5000000), "-5000000");
}

// Silver is compared directly. For bound silver the missing part is converted at rate 2: a cost of
// 100 with 50 owned needs 50 * 2 = 100 silver, just covered, while 101 needs 102 and fails. For
// yuanbao the rate of 0.5 is below 1 and counts as no exchange, so only the 3 bound ones can pay.
TEST_F(CurrencyTest, EnoughChecksByKindWithTheExchangeRate) {
    Install(Currencies()
                .SilverExchange({SilverBindId, SilverId, 2.0f, "silver_swap"})
                .YuanBaoExchange({YuanBaoBindId, YuanBaoId, 0.5f, ""}));
    Have(100, 50, 10, 3);
    struct Row {
        const char* name;
        int type;
        std::int64_t amount;
        bool exchange, enough;
        std::vector<std::string> shown;
    };
    // The two bound silver rows pass false for the exchange and their missing part is still
    // converted. The guild fund and the type that is no currency fail without a message, the
    // latter even for an amount of 0.
    const Row rows[] = {
        {"silver", 202, 100, false, true, {}},
        {"silver short", 202, 101, false, false, {"code -50602"}},
        {"bound silver made up at rate 2", 206, 100, false, true, {}},
        {"bound silver one short", 206, 101, false, false, {"code -50603"}},
        {"bound yuanbao alone", 207, 3, false, true, {}},
        {"bound yuanbao at a rate that counts as nothing", 207, 4, true, false, {"code -50605"}},
        {"guild fund without a guild", 217, 1, true, false, {}},
        {"soul star short", 230, 1, true, false, {"code {0}"}},
        {"not a currency", 205, 0, true, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so its messages are not mixed with those of the row before.
        events.log.clear();
        EXPECT_EQ(money->IsEnoughCurrencyByType(row.type, row.amount, true, row.exchange), row.enough);
        std::vector<std::string> shown;
        for (const Raised& r : events.Of(107)) shown.push_back(r.args.at(0));
        if (row.type == 230) {
            ASSERT_EQ(shown.size(), 1u);  // the soul-star code has no row here: the unknown-code row names it
            EXPECT_EQ(shown[0], "code -50608");
        } else {
            EXPECT_EQ(shown, row.shown);
        }
    }
    auto guild = std::make_unique<Guild>();
    guild->SetGuildAssets(5);
    // The controller takes over the guild. The same type that failed without a guild now passes,
    // with assets equal to the amount.
    Singleton<GuildController>::GetInstance()->SetGuild(std::move(guild));
    EXPECT_TRUE(money->IsEnoughCurrencyByType(217, 5, false, false));
}

// No exchange row is installed, so 1000 silver cannot help: bound silver passes at 50 and fails at
// 51.
TEST_F(CurrencyTest, WithoutTheCurrencySectionTheBoundAmountAloneMayPay) {
    Install(Currencies());
    Have(1000, 50, 1000, 3);
    EXPECT_TRUE(money->IsEnoughCurrencyByType(206, 50, false, true));
    EXPECT_FALSE(money->IsEnoughCurrencyByType(206, 51, false, true));
    EXPECT_TRUE(money->IsEnoughCurrencyByType(207, 3, false, true));
    pb::PBPropsInfo price;
    price.set_tpl_id(SilverId);
    // The price has no amount yet; the result is 0 and no division by zero takes place.
    EXPECT_EQ(money->CouldGetMaxCount(&price), 0) << "a unit price of 0";
    price.set_item_num(300);
    // 1000 silver at 300 each buys 3, with the rest dropped.
    EXPECT_EQ(money->CouldGetMaxCount(&price), 3);
}

// A cost the bound amount covers runs its callback at once. Otherwise, when an exchange is
// allowed, a dialog opens and the callback waits for its right button.
TEST_F(CurrencyTest, TheExchangeDialogRunsItsOwnCallbackAndTheYuanBaoTextIsItsOwn) {
    Install(Currencies()
                .SilverExchange({SilverBindId, SilverId, 2.0f, "silver_swap"})
                .YuanBaoExchange({YuanBaoBindId, YuanBaoId, 1.0f, "yuanbao_swap"}));
    Have(100, 10, 100, 0);
    std::vector<int> paid;
    // Each callback leaves its own tag, so the list shows which ones ran and in what order.
    auto payer = [&](int tag) {
        return CurrencyDataMgr::ParamDelegate([&paid, tag](const runtime::BoxArray&) { paid.push_back(tag); });
    };
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    money->CostCurrency(SilverBindId, 20, true, payer(1), {});
    // Ten of the 20 are covered by bound silver, and the ten missing ones cost 10 * 2 = 20 silver.
    EXPECT_EQ(dialogs->strMessageInfo(), "swap silver [icon bsilver]10 for [icon silver]20");
    dialogs->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(paid, (std::vector<int>{1}));
    money->CostCurrency(SilverBindId, 5, true, payer(3), {});  // covered: paid at once
    EXPECT_EQ(paid, (std::vector<int>{1, 3}));
    // One dialog at a time: a second request replaces the first, whose callback never runs.
    money->CostCurrency(SilverBindId, 20, true, payer(4), {});
    money->CostCurrency(YuanBaoBindId, 30, true, payer(2), {});
    // With no bound yuanbao the full 30 are missing, and at rate 1 they cost 30 yuanbao.
    EXPECT_EQ(dialogs->strMessageInfo(), "swap yuanbao [icon byb]0 for [icon yb]30");
    dialogs->TriggerFun(DialogBoxManager::Right);
    // Tag 4 is absent: its dialog was replaced before it was confirmed.
    EXPECT_EQ(paid, (std::vector<int>{1, 3, 2}));
    dialogs->Clear();
    money->CostCurrency(YuanBaoBindId, 30, false, payer(4), {});
    EXPECT_EQ(paid.size(), 3u) << "no exchange allowed: nothing";
}

// Bound yuanbao is short, 3 of 10, and 100 yuanbao lie ready, but at rate 0.5 neither the callback
// runs nor a dialog opens.
TEST_F(CurrencyTest, ARateBelowOneIsNoExchangeForTheCostEither) {
    Install(Currencies().YuanBaoExchange({YuanBaoBindId, YuanBaoId, 0.5f, "yuanbao_swap"}));
    Have(0, 0, 100, 3);
    int paid = 0;
    money->CostCurrency(YuanBaoBindId, 10, true, CurrencyDataMgr::ParamDelegate([&](const runtime::BoxArray&) { ++paid; }), {});
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Singleton<DialogBoxManager>::GetInstance()->currentType(), DialogBoxManager::None);
}

// An entry is an id and a count, with an optional tag between them. Empty pieces between
// separators are skipped silently; a malformed entry is dropped with one logged error, and the
// others are kept.
TEST_F(CurrencyTest, CostTextsParseTheirEntriesAndSkipMalformedOnes) {
    Install(Currencies());
    testing::LogRecorder log;
    struct Row {
        const char* text;
        std::vector<std::pair<int, int>> entries;
        std::vector<std::string> tags;
        int errors;
    };
    // The escaped bytes are the full-width semicolon, which separates entries like the plain one.
    // That literal is split in two because a hex escape would otherwise take the following 3 as
    // another digit. Spaces around numbers are ignored, and a count too large for 32 bits makes
    // its entry malformed.
    const Row rows[] = {
        {"1,2;3,4", {{1, 2}, {3, 4}}, {"", ""}, 0},
        {"1,2;3,4;", {{1, 2}, {3, 4}}, {"", ""}, 0},
        {"1,2;;3,4", {{1, 2}, {3, 4}}, {"", ""}, 0},
        {"1,2\xEF\xBC\x9B" "3,4", {{1, 2}, {3, 4}}, {"", ""}, 0},
        {"5,bonus,6", {{5, 6}}, {"bonus"}, 0},
        {" +7 , -3 ", {{7, -3}}, {""}, 0},
        {"1,2;x,4;5,6", {{1, 2}, {5, 6}}, {"", ""}, 1},
        {"9;1,2", {{1, 2}}, {""}, 1},
        {"1,99999999999", {}, {}, 1},
        // One sign at most, on the id and on the count.
        {"+5,3;-5,3", {{5, 3}, {-5, 3}}, {"", ""}, 0},
        {"+-5,3;1,2", {{1, 2}}, {""}, 1},
        {"-+5,3", {}, {}, 1},
        {"++5,3", {}, {}, 1},
        {"5,+-3", {}, {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The log keeps counting over the whole loop, so each row checks the difference.
        const int before = log.Errors("ConsumeManager");
        const auto list = ConsumeManager::GetConsumeInfoList(row.text);
        // A text with nothing but bad entries still gives a list, an empty one. Only an empty text
        // gives none, as checked after the loop.
        ASSERT_TRUE(list.has_value());
        std::vector<std::pair<int, int>> entries;
        std::vector<std::string> tags;
        for (const ConsumeInfo& info : *list) {
            entries.emplace_back(info.itemId, info.count);
            // A missing tag is written as an empty string to compare it with the row.
            tags.push_back(info.tag.value_or(""));
        }
        EXPECT_EQ(entries, row.entries);
        EXPECT_EQ(tags, row.tags);
        EXPECT_EQ(log.Errors("ConsumeManager") - before, row.errors);
    }
    EXPECT_FALSE(ConsumeManager::GetConsumeInfoList("").has_value());
    EXPECT_FALSE(ConsumeManager::GetPBPropLists("").has_value());
    // An empty cost counts as paid.
    EXPECT_TRUE(ConsumeManager::IsConsumeItemFull("", true, true));
    const auto props = ConsumeManager::GetPBPropLists("1,2;3,4");
    ASSERT_TRUE(props.has_value());
    EXPECT_EQ(props->props_list(1).tpl_id(), 3);
    EXPECT_EQ(props->props_list(1).item_num(), 4);
}

TEST_F(CurrencyTest, AConsumeCheckStopsAtTheFirstShortageWithAtMostOneMessage) {
    Install(Currencies());
    Have(10, 0, 0, 0);
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Potion, 2);
    events.log.clear();
    // Two potions are owned and three asked, so the check ends at the first entry. The silver,
    // also short with 10 of 50, is never reached and sends no message.
    EXPECT_FALSE(ConsumeManager::IsConsumeItemFull("2001,3;1,50", true, false)) << "the potion is short: silent";
    EXPECT_TRUE(events.Of(107).empty());
    // Silver comes first this time and is short, which gives the one message; the entries behind
    // it are not looked at.
    EXPECT_FALSE(ConsumeManager::IsConsumeItemFull("1,50;202,5;2001,1", true, false));
    EXPECT_EQ(events.Of(107).size(), 1u);
    // Both entries ask for exactly what is owned, which is enough.
    EXPECT_TRUE(ConsumeManager::IsConsumeItemFull("2001,2;1,10", true, false));
    EXPECT_FALSE(ConsumeManager::IsConsumeItemFull("777,1", true, false)) << "a template without a row";
    // The entry without a row is passed over, and the first one of type 202 decides: the result is
    // 4, not the sum 13.
    EXPECT_EQ(ConsumeManager::GetSpecialTypeCost("777,1;1,4;1,9", 202), 4);
    // Starts as true, so that the shortage, 50 asked with 10 owned, is seen to clear it.
    bool enough = true;
    ConsumeInfo silver{SilverId, std::nullopt, 50};
    EXPECT_EQ(ConsumeManager::GetCurrencyDataString(&silver, enough), "[ff0000][icon size=30x30 atlas=money]50");
    EXPECT_FALSE(enough);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

using namespace bagtest;

class ItemUtilsTest : public testing::DataRootTest {};

TEST_F(ItemUtilsTest, ACostIsCheckedInTheBagOrAsACurrencyAndAShortageLeadsToMore) {
    // The message row has a {0} that takes the short item's template id, which gives "code -50504
    // 2001". The other codes used here need no row of their own.
    Currencies().MsgCode(-50504, "code -50504 {0}").Install();
    Singleton<PackDataManager>::GetInstance()->SetItemCount(Potion, 2);
    EventLog events{{107, ItemUtils::ShortCutBuyEvent}};
    auto* tips = Singleton<ItemTipsManager>::GetInstance();
    EXPECT_TRUE(ItemUtils::IsConsumeEnough(Potion, 2, true, true));
    // One potion short: the message is shown, and the tips for the potion are requested.
    EXPECT_FALSE(ItemUtils::IsConsumeEnough(Potion, 3, true, true));
    EXPECT_EQ(events.Of(107).front().args, (std::vector<std::string>{"code -50504 2001"}));
    EXPECT_EQ(tips->requests().back(), (ItemTipsManager::TipsRequest{Potion, false, true, false, false}));

    events.log.clear();
    // Starts at a value that is no result, so the check proves it was written.
    std::int32_t lack = -1;
    // The first entry is covered by the two potions. Silver is the first shortage and is reported
    // through the last argument, and the potion entry behind it is not reached.
    EXPECT_FALSE(ItemUtils::IsConsumeEnough("2001,1;1,5;2001,9", true, lack));
    EXPECT_EQ(lack, SilverId);
    EXPECT_EQ(events.Of(107).size(), 1u) << "the silver shortage only";
    // With these flags the shortage raises the quick purchase event, which names the template, in
    // place of the message checked above.
    EXPECT_FALSE(ItemUtils::IsConsumeEnough("2001,9", false, false, true));
    EXPECT_EQ(events.Of(ItemUtils::ShortCutBuyEvent).front().args, (std::vector<std::string>{"", "2001"}));
    // An empty cost is paid, and the missing id left from the call above is reset to 0.
    EXPECT_TRUE(ItemUtils::IsConsumeEnough("", true, lack));
    EXPECT_EQ(lack, 0);

    std::int64_t amount = -1;
    ConsumeInfo silver{SilverId, std::nullopt, 1}, potion{Potion, std::nullopt, 1};
    EXPECT_TRUE(ItemUtils::IsCurrencyConsume(&silver, amount));
    // No balance was loaded in this test, so the amount owned is written as 0.
    EXPECT_EQ(amount, 0);
    EXPECT_FALSE(ItemUtils::IsCurrencyConsume(&potion, amount));
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

using namespace bagtest;

class CurrencyLabelTest : public testing::DataRootTest {};

TEST_F(CurrencyLabelTest, LabelsShowTheIconAndTheAmountRedWhenShort) {
    Currencies().Install();
    auto* money = Singleton<CurrencyDataMgr>::GetInstance();
    // The arguments after the template are the cost and the amount owned. With 4 of 5 the red
    // colour tag precedes the number, and with exactly 5 it is left out.
    EXPECT_EQ(CurrencyDataMgr::GetCurrencyRichLabel(SilverId, 5, 4, 20), "[icon size=20x20 atlas=money][ff0000]5");
    EXPECT_EQ(CurrencyDataMgr::GetCurrencyRichLabel(SilverId, 5, 5, 20), "[icon size=20x20 atlas=money]5");
    EXPECT_EQ(CurrencyDataMgr::GetCurrencyRichLabel(SoulStar6, 5, 9, 20), "") << "no soul stars in the owned form";
    EXPECT_EQ(money->GetCurrencyRichLabel(Potion, 1, false, 30), "") << "not a currency";
    EXPECT_EQ(CurrencyDataMgr::GetMoneyRichLabel(nullptr, 30), "");

    std::int64_t used = -1, needed = -1;
    // The bound amount of 10 covers the cost of 10, so no exchange is worked out.
    EXPECT_TRUE(CurrencyDataMgr::AllowExchagne(10, 0, 10, used, needed, true, 2.0f));
    EXPECT_EQ(used, -1) << "covered: the outputs stay";
    // Ten bound units leave 5 of the 15 missing, and 5 * 2 = 10 of the other currency, exactly
    // what is owned, make them up.
    EXPECT_TRUE(CurrencyDataMgr::AllowExchagne(10, 10, 15, used, needed, true, 2.0f));
    EXPECT_EQ((std::pair{used, needed}), (std::pair<std::int64_t, std::int64_t>{10, 10}));
    EXPECT_FALSE(CurrencyDataMgr::AllowExchagne(10, 100, 15, used, needed, true, 0.5f)) << "no exchange below 1";
    // The rate would do and there is plenty to convert, but the flag before it forbids the
    // exchange.
    EXPECT_FALSE(CurrencyDataMgr::AllowExchagne(10, 100, 15, used, needed, false, 2.0f));
}

}  // namespace
}  // namespace zt
