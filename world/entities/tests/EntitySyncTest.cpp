/*
 * Sends server messages over a loopback connection and checks the entities, bodies and events that
 * result on the client. The fixture registers the handler's callbacks, connects, and waits until
 * both ends see the connection. Most tests then bring entities into view with InVision, send a
 * further message with SendAndPump and run frames until its effect shows. Where a message should
 * have no effect, it is followed by one that does, or by a few extra frames, so that it has had
 * time to arrive.
 */
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "combat/effects/SkillExpressManager.h"
#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "core/ComponentPool.h"
#include "features/guild/GuildHotpotController.h"
#include "features/fashion/TitleManager.h"
#include "features/team/TeamManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "protocol/ids/scene.pb.h"
#include "testing/CameraRig.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TeamFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/TitleFixture.h"
#include "world/ActorAssembleMgr.h"
#include "world/ReviveMgr.h"
#include "world/camera/TPCamera.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/BattleRelationExt.h"
#include "world/entities/EntityDisplay.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/environment/WeatherSystem.h"
#include "world/scene/TeleportEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PetEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::EntityRecord;
using testing::UserRecord;

class EntitySyncTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::WriteEntitySheets();
        // Registered before the connection opens, so no message can arrive while there is no
        // callback for it.
        handler.RegisterMessageHandler();
        engine::GameObject::Create("entities")->AddComponent<testing::EntityFrame>();
        bool connected = false;
        net()->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return connected; }));
        // The client can learn of the connection before the server has counted it, and the tests
        // start sending right after this.
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; })) << "the server has its end too";
    }
    void TearDown() override { engine::Object::DestroyImmediate(net()->gameObject()); }

    static NetManager* net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
    EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }

    // Sends one message and runs frames until `done` holds.
    template <class Record, class Done>
    bool SendAndPump(int id, const Record& record, Done done) {
        if (!server.Send(id, record.SerializeAsString())) return false;
        return testing::PumpUntil(frames, done);
    }
    // The count is the total expected in view, not the number of records sent. The first test
    // sends five records and waits for four, because one of them is of a kind that is not built.
    bool InVision(const std::vector<pb::PBEntity>& records, int expectCount) {
        pb::PBMsgS2CEntityInVision message;
        for (const auto& record : records) *message.add_entity() = record;
        return SendAndPump(pb::ID_CORE_ENTITY_IN_VISION, message,
                           [&] { return static_cast<int>(entities()->get_entityIdList().size()) >= expectCount; });
    }
    // The character must already be in view. The wait ends once its move ability holds the sent
    // speed and x; by then the character may have moved on, which is why callers read its position
    // afresh before measuring a step.
    bool Position(int id, Vector3 at, float angle, float speed) {
        pb::PBMsgS2CEntityPositionUpdate update;
        update.set_entity_id(id);
        update.mutable_position()->set_x(at.x);
        update.mutable_position()->set_y(at.y);
        update.mutable_position()->set_z(at.z);
        update.set_angle(angle);
        update.set_speed(speed);
        auto* character = entities()->GetEntity<CharacterEntity>(id);
        return SendAndPump(pb::ID_CORE_ENTITY_UPDATE_POSITION, update, [&] {
            return character->get_MoveAbility()->curActualSpeed == speed &&
                   character->get_MoveAbility()->curActualPos.x == at.x;
        });
    }
    // typeid of the dereferenced entity names the class that was really built, not the base. An
    // empty slot is kept as null so the positions still line up.
    std::vector<const std::type_info*> Classes() {
        std::vector<const std::type_info*> classes;
        for (const auto& entity : entities()->get_allEntity()) classes.push_back(entity ? &typeid(*entity) : nullptr);
        return classes;
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    EntityMsgHandler handler;
};

// Ownership is given by the owner's role id, not its entity id. With the user's role 77 the pet is
// built as the user's own and its record's type changes from 3 to 9.
pb::PBEntity PetOf(int id, int ownerRole) {
    pb::PBEntity pet = EntityRecord(id, 3, 5, 5);
    pet.mutable_pet_main_data()->set_owner_role_id(ownerRole);
    return pet;
}

