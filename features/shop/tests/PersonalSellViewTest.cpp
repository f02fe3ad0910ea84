/*
 * Runs a CPersonalSellShopPanel made from a test prefab and checks its bag list, its own-listings
 * list and the dialogs its rows open. Input reaches the panel in two ways: shop events raised
 * directly, and answers from a fake server to the request that ShowPanel sends. Results are read
 * back from the data bound to the lists, from the row components and from the panel's ownListings.
 * That optional is the central state, because sale, re-list and cancel events take effect once an
 * own list has filled it. A panel follows events between OnStart and OnRemove, so a test that adds
 * a second panel has to call both itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/tests/PersonalSellTestSupport.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The personal shop's sell view on its own object: which bag items it
// offers, how the own listings follow the server's answers, and what its
// rows open.
namespace zt {
namespace {

using namespace personalselltest;
using V = CPersonalSellShopPanel;
using Ids = std::vector<int>;

// BagRows and ListingRows read the data handed to a list, which shows what the view decided to
// list, while RowOf reaches the row component at an index, which shows what was drawn from it.
class PersonalSellViewTest : public PersonalSellTest {
protected:
    void SetUp() override {
        PersonalSellTest::SetUp();
        root = engine::Instantiate(testing::PersonalSellViewPrefab()->Make(), nullptr);
        frames.Step();
        view = root->GetComponent<V>();
        // A fatal failure in SetUp skips the test body, but GoogleTest still runs TearDown, so
        // view can be null there and is checked before OnRemove.
        ASSERT_NE(view, nullptr);
        view->OnStart();
    }
    void TearDown() override {
        // The order mirrors SetUp: the view is unhooked while everything the base fixture prepared
        // still exists.
        if (view) view->OnRemove();
        PersonalSellTest::TearDown();
    }
    UIListView* List(const char* path) const { return ObjectCommon::GetChildUIListView(root, path); }
    bool Visible(const char* path) const { return ObjectCommon::GetChild(root, path)->activeSelf(); }
    std::string CountLabel() const { return ObjectCommon::GetChildUILabel(root, V::CountLabelPath)->text(); }
    // The bag rows' positions, in list order.
    Ids BagRows() const {
        // Data that is not a PackItemPtr is skipped, so a wrongly typed entry shows up as a
        // missing position in the comparison.
        Ids positions;
        for (const runtime::Box& data : List(V::BagListPath)->datas())
            if (const auto* item = data.Get<PackItemPtr>()) positions.push_back((*item)->get_Position());
        return positions;
    }
    Ids ListingRows() const {
        Ids ids;
        for (const runtime::Box& data : List(V::ListingListPath)->datas())
            if (const auto* info = data.Get<pb::PBAuctionItemInfo>()) ids.push_back(info->auction_id());
        return ids;
    }
    template <class Row>
    Row* RowOf(const char* path, int index) const {
        return List(path)->GetInstance<Row>(index);
    }
    // The tests read the lists straight after this call without stepping a frame, so they depend
    // on the event being handled before it returns.
    static void Raise(int id, runtime::BoxArray args) { Events()->PushEventArray(id, true, 0.0f, std::move(args)); }

    engine::GameObject* root = nullptr;
    V* view = nullptr;
};

TEST_F(PersonalSellViewTest, TheBagListOffersOnlyUnboundTradableItems) {
    struct Case {
        const char* what;
        std::vector<testing::GridSpec> bag;
        // Holds bag positions, not template ids: the second case fills positions 1 to 4 and
        // expects just 4, the ring.
        Ids rows;
    } const cases[] = {
        {"tradable stacks, one row each",
         {{.pos = 1, .tpl = Sword, .num = 5}, {.pos = 2, .tpl = Herb, .num = 1}, {.pos = 3, .tpl = Shield, .num = 99}},
         {1, 2, 3}},
        {"bound, hot-only and untraded items are left out",
         {{.pos = 1, .tpl = Sword, .num = 1, .bind = true}, {.pos = 2, .tpl = HotOnly}, {.pos = 3, .tpl = Untraded},
          {.pos = 4, .tpl = Ring}},
         {4}},
        {"nothing sellable", {{.pos = 1, .tpl = Sword, .bind = true}}, {}},
        {"an empty bag", {}, {}},
    };
    // The cases share one view, so each ShowPacketItem must also clear what the case before it
    // left in the list and in the hint.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HaveBag(c.bag);
        view->ShowPacketItem();
        // In the bag's own order.
        Ids expected;
        // The expected order is taken from the pack manager rather than from c.rows, so the test
        // does not assume that items are stored by position.
        for (const PackItemPtr& item : *Singleton<PackDataManager>::GetInstance()->GetAllPackItems())
            if (std::find(c.rows.begin(), c.rows.end(), item->get_Position()) != c.rows.end())
                expected.push_back(item->get_Position());
        // Guards the expectation itself: a position in c.rows that the bag does not hold would
        // drop out of expected unnoticed, and an empty list could then match by accident.
        EXPECT_EQ(expected.size(), c.rows.size());
        EXPECT_EQ(BagRows(), expected);
        EXPECT_EQ(Visible(V::NothingToSellPath), c.rows.empty());
    }
    // The check is static and has to refuse a null item instead of reading from it.
    EXPECT_FALSE(V::CheckItemCanSell(nullptr));
}

// The own list as the server sends it, then the sale, re-list and withdraw
// answers applied to it in place.
TEST_F(PersonalSellViewTest, OwnListingsFollowTheAnswersOnlyAfterTheFirstOwnList) {
    using Handler = PersonalShopMsgHandler;
    HaveBag({{.pos = 1, .tpl = Sword, .num = 3}, {.pos = 2, .tpl = Herb}});
    // Registered before ShowPanel, which sends the request this answers. The four listings are
    // deliberately out of display order: 13 is re-listed, 12 timed out, and of the two on sale 14
    // (time 200) is later than 11 (time 100), giving 13, 12, 14, 11.
    server.AnswerRequest(pb::ID_AUCTION_C2S_OWNERLIST_REQUEST, [](const testing::FakeGameServer::ReceivedFrame&) {
        pb::PBMsgS2COwnerAuctionListResponse answer;
        for (const auto& info : {Listing(11, pb::EStatus_Sale, 100), Listing(12, pb::EStatus_TimeOut, 50),
                                 Listing(13, pb::EStatus_ReSale, 10), Listing(14, pb::EStatus_Sale, 200)})
            *answer.mutable_auction_list()->add_auction_list() = info;
        return std::vector<testing::FakeGameServer::OutFrame>{
            {pb::ID_AUCTION_S2C_OWNERLIST_RESPONSE, answer.SerializeAsString()}};
    });

    // Before any own list: nothing changes, not even the hint.
    Raise(Handler::SaleEvent, runtime::MakeBoxArray(Listing(10, pb::EStatus_Sale, 900)));
    // The boxes are auction id, new price and new sale time, in that order; the later step with
    // 12, 77, 300 checks the two values on the row.
    Raise(Handler::ReSaleEvent, runtime::MakeBoxArray(12, 5, 5));
    Raise(Handler::CancelEvent, runtime::MakeBoxArray(11));
    // An unset optional means that no own list has arrived yet, which is a different state from
    // having a list with nothing in it.
    EXPECT_FALSE(view->ownListings.has_value());
    EXPECT_TRUE(ListingRows().empty());

    view->ShowPanel();
    // The bag list is filled by ShowPanel itself, before the server's answer has been pumped. The
    // extra parentheses keep the EXPECT_EQ macro from splitting the braces at the comma.
    EXPECT_EQ(BagRows(), (Ids{1, 2}));
    ASSERT_TRUE(PumpUntil([&] { return view->ownListings.has_value(); }));
    // Lets outstanding sends reach the server first, so that a second request would be included in
    // the count below.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_AUCTION_C2S_OWNERLIST_REQUEST).size(), 1u);

    // The early sale stays out; bag changes show with the next sale.
    HaveBag({{.pos = 2, .tpl = Herb}});
    struct Step {
        const char* what;
        // Zero raises nothing and checks the state as it stands, which the first step uses for the
        // list just received.
        int event;
        runtime::BoxArray args;
        Ids rows;
    } const steps[] = {
        {"the own list: re-listed, timed out, then on sale latest first", 0, {}, {13, 12, 14, 11}},
        {"a re-listed timed-out listing keeps its place", Handler::ReSaleEvent, runtime::MakeBoxArray(12, 77, 300),
         {13, 12, 14, 11}},
        {"a sale is sorted in", Handler::SaleEvent, runtime::MakeBoxArray(Listing(15, pb::EStatus_Sale, 250)),
         {13, 12, 15, 14, 11}},
        {"an unknown withdrawal removes nothing", Handler::CancelEvent, runtime::MakeBoxArray(99), {13, 12, 15, 14, 11}},
        {"withdrawals", Handler::CancelEvent, runtime::MakeBoxArray(13), {12, 15, 14, 11}},
        {"", Handler::CancelEvent, runtime::MakeBoxArray(12), {15, 14, 11}},
        {"", Handler::CancelEvent, runtime::MakeBoxArray(15), {14, 11}},
        {"", Handler::CancelEvent, runtime::MakeBoxArray(14), {11}},
        {"the last one", Handler::CancelEvent, runtime::MakeBoxArray(11), {}},
    };
    // The steps build on each other and cannot be reordered. After the re-list, 12 is on sale with
    // time 300, so the new sale 15 with time 250 lands below it and above 14 with time 200.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.event) Raise(s.event, s.args);
        EXPECT_EQ(ListingRows(), s.rows);
        EXPECT_EQ(Visible(V::NoListingPath), s.rows.empty());
        EXPECT_EQ(CountLabel(), std::to_string(s.rows.size()) + " listed");
        if (s.event == Handler::ReSaleEvent) {
            // Index 1 is listing 12, the one just re-listed. Its stored listing must change
            // status, price and time together, and the row must be redrawn to match: no time-out
            // mark and the new price of 77.
            const auto* row = RowOf<UISelledItemBase>(V::ListingListPath, 1);
            ASSERT_NE(row, nullptr);
            ASSERT_TRUE(row->info.has_value());
            EXPECT_EQ(row->info->item_status(), pb::EStatus_Sale);
            EXPECT_EQ(row->info->sale_price(), 77);
            EXPECT_EQ(row->info->sale_time(), 300);
            EXPECT_FALSE(ObjectCommon::GetChild(row->gameObject(), UISelledItemBase::TimeOutPath)->activeSelf());
            EXPECT_EQ(ObjectCommon::GetChildUILabel(row->gameObject(), UISelledItemBase::PricePath)->text(), "77");
        }
        // Ids{2} is a vector with the single element 2, the position of the herb, not a vector of
        // two elements.
        if (s.event == Handler::SaleEvent) { EXPECT_EQ(BagRows(), Ids{2}); }
    }
}

TEST_F(PersonalSellViewTest, AListingRowShowsItsItemNamePriceAndTimeOut) {
    // After id and status, Listing takes sale time, template, count and price: 21 has time 5, four
    // swords and a price of 250. An own list raised as an event is accepted without a request
    // having been sent.
    Raise(PersonalShopMsgHandler::OwnListEvent,
          runtime::MakeBoxArray(std::vector<pb::PBAuctionItemInfo>{Listing(21, pb::EStatus_TimeOut, 5, Sword, 4, 250),
                                                                   Listing(22, pb::EStatus_Sale, 9, NoRow, 1, 3)}));
    ASSERT_EQ(ListingRows(), (Ids{21, 22}));
    const auto* timedOut = RowOf<UISelledItemBase>(V::ListingListPath, 0);
    const auto* onSale = RowOf<UISelledItemBase>(V::ListingListPath, 1);
    ASSERT_TRUE(timedOut && onSale);
    const auto label = [](const UISelledItemBase* row, const char* path) {
        return ObjectCommon::GetChildUILabel(row->gameObject(), path)->text();
    };
    // The name is wrapped in the colour code of item class 3, and the closing [-] ends that
    // colour.
    EXPECT_EQ(label(timedOut, UISelledItemBase::NamePath), PackPredefine::GetClassColorCode(3) + "Iron Sword[-]");
    EXPECT_EQ(label(timedOut, UISelledItemBase::PricePath), "250");
    EXPECT_TRUE(ObjectCommon::GetChild(timedOut->gameObject(), UISelledItemBase::TimeOutPath)->activeSelf());
    EXPECT_EQ(label(onSale, UISelledItemBase::NamePath), "") << "a template without a row has no name";
    EXPECT_FALSE(ObjectCommon::GetChild(onSale->gameObject(), UISelledItemBase::TimeOutPath)->activeSelf());
    const auto* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(timedOut->gameObject(), UISelledItemBase::SlotPath);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->TplID(), Sword);

    // The next list reuses the rows: a re-listed or withdrawn listing shows no time-out mark.
    Raise(PersonalShopMsgHandler::OwnListEvent,
          runtime::MakeBoxArray(std::vector<pb::PBAuctionItemInfo>{Listing(23, pb::EStatus_ReSale, 5),
                                                                   Listing(24, pb::EStatus_Cancel, 5)}));
    ASSERT_EQ(ListingRows(), (Ids{23, 24}));
    // Row 0 is the telling one, since it showed the mark for listing 21 a moment ago and has to
    // switch it off on reuse.
    for (int i = 0; i < 2; ++i) {
        const auto* row = RowOf<UISelledItemBase>(V::ListingListPath, i);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(ObjectCommon::GetChild(row->gameObject(), UISelledItemBase::TimeOutPath)->activeSelf()) << i;
    }
}

// The rows hand the dialogs what they need to list, re-list, withdraw or advertise.
TEST_F(PersonalSellViewTest, RowsOpenTheDialogsWithTheirItem) {
    HaveBag({{.pos = 7, .tpl = Herb, .num = 6}});
    view->ShowPacketItem();
    auto* bagRow = RowOf<UIPersonalShopItemBase>(V::BagListPath, 0);
    ASSERT_NE(bagRow, nullptr);
    ObjectCommon::GetChildUIButton(bagRow->gameObject(), UIPersonalShopItemBase::SlotPath)->OnClick();
    auto* dialog = Loaded<UIPersonalShopSellItemPanel>(UIPersonalShopSellItemPanel::PanelName);
    ASSERT_NE(dialog, nullptr);
    // Packing the fields into one vector makes a failure print all of them at once. The -1 values
    // say that a bag item has no auction id or sale time yet, while its position 7 and count 6
    // come from the bag.
    EXPECT_EQ((Ids{dialog->tplId, dialog->price, dialog->maxCount, dialog->bagPosition, dialog->auctionId, dialog->saleTime,
                   dialog->itemStatus}),
              (Ids{Herb, 1, 6, 7, -1, -1, pb::EStatus_None}))
        << "no price yet shows 1";
    // Closed again so that the fields checked next come from opening the dialog through the
    // listing.
    Ui()->ShowPanel(UIPersonalShopSellItemPanel::PanelName, false);

    Raise(PersonalShopMsgHandler::OwnListEvent,
          runtime::MakeBoxArray(std::vector<pb::PBAuctionItemInfo>{Listing(31, pb::EStatus_TimeOut, 4000, Shield, 2, 55)}));
    auto* listing = RowOf<UISelledItemBase>(V::ListingListPath, 0);
    ASSERT_NE(listing, nullptr);
    ZtUIEventListener::Get(ObjectCommon::GetChild(listing->gameObject(), UISelledItemBase::SelectPath))->Click();
    dialog = Loaded<UIPersonalShopSellItemPanel>(UIPersonalShopSellItemPanel::PanelName);
    ASSERT_NE(dialog, nullptr);
    // The reverse of the bag case: the position is -1 because the goods have left the bag, and the
    // auction id, sale time and status come from the listing.
    EXPECT_EQ((Ids{dialog->tplId, dialog->maxCount, dialog->bagPosition, dialog->auctionId, dialog->saleTime,
                   dialog->itemStatus}),
              (Ids{Shield, 2, -1, 31, 4000, pb::EStatus_TimeOut}));
    // The listing's own price is offered again, not the 1 used when no price exists.
    EXPECT_EQ(dialog->price, 55);

    ZtUIEventListener::Get(ObjectCommon::GetChild(listing->gameObject(), UISelledItemBase::AdvertPath))->Click();
    auto* ad = Loaded<UIPersonalShopADPanel>(UIPersonalShopADPanel::PanelName);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ((Ids{ad->auctionId, ad->tplId}), (Ids{31, Shield}));
}

// An accepted sale answer that lacks its listing adds no empty row.
TEST_F(PersonalSellViewTest, ASaleAnswerWithoutItsListingAddsNothing) {
    // An own list must be in place first, or the view would ignore both sales and the test would
    // prove nothing about the missing listing.
    Raise(PersonalShopMsgHandler::OwnListEvent,
          runtime::MakeBoxArray(std::vector<pb::PBAuctionItemInfo>{Listing(51, pb::EStatus_Sale, 1)}));
    EventRecorder sales{{PersonalShopMsgHandler::SaleEvent}};
    pb::PBMsgS2CAuctionSaleResponse bare;
    bare.set_sale_pos(3);
    bare.set_sale_count(1);
    // Copied from the bare answer, so the listing is the one difference between the two messages.
    pb::PBMsgS2CAuctionSaleResponse full = bare;
    *full.mutable_auction_info() = Listing(52, pb::EStatus_Sale, 2);
    ASSERT_TRUE(server.Send(pb::ID_AUCTION_S2C_SALE_RESPONSE, bare.SerializeAsString()));
    ASSERT_TRUE(server.Send(pb::ID_AUCTION_S2C_SALE_RESPONSE, full.SerializeAsString()));
    // Both answers raise the sale event, so waiting for two makes sure that the bare one has been
    // handled before the rows are read.
    ASSERT_TRUE(PumpUntil([&] { return sales.ids.size() >= 2; }));
    // Latest first: 52 has time 2 and 51 has time 1.
    EXPECT_EQ(ListingRows(), (Ids{52, 51}));
}

// A prefab without the view's widgets still keeps the listings and asks for them.
TEST_F(PersonalSellViewTest, AViewWithoutItsWidgetsSkipsThem) {
    // The component sits alone on an empty object, so its lookups for lists, labels and hints find
    // nothing. The fixture's own view is still started and receives the same events.
    engine::GameObject* bare = engine::GameObject::Create("BareSellView");
    auto* other = bare->AddComponent<V>();
    other->OnStart();
    HaveBag({{.pos = 1, .tpl = Sword}});
    other->ShowPanel();
    Raise(PersonalShopMsgHandler::OwnListEvent,
          runtime::MakeBoxArray(std::vector<pb::PBAuctionItemInfo>{Listing(61, pb::EStatus_Sale, 1)}));
    Raise(PersonalShopMsgHandler::SaleEvent, runtime::MakeBoxArray(Listing(62, pb::EStatus_Sale, 2)));
    Raise(PersonalShopMsgHandler::ReSaleEvent, runtime::MakeBoxArray(61, 9, 9));
    Raise(PersonalShopMsgHandler::CancelEvent, runtime::MakeBoxArray(62));
    // What remains is 61 with its new price of 9, since 62 was added and then withdrawn; the
    // in-place updates therefore work on ownListings and not on the rows.
    ASSERT_TRUE(other->ownListings.has_value());
    ASSERT_EQ(other->ownListings->size(), 1u);
    EXPECT_EQ(other->ownListings->at(0).sale_price(), 9);
    // The one request comes from the bare view, as the fixture's view is never shown in this test.
    EXPECT_EQ(Await<pb::PBMsgC2SOwnerAuctionListRequest>(pb::ID_AUCTION_C2S_OWNERLIST_REQUEST).size(), 1u);
    // TearDown removes the fixture's view alone, so this second one has to be unhooked here.
    other->OnRemove();
}

TEST_F(PersonalSellViewTest, ARemovedViewNoLongerFollowsTheAnswers) {
    const auto ownList = [] {
        Raise(PersonalShopMsgHandler::OwnListEvent,
              runtime::MakeBoxArray(std::vector<pb::PBAuctionItemInfo>{Listing(41, pb::EStatus_Sale, 1)}));
    };
    view->OnRemove();
    ownList();
    EXPECT_FALSE(view->ownListings.has_value());
    // Starting again must restore the event handling, and it also gives the OnRemove in TearDown a
    // started view to undo.
    view->OnStart();
    ownList();
    EXPECT_EQ(ListingRows(), Ids{41});
}

}  // namespace
}  // namespace zt
