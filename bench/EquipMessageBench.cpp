// The equipment comparisons the bag runs on every arrival and every tap: the
// better-equipment check over a 300-piece bag with ten strong worn pieces
// (nothing is offered, so every candidate is compared), and the equipment
// message's two described sides of 20 property lines each.
// Targets: the check ≤ 100 µs, both sides ≤ 150 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "features/equip/CEquipMessagePanel.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "protocol/messages/item.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/EquipFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace {

// EquipWorld fills the bag and the worn slots by handing an item pack message to the manager,
// after it has installed the sheet rows, added the user entity and set its level. Templates run
// from 1000 to 1029, three for each of ten slots, and bag position p takes template 1000 + p % 30,
// so each template occurs ten times. Each benchmark builds its own world outside the timed loop,
// then calls the code under test on the same unchanged data in each pass.
constexpr int BagPieces = 300, FirstPiece = 1000, Kinds = 30, Lines = 20;

// Appends a new base power entry instead of changing an existing one, so it is meant to run once
// per item; a second call would leave two entries.
void SetPower(zt::pb::PBItem& item, int power) {
    zt::pb::PBStagePower* stage = item.mutable_item_extend()->mutable_equip()->add_base_power()->add_stage_power();
    stage->set_stage(0);
    stage->set_base_power(power);
}

// Equipment rows: three per slot, each listing 20 stage-0 properties, four of
// them attack bounds that merge into two range lines.
std::string EquipRow(int id, int slot) {
    using zt::testing::RowMessage;
    RowMessage stage;
    stage.Int32(1, 0);
    for (int i = 0; i < Lines; ++i) {
        // The first four types count up from the physical minimum, so they depend on the enum
        // values being consecutive. From i = 4 to 19 the types are 44 to 59.
        const int type = i < 4 ? zt::pb::PROPERTY_PHYSICAL_ATTACK_MIN_FIXED + i : i + 40;
        stage.Message(6, RowMessage().Int32(1, type).Int32(2, 10 + i));
    }
    return RowMessage()
        .Int32(1, id)
        .Message(11, RowMessage().Int32(1, 1).Int32(2, 100).Int32(9, 10).Int32(12, 3).String(21, "10"))
        .Message(12, RowMessage().String(1, "piece" + std::to_string(id)))
        .Message(30, RowMessage().Int32(2, slot).Int32(3, slot))
        .Message(33, RowMessage().Int32(1, 0).Int32(2, 0).Message(3, stage))
        .bytes();
}

struct EquipWorld {
    EquipWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        // The slot is k % 10 + 1, so templates 1000, 1010 and 1020 all belong to slot 1.
        for (int k = 0; k < Kinds; ++k) items.SheetRow(FirstPiece + k, "ConfEquip", EquipRow(FirstPiece + k, k % 10 + 1));
        items.Install();
        zt::pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        record.mutable_player_main_data()->set_occupation(zt::pb::OCCUPATION_XIANYI);
        zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, record);
        zt::Singleton<zt::EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(50);

        std::vector<zt::testing::EquipSlotSpec> slots;
        // Each slot wears a template whose row names that same slot: slot 4 wears 1003, and 3 % 10
        // + 1 is 4.
        for (int slot = 1; slot <= 10; ++slot) slots.push_back({.slot = slot, .tpl = FirstPiece + slot - 1});
        auto message = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
        zt::pb::PBItemPack* pack = message->add_item_pack();
        *pack = zt::testing::MakePack(1, BagPieces, {});
        for (int pos = 0; pos < BagPieces; ++pos) {
            zt::pb::PBPropsGrid* grid = pack->add_grid_list();
            *grid = zt::testing::MakeGrid({.pos = pos, .tpl = FirstPiece + pos % Kinds, .equip = true});
            // Bag powers run from 100 to 399, far below the 100000 given to each worn piece, which
            // is what keeps any candidate from winning.
            SetPower(*grid->mutable_props(), 100 + pos);
        }
        *message->mutable_equip_storage() = zt::testing::MakeEquipStorage(slots);
        for (auto& slot : *message->mutable_equip_storage()->mutable_equip_list())
            SetPower(*slot.mutable_equip(), 100000);
        zt::Singleton<zt::PackDataManager>::GetInstance()->OnItemPackInit(message);
    }
    ~EquipWorld() {
        // The static objects are reset before the data root they were set up on goes away.
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

void BM_ChecksPackBetterEquip(benchmark::State& state) {
    EquipWorld world;
    auto* handle = zt::Singleton<zt::PackHandleManager>::GetInstance();
    for (auto _ : state) {
        handle->ChecksPackBetterEquip(false);
        benchmark::DoNotOptimize(handle->GetEquipQueueCount());
    }
}
BENCHMARK(BM_ChecksPackBetterEquip)->Unit(benchmark::kMicrosecond);

void BM_GetEquipMessageDataTwoSides(benchmark::State& state) {
    EquipWorld world;
    auto* bag = zt::Singleton<zt::PackDataManager>::GetInstance();
    auto* tips = zt::Singleton<zt::ItemTipsManager>::GetInstance();
    // Positions 0 and 30 both hold template 1000, since 30 % 30 is 0. The two sides therefore
    // describe the same property list and differ in power, 100 against 130.
    tips->PackItems = {bag->GetPackItem(1, 0), bag->GetPackItem(1, Kinds)};
    engine::GameObject* go = engine::GameObject::Create("EquipMessage");
    auto* panel = go->AddComponent<zt::CEquipMessagePanel>();
    std::size_t lines = 0;
    for (auto _ : state) {
        // Declared inside the loop so that each pass starts with a null pointer. The call fills it
        // with the second side, and it is read below without a null check, so PackItems must hold
        // two items.
        std::unique_ptr<zt::CEquipMessagePanelData> compare;
        const auto main = panel->GetEquipMessageData(compare);
        lines = main->baseProps.size() + compare->baseProps.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    // The panel's object is destroyed while the world still stands, because the world's destructor
    // resets the statics only when the function ends.
    engine::Object::DestroyImmediate(go);
}
BENCHMARK(BM_GetEquipMessageDataTwoSides)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