// The record type alone does not decide the class: the role makes a pet the user's, and 3003, a
// type 2 record, becomes a TeleportEntity. Entity 5005, of type 6, is skipped without disturbing
// the others.
TEST_F(EntitySyncTest, AnInVisionReportBuildsEveryKnownKindInArrivalOrder) {
    testing::EventLog events({EntityManager::EventEntityAdded, EntityManager::EventPlayerAdded});
    pb::PBEntity player = EntityRecord(2002, 1, 3, 3);
    player.mutable_player_main_data()->set_role_id(88);
    ASSERT_TRUE(InVision({UserRecord(1001, 77, 10, 10), player, EntityRecord(3003, 2, 1, 1, 500), PetOf(4004, 77),
                          EntityRecord(5005, 6, 2, 2)},
                         4));
    // One more frame lets the queued events out before they are counted.
    frames.Step();
    EXPECT_EQ(Classes(), (std::vector<const std::type_info*>{&typeid(UserEntity), &typeid(PlayerEntity),
                                                             &typeid(TeleportEntity), &typeid(UserPetEntity)}));
    EXPECT_EQ(entities()->GetEntity(4004)->get_pbEntity()->entity_type(), 9u);
    // 1405 is delivered at once; the 1401s wait for the event queue's turn.
    ASSERT_EQ(events.seen.size(), 5u);
    EXPECT_EQ(events.seen[0], std::make_pair(EntityManager::EventPlayerAdded, 88));
    EXPECT_EQ(events.Args(EntityManager::EventEntityAdded), (std::vector<int>{1001, 2002, 3003, 4004}));

    // A repeated report of a known player changes nothing.
    EntityBase* known = entities()->GetEntity(2002);
    player.mutable_position()->set_x(50);
    ASSERT_TRUE(InVision({player}, 4));
    // The count of four held before this report was sent, so the wait above proves nothing about
    // its arrival; these frames give it time to be handled.
    for (int i = 0; i < 3; ++i) frames.Step();
    EXPECT_EQ(entities()->GetEntity(2002), known);
    // The repeated report said 50, so 3 shows that the known entity was not moved by it.
    EXPECT_EQ(known->get_position().x, 3.0f);
    EXPECT_EQ(events.seen.size(), 5u);
}

TEST_F(EntitySyncTest, TheCharactersOfASceneStandInItOnPooledBodies) {
    // The rig is made before the user appears, so the camera is there to be given its target when
    // the body is ready.
    TPCamera* camera = testing::MakeCameraRig();
    pb::PBEntity player = EntityRecord(2002, 1, 3, 4);
    player.mutable_player_main_data()->set_role_id(88);
    ASSERT_TRUE(InVision({UserRecord(1001, 77, 10, 10), player, EntityRecord(3003, 2, 1, 2, 501)}, 3));
    // Bodies load over several frames, so the wait asks each entity for an instance and for its
    // finished load. The user fills slot 0 here, so the loop meets no empty entity.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        for (const auto& entity : entities()->get_allEntity())
            if (!entity->get_Display()->get_ActorInstance() ||
                !entity->get_Display()->get_ActorInstance()->get_loadSuccessed())
                return false;
        return true;
    }));
    engine::Transform* root = Singleton<ActorManager>::GetInstance()->get_rootTran();
    for (const auto& entity : entities()->get_allEntity()) {
        SCOPED_TRACE(entity->get_entityId());
        ActorInstance* body = entity->get_Display()->get_ActorInstance();
        EXPECT_NE(dynamic_cast<CharacterInstance*>(body), nullptr);
        EXPECT_EQ(body->get_tran()->parent(), root);
        EXPECT_EQ(body->get_entityId(), entity->get_entityId());
        EXPECT_EQ(body->get_tran()->position(), entity->get_position()) << "standing where the entity stands";
        EXPECT_TRUE(body->GetActorObj()->activeInHierarchy());
    }
    ASSERT_NE(camera->target.get(), nullptr);
    EXPECT_EQ(camera->target->parent(), entities()->get_userEntity()->get_tran())
        << "the camera follows the pivot on the player's body";

    // Leaving the view gives the body back to the pool.
    ActorInstance* npcBody = entities()->GetEntity(3003)->get_Display()->get_ActorInstance();
    pb::PBMsgS2CEntityOutVision out;
    out.add_entity_id(3003);
    ASSERT_TRUE(SendAndPump(pb::ID_CORE_ENTITY_OUT_VISION, out, [&] { return !entities()->GetEntity(3003); }));
    EXPECT_FALSE(npcBody->gameObject()->activeSelf());
    EXPECT_EQ(npcBody->GetActorObj(), nullptr);
}

