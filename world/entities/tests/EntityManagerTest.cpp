/*
 * Checks the entity manager from record to removal: which class a record becomes, how the list and
 * its counts change, and what the queries return. AddEntity builds an entity from a copy of a
 * record, while PlaceEntity takes a ready-made one, which lets a test put in a class of its own.
 * The user lives in slot 0 and the others follow in arrival order, an order that the show limits,
 * the update walk and the tie-breaking in area queries depend on. The tests compare whole id
 * lists, so each relies on starting with an empty manager.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/ShadowRender.h"
#include "platform/engine/GameObject.h"
#include "testing/CameraRig.h"
#include "world/entities/DropItemEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/GiftEntity.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PetEntity.h"
#include "world/entities/PickupEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/scene/TeleportEntity.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::EntityRecord;
using testing::UserRecord;

class EntityManagerTest : public testing::DataRootTest {
protected:
    // The sheets must exist before the first type 2 record is added, since its template row
    // decides the class.
    void SetUp() override { testing::WriteEntitySheets(); }
    EntityManager* manager = Singleton<EntityManager>::GetInstance();
};

TEST_F(EntityManagerTest, TheClassFollowsTheEntityTypeAndTheCreatureType) {
    // For type 2 the creature type in the sheet row picks the class: 8 and 4 give a teleport, 12 a
    // gift, 13 a pickup and 14 an NPC. The other types ignore the template, which is 0 here.
    struct Case {
        int type;
        int templateId;
        const std::type_info& created;
    } cases[] = {
        {0, 0, typeid(UserEntity)},      {1, 0, typeid(PlayerEntity)},  {4, 0, typeid(PlayerEntity)},
        {2, 500, typeid(TeleportEntity)}, {2, 502, typeid(TeleportEntity)}, {2, 503, typeid(GiftEntity)},
        {2, 504, typeid(PickupEntity)},  {2, 501, typeid(NPCEntity)},   {3, 0, typeid(PetEntity)},
        {5, 0, typeid(PetEntity)},       {8, 0, typeid(DropItemEntity)}, {9, 0, typeid(UserPetEntity)},
    };
    for (const Case& c : cases) {
        std::shared_ptr<EntityBase> entity = EntityManager::CreateEntity(EntityRecord(1, c.type, 0, 0, c.templateId));
        ASSERT_NE(entity, nullptr) << c.type;
        // Compares the exact dynamic type. A dynamic_cast would also accept a derived class and so
        // miss a record that became too specific an entity.
        EXPECT_EQ(typeid(*entity), c.created) << c.type << "/" << c.templateId;
        EXPECT_EQ(entity->get_EntityType(), c.type);
    }
    for (int type : {6, 7, 10}) EXPECT_EQ(EntityManager::CreateEntity(EntityRecord(1, type)), nullptr) << type;
}

TEST_F(EntityManagerTest, RecordsWithoutPositionTypeOrSheetRowAreSkippedAndTheRestBuilt) {
    testing::EventLog events({EntityManager::EventEntityAdded});
    pb::PBEntity noPosition = EntityRecord(11, 1);
    noPosition.clear_position();
    EXPECT_EQ(manager->AddEntity(0, 1, noPosition), nullptr);
    EXPECT_EQ(manager->AddEntity(0, 6, EntityRecord(12, 6)), nullptr);
    EXPECT_EQ(manager->AddEntity(0, 2, EntityRecord(13, 2, 0, 0, 999)), nullptr) << "no sheet row";
    EXPECT_NE(manager->AddEntity(0, 1, EntityRecord(14, 1)), nullptr);
    EXPECT_EQ(manager->get_entityIdList(), std::vector<int>{14});
    // Delivers the events still in the queue, so the log can be read. Just one id arrives, so the
    // three refused records must not have announced themselves either.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->Update();
    EXPECT_EQ(events.Args(EntityManager::EventEntityAdded), std::vector<int>{14});
}

TEST_F(EntityManagerTest, AUserRecordReplacesTheUserInSlotZero) {
    testing::EventLog events({EntityManager::EventEntityRemoved});
    auto* first = dynamic_cast<UserEntity*>(manager->AddEntity(0, 0, UserRecord(1, 77)));
    ASSERT_NE(first, nullptr);
    // The test's own controller replaces the one the user was created with, so it can be
    // recognised when it moves. Holding it here also keeps it alive, so a controller created later
    // cannot have the same address.
    auto controller = std::make_shared<AIController>();
    first->set_AIController(controller);
    manager->AddEntity(0, 1, EntityRecord(2, 1));

    // Another id: the controller moves over, the old user goes without 1402.
    auto* second = dynamic_cast<UserEntity*>(manager->AddEntity(0, 0, UserRecord(3, 77)));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->get_userEntity(), second);
    EXPECT_EQ(second->get_AIController(), controller);
    EXPECT_EQ(controller->owner, second) << "the controller drives its new entity";
    // The log is read without running the event manager's Update, here and after the next
    // replacement, where the removal of 3 does show up. Removal events must therefore be delivered
    // within the call itself.
    EXPECT_EQ(events.Count(EntityManager::EventEntityRemoved), 0);
    // User 3 arrived after entity 2 but is listed first, because it took over slot 0.
    EXPECT_EQ(manager->get_entityIdList(), (std::vector<int>{3, 2}));

    // The same id: the old one is removed first (1402), nothing is handed over.
    auto* third = dynamic_cast<UserEntity*>(manager->AddEntity(0, 0, UserRecord(3, 77)));
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third->get_AIController(), nullptr) << "every user entity has its own controller";
    EXPECT_NE(third->get_AIController(), controller);
    EXPECT_EQ(events.Args(EntityManager::EventEntityRemoved), std::vector<int>{3});
    EXPECT_EQ(manager->get_entityIdList(), (std::vector<int>{3, 2}));

    // Slot 0 is emptied instead of erased, so code that walks the list must expect a null there.
    // With no user, the id reads 0 and the position is (-1000, 0, -1000).
    manager->RemoveEntity(3);
    EXPECT_EQ(manager->get_userEntity(), nullptr);
    EXPECT_EQ(manager->get_userEntityId(), 0);
    EXPECT_EQ(manager->GetEntityByIndex(0), nullptr) << "slot 0 stays, empty";
    EXPECT_EQ(manager->GetUserPosition(), engine::Vector3(-1000, 0, -1000));
}

TEST_F(EntityManagerTest, ShowLimitsSwitchTheEarliestPlayersFirstAndLeavePetsAlone) {
    // A limit above the 35 players added below, so all of them start out real.
    manager->set_maxPlayerCount(50);
    for (int i = 0; i < 35; ++i) manager->AddEntity(0, 1, EntityRecord(100 + i, 1));
    for (int i = 0; i < 12; ++i) manager->AddEntity(0, 3, EntityRecord(200 + i, 3));
    auto fakes = [&] {
        std::vector<int> ids;
        for (const auto& entity : manager->get_allEntity())
            if (entity && entity->useFake) ids.push_back(entity->get_entityId());
        return ids;
    };
    // 35 players against a limit of 30 leaves five too many, and the five earliest, 100 to 104,
    // become fakes. The 30 real ones fill the limit, so the show flag is off.
    manager->set_maxPlayerCount(30);
    EXPECT_EQ(fakes(), (std::vector<int>{100, 101, 102, 103, 104}));
    EXPECT_EQ(manager->get_realPlayerCount(), 30);
    EXPECT_FALSE(manager->get_isShowPlayer());

    // Three places open up and go to 100, 101 and 102, leaving 103 and 104 as fakes. The limit of
    // 40 then exceeds all 35 players and restores the rest.
    manager->set_maxPlayerCount(33);
    EXPECT_EQ(fakes(), (std::vector<int>{103, 104})) << "restored earliest first";
    manager->set_maxPlayerCount(40);
    EXPECT_TRUE(fakes().empty());

    // Twelve pets exceed the limit of 5, yet none turns fake. For pets the limit only switches the
    // show flag off.
    manager->set_maxPetCount(5);
    EXPECT_TRUE(fakes().empty());
    EXPECT_EQ(manager->get_realPlayerPetCount(), 12);
    EXPECT_FALSE(manager->get_isShowPet());
}

TEST_F(EntityManagerTest, PlayerAndPetCountsFollowEveryWayIntoAndOutOfTheList) {
    // Players first, then player pets. The user does not count as a player, so 10 to 13 make four.
    auto counts = [&] { return std::vector<int>{manager->get_playerCount(), manager->get_playerPetCount()}; };
    manager->AddEntity(0, 0, UserRecord(1, 7));
    for (int id = 10; id < 14; ++id) manager->AddEntity(0, 1, EntityRecord(id, 1));
    for (int id = 20; id < 23; ++id) manager->AddEntity(0, 3, EntityRecord(id, 3));
    manager->AddEntity(0, 4, EntityRecord(30, 4));  // a robot player is not a player here
    EXPECT_EQ(counts(), (std::vector<int>{4, 3}));
    manager->AddEntity(0, 1, EntityRecord(10, 1));  // already in view: kept, not counted twice
    manager->AddEntity(0, 0, UserRecord(1, 7));     // the user replaced in its slot
    EXPECT_EQ(counts(), (std::vector<int>{4, 3}));
    manager->RemoveEntity(11);
    manager->RemoveEntity(21);
    // No entity has the id 99, so this must not lower a count.
    manager->RemoveEntity(99);
    EXPECT_EQ(counts(), (std::vector<int>{3, 2}));
    manager->RemoveAllEntityNoUser();
    EXPECT_EQ(counts(), (std::vector<int>{0, 0}));
    manager->AddEntity(0, 1, EntityRecord(40, 1));
    manager->RemoveAllEntity();
    EXPECT_EQ(counts(), (std::vector<int>{0, 0}));
    // Adding after a full clear must give 1, which shows that the counts restart from zero and
    // that no earlier entity is still included.
    manager->AddEntity(0, 1, EntityRecord(41, 1));
    EXPECT_EQ(counts(), (std::vector<int>{1, 0}));
}

// Records the walk and removes entities from inside its own update.
class Remover : public DropItemEntity {
public:
    void OnUpdate(float, float) override {
        const int id = get_entityId();
        // Logged before the removals, so an entity that removes itself still appears in the walk.
        walk->push_back(id);
        // May remove this very entity while its loop is still reading its own member, so the
        // manager has to keep it alive until the update returns. Clearing the list afterwards
        // keeps a later walk from repeating the removals.
        for (int target : removes) Singleton<EntityManager>::GetInstance()->RemoveEntity(target);
        removes.clear();
        // Still alive: the sanitizer build would catch a read of freed memory.
        EXPECT_EQ(tag, 0x5a5a);
        if (add) {
            // Reset first so that only one newcomer is placed. The newcomer's own flag is false by
            // default, so it does not add another in turn.
            add = false;
            auto newcomer = std::make_shared<Remover>();
            newcomer->walk = walk;
            Singleton<EntityManager>::GetInstance()->PlaceEntity(
                newcomer, std::make_shared<pb::PBEntity>(testing::EntityRecord(99, 8)));
        }
    }
    // Points to the test's vector, which must outlive the updates; the newcomer gets the same
    // pointer.
    std::vector<int>* walk = nullptr;
    std::vector<int> removes;
    bool add = false;
    int tag = 0x5a5a;
};

TEST_F(EntityManagerTest, RemovalDuringTheWalkSkipsNobodyAndFreesNothingUnderItsOwnUpdate) {
    std::vector<int> walk;
    std::vector<Remover*> removers;
    for (int id = 1; id <= 6; ++id) {
        auto entity = std::make_shared<Remover>();
        entity->walk = &walk;
        // Index i holds id i + 1. These are plain pointers used to set up the walk; the manager
        // alone owns the entities once the loop's shared pointer is gone, so an entry must not be
        // used after its entity has been removed.
        removers.push_back(entity.get());
        ASSERT_NE(manager->PlaceEntity(entity, std::make_shared<pb::PBEntity>(EntityRecord(id, 8))), nullptr);
    }
    EntityRef second = manager->GetEntityRef(2);
    removers[1]->removes = {2};     // removes itself
    removers[3]->removes = {5};     // removes the one after it
    removers[5]->add = true;        // a newcomer is updated in the same frame
    // Entity 2 logs itself and goes, and 3 still gets its turn. Entity 4 removes 5 before its
    // turn, so 5 is never updated. Entity 6 adds 99, which is reached in the same walk.
    manager->UpdateAllEntity(0, 0.1f);
    EXPECT_EQ(walk, (std::vector<int>{1, 2, 3, 4, 6, 99}));
    EXPECT_TRUE(second.expired()) << "freed once the walk is over";
    EXPECT_EQ(manager->get_entityIdList(), (std::vector<int>{1, 3, 4, 6, 99}));

    walk.clear();
    manager->UpdateAllEntity(0, 0.1f);
    EXPECT_EQ(walk, (std::vector<int>{1, 3, 4, 6, 99}));
}

// The records of entities that left are made into the next ones' records:
// a new entity's record must read as its own source, and a record someone
// still holds must stay as it was.
TEST_F(EntityManagerTest, ANewEntitysRecordHoldsNothingOfAnEarlierOneAndAKeptRecordIsLeftAlone) {
    // Fills fields the later records leave unset: camp, guild, a nested message and a repeated
    // one. Anything left over in a reused record would then show.
    pb::PBEntity rich = EntityRecord(21, 1, 3, 4);
    rich.set_camp_id(5);
    rich.set_guild_id(77);
    rich.mutable_player_main_data()->set_name("rich");
    auto* hp = rich.add_view_data();
    hp->set_data_type(pb::EVIEW_DATA_MAX_HP);
    hp->set_data_value(900);
    ASSERT_NE(manager->AddEntity(0, 1, rich), nullptr);
    ASSERT_NE(manager->AddEntity(0, 1, EntityRecord(22, 1)), nullptr);
    // Taking a share keeps the record alive after its entity is gone, and the saved bytes show
    // whether anyone wrote to it since.
    const std::shared_ptr<pb::PBEntity> kept = manager->GetEntity(22)->SharePbEntity();
    const std::string keptBytes = kept->SerializeAsString();
    manager->RemoveAllEntityNoUser();

    // The first round can reuse the records of 21 and 22, and the second those of the first round.
    // The ids are 31 to 34 and then 41 to 44.
    for (int round = 0; round < 2; ++round) {
        std::vector<pb::PBEntity> sources;
        for (int id = 31; id <= 34; ++id) sources.push_back(EntityRecord(id + 10 * round, 1, 1, 2));
        for (const pb::PBEntity& source : sources) {
            EntityBase* entity = manager->AddEntity(0, 1, source);
            ASSERT_NE(entity, nullptr);
            EXPECT_NE(entity->get_pbEntity(), kept.get());
            // Comparing bytes also catches a nested message that was emptied but is still marked
            // as present, which comparing single values would miss.
            EXPECT_EQ(entity->get_pbEntity()->SerializeAsString(), source.SerializeAsString()) << source.entity_id();
            EXPECT_EQ(entity->get_CampID(), 0) << source.entity_id();
            EXPECT_EQ(entity->get_GuildID(), 0) << source.entity_id();
        }
        manager->RemoveAllEntityNoUser();
    }
    EXPECT_EQ(kept->SerializeAsString(), keptBytes);
}

TEST_F(EntityManagerTest, BlockersRegisterOnTheSceneEventAndTheShadowSettingDrivesTheCameraShadow) {
    manager->AddEntity(0, 2, EntityRecord(31, 2, 0, 0, 505));
    manager->AddEntity(0, 2, EntityRecord(32, 2, 0, 0, 501));
    manager->AddEntity(0, 1, EntityRecord(33, 1));
    auto* blocks = Singleton<DynamicEntityBlockMgr>::GetInstance();
    // The entities are in the list first, then Init runs, then the scene event is pushed. A
    // blocker that was there before the event must therefore still be found.
    blocks->Init();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(10025, true, 0.0f);
    EXPECT_EQ(blocks->entityIds, std::vector<int>{31})
        << "only a character whose row blocks the grid";

    manager->set_ShowRuntimeShadow(2);  // no camera yet: only stored
    EXPECT_EQ(manager->get_ShowRuntimeShadow(), 2);
    TPCamera* camera = testing::MakeCameraRig();
    auto* holder = engine::GameObject::Create("Shadow");
    holder->transform()->SetParent(camera->transform());
    ShadowRender* shadow = holder->AddComponent<ShadowRender>();
    // The order of the cases matters. Settings 0 and -1 switch the shadow off and leave the
    // quality as the previous case set it, 2 and then 1. Setting 1 means quality 2 and setting 3
    // means quality 1.
    struct Case {
        int setting;
        bool enabled;
        int quality;
    } cases[] = {{1, true, 2}, {0, false, 2}, {3, true, 1}, {-1, false, 1}, {1, true, 2}};
    for (const Case& c : cases) {
        manager->set_ShowRuntimeShadow(c.setting);
        EXPECT_EQ(shadow->enabled(), c.enabled) << c.setting;
        EXPECT_EQ(shadow->get_shadowQuality(), c.quality) << c.setting;
    }
}

// Below the simulated NPCs' ids, whatever the clock says: a seed that would
// reach them or the server's positive ids is folded into the band below.
TEST_F(EntityManagerTest, ClientIdsCountDownFromTheClockSeedBelowTheSimulatedIds) {
    constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
    // The first id below the simulated NPCs' range, and the one the count returns to after passing
    // the lowest 32-bit value.
    constexpr int32_t Highest = -SimpleServerEntityManager::MaxEntityId - 1;
    struct Case {
        uint32_t seed;
        // An id starts at -seed - 1. For 0x01000029 that is -0x0100002A, already low enough to be
        // used as it is. Seed 41 would give -42, inside the simulated range, and becomes Highest -
        // 41. Seed 0x80000005 would come out positive and is folded as well. Seed 0x7FFFFFFE
        // starts one above the lowest value, so the third id wraps to Highest.
        std::vector<int32_t> ids;
    } cases[] = {
        {0x01000029u, {-0x0100002A, -0x0100002B, -0x0100002C}},
        {41, {Highest - 41, Highest - 42}},
        {0, {Highest, Highest - 1}},
        {0x80000005u, {-0x02000004, -0x02000005}},
        {0x7FFFFFFEu, {Lowest + 1, Lowest, Highest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        // Each case needs the count to start over, otherwise it would go on from the previous
        // case's ids and not read the new seed.
        EntityIdCreator::Reset();
        // Static so that the lambda can read it without a capture.
        static uint32_t seed;
        seed = c.seed;
        EntityIdCreator::SetSeedSource([]() -> uint32_t { return seed; });
        std::vector<int32_t> ids;
        for (std::size_t i = 0; i < c.ids.size(); ++i) ids.push_back(EntityIdCreator::ApplyNewId());
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(EntityManagerTest, AreaQueriesAnswerNearestFirstAndNearbyUsesTheFastDistance) {
    manager->AddEntity(0, 0, UserRecord(1, 7, 0, 0));
    manager->AddEntity(0, 1, EntityRecord(2, 1, 3, 0));
    manager->AddEntity(0, 1, EntityRecord(3, 1, 1, 0));
    manager->AddEntity(0, 1, EntityRecord(4, 1, 0, -2));
    manager->AddEntity(0, 1, EntityRecord(5, 1, 9, 9));
    // The user faces +x (angle 0).
    EXPECT_EQ(manager->GetEntityInRange(1, 3.5f), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(manager->GetEntityInRange(engine::Vector3(9, 0, 8), 1.5f), std::vector<int>{5});
    // 90 degrees centred on +x reach 45 to each side. Entities 3 and 2 lie straight ahead, while 4
    // lies towards -z, a full 90 degrees off. The user is not in this result.
    EXPECT_EQ(manager->GetEntityInSector(1, 5, 90, 0.5f), (std::vector<int>{3, 2}));
    // The user stands on the rectangle's near edge, which counts as outside.
    EXPECT_EQ(manager->GetEntityFrontLine_Rect(1, 2, 1, 0, 0), std::vector<int>{3});
    // An unknown centre id gives no value at all, which callers can tell apart from an empty list.
    EXPECT_EQ(manager->GetEntityInRange(42, 3), std::nullopt);
    // Equal distances: the later arrival first, whatever the ids.
    manager->AddEntity(0, 1, EntityRecord(99, 1, 0, 2));
    manager->AddEntity(0, 1, EntityRecord(7, 1, -2, 0));
    // 4, 99 and 7 are all at distance 2 and arrived in that order, so they come out as 7, 99, 4.
    // Sorting by id would give 4, 7, 99.
    EXPECT_EQ(manager->GetEntityInRange(1, 2.5f), (std::vector<int>{1, 3, 7, 99, 4}));
    manager->RemoveEntity(99);
    manager->RemoveEntity(7);

    // (3, 4) away: 4 + 0.42 * 3 = 5.26 by the fast measure.
    manager->AddEntity(0, 1, EntityRecord(6, 1, 3, 4));
    // The true distance to entity 6 is 5, but the fast measure of 5.26 is what has to fit within
    // 5.3. Unlike the range query, the result leaves out the user.
    auto nearby = manager->GetEntityNearby(1, 5.3f, 1.0f);
    ASSERT_TRUE(nearby.has_value());
    std::vector<int> ids;
    for (EntityBase* entity : *nearby) ids.push_back(entity->get_entityId());
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 2, 6}));
    EXPECT_EQ(manager->GetEntityBySheetId(-1)->get_entityId(), 1) << "the user itself is nearest";
}

}  // namespace
}  // namespace zt
