// The clip-slot controller: a play of a clip that has no slot, so it takes
// the slot of another clip and the model's override controller is applied
// again (target: at most 5 µs), against a play of a clip that keeps its
// slot and is only cross-faded, in the same run. 32 clips share the fifteen
// slots; each timed play is checked to have stolen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "testing/ClipFixture.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/MecanimControl.h"

namespace {

constexpr int Clips = 32;

struct Model {
    Model() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::WriteActorBaseController();
        engine::GameObject* model = engine::GameObject::Create("model");
        model->AddComponent<engine::Animator>();
        control = model->AddComponent<zt::MecanimControl>();
        control->Init("hero", model);
        for (int i = 0; i < Clips; ++i) {
            names.push_back("clip" + std::to_string(i));
            zt::testing::HoldClip("hero", {names.back(), 1.0f, true});
            infos.push_back(control->LoadAnimation(names.back()));
        }
        for (int i = 0; i < Clips; ++i) Play(i);
        if (!control->get_overrideController() || !infos[0]) {
            std::fprintf(stderr, "ClipSlotBench: the control is not bound\n");
            std::abort();
        }
    }
    ~Model() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    void Play(int i) { control->PlayAnimation(zt::PlayAnimationParameter(names[i], 0.15f, 1.0f, false, true, 0.0f, nullptr)); }

    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::MecanimControl* control = nullptr;
    std::vector<std::string> names;
    std::vector<std::shared_ptr<zt::AnimationInfo>> infos;
};

Model* model = nullptr;

Model& TheModel() {
    if (!model) model = new Model();
    return *model;
}

void BM_PlayWithSlotSteal(benchmark::State& state) {
    Model& m = TheModel();
    int next = 0;
    long steals = 0;
    for (auto _ : state) {
        // The next clip without a slot: its play must take one.
        while (m.infos[next]->state) next = (next + 1) % Clips;
        m.Play(next);
        steals += m.infos[next]->state ? 1 : 0;
        next = (next + 1) % Clips;
    }
    if (steals != static_cast<long>(state.iterations())) state.SkipWithError("a play did not take a slot");
    state.counters["steals"] = static_cast<double>(steals);
}
BENCHMARK(BM_PlayWithSlotSteal);

void BM_PlayKeepingItsSlot(benchmark::State& state) {
    Model& m = TheModel();
    std::vector<int> slotted;
    for (int i = 0; i < Clips; ++i)
        if (m.infos[i]->state) slotted.push_back(i);
    std::size_t next = 0;
    for (auto _ : state) {
        m.Play(slotted[next]);
        next = (next + 1) % slotted.size();
    }
}
BENCHMARK(BM_PlayKeepingItsSlot);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete model;
    return 0;
}
