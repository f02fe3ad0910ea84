// The bag window's refresh (ten worn places and 200 cells filled, then every
// row rebound) and the tips buttons of one key: ten button types over 300
// detail rows, walked as configured against a type-to-rows index.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfCommonTips.h"
#include "features/equip/EntityEquipManager.h"
#include "features/items/CPackagePanel.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "protocol/records/equipment.pb.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ItemWindowFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace {

using zt::testing::ItemWindowFixture;
// Covers the bag window's refresh and the lookup of tips buttons. ItemWorld resets the engine,
// registers the scripts and installs items and button rows for all three benchmarks. The window
// benchmark then adds a player, a full bag and worn gear, opens the panel through the UI manager
// and times FlushPanel alone. The other two collect the buttons of one key, through the manager's
// GetButtonList and through an index built beforehand.
constexpr int Cells = 200, DetailRows = 300, DetailTypes = 30, KeyTypes = 10;

// Used for both the detail rows and the key's type list, so the names agree exactly.
std::string TypeName(int i) { return "Type" + std::to_string(i); }

// A fresh process state with the item sheet, the item classes and the tips buttons.
struct ItemWorld {
    ItemWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
        zt::testing::ItemFixtureBuilder items;
        for (int i = 0; i < 20; ++i)
            items.Item({.id = 100 + i, .family = 2 + i % 3, .type = 300 + i, .itemClass = i % 6});
        // Ids 1001 to 1010, one per slot; the bag and the worn gear in the window benchmark refer
        // to them.
        for (int slot = 1; slot <= 10; ++slot)
            items.Item({.id = 1000 + slot, .family = 1, .type = 100, .itemClass = slot % 6, .occupations = "10",
                        .equipType = slot, .equipSlot = slot});
        ItemWindowFixture::ItemClasses(items);
        std::vector<ItemWindowFixture::TipsButton> buttons;
        // Types repeat every 30 rows, so each has ten buttons: Type0 owns button0, button30 and so
        // on up to button270.
        for (int i = 0; i < DetailRows; ++i) buttons.push_back({TypeName(i % DetailTypes), "button" + std::to_string(i)});
        std::vector<std::string> keyTypes;
        // Picks Type0, Type3 and so on up to Type27, all of which have detail rows.
        for (int i = 0; i < KeyTypes; ++i) keyTypes.push_back(TypeName(i * 3));
        ItemWindowFixture::TipsButtons(items, {{"bench", keyTypes}}, buttons);
        items.Install();
    }
    ~ItemWorld() {
        // Static state is cleared before the data root is removed, the reverse of the order in the
        // constructor.
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

void BM_BagWindowFlushPanel(benchmark::State& state) {
    ItemWorld world;
    zt::testing::UiPanelFixture ui;
    ui.Panel(zt::PackHandleManager::PackagePanelName, 2);
    ui.Prefab(zt::PackHandleManager::PackagePanelName, *ItemWindowFixture::PackagePanel(Cells));
    ui.InitManager();
    zt::pb::PBEntity record;
    record.set_entity_id(1);
    record.mutable_position();
    record.mutable_player_main_data()->set_occupation(zt::pb::OCCUPATION_XIANYI);
    record.mutable_player_main_data()->set_role_level(50);
    zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, record);
    std::vector<zt::testing::GridSpec> grids;
    // Every fifth cell holds equipment. There pos % 10 is 0 or 5, so only templates 1001 and 1006
    // occur, in 40 of the 200 cells; the rest cycle through the plain items.
    for (int pos = 0; pos < Cells; ++pos)
        grids.push_back({.pos = pos, .tpl = pos % 5 == 0 ? 1001 + pos % 10 : 100 + pos % 20, .num = 1 + pos % 4,
                         .bind = pos % 2 == 0, .equip = pos % 5 == 0});
    auto message = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
    *message->add_item_pack() = zt::testing::MakePack(1, Cells, grids);
    zt::Singleton<zt::PackDataManager>::GetInstance()->OnItemPackInit(message);
    auto storage = std::make_shared<zt::pb::PBEquipStorage>();
    for (int slot = 1; slot <= 10; ++slot) {
        zt::pb::PBEquipSlot* worn = storage->add_equip_list();
        worn->set_slot_id(slot);
        *worn->mutable_equip() = zt::testing::MakeGrid({.tpl = 1000 + slot, .equip = true}).props();
    }
    zt::Singleton<zt::EntityEquipManager>::GetInstance()->InitItemEquipInfo(storage);
    auto* manager = zt::SingleBase<zt::ZtUIManager>::GetInstance();
    manager->ShowPanel(zt::PackHandleManager::PackagePanelName, true);
    zt::testing::FrameStepper frames;
    // Waits for visibility rather than a fixed number of frames, then steps once more so that
    // opening work is not charged to the first flush.
    frames.StepUntil([&] { return manager->IsPanelVisible(zt::PackHandleManager::PackagePanelName); });
    frames.Step();
    // The cast gives null for a missing panel or one of another class. The check below tests that
    // before it counts cells, since a window without its cells would refresh too quickly.
    auto* panel = dynamic_cast<zt::CPackagePanel*>(manager->GetPanel(zt::PackHandleManager::PackagePanelName));
    if (!panel || panel->bagPage()->cellList()->GetChildInstanceCount() < Cells) {
        state.SkipWithError("the bag window did not open with its cells");
        return;
    }
    for (auto _ : state) panel->FlushPanel();
    // Counts the 200 cells and the ten worn places, so the throughput is per place refreshed.
    state.SetItemsProcessed(state.iterations() * (Cells + 10));
}
BENCHMARK(BM_BagWindowFlushPanel)->Unit(benchmark::kMillisecond);

