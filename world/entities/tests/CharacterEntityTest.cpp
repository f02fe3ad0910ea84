/*
 * Builds characters from server records, runs them through simulated frames and checks what they
 * do to their body, states, head bar, death, movement and relation to the local player. Characters
 * enter through the entity manager, and the frame driver then advances time, since death, turning,
 * bar timeouts and queued events take effect during updates and not inside the call that asks for
 * them. The managers are singletons shared by the whole process, so a test that runs several cases
 * must put back what an earlier case changed. The last test checks the relation rules against each
 * other by arranging situations where two of them disagree.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/EntityZoneEffectMgr.h"
#include "combat/effects/ShadowExt.h"
#include "combat/effects/SkillExpressManager.h"
#include "combat/fight/BuffExt.h"
#include "combat/skills/TransformtionExt.h"
#include "features/pets/MountAbility.h"
#include "features/pvp/PlayerPKManager.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Time.h"
#include "testing/TempDataRoot.h"
#include "world/scene/ZtSceneManager.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/entities/BattleRelationExt.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/environment/SceneGrassData.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/states/SimpleStatesManager.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::EntityRecord;
using testing::States;
using testing::EventLog;
using testing::UserRecord;

class CharacterEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override { testing::WriteCharacterConfig(); }

    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    static ZtSceneManager* scene() { return Singleton<ZtSceneManager>::GetInstance(); }
    // The id and type come from the record itself, so the manager's key cannot differ from it. The
    // result is null when the entity is not a character.
    static CharacterEntity* Add(const pb::PBEntity& record) {
        return dynamic_cast<CharacterEntity*>(entities()->AddEntity(record.entity_id(), record.entity_type(), record));
    }
    // Adds an entity of type 2. The sheet id selects the configuration that the tests rely on.
    // Only x and z reach the record; a height in the given position is dropped here.
    static NPCEntity* Npc(int id, int sheet, Vector3 at = Vector3::zero()) {
        return dynamic_cast<NPCEntity*>(Add(EntityRecord(id, 2, at.x, at.z, sheet)));
    }
    // Adds an entity of type 1. As with NPCs, the height is not carried over, so a test that needs
    // one must set it afterwards.
    static PlayerEntity* Player(int id, Vector3 at = Vector3::zero(), int roleId = 0) {
        pb::PBEntity record = EntityRecord(id, 1, at.x, at.z);
        record.mutable_player_main_data()->set_role_id(roleId);
        return dynamic_cast<PlayerEntity*>(Add(record));
    }
    // Fetches the result from the manager, which also shows that the entity was registered as the
    // local player.
    static UserEntity* User(Vector3 at = Vector3::zero()) {
        Add(UserRecord(1, 500, at.x, at.z));
        return entities()->get_userEntity();
    }

    testing::CharacterFrames frames;
};

// A character that writes down the update steps it can be seen taking.
class Probe : public NPCEntity {
public:
    // A states manager that notes its start and its updates in the owner's list before doing the
    // normal work. It holds a plain pointer to that list, so it must not be run once the probe is
    // gone.
    class Machine : public SimpleStatesManager {
    public:
        Machine(CharacterEntity* owner, std::vector<std::string>* trace) : SimpleStatesManager(owner), trace(trace) {}
        void Init() override {
            trace->push_back("init");
            SimpleStatesManager::Init();
        }
        void DoUpdate(float time) override {
            trace->push_back("states");
            SimpleStatesManager::DoUpdate(time);
        }
        std::vector<std::string>* trace;
    };
    // The command pointer is read before the machine is moved away; afterwards the local pointer
    // is empty and could not be asked for it.
    void InitEntity() override {
        auto machine = std::make_unique<Machine>(this, &trace);
        BaseStateCommand* command = machine->get_StatesCommand();
        SetStatesManager(std::move(machine), command);
    }
    // Notes whether the states manager was already in place, which pins the order of
    // initialisation and build.
    bool BuildEntityInternal() override {
        trace.push_back(get_StatesManager() ? "build with states" : "build without states");
        return NPCEntity::BuildEntityInternal();
    }
    // Input is noted but not passed on, unlike the other steps, so no real input handling runs in
    // the probe.
    void DoInputProcess() override { trace.push_back("input"); }
    void UpdateAngle(float deltaTime) override {
        trace.push_back("angle");
        NPCEntity::UpdateAngle(deltaTime);
    }
    void SetDeath(bool immediate, int killer) override {
        trace.push_back("death");
        NPCEntity::SetDeath(immediate, killer);
    }
    std::vector<std::string> trace;
};

TEST_F(CharacterEntityTest, BuildsFromItsRecordAndUpdatesItsPartsInOrder) {
    auto probe = std::make_shared<Probe>();
    // The probe does not come out of the manager's own creation path, so it is initialised by
    // hand. This has to precede placing it, as the expected trace has the build finding its states
    // manager.
    probe->InitEntity();
    auto record = std::make_shared<pb::PBEntity>(EntityRecord(30, 2, 1, 2, 601));
    record->set_modes(5);
    record->mutable_buff_list()->add_buff()->set_buff_id(70);
    record->mutable_buff_effect()->add_buff_effect(3);
    EventLog events({CharacterEntity::EventShowHeadInfo});
    ASSERT_NE(entities()->PlaceEntity(probe, record), nullptr);
    EXPECT_EQ(probe->trace, (std::vector<std::string>{"init", "build with states"}));
    EXPECT_EQ(probe->get_FightStatus(), 5);
    EXPECT_NE(probe->get_zoneEffectMgr(), nullptr);
    EXPECT_TRUE(probe->get_BufferState()->get_buffList().empty()) << "buff 70 has no row and is not kept";
    // Effects are kept from their own list, so effect 3 survives although the buff beside it was
    // dropped.
    EXPECT_EQ(probe->get_BufferState()->buffEffects, std::vector<int>{3});
    EXPECT_TRUE(probe->get_headInfoShown());
    EXPECT_EQ(events.Count(CharacterEntity::EventShowHeadInfo), 0) << "queued";

    // Clearing the trace here leaves just the steps of the single frame below. The dead state is
    // set before that frame, yet death is noted last: it is carried out by the update, after
    // input, states and angle.
    probe->trace.clear();
    probe->Transformation(9, 2.0f);
    probe->SetEntityState(1);
    frames.Step();
    EXPECT_EQ(probe->trace, (std::vector<std::string>{"input", "states", "angle", "death"}));
    EXPECT_EQ(events.Args(CharacterEntity::EventShowHeadInfo), std::vector<int>{30});
}

TEST_F(CharacterEntityTest, DeathIsPlayedOnceWhenItsTimeComesAndAtOnceForOneArrivingDead) {
    NPCEntity* npc = Npc(30, 600);
    EventLog events({AttributeAbility::EventDied});
    npc->SetDeadInfo(2, 100, 700);
    // Of two death times the later one wins, so asking for 3 seconds after 5 does not bring death
    // forward. At 4.9 seconds no state has been requested yet, and by 5.9 seconds state 25 has
    // been, exactly once.
    npc->SetDeathTime(engine::Time::time() + 5);
    npc->SetDeathTime(engine::Time::time() + 3);
    npc->SetEntityState(1);
    frames.Run(4.9f, 0.1f);
    EXPECT_TRUE(States(npc).empty()) << "kept the later time";
    frames.Run(1.0f, 0.1f);
    EXPECT_EQ(States(npc), std::vector<int>{25});
    EXPECT_EQ(events.Count(AttributeAbility::EventDied), 1);
    const AbstractActiveEffect* death = Singleton<AttachedFxManager>::GetInstance()->FindActive(2);
    ASSERT_NE(death, nullptr) << "the sheet's death effect";
    EXPECT_EQ(death->get_conf()->id(), 7701);
    EXPECT_EQ(death->get_actor(), npc->get_Display()->get_ActorInstance());
    EXPECT_EQ(Singleton<SkillExpressManager>::GetInstance()->stopped, std::vector<int>{30});

    // The record itself says dead, so there is no wait: the character goes to state 28 during its
    // build, where a death in play leads to state 25.
    pb::PBEntity dead = EntityRecord(31, 2, 0, 0, 602);
    dead.set_state(1);
    CharacterEntity* again = Add(dead);
    // An NPC asks for the dead state once more when its build ends.
    EXPECT_EQ(States(again), (std::vector<int>{28, 28}));
    frames.Step();
    EXPECT_EQ(States(again), (std::vector<int>{28, 28})) << "not played a second time";

    // Reviving clears the death mark and requests state 24.
    again->SetRevive();
    EXPECT_FALSE(again->get_isDeathSet());
    EXPECT_EQ(States(again).back(), 24);
}

TEST_F(CharacterEntityTest, DeadFlyAwayFollowsTheExpressionsParameters) {
    // The killer stands at the origin and the victims at (3, 0, 4), a distance of 5. The direction
    // away from the killer is therefore (0.6, 0, 0.8), which the velocity checks below use.
    Player(2, Vector3(0, 0, 0));
    struct Case {
        int express;
        int damage;
        int maxHp;
        bool flies;
        float up;
        float ratio;
    };
    // The ratio is damage over max hp, held at 1 at most: 500 / 1000 = 0.5. It scales the upward
    // speed, so 8 becomes 4, and it is stored even in the rows where no flight follows.
    const Case cases[] = {
        {700, 500, 1000, true, 4.0f, 0.5f},    // 8 x 0.5
        {700, 2000, 1000, true, 8.0f, 1.0f},   // the ratio stops at 1
        {700, 10, 0, true, 8.0f, 1.0f},        // no max hp: ratio 1
        {701, 500, 1000, false, 0, 0.5f},      // one speed value: no fly
        {702, 50, 1000, false, 0, 0.05f},      // below the damage floor
        {702, 500, 1000, true, 5.0f, 0.5f},    // raised to the minimum
        {703, 500, 1000, true, 4.0f, 0.5f},    // three limits are ignored
        {0, 500, 1000, false, 0, 0.5f},        // no expression
    };
    int id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE("express " + std::to_string(c.express) + ", damage " + std::to_string(c.damage));
        NPCEntity* npc = Npc(++id, 600, Vector3(3, 0, 4));
        npc->get_Attributes()->set_maxHp(c.maxHp);
        npc->SetDeadInfo(2, c.damage, c.express);
        EXPECT_FLOAT_EQ(npc->get_deadDamageRatio(), c.ratio);
        npc->StartDeadFlyAway();
        MoveAbility* move = npc->get_MoveAbility();
        // Update mode 2 is the flight, so it must be set in exactly the rows that expect one.
        EXPECT_EQ(move->updateMode == 2, c.flies);
        if (c.flies) {
            // The horizontal speed is 3 in every flying row, whatever the ratio; only the upward
            // part follows the damage.
            EXPECT_NEAR(move->flyVelocity.x, 3 * 0.6f, 1e-5f);
            EXPECT_NEAR(move->flyVelocity.z, 3 * 0.8f, 1e-5f);
            EXPECT_FLOAT_EQ(move->flyVelocity.y, c.up);
        }
    }
    PlayerEntity* player = Player(60, Vector3(1, 0, 1));
    player->SetDeadInfo(2, 500, 700);
    EXPECT_EQ(player->get_deadFlyExpressId(), 0) << "only NPCs fly away";
    NPCEntity* self = Npc(61, 600);
    // The first argument names the killer. Here it is the NPC's own id, and expression 700 would
    // otherwise send it flying.
    self->SetDeadInfo(61, 500, 700);
    self->StartDeadFlyAway();
    EXPECT_NE(self->get_MoveAbility()->updateMode, 2) << "not killed by itself";
}

TEST_F(CharacterEntityTest, LayersSetTheHighStatusUnlessAMountChangeHoldsItBack) {
    NPCEntity* npc = Npc(30, 600);
    // Layers 2 and 4 map to statuses 1 and 2, and the other layers tried give 0. Layer 3 comes
    // right after 4, so its 0 has to replace a status of 2 instead of just being left over.
    const std::pair<int, int> statuses[] = {{1, 0}, {2, 1}, {4, 2}, {3, 0}, {0, 0}, {7, 0}};
    for (auto [layer, status] : statuses) {
        npc->SetLayer(layer);
        EXPECT_EQ(npc->get_MoveAbility()->HighStatus, status) << "layer " << layer;
    }
    npc->SetRiding(12);
    EXPECT_EQ(npc->get_StatesCommand()->get_MountId(), 12);
    // Starting from 0 makes the hold visible: layer 4 would set status 2, as the table above
    // shows, but the mount change is still under way.
    npc->get_MoveAbility()->HighStatus = 0;
    npc->SetLayer(4);
    EXPECT_EQ(npc->get_MoveAbility()->HighStatus, 0) << "held back during a mount change";
    npc->SetRiding(0);
    EXPECT_FALSE(npc->get_Mount()->get_riding());
}

TEST_F(CharacterEntityTest, NormalMonstersInACityShowTheirBarForSixSecondsAfterEachHit) {
    scene()->set_IsCity(true);
    EventLog events({CharacterEntity::EventShowHeadInfo, CharacterEntity::EventRemoveHeadInfo});
    // Sheets 600 and 602 count as normal monsters. In a city these start without a bar, while the
    // other two sheets get theirs at build.
    const std::pair<int, bool> normal[] = {{600, true}, {601, false}, {602, true}, {603, false}};
    int id = 30;
    for (auto [sheet, isNormal] : normal) {
        NPCEntity* npc = Npc(++id, sheet);
        EXPECT_EQ(npc->IsNormalMonster(), isNormal) << sheet;
        EXPECT_EQ(npc->get_headInfoShown(), !isNormal) << "a bar at build, sheet " << sheet;
    }
    NPCEntity* monster = Npc(31, 600);
    monster->ShowMonsterHeadInfo();
    frames.Run(4.0f, 0.1f);
    monster->ShowMonsterHeadInfo();  // hit again
    // 5.8 seconds after the second hit is 9.8 after the first, so the bar can be there only if the
    // second hit restarted the time. The next 0.4 seconds bring it to 6.2 and past the limit.
    frames.Run(5.8f, 0.1f);
    EXPECT_TRUE(monster->get_headInfoShown()) << "six seconds from the second hit";
    frames.Run(0.4f, 0.1f);
    EXPECT_FALSE(monster->get_headInfoShown());
    EXPECT_EQ(events.Args(CharacterEntity::EventRemoveHeadInfo), std::vector<int>{31});

    UserEntity* user = User();
    // Being the local player's target holds the bar beyond its time, here for 20 seconds. Once the
    // target is cleared, the bar is gone within another 6.1 seconds.
    user->get_StatesCommand()->set_TargetId(31);
    monster->ShowMonsterHeadInfo();
    frames.Run(20.0f, 0.5f);
    EXPECT_TRUE(monster->get_headInfoShown()) << "kept while targeted";
    user->get_StatesCommand()->set_TargetId(0);
    frames.Run(6.1f, 0.1f);
    EXPECT_FALSE(monster->get_headInfoShown());

    scene()->set_IsCity(false);
    EXPECT_TRUE(Npc(40, 600)->get_headInfoShown()) << "outside a city every monster has its bar";
}

TEST_F(CharacterEntityTest, ClearTakesTheCharacterApartAndRemovesItsBar) {
    NPCEntity* npc = Npc(30, 604);
    frames.Step();
    ASSERT_NE(npc->get_Display()->get_ActorInstance(), nullptr);
    // Keep the body's pointer now, since the display gives it up in Clear. The pooled object lives
    // on and can still be checked for being switched off.
    ActorInstance* body = npc->get_Display()->get_ActorInstance();
    Singleton<DynamicEntityBlockMgr>::GetInstance()->AddDynamicEntity(npc);
    npc->Transformation(9, 1.0f);
    ASSERT_NE(npc->get_transformationExt(), nullptr);
    EventLog events({CharacterEntity::EventRemoveHeadInfo});
    // The count is compared as a difference, because building the character may already have reset
    // the command.
    const int resets = npc->get_StatesCommand()->resets;

    npc->Clear();
    EXPECT_FALSE(npc->get_headInfoShown());
    EXPECT_EQ(npc->get_Display()->get_ActorInstance(), nullptr);
    EXPECT_FALSE(body->gameObject()->activeSelf()) << "the body went back to the pool";
    EXPECT_EQ(npc->get_Mount()->get_MountInstance(), nullptr);
    EXPECT_EQ(npc->get_StatesCommand()->resets, resets + 1);
    EXPECT_EQ(npc->get_transformationExt(), nullptr);
    EXPECT_TRUE(Singleton<DynamicEntityBlockMgr>::GetInstance()->entityIds.empty());
    EXPECT_EQ(npc->get_pbEntity(), nullptr);
    // The removal event is queued, so it takes a frame to reach the log. It still carries id 30
    // although the record is gone by then.
    frames.Step();
    EXPECT_EQ(events.Args(CharacterEntity::EventRemoveHeadInfo), std::vector<int>{30});
}

TEST_F(CharacterEntityTest, ShowStatesOneAndThreeShowTheBody) {
    NPCEntity* npc = Npc(30, 600);
    frames.Step();
    engine::GameObject* body = npc->get_tran()->gameObject();
    // Shown and hidden states alternate, so every call has to change the body.
    const std::pair<int, bool> shows[] = {{1, true}, {0, false}, {3, true}, {2, false}};
    for (auto [state, active] : shows) {
        npc->Show(state);
        EXPECT_EQ(body->activeSelf(), active) << state;
    }
    // The body is switched on behind the character's back while its show state is still 2. It
    // stays on after the repeated call, which shows that an equal state returns without touching
    // the body.
    body->SetActive(true);
    npc->Show(2);
    EXPECT_TRUE(body->activeSelf()) << "the same state again changes nothing";
}

TEST_F(CharacterEntityTest, MovingCharactersNearTheLocalPlayerPressTheGrass) {
    User(Vector3(0, 0, 0));
    SceneGrassData* grass = SceneGrassData::GetInstance();
    struct Case {
        Vector3 at;
        bool posts;
    };
    // The limits apply to each axis on its own: under 50 on x and z and under 20 in height. The
    // first case lies about 72 units away in a straight line and still counts, while a difference
    // of exactly 50 or 20 does not.
    const Case cases[] = {{Vector3(49, 19, 49), true}, {Vector3(50, 0, 0), false}, {Vector3(0, 20, 0), false},
                          {Vector3(-49, -19, 0), true}};
    int id = 10;
    for (const Case& c : cases) {
        grass->Clear();
        PlayerEntity* player = Player(++id, c.at);
        // The mark gives the player a direction along +z and a small speed, so it counts as
        // moving. Setting the position again after each step holds it at the tested spot, height
        // included.
        player->get_MoveAbility()->ServerMarkEntity3DData(c.at, Vector3(0, 0, 1), 0.01f);
        for (int i = 0; i < 12; ++i) {
            frames.frames.Step(0.05f);
            player->SetPosition(c.at);
        }
        EXPECT_EQ(grass->nextSlot > 0, c.posts) << c.at.x << "," << c.at.y << "," << c.at.z;
        if (c.posts) {
            EXPECT_EQ(grass->nextSlot, 1) << "one point per 0.3 s";
            EXPECT_FLOAT_EQ(grass->strengths[0], 10.0f);
            EXPECT_FLOAT_EQ(grass->points[0].z, c.at.z + 1) << "one unit ahead";
        }
        // Without this removal, a player from an earlier case could go on pressing the grass in
        // the next one.
        entities()->RemoveEntity(id);
    }
    NPCEntity* npc = Npc(30, 600, Vector3(1, 0, 1));
    grass->Clear();
    // Same movement and step count as above and well within range, so the kind of character is the
    // one thing left to explain the missing point.
    npc->get_MoveAbility()->ServerMarkEntity3DData(Vector3(1, 0, 1), Vector3(0, 0, 1), 0.01f);
    for (int i = 0; i < 12; ++i) {
        frames.frames.Step(0.05f);
        npc->SetPosition(Vector3(1, 0, 1));
    }
    EXPECT_EQ(grass->nextSlot, 0) << "NPCs do not press the grass";
}

TEST_F(CharacterEntityTest, TheBodyTurnsTowardsTheRotationAtTheTurnRateUnlessControlled) {
    NPCEntity* npc = Npc(30, 600);
    frames.Step();
    ActorInstance* body = npc->get_curInstance();
    ASSERT_NE(body, nullptr);
    body->SetRotation(engine::Quaternion::identity());
    npc->set_Rotation(engine::Quaternion::Euler(0, 90, 0));
    float seconds = 0;
    // The limit of one second makes a body that does not reach its target fail the check below
    // instead of looping forever.
    while (body->get_tran()->rotation() != npc->get_Rotation() && seconds < 1) {
        frames.Step(0.005f);
        seconds += 0.005f;
    }
    // 90 degrees is about 1.571 radians, and 1.571 / 15 gives about 0.105 seconds. The tolerance
    // is slightly more than one step of 0.005.
    EXPECT_NEAR(seconds, 0.105f, 0.006f) << "a 90 degree turn at 15";

    // While the NPC is controlled as a ride, its rotation may change but the body does not follow:
    // half a second would be plenty for the turn to 180, and it still faces 90.
    npc->set_isRideNpc(true);
    npc->set_Rotation(engine::Quaternion::Euler(0, 180, 0));
    frames.Run(0.5f);
    EXPECT_LT(engine::Quaternion::Angle(body->get_tran()->rotation(), engine::Quaternion::Euler(0, 90, 0)), 0.01f);
}

// Each case sets up one situation, usually with a second fact that alone would give another
// answer, so the expected relation also fixes which rule is asked first.
TEST_F(CharacterEntityTest, RelationRulesDecideInTheirOrder) {
    struct Case {
        const char* what;
        std::function<CharacterEntity*(UserEntity*)> arrange;
        pb::ERelationType relation;
    };
    auto player = [](int id, int roleId = 0) { return Player(id, Vector3::zero(), roleId); };
    const Case cases[] = {
        {"an attackable monster no rule decides", [](UserEntity*) { return Npc(30, 600); }, pb::RELATION_FRIEND},
        {"a monster that cannot be attacked", [](UserEntity*) { return Npc(30, 603); }, pb::RELATION_NETURAL},
        {"a duel opponent in a safe area",
         [&](UserEntity*) {
             // Role 300 is both this player's and the duel's opponent, and the duel is in its
             // running state. The safe area would make the two friends, so the duel has to be
             // decided before it.
             PlayerEntity* other = player(30, 300);
             other->get_pbEntity()->set_area_type(1);
             PlayerPKManager* duels = Singleton<PlayerPKManager>::GetInstance();
             duels->curPkRoleId = 300;
             duels->stateManager()->ChangeState(CPlayerPKStateManager::StateProcess);
             return other;
         },
         pb::RELATION_ENEMY},
        {"a guild member in guild mode on an enemy map",
         [&](UserEntity* user) {
             // Sharing guild 9 in guild mode does not help here, because map relation 2 makes the
             // other player an enemy first.
             scene()->set_MapRelation(2);
             user->set_FightMode(pb::FIGHT_MODE_GUILD);
             user->get_pbEntity()->set_guild_id(9);
             PlayerEntity* other = player(30);
             other->get_pbEntity()->set_guild_id(9);
             return other;
         },
         pb::RELATION_ENEMY},
        {"a teammate on an enemy map",
         [&](UserEntity*) {
             // The map relation is the same as in the case before, but role 77 is in the team, so
             // team membership has to be asked before the map.
             scene()->set_MapRelation(2);
             auto team = std::make_shared<pb::PBMsgS2CTeamInit>();
             team->mutable_team_data()->add_team_member_list()->mutable_player_data()->set_role_id(77);
             Singleton<TeamManager>::GetInstance()->InitTeam(team);
             return player(30, 77);
         },
         pb::RELATION_FRIEND},
        {"another player in a safe area", [&](UserEntity* user) {
             // The other player is in kill mode, which makes an enemy in a later case; the safe
             // area overrules that.
             user->get_pbEntity()->set_area_type(1);
             player(30)->set_FightMode(pb::FIGHT_MODE_KILL);
             return entities()->GetEntity<CharacterEntity>(30);
         },
         pb::RELATION_FRIEND},
        {"map relation 5 leaves it to camps",
         [&](UserEntity* user) {
             // Under relation 5 the map gives no answer, so the differing camps 1 and 2 decide.
             scene()->set_MapRelation(5);
             user->set_FightMode(pb::FIGHT_MODE_CAMP);
             user->set_CampID(1);
             PlayerEntity* other = player(30);
             other->set_CampID(2);
             return other;
         },
         pb::RELATION_ENEMY},
        {"camp mode without a camp",
         [&](UserEntity* user) {
             // A camp of 0 means none, so the other player's camp 2 is not taken as hostile.
             user->set_FightMode(pb::FIGHT_MODE_CAMP);
             user->set_CampID(0);
             PlayerEntity* other = player(30);
             other->set_CampID(2);
             return other;
         },
         pb::RELATION_FRIEND},
        {"peace against kill mode",
         [&](UserEntity*) {
             PlayerEntity* other = player(30);
             other->set_FightMode(pb::FIGHT_MODE_KILL);
             return other;
         },
         pb::RELATION_ENEMY},
        {"both in peace", [&](UserEntity*) { return player(30); }, pb::RELATION_FRIEND},
        {"guild mode without a guild",
         [&](UserEntity* user) {
             user->set_FightMode(pb::FIGHT_MODE_GUILD);
             return player(30);
         },
         pb::RELATION_ENEMY},
        {"the race table",
         [&](UserEntity* user) {
             // This is the same sheet as in the first case, which ends as a friend. Races 1 and 2
             // alone turn it into an enemy.
             user->set_RaceID(1);
             NPCEntity* npc = Npc(30, 600);
             npc->set_RaceID(2);
             return npc;
         },
         pb::RELATION_ENEMY},
        {"a newbie under protection",
         [&](UserEntity* user) {
             // Level 5 against level 50 puts the local player under protection. Kill mode would
             // give an enemy, yet the result is neutral.
             scene()->set_freshman_protec(true);
             user->get_Attributes()->set_level(5);
             PlayerEntity* other = player(30);
             other->set_FightMode(pb::FIGHT_MODE_KILL);
             other->get_Attributes()->set_level(50);
             return other;
         },
         pb::RELATION_NETURAL},
        {"a player who attacked the local player",
         [&](UserEntity*) {
             // 500 is the number the local player's record was made with, so the list names the
             // local player as the one attacked.
             PlayerEntity* other = player(30);
             other->get_battleRelationExt()->SetAttackRoleIdList({500});
             return other;
         },
         pb::RELATION_ENEMY},
        {"a red name of another guild",
         [&](UserEntity*) {
             // Two players in peace are friends in the case above, so the red name has to be what
             // makes this one an enemy.
             PlayerEntity* other = player(30);
             other->get_pbEntity()->set_fight_mode(pb::FIGHT_MODE_PEACE);
             other->get_pbEntity()->mutable_player_main_data()->set_red_name(true);
             return other;
         },
         pb::RELATION_ENEMY},
        {"the pet of a player in kill mode counts as its owner",
         [&](UserEntity*) {
             // The owner must be present as an entity, since the pet's relation is worked out from
             // the player whose id it carries.
             player(30)->set_FightMode(pb::FIGHT_MODE_KILL);
             pb::PBEntity pet = EntityRecord(31, 3);
             pet.set_owner_id(30);
             return Add(pet);
         },
         pb::RELATION_ENEMY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases change shared singletons, so the entities, map relation, protection and duel
        // opponent are reset before each one. The local player is then made anew, which also drops
        // its earlier fight mode, camp, guild and area.
        entities()->RemoveAllEntity();
        scene()->set_MapRelation(3);
        scene()->set_freshman_protec(false);
        Singleton<PlayerPKManager>::GetInstance()->curPkRoleId = 0;
        UserEntity* user = User();
        CharacterEntity* other = c.arrange(user);
        ASSERT_NE(other, nullptr);
        // The manager and the character itself must give the same answer, as callers may ask
        // either.
        EXPECT_EQ(entities()->GetRelationType(other), c.relation);
        EXPECT_EQ(other->GetRelation(), c.relation);
    }
}

}  // namespace
}  // namespace zt
