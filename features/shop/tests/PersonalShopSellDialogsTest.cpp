/*
 * Runs two shop dialogs through the UI manager against a fake server and checks them from both
 * ends: the state and labels on screen, and the protobuf requests that arrive. Each test opens its
 * panel with a boxed array read by position, then types into fields, taps toggles or clicks
 * buttons. For the listing dialog the price answer has to be scripted before the panel opens,
 * because opening it is what sends the price request. Checks that nothing was sent come after a
 * settling step, so a request still on its way would be counted. The two fixtures share the base
 * fixture's server and panels and add their own lookup helpers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/TimeManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/tests/PersonalSellTestSupport.h"
#include "net/tests/SettleSends.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The listing dialog (price bounds, price and count rules, the total and
// cost, the green arrow, what each button sends) and the advertise dialog
// (the channel mask, what it sends, the save at every closing).
namespace zt {
namespace {

using namespace personalselltest;
using P = UIPersonalShopSellItemPanel;
using Ids = std::vector<std::int32_t>;

pb::PBItem ItemOf(int tplId, int count) {
    pb::PBItem item;
    item.mutable_item_base()->set_tpl_id(tplId);
    item.mutable_item_base()->set_item_num(count);
    return item;
}

class ListingDialogTest : public PersonalSellTest {
protected:
    // Price answers the server gives from now on.
    void Bounds(int minPrice, int maxPrice, int advised) {
        // The lambda runs later, when a request reaches the server, so it copies the three numbers
        // instead of referring to parameters that are gone by then.
        server.AnswerRequest(pb::ID_AUCTION_C2S_PRICE_REQUEST,
                             [=](const testing::FakeGameServer::ReceivedFrame& request) {
                                 pb::PBMsgC2SAuctionPriceRequest asked;
                                 asked.ParseFromString(request.body);
                                 pb::PBMsgS2CAuctionPriceResponse answer;
                                 // The template is echoed from the request, so one script answers
                                 // for whichever item the dialog asks about.
                                 answer.set_tpl_id(asked.tpl_id());
                                 answer.set_min_price(minPrice);
                                 answer.set_max_price(maxPrice);
                                 answer.set_advise_price(advised);
                                 return std::vector<testing::FakeGameServer::OutFrame>{
                                     {pb::ID_AUCTION_S2C_PRICE_RESPONSE, answer.SerializeAsString()}};
                             });
    }
    // The six positions are item, price, bag position, auction id, sale time and status. A bag
    // item has no listing yet, so price, auction id and sale time are -1.
    P* OpenBagItem(int tplId, int count, int pos = 4) {
        return Open<P>(P::PanelName, runtime::MakeBoxArray(ItemOf(tplId, count), -1, pos, -1, -1, pb::EStatus_None));
    }
    // The reverse of a bag item: the listing brings its price, auction id, sale time and status,
    // and the bag position is -1.
    P* OpenListing(int tplId, int count, int price, int auctionId, int saleTime, pb::EItemStatus status) {
        return Open<P>(P::PanelName,
                       runtime::MakeBoxArray(ItemOf(tplId, count), price, -1, auctionId, saleTime, status));
    }
    // Opened, and the price answer for it applied.
    P* OpenAnswered(int tplId, int count) {
        // The count is taken before opening, so an answer recorded for an earlier opening cannot
        // end the wait. With one event already recorded, the wait lasts until there are two.
        const size_t answered = prices.ids.size();
        P* dialog = OpenBagItem(tplId, count);
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return prices.ids.size() > answered; }));
        return dialog;
    }
    // The panel is looked up anew on each call and used without a null check, so the helpers below
    // may run only after the dialog has been opened.
    engine::GameObject* Root() const { return Ui()->GetPanel(P::PanelName)->gameObject(); }
    std::string Text(const char* path) const { return ObjectCommon::GetChildUILabel(Root(), path)->text(); }
    bool Visible(const char* path) const { return ObjectCommon::GetChild(Root(), path)->activeSelf(); }
    UIInput* Field(const char* path) const { return ObjectCommon::GetChildUIInput(Root(), path); }
    void Click(const char* path) { ZtUIEventListener::Get(ObjectCommon::GetChild(Root(), path))->Click(); }

    // Built together with the fixture, so it is already listening when a test opens its first
    // dialog. Only the number of recorded events is used here, as the sign that a price answer was
    // handled.
    EventRecorder prices{{PersonalShopMsgHandler::PriceEvent}};
};

// The first opening has no scripted bounds and shows the state before an answer: price 1 and a
// placeholder for the guide price. The second opening has bounds 50 to 80 and shows how they take
// over.
TEST_F(ListingDialogTest, ThePriceStartsAtOneThenKeepsToTheServerBounds) {
    P* dialog = OpenBagItem(Sword, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->price, 1);
    EXPECT_EQ(Field(P::PriceInputPath)->value(), "1");
    EXPECT_EQ(Text(P::GuidePricePath), P::PricePlaceholder);
    EXPECT_EQ(Await<pb::PBMsgC2SAuctionPriceRequest>(pb::ID_AUCTION_C2S_PRICE_REQUEST).at(0).tpl_id(), Sword);
    Ui()->ShowPanel(P::PanelName, false);

    Bounds(50, 80, 60);
    dialog = OpenAnswered(Sword, 1);
    EXPECT_EQ(dialog->price, 50) << "a bag item starts at the minimum";
    EXPECT_EQ(Text(P::GuidePricePath), "60");
    EXPECT_FALSE(Visible(P::NoGuidePath));
    enum Op { Type, Plus, Minus };
    // Each step starts from the price the previous one left. 100 is cut to 80, plus stays at 80
    // and minus gives 79. Text that is no number gives the minimum 50, and so does 99999999999,
    // which does not fit 32 bits: it counts as unreadable, not as a very high price.
    struct Step {
        Op op;
        const char* typed;
        int price;
    } const steps[] = {
        {Type, "100", 80}, {Plus, "", 80}, {Minus, "", 79}, {Type, "abc", 50}, {Minus, "", 50},
        {Type, "65", 65},  {Type, "-3", 50}, {Type, "99999999999", 50},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        if (s.op == Type) Field(P::PriceInputPath)->set_value(s.typed);
        if (s.op == Plus) Click(P::PriceAddPath);
        if (s.op == Minus) Click(P::PriceReducePath);
        EXPECT_EQ(dialog->price, s.price);
        // The field has to show the corrected price, not the typed text: after "100" it reads
        // "80". The total equals the price because the stack holds one item.
        EXPECT_EQ(Field(P::PriceInputPath)->value(), std::to_string(s.price));
        EXPECT_EQ(Text(P::TotalPath), std::to_string(s.price));
    }
}

// Two of the six positions are given. The panel object still comes back, but its item stays unset
// and no price is asked for.
TEST_F(ListingDialogTest, FewerThanSixArgumentsShowNothing) {
    P* dialog = Open<P>(P::PanelName, runtime::MakeBoxArray(ItemOf(Sword, 3), 10));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->item.has_value());
    // Without this step the next check could pass merely because a request had not reached the
    // server yet.
    Settle();
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_AUCTION_C2S_PRICE_REQUEST).empty());
}

TEST_F(ListingDialogTest, NoAdvisedPriceShowsTheHintAndCrossedBoundsKeepTheMaximum) {
    // The minimum 90 lies above the maximum 80, and an advised price of 0 stands for no advice.
    Bounds(90, 80, 0);
    P* dialog = OpenAnswered(Sword, 1);
    EXPECT_TRUE(Visible(P::NoGuidePath));
    EXPECT_FALSE(Visible(P::GuidePricePath));
    // Only the upper limit is checked for the starting price. Typing 500 then has to give exactly
    // 80, so the maximum wins over the higher minimum.
    EXPECT_LE(dialog->price, 80);
    Field(P::PriceInputPath)->set_value("500");
    EXPECT_EQ(dialog->price, 80);
}

TEST_F(ListingDialogTest, TheCountKeepsBetweenOneAndTheStack) {
    // The price bounds are wide here, so only the count rules are at work.
    Bounds(1, 1000, 5);
    P* dialog = OpenAnswered(Herb, 20);
    EXPECT_EQ(dialog->count, 20);
    EXPECT_EQ(Field(P::CountInputPath)->value(), "20");
    enum Op { Type, Plus, Minus };
    // The steps build on each other as in the price test, with limits 1 and 20. Plus at 20 stays,
    // "0" is raised to 1, minus stays at 1, plus gives 2, "35" is cut to 20 and "x" falls back to
    // 1.
    struct Step {
        Op op;
        const char* typed;
        int count;
    } const steps[] = {
        {Plus, "", 20}, {Type, "0", 1}, {Minus, "", 1}, {Plus, "", 2}, {Type, "35", 20}, {Type, "x", 1}, {Type, "7", 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        if (s.op == Type) Field(P::CountInputPath)->set_value(s.typed);
        if (s.op == Plus) Click(P::CountAddPath);
        if (s.op == Minus) Click(P::CountReducePath);
        EXPECT_EQ(dialog->count, s.count);
        EXPECT_EQ(Field(P::CountInputPath)->value(), std::to_string(s.count));
    }
}

// Both are products of 32-bit values: at the price ceiling they need 64 bits.
TEST_F(ListingDialogTest, TheTotalAndTheCostAreComputedInSixtyFourBits) {
    constexpr int Ceiling = std::numeric_limits<std::int32_t>::max();
    Bounds(1, Ceiling, 10);
    P* dialog = OpenAnswered(Herb, 20);
    // The total is price times count and the cost is 100 times the total: 30 * 4 = 120, then
    // 12000. In the last case the total 2147483647 still fits 32 bits but the cost 214748364700
    // does not, so the cost needs its own wide product.
    struct Case {
        const char* price;
        const char* count;
        const char* total;
        const char* cost;
    } const cases[] = {
        {"30", "4", "120", "12000"},
        {"2147483647", "20", "42949672940", "4294967294000"},
        {"2147483647", "1", "2147483647", "214748364700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Field(P::PriceInputPath)->set_value(c.price);
        Field(P::CountInputPath)->set_value(c.count);
        EXPECT_EQ(Text(P::TotalPath), c.total);
        EXPECT_EQ(Text(P::CostPath), c.cost);
    }
    // The price is still 2147483647 from the last case. Adding one in 32 bits before comparing
    // with the maximum would overflow, so the limit has to be respected first.
    Click(P::PriceAddPath);
    EXPECT_EQ(dialog->price, Ceiling) << "plus at the ceiling stays there";
}

TEST_F(ListingDialogTest, EachModeShowsItsButtonsAndSendsItsRequestThenCloses) {
    Bounds(10, 500, 20);
    const int inThreeHours = static_cast<int>(TimeManager::GetCurTime()) + 3 * 3600;
    // An auction id of -1 selects the bag item opening; the other rows open a listing with their
    // status. The request id also decides which message type the body is parsed as further down.
    struct Case {
        const char* what;
        int auctionId;
        pb::EItemStatus status;
        const char* button;
        int requestId;
        bool endShown;
    } const cases[] = {
        {"a bag item is listed", -1, pb::EStatus_None, P::TradePath, pb::ID_AUCTION_C2S_SALE_REQUEST, false},
        {"a timed-out listing is re-listed", 51, pb::EStatus_TimeOut, P::ReTradePath, pb::ID_AUCTION_C2S_RESALE_REQUEST,
         false},
        {"a listing on sale is withdrawn", 52, pb::EStatus_Sale, P::SoldOutPath, pb::ID_AUCTION_C2S_CANCEL_REQUEST, true},
        {"a re-listed listing is re-listed", 53, pb::EStatus_ReSale, P::ReTradePath, pb::ID_AUCTION_C2S_RESALE_REQUEST,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool bagItem = c.auctionId < 0;
        const size_t answered = prices.ids.size();
        P* dialog = c.auctionId < 0 ? OpenBagItem(Herb, 6, 9) : OpenListing(Herb, 6, 120, c.auctionId, inThreeHours, c.status);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return prices.ids.size() > answered; }));
        // The bag item starts at the minimum 10. A listing opens with its own price 120, which
        // lies between 10 and 500 and so is not changed.
        EXPECT_EQ(dialog->price, bagItem ? 10 : 120) << "a listing keeps its price within the bounds";
        for (const char* path : {P::TradePath, P::CountAddPath, P::CountReducePath, "Count"})
            EXPECT_EQ(Visible(path), bagItem) << path;
        // Both listing buttons are visible for every listing, whatever its status; the row only
        // says which of them is clicked.
        for (const char* path : {P::ReTradePath, P::SoldOutPath}) EXPECT_EQ(Visible(path), !bagItem) << path;
        // All listings get the same sale time three hours ahead, yet the timed-out one shows no
        // end time. The status decides whether the line is filled, not the time alone.
        if (c.endShown) {
            EXPECT_EQ(Text(P::EndTimePath), runtime::Format(EndText, TimeManager::GetSurplusTimeFormat(inThreeHours)));
            EXPECT_NE(TimeManager::GetSurplusTimeFormat(inThreeHours), "");
        } else {
            EXPECT_EQ(Text(P::EndTimePath), "");
        }
        // The count can be edited only for a bag item. A listing keeps its six pieces, and its
        // requests carry no count.
        if (bagItem) Field(P::CountInputPath)->set_value("4");
        Field(P::PriceInputPath)->set_value("30");
        // Two rows send the re-listing request, so the fourth row already finds one at the server.
        // Comparing with the earlier number makes sure the body read below belongs to this click.
        const size_t before = server.ReceivedWithId(c.requestId).size();
        Click(c.button);
        // The dialog is gone as soon as the click returns, before the request is known to have
        // arrived.
        EXPECT_FALSE(Shown(P::PanelName));
        ASSERT_TRUE(PumpUntil([&] { return server.ReceivedWithId(c.requestId).size() > before; }));
        const std::string body = server.ReceivedWithId(c.requestId).back().body;
        if (c.requestId == pb::ID_AUCTION_C2S_SALE_REQUEST) {
            pb::PBMsgC2SAuctionSaleRequest sale;
            sale.ParseFromString(body);
            EXPECT_EQ((Ids{sale.sale_pos(), sale.sale_count(), sale.sale_price()}), (Ids{9, 4, 30}));
        } else if (c.requestId == pb::ID_AUCTION_C2S_RESALE_REQUEST) {
            pb::PBMsgC2SAuctionReSaleRequest resale;
            resale.ParseFromString(body);
            EXPECT_EQ((Ids{resale.auction_id(), resale.sale_price()}), (Ids{c.auctionId, 30}));
        } else {
            pb::PBMsgC2SAuctionCancelRequest cancel;
            cancel.ParseFromString(body);
            EXPECT_EQ(cancel.auction_id(), c.auctionId);
        }
        panels.Pump();
    }
}

// The arrow needs equipment that is strictly stronger than the worn piece, or an empty slot: 100
// against 80 shows it, 100 against 100 does not. The herb row has an empty slot too and shows
// none, so an empty slot alone is not enough.
TEST_F(ListingDialogTest, BetterEquipmentOrAnEmptySlotShowsTheGreenArrow) {
    Bounds(1, 100, 1);
    HavePlayer();
    struct Case {
        const char* what;
        std::optional<int> wornPower;
        int tplId;
        int power;
        bool arrow;
    } const cases[] = {
        {"nothing worn", std::nullopt, Blade, 100, true},
        {"a weaker piece worn", 80, Blade, 100, true},
        {"an equal piece worn", 100, Blade, 100, false},
        {"a stronger piece worn", 120, Blade, 100, false},
        {"not an equipment", std::nullopt, Herb, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Template 0 stands for an empty slot. The storage is built anew and loaded in each round,
        // so a piece worn in one row does not carry over to the next.
        pb::PBEquipStorage storage = testing::MakeEquipStorage({{.slot = 1, .tpl = c.wornPower ? Blade : 0}});
        if (c.wornPower) SetPower(*storage.mutable_equip_list(0)->mutable_equip(), *c.wornPower);
        Singleton<EntityEquipManager>::GetInstance()->InitItemEquipInfo(std::make_shared<pb::PBEquipStorage>(storage));
        pb::PBItem item = ItemOf(c.tplId, 1);
        if (c.power) SetPower(item, c.power);
        // The arrow is checked right after opening, with no wait for the price answer, so it must
        // not depend on that answer.
        Open<P>(P::PanelName, runtime::MakeBoxArray(item, -1, 3, -1, -1, pb::EStatus_None));
        const auto* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(Root(), P::SlotPath);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->MemberVisible(P::ArrowMember), c.arrow);
        if (c.arrow) { EXPECT_EQ(slot->MemberValue(P::ArrowMember), "green"); }
        Ui()->ShowPanel(P::PanelName, false);
        panels.Pump();
    }
}

class AdvertiseDialogTest : public PersonalSellTest {
protected:
    using A = UIPersonalShopADPanel;
    // Every message `id` sent so far, once `count` of them are in and a
    // marker behind them too, so that one more would be among them.
    template <class T>
    std::vector<T> Settled(int id, size_t count) {
        Await<T>(id, count);
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedAs<T>(id);
    }
    std::vector<pb::PBClientData> Saved(size_t count) {
        std::vector<pb::PBClientData> data;
        for (const auto& n : Settled<pb::PBMsgC2SClientDataNotify>(pb::ID_CORE_CLIENTDATA_NOTIFY, count))
            data.push_back(n.client_data());
        return data;
    }
    // The count covers all saves since the test began, not those since the last call, and must
    // match exactly, so a double save fails. The result -1 means nothing was saved, which keeps it
    // apart from 0, a saved mask without channels.
    int LastSavedMask(size_t count) {
        const auto saved = Saved(count);
        EXPECT_EQ(saved.size(), count);
        return saved.empty() ? -1 : saved.back().auction_channel().channel_id();
    }
    UIToggle* Toggle(const char* path) const {
        return ObjectCommon::GetChildUIToggle(Ui()->GetPanel(A::PanelName)->gameObject(), path);
    }
    void Click(const char* path) {
        ZtUIEventListener::Get(ObjectCommon::GetChild(Ui()->GetPanel(A::PanelName)->gameObject(), path))->Click();
    }
};

TEST_F(AdvertiseDialogTest, ChosenChannelsMakeTheMaskWhichEveryClosingSaves) {
    EnterRole(PersonalShopManager::ChannelFriends);
    A* dialog = Open<A>(A::PanelName, runtime::MakeBoxArray(77, Sword));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->channelMask, 8) << "the saved choice";
    EXPECT_TRUE(Toggle(A::FriendPath)->value());
    EXPECT_FALSE(Toggle(A::WorldPath)->value());

    // The mask starts at 8, the friends bit. Tapping friends off leaves 0, and tapping world and
    // guild on adds their bits to make 5.
    Toggle(A::FriendPath)->Tap();
    Toggle(A::WorldPath)->Tap();
    Toggle(A::GuildPath)->Tap();
    EXPECT_EQ(dialog->channelMask, 5);
    EXPECT_TRUE(Toggle(A::WorldPath)->value());
    EXPECT_FALSE(Toggle(A::FriendPath)->value());

    Click(A::ClosePath);
    EXPECT_FALSE(Shown(A::PanelName));
    EXPECT_EQ(LastSavedMask(1), 5) << "closing without sending saves the choice";
    EXPECT_EQ(Manager()->ChannelID(), 5);
    // The mask check above has already waited for a marker behind the client's requests, so an
    // advertisement sent by closing would be here by now.
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_AUCTION_C2S_SHOW_REQUEST).empty());

    dialog = Open<A>(A::PanelName, runtime::MakeBoxArray(1234567, Shield));
    EXPECT_TRUE(Toggle(A::GuildPath)->value()) << "the choice stays for the run";
    Click(A::OkPath);
    const auto sent = Settled<pb::PBC2SAuctionShowRequest>(pb::ID_AUCTION_C2S_SHOW_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The auction id and the template travel as text in this request, while the channel mask is a
    // number.
    EXPECT_EQ(sent[0].auction_id(), "1234567");
    EXPECT_EQ(sent[0].tpl_id(), std::to_string(Shield));
    EXPECT_EQ(sent[0].show_chat(), 5);
    EXPECT_FALSE(Shown(A::PanelName));
    // The second save in total, so the OK button's closing adds exactly one.
    EXPECT_EQ(LastSavedMask(2), 5);
}

TEST_F(AdvertiseDialogTest, NoChannelChosenSendsNothingAndStaysOpen) {
    EnterRole(PersonalShopManager::ChannelCamp);
    A* dialog = Open<A>(A::PanelName, runtime::MakeBoxArray(5, Sword));
    ASSERT_NE(dialog, nullptr);
    // Camp is the only channel of the saved choice, so this tap empties the mask.
    Toggle(A::CampPath)->Tap();
    EXPECT_EQ(dialog->channelMask, 0);
    Click(A::OkPath);
    EXPECT_TRUE(Shown(A::PanelName));
    Settle();
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_AUCTION_C2S_SHOW_REQUEST).empty());
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY).empty()) << "nothing saved while open";
    Click(A::ClosePath);
    // An empty choice is saved like any other: closing writes 0 and does not keep the earlier camp
    // channel.
    EXPECT_EQ(LastSavedMask(1), 0);
}

}  // namespace
}  // namespace zt
