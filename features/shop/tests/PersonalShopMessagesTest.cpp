/*
 * Checks the personal shop's message handler in both directions over a test server. For requests,
 * a static send function is called and the server's decoded message is compared field by field.
 * For answers, the test sends a filled record, pumps until the client has handled it, and inspects
 * the recorded events or log lines. Recorders are created before the answers are sent, so that
 * nothing raised early is missed. Messages are counted per id from the start of each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "features/shop/tests/PersonalShopTestSupport.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "testing/LogRecorder.h"

// The personal shop's requests as the server decodes them, and its answers
// turned into client events.
namespace zt {
namespace {

using namespace personalshoptest;
using Ids = std::vector<std::int32_t>;
using Handler = PersonalShopMsgHandler;

// The sale time is derived from the id, so listing 7 gets 1007 and listings with different ids
// also differ in time.
pb::PBAuctionItemInfo Listing(int id, int tplId, int count, int price) {
    pb::PBAuctionItemInfo info;
    info.set_auction_id(id);
    info.set_sale_price(price);
    info.set_sale_time(1000 + id);
    info.set_item_status(pb::EStatus_Sale);
    info.mutable_props_info()->mutable_item_base()->set_tpl_id(tplId);
    info.mutable_props_info()->mutable_item_base()->set_item_num(count);
    return info;
}

class PersonalShopMessagesTest : public PersonalShopTest {
protected:
    // Returns the newest message once exactly count of them have arrived. gtest's ASSERT macros
    // need a function returning void, so a wrong count is only recorded here, and an empty result
    // gives a default record instead of calling back() on nothing.
    template <class T>
    T Last(int id, size_t count) {
        const auto got = Await<T>(id, count);
        EXPECT_EQ(got.size(), count);
        return got.empty() ? T() : got.back();
    }
    // A failed send ends only this helper, not the test that called it; the test then goes on and
    // fails at its own wait.
    template <class T>
    void Answer(int id, const T& record) {
        ASSERT_TRUE(server.Send(id, record.SerializeAsString()));
    }
};

TEST_F(PersonalShopMessagesTest, RequestsCarryTheirFields) {
    Handler::SendAuctionSaleRequest(4, 3, 250);
    const auto sale = Last<pb::PBMsgC2SAuctionSaleRequest>(pb::ID_AUCTION_C2S_SALE_REQUEST, 1);
    EXPECT_EQ((Ids{sale.sale_pos(), sale.sale_count(), sale.sale_price()}), (Ids{4, 3, 250}));

    Handler::SendAuctionCancelRequest(77);
    EXPECT_EQ(Last<pb::PBMsgC2SAuctionCancelRequest>(pb::ID_AUCTION_C2S_CANCEL_REQUEST, 1).auction_id(), 77);

    // Both list requests are sent before either is read, so this also checks that they arrive in
    // the order of the calls.
    Handler::SendAuctionListRequest({0}, true);
    Handler::SendAuctionListRequest({11, 12}, false);
    const auto lists = Await<pb::PBMsgC2SAuctionListRequest>(pb::ID_AUCTION_C2S_LIST_REQUEST, 2);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[0].is_hot());
    EXPECT_EQ(Ids(lists[1].item_type().begin(), lists[1].item_type().end()), (Ids{11, 12}));
    EXPECT_FALSE(lists[1].is_hot());

    Handler::SendAuctionBuyRequest(77, 2);
    const auto buy = Last<pb::PBMsgC2SAuctionBuyRequest>(pb::ID_AUCTION_C2S_BUY_REQUEST, 1);
    EXPECT_EQ((Ids{buy.auction_id(), buy.buy_count()}), (Ids{77, 2}));

    Handler::SendAuctionPriceRequest(Sword);
    EXPECT_EQ(Last<pb::PBMsgC2SAuctionPriceRequest>(pb::ID_AUCTION_C2S_PRICE_REQUEST, 1).tpl_id(), Sword);

    // The function takes one template, but the message carries a list, so the server must see a
    // list with one entry.
    Handler::SendAuctionListItemRequest(Sword, pb::en_power_desc, 8, 8);
    const auto items = Last<pb::PBMsgC2SAuctionListItemRequest>(pb::ID_AUCTION_C2S_LIST_ITEM_REQUEST, 1);
    EXPECT_EQ(Ids(items.tplid_list().begin(), items.tplid_list().end()), Ids{Sword});
    EXPECT_EQ(items.order_rule(), pb::en_power_desc);
    EXPECT_EQ((Ids{items.start_index(), items.get_num()}), (Ids{8, 8}));

    Handler::SendAuctionItemRequest(77, Sword);
    const auto item = Last<pb::PBMsgC2SAuctionItemRequest>(pb::ID_AUCTION_C2S_ITEM_REQUEST, 1);
    EXPECT_EQ((Ids{item.auction_id(), item.tpl_id()}), (Ids{77, Sword}));

    Handler::SendAuctionReSaleRequest(77, 300);
    const auto resale = Last<pb::PBMsgC2SAuctionReSaleRequest>(pb::ID_AUCTION_C2S_RESALE_REQUEST, 1);
    EXPECT_EQ((Ids{resale.auction_id(), resale.sale_price()}), (Ids{77, 300}));

    Handler::SendOwnerAuctionListRequest();
    EXPECT_EQ(Await<pb::PBMsgC2SOwnerAuctionListRequest>(pb::ID_AUCTION_C2S_OWNERLIST_REQUEST, 1).size(), 1u);

    // The two ids go in as numbers and travel as text, while the chat value stays a number.
    Handler::SendAuctionItemADRequest(123, 45, 5);
    const auto ad = Last<pb::PBC2SAuctionShowRequest>(pb::ID_AUCTION_C2S_SHOW_REQUEST, 1);
    EXPECT_EQ(ad.auction_id(), "123");
    EXPECT_EQ(ad.tpl_id(), "45");
    EXPECT_EQ(ad.show_chat(), 5);
}

TEST_F(PersonalShopMessagesTest, AcceptedAnswersBecomeEventsWithTheirFields) {
    // The order of this list does not matter; the recorder notes events as they are raised. The
    // expected ids below follow the order in which the answers are sent.
    EventRecorder events({Handler::SaleEvent, Handler::PriceEvent, Handler::OwnListEvent, Handler::ReSaleEvent,
                          Handler::CancelEvent, Handler::ListEvent, Handler::ListItemEvent, Handler::BuyEvent});
    pb::PBMsgS2CAuctionSaleResponse sale;
    *sale.mutable_auction_info() = Listing(7, Sword, 3, 250);
    Answer(pb::ID_AUCTION_S2C_SALE_RESPONSE, sale);
    pb::PBMsgS2CAuctionCancelResponse cancel;
    cancel.set_auction_id(7);
    Answer(pb::ID_AUCTION_S2C_CANCEL_RESPONSE, cancel);
    pb::PBMsgS2CAuctionListResponse list;
    list.set_is_hot(true);
    list.add_item_type(0);
    auto* goods = list.mutable_goodslist()->add_goodsinfo();
    goods->set_tpl_id(Sword);
    goods->set_sale_num(4);
    // The hot flag, the type list and the goods become three separate event arguments, in that
    // order.
    Answer(pb::ID_AUCTION_S2C_LIST_RESPONSE, list);
    pb::PBMsgS2CAuctionBuyResponse buy;
    buy.set_auction_id(7);
    buy.set_left_count(3);
    Answer(pb::ID_AUCTION_S2C_BUY_RESPONSE, buy);
    pb::PBMsgS2CAuctionListItemResponse items;
    *items.mutable_itemlist()->add_auction_list() = Listing(8, Sword, 1, 90);
    items.set_start_index(8);
    items.set_max_num(9);
    items.add_tplid_list(Sword);
    items.set_order_rule(pb::en_price_desc);
    Answer(pb::ID_AUCTION_S2C_LIST_ITEM_RESPONSE, items);
    pb::PBMsgS2CAuctionReSaleResponse resale;
    resale.set_auction_id(7);
    resale.set_sale_price(300);
    resale.set_sale_time(5000);
    Answer(pb::ID_AUCTION_S2C_RESALE_RESPONSE, resale);
    pb::PBMsgS2COwnerAuctionListResponse own;
    *own.mutable_auction_list()->add_auction_list() = Listing(7, Sword, 3, 300);
    *own.mutable_auction_list()->add_auction_list() = Listing(9, Herb, 1, 5);
    Answer(pb::ID_AUCTION_S2C_OWNERLIST_RESPONSE, own);
    // A record with nothing set counts as accepted, so the price event must still be raised, with
    // three zeros as its arguments.
    pb::PBMsgS2CAuctionPriceResponse price;  // all zeros, and no return code to refuse it
    Answer(pb::ID_AUCTION_S2C_PRICE_RESPONSE, price);

    // Waiting for at least eight and then comparing the full list also catches a surplus event
    // that has arrived by then.
    ASSERT_TRUE(PumpUntil([&] { return events.ids.size() >= 8; }));
    EXPECT_EQ(events.ids, (Ids{10050, 10054, 10055, 10058, 10057, 10053, 10052, 10051}));
    // The first index is the event in order of arrival, the second its argument. Get must name the
    // type the argument was stored with, for instance a vector of listings and not the protobuf
    // list it came from.
    const auto& a = events.args;
    EXPECT_EQ(a[0][0].Get<pb::PBAuctionItemInfo>()->auction_id(), 7);
    EXPECT_EQ(*a[1][0].Get<std::int32_t>(), 7);
    EXPECT_EQ(*a[2][0].Get<bool>(), true);
    EXPECT_EQ(*a[2][1].Get<Ids>(), Ids{0});
    EXPECT_EQ(a[2][2].Get<pb::PBGoodsList>()->goodsinfo(0).sale_num(), 4);
    EXPECT_EQ((Ids{*a[3][0].Get<std::int32_t>(), *a[3][1].Get<std::int32_t>()}), (Ids{7, 3}));
    // The arguments are the listings, the start index, the maximum number, the templates asked for
    // and the order rule. A receiver needs the last four to match a page to its request.
    ASSERT_EQ(a[4].size(), 5u);
    EXPECT_EQ(a[4][0].Get<std::vector<pb::PBAuctionItemInfo>>()->at(0).auction_id(), 8);
    EXPECT_EQ((Ids{*a[4][1].Get<std::int32_t>(), *a[4][2].Get<std::int32_t>()}), (Ids{8, 9}));
    EXPECT_EQ(*a[4][3].Get<Ids>(), Ids{Sword});
    EXPECT_EQ(*a[4][4].Get<pb::EnAuctionOrder>(), pb::en_price_desc);
    EXPECT_EQ((Ids{*a[5][0].Get<std::int32_t>(), *a[5][1].Get<std::int32_t>(), *a[5][2].Get<std::int32_t>()}),
              (Ids{7, 300, 5000}));
    EXPECT_EQ(a[6][0].Get<std::vector<pb::PBAuctionItemInfo>>()->size(), 2u);
    EXPECT_EQ((Ids{*a[7][0].Get<std::int32_t>(), *a[7][1].Get<std::int32_t>(), *a[7][2].Get<std::int32_t>()}),
              (Ids{0, 0, 0}));
}

// Codes of either sign are refusals, as -7170 and 7172 show, and each gives one event 107 with a
// text instead of its own event. The empty own list and the empty item list carry no code, so they
// raise neither.
TEST_F(PersonalShopMessagesTest, RefusedOrEmptyAnswersRaiseNothing) {
    EventRecorder events({Handler::SaleEvent, Handler::CancelEvent, Handler::OwnListEvent, Handler::ListItemEvent, 107});
    pb::PBMsgS2CAuctionSaleResponse sale;
    sale.set_ret_code(-7170);
    *sale.mutable_auction_info() = Listing(7, Sword, 3, 250);
    Answer(pb::ID_AUCTION_S2C_SALE_RESPONSE, sale);
    pb::PBMsgS2CAuctionCancelResponse cancel;
    cancel.set_ret_code(7172);
    Answer(pb::ID_AUCTION_S2C_CANCEL_RESPONSE, cancel);
    Answer(pb::ID_AUCTION_S2C_OWNERLIST_RESPONSE, pb::PBMsgS2COwnerAuctionListResponse());
    Answer(pb::ID_AUCTION_S2C_LIST_ITEM_RESPONSE, pb::PBMsgS2CAuctionListItemResponse());
    pb::PBS2CAuctionShowResponse ad;
    ad.set_ret_code(-7170);
    Answer(pb::ID_AUCTION_S2C_SHOW_RESPONSE, ad);
    // The third text belongs to the show answer, which is sent last, after the two empty answers.
    // Settling afterwards leaves time for an event that should not come.
    ASSERT_TRUE(PumpUntil([&] { return events.ids.size() >= 3; }));
    Settle();
    EXPECT_EQ(events.ids, (Ids{107, 107, 107})) << "only the refusals' texts";
    EXPECT_EQ(*events.args[0][0].Get<std::string>(), "code -7170");
    EXPECT_EQ(*events.args[1][0].Get<std::string>(), "code 7172");
}

TEST_F(PersonalShopMessagesTest, AnItemAnswerOpensThePersonalShopPanel) {
    testing::LogRecorder log;
    pb::PBMsgS2CAuctionItemResponse item;
    item.set_max_num(1);
    item.set_tpl_id(Sword);
    *item.mutable_itemlist()->add_auction_list() = Listing(7, Sword, 3, 250);
    Answer(pb::ID_AUCTION_S2C_ITEM_RESPONSE, item);
    // No UI configuration in this fixture: the request shows up as its note.
    EXPECT_TRUE(PumpUntil([&] { return log.Count(engine::LogType::Log, Handler::PanelName) > 0; }));
}

// Normally the price is moved to the nearer bound. With crossed bounds the minimum is ignored: for
// 100 and 10, a price of 50 becomes 10 but 5 stays 5 and is not raised to 100. Equal bounds such
// as 7 and 7 are not crossed and give no warning.
TEST_F(PersonalShopMessagesTest, PriceClampKeepsToTheBoundsAndCrossedBoundsKeepOnlyTheMaximum) {
    constexpr int Max = std::numeric_limits<std::int32_t>::max();
    struct Case {
        int price, min, max, expected;
        bool warns;
    } const cases[] = {
        {50, 10, 100, 50, false}, {5, 10, 100, 10, false}, {500, 10, 100, 100, false},
        {Max, 0, Max, Max, false}, {7, 7, 7, 7, false},
        {50, 100, 10, 10, true},  // crossed: the maximum alone
        {5, 100, 10, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // A new recorder for each case keeps a warning from one case out of the next one's count.
        testing::LogRecorder log;
        EXPECT_EQ(Handler::ClampSalePrice(c.price, c.min, c.max), c.expected);
        EXPECT_EQ(log.Warnings("price bounds cross") > 0, c.warns);
    }

    // The answer itself is passed on as sent, with a warning.
    testing::LogRecorder log;
    EventRecorder events({Handler::PriceEvent});
    pb::PBMsgS2CAuctionPriceResponse price;
    price.set_min_price(100);
    price.set_max_price(10);
    Answer(pb::ID_AUCTION_S2C_PRICE_RESPONSE, price);
    ASSERT_TRUE(PumpUntil([&] { return !events.ids.empty(); }));
    // The first argument is the minimum, still 100 although the maximum is 10. Code that receives
    // this event can therefore meet crossed bounds and must cope with them, as ClampSalePrice
    // does.
    EXPECT_EQ(*events.args[0][0].Get<std::int32_t>(), 100);
    EXPECT_EQ(log.Warnings("minimum above its maximum"), 1);
}

}  // namespace
}  // namespace zt
