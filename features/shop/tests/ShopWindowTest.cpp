/*
 * Builds the shop window and the charge page as widget trees in code and checks what they show
 * once a scripted server has answered. The fixture leaves both trees switched off, registers them
 * with the panel fixture and scripts the shops. A test opens the window through the shop manager,
 * pumps frames until the replies have become rows, then reads labels, sprites and active flags
 * back from the tree or clicks through the event listener. The script has to hold the wanted data
 * before the request that should see it goes out. Counts of received requests show when the window
 * asks the server and when it does not.
 */
#include <gtest/gtest.h>

#include "features/items/CurrencyDataMgr.h"
#include "features/shop/ChargeManager.h"
#include "features/shop/UICharge_panel.h"
#include "features/shop/UInpc_shop_panel.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/records/player.pb.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/ItemWindowFixture.h"
#include "testing/ObjectTree.h"
#include "testing/PrefabBuilder.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/UiPanelFixture.h"
#include "features/items/UIItemNormalScr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/entities/EntityManager.h"

// The shop window opened by shop type against the loopback server: its
// tabs, goods rows, exchange rows, the bottom switch and the charge page.
namespace zt {
namespace {

using namespace shoptest;
using W = UInpc_shop_panel;
using G = UIShopGoodItem;
using Texts = std::vector<std::string>;

// Two calls with one path have to give the same object: SetUp adds the UIGrid and the UITabGroup
// of a grid in separate calls and relies on both landing on one node.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) { return testing::EnsureChild(root, path); }

// An item slot with its numbered members, as the item windows build it.
void Slot(engine::GameObject* root, const std::string& path) {
    // A path such as "A/B" gives parent "A" and name "B". A path without a slash puts the slot
    // directly under root; the npos check matters because substr(0, npos) returns the whole path,
    // which would hang the slot one level too deep, under a node with its own name.
    const size_t cut = path.rfind('/');
    engine::GameObject* parent = cut == std::string::npos ? root : Child(root, path.substr(0, cut));
    testing::PrefabBuilder prefab("Slot");
    testing::ItemWindowFixture::ItemSlot(prefab.root(), false);
    // The copy is renamed to the last part of the path because the slot is later found by path, as
    // the icon lambda in the opening test does with G::IconPath.
    engine::Instantiate(prefab.Make(), parent->transform())->SetName(cut == std::string::npos ? path : path.substr(cut + 1));
}

// Gives a tab an on look and an off look, each with a sprite and a label. TabNames reads the
// caption through the literal path "On/Label", so that literal has to stay in step with
// W::TabOnPath and W::TabLabel used here.
void TabPrefab(engine::GameObject* tab) {
    tab->AddComponent<UITab>();
    for (const char* look : {W::TabOnPath, W::TabOffPath}) {
        Child(tab, look)->AddComponent<UISprite>();
        Child(tab, std::string(look) + "/" + W::TabLabel)->AddComponent<UILabel>();
    }
}

// Holds the two trees and the panel fixture for the tests. SetUp does everything up to opening, so
// a test can still add lists, shops or charge items to the script before it calls OpenMall or
// opens a shop itself.
class ShopWindowTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The title binding further down names its script only by the string "UILabel", so the
        // widget scripts have to be registered by the time that name is turned into a component.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        window = engine::GameObject::Create(ShopDataManager::ShopPanelName);
        Child(window, W::ContentPath);
        Child(window, W::ChargePath);
        for (const char* path : {W::CountDownPath, W::TimeRangePath, W::CurrencyLabelPath, W::GiftHintLabelPath, W::TitlePath,
                                 W::SendGiftLabelPath, W::GetMoneyLabelPath})
            Child(window, path)->AddComponent<UILabel>();
        Child(window, W::ClosePath);
        // No UILabel is added here by hand. The opening test looks for one on this node, which
        // proves that the binding created it.
        Child(window, W::TitleBindingPath)->AddComponent<ReflectionScript>()->scriptName = "UILabel";
        Child(window, W::LeftScrollPath)->AddComponent<UIScrollView>();
        // Each grid also carries the tab group that switches its tabs; the charge test drives the
        // bottom group directly through SetActiveTab.
        for (const char* grid : {W::LeftGridPath, W::BottomGridPath}) {
            Child(window, grid)->AddComponent<UIGrid>();
            Child(window, grid)->AddComponent<UITabGroup>();
        }
        TabPrefab(Child(window, W::LeftTabPath));
        TabPrefab(Child(window, W::BottomTabPath));
        auto* goods = Child(window, W::GoodsListPath)->AddComponent<UIListView>();
        // The largest shop scripted here has three goods, so no test comes near this limit.
        goods->maxInstance = 8;
        engine::GameObject* row = Child(window, std::string(W::GoodsListPath) + "/Row");
        for (const char* path : {G::NamePath, G::LimitPath, G::FormerLabelPath, G::PricePath, G::ExtraPath})
            Child(row, path)->AddComponent<UILabel>();
        for (const char* path : {G::FormerIconPath, G::PriceIconPath, G::MarkPath, G::BuyPath}) Child(row, path)->AddComponent<UISprite>();
        Child(row, G::SoldOutPath);
        Slot(row, G::IconPath);
        // The row is a template for the list to copy. Switched off, it does not show up as a goods
        // row of its own.
        row->SetActive(false);
        goods->itemTemplate = row;
        auto* exchange = Child(window, W::ExchangeListPath)->AddComponent<UIListView>();
        engine::GameObject* swap = Child(window, std::string(W::ExchangeListPath) + "/Row");
        Child(swap, UIShopExchangeItem::LimitPath)->AddComponent<UILabel>();
        Slot(swap, UIShopExchangeItem::ResultPath);
        // Three cost slots are one more than the exchange test needs: its goods cost two items, so
        // slot 1 has to be shown and slot 2 hidden.
        for (int i = 0; i < 3; ++i)
            Child(swap, std::string(UIShopExchangeItem::CostGridPath) + "/Cost" + std::to_string(i))->AddComponent<UIItemNormalScr>();
        Child(swap, UIShopExchangeItem::ExchangePath);
        swap->SetActive(false);
        exchange->itemTemplate = swap;
        window->SetActive(false);
        // The panel component is added last, to a complete and inactive tree, so that every child
        // it looks up at start-up already exists.
        window->AddComponent<UInpc_shop_panel>();

