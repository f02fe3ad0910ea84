/*
 * The shop manager is driven by direct calls and client events while a scripted loopback server
 * answers, and the tests compare three things: the requests the server decoded, the events pushed
 * on the client and the state the manager holds. A typical test scripts the shops, opens a list,
 * waits with Await or PumpUntil, then checks. The server keeps the requests of the whole
 * connection, so loops carry running totals instead of counting from zero. Where nothing more may
 * happen, Settle runs before the check, as an early look would pass merely because a frame was
 * still under way.
 */
#include <gtest/gtest.h>

#include "features/shop/ChargeManager.h"
#include "features/shop/ShopMsgHandler.h"
#include "testing/ScriptedNativeFacade.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "features/social/FriendMgr.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/friend.pb.h"
#include "shell/GameStates.h"
#include "testing/LogRecorder.h"
#include "ui/manager/ZtUIManager.h"

// The shop manager against the loopback server: opening a shop list and
// its shop, purchases and presents, the shortcut purchase and the gifts.
namespace zt {
namespace {

using namespace shoptest;
using Texts = std::vector<std::string>;

using ListRequest = pb::PBMsgC2SShopQueryShopListRequest;
using ShopRequest = pb::PBMsgC2SShopQueryShopRequest;
using BuyRequest = pb::PBMsgC2SShopBuyGoodsRequest;
using PresentRequest = pb::PBMsgC2SShopPresentGoodsRequest;
using GoodsRequest = pb::PBMsgC2SShopQueryGoodsInfoRequest;

class ShopMessagesTest : public ShopTest {
protected:
    // What the window does once shown: it asks for the current list.
    void OpenAndAsk(int type, int shop) {
        Shops()->OpenShopByConfShopType(type, shop, 0, "");
        Shops()->GetShopListRequest();
    }
    // Goods 11 has a limit of 3, so buying two succeeds and leaves 1, and buying two again is
    // refused. Goods 12 is the one that may be given, which the present test relies on.
    void FillMall() {
        script.SetList(MallList, {MallShop, MallShop2});
        script.SetShop(testing::MakeShop(MallShop, {{.id = 11, .dropItem = Potion, .cost = {{Silver, 10}}, .buyLimit = 3},
                                                    {.id = 12, .dropItem = Gem, .cost = {{Silver, 20}}, .canGive = true}}));
        script.SetShop(testing::MakeShop(MallShop2, {{.id = 21, .dropItem = Potion, .cost = {{Silver, 5}}}}));
    }
};

TEST_F(ShopMessagesTest, OpeningAShopListAsksForTheAskedShopOrTheFirstOpenOne) {
    // In the second row no shop is asked for, and the default 101 wins although 102 is listed
    // first. In the third row 103 is closed, and the first open shop, 102, wins although the
    // default is open too.
    struct Case {
        int askedShop;
        std::vector<std::int32_t> open;
        int refuse;
        int expected;  // 0: no shop asked for
    } const cases[] = {
        {MallShop2, {MallShop, MallShop2}, 0, MallShop2},
        {0, {MallShop2, MallShop}, 0, MallShop},  // the type's default shop
        {MallShop3, {MallShop2, MallShop}, 0, MallShop2},
        {MallShop3, {}, 0, MallShop3},  // nothing open: the selection stays
        {MallShop, {MallShop}, -52004, 0},
    };
    // Running totals over the rows, compared with the number of requests received since the
    // connection was made.
    size_t lists = 0, shops = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.askedShop);
        script.SetList(MallList, c.open);
        // Set for each row, so 0 clears a refusal; the last row's code makes the list answer fail
        // and no shop request may follow.
        script.listCode = c.refuse;
        OpenAndAsk(MallType, c.askedShop);
        const auto asked = Await<ListRequest>(pb::ID_C2S_SHOP_QUERY_SHOP_LIST_REQUEST, ++lists);
        ASSERT_EQ(asked.size(), lists);
        EXPECT_EQ(asked.back().shop_list_id(), MallList);
        if (c.expected) ++shops;
        // In the refused row the total has not grown, so this wait is met from the start. The
        // Settle after it gives an unwanted request time to show up.
        const auto shopAsks = Await<ShopRequest>(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST, shops);
        Settle();
        ASSERT_EQ(server.ReceivedWithId(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST).size(), shops) << "one shop request at most";
        if (c.expected) { EXPECT_EQ(shopAsks.back().shop_id(), c.expected); }
    }
}

