/*
 * Drives the simulated server's NPCs through frames of a small world and checks the messages they
 * raise. SetUp writes configuration, loads a grid and adds one player; a component then calls the
 * manager's OnUpdate once per frame. The manager raises client events for entities coming into
 * view, leaving it or moving. These reach both EntityMsgHandler, whose effect shows in
 * EntityManager, and Record, which copies them into sent. Tests move the player or the entities,
 * step frames and read sent.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "protocol/messages/scene_entity.pb.h"
#include "resources/update/HotfixManager.h"
#include "testing/BlockMapGenerator.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::BlockMapGenerator;

constexpr int Scene = 4;
constexpr int Guard = 7001, Porter = 7002, Healer = 7003, Scout = 7004, Cook = 7005, Wanderer = 7006;
// Has no row in either configuration written by SetUp; such a template still gets an entity, with
// an empty map list.
constexpr int NoSheetRow = 7999;
constexpr int StarSign = 9;
// Units per second; the property holds thousandths, so 3.0 is stored as 3000.
constexpr float RunSpeed = 3.0f;
const Vector3 Leader(30, 0, 30);

// What the simulated server sent, copied out of its reused records.
struct Sent {
    // 3001 is into view, 3002 out of view and 3003 a position update. Fields that a message does
    // not carry stay zero, such as the template in the last two.
    int event;
    int messageId;
    int entityId;
    int templateId;
    int entityType;
    int starSign;
    Vector3 position;
    float speed;
};

// Runs the simulated server once per frame, as the managers' walk does.
class SimulatedServerFrame : public engine::MonoBehaviour {
public:
    void Update() override { Singleton<SimpleServerEntityManager>::GetInstance()->OnUpdate(engine::Time::deltaTime()); }
};

// Gives a test its own data root, map 4 and a player at (30, 0, 30), with the simulated server
// already ticking but without entities, so sent starts empty.
class SimpleServerEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfCharacterSheet");
        for (int id : {Guard, Porter, Healer, Scout, Cook, Wanderer})
            sheets.Row(id, "ConfCharacterSheet",
                       testing::RowMessage().Int32(1, id).Int32(24, 6).Int32(34, StarSign).bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        testing::RowMessage config;
        config.String(1, "ConfNPCBehaviourConfig");
        // The text is cut at commas and a piece that is not a number counts as 0: "3,,5" becomes
        // 3, 0, 5 and "x, 4" becomes 0, 4, the blank before the 4 being skipped.
        const std::pair<int, const char*> maps[] = {{Guard, "3,,5"}, {Porter, "4"}, {Healer, "4"}, {Scout, "4"},
                                                    {Cook, "4"},     {Wanderer, "x, 4"}};
        for (auto [id, text] : maps) config.Message(11, testing::RowMessage().Int32(1, id).String(2, text));
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add("ConfNPCBehaviourConfig", "ConfNPCBehaviourConfig", config.bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();

        LoadGrid(BlockMapGenerator::Open(60, 60));
        Singleton<ZtSceneManager>::GetInstance()->set_scene_id(Scene);
        entities()->AddEntity(1, 0, testing::UserRecord(1, 77, Leader.x, Leader.z));
        user()->get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_RUN_SPEED)->UpdateValue(
            static_cast<int>(RunSpeed * 1000));
        // The handler gets the same events as the recorder, so an in-view record also builds an
        // entity in EntityManager and an out-of-view record removes it.
        handler.RegisterEvent();
        for (int id : {SimpleServerEntityManager::EventInVision, SimpleServerEntityManager::EventOutVision,
                       SimpleServerEntityManager::EventPositionUpdate})
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                id, EventDelegate([this](const ClientEvent& event) { Record(event); }));
        engine::GameObject::Create("simulated server")->AddComponent<SimulatedServerFrame>();
    }

    // ASSERT needs a function returning void; a failure here ends LoadGrid but not the test that
    // called it.
    static void LoadGrid(const BlockMapGenerator::Map& map) {
        ASSERT_TRUE(SimpleWorld::GetInstance()->LoadBlockDate(map.File()));
    }
    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    static SimpleServerEntityManager* server() { return Singleton<SimpleServerEntityManager>::GetInstance(); }
    static UserEntity* user() { return entities()->get_userEntity(); }

    void Record(const ClientEvent& event) {
        const int messageId = event.GetParameter<int>(0);
        // The type of the second parameter tells the three messages apart, so GetParameter has to
        // yield an empty pointer for a type it does not hold. An in-view message may name several
        // entities and gives one Sent for each.
        if (auto in = event.GetParameter<std::shared_ptr<pb::PBMsgS2CEntityInVision>>(1)) {
            for (const pb::PBEntity& e : in->entity())
                sent.push_back({event.eventId(), messageId, e.entity_id(), static_cast<int>(e.template_id()),
                                static_cast<int>(e.entity_type()), e.star_sign(),
                                Vector3(e.position().x(), e.position().y(), e.position().z()), e.cur_speed()});
        } else if (auto out = event.GetParameter<std::shared_ptr<pb::PBMsgS2CEntityOutVision>>(1)) {
            for (int id : out->entity_id()) sent.push_back({event.eventId(), messageId, id, 0, 0, 0, {}, 0});
        } else if (auto moved = event.GetParameter<std::shared_ptr<pb::PBMsgS2CEntityPositionUpdate>>(1)) {
            const auto& p = moved->position();
            sent.push_back({event.eventId(), messageId, moved->entity_id(), 0, 0, 0, Vector3(p.x(), p.y(), p.z()),
                            moved->speed()});
        }
    }
    int Count(int event, int entityId) const {
        int n = 0;
        for (const Sent& s : sent) n += s.event == event && s.entityId == entityId;
        return n;
    }
    // Followers made visible and standing beside the player.
    std::vector<SimpleServerEntity*> Followers(const std::vector<int>& templates) {
        std::vector<SimpleServerEntity*> made;
        for (int id : templates) {
            // Starts them at the origin, about 42.4 from the player, so finding them at (32, 0,
            // 32) two frames later shows that they were brought there. The order of templates
            // fixes their places in the line.
            server()->InitEntity(id, true, Scene, 0, 0, 0, 0);
            made.push_back(server()->GetSimpleEntity(id));
        }
        frames.Step();
        frames.Step();
        return made;
    }

    EntityMsgHandler handler;
    testing::FrameStepper frames;
    std::vector<Sent> sent;
};

TEST_F(SimpleServerEntityTest, EntitiesComeIntoViewWithinTwelveAndLeaveBeyondTwentyFive) {
    // 10 is inside the viewing distance of 12 and 20 is outside it, so the first frame reports
    // near alone.
    SimpleServerEntity* near = server()->CreateEntity(Guard, Scene, Leader.x + 10, 0, Leader.z, 0);
    SimpleServerEntity* far = server()->CreateEntity(Porter, Scene, Leader.x + 20, 0, Leader.z, 0);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(server()->CreateEntity(Guard, Scene, 0, 0, 0, 0), nullptr) << "one per template";
    EXPECT_TRUE(sent.empty()) << "nothing is sent at creation";
    EXPECT_LT(near->get_entityId(), 0) << "simulated ids stay clear of the server's";
    EXPECT_NE(near->get_entityId(), far->get_entityId());

    frames.Step();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].event, 3001);
    EXPECT_EQ(sent[0].messageId, 516);
    EXPECT_EQ(sent[0].entityId, near->get_entityId());
    EXPECT_EQ(sent[0].templateId, Guard);
    EXPECT_EQ(sent[0].entityType, 2);
    EXPECT_EQ(sent[0].starSign, StarSign);
    EXPECT_EQ(sent[0].position, Vector3(Leader.x + 10, 0, Leader.z));
    NPCEntity* npc = entities()->GetEntity<NPCEntity>(near->get_entityId());
    ASSERT_NE(npc, nullptr) << "the handler built an NPC from the record";
    EXPECT_EQ(npc->GetSheetId(), Guard);

    // The player walks towards the far one: it shows only once within 12.
    for (float x : {Leader.x + 7.5f, Leader.x + 8.1f}) {
        // The far one is 12.5 away in the first round and 11.9 in the second.
        user()->SetPosition(Vector3(x, 0, Leader.z));
        frames.Step();
    }
    EXPECT_EQ(Count(3001, far->get_entityId()), 1);
    EXPECT_EQ(sent.back().position.x, Leader.x + 20);

    // And away again: each leaves only past 25.
    user()->SetPosition(Vector3(Leader.x - 14.9f, 0, Leader.z));
    // far is 34.9 away by now and leaves in this frame, while near at 24.9 stays. Between 12 and
    // 25 an entity keeps the state it had, so small moves at one limit do not make it flicker.
    frames.Step();
    EXPECT_EQ(Count(3002, near->get_entityId()), 0) << "24.9 away";
    user()->SetPosition(Vector3(Leader.x - 15.1f, 0, Leader.z));
    frames.Step();
    EXPECT_EQ(Count(3002, near->get_entityId()), 1);
    EXPECT_EQ(Count(3002, far->get_entityId()), 1);
    EXPECT_EQ(sent.back().messageId, 517);
    EXPECT_EQ(entities()->GetEntity(near->get_entityId()), nullptr) << "the handler removed it";
    frames.Step();
    EXPECT_EQ(Count(3002, near->get_entityId()), 1) << "once";
}

TEST_F(SimpleServerEntityTest, FollowersStopByTheirPlaceInTheLineEveryFourthAlike) {
    const std::vector<SimpleServerEntity*> line = Followers({Porter, Healer, Scout, Cook, Wanderer});
    for (SimpleServerEntity* follower : line) {
        ASSERT_NE(follower, nullptr);
        ASSERT_TRUE(follower->get_visible());
        EXPECT_EQ(follower->get_position(), Leader + Vector3(2, 0, 2)) << "shown beside the player";
    }
    // The stop distance is 1.5 plus the place modulo 4: place 3 gives 4.5 and place 4 gives 1.5
    // again. Starting 4 units beyond it puts the first at 5.5 and the fourth at 8.5, both walking
    // in rather than jumping.
    const float stops[] = {1.5f, 2.5f, 3.5f, 4.5f, 1.5f};
    // Each just inside its jump distance: it walks in at the player's run speed.
    for (std::size_t i = 0; i < line.size(); ++i) line[i]->set_position(Leader + Vector3(stops[i] + 4.0f, 0, 0));
    sent.clear();
    frames.Step();
    for (SimpleServerEntity* follower : line) {
        EXPECT_EQ(follower->get_moveState(), SimpleServerEntity::MoveStateMoving);
        EXPECT_FLOAT_EQ(follower->get_speed(), RunSpeed);
    }
    // 4 units at 3 per second take about 1.33 seconds, which the 60 frames together have to cover;
    // a shorter DefaultFrame would call for more frames.
    frames.StepFrames(60);
    for (std::size_t i = 0; i < line.size(); ++i) {
        SCOPED_TRACE(i);
        const float distance = line[i]->get_position().x - Leader.x;
        // A follower halts once a step brings it to its stop distance or closer, so it ends less
        // than one step, RunSpeed times the frame, inside it. The 1e-4 absorbs float rounding.
        EXPECT_LE(distance, stops[i] + 1e-4f);
        EXPECT_GT(distance, stops[i] - RunSpeed * testing::FrameStepper::DefaultFrame - 1e-4f);
        EXPECT_EQ(line[i]->get_moveState(), SimpleServerEntity::MoveStateStanding);
        // The world heard every step and the stop.
        const int id = line[i]->get_entityId();
        EXPECT_GT(Count(3003, id), 30);
        // The search runs to the end of sent, so last ends on the newest update: the stop, sent
        // with speed 0 and the resting position.
        const Sent* last = nullptr;
        for (const Sent& s : sent)
            if (s.event == 3003 && s.entityId == id) last = &s;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->speed, 0.0f);
        EXPECT_EQ(last->position, line[i]->get_position());
    }
    const int updates = static_cast<int>(sent.size());
    frames.StepFrames(5);
    EXPECT_EQ(static_cast<int>(sent.size()), updates) << "a standing follower sends nothing";
}

TEST_F(SimpleServerEntityTest, AFollowerTooFarJumpsBesideThePlayer) {
    SimpleServerEntity* follower = Followers({Porter})[0];
    // Standing, it lands beside the player and stays.
    follower->set_position(Leader + Vector3(6.6f, 0, 0));
    // 6.6 is past the jump distance of the first place, where 5.5 is not. The landing spot is
    // about 2.83 away, beyond the stop distance of 1.5, yet a standing follower does not set off
    // in the same frame.
    frames.Step();
    EXPECT_EQ(follower->get_position(), Leader + Vector3(2, 0, 2));
    EXPECT_EQ(follower->get_speed(), 0.0f);

    // Walking, it lands there and walks on, since 2.83 is past its stop distance.
    follower->set_position(Leader + Vector3(5, 0, 0));
    frames.Step();
    // The next jump needs a follower that is already walking, so the test ends here if 5 units did
    // not set it off.
    ASSERT_GT(follower->get_speed(), 0.0f);
    follower->set_position(Leader + Vector3(0, 0, -7));
    frames.Step();
    // From (2, 2) beside the player the way in runs along the diagonal, so one frame's step splits
    // equally over x and z by the cosine of 45 degrees.
    const float step = RunSpeed * testing::FrameStepper::DefaultFrame * 0.70710678f;
    EXPECT_NEAR(follower->get_position().x, Leader.x + 2 - step, 1e-4f);
    EXPECT_NEAR(follower->get_position().z, Leader.z + 2 - step, 1e-4f);
    EXPECT_EQ(follower->get_moveState(), SimpleServerEntity::MoveStateMoving);
}

TEST_F(SimpleServerEntityTest, ABlockedSpotGivesWayBehindThePlayerToOneSideOrTheOther) {
    SimpleServerEntity* follower = Followers({Porter})[0];
    const Vector3 east(1, 0, 0);
    // Two units behind a player facing east, turned 45 degrees either way.
    const Vector3 first = Leader - Vector3(0.707f, 0, -0.707f) * 2.0f;
    const Vector3 second = Leader - Vector3(0.707f, 0, 0.707f) * 2.0f;
    struct Case {
        const char* what;
        bool firstBlocked, secondBlocked;
        Vector3 expected;
    } cases[] = {
        {"both free", false, false, first},
        {"the first blocked", true, false, second},
        {"both blocked", true, true, Leader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BlockMapGenerator::Map map = BlockMapGenerator::Open(60, 60);
        // The grid is indexed by row z, then column x, and the cast cuts to whole cells: first
        // lies in row 31, column 28, and second in row 28, column 28.
        if (c.firstBlocked) map.At(static_cast<int>(first.z), static_cast<int>(first.x)) = BlockMapGenerator::kWall;
        if (c.secondBlocked) map.At(static_cast<int>(second.z), static_cast<int>(second.x)) = BlockMapGenerator::kWall;
        // A fresh map goes in for each case, so walls of the previous one do not linger.
        LoadGrid(map);
        const Vector3 found = follower->FindNoBlockedPos(east);
        EXPECT_NEAR(found.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(found.z, c.expected.z, 1e-4f);
    }
}

TEST_F(SimpleServerEntityTest, AFollowerExistsInTheMapsOfItsBehaviourAndShowsOnArrival) {
    struct Case {
        int templateId;
        std::vector<int> maps;
    } cases[] = {{Guard, {3, 0, 5}}, {Porter, {4}}, {Wanderer, {0, 4}}, {NoSheetRow, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        // Placed under map 0 and some 99 units from the player. No frame runs in this test, so
        // whatever sent receives comes straight from the calls below.
        SimpleServerEntity* entity = server()->CreateEntity(c.templateId, 0, 100, 0, 100, 0);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->get_mapList(), c.maps);
    }
    // Turns Guard into a follower, which goes by its map list; the others stay where they were
    // placed and go by that one map.
    server()->UpdateEntity(Guard, true);
    server()->ResetEntity(Porter, 3, 100, 0, 100, 0);
    EXPECT_EQ(sent.back().event, 3002) << "re-placed into another map: out of view at once";
    EXPECT_EQ(sent.back().entityId, server()->GetSimpleEntity(Porter)->get_entityId());
    server()->ResetEntity(Wanderer, Scene, 101, 0, 100, 0);
    EXPECT_EQ(sent.back().event, 3003) << "re-placed in this map: a position update";
    EXPECT_EQ(sent.back().position, Vector3(101, 0, 100));

    sent.clear();
    // Map 5 is in Guard's list of 3, 0 and 5. Porter stands in 3, Wanderer in 4 and the template
    // without a row in 0, so one record goes out.
    server()->OnChangeSceneNotify(5);
    ASSERT_EQ(sent.size(), 1u) << "the follower of map 5, however far, and not the stander of map 3";
    EXPECT_EQ(sent[0].event, 3001);
    EXPECT_EQ(sent[0].templateId, Guard);
    EXPECT_EQ(sent[0].position, Leader + Vector3(2, 0, 2)) << "it arrives beside the player";
    sent.clear();
    // Porter's own list names just map 4, but it was re-placed into map 3 and counts as standing
    // there. Wanderer was put in map 4 and so is not valid here.
    server()->OnChangeSceneNotify(3);
    ASSERT_EQ(sent.size(), 2u) << "map 3 is the follower's too, and the stander's";
    EXPECT_EQ(sent[0].templateId, Guard);
    EXPECT_EQ(sent[1].templateId, Porter);
    EXPECT_FALSE(server()->GetSimpleEntity(Wanderer)->get_valid());
}

TEST_F(SimpleServerEntityTest, DestroyingSaysOutOfViewAndAllOfThemStartsTheIdsAgain) {
    // Ids count down from -1 in order of creation, so Guard is -1, Porter -2 and Healer -3. No
    // frame has run and none has come into view, yet removal still sends an out-of-view record.
    for (int id : {Guard, Porter, Healer}) server()->CreateEntity(id, Scene, Leader.x + 1, 0, Leader.z, 0);
    const int porterId = server()->GetSimpleEntity(Porter)->get_entityId();
    server()->DestoryEntity(Porter);
    EXPECT_FALSE(server()->IsExist(Porter));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].entityId, porterId);
    EXPECT_EQ(server()->GetAEntity()->get_templateId(), Guard);
    sent.clear();
    server()->DestoryAllEntity();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].entityId, -3) << "from the last to the first";
    EXPECT_EQ(sent[1].entityId, -1);
    EXPECT_EQ(server()->GetAEntity(), nullptr);
    EXPECT_EQ(server()->CreateEntity(Porter, Scene, 0, 0, 0, 0)->get_entityId(), -1);
}

TEST_F(SimpleServerEntityTest, AListenerMayRemoveTheEntityItIsToldOf) {
    // A task reacting to the NPC's arrival in view by taking it away again.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        SimpleServerEntityManager::EventInVision,
        EventDelegate([](const ClientEvent&) { server()->DestoryEntity(Guard); }));
    // Guard is removed by its own arrival while the manager is still inside OnUpdate, whose walk
    // has to survive that. The listener runs again when Porter comes into view, and DestoryEntity
    // is then called for a template that is already gone.
    server()->CreateEntity(Guard, Scene, Leader.x + 1, 0, Leader.z, 0);
    server()->CreateEntity(Porter, Scene, Leader.x + 2, 0, Leader.z, 0);
    frames.Step();
    EXPECT_FALSE(server()->IsExist(Guard));
    frames.Step();
    ASSERT_TRUE(server()->IsExist(Porter));
    EXPECT_TRUE(server()->GetSimpleEntity(Porter)->get_visible()) << "the others go on as before";
}

// A manager whose id range is nearly spent.
class SpentIds : public SimpleServerEntityManager {
public:
    // One id is left: the next creation takes MaxEntityId, and the one after finds none.
    SpentIds() { idCounter = MaxEntityId - 1; }
};

TEST(SimpleServerEntityIds, CreationStopsAtTheEndOfTheReservedRange) {
    testing::TempDataRoot root;
    ASSERT_NE(Singleton<SimpleServerEntityManager>::Install(std::make_unique<SpentIds>()), nullptr);
    SimpleServerEntityManager* server = Singleton<SimpleServerEntityManager>::GetInstance();
    testing::LogRecorder log;
    SimpleServerEntity* last = server->CreateEntity(Guard, Scene, 0, 0, 0, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->get_entityId(), -SimpleServerEntityManager::MaxEntityId);
    EXPECT_EQ(server->CreateEntity(Porter, Scene, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(log.Errors("no simulated entity ids left"), 1);
    EXPECT_FALSE(server->IsExist(Porter));
    // Emptying the manager puts the counter back, so ids start from -1 again even after the range
    // was used up.
    server->DestoryAllEntity();
    EXPECT_EQ(server->CreateEntity(Porter, Scene, 0, 0, 0, 0)->get_entityId(), -1) << "a fresh start";
}

}  // namespace
}  // namespace zt