void BM_TipsButtonsNestedWalk(benchmark::State& state) {
    ItemWorld world;
    auto* tips = zt::Singleton<zt::ItemTipsManager>::GetInstance();
    std::size_t found = 0;
    for (auto _ : state) {
        const auto* list = tips->GetButtonList("bench");
        // A null list counts as zero and so fails the check after the loop.
        found = list ? list->size() : 0;
        benchmark::DoNotOptimize(list);
    }
    // Ten types with 300 / 30 = 10 rows each must give 100 buttons.
    if (found != static_cast<std::size_t>(KeyTypes * DetailRows / DetailTypes)) state.SkipWithError("wrong button count");
}
BENCHMARK(BM_TipsButtonsNestedWalk)->Unit(benchmark::kMicrosecond);

// The baseline: the detail rows indexed by type once, the key's types looked up.
void BM_TipsButtonsTypeIndex(benchmark::State& state) {
    ItemWorld world;
    auto* tips = zt::Singleton<zt::ItemTipsManager>::GetInstance();
    const zt::ConfCommonTips* conf = tips->CommonTipsConf;
    // Built before the loop, so only lookups and copying are timed. It stores pointers into the
    // loaded configuration and must not be used after that is released.
    std::unordered_map<std::string, std::vector<const zt::ConfButtonDetail*>> byType;
    for (const zt::ConfButtonDetail& detail : conf->button_detail_list()->button_detail())
        byType[detail.type()].push_back(&detail);
    // The first row is the "bench" key, the only one ItemWorld passes in.
    const zt::ConfButtonInfoList& row = conf->button_list()->button_info_list().front();
    std::vector<const zt::ConfButtonDetail*> list;
    for (auto _ : state) {
        // Clearing keeps the capacity, so passes after the first do not allocate for the list.
        list.clear();
        // Buttons come out grouped in the order of the key's types; a type without detail rows
        // adds nothing.
        for (const zt::ConfButtonType& type : row.button_type())
            if (auto it = byType.find(type.value()); it != byType.end())
                list.insert(list.end(), it->second.begin(), it->second.end());
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_TipsButtonsTypeIndex)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