TEST_F(ShopMessagesTest, AShopArrivesWithItsGoodsInViewAndAPurchaseRebindsInPlace) {
    FillMall();
    EventRecorder events({ShopDataManager::GoodsChangedEvent, ShopDataManager::GoodsBoughtEvent, 107});
    // Goods 99 is not in the shop, which sets up the check below that the selection moves to goods
    // 11.
    Shops()->OpenShopByConfShopType(MallType, MallShop, 99, "");
    Shops()->GetShopListRequest();
    ASSERT_TRUE(PumpUntil([] { return Shops()->GetShopInfo(MallShop) != nullptr; }));
    // The literal ids 9062 and 9063 are the two goods events listened to above: one arrives with
    // the shop, both after a purchase.
    ASSERT_EQ(events.ids, (std::vector<int>{9062}));
    EXPECT_EQ(*events.args[0][0].Get<bool>(), true);
    EXPECT_EQ(*events.args[0][1].Get<bool>(), true);
    EXPECT_EQ(Shops()->GoodId(), 11) << "a goods the shop lacks gives way to its first";

    events.clear();
    Shops()->BuyGood(11, 2);
    const auto bought = Await<BuyRequest>(pb::ID_C2S_SHOP_BUY_GOODS_REQUEST);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].shop_id(), MallShop);
    EXPECT_EQ(bought[0].goods_id(), 11);
    EXPECT_EQ(bought[0].goods_count(), 2);
    // Two events are expected, the bought goods first and then the change; waiting for one would
    // leave the order untested.
    ASSERT_TRUE(PumpUntil([&] { return events.ids.size() >= 2; }));
    EXPECT_EQ(events.ids, (std::vector<int>{9063, 9062}));
    // The limit was 3 and two were bought, so the server's goods comes back with 1.
    EXPECT_EQ(events.args[0][0].Get<pb::PBMsgShopGoods>()->buy_limit(), 1);
    EXPECT_EQ(*events.args[1][0].Get<bool>(), false);
    EXPECT_EQ(Shops()->GetShopInfo(MallShop)->PBShopInfo->goods(0).buy_limit(), 1) << "replaced in place";
    EXPECT_EQ(Shops()->GetShopInfo(MallShop)->PBShopInfo->goods_size(), 2);

    // Refused: the code is shown and nothing changes.
    events.clear();
    Shops()->BuyGood(11, 2);
    ASSERT_TRUE(PumpUntil([&] { return !events.Notices().empty(); }));
    // The notice alone does not prove that no goods event follows it, so the exchange is drained
    // before counting.
    Settle();
    EXPECT_EQ(events.Notices(), (Texts{"code -52004"}));
    EXPECT_EQ(events.Count(9062) + events.Count(9063), 0);
    EXPECT_EQ(Shops()->GetShopInfo(MallShop)->PBShopInfo->goods(0).buy_limit(), 1);
}

