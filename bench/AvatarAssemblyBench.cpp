// Avatar assembly from shared parts. 200 full characters over 10 skeletons
// of 40 bones, 60 part meshes and 30 clips are requested, generated and
// given back each iteration; the part caches must load each distinct part
// exactly once over the run (checked: the run fails otherwise). Then one
// character's Generate alone (6 parts x 40 bones, target <= 50 us), and the
// bone binding it does (one look-up per bone from the part's index list)
// against binding the same bones by searching the skeleton by name.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/StaticState.h"
#include "testing/AvatarPartBuilder.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/CharacterAssemble.h"
#include "world/avatar/MecanimControl.h"

namespace {

using zt::testing::AvatarParts;

// Three clips for each of the 10 skeletons make 30 distinct clips, and 200 avatars of 6 parts make
// 1200 part uses an iteration.
constexpr int Avatars = 200, Skeletons = 10, Meshes = 60, ClipsPerSet = 3, Bones = 40, Parts = 6;

// Writes the bone indices in descending order, "39;38;...;0", with no separator after the last
// number.
std::string BoneList() {
    std::string list;
    for (int i = 0; i < Bones; ++i) list += (i ? ";" : "") + std::to_string(Bones - 1 - i);
    return list;
}

// Registers the shared parts, then builds the looks; looks[a] and owners[a] belong to the same
// avatar. Engine state is reset at both ends, so the load count of one benchmark does not carry
// over into the next.
struct PartSet {
    PartSet() {
        engine::StaticState::ResetAll();
        AvatarParts::InstallRegisteredOnly();
        for (int s = 0; s < Skeletons; ++s) {
            // No animator: clips are loaded and counted, playing them is measured elsewhere.
            zt::testing::SkeletonBuilder skeleton("skel" + std::to_string(s), false);
            // This call and the next name 1 + 38 bones. Keep the count in step with BoneList,
            // whose highest index is 39, so the finished bone list needs at least 40 entries.
            skeleton.Bone(zt::CharacterAssemble::RootBoneName);
            skeleton.FlatBones(Bones - 2);
            AvatarParts::Register(0, skeleton);
            for (int c = 0; c < ClipsPerSet; ++c) {
                const std::string clip = "clip" + std::to_string(c);
                // The resource name joins the set and the clip, so "clip0" of anim0 and "clip0" of
                // anim1 are two resources. That is why three short names give 30 distinct loads.
                AvatarParts::RegisterClip(zt::MecanimControl::ClipResourceName(AnimSet(s), clip),
                                          std::make_shared<engine::AnimationClip>(clip, 1.0f));
            }
        }
        const std::string bones = BoneList();
        for (int m = 0; m < Meshes; ++m)
            AvatarParts::Register(2, zt::testing::PartBuilder("mesh" + std::to_string(m), {bones}));
        for (int a = 0; a < Avatars; ++a) {
            zt::ActorResData data;
            data.SetActorBone("skel" + std::to_string(a % Skeletons));
            data.AnimContr = AnimSet(a % Skeletons);
            for (int c = 0; c < ClipsPerSet; ++c) data.Animations.push_back("clip" + std::to_string(c));
            // Avatar 0 takes mesh0 to mesh5, avatar 9 takes mesh54 to mesh59 and avatar 10 starts
            // again at mesh0. Ten avatars thus cover all 60 meshes, and each mesh serves 20 of the
            // 200.
            for (int p = 0; p < Parts; ++p) data.AddData(p, "mesh" + std::to_string((a * Parts + p) % Meshes), nullptr);
            looks.push_back(std::move(data));
            owners.push_back(engine::GameObject::Create("avatar" + std::to_string(a)));
        }
    }
    ~PartSet() { engine::StaticState::ResetAll(); }
    static std::string AnimSet(int s) { return "anim" + std::to_string(s); }

