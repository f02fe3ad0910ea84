// One frame of the client-simulated server with 50 followers behind the
// player: while the player walks a circle (every follower steps and sends
// its position record, which the entity handler applies to its NPC), and
// while everyone stands (nothing is sent); the second is the floor of the
// first.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/engine/StaticState.h"
#include "testing/BlockMapGenerator.h"
#include "testing/NpcConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"

namespace {

constexpr int Followers = 50, FirstSheet = 7000, Scene = 4;
constexpr float Frame = 1.0f / 30.0f, Centre = 100.0f, Radius = 20.0f;

struct FollowerWorld {
    FollowerWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::NpcConfigBuilder tables;
        for (int i = 0; i < Followers; ++i) tables.Sheet({.id = FirstSheet + i, .creatureType = 6});
        tables.Install();
        zt::SimpleWorld::GetInstance()->LoadBlockDate(zt::testing::BlockMapGenerator::Open(200, 200).File());
        zt::Singleton<zt::ZtSceneManager>::GetInstance()->set_scene_id(Scene);
        zt::pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(Centre + Radius);
        record.mutable_position()->set_z(Centre);
        record.mutable_player_main_data()->set_role_id(1);
        auto* entities = zt::Singleton<zt::EntityManager>::GetInstance();
        entities->AddEntity(0, 0, record);
        user = entities->get_userEntity();
        user->get_Attributes()->get_PropertyMgr()->GetProperty(zt::pb::PROPERTY_RUN_SPEED)->UpdateValue(4000);
        handler.RegisterEvent();
        server = zt::Singleton<zt::SimpleServerEntityManager>::GetInstance();
        for (int i = 0; i < Followers; ++i) server->InitEntity(FirstSheet + i, true, Scene, 0, 0, 0, 0);
        server->OnUpdate(Frame);  // all come into view
    }
    ~FollowerWorld() { engine::StaticState::ResetAll(); }

    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::EntityMsgHandler handler;
    zt::UserEntity* user = nullptr;
    zt::SimpleServerEntityManager* server = nullptr;
};

void BM_FollowersWalking(benchmark::State& state) {
    FollowerWorld world;
    float angle = 0;
    for (auto _ : state) {
        // 3 units a second along the circle: the followers keep walking after.
        angle += 0.1f / Radius;
        world.user->SetPosition(engine::Vector3(Centre + Radius * std::cos(angle), 0, Centre + Radius * std::sin(angle)));
        world.server->OnUpdate(Frame);
    }
    benchmark::DoNotOptimize(world.server->GetAEntity()->get_position());
}
BENCHMARK(BM_FollowersWalking)->Unit(benchmark::kMicrosecond);

void BM_FollowersStanding(benchmark::State& state) {
    FollowerWorld world;
    for (int i = 0; i < 300; ++i) world.server->OnUpdate(Frame);  // settle
    for (auto _ : state) world.server->OnUpdate(Frame);
    benchmark::DoNotOptimize(world.server->GetAEntity()->get_position());
}
BENCHMARK(BM_FollowersStanding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
