/*
 * Counts, per grid cell, how many blocker footprints lie over it. Registering an entity samples
 * the cells under its circle or rotated rectangle, raises their counters and stores that list
 * under the entity's id; deleting lowers the stored list, so both sides match even after the
 * entity has moved. Queries turn a position into a cell index and test its counter. Init reads the
 * grid's size from SimpleWorld, so the world must know its dimensions first, and the counters are
 * allocated when a blocker with a nonzero type registers.
 */
#include "world/pathfinding/DynamicEntityBlockMgr.h"

#include <algorithm>
#include <string>

#include "config/ConfCharacterSheet.h"
#include "core/DebugExt.h"
#include "core/MathGUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "world/entities/CharacterEntity.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

namespace {

// Cuts toward zero, not down: 2.5 gives 2 and -2.5 gives -2.
int Trunc(float value) { return static_cast<int>(value); }

// An entity without a record counts as facing angle 0.
float FacingOf(CharacterEntity* entity) {
    const pb::PBEntity* record = entity->get_pbEntity();
    return record ? record->angle() : 0.0f;
}

}  // namespace

// Emptying blockCounts matters even if the next map has as many cells: EnsureCounts compares sizes
// only, so a vector left at full size would carry old counts over.
void DynamicEntityBlockMgr::Init() {
    const SimpleWorld* world = SimpleWorld::GetInstance();
    cellCount = world->GetNumberOfSide_wide() * world->GetNumberOfSide_hight();
    blockCounts.clear();
    blockCounts.shrink_to_fit();
    entityIds.clear();
    counted.clear();
}

// Zeroes the counters only when the size differs, so later registrations keep what earlier ones
// counted.
void DynamicEntityBlockMgr::EnsureCounts() {
    if (blockCounts.size() != static_cast<size_t>(cellCount)) blockCounts.assign(static_cast<size_t>(cellCount), 0);
}

void DynamicEntityBlockMgr::AddDynamicEntity(CharacterEntity* entity) {
    if (!entity) return;
    const ConfDynamicBlockInfo* info = entity->GetDynamicBlockInfo();
    if (!info) return;
    const int id = entity->get_entityId();
    // A second add changes nothing, even if the entity has moved; to shift its footprint, delete
    // it and add it again.
    if (IsRegistered(id)) return;
    entityIds.push_back(id);
    // The entry has to exist before the Operator calls, because Apply stores the cells only for an
    // id it finds here.
    Footprint& footprint = counted[id];
    // Type 0 is registered but covers no cell, so its later removal lowers nothing.
    if (info->dynamic_block_type() == 0) return;
    EnsureCounts();
    if (info->dynamic_block_type() == 1) {
        footprint.circle = true;
        OperatorCircleEntity(entity, *info, true);
    } else if (info->dynamic_block_type() == 2) {
        OperatorCubeEntity(entity, *info, true);
    }
}

void DynamicEntityBlockMgr::DeleteDynamicEntity(CharacterEntity* entity) {
    if (!entity) return;
    const int id = entity->get_entityId();
    auto it = counted.find(id);
    if (it == counted.end()) return;
    // Not the footprint where the entity stands now: it may have moved or
    // turned since, and its configuration may already be gone.
    CountDown(it->second.cells, it->second.circle);
    counted.erase(it);
    std::erase(entityIds, id);
}

bool DynamicEntityBlockMgr::IsBlock(const engine::Vector3& position) const {
    return IsBlock(SimpleWorld::GetInstance()->GetIndexByPos({position.x, 0.0f, position.z}));
}

bool DynamicEntityBlockMgr::IsBlock(int cellIndex) const { return Count(cellIndex) > 0; }

// Answers 0 for an index off the grid and for every index while the counters are unallocated, so
// both read as not blocked.
int DynamicEntityBlockMgr::Count(int cellIndex) const {
    if (cellIndex < 0 || static_cast<size_t>(cellIndex) >= blockCounts.size()) return 0;
    return blockCounts[static_cast<size_t>(cellIndex)];
}

// Position (5.5, 5.5) with radius 1 samples 4 and 5 on each axis; only (5, 5), about 0.71 away,
// passes, while (4, 5) is about 1.58 away.
std::vector<int> DynamicEntityBlockMgr::CircleCells(const engine::Vector3& position, int radius) {
    const SimpleWorld* world = SimpleWorld::GetInstance();
    const float r = static_cast<float>(radius);
    std::vector<int> cells;
    // Integer sample points: a cell counts when its lower-left corner lies
    // strictly inside the circle, so a small blocker may cover no cell.
    for (int z = Trunc(position.z - r); z < Trunc(r + position.z); ++z) {
        for (int x = Trunc(position.x - r); x < Trunc(r + position.x); ++x) {
            const float dx = static_cast<float>(x) - position.x;
            const float dz = static_cast<float>(z) - position.z;
            if (engine::Mathf::Sqrt(dx * dx + dz * dz) >= r) continue;
            const int index = world->GetIndexByPos({static_cast<float>(x), 0.0f, static_cast<float>(z)});
            if (index >= 0) cells.push_back(index);
        }
    }
    return cells;
}

