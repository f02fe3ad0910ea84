// A frame of entity synchronisation: 2,000 entities in view (players, NPCs
// and pets built from records); each frame 200 of them receive a position
// update through the registered message callback, then every entity runs
// its update (the characters' full per-frame steps on generated bodies).
// Between two measured frames the engine runs its own frame, untimed, so
// that what belongs to one frame (the blob shadows' registrations, the
// physics index's once-a-frame look) ends with it as in the game.
// Beside it, the same frame over a ground on the terrain layer, as a level
// has: every ground cast then meets it.
// Baseline in the same run: the same dead-reckoning arithmetic
// over a flat array of 2,000 plain structs. Heap allocations of the measured
// frames are counted once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocationCounter.h"
#include "core/LayerUtils.h"
#include "net/MessageDataFactory.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "protocol/ids/scene.pb.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"
#include "testing/TempDataRoot.h"
#include "world/ActorAssembleMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/tests/EntityFixtures.h"

namespace {

using zt::bench::allocations;

constexpr int Entities = 2000, UpdatesPerFrame = 200;
constexpr float Frame = 1.0f / 30.0f;

struct SyncWorld {
    explicit SyncWorld(bool ground) {
        zt::testing::ResetProcessState();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::WriteEntitySheets();
        if (ground) {
            // Its top at height 0, under the whole crowd.
            engine::GameObject* floor = engine::GameObject::Create("ground");
            floor->SetLayer(zt::LayerUtils::TerrainLayer());
            floor->transform()->SetPosition(engine::Vector3(50.0f, -0.5f, 10.0f));
            floor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(400.0f, 1.0f, 200.0f);
        }
        handler = std::make_unique<zt::EntityMsgHandler>();
        handler->RegisterMessageHandler();
        auto* manager = zt::Singleton<zt::EntityManager>::GetInstance();
        manager->set_maxPlayerCount(Entities);
        for (int i = 0; i < Entities; ++i) {
            const int kind = i % 3;  // player, NPC, pet
            pb_entity(i, kind == 0 ? 1 : kind == 1 ? 2 : 3);
            manager->AddEntity(0, static_cast<int>(record.entity_type()), record);
        }
        // Every body is generated before the frames are measured: one is
        // handed over per 0.05 s.
        auto* assembler = zt::SingleBase<zt::ActorAssembleMgr>::GetInstance();
        while (assembler->QueuedCount() > 0) {
            stepper.Step(zt::ActorAssembleMgr::HandOverInterval);
            assembler->DoUpdate(zt::ActorAssembleMgr::HandOverInterval);
        }
        for (int i = 0; i < Entities; ++i) {
            auto update = std::make_shared<zt::pb::PBMsgS2CEntityPositionUpdate>();
            update->set_entity_id(1 + i);
            update->mutable_position()->set_x(static_cast<float>(i % 100) + 1.5f);
            update->mutable_position()->set_z(static_cast<float>(i / 100) + 1.5f);
            update->set_angle(static_cast<float>(i % 7));
            update->set_speed(i % 5 == 0 ? 0.0f : 3.0f);
            updates.push_back(update);
        }
    }
    ~SyncWorld() {
        handler.reset();
        engine::StaticState::ResetAll();
        root.reset();
    }
    void pb_entity(int i, int type) {
        record = zt::testing::EntityRecord(1 + i, type, static_cast<float>(i % 100), static_cast<float>(i / 100), 501);
        record.set_cur_speed(i % 2 ? 2.0f : 0.0f);
    }
    void RunFrame(int frame, float time) {
        for (int k = 0; k < UpdatesPerFrame; ++k) {
            const int index = (frame * UpdatesPerFrame + k) % Entities;
            zt::MessageDataFactory::DispatcherMessageData(zt::pb::ID_CORE_ENTITY_UPDATE_POSITION, updates[index]);
        }
        zt::Singleton<zt::EntityManager>::GetInstance()->UpdateAllEntity(time, Frame);
    }

    zt::testing::FrameStepper stepper;
    std::unique_ptr<zt::testing::TempDataRoot> root;
    std::unique_ptr<zt::EntityMsgHandler> handler;
    zt::pb::PBEntity record;
    std::vector<std::shared_ptr<zt::pb::PBMsgS2CEntityPositionUpdate>> updates;
};

void RunSyncFrames(benchmark::State& state, bool ground) {
    SyncWorld world(ground);
    int frame = 0;
    float time = 0;
    for (int warm = 0; warm < 30; ++warm) {
        world.stepper.Step(Frame);
        world.RunFrame(frame++, time += Frame);
    }
    long long allocated = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.stepper.Step(Frame);
        state.ResumeTiming();
        const long long before = allocations.load();
        world.RunFrame(frame++, time += Frame);
        allocated += allocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(frames));
    state.counters["entities"] = static_cast<double>(
        zt::Singleton<zt::EntityManager>::GetInstance()->get_entityIdList().size());
    state.SetItemsProcessed(state.iterations() * Entities);
}

void BM_EntitySyncFrame(benchmark::State& state) { RunSyncFrames(state, false); }
BENCHMARK(BM_EntitySyncFrame)->Unit(benchmark::kMillisecond);

void BM_EntitySyncFrameOnGround(benchmark::State& state) { RunSyncFrames(state, true); }
BENCHMARK(BM_EntitySyncFrameOnGround)->Unit(benchmark::kMillisecond);

// The baseline: a server target per entity and the same catch-up step.
struct Plain {
    float x, y, z, dx, dz, speed, tx, tz;
    bool catching;
};

void BM_FlatDeadReckoningBaseline(benchmark::State& state) {
    std::vector<Plain> items(Entities);
    for (int i = 0; i < Entities; ++i)
        items[i] = {static_cast<float>(i % 100), 0, static_cast<float>(i / 100), 1, 0, 3, 0, 0, false};
    int frame = 0;
    for (auto _ : state) {
        for (int k = 0; k < UpdatesPerFrame; ++k) {
            Plain& p = items[(frame * UpdatesPerFrame + k) % Entities];
            p.tx = p.x + 1.5f;
            p.tz = p.z + 0.5f;
            p.catching = true;
        }
        for (Plain& p : items) {
            const float step = p.speed * Frame;
            float nx = p.x + p.dx * step, nz = p.z + p.dz * step;
            if (p.catching) {
                p.tx += p.dx * step;
                p.tz += p.dz * step;
                const float vx = p.tx - nx, vz = p.tz - nz;
                const float e = std::sqrt(vx * vx + vz * vz);
                if (e <= step) {
                    p.catching = false;
                } else {
                    nx += vx * (step / e);
                    nz += vz * (step / e);
                }
            }
            p.x = nx;
            p.z = nz;
        }
        ++frame;
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * Entities);
}
BENCHMARK(BM_FlatDeadReckoningBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
