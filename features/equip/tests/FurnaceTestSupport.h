#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/equip/FurnaceMgr.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/PackDataManager.h"
#include "protocol/messages/item.pb.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::furnacetest {

using namespace equiptest;

// Beside the shared equipment sheet: two more class-3 swords at levels 49
// and 50, the silver currency, and the two melt products.
constexpr int Blade49 = 1011, Blade50 = 1012, Silver = 9001, Ore = 5001, Dust = 5002;

struct RefineRow {
    int equipClass, levelFloor, levelUpper, stageFloor, stageUpper;
    std::string consume, output;
};

// Class 3 from level 20 below 50, stages 0 to 2: 100 silver (and an ore that
// the cost ignores) for 5 ores. Class 2 at stage 0: 40 silver for 3 ores and
// a dust. Class 4 has no row.
inline std::vector<RefineRow> DefaultRows() {
    return {{3, 20, 50, 0, 2, "9001,100;5001,1", "5001,5"}, {2, 0, 50, 0, 0, "9001,40", "5001,3;5002,1"}};
}

inline testing::ItemFixtureBuilder FurnaceItems(const std::vector<RefineRow>& rows = DefaultRows()) {
    testing::ItemFixtureBuilder items = EquipItems();
    items.Item({.id = Blade49, .family = 1, .type = 100, .itemClass = 3, .level = 49, .occupations = "10",
                .name = "Blade49", .equipType = 1, .equipSlot = 1})
        .Item({.id = Blade50, .family = 1, .type = 100, .itemClass = 3, .level = 50, .occupations = "10",
               .equipType = 1, .equipSlot = 1})
        .Item({.id = Silver, .family = 5, .type = FurnaceMgr::SilverType, .name = "Silver"})
        .Item({.id = Ore, .family = 4, .type = 401, .name = "Ore"})
        .Item({.id = Dust, .family = 4, .type = 401, .name = "Dust"});
    testing::RowMessage furnace;
    for (const RefineRow& r : rows)
        furnace.Message(1, testing::RowMessage()
                               .Int32(1, r.equipClass)
                               .Int32(2, r.levelFloor)
                               .Int32(3, r.levelUpper)
                               .Int32(4, r.stageFloor)
                               .Int32(5, r.stageUpper)
                               .String(6, r.consume)
                               .String(7, r.output));
    items.Object(FurnaceMgr::ConfigName, "ConfFurnace", testing::RowMessage().Message(11, furnace).bytes());
    return items;
}

// A bag piece with its own serial id and, for occupation 1, a combat power.
struct Piece {
    int pos = 0, tpl = 0;
    bool bind = false;
    int stage = 0;
    int power = 0;
    int serial = 0;  // pos + 1000 when 0
};

inline pb::PBPropsGrid PieceGrid(const Piece& p) {
    pb::PBPropsGrid grid =
        testing::MakeGrid({.pos = p.pos, .tpl = p.tpl, .bind = p.bind, .equip = true, .stage = p.stage});
    if (p.serial) grid.mutable_props()->set_serial_id(p.serial);
    grid.mutable_props()->mutable_item_extend()->mutable_equip()->add_rebuild_power(p.power);
    return grid;
}

// Worn pieces by (slot, template, power).
struct Worn {
    int slot = 0, tpl = 0, power = 0;
};

// The bag's first message straight into the bag manager: the main pack with
// the pieces and the worn equipment.
inline void FillBag(const std::vector<Piece>& pieces, const std::vector<Worn>& worn = {}) {
    pb::PBItemPack pack = testing::MakePack(1, 40, {});
    for (const Piece& p : pieces) *pack.add_grid_list() = PieceGrid(p);
    std::vector<testing::EquipSlotSpec> slots;
    for (const Worn& w : worn) slots.push_back({.slot = w.slot, .tpl = w.tpl});
    pb::PBEquipStorage storage = testing::MakeEquipStorage(slots);
    for (int i = 0; i < storage.equip_list_size(); ++i)
        storage.mutable_equip_list(i)->mutable_equip()->mutable_item_extend()->mutable_equip()->add_rebuild_power(
            worn[i].power);
    auto message = std::make_shared<pb::PBMsgS2CItemPackInit>();
    message->ParseFromString(testing::PackInitWithEquipBody({pack}, storage));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(message);
}

// One bag update straight into the bag manager.
inline void UpdateBag(int notifyType, const pb::PBPropsGrid& grid) {
    auto message = std::make_shared<pb::PBMsgS2CItemPackUpdate>();
    message->ParseFromString(testing::PackUpdateBody({testing::MakeUpdate(1, notifyType, grid)}, 0));
    Singleton<PackDataManager>::GetInstance()->OnItemPackUpdate(message);
}

inline PackItemPtr BagAt(int pos) { return Singleton<PackDataManager>::GetInstance()->GetPackItem(1, pos); }
inline FurnaceMgr* Furnace() { return FurnaceMgr::GetInstance(); }

inline std::vector<int> Positions(const PackItemList& items) {
    std::vector<int> out;
    for (const auto& item : items) out.push_back(item ? item->get_Position() : -1);
    return out;
}
inline std::vector<int> SlotPositions() {
    std::vector<int> out;
    for (const auto& item : Furnace()->get_SelectedItemDict()) out.push_back(item ? item->get_Position() : -1);
    return out;
}

}  // namespace zt::furnacetest