    std::vector<zt::ActorResData> looks;
    std::vector<engine::GameObject*> owners;
};

zt::ActorAssembleMgr* Assembler() { return zt::SingleBase<zt::ActorAssembleMgr>::GetInstance(); }

// Creates and generates all 200 avatars before giving any back, so they are alive together. Both
// halves are timed.
void BM_TwoHundredAvatarsFromSharedParts(benchmark::State& state) {
    PartSet set;
    std::vector<zt::ActorAssemble*> made(Avatars);
    for (auto _ : state) {
        for (int a = 0; a < Avatars; ++a) {
            made[a] = Assembler()->GetIncRes(1);
            made[a]->Create(set.looks[a], set.owners[a], {});
            benchmark::DoNotOptimize(made[a]->Generate(set.owners[a]));
        }
        for (zt::ActorAssemble* assemble : made) Assembler()->RemoveActorCreator(assemble);
    }
    // 10 skeletons + 60 meshes + 30 clips = 100 loads.
    constexpr int distinct = Skeletons + Meshes + Skeletons * ClipsPerSet;
    // Checked after the loop, so the total spans every iteration: a part loaded again in a later
    // round pushes it above 100, and a part never loaded leaves it below.
    if (AvatarParts::MadeCount() != distinct)
        state.SkipWithError(("parts loaded " + std::to_string(AvatarParts::MadeCount()) + ", distinct " +
                             std::to_string(distinct))
                                .c_str());
    state.counters["loads"] = AvatarParts::MadeCount();
    // kIsRate divides by the elapsed seconds and kInvert turns the result over, which leaves
    // microseconds per avatar. Ten iterations in 0.1 s give 0.1 / (10 * 200 * 1e-6) = 50.
    state.counters["us_per_avatar"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * Avatars * 1e-6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwoHundredAvatarsFromSharedParts)->Unit(benchmark::kMillisecond);

// One avatar's Generate after its parts are cached, its release untimed.
void BM_GenerateSixPartsOfFortyBones(benchmark::State& state) {
    PartSet set;
    // The cast has no run-time check; it relies on GetIncRes(1) giving a CharacterAssemble.
    auto* assemble = static_cast<zt::CharacterAssemble*>(Assembler()->GetIncRes(1));
    assemble->Create(set.looks[0], set.owners[0], {});
    for (auto _ : state) {
        benchmark::DoNotOptimize(assemble->Generate(set.owners[0]));
        state.PauseTiming();
        // Prepares the next Generate, as the Create before the loop did for the first; the pause
        // keeps this out of the measured time.
        assemble->Create(set.looks[0], set.owners[0], {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateSixPartsOfFortyBones)->Unit(benchmark::kMicrosecond);

// The binding of one generated avatar's six renderers done again: from the
// index lists, as Generate does, and by searching the skeleton by bone name.
struct Bound {
    Bound() {
        assemble = static_cast<zt::CharacterAssemble*>(Assembler()->GetIncRes(1));
        assemble->Create(set.looks[0], set.owners[0], {});
        engine::GameObject* model = assemble->Generate(set.owners[0]);
        renderers = model->GetComponentsInChildren<engine::SkinnedMeshRenderer>();
        // The first renderer's names can stand for all six, because every mesh was registered with
        // the same bone list.
        for (const auto& bone : renderers.front()->bones) names.push_back(bone->gameObject()->name());
    }
    // Built before the constructor body runs, so the parts are registered by the time Create asks
    // for them. As the first member it is destroyed last, after the renderer pointers and names
    // are gone.
    PartSet set;
    zt::CharacterAssemble* assemble = nullptr;
    std::vector<engine::SkinnedMeshRenderer*> renderers;
    std::vector<std::string> names;
};

void BM_BindBonesByIndex(benchmark::State& state) {
    Bound bound;
    const std::string list = BoneList();
    const auto& all = bound.assemble->get_allBones();
    for (auto _ : state) {
        for (engine::SkinnedMeshRenderer* renderer : bound.renderers) {
            std::vector<engine::Ref<engine::Transform>> bones;
            bones.reserve(Bones);
            std::size_t at = 0;
            // For "39;38;..." the first pass finds the separator at 2, reads "39" and moves to 3.
            // The last number ends at list.size(), which sets `at` one past it and ends the loop.
            while (at <= list.size()) {
                std::size_t stop = list.find(';', at);
                if (stop == std::string::npos) stop = list.size();
                bones.emplace_back(all[static_cast<std::size_t>(std::stoi(list.substr(at, stop - at)))]);
                at = stop + 1;
            }
            renderer->bones = std::move(bones);
        }
        // Makes the compiler treat the stored bones as read, so the assignments are not dropped.
        benchmark::ClobberMemory();
    }
    // Six renderers of 40 bones are 240 items an iteration, the same count as in the name search,
    // so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * Parts * Bones);
}
BENCHMARK(BM_BindBonesByIndex)->Unit(benchmark::kMicrosecond);

void BM_BindBonesByNameSearch(benchmark::State& state) {
    Bound bound;
    engine::Transform* root = bound.assemble->get_actorObj()->transform();
    for (auto _ : state) {
        for (engine::SkinnedMeshRenderer* renderer : bound.renderers) {
            std::vector<engine::Ref<engine::Transform>> bones;
            bones.reserve(Bones);
            for (const std::string& name : bound.names) {
                engine::Transform* found = nullptr;
                // A depth-first walk that starts again from the root for each name. The stack is
                // last in, first out, so the last child is visited first.
                std::vector<engine::Transform*> stack{root};
                while (!stack.empty() && !found) {
                    engine::Transform* at = stack.back();
                    stack.pop_back();
                    if (at->gameObject()->name() == name) found = at;
                    // The children of a match are pushed too, but the loop condition stops before
                    // they are visited.
                    for (engine::Transform* child : at->children()) stack.push_back(child);
                }
                bones.emplace_back(found);
            }
            renderer->bones = std::move(bones);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Parts * Bones);
}
BENCHMARK(BM_BindBonesByNameSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
