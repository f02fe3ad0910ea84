/*
 * Turns player records and configured templates into entities and checks their answers, body
 * parts, hung weapons, effects and state machines, then how these change with new data, fashions
 * and transformations. InstallConfig writes the rows, PlayerRecord builds a record that refers to
 * them, and Add passes it to the EntityManager; Body, Slots, HungMeshes and EffectsOn read the
 * result back. The config has to be in place before an entity is added, which the fixture's SetUp
 * sees to. Loaded objects and queued events become visible after frames are run, hence the
 * HandOver and Step calls between a change and its check.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/AttachedFxManager.h"
#include "config/ConfAnimationSpeed.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfPreloadAnimation.h"
#include "features/pets/MountRideManager.h"
#include "features/team/TeamManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/team.pb.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/CharacterInstance.h"
#include "world/avatar/ItemInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/PlayerStatesManager.h"

namespace zt {
namespace {

using testing::EntityRecord;
using testing::EventLog;
using testing::RowMessage;
using testing::UserRecord;

// Occupation 3 (gender 1: face 10, avatar 20, zone effect 31, skeleton
// "bone_m") hangs its weapon apart; occupation 4 (gender 0) builds it in.
// Fashions: 3001 a dress (effect set 55), 3002 and 3003 weapons, 3004 a hat.
// State machines 9001 (occupation 3's) and 503010001 (the default), 9002 the
// wolf's; sheet 7001 the wolf look (prefab "shape_wolf", zone effect 44).
// Effect sets 55 and the transformation's each start one effect.
constexpr int Dress = 3001, Blade = 3002, Axe = 3003, Hat = 3004, Wolf = 7001;

// RowMessage addresses fields by number, so the numbers here have to match the fields that the
// config classes read. The templates go into one list object, while the other configs are rows
// keyed by id.
void InstallConfig() {
    // Both genders share the face, avatar and zone effect, so the skeleton name is what tells the
    // two templates' bodies apart.
    auto gender = [](int g, const char* bone) {
        return RowMessage().Varint(1, g).Int32(2, 10).Int32(3, 20).Int32(4, 31).String(11, bone).String(14, "anim");
    };
    auto clip = [](const char* name) { return RowMessage().String(1, name); };
    RowMessage list;
    // The clip "run" is listed twice on purpose: the body test expects the animations {"run",
    // "idle"}, so a repeated clip is taken once and the order of the list is kept.
    list.Message(11, RowMessage()
                         .Varint(1, 3)
                         .Bool(6, false)
                         .Message(10, RowMessage().Int32(101, 9001).Float(22, 4000).Int32(21, 1))
                         .Message(11, gender(1, "bone_m"))
                         .Message(12, clip("run"))
                         .Message(12, clip("run"))
                         .Message(12, clip("idle")));
    // This template has no message in field 10, the one that gives occupation 3 its state machine,
    // speed limit and attack type.
    list.Message(11, RowMessage().Varint(1, 4).Bool(6, true).Message(11, gender(0, "bone_f")));
    auto effectSet = [](int id, int effect) { return RowMessage().Int32(1, id).Int32(14, effect); };
    // Each inner fashion entry gives occupation, gender, model and effect set: {3, 1, 11, 55, {}}
    // dresses occupation 3 of gender 1 in model 11, "silk_dress", with effect set 55. An effect
    // set of 0 means no effect. The hat has an entry for 3/1 alone, while the other three fashions
    // also fit 4/0.
    testing::CompanionConfigBuilder()
        .Fashion({Dress, 3, 1, "", "Silk", "", {{3, 1, 11, 55, {}}, {4, 0, 11, 55, {}}}})
        .Fashion({Blade, 1, 1, "", "Blade", "", {{3, 1, 12, 0, {}}, {4, 0, 12, 0, {}}}})
        .Fashion({Axe, 1, 1, "", "Axe", "", {{3, 1, 13, 0, {}}, {4, 0, 13, 0, {}}}})
        .Fashion({Hat, 2, 1, "", "Hat", "", {{3, 1, 14, 0, {}}}})
        .ModelInfo(11, "silk_dress")
        .ModelInfo(12, "blade")
        .ModelInfo(13, "axe")
        .ModelInfo(14, "straw_hat")
        .Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", list)
        .Row("ConfFSMInfo", 9001, "ConfFSMInfo", RowMessage().Int32(1, 9001))
        .Row("ConfFSMInfo", 9002, "ConfFSMInfo", RowMessage().Int32(1, 9002))
        .Row("ConfFSMInfo", PlayerEntity::DefaultFsmId, "ConfFSMInfo", RowMessage().Int32(1, PlayerEntity::DefaultFsmId))
        .Row("ConfCharacterSheet", Wolf, "ConfCharacterSheet",
             RowMessage().Int32(1, Wolf).Int32(24, 1).Message(
                 102, RowMessage().String(23, "shape_wolf").Int32(101, 9002).Int32(18, 44)))
        .Row("ConfAnimationFxSet", 55, "ConfAnimationFxSet", effectSet(55, 5501))
        .Row("ConfAnimationFxSet", PlayerEntity::TransformationFxSet, "ConfAnimationFxSet",
             effectSet(PlayerEntity::TransformationFxSet, 5502))
        .Row("ConfEffect", 5501, "ConfEffect", RowMessage().Int32(1, 5501).String(11, "fx_silk"))
        .Row("ConfEffect", 5502, "ConfEffect", RowMessage().Int32(1, 5502).String(11, "fx_shape"))
        .Install();
}

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }

// The role id is ten times the entity id, 20020 for entity 2002, so that a lookup that confuses
// the two ids does not match by accident. The fashions keep the order given, which decides which
// weapon is worn.
pb::PBEntity PlayerRecord(int id, int occupation, int gender, std::vector<int> fashions, int type = 1) {
    pb::PBEntity record = EntityRecord(id, type);
    pb::PBPlayerMainData* data = record.mutable_player_main_data();
    data->set_occupation(static_cast<pb::PBOccupationType>(occupation));
    data->set_gender(static_cast<pb::PBGenderType>(gender));
    data->set_role_id(id * 10);
    for (int fashion : fashions) record.mutable_role_fashion()->add_fashions()->set_id(fashion);
    return record;
}

// Null when the manager returns nothing or the record's type yields some other kind of entity.
PlayerEntity* Add(const pb::PBEntity& record) {
    return dynamic_cast<PlayerEntity*>(Entities()->AddEntity(record.entity_id(), record.entity_type(), record));
}

// The display is used without a check, so the player has to have one; the cast gives null for no
// body or for another kind of actor.
CharacterInstance* Body(PlayerEntity* player) {
    return dynamic_cast<CharacterInstance*>(player->get_Display()->get_ActorInstance());
}

// The meshes of the body's part slots, by slot.
std::map<int, std::string> Slots(const CharacterInstance* body) {
    std::map<int, std::string> slots;
    // A missing body, a body without resource data and a body without parts all give an empty map.
    if (!body || !body->GetActorResData()) return slots;
    for (const auto& [slot, element] : body->GetActorResData()->elements) slots[slot] = element.get_mesh();
    return slots;
}

// The prefab names of the effects running on the actor, oldest first.
std::vector<std::string> EffectsOn(const ActorInstance* actor) {
    std::vector<std::string> names;
    AttachedFxManager* effects = AttachedFxManager::GetInstance();
    // Ids are probed upwards, which yields the oldest effect first when ids are handed out in
    // rising order. Effects with an id of 400 or more fall outside the probe.
    for (int id = 2; id < 400; ++id)
        if (AbstractActiveEffect* effect = effects->FindActive(id); effect && effect->get_actor() == actor)
            names.push_back(effect->get_conf() ? effect->get_conf()->fx_name() : "");
    return names;
}

// Lists the hung items in the order of attachment and skips attached actors of other kinds. An
// item whose object has not arrived appears as "(loading)", so a check made before HandOver shows
// a clear mismatch rather than a shorter list.
std::vector<std::string> HungMeshes(const ActorInstance* actor) {
    std::vector<std::string> meshes;
    for (const auto& child : actor->get_attachedActors())
        if (auto* item = dynamic_cast<ItemInstance*>(child.get()))
            meshes.push_back(item->GetActorObj() ? item->GetActorObj()->name() : "(loading)");
    return meshes;
}

class PlayerEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override { InstallConfig(); }
    testing::CharacterFrames frames;
};

// --- arriving over the connection ---------------------------------------------------------

class PlayerArrivalTest : public PlayerEntityTest {
protected:
    // Connects a real NetManager to a loopback server. The handler is registered before the
    // connection is opened, so that an entity message finds its receiver as soon as the line is
    // up.
    void SetUp() override {
        PlayerEntityTest::SetUp();
        handler.RegisterMessageHandler();
        engine::GameObject::Create("entities")->AddComponent<testing::EntityFrame>();
        bool connected = false;
        // The callback writes to a local variable, so SetUp pumps until it has fired. The server's
        // side is awaited separately, because it may count the connection later than the client
        // reports it.
        net()->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
        ASSERT_TRUE(testing::PumpUntil(stepper, [&] { return connected; }));
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
    }
    // TearDown runs before the fixture's members are destroyed, so the client goes away while the
    // server, stepper and handler still exist.
    void TearDown() override { engine::Object::DestroyImmediate(net()->gameObject()); }
    static NetManager* net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }

    testing::FakeGameServer server;
    testing::FrameStepper stepper;
    EntityMsgHandler handler;
};

TEST_F(PlayerArrivalTest, AnInVisionReportBuildsPlayersFromTheirMainData) {
    pb::PBEntity alive = PlayerRecord(2002, 3, 1, {Dress});
    alive.mutable_player_main_data()->set_name("Ayla");
    // Replaces the 20020 that PlayerRecord derived from the entity id, so the 88 read back below
    // must come from the main data.
    alive.mutable_player_main_data()->set_role_id(88);
    alive.mutable_player_main_data()->set_role_face(12);
    pb::PBEntity dead = PlayerRecord(2003, 3, 1, {Dress});
    dead.set_state(1);
    pb::PBMsgS2CEntityInVision message;
    *message.add_entity() = UserRecord(1001, 77);
    *message.add_entity() = alive;
    *message.add_entity() = dead;
    ASSERT_TRUE(server.Send(pb::ID_CORE_ENTITY_IN_VISION, message.SerializeAsString()));
    // Entity 2003 stands last in the message, so when it exists the two before it have been
    // handled as well, given that they are added in order.
    ASSERT_TRUE(testing::PumpUntil(stepper, [&] { return Entities()->GetEntity(2003) != nullptr; }));

    auto* player = Entities()->GetEntity<PlayerEntity>(2002);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_Name(), "Ayla");
    EXPECT_EQ(player->entityName, "Ayla");
    EXPECT_EQ(player->get_role_id(), 88);
    EXPECT_EQ(player->get_face_id(), 12);
    EXPECT_EQ(player->get_position(), engine::Vector3::zero());
    ASSERT_NE(Body(player), nullptr);
    EXPECT_EQ(Body(player)->gameObject()->name(), "2002");
    EXPECT_EQ(Body(player)->gameObject()->layer(), LayerUtils::PlayerLayer());
    auto* user = Entities()->get_userEntity();
    ASSERT_NE(Body(user), nullptr);
    EXPECT_EQ(Body(user)->gameObject()->layer(), LayerUtils::UserLayer()) << "the triggers look for the player there";
    EXPECT_EQ(user->get_EntityLogicType(), 1);
    EXPECT_NE(player->get_PlayerStates(), nullptr) << "players run their own state machine";
    EXPECT_EQ(player->get_StatesCommand()->get_StateInfo()->id(), 9001) << "the template's state machine";

    auto* fallen = Entities()->GetEntity<PlayerEntity>(2003);
    ASSERT_NE(fallen, nullptr);
    // State 1 in the record turns into state id 28 during the build, with no further message; the
    // living player has no state listed.
    EXPECT_EQ(testing::States(fallen), std::vector<int>{28}) << "one arriving dead is dead at once";
    EXPECT_TRUE(testing::States(player).empty());
}

// --- what a player answers -------------------------------------------------------------------

TEST_F(PlayerEntityTest, APlayerWithoutMainDataAnswersNeutralValues) {
    // EntityRecord fills in no player data, so each getter has to cope with its absence: numbers
    // answer 0, the name is empty, the template is null and the state machine falls back to the
    // default one.
    PlayerEntity* player = Add(EntityRecord(2002, 1));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_Name(), "");
    EXPECT_EQ(player->get_TeamId(), 0);
    EXPECT_EQ(player->get_Gender(), 0);
    EXPECT_EQ(player->get_Occupation(), 0);
    EXPECT_EQ(player->get_RoleLevel(), 0);
    EXPECT_FALSE(player->IsMarried());
    EXPECT_EQ(player->get_confPlayerInfo(), nullptr);
    EXPECT_EQ(player->GetAvatarId(), 0);
    EXPECT_EQ(player->GetFsmId(), PlayerEntity::DefaultFsmId);
    EXPECT_EQ(player->get_StatesCommand()->get_StateInfo()->id(), PlayerEntity::DefaultFsmId);
    EXPECT_EQ(player->get_CurrentActionState(), -1);
    EXPECT_FALSE(player->CheckActionPermission(3)) << "the free state lets no type its empty table lacks interrupt";

    // The same questions with a template: 9001, attack type 1 and speed limit 4000 come from
    // occupation 3's own message, avatar 20 from its entry for gender 1.
    PlayerEntity* templated = Add(PlayerRecord(2003, 3, 1, {}));
    EXPECT_EQ(templated->GetFsmId(), 9001);
    EXPECT_EQ(templated->GetAvatarId(), 20);
    EXPECT_EQ(templated->get_AttackType(), 1);
    EXPECT_EQ(templated->GetSpeedLimit(), 4000);
    pb::PBRoleMarryBase marriage;
    marriage.set_marry_type(static_cast<pb::PBMarryType>(1));
    templated->SetMarryBase(marriage);
    EXPECT_TRUE(templated->IsMarried());
}

TEST_F(PlayerEntityTest, TheLogicTypeFollowsTheTeamTheRelationAndTheFightMode) {
    struct Case {
        const char* what;
        std::function<void(pb::PBEntity&)> arrange;
        int logicType;
    };
    // Replaces the team with one whose single member has the given role id.
    auto teamOf = [](int roleId) {
        auto team = std::make_shared<pb::PBMsgS2CTeamInit>();
        team->mutable_team_data()->add_team_member_list()->mutable_player_data()->set_role_id(roleId);
        Singleton<TeamManager>::GetInstance()->InitTeam(team);
    };
    // Entity 30 has role id 300. A team of {300} makes it a teammate as a player, type 4 with the
    // same id is not one, and a team of {-300} makes type 4 a teammate. The teammate in kill mode
    // gives 13 while a stranger in kill mode gives 14, so membership outranks the fight mode.
    const Case cases[] = {
        {"a friendly player", [](pb::PBEntity&) {}, 11},
        {"a teammate in kill mode",
         [&](pb::PBEntity& r) {
             r.set_fight_mode(pb::FIGHT_MODE_KILL);
             teamOf(r.player_main_data().role_id());
         },
         13},
        {"a robot teammate under its negated role id",
         [&](pb::PBEntity& r) {
             r.set_entity_type(4);
             teamOf(-r.player_main_data().role_id());
         },
         13},
        {"a robot is no teammate under its own role id",
         [&](pb::PBEntity& r) {
             r.set_entity_type(4);
             teamOf(r.player_main_data().role_id());
         },
         11},
        {"a hostile player in kill mode", [](pb::PBEntity& r) { r.set_fight_mode(pb::FIGHT_MODE_KILL); }, 14},
        {"a hostile red name in peace",
         [](pb::PBEntity& r) {
             r.set_fight_mode(pb::FIGHT_MODE_PEACE);
             r.mutable_player_main_data()->set_red_name(true);
         },
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entities and the team live in singletons that outlast a case. Without the reset, the
        // team of {300} left by the fourth case would turn the hostile player of the fifth into a
        // teammate, 13 instead of 14.
        Entities()->RemoveAllEntity();
        Singleton<TeamManager>::GetInstance()->Clear();
        Singleton<ZtSceneManager>::GetInstance()->set_MapRelation(3);
        Singleton<ZtSceneManager>::GetInstance()->set_freshman_protec(false);
        Add(UserRecord(1, 500));
        pb::PBEntity record = PlayerRecord(30, 3, 1, {});
        // The record is edited before it is added, so the entity is built with these values and
        // needs no later update.
        c.arrange(record);
        PlayerEntity* player = Add(record);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->get_EntityLogicType(), c.logicType);
    }
}

TEST_F(PlayerEntityTest, OnlyAChangeOfGuildOrRedNameRaisesEvent15) {
    PlayerEntity* player = Add(PlayerRecord(2002, 3, 1, {}));
    // Lets events queued by adding the player go out before the log starts to listen.
    frames.Step();
    EventLog events({PlayerEntity::EventGuildOrNameChanged});
    // Works on a copy: the player notices a change by comparing new data with what it holds, so
    // editing its own data in place would leave nothing to compare.
    pb::PBPlayerMainData data = *player->get_PlayerData();
    data.set_role_level(40);
    data.set_name("Renamed");
    player->FreshPlayerMainData(data);
    frames.Step();
    EXPECT_TRUE(events.seen.empty()) << "level and name alone change no head bar";
    EXPECT_EQ(player->entityName, "Renamed");
    // The data now differs from the previous refresh in the red name alone, so the event can have
    // no other cause.
    data.set_red_name(true);
    player->FreshPlayerMainData(data);
    EXPECT_TRUE(events.seen.empty()) << "queued";
    frames.Step();
    EXPECT_EQ(events.Args(PlayerEntity::EventGuildOrNameChanged), std::vector<int>{2002});
}

TEST_F(PlayerEntityTest, TheOwnPlayersStandingAndMovingAreAnnounced) {
    EventLog events({PlayerEntity::EventUserEnteredMove, PlayerEntity::EventUserEnteredStand});
    PlayerEntity* other = Add(PlayerRecord(2002, 3, 1, {}));
    // The same notification that makes the own player announce a move; from another player it must
    // stay silent.
    other->DoEventNotify(2, 5);
    UserEntity* user = dynamic_cast<UserEntity*>(Add(UserRecord(1, 77)));
    ASSERT_NE(user, nullptr);
    // Of the four calls, two raise an event. (2, 5) converts state 5 to 1 and raises the move
    // event with 1; (2, 4) converts 4 to 5 and raises the stand event with 5. A first argument of
    // 1 raises nothing, and neither does state 7, which converts to 9997. No frame is stepped, so
    // these events are raised directly.
    user->DoEventNotify(1, 5);
    user->DoEventNotify(2, 5);
    user->DoEventNotify(2, 4);
    user->DoEventNotify(2, 7);
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, int>>{{PlayerEntity::EventUserEnteredMove, 1},
                                                             {PlayerEntity::EventUserEnteredStand, 5}}));
    EXPECT_EQ(PlayerEntity::_ConvertCharacterStateId(4), 5);
    EXPECT_EQ(PlayerEntity::_ConvertCharacterStateId(5), 1);
    EXPECT_EQ(PlayerEntity::_ConvertCharacterStateId(7), 9997);
}

// --- the body ----------------------------------------------------------------------------------

TEST_F(PlayerEntityTest, TheBodyIsTheTemplatesSkeletonWithTheWornFashionsAndTheFirstWeaponHung) {
    // The order matters: Blade comes before Axe, so Blade is the weapon that hangs and Axe is left
    // out altogether. The hat and the dress fill slots 5 and 0.
    PlayerEntity* apart = Add(PlayerRecord(2002, 3, 1, {Hat, Blade, Axe, Dress}));
    PlayerEntity* builtIn = Add(PlayerRecord(2003, 4, 0, {Blade, Dress}));
    frames.HandOver();
    CharacterInstance* body = Body(apart);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->GetActorResData());
    EXPECT_EQ(body->GetActorResData()->ActorBone, "bone_m");
    EXPECT_EQ(body->GetActorResData()->Animations, (std::vector<std::string>{"run", "idle"}));
    EXPECT_EQ(Slots(body), (std::map<int, std::string>{{5, "straw_hat"}, {0, "silk_dress"}}));
    EXPECT_EQ(HungMeshes(body), std::vector<std::string>{"blade"}) << "the second weapon is neither";
    // The chain runs from the dress to effect set 55, to effect 5501, to the prefab "fx_silk".
    EXPECT_EQ(EffectsOn(body), std::vector<std::string>{"fx_silk"});

    // With the weapon built in, the blade becomes part of the body in slot 2, a slot that stays
    // empty on occupation 3.
    EXPECT_EQ(Slots(Body(builtIn)), (std::map<int, std::string>{{2, "blade"}, {0, "silk_dress"}}));
    EXPECT_TRUE(HungMeshes(Body(builtIn)).empty());

    // The clone is an actor of its own whose weapon loads anew, so it needs a HandOver before its
    // meshes can be named.
    ActorInstance* clone = Entities()->CloneEntityInstanceByEntityId(2002);
    ASSERT_NE(clone, nullptr);
    frames.HandOver();
    EXPECT_EQ(Slots(dynamic_cast<CharacterInstance*>(clone)), Slots(body));
    EXPECT_EQ(HungMeshes(clone), std::vector<std::string>{"blade"});

    pb::PBRoleFashionView hatOnly;
    hatOnly.add_fashions()->set_id(Hat);
    // The new view replaces the whole outfit instead of adding to it: the dress, the blade and the
    // effect go, the hat stays. The parts, hung items and effects change within the call, so no
    // frame is run before the checks.
    apart->ChangeFashion(&hatOnly);
    EXPECT_EQ(Slots(body), (std::map<int, std::string>{{5, "straw_hat"}}));
    EXPECT_TRUE(HungMeshes(body).empty());
    EXPECT_TRUE(EffectsOn(body).empty()) << "the dress's effect went with it";
    EXPECT_EQ(apart->get_pbEntity()->role_fashion().fashions_size(), 4) << "the record's own fashions stay";
}

// GetActorData is static and needs no entity. A null entry in the list still produces an element,
// type 6 with an empty mesh, and the entries after it are handled as usual; a null list produces
// no elements at all.
TEST_F(PlayerEntityTest, AMissingFashionViewIsAnEmptyPartOfType6) {
    const pb::PBFashionView hat = [] {
        pb::PBFashionView view;
        view.set_id(Hat);
        return view;
    }();
    const std::vector<const pb::PBFashionView*> views{nullptr, &hat};
    const ActorData data = PlayerEntity::GetActorData("bone_m", "anim", {}, &views, 3, 1, false);
    ASSERT_NE(data.actorResData, nullptr);
    ASSERT_NE(data.actorResData->GetElementData(6), nullptr);
    EXPECT_EQ(data.actorResData->GetElementData(6)->get_mesh(), "");
    EXPECT_EQ(data.actorResData->GetElementData(5)->get_mesh(), "straw_hat");
    EXPECT_TRUE(data.attachFxIds.empty()) << "a fashion without an effect set adds none";
    EXPECT_TRUE(PlayerEntity::GetActorData("bone_m", "anim", {}, nullptr, 3, 1, false).actorResData->elements.empty());
}

TEST_F(PlayerEntityTest, AtTheShowLimitAPlayerIsHiddenWithoutAShadowUntilShown) {
    // With a limit of 0 the very first player is already over it.
    Entities()->set_maxPlayerCount(0);
    PlayerEntity* player = Add(PlayerRecord(2002, 3, 1, {Dress}));
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->useFake);
    EXPECT_TRUE(Body(player)->get_hidden());
    EXPECT_EQ(player->get_shadowExt(), nullptr);

    // The argument says whether the player is to be hidden. Passing true to one already hidden
    // returns without effect, false shows the body and creates the shadow, and true again removes
    // the shadow.
    player->OnShowStateChange(true);
    EXPECT_EQ(player->get_shadowExt(), nullptr) << "the same state changes nothing";
    player->OnShowStateChange(false);
    EXPECT_FALSE(player->useFake);
    EXPECT_FALSE(Body(player)->get_hidden());
    EXPECT_NE(player->get_shadowExt(), nullptr);
    player->OnShowStateChange(true);
    EXPECT_EQ(player->get_shadowExt(), nullptr);

    // The limit is read when a player is built, so the raised value shows in the new player 2003.
    Entities()->set_maxPlayerCount(30);
    EXPECT_NE(Add(PlayerRecord(2003, 3, 1, {Dress}))->get_shadowExt(), nullptr) << "shown, with its shadow";
}

TEST_F(PlayerEntityTest, AClonesBuildLeavesTheEntitysShowStateAlone) {
    Entities()->set_maxPlayerCount(0);
    PlayerEntity* player = Add(PlayerRecord(2002, 3, 1, {Dress}));
    // The hidden player builds the clone itself, through its own build code. The clone must come
    // out visible while the player's own flag stays as it was.
    ActorInstance* clone = player->GetCloneEntityInstance();
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->get_hidden());
    EXPECT_TRUE(player->useFake) << "the show-limit count keeps counting the world body";
}

TEST_F(PlayerEntityTest, ASeatedPlayerSitsDownAtTheEndOfTheBuildAndStandsUpWhenCleared) {
    pb::PBEntity record = PlayerRecord(2002, 3, 1, {});
    // The record names seat entity 3003 and position 2. Add alone must seat the player, as no
    // frame is run before the check; `riders` maps the rider's entity id to the position, {2002:
    // 2}.
    record.set_seat_entityid(3003);
    record.set_seat_pos(2);
    PlayerEntity* player = Add(record);
    MountRideManager* seats = Singleton<MountRideManager>::GetInstance();
    ASSERT_NE(seats->GetMountRideData(3003), nullptr);
    EXPECT_EQ(seats->GetMountRideData(3003)->riders, (std::map<int, int>{{2002, 2}}));
    // Set by hand, so that the reset to 0 on removal can be seen.
    player->transformationType = 1;
    // Removal drops the manager's hold on the entity. This reference keeps it alive, so `player`
    // can still be read afterwards to see its cleared fields.
    const std::shared_ptr<EntityBase> held = Entities()->GetEntityRef(2002).lock();
    Entities()->RemoveEntity(2002);
    EXPECT_TRUE(seats->get_rideDataList().empty());
    EXPECT_EQ(player->get_role_id(), 0);
    EXPECT_EQ(player->transformationType, 0);
}

// --- transformation ----------------------------------------------------------------------------

TEST_F(PlayerEntityTest, AnNpcTransformationShowsTheSheetsPrefabUntilReleased) {
    PlayerEntity* player = Add(PlayerRecord(2002, 3, 1, {Dress, Blade}));
    frames.HandOver();
    // A transformation rebuilds this same actor in place, so the pointer stays valid through the
    // change and the release.
    CharacterInstance* body = Body(player);
    ASSERT_EQ(HungMeshes(body).size(), 1u);

    // The sheet row supplies the look: prefab "shape_wolf", zone effect 44 and state machine 9002.
    // The assembly kind, hung items, effects and state machine switch within the call; the
    // prefab's object is there after the HandOver.
    player->TransformationNpc(Wolf);
    EXPECT_EQ(player->transformationType, 2);
    EXPECT_TRUE(player->IsTransformation());
    EXPECT_EQ(player->GetTransformationZoneEffectId(), 44);
    EXPECT_EQ(body->get_assembleKind(), 2) << "a whole prefab";
    EXPECT_TRUE(HungMeshes(body).empty());
    EXPECT_EQ(EffectsOn(body), std::vector<std::string>{"fx_shape"}) << "the fashion's effect went";
    EXPECT_EQ(player->get_StatesCommand()->get_StateInfo()->id(), 9002);
    frames.HandOver();
    ASSERT_NE(body->GetActorObj(), nullptr);
    EXPECT_EQ(body->GetActorObj()->name(), "shape_wolf");

    // Release rebuilds the look from the player's own record, so the dress, the hung blade and
    // state machine 9001 return.
    player->ReleaseTransformation();
    frames.HandOver();
    EXPECT_EQ(player->transformationType, 0);
    EXPECT_EQ(player->transformationNpcSheet, nullptr);
    EXPECT_EQ(player->GetTransformationZoneEffectId(), 0);
    EXPECT_EQ(body->get_assembleKind(), 1);
    EXPECT_EQ(Slots(body), (std::map<int, std::string>{{0, "silk_dress"}}));
    EXPECT_EQ(HungMeshes(body), std::vector<std::string>{"blade"});
    // The release plays the transformation effect again: "fx_shape" is listed after the newly
    // started "fx_silk", so it is a later instance than the one from the change.
    EXPECT_EQ(EffectsOn(body), (std::vector<std::string>{"fx_silk", "fx_shape"}));
    EXPECT_EQ(player->get_StatesCommand()->get_StateInfo(), player->defaultFsmInfo);
    EXPECT_EQ(player->defaultFsmInfo->id(), 9001);
}

TEST_F(PlayerEntityTest, APlayerTransformationWithoutFashionsKeepsTheLookUntilReleased) {
    PlayerEntity* player = Add(PlayerRecord(2002, 3, 1, {Dress}));
    frames.HandOver();
    CharacterInstance* body = Body(player);
    const auto before = EffectsOn(body);

    // Without fashions the type and the zone effect change, but the body is not rebuilt and not
    // even the transformation's effect starts.
    player->TransformationPlayer(4, 0, true, nullptr);
    EXPECT_EQ(player->transformationType, 1);
    EXPECT_EQ(player->GetTransformationZoneEffectId(), 31);
    EXPECT_EQ(EffectsOn(body), before) << "the look stays";

    const std::vector<pb::PBFashionView> other = [] {
        std::vector<pb::PBFashionView> views(2);
        views[0].set_id(Blade);
        views[1].set_id(Dress);
        return views;
    }();
    // Called while already transformed: the new look is applied straight away, with no release in
    // between. Occupation 4 of gender 0 brings the skeleton "bone_f" and takes the blade into slot
    // 2.
    player->TransformationPlayer(4, 0, true, &other);
    EXPECT_EQ(body->GetActorResData()->ActorBone, "bone_f");
    EXPECT_EQ(Slots(body), (std::map<int, std::string>{{2, "blade"}, {0, "silk_dress"}}));

    player->ReleaseTransformation();
    EXPECT_EQ(player->transformationType, 0);
    EXPECT_EQ(body->GetActorResData()->ActorBone, "bone_m");
    EXPECT_EQ(EffectsOn(body), (std::vector<std::string>{"fx_silk", "fx_shape"}));

    // A real release starts an effect, so an unchanged count shows that the second call returned
    // early.
    const int running = AttachedFxManager::GetInstance()->ActiveCount();
    player->ReleaseTransformation();
    EXPECT_EQ(AttachedFxManager::GetInstance()->ActiveCount(), running) << "not transformed: nothing happens";
}

TEST_F(PlayerEntityTest, ATransformationNeedsABodyAndItsLook) {
    PlayerEntity* player = Add(PlayerRecord(2002, 3, 1, {Dress}));
    // The body still exists at this point, so these two refusals come from the missing sheet row
    // 9999 and the missing template for occupation 7.
    player->TransformationNpc(9999);
    player->TransformationPlayer(7, 0, false, nullptr);
    EXPECT_FALSE(player->IsTransformation()) << "no sheet row, no template";
    // Wolf has a valid row, so once the body is disposed of, its absence is the sole reason left
    // for a refusal.
    player->get_Display()->Dispose();
    player->TransformationNpc(Wolf);
    EXPECT_FALSE(player->IsTransformation()) << "no body";
}

}  // namespace
}  // namespace zt
