/*
 * Supplies the data and helpers that entity tests share: config sheets written to disk and loaded,
 * ready-made entity records, a component that advances entities each frame, and a log of client
 * events. The sheets have to be written before entities with a template id are created, since
 * their rows decide what gets built. The frame component and the log both work on the global
 * singletons, so they act on the same managers as the code under test.
 */
#pragma once

#include <utility>
#include <vector>

#include "config/BinarySheetConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ComponentPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"
#include "protocol/records/entity.pb.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "world/ActorAssembleMgr.h"
#include "world/entities/EntityManager.h"

namespace zt::testing {

// Character sheet rows by creature type: 500 dungeon teleport (8), 501
// monster (14), 502 teleport (4), 503 gift (12), 504 pickup (13), 505 a
// monster that blocks the walk grid; title 40
// with effect 900 and one nameless node, 40. Written to the data root and opened.
inline void WriteEntitySheets() {
    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet");
    const std::pair<int, int> creatures[] = {{500, 8}, {501, 14}, {502, 4}, {503, 12}, {504, 13}};
    for (auto [id, creature] : creatures)
        sheets.Row(id, "ConfCharacterSheet", RowMessage().Int32(1, id).Int32(24, creature).bytes());
    // Has the same creature type 14 as row 501 and differs by the nested message in field 103,
    // which is what makes it block the grid.
    sheets.Row(505, "ConfCharacterSheet",
               RowMessage().Int32(1, 505).Int32(24, 14).Message(103, RowMessage().Int32(1, 1).Int32(2, 3)).bytes());
    const RowMessage nodes = RowMessage().Message(1, RowMessage().Int32(1, 40).Int32(3, 40));
    sheets.IdSheet("ConfTitle")
        .Row(40, "ConfTitle", RowMessage().Int32(1, 40).Message(14, nodes).Int32(18, 900).bytes());
    // The file must be on disk before Init, which loads the sheets from it; rows added to the
    // builder later would not be seen.
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlSheetConfigManager::GetInstance()->Init();
}

// The position is set even for (0, 0), because AddEntity refuses a record that has none. Fields
// not set here, such as angle and camp, read as protobuf defaults.
inline pb::PBEntity EntityRecord(int id, int type, float x = 0, float z = 0, int templateId = 0) {
    pb::PBEntity record;
    record.set_entity_id(id);
    record.set_entity_type(static_cast<uint32_t>(type));
    record.set_template_id(static_cast<uint32_t>(templateId));
    record.mutable_position()->set_x(x);
    record.mutable_position()->set_z(z);
    return record;
}

inline pb::PBEntity UserRecord(int id, int roleId, float x = 0, float z = 0) {
    pb::PBEntity record = EntityRecord(id, 0, x, z);
    record.mutable_player_main_data()->set_role_id(roleId);
    return record;
}

// The shell's per-frame steps for entities: the pool, the avatar hand-over, the entity walk.
class EntityFrame : public engine::MonoBehaviour {
public:
    // The entity walk comes last, so entity updates see what the pool and the assembler did in
    // this same frame.
    void Update() override {
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        Singleton<EntityManager>::GetInstance()->UpdateAllEntity(engine::Time::time(), engine::Time::deltaTime());
    }
};

// Client events as (id, first int argument or 0), in arrival order.
class EventLog {
public:
    explicit EventLog(std::vector<int> ids) {
        for (int id : ids)
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                id, EventDelegate([this](const ClientEvent& event) {
                    seen.emplace_back(event.eventId(), event.GetParameter<int>(0));
                }));
    }
    int Count(int id) const {
        int n = 0;
        for (const auto& entry : seen) n += entry.first == id;
        return n;
    }
    std::vector<int> Args(int id) const {
        std::vector<int> args;
        for (const auto& entry : seen)
            if (entry.first == id) args.push_back(entry.second);
        return args;
    }
    std::vector<std::pair<int, int>> seen;
};

}  // namespace zt::testing
