#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Vector3.h"

namespace zt {

class CharacterEntity;
class ConfDynamicBlockInfo;

// How many blocking characters (gates, barricades, large creatures) cover
// each cell of the walkable grid. Walkers wait at covered cells; the planner
// still plans through them.
class DynamicEntityBlockMgr : public Singleton<DynamicEntityBlockMgr> {
public:
    // For the map just loaded: counters and registrations are dropped; the
    // blockers in view come back through the grid-ready event.
    void Init();
    void AddDynamicEntity(CharacterEntity* entity);
    // Releases exactly the cells counted when the entity registered, wherever
    // it stands now.
    void DeleteDynamicEntity(CharacterEntity* entity);

    bool IsBlock(const engine::Vector3& position) const;
    bool IsBlock(int cellIndex) const;

    // Count a footprint up or down at the entity's current position and facing.
    void OperatorCircleEntity(CharacterEntity* entity, const ConfDynamicBlockInfo& info, bool add);
    void OperatorCubeEntity(CharacterEntity* entity, const ConfDynamicBlockInfo& info, bool add);

    static int _ClampByte(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

    // The grid's flat cell indices a footprint covers (points outside the grid
    // skipped; a cell sampled twice is listed twice).
    static std::vector<int> CircleCells(const engine::Vector3& position, int radius);
    static std::vector<int> RectangleCells(const engine::Vector3& position, float angle, int width, int length);

    int Count(int cellIndex) const;
    bool IsRegistered(int entityId) const { return counted.contains(entityId); }

    // One byte per cell (index = column + row * columns); empty until the
    // first registration after Init.
    std::vector<std::uint8_t> blockCounts;
    int cellCount = 0;
    // Registered entities, each once, in registration order.
    std::vector<int> entityIds;

private:
    void EnsureCounts();
    void Apply(int entityId, const std::vector<int>& cells, bool add, bool circle);
    void CountUp(const std::vector<int>& cells);
    void CountDown(const std::vector<int>& cells, bool logFreed);

    // The cells each registered entity raised, and whether they came from a
    // circle (whose release logs cells it finds already free).
    struct Footprint {
        std::vector<int> cells;
        bool circle = false;
    };
    std::unordered_map<int, Footprint> counted;
};

}  // namespace zt
