// Refilling a 200-row leaderboard in the open rank window: the role board
// answer stored in the manager's reused rows and the window's 200 rows bound
// again, beside the same refill with every row made anew, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "features/pvp/RankBoardManager.h"
#include "features/pvp/RankMsgHandler.h"
#include "features/pvp/RankUIPanel.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/UISprite.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/RankArenaFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/TreeViewBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace {

using zt::RankItem;
using zt::RankUIPanel;
constexpr int Rows = 200;

// Builds the rank window by hand: a list with one row template, a tree view and the panel script,
// then shows it through the UI manager. It stays open for the whole run, so each answer meets a
// window that is already showing.
struct RankWorld {
    RankWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        zt::testing::RankArenaConfigBuilder::Demo().AddTo(items);
        items.Install();
        window = engine::GameObject::Create(RankUIPanel::PanelName);
        auto* list = zt::testing::EnsureChild(window, RankUIPanel::ListPath)->AddComponent<zt::UIListView>();
        // Room for all 200 rows at once; the check at the end of Refill expects that many
        // instances.
        list->maxInstance = Rows;
        engine::GameObject* row = zt::testing::EnsureChild(window, std::string(RankUIPanel::ListPath) + "/Row");
        // The row's widgets are created at the paths RankItem names, before RankItem itself is
        // added, so they are there whenever it looks them up.
        for (const char* path : {RankItem::RankLabelPath, RankItem::NamePath, RankItem::GroupPath, RankItem::ValuePath})
            zt::testing::EnsureChild(row, path)->AddComponent<zt::UILabel>();
        zt::testing::EnsureChild(row, RankItem::RankSpritePath)->AddComponent<zt::UISprite>();
        zt::testing::EnsureChild(row, RankItem::SelectPath);
        zt::testing::EnsureChild(row, RankItem::PlayerHeadPath)->AddComponent<zt::UIHeadIcon>();
        row->AddComponent<RankItem>();
        row->SetActive(false);
        list->itemTemplate = row;
        zt::testing::TreeViewBuilder::Build(zt::testing::EnsureChild(window, RankUIPanel::TreePath));
        // The window is inactive while its script is added, and is opened only by ShowPanel, after
        // the panel entry and the object are registered and the manager is started.
        window->SetActive(false);
        window->AddComponent<RankUIPanel>();
        panels.Panel(RankUIPanel::PanelName, 1);
        panels.Object(RankUIPanel::PanelName, window);
        panels.InitManager();
        zt::SingleBase<zt::ZtUIManager>::GetInstance()->ShowPanel(RankUIPanel::PanelName, true);
        // These pumps run the opening of the window before any timing starts.
        panels.Pump();
        panels.Pump();
        // The answer is built once and the same object is handed over in every iteration, so
        // making it costs no measured time.
        answer = std::make_shared<zt::pb::PBMsgS2CLeaderBoardResponse>(zt::testing::MakeRoleBoard(1001, Rows, 1, 7, 900));
    }
    ~RankWorld() {
        // The flag is static and Refill may have cleared it; it is put back so that a later run
        // does not inherit it.
        zt::RankBoardManager::reuseRankInfo = true;
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::testing::UiPanelFixture panels;
    engine::GameObject* window = nullptr;
    std::shared_ptr<zt::pb::PBMsgS2CLeaderBoardResponse> answer;
};

// Both benchmarks share this body and differ only in the flag. No answer is sent before the loop,
// so the first fill of the empty window is part of the timing and is averaged over the iterations.
void Refill(benchmark::State& state, bool reuse) {
    RankWorld world;
    zt::RankBoardManager::reuseRankInfo = reuse;
    zt::RankMsgHandler handler;
    for (auto _ : state) handler.OnReceiveRankData(2306, world.answer);
    auto* list = zt::testing::EnsureChild(world.window, RankUIPanel::ListPath)->GetComponent<zt::UIListView>();
    // Without this check a window that bound only some of the rows would pass for a faster refill.
    if (list->GetChildInstanceCount() != Rows) state.SkipWithError("the rows were not all bound");
}

void BM_RefillReusingRows(benchmark::State& state) { Refill(state, true); }
BENCHMARK(BM_RefillReusingRows)->Unit(benchmark::kMicrosecond);

void BM_RefillWithFreshRows(benchmark::State& state) { Refill(state, false); }
BENCHMARK(BM_RefillWithFreshRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
