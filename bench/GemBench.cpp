// The gem lists and the gem red point as every bag update and the HUD ask
// for them: 300 gem stacks of 4 types and 4 levels in the bag, ten worn slots
// with four holes each. Also the gem unit 4^(L-1) as the float power then
// truncation against an integer shift (checked identical for L = 0 to 15).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "features/equip/EquipPromoteController.h"
#include "features/equip/GemManager.h"
#include "features/items/PackDataManager.h"
#include "platform/engine/StaticState.h"
#include "protocol/messages/item.pb.h"
#include "testing/EquipFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace {

constexpr int GemStacks = 300, GemTypes = 4, GemLevels = 4, FirstGem = 5000, Armour = 1001;

int GemId(int type, int level) { return FirstGem + type * 10 + level; }

struct GemWorld {
    GemWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::GemConfigSpec gems;
        for (int slot = 1; slot <= 10; ++slot)
            gems.holes.push_back({.equipType = slot, .gemType = 1 + slot % GemTypes, .holeLevels = {1, 1, 1, 1}});
        zt::testing::EquipConfigBuilder config;
        config.Gems(gems);
        zt::testing::ItemFixtureBuilder items;
        items.Item({.id = Armour, .family = 1, .type = 100, .equipType = 3, .equipSlot = 3});
        for (int type = 1; type <= GemTypes; ++type)
            for (int level = 1; level <= GemLevels; ++level)
                items.Item({.id = GemId(type, level), .family = 5, .type = 501, .gem = true, .gemType = type,
                            .gemLevel = level});
        config.AddTo(items).Install();

        zt::pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, record);
        zt::Singleton<zt::EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(50);

        // Every hole holds a top-level gem of its type, so no slot wants a
        // better one and the red point walks all ten slots.
        std::vector<zt::testing::EquipSlotSpec> slots;
        for (int slot = 1; slot <= 10; ++slot) {
            zt::testing::EquipSlotSpec spec{.slot = slot, .tpl = Armour};
            for (int hole = 1; hole <= 4; ++hole) spec.gems.push_back({hole, GemId(1 + slot % GemTypes, GemLevels)});
            slots.push_back(spec);
        }
        std::vector<zt::testing::GridSpec> grids;
        for (int pos = 0; pos < GemStacks; ++pos)
            grids.push_back({.pos = pos, .tpl = GemId(1 + pos % GemTypes, 1 + (pos / GemTypes) % GemLevels), .num = 3});
        auto message = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
        *message->add_item_pack() = zt::testing::MakePack(1, GemStacks, grids);
        *message->mutable_equip_storage() = zt::testing::MakeEquipStorage(slots);
        zt::Singleton<zt::PackDataManager>::GetInstance()->OnItemPackInit(message);
        zt::SingleBase<zt::EquipPromoteController>::GetInstance()->Init();
    }
    ~GemWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

// Target: 100 µs (it runs on every bag update).
void BM_SetGemList300Stacks(benchmark::State& state) {
    GemWorld world;
    zt::GemManager* gems = zt::GemManager::GetInstance();
    for (auto _ : state) {
        gems->InitData();
        benchmark::DoNotOptimize(gems->get_GemList().data());
    }
    state.counters["gems"] = static_cast<double>(gems->get_GemList().size());
}
BENCHMARK(BM_SetGemList300Stacks)->Unit(benchmark::kMicrosecond);

// Target: 20 µs.
void BM_GemRedReminder10Slots(benchmark::State& state) {
    GemWorld world;
    zt::GemManager* gems = zt::GemManager::GetInstance();
    gems->InitData();
    if (gems->IsShowRedReminder()) state.SkipWithError("a slot wants a better gem; the walk would stop early");
    for (auto _ : state) benchmark::DoNotOptimize(gems->IsShowRedReminder());
}
BENCHMARK(BM_GemRedReminder10Slots)->Unit(benchmark::kMicrosecond);

int ShiftUnits(int level) { return level < 1 ? 0 : 1 << (2 * (level - 1)); }

// The same units for every level the game uses, or the benchmark is void.
bool UnitsAgree() {
    for (int level = 0; level <= 15; ++level)
        if (zt::GemManager::LevelUnits(level) != ShiftUnits(level)) return false;
    return true;
}

void BM_GemUnitsFloatPow(benchmark::State& state) {
    if (!UnitsAgree()) state.SkipWithError("float power and shift differ");
    for (auto _ : state)
        for (int level = 0; level <= 15; ++level) benchmark::DoNotOptimize(zt::GemManager::LevelUnits(level));
}
BENCHMARK(BM_GemUnitsFloatPow);

void BM_GemUnitsIntegerShift(benchmark::State& state) {
    for (auto _ : state)
        for (int level = 0; level <= 15; ++level) {
            int l = level;
            benchmark::DoNotOptimize(l);
            benchmark::DoNotOptimize(ShiftUnits(l));
        }
}
BENCHMARK(BM_GemUnitsIntegerShift);

}  // namespace

BENCHMARK_MAIN();