        // The charge page is a separate root object, not a child of the window. The charge test
        // later expects it under W::ChargePath, which shows that it was loaded and attached there.
        page = engine::GameObject::Create(ChargePanelToAdd::ChargePanelName);
        auto* list = Child(page, UICharge_panel::ListPath)->AddComponent<UIListView>();
        engine::GameObject* product = Child(page, std::string(UICharge_panel::ListPath) + "/Row");
        for (const char* path : {GoodsItem::TitlePath, GoodsItem::AmountLabelPath, GoodsItem::PricePath, GoodsItem::LimitLabelPath})
            Child(product, path)->AddComponent<UILabel>();
        Child(product, GoodsItem::IconPath)->AddComponent<UISprite>();
        Child(product, GoodsItem::ExtraPath)->AddComponent<UIItemNormalScr>();
        // Each of the four digit sprites starts with the name "x", which is no digit, so a test
        // can tell a sprite that was written from one that was left alone. Four sprites also set
        // the limit at which longer numbers are cut.
        for (int i = 0; i < 4; ++i) Child(product, std::string(GoodsItem::DigitsPath) + "/D" + std::to_string(i))->AddComponent<UISprite>()->set_spriteName("x");
        Child(product, GoodsItem::BuyPath);
        product->SetActive(false);
        list->itemTemplate = product;
        page->SetActive(false);

        // Only the window is registered as a panel. The page is registered just as a loadable
        // object, since it appears inside the window. All of this comes before InitManager.
        panels.Panel(ShopDataManager::ShopPanelName, 1);
        panels.Object(ShopDataManager::ShopPanelName, window);
        panels.Object(ChargePanelToAdd::ChargePanelName, page);
        panels.InitManager();