// The attack list belongs to the attacked-by relation of another player: it names the roles that
// player has attacked. CanAttack turns true as soon as the list names the user or a teammate.
TEST_F(EntitySyncTest, ViewDataAndAttackListsReachTheCharacters) {
    // No scene row here: the map relation a scene row gives by default.
    Singleton<ZtSceneManager>::GetInstance()->set_MapRelation(3);
    pb::PBEntity player = EntityRecord(2002, 1, 3, 4);
    player.mutable_player_main_data()->set_role_id(88);
    ASSERT_TRUE(InVision({UserRecord(1001, 77, 10, 10), player}, 2));
    auto* other = entities()->GetEntity<PlayerEntity>(2002);
    pb::PBMsgS2CViewDataBroadcast view;
    view.set_entity_id(2002);
    auto* hp = view.add_view_data();
    hp->set_data_type(pb::EVIEW_DATA_CUR_HP);
    hp->set_data_value(321);
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_ENTITY_VIEW_DATA_BROADCAST, view,
                            [&] { return other->get_Attributes()->get_currentHp() == 321; }));

    pb::PBMsgS2CPlayerBeAttackBroadcast attacks;
    attacks.set_role_id(88);
    // The list is addressed to role 88 and names 77, the user, so it is the user who may strike
    // back.
    attacks.add_role_id_list(77);
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_S2C_ATTACK_NOTIFY, attacks,
                            [&] { return other->get_battleRelationExt()->CanAttack(); }));
    EXPECT_EQ(entities()->GetRelationType(other), pb::RELATION_ENEMY) << "it attacked the player first";

    // An attack on a member of the player's team counts the same; on anyone else it does not.
    Singleton<TeamManager>::GetInstance()->InitTeam(
        std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(7, 77, {{.roleId = 77}, {.roleId = 66}})));
    BattleRelationExt* relation = other->get_battleRelationExt();
    // Role 55 is neither the user nor in the team of 77 and 66. Each call replaces the previous
    // list, so adding 66 is enough for a match and an empty list ends it.
    relation->SetAttackRoleIdList({55});
    EXPECT_FALSE(relation->CanAttack());
    relation->SetAttackRoleIdList({55, 66});
    EXPECT_TRUE(relation->CanAttack());
    relation->SetAttackRoleIdList({});
    EXPECT_FALSE(relation->CanAttack());
}