TEST_F(ShopMessagesTest, APresentGoesToTheChosenFriendAndIsAnnouncedWithTheFriendsName) {
    FillMall();
    Shops()->OpenShopByConfShopType(MallType, MallShop, 0, "");
    Shops()->GetShopListRequest();
    ASSERT_TRUE(PumpUntil([] { return Shops()->GetShopInfo(MallShop) != nullptr; }));
    // The friend list is handed straight to the friend manager, without the server. Role 501 is
    // known as Pal, while 502 stays unknown and tests a missing name.
    pb::PBMsgS2CFriendListResponse friends;
    pb::PBFriend* pal = friends.add_friend_list();
    pal->mutable_role_info()->set_role_id(501);
    pal->mutable_role_info()->set_name("Pal");
    Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&friends);

    EventRecorder events({ShopDataManager::GoodsChangedEvent, ShopDataManager::GoodsBoughtEvent, 107});
    for (int receiver : {501, 502}) {
        events.clear();
        Shops()->SelectGiftRoleId = receiver;
        Shops()->PresentToFriend(12, 1);
        // Receivers 501 and 502 double as counters: minus 500 they give 1 and 2, the number of
        // present requests the server should have by then.
        const auto sent = Await<PresentRequest>(pb::ID_C2S_SHOP_PRESENT_GOODS_REQUEST, receiver - 500);
        ASSERT_EQ(sent.size(), static_cast<size_t>(receiver - 500));
        EXPECT_EQ(sent.back().to_role_id(), receiver);
        EXPECT_EQ(sent.back().shop_id(), MallShop);
        ASSERT_TRUE(PumpUntil([&] { return !events.Notices().empty(); }));
        // The text is the template "code 51854 {0} {1}". For an unknown friend the second part is
        // empty, so the notice ends in the blank before it.
        EXPECT_EQ(events.Notices(), (Texts{receiver == 501 ? "code 51854 Gem[-] Pal" : "code 51854 Gem[-] "}));
        EXPECT_EQ(events.Count(9062) + events.Count(9063), 0) << "a present pushes no goods event";
    }
}

TEST_F(ShopMessagesTest, EventTextsOpenAShopTypeOnlyWhenEveryNumberParses) {
    EventRecorder opened({ShopDataManager::OpenShopEvent});
    // Event 10120 carries one text split at colons, 10121 a list of texts; both mean type, shop,
    // goods and opener. Blanks around a number and a sign are accepted. Whatever follows the third
    // colon stays whole, so "1:7:12:from:bag" gives the opener "from:bag". With the type alone,
    // "13" is completed to shop 131, goods 0 and an empty opener. One bad number cancels the whole
    // opening.
    struct Case {
        runtime::BoxArray args;
        int event;
        Texts expected;  // empty: nothing opened
    } const cases[] = {
        {runtime::MakeBoxArray(std::string("13")), 10120, {"502", "13", "131", "0", ""}},
        {runtime::MakeBoxArray(std::string("1:7:12:from:bag")), 10120, {"502", "1", "7", "12", "from:bag"}},
        {runtime::MakeBoxArray(std::string(" 1 :-7:+12")), 10120, {"502", "1", "-7", "12", ""}},
        {runtime::MakeBoxArray(std::string("1:x:12:from")), 10120, {}},
        {runtime::MakeBoxArray(std::string("1:7.5")), 10120, {}},
        {runtime::MakeBoxArray(std::string("")), 10120, {}},
        {runtime::MakeBoxArray(std::string("5")), 10120, {}},  // an unconfigured type
        {runtime::MakeBoxArray(Texts{"1", "7", "12", "from"}), 10121, {"502", "1", "7", "12", "from"}},
        {runtime::MakeBoxArray(Texts{"13"}), 10121, {"502", "13", "131", "0", ""}},
        {runtime::MakeBoxArray(Texts{"1", "7", "z"}), 10121, {}},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        opened.clear();
        // The result is checked without pumping a frame, so the opening event has to be pushed
        // within this call.
        Events()->PushEventArray(c.event, true, 0.0f, c.args);
        if (c.expected.empty()) {
            EXPECT_TRUE(opened.ids.empty());
            continue;
        }
        ASSERT_EQ(opened.ids.size(), 1u);
        EXPECT_EQ(*opened.args[0][0].Get<int>(), 0);
        EXPECT_EQ(*opened.args[0][1].Get<Texts>(), c.expected);
    }
    // The NPC function handler answered the last 502 by selecting the type's default shop.
    EXPECT_EQ(Shops()->ShopListId(), ExchangeList);
    EXPECT_EQ(Shops()->ShopId(), ExchangeShop);
    EXPECT_EQ(Shops()->GoodId(), 0);
}

