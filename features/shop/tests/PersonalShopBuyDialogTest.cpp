/*
 * Opens the buy dialog and the search panel through the same clicks a player makes and checks both
 * what they show and what they send to a fake server. The dialog path runs from a listing event
 * through the row's buy button to a count that the buttons change and the buy request carries. The
 * search path runs from a submitted keyword to result rows, and a tapped result is recorded in the
 * manager and requested from the server. Requests are counted over a whole test, so a second
 * expected request is awaited as a total of two.
 */
#include <gtest/gtest.h>

#include "features/items/PackDataManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/tests/PersonalShopWindowTestSupport.h"
#include "platform/widgets/UIInput.h"
#include "protocol/ids/possessions.pb.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The personal shop's buy dialog (count, cost, owned count, the buy
// request) and its item search (recent searches, keyword results, picking
// a result).
namespace zt {
namespace {

using namespace personalshopwindowtest;
using D = UIPersonalShopBuyItemPanel;
using S = UIPersonalShopSearchPanel;
using Texts = std::vector<std::string>;

class PersonalShopBuyDialogTest : public PersonalShopWindowTest {
protected:
    D* Dialog() const { return buyDialog->GetComponent<D>(); }
    std::string Label(const char* path) const { return ObjectCommon::GetChildUILabel(buyDialog, path)->text(); }
    std::string CountField() const { return ObjectCommon::GetChildUIInput(buyDialog, D::CountPath)->value(); }
    void Tap(engine::GameObject* root, const char* path) { ZtUIEventListener::Get(ObjectCommon::GetChild(root, path))->Click(); }
    // Opens the dialog the way a listing row's buy button does.
    void OpenFromListing(const pb::PBAuctionItemInfo& listing) {
        // The shop panel must be open before the event, because its buy view builds the row that
        // is tapped here. A failed assert ends just this helper, and the calling test carries on.
        Open(UIPersonalShopPanel::PanelName);
        Events()->PushEvent(PersonalShopMsgHandler::ListItemEvent, true, 0.0f, std::vector<pb::PBAuctionItemInfo>{listing}, 0, 1,
                            Ids{listing.props_info().item_base().tpl_id()}, pb::en_price_order);
        auto* row = BuyView()->listingList()->GetInstance<UIPersonalShopItem>(0);
        ASSERT_NE(row, nullptr);
        Tap(row->gameObject(), UIPersonalShopItem::BuyPath);
        panels.Pump();
        panels.Pump();
        ASSERT_TRUE(UI()->IsPanelShown(D::PanelName));
    }