// The distance to the reported point and the speed decide the reaction. Each part uses a new
// entity on its own row, so no movement left from the part before can disturb the measurement.
TEST_F(EntitySyncTest, PositionUpdatesSnapCatchUpAndSlide) {
    struct Case {
        const char* what;
        float targetX;
        float speed;
    };
    int id = 2100;
    auto x = [&](int entity) { return entities()->GetEntity(entity)->get_position().x; };

    // Five units away: it snaps there, then runs along its heading.
    ASSERT_TRUE(InVision({EntityRecord(++id, 1, 10, 10)}, 1));
    ASSERT_TRUE(Position(id, Vector3(15, 0, 10), 0.0f, 3.0f));
    float before = x(id);
    // The character may already have run on from 15 by the time the wait ends, hence a lower bound
    // instead of an exact value.
    EXPECT_GE(before, 15.0f);
    frames.Step();
    // Speed 3 moves 0.1 per step, which corresponds to frames of 1/30 s.
    EXPECT_NEAR(x(id) - before, 0.1f, 1e-4f);

    // Three units away: one step along the heading and one toward the target per frame.
    ASSERT_TRUE(InVision({EntityRecord(++id, 1, 10, 20)}, 2));
    ASSERT_TRUE(Position(id, Vector3(13, 0, 20), 0.0f, 3.0f));
    before = x(id);
    frames.Step();
    // Heading and target both lie along x here, so the two steps of 0.1 add up to 0.2.
    EXPECT_NEAR(x(id) - before, 0.2f, 1e-4f);

    // Speed 0, three units: a slide of about 0.2 s that ends on the point.
    ASSERT_TRUE(InVision({EntityRecord(++id, 1, 10, 30)}, 3));
    ASSERT_TRUE(Position(id, Vector3(13, 0, 30), 0.0f, 0.0f));
    auto* slider = entities()->GetEntity<CharacterEntity>(id);
    int slideFrames = 0;
    // The limit of 30 keeps a slide that never ends from hanging the test. At 1/30 s per frame 0.2
    // s is six frames; the range below allows for frames already spent while waiting.
    while (slider->get_MoveAbility()->IsClientMoving() && slideFrames < 30) {
        frames.Step();
        ++slideFrames;
    }
    EXPECT_GE(slideFrames, 4);
    EXPECT_LE(slideFrames, 7);
    // Compared exactly: the slide has to finish on the point itself, not just near it.
    EXPECT_EQ(x(id), 13.0f);

    // Speed 0, 0.05 away: snapped and standing at once.
    ASSERT_TRUE(InVision({EntityRecord(++id, 1, 10, 40)}, 4));
    ASSERT_TRUE(Position(id, Vector3(10.05f, 0, 40), 0.0f, 0.0f));
    EXPECT_EQ(x(id), 10.05f);
    EXPECT_EQ(entities()->GetEntity<CharacterEntity>(id)->get_MoveAbility()->get_currentMove(), nullptr);
}

TEST_F(EntitySyncTest, ARejectedMovePutsTheUserBackOnTheServersGround) {
    ASSERT_TRUE(InVision({UserRecord(1001, 77, 10, 10)}, 1));
    UserEntity* user = entities()->get_userEntity();
    // The height differs from the server's 9, so the result shows which one is kept: x and z come
    // from the answer, y stays the user's own 2.
    user->SetPositiony(2.0f);
    // Without a return code the move stands, and the position 99 that comes with it has to be
    // ignored.
    pb::PBMsgS2CMoveResponse accepted;
    accepted.mutable_position()->set_x(99);
    pb::PBMsgS2CMoveResponse rejected;
    rejected.set_retcode(5);
    rejected.mutable_position()->set_x(20);
    rejected.mutable_position()->set_y(9);
    rejected.mutable_position()->set_z(30);
    ASSERT_TRUE(server.Send(pb::ID_SCENE_MOVE_RESPONSE, accepted.SerializeAsString()));
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_MOVE_RESPONSE, rejected, [&] { return user->get_position().x != 10.0f; }));
    EXPECT_EQ(user->get_position(), Vector3(20, 2, 30));
    EXPECT_FALSE(user->get_MoveAbility()->IsClientMoving());
}

TEST_F(EntitySyncTest, OutOfVisionRemovesKnownIdsAndTheUsersEmptiesSlotZero) {
    testing::EventLog events({EntityManager::EventEntityRemoved});
    ASSERT_TRUE(InVision({UserRecord(1001, 77, 10, 10), EntityRecord(2002, 1, 3, 3), EntityRecord(2003, 1)}, 3));
    // A weak reference: once it has expired, the entity is really destroyed and not just missing
    // from the list.
    EntityRef player = entities()->GetEntityRef(2002);
    pb::PBMsgS2CEntityOutVision out;
    out.add_entity_id(2002);
    // An id that is not in view is passed over: it raises no removal event and does not stop the
    // rest.
    out.add_entity_id(9999);
    ASSERT_TRUE(SendAndPump(pb::ID_CORE_ENTITY_OUT_VISION, out, [&] { return player.expired(); }));
    EXPECT_EQ(events.Args(EntityManager::EventEntityRemoved), std::vector<int>{2002});
    EXPECT_EQ(entities()->get_entityIdList(), (std::vector<int>{1001, 2003}));

    pb::PBMsgS2CEntityOutVision userOut;
    userOut.add_entity_id(1001);
    // Without a user the id reads 0 and the position falls back to a fixed point far off. The slot
    // is emptied but not erased, so the other entities keep their places: slot 0 and entity 2003
    // make the size of 2.
    ASSERT_TRUE(SendAndPump(pb::ID_CORE_ENTITY_OUT_VISION, userOut, [&] { return !entities()->get_userEntity(); }));
    EXPECT_EQ(entities()->get_userEntityId(), 0);
    EXPECT_EQ(entities()->GetUserPosition(), Vector3(-1000, 0, -1000));
    EXPECT_EQ(entities()->get_allEntity().size(), 2u) << "slot 0 stays";
}

