/*
 * Plays server and player against the shop window: taps go in through tabs, tree rows, filters and
 * list drags, while answers come from a loopback server. The buy view switches between an item
 * list, fed by goods answers for a category, and a listing list, fed by listing answers for one
 * template, and the tests check which one is shown and what it holds. Answers arrive
 * asynchronously, so the helpers pump until a visible effect appears before anything is compared.
 * Request counts are running totals within a test. The last fixture checks a category row built on
 * bare objects, without the window.
 */
#include <gtest/gtest.h>

#include "features/items/UIItemNormalScr.h"
#include "features/shop/CPersonalSellShopPanel.h"
#include "features/shop/PersonalShopLeftMainItem.h"
#include "platform/engine/Transform.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UIButton.h"
#include "features/shop/tests/PersonalShopWindowTestSupport.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITreeView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

// The personal shop panel and its buy view against the loopback server: the
// tabs, the category tree and its requests, the filters, the item list's
// order and filtering, the item answer, the sort tabs, paging and the buy
// answer.
namespace zt {
namespace {

using namespace personalshopwindowtest;
using P = UIPersonalShopPanel;
using B = CPersonalBuyShopPanel;
using Texts = std::vector<std::string>;

class PersonalShopBuyViewTest : public PersonalShopWindowTest {
protected:
    engine::GameObject* View() const { return ObjectCommon::GetChild(shop, P::BuyViewPath); }
    UITab* Tab(const char* path) const { return ObjectCommon::GetChildComponent<UITab>(shop, path); }
    // The argument is the path of the surrounding box, which is what gets hidden; the popup list
    // itself is a child of it with a fixed name.
    UIPopupList* Filter(const char* box) const {
        return ObjectCommon::GetChildUIPopupList(View(), std::string(box) + "/" + B::FilterListName);
    }
    bool FilterShown(const char* box) const { return ObjectCommon::GetChild(View(), box)->activeSelf(); }
    Texts FilterTexts() const {
        // These are the entries the popups display, whereas FilterValues gives what is applied to
        // the list. The two can drift apart, so tests compare both.
        return {Filter(B::OccupationPath)->value(), Filter(B::ClassPath)->value(), Filter(B::LevelPath)->value()};
    }
    Ids FilterValues() const {
        // The order is occupation, class, lowest level and highest level, so {3, 7, 11, 30} means
        // occupation 3, all classes and levels 11 to 30.
        const PersonalShopItemFilter& f = BuyView()->filter;
        return {f.occupationFilter, f.classFilter, f.levelMin, f.levelMax};
    }
    // Neither index is checked, so both must name a row that exists in the configured tree.
    UITreeChildItem* SubRow(int main, int child) const {
        return BuyView()->tree()->mainItems[static_cast<size_t>(main)]->childItems[static_cast<size_t>(child)].get();
    }
    std::pair<int, int> Selected() const {
        // A result of {0, 0} is read by the tests as no category chosen; the indexes differ from
        // those of SubRow, whose first entry is (0, 0).
        int main = 0, child = 0;
        BuyView()->tree()->GetSelectItem(main, child);
        return {main, child};
    }
    std::vector<pb::PBMsgC2SAuctionListRequest> ListRequests(size_t count) {
        // The count is the total expected since the test began, not the number of new requests, so
        // callers pass 1, then 2, then 3.
        return Await<pb::PBMsgC2SAuctionListRequest>(pb::ID_AUCTION_C2S_LIST_REQUEST, count);
    }
    // The goods answer for `types` with (template, listings) pairs.
    void AnswerGoods(Ids types, bool hot, std::vector<std::pair<int, int>> goods) {
        // Sends template and stock pairs; a pair with a count of 0 names an item that is out of
        // stock.
        pb::PBMsgS2CAuctionListResponse answer;
        for (int type : types) answer.add_item_type(type);
        answer.set_is_hot(hot);
        pb::PBGoodsList* list = answer.mutable_goodslist();
        for (const auto& [tpl, count] : goods) {
            pb::PBGoodsInfo* entry = list->add_goodsinfo();
            entry->set_tpl_id(tpl);
            entry->set_sale_num(count);
        }
        // Counted before sending, so that the wait below compares the number of list events seen
        // with the number of answers sent, this one included.
        const int before = ++goodsAnswers;
        Answer(pb::ID_AUCTION_S2C_LIST_RESPONSE, answer);
        // Each answer rebuilds the item list; wait until this one has.
        ASSERT_TRUE(PumpUntil([&] { return itemListBuilds >= before; }));
    }
    void AnswerListings(std::vector<pb::PBAuctionItemInfo> listings, int start, int max, int tplId,
                        pb::EnAuctionOrder order = pb::en_price_desc) {
        pb::PBMsgS2CAuctionListItemResponse answer;
        for (const auto& listing : listings) *answer.mutable_itemlist()->add_auction_list() = listing;
        answer.set_start_index(start);
        answer.set_max_num(max);
        answer.add_tplid_list(tplId);
        answer.set_order_rule(order);
        // The wait ends when this id is at the top of the list. Callers must therefore pass at
        // least one listing and a first id that is not already shown, or the wait never succeeds
        // or ends before the answer is applied.
        const int first = listings.empty() ? 0 : listings.front().auction_id();
        Answer(pb::ID_AUCTION_S2C_LIST_ITEM_RESPONSE, answer);
        ASSERT_TRUE(PumpUntil([&] { return !ListingIds().empty() && ListingIds().front() == first; }));
    }
    Ids RowTemplates() const {
        Ids ids;
        UIListView* list = BuyView()->itemList();
        for (int i = 0; i < list->totalCount; ++i)
            if (auto* row = list->GetInstance<UIPersonalShopItemGather>(i); row && row->item) ids.push_back(row->item->tplId);
        return ids;
    }
    Ids ListingIds() const {
        Ids ids;
        UIListView* list = BuyView()->listingList();
        for (int i = 0; i < list->totalCount; ++i)
            if (auto* row = list->GetInstance<UIPersonalShopItem>(i); row && row->info) ids.push_back(row->info->auction_id());
        return ids;
    }
    bool Shown(const char* path) const { return ObjectCommon::GetChild(View(), path)->activeSelf(); }
    // Opens plainly, then the buy tab: the first sub-category's goods are asked for.
    void OpenBuyTab() {
        // This uses up the first list request, so tests that start here count their own from 2.
        Open(P::PanelName);
        Tab(P::BuyTabPath)->OnClick();
        ASSERT_EQ(ListRequests(1).size(), 1u);
    }
    void SetUp() override {
        PersonalShopWindowTest::SetUp();
        // Counts the item list updates that AnswerGoods waits for, and is registered before any
        // panel is opened.
        Events()->RegisterEvent(PersonalShopMsgHandler::ListEvent, EventDelegate([this](const ClientEvent&) { ++itemListBuilds; }));
    }
    int goodsAnswers = 0;
    int itemListBuilds = 0;
};

TEST_F(PersonalShopBuyViewTest, OpeningShowsTheSellTabAndTheBuyTabChoosesTheFirstSubCategory) {
    Open(P::PanelName);
    ASSERT_NE(BuyView(), nullptr);
    ASSERT_NE(Shop()->sellView(), nullptr);
    EXPECT_TRUE(Tab(P::SellTabPath)->selected());
    EXPECT_FALSE(Tab(P::BuyTabPath)->selected());
    EXPECT_EQ(Selected(), (std::pair{0, 0})) << "no category chosen on the sell view";

    Tab(P::BuyTabPath)->OnClick();
    const auto requests = ListRequests(1);
    // Awaiting one request would not notice a second, so outstanding traffic is settled before the
    // total is checked.
    Settle();
    ASSERT_EQ(server.ReceivedWithId(pb::ID_AUCTION_C2S_LIST_REQUEST).size(), 1u) << "one request, for the buy tab only";
    EXPECT_EQ(Ids(requests[0].item_type().begin(), requests[0].item_type().end()), Ids{GearType});
    EXPECT_FALSE(requests[0].is_hot());
    EXPECT_EQ(Selected(), (std::pair{GearMain, GearSub}));
    EXPECT_EQ(BuyView()->requestTypes, Ids{GearType});

    // The sub-category's filters are on: preselected for the player.
    for (const char* box : {B::OccupationPath, B::ClassPath, B::LevelPath}) EXPECT_TRUE(FilterShown(box)) << box;
    // The entries are chosen to fit the player, occupation 3 in the 11 to 30 level band, while the
    // class is left open.
    EXPECT_EQ(FilterTexts(), (Texts{"occ3", "all classes", "11-30"}));
    EXPECT_EQ(FilterValues(), (Ids{3, 7, 11, 30}));

    ZtUIEventListener::Get(ObjectCommon::GetChild(shop, P::ClosePath))->Click();
    EXPECT_FALSE(UI()->IsPanelShown(P::PanelName));
}

TEST_F(PersonalShopBuyViewTest, FiltersFollowTheSubCategoryAndArePreselectedAgainOnReturn) {
    OpenBuyTab();
    // The second sub-category of the same main row has no filters configured, so its boxes must
    // disappear.
    SubRow(0, 1)->OnChildItemButtonClick();
    ASSERT_EQ(ListRequests(2).size(), 2u);
    for (const char* box : {B::OccupationPath, B::ClassPath, B::LevelPath}) EXPECT_FALSE(FilterShown(box)) << box;
    // The reset values let everything through: no occupation, class 7 for all classes, and levels
    // 0 to 1000.
    EXPECT_EQ(FilterValues(), (Ids{0, 7, 0, 1000})) << "a sub-category without filters resets them";

    // Back on the filtered sub-category the lists still show the entries
    // chosen before; the filters must apply them again, not stay reset.
    SubRow(0, 0)->OnChildItemButtonClick();
    // Returning to a category asks for its goods again instead of reusing the earlier answer.
    ASSERT_EQ(ListRequests(3).size(), 3u);
    EXPECT_EQ(FilterTexts(), (Texts{"occ3", "all classes", "11-30"}));
    EXPECT_EQ(FilterValues(), (Ids{3, 7, 11, 30}));
    AnswerGoods({GearType}, false, {{Sword, 2}, {Bow, 1}, {Staff, 4}});
    // All three answered items are in stock, so the filters alone leave out the bow and the staff.
    EXPECT_EQ(RowTemplates(), Ids{Sword}) << "occupation 3 and levels 11 to 30";
}

TEST_F(PersonalShopBuyViewTest, ItemListPutsStockedItemsFirstAndAppliesTheChosenFilters) {
    OpenBuyTab();
    // The answer supplies stock, not the set of rows: Bow and Missing are not named in it, yet
    // they appear below once the filters are opened. Staff is named with 0 and ranks as out of
    // stock.
    AnswerGoods({GearType}, false, {{Sword, 2}, {Herb, 4}, {Staff, 0}});
    EXPECT_EQ(RowTemplates(), Ids{Sword}) << "the preselection: occupation 3, levels 11 to 30";
    EXPECT_TRUE(Shown(B::ItemListPath));
    EXPECT_FALSE(Shown(B::ListingListPath));
    EXPECT_FALSE(Shown(B::SortTabsPath));
    auto* row = BuyView()->itemList()->GetInstance<UIPersonalShopItemGather>(0);
    EXPECT_EQ(ObjectCommon::GetChildUILabel(row->gameObject(), UIPersonalShopItemGather::NamePath)->text(), "Iron Sword")
        << "a typed category shows the plain name";
    EXPECT_EQ(ObjectCommon::GetChildUILabel(row->gameObject(), UIPersonalShopItemGather::CountPath)->text(), "2");

    // The staff passes for occupation 2 as well as 3, so an item can belong to several
    // occupations. The last case combines three filters that no item meets together.
    struct Case {
        const char* occupation;
        const char* itemClass;
        const char* level;
        bool inStock;
        Ids rows;
    } const cases[] = {
        // In stock first (Sword before Herb), then by level, class, mask and template.
        {"any", "all classes", "all levels", false, {Sword, Herb, Staff, Bow, Missing}},
        {"occ3", "all classes", "all levels", false, {Sword, Staff}},  // 1000 kept, 100 dropped
        {"occ2", "all classes", "all levels", false, {Staff, Bow}},
        {"any", "blue", "all levels", false, {Sword, Bow}},
        {"any", "all classes", "31-50", false, {Staff}},
        {"any", "all classes", "all levels", true, {Sword, Herb}},
        {"occ3", "green", "1-10", false, {}},
    };
    // No answer is sent between the cases, so every change of a filter has to rebuild the rows
    // from the goods already held. All four controls are set each time, which keeps a case free of
    // its predecessor's choices.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.occupation) + " / " + c.itemClass + " / " + c.level + (c.inStock ? " / in stock" : ""));
        Filter(B::OccupationPath)->set_value(c.occupation);
        Filter(B::ClassPath)->set_value(c.itemClass);
        Filter(B::LevelPath)->set_value(c.level);
        ObjectCommon::GetChildUIToggle(View(), B::InStockPath)->set_value(c.inStock);
        EXPECT_EQ(RowTemplates(), c.rows);
    }
}

TEST_F(PersonalShopBuyViewTest, HotCategoryShowsTheServersGoodsInItsOrderWithColouredNames) {
    OpenBuyTab();
    // The hot category is a main row without a sub-category tap: the main button itself sends the
    // request, flagged as hot and with type 0.
    BuyView()->tree()->mainItems[1]->OnMainButtonClicked();
    const auto requests = ListRequests(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].is_hot());
    EXPECT_EQ(Ids(requests[1].item_type().begin(), requests[1].item_type().end()), Ids{0});
    EXPECT_FALSE(FilterShown(B::OccupationPath));