        // The server names MallShop3 before MallShop, the reverse of the tab order the tests
        // expect ("Daily" is MallShop, "Special" is MallShop3). Listing them in tab order would
        // let a window that merely copies the server's order pass.
        script.SetList(MallList, {MallShop3, MallShop});
        script.SetList(ChargeList, {ChargeShop});
        // Each of the three goods stands for one row state: 11 has a limit, a count and a former
        // price, 12 has a limit of 0 and counts as sold out, and 13 has a level condition. The
        // opening test reads them as rows 0, 1 and 2, so their order matters.
        script.SetShop(testing::MakeShop(
            MallShop, {{.id = 11, .dropItem = Potion, .dropCount = 5, .cost = {{Silver, 1500}}, .formerCost = {{Silver, 2000}}, .buyLimit = 3},
                       {.id = 12, .dropItem = Gem, .cost = {{Silver, 20}}, .buyLimit = 0, .mark = "hot"},
                       {.id = 13, .dropItem = Gem, .cost = {{Silver, 30}}, .condition = std::pair{1, 50}}}));
        // This shop is priced in Points rather than Silver, which is what the currency box check
        // of the opening test needs.
        script.SetShop(testing::MakeShop(MallShop3, {{.id = 31, .dropItem = Potion, .cost = {{Points, 5}}}}));
        script.SetShop(testing::MakeShop(ChargeShop, {{.id = 81, .dropItem = Gem, .cost = {{YuanBao, 5}}}}));
    }
    // Opens the window the way the HUD's store button does.
    void OpenMall(int shop = 0) {
        // With shop 0 no tab is asked for and the window ends up on the first one, so the opening
        // test sees the three goods of MallShop.
        Shops()->OpenShopByConfShopType(MallType, shop, 0, "");
        panels.Pump();
        panels.Pump();
        // The list pointer is tested first because it can be null until the panel has started; the
        // count then stays at 0 until the goods have arrived. A failed ASSERT leaves only this
        // helper, which has to return void for the macro to compile.
        ASSERT_TRUE(PumpUntil([&] { return Window()->goodsList() && Window()->goodsList()->totalCount > 0; }));
    }
    W* Window() const { return window->GetComponent<W>(); }
    // Gives null when the list has no row instance for the index. Callers use the result directly,
    // so they wait for the rows first.
    UILabel* RowLabel(int index, const char* path) const {
        auto* row = Window()->goodsList()->GetInstance<G>(index);
        return row ? ObjectCommon::GetChildUILabel(row->gameObject(), path) : nullptr;
    }
    // Returns the captions of the active tabs in child order. Inactive children are skipped, so a
    // tab object that stays in the grid but is switched off does not count as an open shop.
    std::vector<std::string> TabNames(const char* grid) const {
        std::vector<std::string> names;
        for (engine::Transform* tab : ObjectCommon::GetChild(window, grid)->transform()->children())
            if (tab->gameObject()->activeSelf())
                names.push_back(ObjectCommon::GetChildUILabel(tab->gameObject(), "On/Label")->text());
        return names;
    }

    testing::UiPanelFixture panels;
    engine::GameObject* window = nullptr;
    engine::GameObject* page = nullptr;
    EventRecorder notices{{107}};
};

