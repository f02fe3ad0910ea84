// The fashion initialisation message applied to a catalogue of 500 pieces
// over six positions, half of them owned with two colour solutions each, for
// a player wearing six of them (target: 1 ms a message); against the same
// pieces made straight from an id-to-record index, without the catalogue
// walk and the linear record search, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionManager.h"
#include "platform/engine/StaticState.h"
#include "protocol/messages/fashion.pb.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"

namespace {

// Compares two ways of turning one fashion message into piece objects. FashionInitWorld installs
// the config and catalogue, adds the wearing player and fills the message, all before timing
// starts. One benchmark hands that message to FashionManager again and again; the other builds
// FashionInfo objects itself from a hash map over the same records. Piece ids run without gaps
// from FirstId, and both the setup and the checks rely on that.
constexpr int Pieces = 500, Positions = 6, FirstId = 20000;

struct FashionInitWorld {
    FashionInitWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::CompanionConfigBuilder config;
        std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> catalogue;
        // One entry per position is made first, in order, so that position p sits at index p - 1
        // when the pieces are filed below.
        for (int p = 1; p <= Positions; ++p) catalogue.emplace_back(p, std::vector<std::int32_t>());
        for (int i = 0; i < Pieces; ++i) {
            // Pieces go round the positions in turn: offsets 0 to 5 land on 1 to 6 and offset 6 is
            // back on 1. As 500 is 83 * 6 + 2, positions 1 and 2 get 84 pieces and the others 83.
            const int pos = i % Positions + 1;
            config.Fashion({.id = FirstId + i, .pos = pos, .quality = 2, .name = "f",
                            .modules = {{1, 0, 0, 0, {1, 2, 3}}}, .consumeList = "9001,1", .enableColour = true});
            catalogue[static_cast<std::size_t>(pos - 1)].second.push_back(FirstId + i);
        }
        config.ColorGroup("group", {{1, 10, 20, 30, 255}, {2, 10, 20, 30, 255}, {3, 10, 20, 30, 255}});
        config.FashionCatalogue(std::move(catalogue));
        config.Install();
        zt::pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_player_main_data()->set_occupation(static_cast<zt::pb::PBOccupationType>(1));
        // Offsets 0 to 5 fall on six different positions, so the player wears one piece on each.
        for (int p = 0; p < Positions; ++p) record.mutable_role_fashion()->add_fashions()->set_id(FirstId + p);
        zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(1, 0, record);
        // Stepping by two gives records to the even offsets only, 250 in all; the odd ones exist
        // in the config and catalogue alone.
        for (int i = 0; i < Pieces; i += 2) {
            zt::pb::PBFashion* owned = message.add_fashions();
            owned->set_tpl_id(FirstId + i);
            for (auto state : {zt::pb::EFASHION_SLN_USING, zt::pb::EFASHION_SLN_UNLOCKED}) {
                zt::pb::PBColorSolution* sln = owned->add_fashion_sln();
                sln->set_state(state);
                for (int c = 1; c <= 3; ++c) sln->mutable_saved_color()->add_colour_id(c);
            }
        }
        message.set_wardrobe_level(3);
    }
    // The reset runs in the destructor body, before the members are destroyed, so the data root
    // still exists at that point.
    ~FashionInitWorld() { engine::StaticState::ResetAll(); }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::pb::PBMsgS2CFashionInit message;
};

void BM_FashionInit(benchmark::State& state) {
    FashionInitWorld world;
    zt::FashionManager* fashions = zt::Singleton<zt::FashionManager>::GetInstance();
    for (auto _ : state) {
        fashions->FashionInit(world.message);
        benchmark::DoNotOptimize(fashions->GetEquipedFashionInfoByFashionPos(1));
    }
    // The last piece has offset 499, which is odd and so has no record in the message. Finding it
    // shows that pieces without a record were made as well.
    if (!fashions->GetFashionInfoByFashionId(FirstId + Pieces - 1)) state.SkipWithError("catalogue incomplete");
    state.counters["pieces"] = Pieces;
}
BENCHMARK(BM_FashionInit)->Unit(benchmark::kMicrosecond);

void BM_FashionPiecesFromAnIndex(benchmark::State& state) {
    FashionInitWorld world;
    std::unordered_map<std::int32_t, const zt::pb::PBFashion*> records;
    // The map points into world.message, so the message must not change while the map is in use.
    // It is filled before the loop, which leaves the cost of indexing out of the result.
    for (const zt::pb::PBFashion& record : world.message.fashions()) records.emplace(record.tpl_id(), &record);
    std::vector<std::unique_ptr<zt::FashionInfo>> pieces;
    for (auto _ : state) {
        // Destroying the previous round's 500 pieces is part of the timed work. The vector keeps
        // its capacity, so only the first round pays for its growth.
        pieces.clear();
        for (int i = 0; i < Pieces; ++i) {
            auto it = records.find(FirstId + i);
            // The config is still looked up once per piece. A piece without a record, such as
            // offset 1, is built with a null record pointer.
            pieces.push_back(std::make_unique<zt::FashionInfo>(zt::FashionConfigExtend::GetConfFashion(FirstId + i),
                                                               it == records.end() ? nullptr : it->second));
        }
        benchmark::DoNotOptimize(pieces.back().get());
    }
}
BENCHMARK(BM_FashionPiecesFromAnIndex)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