TEST_F(ShopMessagesTest, OnlyOpeningTheChargeShopIsTracked) {
    testing::ScriptedNativeFacade native;
    EventRecorder opened({ShopDataManager::OpenShopEvent});
    // Counts the native calls that have the fixed event name and both ids in their payload, so
    // other tracking calls do not disturb the number. A match adds 1 and a mismatch 0.
    const auto tracked = [&] {
        int n = 0;
        for (const auto& call : native.CallsTo("RvTrackEvent"))
            n += call.arguments[0] == "rv_sdk_fixed_event" &&
                 call.arguments[1].find(R"("rv_track_event_pid":"50000")") != std::string::npos &&
                 call.arguments[1].find(R"("rv_track_event_gid":"50000")") != std::string::npos;
        return n;
    };
    Shops()->OpenShopByConfShopType(MallType, 0, 0, "");
    Shops()->OpenShopByConfShopType(ExchangeType, 0, 0, "");
    EXPECT_EQ(tracked(), 0);
    ChargeManager::GotoChargePanel("bag");
    EXPECT_EQ(tracked(), 1);
    // All three openings push the event; tracking is what sets the charge shop apart. Index 2 is
    // therefore the charge opening.
    ASSERT_EQ(opened.ids.size(), 3u);
    EXPECT_EQ(*opened.args[2][1].Get<Texts>(), (Texts{"502", "18", "181", "0", "bag"}));
}

TEST_F(ShopMessagesTest, ShortcutPurchaseAsksForOneGoodsAndShowsTheDialogOrTheExchangeShop) {
    script.SetShop(testing::MakeShop(MallShop, {{.id = 11, .dropItem = Potion, .cost = {{Silver, 10}}}}));
    script.SetShop(testing::MakeShop(MallShop2, {{.id = 21, .dropItem = Potion, .cost = {{Silver, 2}}},
                                                 {.id = 22, .dropItem = Token, .cost = {{Gem, 1}}}}));
    // The optional texts name a shop and then a goods. Without them the potion's first configured
    // offer is taken, shop 101 with goods 11; with "102" it is that shop's offer, 21. A lone text
    // that is no number falls back to the first offer, but a bad goods number after a valid shop
    // stops the request.
    struct Case {
        runtime::BoxArray args;
        int shop, goods;  // asked for; 0: nothing
    } const cases[] = {
        {runtime::MakeBoxArray(std::string("tips"), Potion), MallShop, 11},
        {runtime::MakeBoxArray(std::string("tips"), Potion, Texts{"102"}), MallShop2, 21},
        {runtime::MakeBoxArray(std::string("tips"), Potion, Texts{"102", "22"}), MallShop2, 22},
        {runtime::MakeBoxArray(std::string("tips"), Potion, Texts{"102", "x"}), 0, 0},
        {runtime::MakeBoxArray(std::string("tips"), Potion, Texts{"name"}), MallShop, 11},
        {runtime::MakeBoxArray(std::string("tips"), Unconfigured), 0, 0},
    };
    size_t asked = 0;
    // The test has no UI configuration, so the UI manager's log line about the missing panel
    // serves as the sign that a dialog was to be shown.
    testing::LogRecorder log;
    for (const Case& c : cases) {
        Events()->PushEventArray(ShopDataManager::ShortCutBuyEvent, true, 0.0f, c.args);
        if (c.shop) {
            ++asked;
            EXPECT_EQ(Shops()->ShopId(), c.shop) << "a purchase from the dialog goes to the asked shop";
        }
        // For rows that ask for nothing the total is already reached, and the exact count after
        // Settle is the real check.
        const auto sent = Await<GoodsRequest>(pb::ID_C2S_SHOP_QUERY_GOODS_INFO_REQUEST, asked);
        Settle();
        ASSERT_EQ(server.ReceivedWithId(pb::ID_C2S_SHOP_QUERY_GOODS_INFO_REQUEST).size(), asked);
        if (!c.shop) continue;
        EXPECT_EQ(sent.back().shop_id(), c.shop);
        EXPECT_EQ(std::vector<int>(sent.back().goods_id().begin(), sent.back().goods_id().end()), std::vector<int>{c.goods});
        EXPECT_EQ(sent.back().flag(), 0);
        EXPECT_EQ(Shops()->Opener, "tips");
    }
    // The answers of a single goods showed the buy dialog each time; an
    // exchange (22, priced in gems) opened the exchange shop's type instead.
    int dialogs = 0;
    for (const auto& line : log.lines)
        dialogs += line.text == std::string("ZtUIManager: panel ") + ShopDataManager::GoodsPanelName + " has no UI configuration";
    // Six rows: two ask for nothing, goods 22 goes to the exchange shop, and the remaining three
    // show the dialog.
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(Shops()->ShopListId(), ExchangeList) << "the exchange shop's list was opened";
}

