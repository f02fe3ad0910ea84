#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/ConfigContainerWriter.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

// One button of an NPC's function menu; limits as (type, task id).
struct NpcFunctionSpec {
    std::int32_t id = 0;
    std::string name = {};
    std::string events = {};
    bool open = true;
    std::vector<std::pair<std::int32_t, std::int32_t>> limits = {};
};

// One NPC of the function table.
struct NpcSpec {
    std::int32_t sheetId = 0;
    std::string desc = {};
    std::int32_t audio = 0;
    std::vector<NpcFunctionSpec> functions = {};
};

// One character sheet row of an NPC, a building or a gather point.
struct NpcSheetSpec {
    std::int32_t id = 0;
    std::int32_t creatureType = 1;
    std::int32_t monsterType = 0;
    std::string showName = {};
    // The effect set shown on it while its task wants it (gather points).
    std::int32_t attachFxId = 0;
    // Gather points: milliseconds, the task to accept first, the cost, the bar's text.
    float gatherTime = 0;
    std::int32_t gatherTaskId = 0;
    std::string consume = {};
    std::string gatherDesc = {};
};

// One reaction of the behaviour table.
struct NpcActionSpec {
    std::int32_t type = 0;
    std::int32_t mapId = 0;
    float x = 0, y = 0, z = 0;
    float angle = 0;
    bool active = false;
    std::int32_t talkId = 0;
    std::int32_t animationFxId = 0;
};

// What an NPC does when one task reaches one status.
struct NpcTaskStateSpec {
    std::int32_t taskId = 0;
    std::int32_t taskState = 0;
    std::vector<NpcActionSpec> actions = {};
};

// The NPC function table, the NPC behaviour table and the NPCs' character
// sheet rows, and on request the task markers' effects (the client
// settings' task section and one entity effect row per look), written into
// the data root's containers together with whatever the caller adds to the
// two builders.
class NpcConfigBuilder {
public:
    NpcConfigBuilder& Npc(NpcSpec spec);
    NpcConfigBuilder& Sheet(NpcSheetSpec spec);
    NpcConfigBuilder& BehaviourRow(RowMessage row);
    NpcConfigBuilder& Behaviour(std::int32_t npcId, const std::vector<NpcTaskStateSpec>& states);
    NpcConfigBuilder& TaskMarkers(std::int32_t acceptable, std::int32_t accepted, std::int32_t completed);

    RowMessage NpcConfigRow() const;
    RowMessage BehaviourConfigRow() const;
    static RowMessage SheetRow(const NpcSheetSpec& spec);

    void AddTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const;
    // The NPC function panel: name, rich text, a frame with a vertical grid
    // of `cellHeight` rows, the hidden button template and the model view.
    static std::unique_ptr<PrefabBuilder> FuncPanelPrefab(float cellHeight = 60.0f);
    // Writes both containers (with only these rows) and opens them.
    void Install() const;

private:
    std::vector<NpcSpec> npcs_;
    std::vector<NpcSheetSpec> sheets_;
    std::vector<RowMessage> behaviours_;
    std::vector<std::int32_t> markers_;
};

}  // namespace zt::testing