// The old view is removed except for the user, the user is moved, the new entities are added, and
// after that the change is announced. The final wait hangs on the weather because it is requested
// last, so the earlier steps are done when it shows.
TEST_F(EntitySyncTest, ASceneChangeReplacesTheViewInOneFrame) {
    testing::EventLog events({EntityManager::EventEntityRemoved, ZtSceneManager::EventSceneChangeStart});
    size_t atSceneEvent = 0;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        EntityMsgHandler::EventSceneChanged,
        EventDelegate([&](const ClientEvent&) { atSceneEvent = entities()->get_entityIdList().size(); }));
    ASSERT_TRUE(InVision({UserRecord(1001, 77, 10, 10), EntityRecord(2002, 1), EntityRecord(2003, 2, 0, 0, 501)}, 3));
    // Without a sheet row it sends nothing, so the view below is the server's alone.
    const SimpleServerEntity* simulated = Singleton<SimpleServerEntityManager>::GetInstance()->CreateEntity(9999, 12, 0, 0, 0, 0);
    ASSERT_FALSE(simulated->get_valid());

    pb::PBMsgS2CChangeScene change;
    change.set_scene_id(12);
    change.set_line_id(3);
    change.set_weather(2);
    // Half a turn of pi in radians. Angle 0 faces along x, so this one faces along z, which the
    // check on the forward vector relies on.
    change.set_angle(1.5707964f);
    change.mutable_position()->set_x(40);
    change.mutable_position()->set_z(50);
    change.add_revive_info()->set_revive_type(2);
    for (int id : {3001, 3002, 3003}) *change.add_entity() = EntityRecord(id, 1, 41, 51);
    ASSERT_TRUE(SendAndPump(pb::ID_SCEEN_ENTITY_CHANGE_SCENE, change,
                            [&] { return MonoBehaviourSingle<WeatherSystem>::GetInstance()->RequestedKind() == 2; }));
    // The old entities leave in the reverse of their arrival order, and the user is not among
    // them.
    EXPECT_EQ(events.Args(EntityManager::EventEntityRemoved), (std::vector<int>{2003, 2002}));
    EXPECT_EQ(atSceneEvent, 4u) << "the new entities exist when the change is announced";
    EXPECT_EQ(entities()->get_entityIdList(), (std::vector<int>{1001, 3001, 3002, 3003}));
    UserEntity* user = entities()->get_userEntity();
    EXPECT_EQ(user->get_position(), Vector3(40, 0, 50));
    EXPECT_NEAR(user->get_Forward().z, 1, 1e-5f);
    EXPECT_EQ(events.Count(ZtSceneManager::EventSceneChangeStart), 1) << "the scene load was asked for";
    EXPECT_TRUE(MonoBehaviourSingle<WeatherSystem>::GetInstance()->get_weatherChanged()) << "the weather is asked for last";
    EXPECT_EQ(Singleton<SwitchLineMgr>::GetInstance()->get_CurLine(), 3);
    EXPECT_TRUE(simulated->get_valid() && simulated->get_visible()) << "the simulated server follows";
}