// Follows one opening from the list request to the finished rows, then a refused purchase and a
// change of tab. The later request counts include those from the opening.
TEST_F(ShopWindowTest, OpeningShowsTheOpenShopsInConfigurationOrderAndTheirGoodsRows) {
    OpenMall();
    const auto lists = server.ReceivedWithId(pb::ID_C2S_SHOP_QUERY_SHOP_LIST_REQUEST);
    ASSERT_EQ(lists.size(), 1u) << "the window asks for its list once";
    EXPECT_EQ(TabNames(W::LeftGridPath), (Texts{"Daily", "Special"})) << "the server's open shops, in configuration order";
    EXPECT_EQ(TabNames(W::BottomGridPath), (Texts{"Mall", "Charge"}));
    EXPECT_EQ(ObjectCommon::GetChildUILabel(window, W::TitlePath)->text(), "Mall");
    EXPECT_TRUE(ObjectCommon::GetChild(window, W::ContentPath)->activeSelf());
    EXPECT_FALSE(ObjectCommon::GetChild(window, W::ChargePath)->activeSelf());
    EXPECT_TRUE(ObjectCommon::GetChild(window, W::SendGiftPath)->activeSelf());
    EXPECT_NE(ObjectCommon::GetChild(window, W::TitleBindingPath)->GetComponent<UILabel>(), nullptr)
        << "the title area's script binding is bound";

    ASSERT_EQ(Window()->goodsList()->totalCount, 3);
    // Row 0 is good 11 with nothing bought yet: limit 3 gives "3 left", and the cost of 1500 and
    // former cost of 2000 appear as plain numbers.
    EXPECT_EQ(RowLabel(0, G::NamePath)->text(), "Potion");
    EXPECT_EQ(RowLabel(0, G::LimitPath)->text(), "3 left");
    EXPECT_EQ(RowLabel(0, G::PricePath)->text(), "1500");
    EXPECT_EQ(RowLabel(0, G::FormerLabelPath)->text(), "2000");
    // A limit of 0 means that none can be bought, not that the number is free.
    EXPECT_EQ(RowLabel(1, G::LimitPath)->text(), "[ff0000]sold out[-]");
    EXPECT_EQ(RowLabel(2, G::LimitPath)->text(), "[ff0000]level 50") << "the condition, not the limit";
    // Fetches the item slot that Slot placed in the row. Its count member is shown only for a drop
    // of more than one, hence visible for good 11 with its five potions and hidden for good 12.
    const auto icon = [&](int index) {
        return ObjectCommon::GetChildComponent<UIItemNormalScr>(Window()->goodsList()->GetInstance<G>(index)->gameObject(), G::IconPath);
    };
    EXPECT_TRUE(icon(0)->MemberVisible(ShopPredefine::ShopCountMember));
    EXPECT_EQ(icon(0)->MemberValue(ShopPredefine::ShopCountMember), "5") << "five potions a purchase";
    EXPECT_FALSE(icon(1)->MemberVisible(ShopPredefine::ShopCountMember)) << "one gem: no count";
    // The pair holds the buy button first and the price icon second.
    const auto greyed = [&](int index) {
        engine::GameObject* row = Window()->goodsList()->GetInstance<G>(index)->gameObject();
        return std::pair{ObjectCommon::GetChildUISprite(row, G::BuyPath)->GrayState(),
                         ObjectCommon::GetChildUISprite(row, G::PriceIconPath)->GrayState()};
    };
    EXPECT_EQ(greyed(0), (std::pair{false, false}));
    EXPECT_EQ(greyed(1), (std::pair{true, true})) << "sold out: buy button and price greyed";
    auto* soldOut = Window()->goodsList()->GetInstance<G>(1);
    EXPECT_TRUE(ObjectCommon::GetChild(soldOut->gameObject(), G::SoldOutPath)->activeSelf());
    // Good 12 has no former cost, so the whole former price part is hidden instead of showing an
    // empty or zero price.
    EXPECT_FALSE(ObjectCommon::GetChild(soldOut->gameObject(), G::FormerPath)->activeSelf());
    EXPECT_EQ(ObjectCommon::GetChildUISprite(soldOut->gameObject(), G::MarkPath)->spriteName(), "hot");
    // The button of a sold-out row still reacts, but with a notice. The comparison covers the
    // whole recorded list, so it also proves that nothing raised a notice earlier in the test.
    ZtUIEventListener::Get(ObjectCommon::GetChild(soldOut->gameObject(), G::BuyPath))->Click();
    EXPECT_EQ(notices.Notices(), (Texts{"code 52004"}));

    // The other tab asks for its shop once; points show in the currency box.
    UITab* special = ObjectCommon::GetChild(window, W::LeftGridPath)->transform()->children()[1]->gameObject()->GetComponent<UITab>();
    // The second click lands on the tab that is already selected and must not cause another
    // request.
    ZtUIEventListener::Get(special->gameObject())->Click();
    ZtUIEventListener::Get(special->gameObject())->Click();
    ASSERT_TRUE(PumpUntil([] { return Shops()->GetShopInfo(MallShop3) != nullptr; }));
    Settle();
    // Two requests in all: one for MallShop at the opening and one for MallShop3 from the first
    // click. Settle runs before the count so that a surplus request would have arrived and been
    // counted.
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST).size(), 2u);
    EXPECT_TRUE(ObjectCommon::GetChild(window, W::CurrencyPath)->activeSelf());
    EXPECT_EQ(Window()->goodsList()->totalCount, 1);
}

