// The promotion red point and the strengthen resonance as the HUD and every
// bag refresh ask for them: ten worn slots, a strengthen cap of 60 with a
// two-entry cost text per level, a 300-item bag. Against a form that parses
// the cost texts once and keeps them, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "config/ConfEquipGem.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/rules/ConfStrengthenDataEx.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "platform/engine/StaticState.h"
#include "protocol/messages/item.pb.h"
#include "testing/EquipFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace {

// Sets the controller's own red point answer beside a hand-written strengthen check that works on
// costs parsed before timing. Both benchmarks make the same resonance call, and the second one
// still asks the controller for the gem, engrave and advance points, so the comparison turns on
// how the strengthen costs are obtained. PromoteWorld arranges the data so that neither form can
// stop early on a point it has found, and each benchmark builds its own world outside the timed
// loop.
constexpr int Cap = 60, BagItems = 300, StoneA = 4001, StoneB = 4002, Armour = 1001;

struct PromoteWorld {
    PromoteWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        std::vector<zt::testing::StrengthenLevelSpec> levels;
        // Every level costs two of 4001 and one of 4002. Its pair of numbers is level * 10 and
        // level * 20, so level 46 has 460 and 920; the slot ratios below are built from the second
        // number and have to change with it.
        for (int level = 1; level <= Cap; ++level)
            levels.push_back({level, "4001,2;4002,1", {level * 10, level * 20}});
        zt::testing::EquipConfigBuilder config;
        config.Strengthen({{1, 100, Cap}}, levels);
        zt::testing::ItemFixtureBuilder items;
        items.Item({.id = StoneA, .family = 4, .type = 401})
            .Item({.id = StoneB, .family = 4, .type = 402})
            .Item({.id = Armour, .family = 1, .type = 100, .equipType = 3, .equipSlot = 3});
        for (int i = 0; i < 40; ++i) items.Item({.id = 2000 + i, .family = 2, .type = 301});
        config.AddTo(items).Install();

        zt::pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, record);
        zt::Singleton<zt::EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(50);

        // Slots 1 to 5 not strengthened yet with their first level out of
        // reach (the bag holds no stones), slots 6 to 10 far up with full
        // rolls: no red point holds, so every kind is asked.
        std::vector<zt::testing::EquipSlotSpec> slots;
        for (int slot = 1; slot <= 10; ++slot) {
            const int level = slot <= 5 ? 0 : 40 + slot;
            zt::testing::EquipSlotSpec spec{.slot = slot, .tpl = Armour, .strengthLevel = level};
            // One ratio for each level already gained. Slot 6 stands at level 46 and gets 46
            // ratios, from 20 to 920, while slots 1 to 5 stand at 0 and get none.
            for (int l = 1; l <= level; ++l) spec.ratios.push_back(l * 20);
            slots.push_back(spec);
        }
        std::vector<zt::testing::GridSpec> grids;
        // Fills all 300 positions with forty templates, none of them a stone: templates 2000 to
        // 2019 occur eight times and the other twenty seven times. Stones added here could make
        // the first level affordable and end the search at slot 1.
        for (int pos = 0; pos < BagItems; ++pos) grids.push_back({.pos = pos, .tpl = 2000 + pos % 40, .num = 1});
        auto message = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
        *message->add_item_pack() = zt::testing::MakePack(1, BagItems, grids);
        *message->mutable_equip_storage() = zt::testing::MakeEquipStorage(slots);
        zt::Singleton<zt::PackDataManager>::GetInstance()->OnItemPackInit(message);
    }
    ~PromoteWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

void BM_ShowPointAndResonance(benchmark::State& state) {
    PromoteWorld world;
    auto* hub = zt::SingleBase<zt::EquipPromoteController>::GetInstance();
    for (auto _ : state) {
        int full = 0;
        benchmark::DoNotOptimize(hub->CheckShowPoint());
        benchmark::DoNotOptimize(hub->GetCurStrengthenResonantLev(full));
        benchmark::DoNotOptimize(full);
    }
}
BENCHMARK(BM_ShowPointAndResonance)->Unit(benchmark::kMicrosecond);

// The same answers with every level's cost parsed once beforehand.
void BM_ShowPointAndResonanceWithParsedCosts(benchmark::State& state) {
    PromoteWorld world;
    auto* hub = zt::SingleBase<zt::EquipPromoteController>::GetInstance();
    auto* bag = zt::Singleton<zt::PackDataManager>::GetInstance();
    // Indexed by level, so entries 1 to 60 are filled where a record exists, and 0 and 61 stay
    // empty.
    std::vector<std::optional<std::vector<zt::ConsumeInfo>>> costs(Cap + 2);
    for (int level = 1; level <= Cap; ++level)
        if (const auto* record = zt::ConfStrengthenDataEx::GetStrengthenLevel(level))
            costs[static_cast<std::size_t>(level)] = zt::ConsumeManager::GetConsumeInfoList(record->consume_list());
    const auto affordable = [&](int level) {
        const auto& cost = costs[static_cast<std::size_t>(level)];
        // An absent cost means not affordable, whereas a cost that is present but has no entries
        // falls through the loop below and counts as affordable.
        if (!cost) return false;
        for (const zt::ConsumeInfo& entry : *cost)
            if (bag->GetItemsCountByTplId(entry.itemId) < entry.count) return false;
        return true;
    };
    for (auto _ : state) {
        bool point = false;
        const int cap = zt::ConfStrengthenDataEx::GetStrengthenLevelMax();
        // With this data all ten slots are visited: 1 to 5 get as far as affordable(1), which
        // fails for lack of stones, and 6 to 10 drop out at the level test, standing at 46 to 50.
        for (int slot = 1; slot <= 10 && !point; ++slot) {
            const auto* strength = hub->GetSlotStrengthenByEquipType(slot);
            // A slot without strengthen data gives null and is skipped. The comparison with cap
            // matters only when cap is 0, because the level is already known to be 0 at that
            // point.
            point = strength && strength->strength_level() == 0 && strength->strength_level() != cap &&
                    zt::EntityEquipManager::GetInstance()->IsEquip(slot) && affordable(1);
        }
        // The chain stops at the first true answer, so a strengthen point found above would leave
        // out all three calls and make the pass cheaper.
        point = point || hub->CheckGemPoint() || hub->CheckEngravePoint() || hub->CheckAdvancePoint();
        int full = 0;
        benchmark::DoNotOptimize(point);
        benchmark::DoNotOptimize(hub->GetCurStrengthenResonantLev(full));
        benchmark::DoNotOptimize(full);
    }
}
BENCHMARK(BM_ShowPointAndResonanceWithParsedCosts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
