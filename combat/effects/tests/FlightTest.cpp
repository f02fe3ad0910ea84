/*
 * Flies pairs of effect particles from a caster to an entity or a point and checks, frame by
 * frame, where they are and when they are given back. The fixture writes one looping bundle,
 * installs the effect and flight rows and puts two characters 10 units apart, so a flight at speed
 * 15 lasts 10 / 15 s. Tests add a flight to the manager and step it with the fixture's Frame,
 * whose manager update moves it. An ended flight stays readable until the next frame removes it,
 * so end positions are read before stepping again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/effects/FlyObjectManager.h"
#include "combat/effects/tests/EffectFixture.h"
#include "platform/engine/Random.h"
#include "protocol/records/entity.pb.h"
#include "testing/CombatConfigBuilder.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt::effecttest {
namespace {

using engine::Vector3;

// Effects 31 and 32 fly (31 lingers 200 ms); set 50 = [31, 32].
// Flights: 60 straight, 61 parabola of height 2, 63 random wave, 64 straight
// at a speed of -5, 67 an unknown path; all at row speed 0 (15) but 64.
class FlightTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        Effect({.name = "fx_arrow", .loop = true});
        // Start writes the bundle set to disk, so an effect added after this call would not be in
        // it.
        Start();
        testing::CombatConfigBuilder config;
        config.Effect({.id = 31, .name = "fx_arrow", .deleteDelay = 200})
            .Effect({.id = 32, .name = "fx_arrow"})
            .FxSet({.id = 50, .effectIds = {31, 32}})
            .FlySet({.id = 60, .flyType = 0, .fxSet = 50})
            .FlySet({.id = 61, .flyType = 1, .fxSet = 50, .parabolaHeight = 2})
            .FlySet({.id = 63, .flyType = 3, .fxSet = 50})
            .FlySet({.id = 64, .flyType = 0, .fxSet = 50, .speed = -5})
            .FlySet({.id = 67, .flyType = 9, .fxSet = 50})
            .Character({.id = 7000, .creatureType = 2});
        config.Install();
        // Both characters use template 7000 from the config just installed. Casters stand at the
        // origin, which makes the flight along x and the middle of a straight one (5, 0, 0).
        Add(101, Vector3(0, 0, 0));
        Add(102, Vector3(10, 0, 0));
    }
    // The record's position is only a placeholder at x 0; the entity is looked up again after it
    // is added and then moved to its real place.
    static CharacterEntity* Add(int id, const Vector3& at) {
        pb::PBEntity record;
        record.set_entity_id(id);
        record.set_entity_type(2);
        record.set_template_id(7000);
        record.mutable_position()->set_x(0);
        Singleton<EntityManager>::GetInstance()->AddEntity(id, 2, record);
        CharacterEntity* entity = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
        entity->SetPosition(at);
        return entity;
    }
    static FlyObjectManager* Flights() { return FlyObjectManager::GetInstance(); }
    // Reads the first particle only. The flight must have started and not been stopped, because
    // Stop empties the optional list that is dereferenced here.
    static Vector3 At(const FlyData* fly) { return (*fly->get_particles())[0]->transform()->position(); }
    // The length of the difference is compared, so 1e-4 bounds the whole distance and not each
    // axis.
    static void ExpectAt(const Vector3& actual, const Vector3& expected, const char* what) {
        EXPECT_NEAR((actual - expected).magnitude(), 0, 1e-4f) << what << " at " << actual.x << "," << actual.y << ","
                                                               << actual.z;
    }
};

struct PathRow {
    const char* name;
    int flySet;
    Vector3 middle;  // where the particles are at half the flight time
};

class FlightPaths : public FlightTest, public ::testing::WithParamInterface<PathRow> {};

TEST_P(FlightPaths, ParticlesLeaveTheCasterPassTheMiddleAndMeetTheTargetExactly) {
    const PathRow& row = GetParam();
    FlyData* fly = Flights()->AddFlyObject(101, 102, row.flySet, 0);
    EXPECT_FLOAT_EQ(fly->get_flyTime(), 10.0f / 15.0f) << "speed 0 in the row flies at 15";
    // A single frame of 0.333 s covers 5 of the 10 units, so the frame that starts the flight must
    // also count its full time as movement.
    Frame(fly->get_flyTime() / 2);
    ASSERT_TRUE(fly->get_started()) << "started and moved in the same frame";
    ExpectAt(fly->get_startPos(), Vector3(0, 0, 0), "start");
    ASSERT_EQ(fly->get_particles()->size(), 2u);
    ExpectAt(At(fly), row.middle, "middle");
    EXPECT_FALSE(fly->IsEnd());
    Frame(fly->get_flyTime() / 2);
    ExpectAt(At(fly), Vector3(10, 0, 0), "end");
    EXPECT_TRUE(fly->IsEnd());
    // This frame removes the flight from the manager, so fly is not used after it.
    Frame();
    EXPECT_TRUE(Flights()->get_flyDatas().empty()) << "removed the frame after";
}

INSTANTIATE_TEST_SUITE_P(Paths, FlightPaths,
                         ::testing::Values(PathRow{"Straight", 60, Vector3(5, 0, 0)},
                                           PathRow{"ParabolaTwoAboveTheLine", 61, Vector3(5, 2, 0)},
                                           PathRow{"NegativeSpeedFliesAtTheDefault", 64, Vector3(5, 0, 0)}),
                         [](const ::testing::TestParamInfo<PathRow>& info) { return std::string(info.param.name); });

TEST_F(FlightTest, AWaveLeavesTheLineAndEndsOnTheTarget) {
    // A fixed seed makes the random wave the same on each run.
    engine::Random::InitState(7);
    FlyData* fly = Flights()->AddFlyObject(101, 102, 63, 0);
    Frame(fly->get_flyTime() / 4);
    const Vector3 quarter = At(fly);
    // The x part is dropped because the straight line runs along x; what is left is the distance
    // from that line.
    EXPECT_GT(Vector3(0, quarter.y, quarter.z).magnitude(), 0.01f) << "off the straight line";
    ASSERT_TRUE(FrameUntil([fly] { return fly->IsEnd(); }, 40));
    ExpectAt(At(fly), Vector3(10, 0, 0), "end");
}

TEST_F(FlightTest, AnEntityTargetIsFollowedAndAMissingOneEndsTheFlightAtOnce) {
    FlyData* chase = Flights()->AddFlyObject(101, 102, 60, 0);
    // No entity has id 999, row 67 has an unknown path type and row 68 does not exist. The last
    // flight uses the overload that takes a point: row 60 to a place 3 units away, 3 / 15 = 0.2 s.
    FlyData* lost = Flights()->AddFlyObject(101, 999, 60, 0);
    FlyData* unknownPath = Flights()->AddFlyObject(101, 102, 67, 0);
    FlyData* noRow = Flights()->AddFlyObject(101, 102, 68, 0);
    FlyData* toPoint = Flights()->AddFlyObject(101, 60, Vector3(0, 0, 3), 0);
    EXPECT_FLOAT_EQ(lost->get_flyTime(), 0);
    EXPECT_FLOAT_EQ(toPoint->get_flyTime(), 3.0f / 15.0f);
    Frame(0.0625f);
    EXPECT_TRUE(lost->IsEnd() && unknownPath->IsEnd() && noRow->IsEnd()) << "over at their first move";
    // FrameUntil tests its condition before each new frame, so it returns while the ended flight
    // is still listed and its particles can be read.
    ASSERT_TRUE(FrameUntil([toPoint] { return toPoint->IsEnd(); }, 20));
    ExpectAt(At(toPoint), Vector3(0, 0, 3), "the point");
    // The 0.667 s chase is still under way when the 0.2 s flight ends, so the target moves in
    // mid-flight.
    Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(102)->SetPosition(Vector3(10, 0, 5));
    ASSERT_TRUE(FrameUntil([chase] { return chase->IsEnd(); }, 40));
    ExpectAt(At(chase), Vector3(10, 0, 5), "where the target walked");
    Frame();
    EXPECT_TRUE(Flights()->get_flyDatas().empty());
}

TEST_F(FlightTest, StoppedParticlesLingerForTheirDelayAndOnesWithoutARecordedDelayGoAtOnce) {
    FlyData* fly = Flights()->AddFlyObject(101, 102, 60, 0);
    Frame(0.0625f);
    ASSERT_EQ(fly->get_particles()->size(), 2u);
    // The particles are copied out before Stop, which leaves the flight without its list.
    engine::Ref<ParticleInstance> first = (*fly->get_particles())[0];
    engine::Ref<ParticleInstance> second = (*fly->get_particles())[1];
    EXPECT_EQ(first->get_particleType(), 5) << "a monster's effect";
    // Two particles now share one recorded delay: the first keeps its 200 ms and the second has no
    // entry.
    fly->get_deleteDelays().pop_back();
    fly->Stop();
    EXPECT_FALSE(fly->get_particles().has_value());
    Frame(0.0625f);
    EXPECT_EQ(second->get_particleName(), "") << "no delay recorded: back at once";
    EXPECT_EQ(first->get_particleName(), "fx_arrow");
    // Three more frames of 0.0625 s bring the time since Stop to 0.25 s, the first frame end past
    // 0.2 s.
    Run(0.1875f);
    EXPECT_EQ(first->get_particleName(), "") << "after its 200 ms";
}

}  // namespace
}  // namespace zt::effecttest
