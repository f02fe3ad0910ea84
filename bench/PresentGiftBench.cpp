// The gift panel's list rebuilt on a bag change (event 41), as bursts of bag
// updates rebuild it: 30 configured gifts, each with its shop goods, rows
// filled with the owned count and the price, then the cost line. The rows of
// the previous rebuild are destroyed at the end of an untimed frame between
// two rebuilds. Target: ≤ 0.5 ms a rebuild.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/PackDataManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/social/UIpresent_gift_panel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/PresentGiftPanelBuilder.h"
#include "testing/ShopFixture.h"
#include "testing/TempDataRoot.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"

namespace {

constexpr int Gifts = 30;
// Gift i has item id 3001 + i, so the 30 gifts run from 3001 to 3030. The same id is used for the
// item row, the gift row, the goods' dropItem and the owned count, which is how the four are
// matched.
constexpr int FirstGift = 3001;
constexpr int Silver = 1;

// Everything the panel reads is put in place first (scripts, item and gift tables, shop goods,
// owned counts), and only then is the panel created, activated and given its selection. The
// benchmark library may call a benchmark function several times while it settles the iteration
// count, so each call starts from a reset state.
struct GiftWorld {
    GiftWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
        zt::testing::ItemFixtureBuilder items;
        items.Item({.id = Silver, .family = 2, .type = 202, .name = "silver", .iconAtlas = "silver_icon"});
        zt::testing::RowMessage gifts;
        std::vector<zt::pb::PBMsgShopGoods> goods;
        for (int i = 0; i < Gifts; ++i) {
            const int id = FirstGift + i;
            items.Item({.id = id, .family = 3, .type = 301, .name = "gift " + std::to_string(i), .iconAtlas = "gift_icon"});
            gifts.Message(11, zt::testing::RowMessage().Int32(1, id));
            // Prices rise by one silver a gift: the first costs 20 and the last, at i = 29, costs
            // 49.
            goods.push_back(zt::testing::MakeGoods({.id = 100 + i, .dropItem = id, .cost = {{Silver, 20 + i}}}));
            // Owned counts repeat 0, 1, 2, so ten of the thirty gifts are not owned at all and the
            // count text varies between rows.
            zt::Singleton<zt::PackDataManager>::GetInstance()->SetItemCount(id, i % 3);
        }
        items.Object(zt::PackDataManager::PresentGiftsName, "ConfPresentGiftsRoot", gifts.bytes());
        items.Install();
        zt::Singleton<zt::ShopDataManager>::GetInstance()->OnGetShopGoodsList(goods);
        engine::GameObject* object = zt::testing::PresentGiftPanelObject();
        panel = object->GetComponent<zt::UIpresent_gift_panel>();
        object->SetActive(true);
        frames.Step();
        panel->SetData(nullptr, nullptr);
        // goods.front() drops item 3001, so the selected gift and the goods passed with it belong
        // together; keep them paired if the selection changes.
        panel->SelectAction(FirstGift, goods.front(), 0);
        panel->count = 5;
        list = zt::ObjectCommon::GetChildUIListView(object, zt::UIpresent_gift_panel::ListPath);
    }
    ~GiftWorld() {
        // Static state is reset while the data folder still exists; the folder goes last.
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::testing::FrameStepper frames;
    zt::UIpresent_gift_panel* panel = nullptr;
    zt::UIListView* list = nullptr;
};

void BM_PresentGiftListRebuildOnBagChange(benchmark::State& state) {
    GiftWorld world;
    zt::ClientEventManager* events = zt::MonoBehaviourSingle<zt::ClientEventManager>::GetInstance();
    for (auto _ : state) {
        // Only work done inside this call is measured. Anything a handler leaves for a later frame
        // falls into the untimed step below.
        events->PushEvent(zt::PackDataManager::BagChangedEvent, true, 0.0f);
        benchmark::DoNotOptimize(world.panel->affordable);
        state.PauseTiming();
        world.frames.Step();
        state.ResumeTiming();
    }
    // A missing list is reported as 0 rows, so a result with another figure than 30 did not
    // measure the full rebuild.
    state.counters["rows"] = static_cast<double>(world.list ? world.list->totalCount : 0);
}
BENCHMARK(BM_PresentGiftListRebuildOnBagChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
