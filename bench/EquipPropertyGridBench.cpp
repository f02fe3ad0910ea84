// The engrave tab's attribute grids as every engrave answer and selection
// redraws them: eight places, the candidate compared place by place with the
// eight current entries (rows already made, as from the second showing on).
// Target: ≤ 10 µs a fill.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "features/equip/EquipPromoteController.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/items/PackDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/records/equip_slot.pb.h"
#include "shell/GameScripts.h"
#include "testing/EquipFixture.h"
#include "testing/EquipPromoteWindowBuilder.h"
#include "testing/TempDataRoot.h"

namespace {

// Times refilling a single attribute grid with unchanged data. Each benchmark builds its own
// EngraveWorld, whose constructor resets the static state, installs the config and items, feeds in
// the pack message, opens the engrave panel and fills the grid once. The timed loops then only
// call SetEngraveData on that grid, one with a second list to compare against and one without, so
// none of the setup is measured.
constexpr int Places = 8, Sword = 1001, Resonance = 4, Other = 16;

struct EngraveWorld {
    EngraveWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
        zt::testing::EquipConfigBuilder config;
        config.Engrave({{.equipType = 1, .openLev = 1, .maxCount = Places, .resonateType = Resonance}},
                       {{Resonance, "Thunder"}, {Other, "Wind"}});
        zt::testing::ItemFixtureBuilder items;
        items.Item({.id = Sword, .family = 1, .type = 100, .equipType = 1, .equipSlot = 1});
        config.AddTo(items).Install();
        std::vector<zt::testing::EquipSlotSpec> slots;
        // Slots 1 to 10 are all listed, but only slot 1 carries the sword; the others have
        // template 0.
        for (int slot = 1; slot <= 10; ++slot) slots.push_back({.slot = slot, .tpl = slot == 1 ? Sword : 0});
        auto message = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
        *message->add_item_pack() = zt::testing::MakePack(1, 40, {});
        *message->mutable_equip_storage() = zt::testing::MakeEquipStorage(slots);
        zt::Singleton<zt::PackDataManager>::GetInstance()->OnItemPackInit(message);
        zt::SingleBase<zt::EquipPromoteController>::GetInstance()->OpenEngravePanel(1);

        // Half the candidates equal to what the place holds, half differing.
        std::vector<zt::testing::EngraveAttrSpec> now, candidate;
        for (int pos = 0; pos < Places; ++pos) {
            const int bg = pos % 2 ? Resonance : Other;
            now.push_back({.pos = pos, .bgType = bg, .propertyType = zt::pb::PROPERTY_ENERGY_FIXED, .value = 10 + pos});
            // The added pos % 2 makes the odd places differ: place 2 holds 12 in both lists, while
            // place 3 goes from 13 to 14. The odd places are also the ones given the Resonance
            // type.
            candidate.push_back(
                {.pos = pos, .bgType = bg, .propertyType = zt::pb::PROPERTY_ENERGY_FIXED, .value = 10 + pos + pos % 2});
        }
        engraving = zt::testing::MakeSlotEngrave(now, candidate);

        zt::testing::PrefabBuilder prefab("Grid");
        zt::testing::EquipPromoteWindowBuilder::PropertyGrid(prefab.root());
        grid = engine::Instantiate(prefab.Make())->GetComponent<zt::UIEquipPropertyGrid>();
        // This untimed fill takes the same arguments as the candidate benchmark, so first-time
        // work falls outside the measurement. The lists are passed by address and belong to the
        // engraving member, which has to stay in place and unchanged while the loops run.
        grid->SetEngraveData(&engraving.attr_list_cache(), &engraving.attr_list(), Places, false);
    }
    // The static state is reset while the data root still exists, and only then is the root
    // released.
    ~EngraveWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::pb::PBSlotEngrave engraving;
    // Borrowed from the instantiated object; this struct does not delete it.
    zt::UIEquipPropertyGrid* grid = nullptr;
};

void BM_EngraveCandidateAgainstCurrent(benchmark::State& state) {
    EngraveWorld world;
    for (auto _ : state) {
        world.grid->SetEngraveData(&world.engraving.attr_list_cache(), &world.engraving.attr_list(), Places, false);
        // The fill returns nothing the loop uses, so this makes the compiler treat its writes to
        // memory as observed.
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = static_cast<double>(world.grid->rows().size());
}
BENCHMARK(BM_EngraveCandidateAgainstCurrent)->Unit(benchmark::kMicrosecond);

// The current list goes in alone, with nullptr where the comparison list was. The constructor's
// fill did compare two lists, so the first iteration switches the grid over and the later ones
// repeat the same fill.
void BM_EngraveCurrent(benchmark::State& state) {
    EngraveWorld world;
    for (auto _ : state) {
        world.grid->SetEngraveData(&world.engraving.attr_list(), nullptr, Places, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EngraveCurrent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