    S* Search() const { return search->GetComponent<S>(); }
    std::vector<std::string> ResultNames() const {
        std::vector<std::string> names;
        UIListView* list = Search()->list();
        // A row without an instance is skipped, so it shows up as a shorter list rather than a
        // crash.
        for (int i = 0; i < list->totalCount; ++i)
            if (auto* row = list->GetInstance<UITradeDetailItem>(i))
                names.push_back(ObjectCommon::GetChildUILabel(row->gameObject(), UITradeDetailItem::LabelPath)->text());
        return names;
    }
    void Submit(const std::string& keyword) {
        UIInput* input = ObjectCommon::GetChildUIInput(search, S::InputPath);
        // The text has to be in the field before Submit, which is what sets off the search.
        input->set_value(keyword);
        input->Submit();
    }
};

TEST_F(PersonalShopBuyDialogTest, OpensAtTheWholeLotAndKeepsTheCountWithinIt) {
    // Four swords in the bag and three in the other pack.
    const std::string packs = testing::PackInitBody({testing::MakePack(1, 20, {{.pos = 1, .tpl = Sword, .num = 4}}),
                                                     testing::MakePack(3, 10, {{.pos = 2, .tpl = Sword, .num = 3}})});
    ASSERT_TRUE(server.Send(pb::ID_ITEM_PACK_INIT, packs));
    // The dialog counts owned items from the packs, so they must have arrived before it opens;
    // pack 3 belongs to the same message as pack 1.
    ASSERT_TRUE(PumpUntil([] { return Singleton<PackDataManager>::GetInstance()->GetPackData(3) != nullptr; }));

    OpenFromListing(Listing(7, Sword, 5, 120));
    EXPECT_EQ(Dialog()->count, 5);
    EXPECT_EQ(CountField(), "5");
    // The whole lot at the unit price: 5 times 120.
    EXPECT_EQ(Label(D::CostPath), "600");
    EXPECT_EQ(Label(D::NamePath), "Iron Sword");
    EXPECT_EQ(Label(D::OwnedPath), "7") << "counted over every pack";
    auto* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(buyDialog, D::SlotPath);
    EXPECT_FALSE(slot->MemberVisible(7)) << "the slot shows no count";

    // Each step starts from the count the previous one left: 5 goes to 4, then to 1, stays at 1,
    // jumps to 5 and stays at 5. The cost follows as 480, 120, 120, 600 and 600.
    struct Step {
        const char* button;
        int count;
    } const steps[] = {
        {D::ReducePath, 4}, {D::MinPath, 1}, {D::ReducePath, 1}, {D::MaxPath, 5}, {D::IncreasePath, 5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        Tap(buyDialog, s.button);
        EXPECT_EQ(Dialog()->count, s.count);
        EXPECT_EQ(CountField(), std::to_string(s.count));
        EXPECT_EQ(Label(D::CostPath), std::to_string(s.count * 120));
    }
}

TEST_F(PersonalShopBuyDialogTest, CostOfALargeLotIsShownInFull) {
    OpenFromListing(Listing(8, Herb, 100000, 2000000));
    // 100000 times 2000000 is far above 2147483647, the largest signed 32-bit value, so the
    // product has to be formed in a wider type.
    EXPECT_EQ(Label(D::CostPath), "200000000000");
    EXPECT_EQ(Label(D::OwnedPath), "0");
}

TEST_F(PersonalShopBuyDialogTest, BuyClosesTheDialogThenSendsTheListingAndCount) {
    OpenFromListing(Listing(9, Sword, 5, 120));
    Tap(buyDialog, D::ReducePath);
    Tap(buyDialog, D::ReducePath);
    Tap(buyDialog, D::BuyPath);
    // Checked before the request is awaited, since the dialog must be gone without waiting for the
    // server.
    EXPECT_FALSE(UI()->IsPanelShown(D::PanelName));
    const auto requests = Await<pb::PBMsgC2SAuctionBuyRequest>(pb::ID_AUCTION_C2S_BUY_REQUEST);
    ASSERT_EQ(requests.size(), 1u);
    // Two taps on reduce bring the count from 5 to 3, and that count is sent rather than the whole
    // lot.
    EXPECT_EQ((Ids{requests[0].auction_id(), requests[0].buy_count()}), (Ids{9, 3}));

    // Closing sends nothing.
    OpenFromListing(Listing(10, Sword, 5, 120));
    Tap(buyDialog, D::ClosePath);
    EXPECT_FALSE(UI()->IsPanelShown(D::PanelName));
    // Gives a stray request time to arrive; the total then still has to be the one purchase made
    // above.
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_AUCTION_C2S_BUY_REQUEST).size(), 1u);
}

TEST_F(PersonalShopBuyDialogTest, ShortKeywordsShowTheRecentSearchesLongerOnesSearchNames) {
    Manager()->InitSearchRecord(std::vector<std::int32_t>{Bow, Missing, Herb});
    Open(UIPersonalShopPanel::PanelName);
    // Goes through the search button on the buy view, so the wiring between the two panels is
    // tested as well.
    ZtUIEventListener::Get(ObjectCommon::GetChild(shop, std::string(UIPersonalShopPanel::BuyViewPath) + "/" + CPersonalBuyShopPanel::SearchPath))
        ->Click();
    panels.Pump();
    panels.Pump();
    ASSERT_TRUE(UI()->IsPanelShown(S::PanelName));
    const Texts recent{"Iron Bow", "Herb"};  // oldest first; a template without a row is left out
    EXPECT_EQ(ResultNames(), recent);

    // A search needs at least two UTF-16 units, so "Bo" searches and "I" does not. The CJK
    // character takes three bytes in UTF-8, which a byte count would wrongly accept as long
    // enough.
    struct Case {
        const char* keyword;
        Texts shown;
    } const cases[] = {
        {"Iron", {"Iron Sword", "Iron Bow", "Iron Sword"}},  // the sword is under two trade types
        {"", recent},
        {"I", recent},
        {"\xE9\x93\x81", recent},  // one CJK character: one UTF-16 unit
        {"iron", {}},              // case-sensitive
        {"Bo", {"Iron Bow"}},
    };
    // One open panel serves all the cases, so the recent searches have to replace earlier results
    // and "iron" has to empty the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        Submit(c.keyword);
        EXPECT_EQ(ResultNames(), c.shown);
    }
}

TEST_F(PersonalShopBuyDialogTest, PickingAResultRecordsItAndAsksForItsListings) {
    Manager()->InitSearchRecord(std::vector<std::int32_t>{Bow, Herb});
    Open(S::PanelName);
    Submit("Oak");
    ASSERT_EQ(ResultNames(), Texts{"Oak Staff"});
    ZtUIEventListener::Get(Search()->list()->GetInstance<UITradeDetailItem>(0)->gameObject())->Click();
    EXPECT_FALSE(UI()->IsPanelShown(S::PanelName));
    // The new pick goes to the end, which keeps the records oldest first.
    EXPECT_EQ(Manager()->GetSearchRecords(), (Ids{Bow, Herb, Staff}));
    const auto requests = Await<pb::PBMsgC2SAuctionListItemRequest>(pb::ID_AUCTION_C2S_LIST_ITEM_REQUEST);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Ids(requests[0].tplid_list().begin(), requests[0].tplid_list().end()), Ids{Staff});
    EXPECT_EQ(requests[0].order_rule(), pb::en_price_desc);
    // A pick starts at the first listing and asks for a page of eight.
    EXPECT_EQ((Ids{requests[0].start_index(), requests[0].get_num()}), (Ids{0, 8}));

    // A result already among the recent searches stays where it is.
    Open(S::PanelName);
    // Nothing has been submitted since reopening, so the rows are the recent searches and index 0
    // is the bow.
    ASSERT_EQ(ResultNames(), (Texts{"Iron Bow", "Herb", "Oak Staff"}));
    ZtUIEventListener::Get(Search()->list()->GetInstance<UITradeDetailItem>(0)->gameObject())->Click();
    EXPECT_EQ(Manager()->GetSearchRecords(), (Ids{Bow, Herb, Staff}));
    // The second pick leaves the records unchanged but must still send its own request, hence a
    // total of two.
    ASSERT_EQ(Await<pb::PBMsgC2SAuctionListItemRequest>(pb::ID_AUCTION_C2S_LIST_ITEM_REQUEST, 2).size(), 2u);
}

}  // namespace
}  // namespace zt