// With no user in view the handler stores the line and the revive data and goes no further: no
// scene load, no entity built from the message, nothing passed to the simulated server.
TEST_F(EntitySyncTest, ASceneChangeWithoutAUserOnlySetsLineAndReviveData) {
    testing::EventLog events({ZtSceneManager::EventSceneChangeStart});
    pb::PBMsgS2CChangeScene change;
    const SimpleServerEntity* simulated = Singleton<SimpleServerEntityManager>::GetInstance()->CreateEntity(9999, 12, 0, 0, 0, 0);
    change.set_scene_id(12);
    change.set_line_id(6);
    change.add_revive_info()->set_revive_type(1);
    *change.add_entity() = EntityRecord(3001, 1);
    // The wait watches the revive data, because the weather and the scene event of a full change
    // do not come here.
    ASSERT_TRUE(SendAndPump(pb::ID_SCEEN_ENTITY_CHANGE_SCENE, change,
                            [&] { return SingleBase<ReviveMgr>::GetInstance()->changes() > 0; }));
    EXPECT_EQ(Singleton<SwitchLineMgr>::GetInstance()->get_CurLine(), 6);
    EXPECT_EQ(events.Count(ZtSceneManager::EventSceneChangeStart), 0);
    EXPECT_FALSE(simulated->get_valid()) << "the simulated server is not told";
    EXPECT_TRUE(entities()->get_entityIdList().empty());
}

TEST_F(EntitySyncTest, AWeatherNoticeSetsTheScenesWeather) {
    pb::PBMsgS2CWeatherChangeNotify notice;
    notice.set_weather(3);
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_S2C_WEATHER_CHANGE_NOTIFY, notice,
                            [&] { return MonoBehaviourSingle<WeatherSystem>::GetInstance()->RequestedKind() == 3; }));
}

TEST_F(EntitySyncTest, MountBuffPlayerDataAndAreaNoticesReachTheCharactersParts) {
    testing::EventLog events({EntityMsgHandler::EventCamp});
    pb::PBEntity player = EntityRecord(2002, 1);
    player.mutable_player_main_data()->set_role_id(88);
    player.mutable_player_main_data()->set_name("Ash");
    player.mutable_player_main_data()->set_guild_id(5);
    ASSERT_TRUE(InVision({UserRecord(1001, 77), player}, 2));
    auto* other = entities()->GetEntity<PlayerEntity>(2002);
    EXPECT_EQ(other->entityName, "Ash");

    pb::PBMsgS2CEntityMountUpdate mount;
    mount.set_entity_id(2002);
    mount.set_mount_id(0);
    // A reference to the manager's own list, so the wait sees it grow. The mount update stops the
    // skill shown even though the mount id is 0.
    const auto& stopped = Singleton<SkillExpressManager>::GetInstance()->stopped;
    ASSERT_TRUE(SendAndPump(pb::ID_SCEEN_ENTITY_UPDATE_MOUNT, mount, [&] { return !stopped.empty(); }));
    EXPECT_EQ(stopped, std::vector<int>{2002}) << "the skill it shows is stopped";

    pb::PBMsgS2CBuffEffectNotify buffs;
    buffs.set_entity_id(2002);
    buffs.mutable_buff_effect()->add_buff_effect(7);
    buffs.mutable_buff_effect()->add_buff_effect(9);
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_ENTITY_BUFFEFFECT_NOTIFY, buffs,
                            [&] { return !other->get_BufferState()->buffEffects.empty(); }));
    EXPECT_EQ(other->get_BufferState()->buffEffects, (std::vector<int>{7, 9}));

    // The same main data again raises nothing; a new guild raises event 15 once.
    pb::PBMsgS2CPlayerDataBroadcast same;
    same.set_entity_id(2002);
    *same.mutable_player_data() = player.player_main_data();
    pb::PBMsgS2CPlayerDataBroadcast moved = same;
    moved.mutable_player_data()->set_guild_id(6);
    moved.mutable_player_data()->set_name("Birch");
    // Sent without a wait, since it has no visible effect to wait for. Messages keep their order,
    // so it has been handled by the time the changed name shows.
    ASSERT_TRUE(server.Send(pb::ID_SCENE_PLAYERDATA_BROADCAST, same.SerializeAsString()));
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_PLAYERDATA_BROADCAST, moved, [&] { return other->entityName == "Birch"; }));
    // The new name and the event need not come in the same frame, so the event gets its own wait.
    // Exactly one entry then shows that the unchanged data raised none.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return events.Count(EntityMsgHandler::EventCamp) > 0; }));
    EXPECT_EQ(events.Args(EntityMsgHandler::EventCamp), std::vector<int>{2002});
    EXPECT_EQ(other->get_GuildID(), 6);

    pb::PBMsgS2CEnterAreaNotify area;
    area.set_area_id(31);
    area.set_lock_fight_mode(true);
    // Area notices carry no entity id: they apply to the user and to the hotpot controller, and
    // both are checked.
    auto* hotpot = Singleton<GuildHotpotController>::GetInstance();
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_S2C_ENTER_AREA_NOTIFY, area, [&] { return hotpot->get_CurrentAreaId() == 31; }));
    EXPECT_EQ(entities()->get_userEntity()->AreaID, 31);
    EXPECT_TRUE(entities()->get_userEntity()->IsLockFightMode);
}

