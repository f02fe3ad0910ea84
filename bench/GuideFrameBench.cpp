// The beginner guide's cost: one frame of the guide manager with one guide
// preparing (a HUD reveal keeps it from processing, so its whole readiness
// chain runs) whose target lies six levels deep in a 1,500-object panel,
// against the same chain evaluated every frame without its 2- and 3-frame
// caching (targets: 4 µs a frame); and the trigger walk over 150 unfinished
// guides on one task event that none of them matches (target: 15 µs).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/BaseStep.h"
#include "features/tasks/GuideManager.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "protocol/records/entity.pb.h"
#include "testing/FrameStepper.h"
#include "testing/GuideFixture.h"
#include "testing/TaskFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIPanel.h"
#include "world/entities/EntityManager.h"

namespace {

using zt::testing::GuideSpec;

// Times the guide manager in two situations, both on a GuideWorld that holds a shown panel, one
// task and the given guides. GuideFrame brings one guide to the preparing state, checks that it
// got there, and then calls the manager's Update with a hand-driven frame counter, with or without
// caching. The matching benchmark skips the event queue and hands one event directly to the
// manager. Engine state is static, so each run resets it before building the world and again after
// the world is gone.
constexpr int TaskId = 5001;
constexpr const char* PanelName = "UIBenchPanel";
constexpr const char* TargetPath = "UIBenchPanel/B0/L2/L3/L4/L5/Target";
constexpr int TreeObjects = 1500;

// Returns the new object rather than the parent, so a caller can descend one level per call.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// 1,500 objects: ten branches of nested rows, one of them reaching the target.
engine::GameObject* MakeTree() {
    engine::GameObject* root = engine::GameObject::Create(PanelName);
    root->AddComponent<zt::ReflectionScript>()->scriptName = "GuideTreePanel";
    root->AddComponent<zt::UIPanel>();
    root->AddComponent<zt::testing::GuideTreePanel>();
    // Counts the root as well, so the total is exact: every loop below tests it and stops at 1,500
    // objects.
    int made = 1;
    engine::GameObject* deep = Child(root, "B0");
    ++made;
    // These names must spell out TargetPath below the panel and B0; renaming a level in one place
    // only would leave the guide without its target.
    for (const char* level : {"L2", "L3", "L4", "L5", "Target"}) {
        deep = Child(deep, level);
        ++made;
    }
    // A full branch is 1 + 30 * (1 + 4) = 151 objects. Seven exist already, so nine full branches
    // bring the total to 1,366, and B10 is cut off after the second cell of its Row26.
    for (int branch = 1; made < TreeObjects; ++branch) {
        engine::GameObject* node = Child(root, std::string("B").append(std::to_string(branch)));
        ++made;
        for (int row = 0; row < 30 && made < TreeObjects; ++row) {
            engine::GameObject* item = Child(node, "Row" + std::to_string(row));
            ++made;
            for (int cell = 0; cell < 4 && made < TreeObjects; ++cell, ++made) Child(item, "Cell" + std::to_string(cell));
        }
    }
    return root;
}

struct GuideWorld {
    // Members are destroyed in reverse order, so the data root outlives both the frame stepper and
    // the panel fixture.
    zt::testing::TempDataRoot root;
    zt::testing::FrameStepper frames;
    zt::testing::UiPanelFixture ui;

    explicit GuideWorld(const std::vector<GuideSpec>& guides) {
        zt::testing::RegisterGuideScripts();
        auto items = zt::bagtest::StandardItems();
        zt::testing::AddTaskRows(items, {{.id = TaskId, .type = 1, .name = "t"}});
        zt::testing::AddGuides(items, guides);
        items.Install();
        ui.InitManager();
        ui.Panel(PanelName, zt::ZtUIManager::MainLayer);
        ui.Object(PanelName, MakeTree());
        zt::pb::PBEntity user;
        user.set_entity_id(1);
        user.mutable_position();
        zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, user);
        zt::ZtUIManager::GetInstance()->ShowPanel(PanelName, true);
        // Lets the panel come up before the task and the guides are set up on top of it.
        frames.StepFrames(2);
        google::protobuf::RepeatedPtrField<zt::pb::PBTask> tasks;
        *tasks.Add() = zt::testing::MakeTask(TaskId, 3);
        zt::Singleton<zt::TaskManager>::GetInstance()->OnTaskInitNotify(tasks);
        zt::GuideManager::GetInstance()->Init({});
    }
};

