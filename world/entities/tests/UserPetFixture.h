#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/scene.pb.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/PetEntity.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt::testing {

// The player (entity 1) and the player's own pet (entity 9, skin 801 with
// the stand-in body), both running at 4 units a second, built and handed over,
// with the loopback game server connected.
class UserPetFixture : public DataRootTest {
protected:
    static constexpr int UserId = 1, PetId = 9, Skin = 801, MonsterSheet = 600;
    static constexpr float Speed = 4.0f;
    // Half a unit a frame at that speed.
    static constexpr float Frame = 0.125f;

    void SetUp() override {
        CombatConfigBuilder tables;
        tables.Character({.id = Skin, .creatureType = 0}).Character({.id = MonsterSheet, .creatureType = 2});
        AddTables(tables);
        tables.Install();
        ConnectServer();
        user = dynamic_cast<UserEntity*>(Entities()->AddEntity(UserId, 0, UserRecord(UserId, 77)));
        ASSERT_NE(user, nullptr);
        SetSpeed(user);
        auto data = std::make_unique<Pet>();
        data->set_entityId(PetId);
        Singleton<UserPetMgr>::GetInstance()->set_userPet(std::move(data));
        pb::PBEntity record = EntityRecord(PetId, 9, 2, 0);
        record.set_owner_id(UserId);
        record.mutable_pet_main_data()->set_skin_id(Skin);
        pet = dynamic_cast<UserPetEntity*>(Entities()->AddEntity(PetId, 9, record));
        ASSERT_NE(pet, nullptr);
        ASSERT_EQ(Entities()->get_userPetEntity(), pet);
        SetSpeed(pet);
        frames.HandOver();
    }
    // Further rows of the tables the fixture writes.
    virtual void AddTables(CombatConfigBuilder& /*tables*/) {}
    void TearDown() override {
        if (connected) engine::Object::DestroyImmediate(Net()->gameObject());
    }

    static EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
    static NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
    static void SetSpeed(CharacterEntity* c) {
        c->get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_RUN_SPEED)->UpdateValue(Speed * 1000);
        c->get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_WALK_SPEED)->UpdateValue(Speed * 1000);
    }
    // A monster at (x, 0, z).
    CharacterEntity* AddMonster(int id, float x = 0, float z = 0) {
        Entities()->AddEntity(id, 2, EntityRecord(id, 2, x, z, MonsterSheet));
        return Entities()->GetEntity<CharacterEntity>(id);
    }

    // Reports of moves reach the loopback server from the first frame on.
    void ConnectServer() {
        handler.RegisterMessageHandler();
        bool ok = false;
        Net()->Connect(server.host(), server.port(), ConnectCallback([&](bool done) { ok = done; }));
        ASSERT_TRUE(PumpUntil(frames.frames, [&] { return ok; }));
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
        connected = true;
    }
    // Every report sent before a marker request has arrived once the marker has.
    std::vector<pb::PBMSGC2SMoveRequest> ReportsSoFar() {
        const size_t markers = server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size();
        EntityMsgHandler::SendChangeSceneRequest(100, 1);
        EXPECT_TRUE(PumpUntil(frames.frames, [&] {
            return server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size() > markers;
        }));
        return server.ReceivedAs<pb::PBMSGC2SMoveRequest>(pb::ID_CORE_ENTITY_MOVE_REQUEST);
    }

    FakeGameServer server;
    CharacterFrames frames;
    EntityMsgHandler handler;
    UserEntity* user = nullptr;
    UserPetEntity* pet = nullptr;
    bool connected = false;
};

}  // namespace zt::testing
