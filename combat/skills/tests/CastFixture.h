#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "combat/skills/BattleMsgHandler.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/Time.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/fight.pb.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/UserEntity.h"

namespace zt::skilltest {

// A user entity (id 1) at the origin connected to a loopback game server, on
// a clock that only takes binary-exact steps, so the 2.0 s and 3.5 s limits
// are met exactly.
class CastFixture : public testing::DataRootTest {
protected:
    static constexpr float Tick = 0.0625f;

    void Connect() {
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        bool connected = false;
        net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return connected; }, testing::LoopbackWait, Tick));
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() >= 1; }));
    }
    void TearDown() override {
        testing::DestroyNetManager();
        server.Stop();
    }

    // One frame: the clock, the engine, then every entity's update.
    void Frame(float seconds) {
        frames.Step(seconds);
        Singleton<EntityManager>::GetInstance()->UpdateAllEntity(engine::Time::time(), seconds);
    }
    void Run(float seconds, float frame = 0.25f) {
        for (float done = 0; done < seconds; done += frame) Frame(frame);
    }

    // A monster (entity type 2) of character sheet `sheet`, hostile through its kill mode.
    static NPCEntity* AddMonster(int id, float x, int sheet = 7000, bool hostile = true) {
        pb::PBEntity record;
        record.set_entity_id(id);
        record.set_entity_type(2);
        record.set_template_id(static_cast<std::uint32_t>(sheet));
        if (hostile) record.set_fight_mode(pb::FIGHT_MODE_KILL);
        record.mutable_position()->set_x(x);
        Singleton<EntityManager>::GetInstance()->AddEntity(id, 2, record);
        return Singleton<EntityManager>::GetInstance()->GetEntity<NPCEntity>(id);
    }

    // The use-skill requests the server has, after a cancel record sent now
    // has arrived behind everything sent before it.
    std::vector<pb::PBMsgUseSkillRequest> Requests() {
        BattleMsgHandler::SendCancelBuffRequest(++marker);
        EXPECT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(790).size() >= static_cast<size_t>(marker); }));
        std::vector<pb::PBMsgUseSkillRequest> out;
        for (const auto& frame : server.ReceivedWithId(pb::ID_FIGHT_USESKILL_REQUEST)) {
            out.emplace_back();
            out.back().ParseFromString(frame.body);
        }
        return out;
    }
    // Identifiers of every frame received, in order (pings left out).
    std::vector<int> ReceivedIds() const {
        std::vector<int> ids;
        for (const auto& frame : server.Received())
            if (frame.id != testing::FakeGameServer::PingRequestId) ids.push_back(frame.id);
        return ids;
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    int marker = 0;
};

}  // namespace zt::skilltest
