// The tianming window's redraw on a change (the whole star map of a branch
// of 30 stars with 40 lines and 10 rented points) and the per-frame countdown
// of the 10 rented points.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/growth/tianming/UITianMingPoint.h"
#include "features/growth/tianming/UItianming_panel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/player_data.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/TianMingFixture.h"
#include "testing/TianMingWindowBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"

namespace {

// TianMingWorld installs a star configuration, feeds the controller a server message for branch 1,
// then builds the window and opens it through the UI manager. Both benchmarks start from a world
// of their own: one calls OnShow repeatedly on the open window, the other calls Update directly on
// its rented points. The order of the setup matters, since the controller is initialised from
// installed data and the window opens on a branch already selected.
constexpr int Branches = 4, Stars = 30, Lines = 40, Rented = 10;

// Four branches of 30 stars in a chain (every star after the first needs the
// one before it), branch 1 shown with every star lit, the last ten rented.
struct TianMingWorld {
    TianMingWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
        zt::testing::ItemFixtureBuilder items;
        std::vector<zt::testing::TianMingBranchSpec> branches;
        for (int type = 1; type <= Branches; ++type) {
            zt::testing::TianMingBranchSpec branch{.type = type, .sprite = "branch" + std::to_string(type)};
            // The chain's ends have an empty neighbour: star 1 has no pre and star 30 no latter.
            // Stars 10, 20 and 30 carry a skill; star 10, for example, gets skill 7010, pre "9"
            // and latter "11".
            for (int id = 1; id <= Stars; ++id)
                branch.stars.push_back({.id = id,
                                        .activate = "5001,1",
                                        .skillId = id % 10 == 0 ? 7000 + id : 0,
                                        .pre = id > 1 ? std::to_string(id - 1) : std::string(),
                                        .latter = id < Stars ? std::to_string(id + 1) : std::string()});
            branches.push_back(std::move(branch));
        }
        zt::testing::AddTianMingConfig(items, branches);
        items.Install();
        auto* strings = zt::Singleton<zt::StaticStringMgr>::GetInstance();
        strings->AddStaticString(zt::TianMingController::StringGroup, zt::UITianMingPoint::HoursMinutesKey, "{0:D2}:{1:D2}");
        strings->AddStaticString(zt::TianMingController::StringGroup, zt::UITianMingPoint::MinutesSecondsKey, "{0:D2}:{1:D2}");
        // The rentals below end at 1600007200, which is 7200 seconds or two hours after this time.
        zt::TimeManager::setServerTime(1600000000);
        auto* controller = zt::SingleBase<zt::TianMingController>::GetInstance();
        controller->Init();
        std::vector<zt::testing::TianMingStateSpec> states;
        // Stars - Rented is 20, so ids 1 to 20 get state 2 and ids 21 to 30 get state 3 with an
        // end time. The rented-points benchmark selects its points by that same state 3.
        for (int id = 1; id <= Stars; ++id)
            states.push_back(id > Stars - Rented ? zt::testing::TianMingStateSpec{.id = id, .state = 3, .rentEnd = 1600007200}
                                                 : zt::testing::TianMingStateSpec{.id = id, .state = 2});
        zt::pb::PBMsgS2CTianmingInit message;
        message.ParseFromString(zt::testing::TianMingInitBody({{1, states}}, 100));
        controller->TianMingInitResponse(&message);
        controller->SwitchTianMingType(1);

        std::vector<std::string> lines;
        // The chain gives 29 names, line_1_2 to line_29_30. The next loop pads them with line_x_0
        // to line_x_10, 11 more, to reach 40.
        for (int id = 2; id <= Stars; ++id) lines.push_back("line_" + std::to_string(id - 1) + "_" + std::to_string(id));
        for (int extra = 0; static_cast<int>(lines.size()) < Lines; ++extra) lines.push_back("line_x_" + std::to_string(extra));
        engine::GameObject* object = zt::testing::BuildTianMingWindow(Stars, {{1, lines}});
        object->AddComponent<zt::UItianming_panel>();
        // The panel record and its object are handed to the fixture before the manager is
        // initialised and asked to show the panel by that name.
        panels.Panel(zt::UItianming_panel::PanelName, 1);
        panels.Object(zt::UItianming_panel::PanelName, object);
        panels.InitManager();
        zt::ZtUIManager::GetInstance()->ShowPanel(zt::UItianming_panel::PanelName, true);
        // The opening frames are run here, so they stay out of both measurements.
        for (int i = 0; i < 3; ++i) frames.Step();
        window = object->GetComponent<zt::UItianming_panel>();
    }
    // Runs before the members are destroyed, so the engine state is reset while panels, frames and
    // the data root still exist.
    ~TianMingWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::testing::UiPanelFixture panels;
    zt::testing::FrameStepper frames;
    zt::UItianming_panel* window = nullptr;
};

void BM_TianMingWindowRedraw(benchmark::State& state) {
    TianMingWorld world;
    for (auto _ : state) {
        // Called straight on the open panel, which keeps the UI manager's own show work out of the
        // figure.
        world.window->OnShow();
        // Destruction takes effect at the end of the frame; without it the
        // dead points would pile up under the slots.
        state.PauseTiming();
        world.frames.Step();
        state.ResumeTiming();
    }
    // Reported so a run can be checked for the expected number of stars; an empty window would
    // make the time meaningless.
    state.counters["points"] = static_cast<double>(world.window->points().size());
}
BENCHMARK(BM_TianMingWindowRedraw)->Unit(benchmark::kMicrosecond);

void BM_TianMingRentedPointsFrame(benchmark::State& state) {
    TianMingWorld world;
    // Raw pointers gathered once, outside the timing. They stay usable because the loop below
    // neither redraws the window nor steps a frame, which could replace the points.
    std::vector<zt::UITianMingPoint*> rented;
    for (const auto& ref : world.window->points())
        if (zt::UITianMingPoint* point = ref.get(); point && point->shownStar()->TianMingState() == 3) rented.push_back(point);
    // One iteration updates all the collected points, so the reported time is for the whole set,
    // not for a single point. The rented counter gives the number to divide by.
    for (auto _ : state)
        for (zt::UITianMingPoint* point : rented) point->Update();
    state.counters["rented"] = static_cast<double>(rented.size());
}
BENCHMARK(BM_TianMingRentedPointsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
