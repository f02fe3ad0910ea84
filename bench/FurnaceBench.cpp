// The furnace's hot paths: rebuilding the melt candidates from 300 bag pieces
// against 60 refine rows (it runs on every bag refresh), and the furnace
// window's full refresh with 200 candidate rows and six filled slots.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "features/equip/FurnaceMgr.h"
#include "features/equip/UIFurnacePanel.h"
#include "features/items/PackDataManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/FurnaceWindowBuilder.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"

namespace {

// Times two furnace operations on one prepared world. FurnaceWorld resets the engine, installs the
// item and refine configuration, then feeds a full bag through the pack manager as a server
// message would. The first benchmark rebuilds the candidate list straight from FurnaceMgr. The
// second opens the window through the UI manager, selects pieces and then repeats only the
// window's Flush. Both read their data from singletons, so a FurnaceWorld must be alive for the
// whole run.
constexpr int Pieces = 300, Templates = 60, Classes = 6, LevelBands = 10;

// Equipment of six classes over levels 0 to 59, one refine row per class and
// ten-level band (60 rows; the last band of each class left out so some
// pieces are not candidates), and a bag of 300 pieces.
struct FurnaceWorld {
    FurnaceWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
        zt::testing::ItemFixtureBuilder items;
        // Id, level and class all follow from i: template 1013 has level 13 and class 1, so each
        // class gets ten templates spaced six levels apart.
        for (int i = 0; i < Templates; ++i)
            items.Item({.id = 1000 + i, .family = 1, .type = 100, .itemClass = i % Classes, .level = i,
                        .occupations = "10", .equipType = 1, .equipSlot = 1});
        items.Item({.id = 9001, .family = 5, .type = zt::FurnaceMgr::SilverType}).Item({.id = 5001, .family = 4, .type = 401});
        zt::testing::RowMessage furnace;
        // Columns 2 and 3 advance in steps of 5: band 3 writes 15 and 20, while the last band
        // writes 45 twice. The ids in columns 6 and 7 are the two extra items added above.
        for (int c = 0; c < Classes; ++c)
            for (int band = 0; band < LevelBands; ++band)
                furnace.Message(1, zt::testing::RowMessage()
                                       .Int32(1, c)
                                       .Int32(2, band * 5)
                                       .Int32(3, band == LevelBands - 1 ? band * 5 : band * 5 + 5)
                                       .Int32(4, 0)
                                       .Int32(5, 5)
                                       .String(6, "9001,100")
                                       .String(7, "5001," + std::to_string(c + 1)));
        items.Object(zt::FurnaceMgr::ConfigName, "ConfFurnace", zt::testing::RowMessage().Message(11, furnace).bytes());
        items.Install();
        auto message = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
        zt::pb::PBItemPack* pack = message->add_item_pack();
        *pack = zt::testing::MakePack(1, Pieces, {});
        // 7 shares no factor with 60, so the templates come in mixed order (1000, 1007, 1014 and
        // so on) and each one appears exactly five times in 300 pieces.
        for (int pos = 0; pos < Pieces; ++pos)
            *pack->add_grid_list() = zt::testing::MakeGrid({.pos = pos, .tpl = 1000 + (pos * 7) % Templates, .equip = true});
        zt::Singleton<zt::PackDataManager>::GetInstance()->OnItemPackInit(message);
    }
    ~FurnaceWorld() {
        // Engine state is dropped while the data root still exists; the root goes only afterwards.
        engine::StaticState::ResetAll();
        root.reset();
    }
    // Held by pointer so that it can be created after ResetAll in the constructor body; a plain
    // member would be built before it.
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

void BM_FurnaceCandidatesOf300Pieces(benchmark::State& state) {
    FurnaceWorld world;
    zt::FurnaceMgr* furnace = zt::FurnaceMgr::GetInstance();
    for (auto _ : state) benchmark::DoNotOptimize(furnace->GetSortedEquipItems().data());
    // Reported so that a change to the fixture that alters the workload shows up beside the time.
    state.counters["candidates"] = static_cast<double>(furnace->get_EquipItemList().size());
}
BENCHMARK(BM_FurnaceCandidatesOf300Pieces)->Unit(benchmark::kMicrosecond);

void BM_FurnaceWindowFlush(benchmark::State& state) {
    FurnaceWorld world;
    zt::testing::UiPanelFixture panels;
    zt::testing::FrameStepper frames;
    panels.Panel(zt::FurnaceMgr::PanelName, 2);
    panels.Prefab(zt::FurnaceMgr::PanelName, *zt::testing::FurnaceWindowPrefab());
    panels.InitManager();
    panels.Pump();
    zt::FurnaceMgr* furnace = zt::FurnaceMgr::GetInstance();
    zt::ZtUIManager::GetInstance()->ShowPanel(zt::FurnaceMgr::PanelName, true);
    panels.Pump();
    frames.Step();
    // Held by value, so the loop below does not index the manager's own list while selections
    // change the manager.
    const zt::PackItemList candidates = furnace->get_EquipItemList();
    // The size test covers a list of fewer than six candidates, in which case fewer slots are
    // filled.
    for (std::size_t i = 0; i < 6 && i < candidates.size(); ++i) furnace->SelectedItemDictAdd(candidates[i]);
    frames.Step();
    // The chain dereferences the panel's info and object, so it has to come after ShowPanel and
    // the pump that follows it.
    auto* window = zt::ZtUIManager::GetInstance()
                       ->GetPanelInfo(zt::FurnaceMgr::PanelName)
                       ->panelObj->GetComponent<zt::UIFurnacePanel>();
    // No frame is stepped between calls, so work that a flush leaves for a later frame is not part
    // of the time.
    for (auto _ : state) window->Flush();
    state.counters["candidates"] = static_cast<double>(candidates.size());
}
BENCHMARK(BM_FurnaceWindowFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