TEST_F(ShopMessagesTest, GiftGoodsAreAskedForAtPlayStartFromTheFirstListedShop) {
    // The server's second shop holds both goods 11 and goods 22, so both ids in the single request
    // get an answer.
    script.SetShop(testing::MakeShop(MallShop2, {{.id = 11, .dropItem = Potion, .cost = {{Silver, 5}}},
                                                 {.id = 22, .dropItem = Gem, .cost = {{Silver, 9}}}}));
    Shops()->RequestPresentGiftGoodsList();
    const auto sent = Await<GoodsRequest>(pb::ID_C2S_SHOP_QUERY_GOODS_INFO_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].shop_id(), MallShop2) << "the gem's shop, the first gift found";
    // The order follows the configured gifts: the gem, then the item without a row, then the
    // potion.
    EXPECT_EQ(std::vector<int>(sent[0].goods_id().begin(), sent[0].goods_id().end()), (std::vector<int>{22, 11}))
        << "the unconfigured gift is skipped";
    ASSERT_TRUE(PumpUntil([] { return Shops()->giftGoods().size() == 2; }));
    EXPECT_EQ(Shops()->GetGiftGoodsInfo(Gem)->goods_id(), 22);
    EXPECT_EQ(Shops()->GetGiftGoodsInfo(Potion)->goods_id(), 11);
    // The token is a configured item but not a gift, so it has no entry.
    EXPECT_EQ(Shops()->GetGiftGoodsInfo(Token), nullptr);
}

TEST_F(ShopMessagesTest, TheAdvertisementShowsOncePerConnection) {
    script.SetList(MallList, {MallShop}, MallShop, "banner", 11);
    testing::LogRecorder log;
    // As with the buy dialog, the advertisement is recognised by the log line for its panel
    // without UI configuration.
    const auto adShown = [&] {
        int n = 0;
        for (const auto& line : log.lines)
            n += line.text == std::string("ZtUIManager: panel ") + ShopDataManager::AdPanelName + " has no UI configuration";
        return n;
    };
    Shops()->PreOpenShopListPanel(MallList, MallShop, 0, "");
    for (int round = 1; round <= 2; ++round) {
        Shops()->GetShopListRequest();
        // The shop request is sent in response to the list answer, so waiting for it makes sure
        // the answer carrying the advertisement was received. The count is cumulative: 1, 2, and 3
        // after the reconnect.
        Await<ShopRequest>(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST, static_cast<size_t>(round));
    }
    EXPECT_EQ(adShown(), 1);
    // Two list answers on one connection showed the advertisement once; after this call the next
    // answer shows it again, making two.
    Shops()->OnReConnect();
    Shops()->GetShopListRequest();
    Await<ShopRequest>(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST, 3);
    EXPECT_EQ(adShown(), 2);
    const ZtUIManager::PanelInfo* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(ShopDataManager::AdPanelName);
    ASSERT_NE(info, nullptr);
}

}  // namespace
}  // namespace zt