TEST_F(ShopWindowTest, TheTabScrollGoesBackToItsStartOnlyWhenTheNumberOfOpenShopsChanges) {
    OpenMall();
    auto* scroll = ObjectCommon::GetChildUIScrollView(window, W::LeftScrollPath);
    const float start = scroll->originPosition().y;
    // Changes the server's list, asks for it again and waits for the effect. The window answers a
    // new list with another shop query, so one query more than before marks the list as handled.
    // The count has to be taken before the request: after the opening it is 1, and the first call
    // waits for 2.
    const auto refreshed = [&](std::vector<int> open) {
        script.SetList(MallList, std::move(open));
        const size_t asked = server.ReceivedWithId(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST).size();
        Shops()->GetShopListRequest();
        Await<pb::PBMsgC2SShopQueryShopRequest>(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST, asked + 1);
        Settle();
    };
    // Moves the scroll 40 away from its start, so that staying put and going back give different
    // positions.
    scroll->MoveRelative({0.0f, 40.0f, 0.0f});
    // The same two shops in the other order: the number of tabs stays at two, so the position is
    // kept.
    refreshed({MallShop, MallShop3});
    EXPECT_EQ(TabNames(W::LeftGridPath), (Texts{"Daily", "Special"}));
    EXPECT_EQ(scroll->transform()->localPosition().y, start + 40.0f) << "as many tabs as before: the scroll stays";
    refreshed({MallShop});
    EXPECT_EQ(TabNames(W::LeftGridPath), (Texts{"Daily"}));
    EXPECT_EQ(scroll->transform()->localPosition().y, start) << "one shop fewer: back to the start";
}

// Checks that the reply to a purchase updates the existing row objects instead of building the
// list anew.
TEST_F(ShopWindowTest, APurchaseRebindsTheRowsInPlace) {
    pb::PBPlayerNumericalData money;
    // Two pieces of good 11 cost 2 x 1500 = 3000 silver, so this balance covers the purchase.
    money.set_silver(100000);
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&money, true, 0);
    OpenMall(MallShop);
    // The row pointer is taken before the purchase, so comparing it afterwards reveals a row that
    // was replaced.
    G* first = Window()->goodsList()->GetInstance<G>(0);
    Shops()->BuyGood(11, 2);
    // The limit of 3 less the 2 bought leaves 1. The label changes only after the server's reply,
    // hence the wait.
    ASSERT_TRUE(PumpUntil([&] { return RowLabel(0, G::LimitPath)->text() == "1 left"; }));
    EXPECT_EQ(Window()->goodsList()->GetInstance<G>(0), first) << "the same row, rebound";
    EXPECT_EQ(Window()->goodsList()->totalCount, 3);
}

