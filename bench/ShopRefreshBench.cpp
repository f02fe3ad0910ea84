// The shop window's refresh after a purchase in a 100-goods shop: the
// purchase answer updates the goods and the window rebinds its rows in place,
// beside rebuilding the goods list from scratch in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/ClientEventManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/ShopDataManager.h"
#include "features/shop/ShopMsgHandler.h"
#include "features/shop/UInpc_shop_panel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/UISprite.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/ShopFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace {

using zt::UInpc_shop_panel;
using zt::UIShopGoodItem;

// Builds a working shop window from fixtures, then drives it from two sides. ShopWorld installs
// the item and shop tables, loads the goods into the shared ShopDataManager and only then
// assembles and shows the window, each stage building on the one before. The rebind case goes
// through a handler that is given neither manager nor window and so reaches them through
// process-wide state, while the rebuild case calls the panel directly. Because that state is
// shared, two ShopWorlds must not be alive at once.
constexpr int Goods = 100, Shop = 101, List = 1, Silver = 1, Potion = 2001;

struct ShopWorld {
    ShopWorld() {
        // The library may call a benchmark function several times while it settles on an iteration
        // count, so whatever an earlier world left is dropped before anything new is set up.
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        items.Item({.id = Silver, .family = 2, .type = 202, .name = "silver", .iconAtlas = "silver"})
            .Item({.id = Potion, .family = 3, .type = 301, .itemClass = 1, .name = "Potion"});
        zt::testing::ShopConfigBuilder shops;
        shops.List({.id = List, .name = "Mall", .shops = {{Shop, "Daily"}}}).Setting(1, List, Shop);
        // A single Install covers both sets of tables, so the shop tables have to join the item
        // builder before it.
        shops.AddTo(items);
        items.Install();
        std::vector<zt::testing::GoodsSpec> goods;
        // Prices differ per row: goods 1 costs 10 silver and formerly 20, goods 100 costs 109 and
        // formerly 119.
        for (int i = 0; i < Goods; ++i)
            goods.push_back({.id = i + 1, .dropItem = Potion, .cost = {{Silver, 10 + i}}, .formerCost = {{Silver, 20 + i}},
                             .buyLimit = 1000000});
        shop = zt::testing::MakeShop(Shop, goods);
        auto* manager = zt::Singleton<zt::ShopDataManager>::GetInstance();
        manager->PreOpenShopListPanel(List, Shop, 0, "");
        google::protobuf::RepeatedField<std::int32_t> open;
        open.Add(Shop);
        manager->InitShopList(&open, 0, "", 0);
        manager->InitShop(&shop);

        window = engine::GameObject::Create(zt::ShopDataManager::ShopPanelName);
        auto* list = zt::testing::EnsureChild(window, UInpc_shop_panel::GoodsListPath)->AddComponent<zt::UIListView>();
        list->maxInstance = 10;
        engine::GameObject* row = zt::testing::EnsureChild(window, std::string(UInpc_shop_panel::GoodsListPath) + "/Row");
        for (const char* path : {UIShopGoodItem::NamePath, UIShopGoodItem::LimitPath, UIShopGoodItem::FormerLabelPath,
                                 UIShopGoodItem::PricePath})
            zt::testing::EnsureChild(row, path)->AddComponent<zt::UILabel>();
        for (const char* path : {UIShopGoodItem::FormerIconPath, UIShopGoodItem::PriceIconPath, UIShopGoodItem::MarkPath})
            zt::testing::EnsureChild(row, path)->AddComponent<zt::UISprite>();
        zt::testing::EnsureChild(row, UIShopGoodItem::IconPath)->AddComponent<zt::UIItemNormalScr>();
        // The template is itself a child of the list, so it is switched off to keep it from
        // showing as a row of its own.
        row->SetActive(false);
        list->itemTemplate = row;
        window->SetActive(false);
        // The panel component comes last, on an inactive window, so that the list and the row
        // template it works with are in place before it can run.
        window->AddComponent<UInpc_shop_panel>();
        panels.Panel(zt::ShopDataManager::ShopPanelName, 1);
        panels.Object(zt::ShopDataManager::ShopPanelName, window);
        panels.InitManager();
        zt::SingleBase<zt::ZtUIManager>::GetInstance()->ShowPanel(zt::ShopDataManager::ShopPanelName, true);
        panels.Pump();
        panels.Pump();
        // The first build happens here, untimed: the rebind case needs rows to update, and the
        // rebuild case should replace a filled list from its first pass on.
        panel()->InitGoods(true);
    }
    ~ShopWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    UInpc_shop_panel* panel() const { return window->GetComponent<UInpc_shop_panel>(); }

    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::testing::UiPanelFixture panels;
    zt::pb::PBMsgShop shop;
    engine::GameObject* window = nullptr;
};

// The purchase answer as the handler receives it: the goods updated, then 9063 and 9062 {false}.
void BM_PurchaseRefreshRebind(benchmark::State& state) {
    ShopWorld world;
    zt::ShopMsgHandler handler;
    auto answer = std::make_shared<zt::pb::PBMsgS2CShopBuyGoodsResponse>();
    answer->set_shop_id(Shop);
    *answer->mutable_goods() = world.shop.goods(3);
    // Counts down from the goods' own buy limit, so the answers carry 999999, 999998 and so on.
    // Each differs from the last, and a refresh that skipped unchanged goods would still have work
    // to do.
    int left = 1000000;
    for (auto _ : state) {
        answer->mutable_goods()->set_buy_limit(--left);
        handler.BuyGoodsResponse(3332, answer);
    }
    if (world.panel()->goodsList()->totalCount != Goods) state.SkipWithError("the rows were not kept");
}
BENCHMARK(BM_PurchaseRefreshRebind)->Unit(benchmark::kMicrosecond);

void BM_PurchaseRefreshRebuild(benchmark::State& state) {
    ShopWorld world;
    // No answer is handled here, so the time is that of the list build alone, plus the component
    // look-up in panel().
    for (auto _ : state) world.panel()->InitGoods(true);
}
BENCHMARK(BM_PurchaseRefreshRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