TEST_F(EntitySyncTest, StateAndTitleNotices) {
    testing::EventLog events({EntityMsgHandler::EventUserPetDied, EntityMsgHandler::EventStateChanged,
                              EntityMsgHandler::EventTitle});
    // The catalogue lists title 40, so the node 40 a player wears names it.
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(TitleManager::TitleListsName, "ConfTitleLists",
                testing::TitleListsBytes({{.type = 1, .titles = {40}}}));
    // The order matters: the file is written, then the configuration is loaded from it, then the
    // title dictionary is built. All of it comes before the entity that wears the title appears.
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
    Singleton<TitleManager>::GetInstance()->InitTitleDictByConf();
    pb::PBEntity titled = EntityRecord(2002, 1);
    titled.set_title_id(40);
    ASSERT_TRUE(InVision({UserRecord(1001, 77), PetOf(4004, 77), titled}, 3));
    EntityBase* player = entities()->GetEntity(2002);
    EXPECT_EQ(player->TitleEffectID, 900);
    EXPECT_EQ(player->get_TitleChildId(), 40);

    pb::PBMsgS2CEntityStateUpdate dead;
    dead.set_entity_id(4004);
    // State 1 marks the entity as dead. As 4004 is the user's pet, its death raises an extra event
    // ahead of the general state change.
    dead.set_state(1);
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_S2C_CHARACTER_STATE_NOTIFY, dead,
                            [&] { return events.Count(EntityMsgHandler::EventStateChanged) > 0; }));
    EXPECT_TRUE(entities()->GetEntity(4004)->IsDead());
    // Two events in all: the title that 2002 already wore on arrival raised none.
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[0].first, EntityMsgHandler::EventUserPetDied);
    EXPECT_EQ(events.seen[1], std::make_pair(EntityMsgHandler::EventStateChanged, 4004));

    // The title it already shows: no event. An entity out of view: the event still comes.
    pb::PBMsgS2CTitleDataBroadcast same;
    same.set_entity_id(2002);
    same.set_title_id(40);
    pb::PBMsgS2CTitleDataBroadcast unknown;
    unknown.set_entity_id(777);
    unknown.set_title_id(41);
    // Sent first and not awaited; the notice for the unknown entity 777 acts as the end mark. If
    // the repeated title had raised an event, 2002 would stand before 777 in the list.
    ASSERT_TRUE(server.Send(pb::ID_SCENE_S2C_TITLE_NOTIFY, same.SerializeAsString()));
    ASSERT_TRUE(SendAndPump(pb::ID_SCENE_S2C_TITLE_NOTIFY, unknown,
                            [&] { return events.Count(EntityMsgHandler::EventTitle) > 0; }));
    EXPECT_EQ(events.Args(EntityMsgHandler::EventTitle), std::vector<int>{777});
}

// Simulated messages come through event 3001, whose first value is the message id that selects the
// callback. The same record is pushed twice: under 517 it leaves the view empty, under 516 it is
// handled as an in-vision report. Both pushes act at once, with no connection traffic or frames in
// between.
TEST_F(EntitySyncTest, TheSimulatedServerFeedsTheSameCallbacksOnlyForItsOwnId) {
    auto vision = std::make_shared<pb::PBMsgS2CEntityInVision>();
    *vision->add_entity() = EntityRecord(6001, 1);
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->PushEvent(3001, true, 0.0f, 517, vision);
    EXPECT_TRUE(entities()->get_entityIdList().empty());
    events->PushEvent(3001, true, 0.0f, 516, vision);
    EXPECT_EQ(entities()->get_entityIdList(), std::vector<int>{6001});
}

}  // namespace
}  // namespace zt
