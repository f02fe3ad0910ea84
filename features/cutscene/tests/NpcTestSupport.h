/*
 * Gives the cutscene tests short ways to fill the world, watch client events and talk to a
 * loopback game server. AddUser and AddNpc build a protobuf record and hand it to the entity
 * manager, as if the entity had been announced. Arrival events may still wait in the queue, so a
 * test that needs the NPC manager's reaction has to update the event manager afterwards. Functions
 * are inline because several test files can include this header.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/cutscene/NPCManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/NpcConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/UserEntity.h"

namespace zt::npctest {

inline EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
inline ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
inline NPCManager* Npcs() { return SingleBase<NPCManager>::GetInstance(); }

// Sets only x and z of the position. The template id is the character sheet id for NPCs and 0 for
// the user.
inline pb::PBEntity Record(int id, int type, float x, float z, int templateId) {
    pb::PBEntity record;
    record.set_entity_id(id);
    record.set_entity_type(static_cast<uint32_t>(type));
    record.set_template_id(static_cast<uint32_t>(templateId));
    record.mutable_position()->set_x(x);
    record.mutable_position()->set_z(z);
    return record;
}

inline UserEntity* AddUser(int id = 1, float x = 0, float z = 0) {
    pb::PBEntity record = Record(id, 0, x, z, 0);
    record.mutable_player_main_data()->set_role_id(77);
    // Yields null if the entity manager does not hand back a UserEntity.
    return dynamic_cast<UserEntity*>(Entities()->AddEntity(0, 0, record));
}

inline NPCEntity* AddNpc(int id, int sheetId, float x, int logicType = 34, int showState = 3) {
    // The 2 is passed both as an argument and as the record's entity type, just as AddUser uses 0
    // for both, so change the two together.
    auto* npc = dynamic_cast<NPCEntity*>(Entities()->AddEntity(0, 2, Record(id, 2, x, 0, sheetId)));
    if (npc) {
        // These are set after AddEntity returns. Anything AddEntity does at once runs before them,
        // while queued handlers see them.
        npc->logicType = logicType;
        npc->ShowState = showState;
    }
    return npc;
}

// Every delivery of the listed client events, with its arguments.
class EventRecorder {
public:
    // The handlers capture this, so a registered recorder must not be copied or moved.
    explicit EventRecorder(std::vector<int> ids) {
        for (int id : ids)
            Events()->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                        // Both lists grow together, so the same index in each
                                        // belongs to one delivery.
                                        ids_.push_back(e.eventId());
                                        args_.push_back(e.arms());
                                    }));
    }
    int Count(int id) const {
        int n = 0;
        for (int seen : ids_) n += seen == id;
        return n;
    }
    const std::vector<int>& ids() const { return ids_; }
    // Needs at least one recorded delivery, since back() on an empty vector is undefined. The
    // reference does not survive the next delivery or clear().
    const runtime::BoxArray& Last() const { return args_.back(); }
    const std::vector<runtime::BoxArray>& All() const { return args_; }
    // Forgets the deliveries but leaves the registrations, so recording goes on.
    void clear() {
        ids_.clear();
        args_.clear();
    }

private:
    std::vector<int> ids_;
    std::vector<runtime::BoxArray> args_;
};

// The game connection on the loopback server, for requests that must reach it.
class LoopbackTest : public testing::DataRootTest {
protected:
    // A failed ASSERT leaves only this function; the calling test carries on unless it checks for
    // the failure itself.
    void Connect() { ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server)); }
    void TearDown() override { testing::DestroyNetManager(); }
    // The bodies the server received under `id` once `count` arrived.
    std::vector<std::string> Await(int id, size_t count = 1) {
        // The result may hold more than count bodies. The outcome of the wait is not reported, so
        // callers should check the size.
        testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; });
        std::vector<std::string> bodies;
        for (const auto& frame : server.ReceivedWithId(id)) bodies.push_back(frame.body);
        return bodies;
    }
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    // Null until Connect has run.
    NetManager* net = nullptr;
};

}  // namespace zt::npctest
