// One state-machine frame of a follower standing behind his captain (the
// team-follow layer rebuilds the follow data, measures both distances and
// decides to stay) against the same frame with that layer locked, so the
// difference is what following adds to a follower's frame (target: 2 µs).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "features/team/TeamFollowAbility.h"
#include "features/team/TeamManager.h"
#include "platform/engine/StaticState.h"
#include "testing/TeamFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/AbstractStatesManager.h"
#include "world/states/StateConstants.h"

namespace {

// Follower builds a small world in which two players share a scene and a team and one follows the
// other, then runs a frame and aborts unless the follow layer has settled into its idle state.
// Both benchmarks construct their own Follower and time Frame, differing only in the Lock call
// made before the loop. The entities, scene and team live in process-wide singletons, so the world
// is reset both before building and on teardown.
constexpr int Captain = 30, Own = 20, Town = 10;
constexpr float Frame = 1.0f / 30.0f;

// Entity ids are role ids plus 1000, so role 30 becomes entity 1030. Both players stand at z 20,
// which leaves their gap to x alone: 21.5 - 20 = 1.5.
zt::PlayerEntity* AddPlayer(int roleId, bool own, float x) {
    zt::pb::PBEntity record;
    record.set_entity_id(roleId + 1000);
    record.set_entity_type(own ? 0 : 1);
    record.mutable_position()->set_x(x);
    record.mutable_position()->set_z(20);
    *record.mutable_player_main_data() = zt::testing::Player(roleId, "p" + std::to_string(roleId), 30);
    auto* entities = zt::Singleton<zt::EntityManager>::GetInstance();
    entities->AddEntity(0, own ? 0 : 1, record);
    return own ? entities->get_userEntity() : entities->GetPlayerEntityByRoleId(roleId);
}

struct Follower {
    Follower() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::Singleton<zt::ZtSceneManager>::GetInstance()->set_scene_id(Town);
        zt::Singleton<zt::ZtSceneManager>::GetInstance()->set_scene_type(1);
        user = static_cast<zt::UserEntity*>(AddPlayer(Own, true, 20));
        AddPlayer(Captain, false, 21.5f);
        zt::Singleton<zt::TeamManager>::GetInstance()->InitTeam(std::make_shared<zt::pb::PBMsgS2CTeamInit>(
            zt::testing::TeamInit(7, Captain, {{Captain, "cap", 30}, {Own, "me", 30}})));
        zt::pb::PBPositionData at;
        at.set_scene_id(Town);
        user->StartFollow(&at);
        machine = user->get_StatesManager();
        layer = machine->GetStateLayer(zt::StateConstants::TeamFollowLayer);
        // Needs machine to be set, and has to run before the check below, which reads the state
        // this frame leaves behind.
        Frame();
        if (!user->get_IsFollowMode() || !zt::TeamFollowAbility::get_PosData().captainVisible ||
            machine->GetCurrentStateId(zt::StateConstants::TeamFollowLayer) != zt::StateConstants::TeamFollowIdle) {
            std::fprintf(stderr, "TeamFollowBench: the follower does not stand behind his captain\n");
            std::abort();
        }
    }
    ~Follower() {
        // The singletons are dropped while the temporary data root still exists; root goes only
        // afterwards.
        engine::StaticState::ResetAll();
        root.reset();
    }
    // Inside the struct the method hides the constant of the same name, hence ::Frame. Time
    // advances by 1/30 before the update, so the machine sees a later time on every call.
    void Frame() { machine->DoUpdate(time += ::Frame); }

    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::UserEntity* user = nullptr;
    zt::AbstractStatesManager* machine = nullptr;
    zt::IStateLayer* layer = nullptr;
    float time = 0;
};

// Made for each run and let go before exit, while the singletons it used still live.
void BM_FollowerFrame_WithTeamFollowLayer(benchmark::State& state) {
    Follower follower;
    for (auto _ : state) follower.Frame();
}
BENCHMARK(BM_FollowerFrame_WithTeamFollowLayer);

void BM_FollowerFrame_TeamFollowLayerLocked(benchmark::State& state) {
    Follower follower;
    // Locked only after construction, because the constructor's check needs the layer to have
    // reached TeamFollowIdle.
    follower.layer->Lock();
    for (auto _ : state) follower.Frame();
}
BENCHMARK(BM_FollowerFrame_TeamFollowLayerLocked);

}  // namespace

BENCHMARK_MAIN();