// Covers the time lock on the bottom tabs first, then the charge page the accepted switch brings
// up, its two product rows and the payment call.
TEST_F(ShopWindowTest, BottomSwitchesCloseTogetherAreIgnoredAndTheChargePageListsTheProducts) {
    testing::ScriptedNativeFacade native;
    pb::PBEntity self;
    self.set_entity_id(1);
    // Calling the mutable accessor is enough to make the position present in the message, with
    // default values.
    self.mutable_position();
    self.mutable_player_main_data()->set_role_level(12);
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, self);
    script.charge.set_user_ui(true);
    // Of the two items that follow, the first has an amount, a product id, one of three daily
    // purchases used and an extra of 120; the second has showType 4 and a title, but no amount or
    // extra. They become rows 0 and 1.
    script.charge.set_open_pay(true);
    *script.charge.add_items() = testing::MakeChargeItem({.id = 1, .price = 6, .amount = 60, .productId = "p6", .dailyLimit = 3, .dailyTimes = 1, .itemId = Gem, .itemNum = 120});
    *script.charge.add_items() = testing::MakeChargeItem({.id = 2, .price = 30, .showType = 4, .dailyLimit = 3, .title = "Forever"});
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, ChargeManager::LimitTextKey, "{0} left today");
    OpenMall();
    auto* bottom = ObjectCommon::GetChildComponent<UITabGroup>(window, W::BottomGridPath);
    // After 0.3 s the switch to the charge page is accepted, while the next one, 0.1 s after it,
    // is ignored. Shortening this step could make the first switch count as too early as well.
    frames.Step(0.3f);
    // Gift mode is switched on just before each tab change; otherwise the check that it is off
    // afterwards would hold without the change doing anything.
    Shops()->ChangeToGiftShop();
    bottom->SetActiveTab(1);  // the charge page
    EXPECT_FALSE(Shops()->IsGiftShop());
    EXPECT_TRUE(ObjectCommon::GetChild(window, W::ChargePath)->activeSelf());
    frames.Step(0.1f);
    Shops()->ChangeToGiftShop();
    bottom->SetActiveTab(0);
    EXPECT_FALSE(Shops()->IsGiftShop()) << "an ignored switch still leaves gift mode";
    // The tab group was told to go to tab 0, but the window keeps its own selected index and stays
    // on the charge page.
    EXPECT_EQ(Window()->selectedBottomIndex, 1) << "0.1 s later: ignored";
    EXPECT_TRUE(ObjectCommon::GetChild(window, W::ChargePath)->activeSelf());

    // The page loads into the charge root, asks for the list and shows it.
    ASSERT_TRUE(PumpUntil([&] {
        // SetUp gives the page no UICharge_panel, so the component is missing until the page has
        // been loaded. The list and its two rows follow later, so each step is tested in turn.
        auto* panel = page->GetComponent<UICharge_panel>();
        return panel && panel->list() && panel->list()->totalCount == 2;
    }));
    EXPECT_EQ(page->transform()->parent(), ObjectCommon::GetChild(window, W::ChargePath)->transform());
    UIListView* products = page->GetComponent<UICharge_panel>()->list();
    engine::GameObject* pack = products->GetInstance<GoodsItem>(0)->gameObject();
    // Row 0 shows its amount of 60 and, having no title, an empty title. Its limit text counts
    // what remains: 3 a day less 1 used gives "2 left today".
    EXPECT_EQ(ObjectCommon::GetChildUILabel(pack, GoodsItem::AmountLabelPath)->text(), "60");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(pack, GoodsItem::TitlePath)->text(), "");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(pack, GoodsItem::LimitLabelPath)->text(), "2 left today");
    const auto digits = [&] {
        Texts names;
        for (engine::Transform* d : ObjectCommon::GetChild(pack, GoodsItem::DigitsPath)->transform()->children())
            names.push_back(d->gameObject()->GetComponent<UISprite>()->spriteName());
        return names;
    };
    // The extra of 120 was already written when the row was bound, so the first sprite reads "1".
    EXPECT_EQ(digits()[0], "1");
    // Puts the last sprite back to a known non-digit name, so the next check shows whether a
    // three-digit number touches it.
    ObjectCommon::GetChild(pack, GoodsItem::DigitsPath)->transform()->children()[3]->gameObject()->GetComponent<UISprite>()->set_spriteName("x");
    products->GetInstance<GoodsItem>(0)->RefreshExtra(120);
    EXPECT_EQ(digits(), (Texts{"1", "2", "0", "x"})) << "sprites past the last digit keep their names";
    // An extra of 0 writes no digits at all; the sprites still hold those of 120.
    products->GetInstance<GoodsItem>(0)->RefreshExtra(0);
    EXPECT_EQ(digits(), (Texts{"1", "2", "0", "x"}));
    // Five digits meet four sprites: they are filled from the left and the final 5 is dropped.
    products->GetInstance<GoodsItem>(0)->RefreshExtra(98765);
    EXPECT_EQ(digits(), (Texts{"9", "8", "7", "6"})) << "only the leading digits fit";
    // The showType 4 row shows its title and hides amount, limit and extra. The limit stays hidden
    // although the item has a daily limit of 3.
    engine::GameObject* card = products->GetInstance<GoodsItem>(1)->gameObject();
    EXPECT_FALSE(ObjectCommon::GetChild(card, GoodsItem::AmountPath)->activeSelf());
    EXPECT_EQ(ObjectCommon::GetChildUILabel(card, GoodsItem::TitlePath)->text(), "Forever");
    EXPECT_FALSE(ObjectCommon::GetChild(card, GoodsItem::LimitPath)->activeSelf());
    EXPECT_FALSE(ObjectCommon::GetChild(card, GoodsItem::ExtraPath)->activeSelf());

    // The click has to reach the native payment call exactly once, with the product id of the
    // first item as its fourth argument.
    ZtUIEventListener::Get(ObjectCommon::GetChild(pack, GoodsItem::BuyPath))->Click();
    ASSERT_EQ(native.CallsTo("uxsdkPayWithAmount").size(), 1u);
    EXPECT_EQ(native.CallsTo("uxsdkPayWithAmount")[0].arguments[3], "p6");
}