    AnswerGoods({0}, true, {{Herb, 0}, {Missing, 3}, {Gem, 2}, {Sword, 1}});
    // Herb stays first although its stock is 0, so the stocked-first order of typed categories
    // does not apply here.
    EXPECT_EQ(RowTemplates(), (Ids{Herb, Gem, Sword})) << "the server's order; a template without a row is left out";
    // Gem is third in the answer but at index 1, because the template without a row takes up no
    // place.
    auto* gem = BuyView()->itemList()->GetInstance<UIPersonalShopItemGather>(1);
    EXPECT_EQ(ObjectCommon::GetChildUILabel(gem->gameObject(), UIPersonalShopItemGather::NamePath)->text(), "[ff8000]Gem[-]");

    // Goods answered empty empty the item list.
    AnswerGoods({0}, true, {});
    EXPECT_TRUE(RowTemplates().empty());
}

TEST_F(PersonalShopBuyViewTest, ItemAnswerOpensOnTheBuyTabWithItsListingsAndLeavesTheTreeAlone) {
    pb::PBMsgS2CAuctionItemResponse answer;
    answer.set_max_num(12);
    answer.set_tpl_id(Sword);
    for (const auto& listing : {Listing(42, Sword, 1, 900), Listing(41, Sword, 2, 300)})
        *answer.mutable_itemlist()->add_auction_list() = listing;
    Answer(pb::ID_AUCTION_S2C_ITEM_RESPONSE, answer);
    // No panel has been opened by the test, so the answer itself must bring up the window;
    // BuyView() is null until then and is tested first.
    ASSERT_TRUE(PumpUntil([&] { return BuyView() && !ListingIds().empty(); }));
    EXPECT_TRUE(UI()->IsPanelShown(P::PanelName));
    EXPECT_TRUE(Tab(P::BuyTabPath)->selected());
    EXPECT_EQ(ListingIds(), (Ids{42, 41})) << "the server's order";
    EXPECT_EQ(BuyView()->orderRule, pb::en_price_order);
    // The end index is the start plus the listings received, 0 plus 2, while 12 is the server's
    // total and not the number of rows.
    EXPECT_EQ((Ids{BuyView()->curTplId, BuyView()->startIndex, BuyView()->endIndex, BuyView()->maxNum}), (Ids{Sword, 0, 2, 12}));
    EXPECT_EQ(Selected(), (std::pair{0, 0})) << "no category chosen";
    EXPECT_TRUE(Shown(B::ListingListPath));
    EXPECT_FALSE(Shown(B::ItemListPath));
    EXPECT_TRUE(Shown(B::SortTabsPath));
    EXPECT_TRUE(Shown(B::PowerTabPath)) << "a sword is equipment";
    auto* row = BuyView()->listingList()->GetInstance<UIPersonalShopItem>(0);
    EXPECT_EQ(ObjectCommon::GetChildUILabel(row->gameObject(), UIPersonalShopItem::PricePath)->text(), "900");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(row->gameObject(), UIPersonalShopItem::NamePath)->text(), "[a020f0]Iron Sword[-]");
    // Opening through an answer must not also ask for the default category's goods, so stray
    // requests get time to show.
    Settle();
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_AUCTION_C2S_LIST_REQUEST).empty());

    // The next showing of the buy view chooses the default category.
    Tab(P::SellTabPath)->OnClick();
    Tab(P::BuyTabPath)->OnClick();
    ASSERT_EQ(ListRequests(1).size(), 1u);
    EXPECT_EQ(Selected(), (std::pair{GearMain, GearSub}));
}

