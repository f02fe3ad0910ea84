/*
 * Checks how a creature's drop notice becomes item entities on the ground, and when they vanish
 * again. PropsMgr looks up the creature and its distance from the player, lays the items out
 * around it in timed waves and lists their entity ids until they are picked up or cleared. The
 * entities themselves live in EntityManager, so tests compare both places. SetUp fixes the seed of
 * the id creator and places player and monster first; notices are then handed to PropsMgr
 * directly, or in one test sent by the loopback server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/PropsMgr.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/LogRecorder.h"
#include "world/entities/DropItemEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {
namespace {

// 600 is the monster's template, 77 the entity id that a notice names.
constexpr int Monster = 600, MonsterId = 77, Potion = 2001, Horn = 3001;
// A clock seed inside the client-made ids' band, so the ids are its complement counting down.
constexpr uint32_t DropSeed = 0x01000000u + 1000;
const engine::Vector3 MonsterAt(10.0f, 0.0f, 20.0f);

// Builds an entity record. In this file type 0 is the player, who needs no template, and type 2
// the monster.
pb::PBEntity Record(int id, int type, engine::Vector3 at, int tpl = 0) {
    pb::PBEntity record;
    record.set_entity_id(id);
    record.set_entity_type(static_cast<uint32_t>(type));
    record.set_template_id(static_cast<uint32_t>(tpl));
    record.mutable_position()->set_x(at.x);
    record.mutable_position()->set_y(at.y);
    record.mutable_position()->set_z(at.z);
    return record;
}

// Templates alternate between potion and horn, and counts run 1, 2, 3 and so on, so the count
// shows which item of the notice a drop came from.
pb::PBMsgS2CCreatureDropNotify Notice(int items, int creature = MonsterId) {
    pb::PBMsgS2CCreatureDropNotify notice;
    notice.set_creature_id(creature);
    // Taking the mutable list marks it as present even without items, unlike the bare notice sent
    // in the server test.
    auto* list = notice.mutable_props_list();
    for (int i = 0; i < items; ++i) {
        auto* item = list->add_props_list();
        item->set_tpl_id(i % 2 ? Horn : Potion);
        item->set_item_num(i + 1);
    }
    return notice;
}

// A monster at (10, 0, 20) and the player `distance` units north of it, over
// the loopback game server.
class GroundDropTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        items.Item({.id = Potion, .family = 2, .type = 301})
            .Item({.id = Horn, .family = 3, .type = 607})
            .SheetRow(Monster, "ConfCharacterSheet", testing::RowMessage().Int32(1, Monster).bytes(), "ConfCharacterSheet")
            .Install();
        // A fixed seed makes the ids of the drops predictable.
        EntityIdCreator::SetSeedSource([]() -> uint32_t { return DropSeed; });
        Place(10.0f);
    }
    // Adds player 1 and the monster again, so a test can call it once more to change the distance.
    // A failed assertion here leaves only this helper, not the test that called it.
    void Place(float distance) {
        EntityManager* entities = Singleton<EntityManager>::GetInstance();
        entities->AddEntity(0, 0, Record(1, 0, MonsterAt + engine::Vector3(0, 0, distance)));
        ASSERT_NE(entities->AddEntity(0, 2, Record(MonsterId, 2, MonsterAt, Monster)), nullptr);
    }
    // Follows the order of the id list and skips ids without a drop entity, so comparing its size
    // with the item count reveals a missing one.
    std::vector<DropItemEntity*> Drops() const {
        std::vector<DropItemEntity*> drops;
        for (int id : props->EntityIdList)
            if (auto* drop = Singleton<EntityManager>::GetInstance()->GetEntity<DropItemEntity>(id)) drops.push_back(drop);
        return drops;
    }
    PropsMgr* props = Singleton<PropsMgr>::GetInstance();
};

// Items are shared out over up to three waves, 0.1 seconds apart from 0.5 on: 9 items go three to
// a wave, 12 go four, and 3 go one each. The place on the ring depends on the item's index alone
// and wraps after eight, so the ninth item lies on cell 0 again.
TEST_F(GroundDropTest, ItemsLieOnTheRingInAtMostThreeWaves) {
    struct Case {
        int items;
        std::vector<float> delays;
        std::vector<int> cells;
    } cases[] = {
        {1, {0.5f}, {0}},
        {3, {0.5f, 0.6f, 0.7f}, {0, 1, 2}},
        {9, {0.5f, 0.5f, 0.5f, 0.6f, 0.6f, 0.6f, 0.7f, 0.7f, 0.7f}, {0, 1, 2, 3, 4, 5, 6, 7, 0}},
        {12, {0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.6f, 0.6f, 0.6f, 0.7f, 0.7f, 0.7f, 0.7f}, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3}},
    };
    // The eight cells around the monster at a spacing of 1.5, without its own spot in the middle.
    // Item 0 lies at (8.5, 0, 21.5).
    const engine::Vector3 ring[8] = {{-1.5f, 0, 1.5f}, {-1.5f, 0, 0}, {-1.5f, 0, -1.5f}, {0, 0, 1.5f},
                                     {0, 0, -1.5f},    {1.5f, 0, 1.5f}, {1.5f, 0, 0},    {1.5f, 0, -1.5f}};
    // The first id is -16778217, the next one -16778218. The count runs on over the cases, as
    // Clear does not restart the id creator.
    int next = static_cast<int>(~DropSeed);
    for (const Case& c : cases) {
        // Empties the list, so Drops returns this case's items alone.
        props->Clear();
        const auto notice = Notice(c.items);
        props->OnPropsDrop(&notice);
        const std::vector<DropItemEntity*> drops = Drops();
        ASSERT_EQ(drops.size(), static_cast<size_t>(c.items)) << c.items;
        for (int k = 0; k < c.items; ++k) {
            EXPECT_NEAR(drops[k]->get_createDelay(), c.delays[k], 1e-5f) << c.items << " items, item " << k;
            const engine::Vector3 expected = MonsterAt + ring[c.cells[k]];
            EXPECT_EQ(drops[k]->get_dropTargetPos(), expected) << c.items << " items, item " << k;
            EXPECT_EQ(drops[k]->get_position(), expected);
            EXPECT_EQ(drops[k]->get_entityId(), next--) << "ids come from the client's id creator";
            EXPECT_EQ(drops[k]->get_count(), k + 1);
            EXPECT_EQ(drops[k]->get_dropperId(), MonsterId);
            EXPECT_FLOAT_EQ(drops[k]->get_pickDelay(), 2.0f);
        }
        // The layout asked for directly must name the same cells as the created entities use.
        const auto layout = props->LayOut(c.items);
        for (int k = 0; k < c.items; ++k) EXPECT_EQ(layout[k].cell, c.cells[k]);
    }
}

TEST_F(GroundDropTest, TheShowDistanceIsInclusive) {
    // At 35 the drops appear; at 35.5 there are none, and a single warning is logged.
    struct Case {
        float distance;
        size_t created;
        int warnings;
    } cases[] = {{35.0f, 3, 0}, {35.5f, 0, 1}};
    for (const Case& c : cases) {
        props->Clear();
        Place(c.distance);
        // A new recorder for each case, so the warning count starts at zero.
        testing::LogRecorder log;
        const auto notice = Notice(3);
        props->OnPropsDrop(&notice);
        EXPECT_EQ(props->EntityIdList.size(), c.created) << c.distance;
        EXPECT_EQ(log.Warnings("show distance"), c.warnings) << c.distance;
    }
    // Not a creature in view, or not an NPC: nothing, silently.
    testing::LogRecorder log;
    // Id 78 belongs to no entity, and id 1 is the player, who is not an NPC.
    for (int creature : {MonsterId + 1, 1}) {
        props->Clear();
        // Close by, so the distance cannot be why nothing appears.
        Place(1.0f);
        const auto notice = Notice(2, creature);
        props->OnPropsDrop(&notice);
        EXPECT_TRUE(props->EntityIdList.empty()) << creature;
    }
    EXPECT_EQ(log.Warnings("PropsMgr"), 0);
}

TEST_F(GroundDropTest, ANoticeFromTheServerDropsItemsThatArePickedUpAndRemoved) {
    // The handlers must be registered before the server sends anything, or the notices would reach
    // no one.
    NetHandlerRegister::RegisterAllHandler();
    Connect();
    testing::LogRecorder log;
    pb::PBMsgS2CCreatureDropNotify bare;
    bare.set_creature_id(MonsterId);
    // A notice without an item list logs one error and adds no drop, since the next one brings the
    // list to exactly three.
    ASSERT_TRUE(server.Send(pb::ID_SCENE_CREATURE_DROP_NOTIFY, bare.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return log.Errors("without its item list") == 1; }));

    ASSERT_TRUE(Deliver(pb::ID_SCENE_CREATURE_DROP_NOTIFY, Notice(3).SerializeAsString(),
                        [&] { return props->EntityIdList.size() == 3; }));
    const std::vector<int> ids = props->EntityIdList;
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    // Landed after their wave times and flights, picked up two seconds later, the earliest first.
    ASSERT_TRUE(frames.StepUntil([&] { return Drops().front()->get_landed(); }, 60));
    // The last item starts 0.2 seconds after the first, so it is still in flight when the first
    // has landed.
    EXPECT_FALSE(Drops().back()->get_landed());
    // The pick-up keeps the order of the waves: the first drop is gone while the third still lies
    // there.
    ASSERT_TRUE(frames.StepUntil([&] { return entities->GetEntity(ids[0]) == nullptr; }, 200));
    EXPECT_NE(entities->GetEntity(ids[2]), nullptr);
    ASSERT_TRUE(frames.StepUntil([&] { return props->EntityIdList.empty(); }, 60));
    // Pick-up removes a drop from the id list and from the entity manager alike.
    for (int id : ids) EXPECT_EQ(entities->GetEntity(id), nullptr);
    EXPECT_FALSE(props->RemoveEntityId(ids[0])) << "an id no longer listed removes nothing";
}

TEST_F(GroundDropTest, ClearRemovesEveryDropAndANewDropIsTrackedAgain) {
    const auto notice = Notice(4);
    props->OnPropsDrop(&notice);
    // Copied, because Clear empties the list and the ids are needed afterwards to look up the
    // entities.
    const std::vector<int> ids = props->EntityIdList;
    props->Clear();
    EXPECT_TRUE(props->EntityIdList.empty());
    for (int id : ids) EXPECT_EQ(Singleton<EntityManager>::GetInstance()->GetEntity(id), nullptr);
    frames.Run(3.0f);  // the removed drops' timers never fire

    // The same notice creates four new drops, and these run through to their own pick-up,
    // unaffected by the earlier Clear.
    props->OnPropsDrop(&notice);
    ASSERT_EQ(props->EntityIdList.size(), 4u);
    EXPECT_TRUE(frames.StepUntil([&] { return props->EntityIdList.empty(); }, 200));
}

TEST_F(GroundDropTest, OnlyTheFourMoneyTypesAreEconomicResources) {
    EXPECT_FALSE(PropsMgr::IsEcnomicRes(nullptr));
    testing::ItemFixtureBuilder items;
    // One template per type, numbered 8000 plus the type, so each row can be found again below.
    for (int type : {202, 203, 206, 207, 201, 301}) items.Item({.id = 8000 + type, .family = 2, .type = type});
    items.Install();
    for (int type : {202, 203, 206, 207, 201, 301}) {
        const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(8000 + type, true);
        // The four money types count; 201 and 301 do not, and neither does a missing row.
        EXPECT_EQ(PropsMgr::IsEcnomicRes(row), type != 201 && type != 301) << type;
    }
}

}  // namespace
}  // namespace zt