void GuideFrame(benchmark::State& state, bool everyFrame) {
    engine::StaticState::ResetAll();
    {
        // The inner block ends the world's life before the final ResetAll. The guide's trigger
        // value is the same task id that the event below carries.
        GuideWorld world({{.id = 1, .triggerType = 2, .triggerValue = TaskId,
                      .steps = {{.id = 1, .key = true, .target = TargetPath, .stepType = 1}}}});
        zt::HudTriggerManager::GetInstance()->IsTriggerState = true;  // a reveal plays: the guide keeps preparing
        zt::ClientEventManager::GetInstance()->PushEvent(1009, true, 0.0f, TaskId, 3);
        // Gives the event time to arrive and the step time to find its target; the check below
        // confirms that both happened.
        world.frames.StepFrames(12);
        zt::GuideManager* guides = zt::GuideManager::GetInstance();
        // The order matters: the size is tested before element 0 is read, and the step before its
        // target. It also runs before the static flag is set, so the early return leaves that flag
        // alone.
        if (guides->listPreparingGuides().size() != 1 || !guides->listPreparingGuides()[0]->currStep ||
            !guides->listPreparingGuides()[0]->currStep->target()) {
            state.SkipWithError("the guide is not preparing on its target");
            return;
        }
        zt::StepPrepareTargetParent::evaluateEveryFrame = everyFrame;
        // A reference to the engine's own counter. No frame is stepped in the loop, so without the
        // increment results kept for two or three frames would see the same frame number on every
        // pass.
        int& frame = engine::detail::World::Get().frameCount;
        for (auto _ : state) {
            ++frame;
            guides->Update();
        }
        // The flag is static and would otherwise carry over into whichever benchmark runs next.
        zt::StepPrepareTargetParent::evaluateEveryFrame = false;
        benchmark::DoNotOptimize(guides->listPreparingGuides().size());
    }
    engine::StaticState::ResetAll();
}

void BM_GuideFrameCached(benchmark::State& state) { GuideFrame(state, false); }
BENCHMARK(BM_GuideFrameCached)->Unit(benchmark::kMicrosecond);

void BM_GuideFrameEveryFrameChain(benchmark::State& state) { GuideFrame(state, true); }
BENCHMARK(BM_GuideFrameEveryFrameChain)->Unit(benchmark::kMicrosecond);

void BM_GuideConditionMatch150(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        std::vector<GuideSpec> guides;
        // Types alternate between 2 and 3 and the values run from 9000 to 9149, so none equals the
        // event's task id 5001 and the walk finds no match to act on.
        for (int i = 0; i < 150; ++i)
            guides.push_back({.id = 100 + i, .triggerType = 2 + i % 2, .triggerValue = 9000 + i,
                              .steps = {{.id = 1, .target = TargetPath}}});
        GuideWorld world(guides);
        zt::GuideManager* manager = zt::GuideManager::GetInstance();
        // With fewer guides the walk would be shorter and the time would look better than it is.
        if (manager->listUnfinishedGuides().size() != 150) {
            state.SkipWithError("not every guide was built");
            return;
        }
        zt::ClientEvent event;
        // Built once outside the loop, so boxing the parameters is not timed.
        event.SetEvent(1009, runtime::MakeBoxArray(TaskId, 3), 0.0f);
        for (auto _ : state) manager->IfGuideConditionMatch(event);
        benchmark::DoNotOptimize(manager->listUnfinishedGuides().size());
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_GuideConditionMatch150)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