TEST_F(PersonalShopBuyViewTest, LinkAsksForTheNamedListing) {
    Open(P::PanelName);
    struct Case {
        std::vector<std::string> link;
        // A link needs at least an id and a template. Parts after the second are ignored, and a
        // link with a single part sends nothing.
        Ids asked;  // auction id, template; empty: nothing sent
    } const cases[] = {
        {{"77", "3101"}, {77, 3101}},
        {{"x", "3101", "extra"}, {0, 3101}},  // text that is no number reads 0
        {{"77"}, {}},
    };
    // The running total of requests expected so far; it grows just for links that should be sent.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.front());
        Events()->PushEvent(PersonalShopMsgHandler::LinkEvent, true, 0.0f, c.link);
        if (c.asked.empty()) {
            Settle();
            EXPECT_EQ(server.ReceivedWithId(pb::ID_AUCTION_C2S_ITEM_REQUEST).size(), sent);
            continue;
        }
        const auto requests = Await<pb::PBMsgC2SAuctionItemRequest>(pb::ID_AUCTION_C2S_ITEM_REQUEST, ++sent);
        ASSERT_EQ(requests.size(), sent);
        EXPECT_EQ((Ids{requests.back().auction_id(), requests.back().tpl_id()}), c.asked);
    }
}

TEST_F(PersonalShopBuyViewTest, SortTabsFlipTheirOrderAndThePowerTabIsForEquipmentOnly) {
    OpenBuyTab();
    AnswerListings({Listing(1, Herb, 1, 10)}, 0, 1, Herb);
    EXPECT_TRUE(Shown(B::SortTabsPath));
    EXPECT_FALSE(Shown(B::PowerTabPath)) << "a herb has no fighting power";
    // While listings of one item are shown, the category filters are hidden and their values are
    // opened fully, unlike the preselection made by OpenBuyTab.
    for (const char* box : {B::OccupationPath, B::ClassPath, B::LevelPath}) EXPECT_FALSE(FilterShown(box)) << box;
    EXPECT_EQ(FilterValues(), (Ids{0, 7, 0, 1000}));
    // The sword arrives on the same open view, so the power tab must come back after the herb had
    // hidden it.
    AnswerListings({Listing(2, Sword, 1, 10)}, 0, 1, Sword);
    EXPECT_TRUE(Shown(B::PowerTabPath));

    // The answer above came in descending price order, so the first tap on price flips to
    // ascending and the second flips back. Power begins with ascending on its first tap in the
    // same way.
    struct Step {
        const char* tab;
        pb::EnAuctionOrder order;
        UITweener::Direction arrow;
    } const steps[] = {
        {B::PriceTabPath, pb::en_price_order, UITweener::Direction::Reverse},
        {B::PriceTabPath, pb::en_price_desc, UITweener::Direction::Forward},
        {B::PowerTabPath, pb::en_power_order, UITweener::Direction::Reverse},
        {B::PowerTabPath, pb::en_power_desc, UITweener::Direction::Forward},
        // Choosing the other tab set price back to its first direction.
        {B::PriceTabPath, pb::en_price_order, UITweener::Direction::Reverse},
    };
    size_t sent = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.tab) + " " + std::to_string(sent));
        ObjectCommon::GetChildComponent<UITab>(View(), s.tab)->OnClick();
        const auto requests = Await<pb::PBMsgC2SAuctionListItemRequest>(pb::ID_AUCTION_C2S_LIST_ITEM_REQUEST, ++sent);
        ASSERT_EQ(requests.size(), sent);
        EXPECT_EQ(requests.back().order_rule(), s.order);
        EXPECT_EQ(Ids(requests.back().tplid_list().begin(), requests.back().tplid_list().end()), Ids{Sword});
        // A new order starts again from the first page, whatever part of the list was shown.
        EXPECT_EQ((Ids{requests.back().start_index(), requests.back().get_num()}), (Ids{0, 8}));
        // No answer follows the tap, so the view takes over the new order when it asks and not
        // when the server replies.
        EXPECT_EQ(BuyView()->orderRule, s.order);
        const std::string arrow = std::string(s.tab) + "/" + B::ArrowName;
        EXPECT_EQ(ObjectCommon::GetChildComponent<TweenRotation>(View(), arrow)->direction(), s.arrow);
    }
}