// Opens the shop directly instead of through OpenMall, which would wait for goods rows; an
// exchange shop fills the other list and keeps the goods list hidden.
TEST_F(ShopWindowTest, AnExchangeShopShowsItsTimeRangeAndExchangesOneAtOnce) {
    script.SetList(ExchangeList, {ExchangeShop});
    // Two costs fill the first two of the three cost slots, and a limit of 4 with nothing
    // exchanged yet gives the 4 in the limit text.
    script.SetShop(testing::MakeShop(ExchangeShop, {{.id = 41, .dropItem = Potion, .cost = {{Gem, 2}, {Token, 1}}, .buyLimit = 4}},
                                     1700000000, 1700000000, 1800000000));
    Shops()->OpenShopByConfShopType(ExchangeType, 0, 0, "");
    panels.Pump();
    panels.Pump();
    ASSERT_TRUE(PumpUntil([&] { return Window()->exchangeList() && Window()->exchangeList()->totalCount == 1; }));
    EXPECT_FALSE(ObjectCommon::GetChild(window, W::CountDownPath)->activeSelf());
    EXPECT_TRUE(ObjectCommon::GetChild(window, W::TimeRangePath)->activeSelf());
    EXPECT_FALSE(ObjectCommon::GetChild(window, W::GoodsListPath)->activeSelf());
    auto* row = Window()->exchangeList()->GetInstance<UIShopExchangeItem>(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->costSlots()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(row->costSlots()[2]->gameObject()->activeSelf());
    EXPECT_EQ(ObjectCommon::GetChildUILabel(row->gameObject(), UIShopExchangeItem::LimitPath)->text(), "ExchangeLimitLeft(4)");
    // One click sends the request for a single piece of good 41; the test answers no dialog and
    // picks no amount in between.
    ZtUIEventListener::Get(ObjectCommon::GetChild(row->gameObject(), UIShopExchangeItem::ExchangePath))->Click();
    const auto sent = Await<pb::PBMsgC2SShopBuyGoodsRequest>(pb::ID_C2S_SHOP_BUY_GOODS_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].goods_id(), 41);
    EXPECT_EQ(sent[0].goods_count(), 1);
}

}  // namespace
}  // namespace zt
