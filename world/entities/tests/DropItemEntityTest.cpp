/*
 * Follows a dropped item from its dropper to the player: it waits out a delay, flies an arc to its
 * cell, lies there, then flies to the player and is removed. The first two tests drive a
 * DropItemTrack by hand with chosen times to check the arc itself. The others step frames and
 * watch the entity's flags, effects, head bar events and removal.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/PropsMgr.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ItemWindowFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/DropItemEntity.h"
#include "world/entities/DropItemTrack.h"
#include "world/entities/EntityManager.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/movement/MoveTrackHelper.h"

namespace zt {
namespace {

using engine::Vector3;

constexpr int Potion = 2001, Gold = 2002, Jade = 2003, MonsterId = 77, UserId = 1;
const Vector3 MonsterAt(10, 0, 20);
const Vector3 Cell(11.5f, 0, 21.5f);

// A monster at (10, 0, 20), the player ten units north of it, and items
// that drop with a mesh, a landing effect and sound.
class DropItemEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        testing::ItemWindowFixture::ItemClasses(items);
        items.Item({.id = Potion, .family = 2, .type = 301, .itemClass = 2, .name = "Potion", .dropMesh = "potion_drop",
                    .dropFx = "7001", .dropAudio = "508", .pickSound = 509})
            .Item({.id = Gold, .family = 2, .type = 202, .name = "Gold", .dropMesh = "gold_drop", .dropFx = "x"})
            .Item({.id = Jade, .family = 2, .type = 206, .name = "Jade", .dropMesh = "jade_drop"})
            .Install();
        // Both entities are added with id 0 and later looked up by the ids in their records, 1 and
        // 77.
        entities->AddEntity(0, 0, testing::UserRecord(UserId, 1, MonsterAt.x, MonsterAt.z + 10));
        entities->AddEntity(0, 1, testing::EntityRecord(MonsterId, 1, MonsterAt.x, MonsterAt.z));
        for (int id : {CharacterEntity::EventShowHeadInfo, CharacterEntity::EventRemoveHeadInfo})
            ClientEventManager::GetInstance()->RegisterEvent(id, EventDelegate([this, id](const ClientEvent& e) {
                // An event without parameters, or whose first one is not an int, is passed over.
                // The limit of 300 parts the items, which the tests number from 300 up, from the
                // player 1 and the monster 77.
                const int* entity = e.arms().empty() ? nullptr : e.arms()[0].Get<int>();
                // The characters ask for their own bars too.
                if (entity && *entity >= 300) headEvents[id].push_back(*entity);
            }));
    }
    DropItemEntity* Drop(int id, int tpl, int count, float delay = 0.5f) {
        pb::PBEntity record = testing::EntityRecord(id, 8, Cell.x, Cell.z, tpl);
        auto* drop = dynamic_cast<DropItemEntity*>(entities->AddEntity(id, 8, record));
        if (!drop) return nullptr;
        // Listed by hand, so that a test can tell a removal through the drop manager, which
        // empties the list again.
        props->EntityIdList.push_back(id);
        EXPECT_TRUE(drop->CreatePropsEntity(entities->GetEntity(MonsterId), count, &record, delay, Cell, 2.0f));
        return drop;
    }
    bool Has(EntityBase* entity, int fx) { return entity->attachFxTable.contains(fx); }
    float Now() const { return engine::Time::time(); }

    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    PropsMgr* props = Singleton<PropsMgr>::GetInstance();
    std::map<int, std::vector<int>> headEvents;
    testing::FrameStepper frames;
};

TEST_F(DropItemEntityTest, TheArcPeaksAboveItsStartAndLandsOnTheTargetAtItsTime) {
    struct Case {
        Vector3 from, to;
    } cases[] = {{{0, 3, 0}, {3, 0, 4}}, {{2, 0, 2}, {-1, 0.1f, 5}}, {{0, 0.5f, 0}, {0, 0, -2}}};
    // The 60 second delay keeps the item's own flight from starting, so the tracks updated by hand
    // below are what moves it.
    DropItemEntity* flyer = Drop(300, Potion, 1, 60.0f);
    ASSERT_NE(flyer, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.y);
        DropItemTrack track;
        track.Init(entities->GetEntityRef(300), {}, nullptr, c.from, c.to);
        const float h = track.get_height(), total = track.get_totalTime(), begin = track.get_beginTime();
        ASSERT_GT(total, 0.0f);
        // Height follows v * t - 60 * t * t, where 60 is half the gravity, so the climb ends at t
        // = v / gravity.
        const float rise = track.get_speedY() / DropItemTrack::Gravity;
        // Samples the start, mid-climb, peak, mid-fall and the last moment before landing. The
        // full time is left out because the track reports done there.
        for (float t : {0.0f, rise * 0.5f, rise, (rise + total) * 0.5f, total * 0.999f}) {
            track.DoUpdate(begin + t);
            ASSERT_FALSE(track.get_IsDone()) << t;
            const Vector3 p = flyer->get_position();
            EXPECT_NEAR(p.x, c.from.x + (c.to.x - c.from.x) * t / total, 1e-4f) << t;
            EXPECT_NEAR(p.z, c.from.z + (c.to.z - c.from.z) * t / total, 1e-4f) << t;
            EXPECT_NEAR(p.y, c.from.y + t * (track.get_speedY() - 60.0f * t), 1e-4f) << t;
        }
        track.DoUpdate(begin + rise);
        EXPECT_NEAR(flyer->get_position().y, c.from.y + h, 1e-4f) << "the peak";
        track.DoUpdate(begin + total * 0.999f);
        // Just before the end the item is still slightly above its target. From a peak 4.5 units
        // above it, the fall ends at about 33 units a second, and 0.1% of a 0.43 second flight is
        // then about 0.014 units, inside the 0.02 allowed.
        EXPECT_NEAR(flyer->get_position().y, c.to.y, 0.02f) << "down on the target's height";
        track.DoUpdate(begin + total);
        EXPECT_TRUE(track.get_IsDone());
    }
}

TEST_F(DropItemEntityTest, ADropFromGroundLevelFliesOneUnitHigher) {
    ASSERT_NE(Drop(300, Potion, 1, 60.0f), nullptr);
    const struct {
        float drop;
        float extra;
    } cases[] = {{3.0f, 0.0f}, {0.2f, 0.0f}, {0.19f, 1.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}};
    // The start height equals the drop, as the target lies at 0. The limit is inclusive: a drop of
    // 0.2 gets nothing extra, 0.19 gets one unit, and so does a target above the start.
    for (const auto& c : cases) {
        for (int seed : {3, 11}) {
            // The height has a random part. Seeding alike before each Init gives both tracks the
            // same draw, so their difference is the extra unit alone. The reference drops 10 units
            // and so gets no extra.
            engine::Random::InitState(seed);
            DropItemTrack reference;
            reference.Init(entities->GetEntityRef(300), {}, nullptr, Vector3(0, 10, 0), Vector3(1, 0, 1));
            engine::Random::InitState(seed);
            DropItemTrack track;
            track.Init(entities->GetEntityRef(300), {}, nullptr, Vector3(0, c.drop, 0), Vector3(1, 0, 1));
            EXPECT_NEAR(track.get_height() - reference.get_height(), c.extra, 1e-5f) << c.drop;
            EXPECT_GE(reference.get_height(), 1.0f);
            EXPECT_LE(reference.get_height(), 1.5f);
        }
    }
}

TEST_F(DropItemEntityTest, NamesByTypeAndCountAndTheHeadBarEvents) {
    const struct {
        int tpl, count;
        // The count is added from two items up, and an empty name stands for an item that shows
        // none.
        const char* name;
    } cases[] = {{Potion, 1, "[0000ff]Potion[-]"}, {Potion, 3, "[0000ff]Potion[-] x3"}, {Gold, 5, ""}, {Jade, 1, ""}};
    int id = 400;
    for (const auto& c : cases) {
        // Puts the case into one number: 2001 with count 3 is traced as 20013.
        SCOPED_TRACE(c.tpl * 10 + c.count);
        headEvents.clear();
        DropItemEntity* drop = Drop(++id, c.tpl, c.count, 0.1f);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->entityName, c.name);
        EXPECT_EQ(drop->get_showName(), *c.name != '\0');
        ASSERT_TRUE(frames.StepUntil([&] { return drop->get_picking(); }, 200));
        // One more frame, so that the event raised when picking starts can reach the listener.
        frames.Step();
        // Indexing the map makes an empty list for an event that did not come, which is what an
        // item without a name must give. The removal event is expected for nameless items too.
        const std::vector<int> shown = headEvents[13], removed = headEvents[14];
        EXPECT_EQ(shown, (*c.name ? std::vector<int>{id} : std::vector<int>{})) << "asked for a name bar in its flight";
        EXPECT_EQ(removed, std::vector<int>{id}) << "the name goes when it flies to the player";
        entities->RemoveEntity(id);
        frames.Step();
        EXPECT_EQ(headEvents[14].size(), 2u) << "and again when it is cleared";
    }
}

TEST_F(DropItemEntityTest, ShownAfterItsDelayItLandsLiesTwoSecondsThenFliesIntoThePlayer) {
    // Seeded: the arc's random height decides how close its peak comes to 2.
    engine::Random::InitState(3);
    DropItemEntity* drop = Drop(500, Potion, 1);
    ASSERT_NE(drop, nullptr);
    const float created = Now();
    EXPECT_EQ(drop->get_dropStartPos(), MonsterAt) << "the dropper's drop bone, its body's place without a model";
    // Stops short of the 0.5 second delay; the model must then appear within the next ten frames.
    frames.Run(0.45f);
    EXPECT_FALSE(drop->get_Display()->get_IsReady()) << "no model before the delay";

    ASSERT_TRUE(frames.StepUntil([&] { return drop->get_Display()->get_IsReady(); }, 10));
    EXPECT_GE(Now() - created, 0.5f);
    EXPECT_TRUE(Has(drop, DropItemEntity::FlyEffect));
    EXPECT_EQ(drop->get_Display()->get_ActorInstance()->get_entityId(), 500);
    float highest = 0;
    // The predicate also records the height on each frame it is asked, since the peak would be
    // gone by the time the wait returns.
    ASSERT_TRUE(frames.StepUntil([&] {
        highest = std::max(highest, drop->get_position().y);
        return drop->get_landed();
    }, 60));
    const float landed = Now();
    // Start and cell are both at height 0, so the arc gets its extra unit and peaks between 2 and
    // 2.5. Frames sample it at intervals, and a peak barely over 2 could fall between two of them,
    // hence the fixed seed.
    EXPECT_GT(highest, 2.0f) << "it rose on its way";
    EXPECT_EQ(drop->get_position(), Cell);
    EXPECT_EQ(drop->get_Display()->get_ActorTransform()->position(), Cell) << "the model goes with it";
    EXPECT_FALSE(Has(drop, DropItemEntity::FlyEffect));
    EXPECT_TRUE(Has(drop, 7001)) << "the item's landing effect";

    ASSERT_TRUE(frames.StepUntil([&] { return drop->get_picking(); }, 100));
    // Both moments are seen a frame late at worst, so the two seconds are compared with some
    // slack.
    EXPECT_NEAR(Now() - landed, 2.0f, 0.05f);
    EXPECT_TRUE(Has(drop, DropItemEntity::FlyEffect));
    const Vector3 user = entities->get_userEntity()->get_position();
    const float before = (drop->get_position() - user).magnitude();
    frames.Step();
    EXPECT_LT((drop->get_position() - user).magnitude(), before) << "towards the player";

    ASSERT_TRUE(frames.StepUntil([&] { return entities->GetEntity(500) == nullptr; }, 100));
    EXPECT_TRUE(props->EntityIdList.empty()) << "removed through the drop manager";
}

TEST_F(DropItemEntityTest, WithoutAPlayerItLiesAndClearedInFlightItEndsQuietly) {
    DropItemEntity* lying = Drop(600, Potion, 1, 0.1f);
    DropItemEntity* flying = Drop(601, Gold, 1, 0.1f);
    ASSERT_NE(lying, nullptr);
    ASSERT_NE(flying, nullptr);
    // Waits for the model, which appears when the delay is over, so that the removal below hits an
    // item already in flight.
    ASSERT_TRUE(frames.StepUntil([&] { return flying->get_Display()->get_IsReady(); }, 10));
    entities->RemoveEntity(601);
    // The dropper goes as well, while the other item is still on its way: its landing must not
    // depend on the monster.
    entities->RemoveEntity(MonsterId);
    entities->RemoveEntity(UserId);
    // Long enough for the whole course: 0.1 seconds of delay, about 0.4 of flight at the highest
    // arc and 2 of lying come to some 2.5, so a pick-up would have begun by now.
    frames.Run(4.0f);
    // Neither the landed item nor the one removed in flight may leave a track running.
    EXPECT_TRUE(MoveTrackHelper::GetInstance()->get_runningTracks().empty());
    EXPECT_TRUE(lying->get_landed());
    EXPECT_EQ(lying->get_position(), Cell);
    EXPECT_NE(entities->GetEntity(600), nullptr) << "nobody to fly to";
}

}  // namespace
}  // namespace zt