TEST_F(PersonalShopBuyViewTest, PagingAsksOnlyForPagesWithinTheListings) {
    OpenBuyTab();
    struct Case {
        // Pages hold 8. Dragging past the end asks for start plus 8 if that is below max: from 0
        // it asks for 8 and from 8 for 16, but after the last four rows 16 plus 4 reaches 20 and
        // nothing is sent. Dragging past the top asks for start minus 8, and from 0 there is
        // nothing before it.
        int start, shown, max;
        bool top;
        int asked;  // start index asked for; -1: nothing
    } const cases[] = {
        {0, 8, 20, true, -1},
        {0, 8, 20, false, 8},
        {8, 8, 20, false, 16},
        {8, 8, 20, true, 0},
        {16, 4, 20, false, -1},
        {16, 4, 20, true, 8},
    };
    size_t sent = 0;
    // Ids are never repeated between pages, because AnswerListings recognises a new page by the id
    // of its first row.
    int nextId = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.top ? " top" : " end"));
        std::vector<pb::PBAuctionItemInfo> page;
        for (int i = 0; i < c.shown; ++i) page.push_back(Listing(nextId++, Sword, 1, 10));
        // Power descending differs from the helper's default order, so the request can carry it
        // only by taking it from the answer.
        AnswerListings(page, c.start, c.max, Sword, pb::en_power_desc);
        // The scroll view's callbacks are called directly, which stands for a finished drag
        // without simulating one.
        UIScrollView* scroll = BuyView()->listingList()->gameObject()->GetComponent<UIScrollView>();
        if (c.top)
            scroll->onDragToTop();
        else
            scroll->onDragToEnd();
        if (c.asked < 0) {
            Settle();
            EXPECT_EQ(server.ReceivedWithId(pb::ID_AUCTION_C2S_LIST_ITEM_REQUEST).size(), sent);
            continue;
        }
        const auto requests = Await<pb::PBMsgC2SAuctionListItemRequest>(pb::ID_AUCTION_C2S_LIST_ITEM_REQUEST, ++sent);
        ASSERT_EQ(requests.size(), sent);
        EXPECT_EQ((Ids{requests.back().start_index(), requests.back().get_num()}), (Ids{c.asked, 8}));
        EXPECT_EQ(requests.back().order_rule(), pb::en_power_desc) << "the shown page's order";
    }
}