// Samples whole steps in the entity's own frame, then rotates and shifts them. Width 2 runs i from
// -1 to 2, four samples. After rotation two samples can fall in one cell, which is then raised
// twice and, from the same list, lowered twice.
std::vector<int> DynamicEntityBlockMgr::RectangleCells(const engine::Vector3& position, float angle, int width,
                                                       int length) {
    const SimpleWorld* world = SimpleWorld::GetInstance();
    const float w = static_cast<float>(width);
    const float l = static_cast<float>(length);
    std::vector<int> cells;
    // The far side reaches one unit further than the near side.
    for (int i = Trunc(-w / 2.0f); i <= Trunc(w / 2.0f + 1.0f); ++i) {
        for (int j = Trunc(-l / 2.0f); j <= Trunc(l / 2.0f + 1.0f); ++j) {
            const engine::Vector3 local{static_cast<float>(i), 0.0f, static_cast<float>(j)};
            const engine::Vector3 point = MathGUtils::Vector3Rotato(local, angle) + position;
            const int index = world->GetIndexByPos({point.x, 0.0f, point.z});
            if (index >= 0) cells.push_back(index);
        }
    }
    return cells;
}

// The radius is param1; param2 goes only to the debug drawing.
void DynamicEntityBlockMgr::OperatorCircleEntity(CharacterEntity* entity, const ConfDynamicBlockInfo& info, bool add) {
    if (!entity) return;
    Apply(entity->get_entityId(), CircleCells(entity->get_position(), info.param1()), add, true);
    if (DebugExt* debug = entity->get_DebugExt())
        debug->StartDrawCircle(static_cast<float>(info.param1()), static_cast<float>(info.param2()));
}

void DynamicEntityBlockMgr::OperatorCubeEntity(CharacterEntity* entity, const ConfDynamicBlockInfo& info, bool add) {
    if (!entity) return;
    const engine::Vector3 position = entity->get_position();
    const float angle = FacingOf(entity);
    Apply(entity->get_entityId(), RectangleCells(position, angle, info.param1(), info.param2()), add, false);
    if (DebugExt* debug = entity->get_DebugExt()) {
        // Halved as floats, so width 3 gives 1.5; the outline shows the configured size, not the
        // extra far step RectangleCells samples.
        const float hw = static_cast<float>(info.param1()) / 2.0f;
        const float hl = static_cast<float>(info.param2()) / 2.0f;
        auto corner = [&](float x, float z) { return MathGUtils::Vector3Rotato({x, 0.0f, z}, angle) + position; };
        debug->StartDrawRect(corner(-hw, -hl), corner(hw, -hl), corner(-hw, hl), corner(hw, hl));
    }
}

void DynamicEntityBlockMgr::Apply(int entityId, const std::vector<int>& cells, bool add, bool circle) {
    if (!add) {
        CountDown(cells, circle);
        return;
    }
    CountUp(cells);
    // Kept for the release, which must lower exactly these cells.
    if (auto it = counted.find(entityId); it != counted.end())
        it->second.cells.insert(it->second.cells.end(), cells.begin(), cells.end());
}

void DynamicEntityBlockMgr::CountUp(const std::vector<int>& cells) {
    for (int index : cells) {
        // A negative index becomes a huge unsigned value, so this one test drops both ends.
        if (static_cast<size_t>(index) >= blockCounts.size()) continue;
        std::uint8_t& counter = blockCounts[static_cast<size_t>(index)];
        // The sum is an int, so 255 + 1 reaches the clamp as 256 and stays 255 instead of wrapping
        // to 0.
        counter = static_cast<std::uint8_t>(_ClampByte(counter + 1));
    }
}

void DynamicEntityBlockMgr::CountDown(const std::vector<int>& cells, bool logFreed) {
    for (int index : cells) {
        if (index < 0 || static_cast<size_t>(index) >= blockCounts.size()) continue;
        std::uint8_t& counter = blockCounts[static_cast<size_t>(index)];
        // Tested before the decrement: 1 is about to become 0, and 0 stays 0 through the clamp.
        if (logFreed && counter <= 1)
            engine::Debug::Log("DynamicEntityBlockMgr: cell " + std::to_string(index) + " is free again");
        counter = static_cast<std::uint8_t>(_ClampByte(counter - 1));
    }
}

}  // namespace zt