TEST_F(PersonalShopBuyViewTest, BuyAnswerRemovesASoldOutListingAndShowsWhatIsLeftOfAnother) {
    OpenBuyTab();
    AnswerListings({Listing(1, Sword, 5, 10), Listing(2, Sword, 5, 20), Listing(3, Sword, 1, 30)}, 0, 3, Sword);
    // The left count is what remains of the lot, not what was bought: 3 left of 5 means that two
    // were sold.
    const auto buyAnswer = [&](int id, int left) {
        pb::PBMsgS2CAuctionBuyResponse answer;
        answer.set_auction_id(id);
        answer.set_left_count(left);
        Answer(pb::ID_AUCTION_S2C_BUY_RESPONSE, answer);
    };
    // Reads the count from the listing stored in the row, so the index must be that of a row that
    // currently exists.
    const auto lot = [&](int index) {
        return BuyView()->listingList()->GetInstance<UIPersonalShopItem>(index)->info->props_info().item_base().item_num();
    };
    buyAnswer(2, 3);
    // A partly sold listing keeps its place and its row, with just the count changed.
    ASSERT_TRUE(PumpUntil([&] { return lot(1) == 3; }));
    EXPECT_EQ(ListingIds(), (Ids{1, 2, 3}));
    auto* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(
        BuyView()->listingList()->GetInstance<UIPersonalShopItem>(1)->gameObject(), UIPersonalShopItem::SlotPath);
    EXPECT_TRUE(slot->MemberVisible(7)) << "the slot shows the lot left";

    buyAnswer(99, 0);  // no such row
    // Sent after the answer for 99, so once this removal is visible the unknown id has had its
    // turn too and must not have removed anything.
    buyAnswer(1, 0);
    ASSERT_TRUE(PumpUntil([&] { return ListingIds().size() == 2; }));
    EXPECT_EQ(ListingIds(), (Ids{2, 3}));
    // Index 0 is now listing 2, which moved up when 1 went and must keep its reduced count of 3.
    EXPECT_EQ(lot(0), 3);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

using namespace personalshopwindowtest;

// The category row pair built from the same configuration as the tree.
class PersonalShopCategoryRowTest : public PersonalShopWindowTest {
protected:
    // Builds by hand the few parts the rows look up: a label, a selection mark and a button for
    // the child, and a label, a child root, a button and a toggle for the main row. The row
    // component itself is added by the test, after these exist.
    void SetUp() override {
        PersonalShopWindowTest::SetUp();
        childTemplate = engine::GameObject::Create("ChildTemplate");
        testing::EnsureChild(childTemplate, PersonalShopLeftChildItem::LabelPath)->AddComponent<UILabel>();
        testing::EnsureChild(childTemplate, PersonalShopLeftChildItem::SelectPath);
        childTemplate->AddComponent<UIButton>();
        // The template is a pattern for the sub-category rows and is not meant to be seen itself.
        childTemplate->SetActive(false);
        main = engine::GameObject::Create("Main");
        testing::EnsureChild(main, PersonalShopLeftMainItem::LabelPath)->AddComponent<UILabel>();
        testing::EnsureChild(main, PersonalShopLeftMainItem::ChildRootPath);
        main->AddComponent<UIButton>();
        main->AddComponent<UIToggle>();
    }
    void TearDown() override {
        // These objects belong to no panel, so the fixture destroys them itself, before the base
        // tears down.
        engine::Object::DestroyImmediate(main);
        engine::Object::DestroyImmediate(childTemplate);
        PersonalShopWindowTest::TearDown();
    }
    static bool Marked(const PersonalShopLeftChildItem* row) {
        return ObjectCommon::GetChild(row->gameObject(), PersonalShopLeftChildItem::SelectPath)->activeSelf();
    }
    engine::GameObject* childTemplate = nullptr;
    engine::GameObject* main = nullptr;
};

TEST_F(PersonalShopCategoryRowTest, MainRowHoldsItsSubCategoriesAndAChildTapAsksForItsGoods) {
    auto* row = main->AddComponent<PersonalShopLeftMainItem>();
    // The configured main category has two sub-categories, and one child row is made from the
    // template for each.
    row->CreateButton(Manager()->GetConfShopInfo_UI(GearMain), childTemplate);
    EXPECT_EQ(row->GetRankInfoName(), "node1");
    ASSERT_EQ(row->children.size(), 2u);
    PersonalShopLeftChildItem* first = row->children[0].get();
    PersonalShopLeftChildItem* second = row->children[1].get();
    EXPECT_EQ(second->transform()->localPosition().y, -58.0f);
    EXPECT_EQ(ObjectCommon::GetChildUILabel(second->gameObject(), PersonalShopLeftChildItem::LabelPath)->text(), "node12");
    EXPECT_EQ(row->GetDefaultSelectChild(), first);
    // The default child is marked as soon as the rows are built, before any tap.
    EXPECT_TRUE(Marked(first));
    EXPECT_FALSE(Marked(second));

    // Created after the rows, so what it records comes from the tap and not from building them.
    EventRecorder filters({PersonalShopManager::CategoryChosenEvent});
    second->gameObject()->GetComponent<UIButton>()->OnClick();
    EXPECT_TRUE(Marked(second));
    EXPECT_FALSE(Marked(first));
    EXPECT_EQ(row->currentChild.get(), second);
    const auto requests = Await<pb::PBMsgC2SAuctionListRequest>(pb::ID_AUCTION_C2S_LIST_REQUEST);
    // A single request for the second child's type also shows that marking the first child during
    // creation asked for nothing.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Ids(requests[0].item_type().begin(), requests[0].item_type().end()), Ids{OtherType});
    ASSERT_EQ(filters.args.size(), 1u);
    EXPECT_EQ(*filters.args[0][0].Get<std::int32_t>(), 0) << "the sub-category's filt";

    // The tap had left the second child marked, so this must move the mark back to the first, and
    // switching off must then clear both.
    row->Select(true);
    EXPECT_TRUE(row->IsSelect());
    EXPECT_TRUE(Marked(first)) << "switching on selects the default sub-category";
    row->Select(false);
    EXPECT_FALSE(Marked(first) || Marked(second));
}

}  // namespace
}  // namespace zt
