/*
 * Checks that riders are seated on an NPC's bones, move with it and are put down again. AddNpc
 * builds the NPC through the EntityManager and the frame loop, calls to the MountRideManager add
 * or remove riders, and RiderBone reports where the user's body hangs. The rider is the fixture's
 * user, entity 1. Recording a rider and seating it are separate steps, so the tests check both the
 * record and the bone.
 */
#include <gtest/gtest.h>

#include "features/pets/MountRideConfig.h"
#include "features/pets/MountRideManager.h"
#include "features/pets/tests/MountTestSupport.h"
#include "testing/LogRecorder.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/EntityDisplay.h"
#include "world/states/BaseStateCommand.h"

namespace zt::mounttest {

namespace {

using testing::RowMessage;

constexpr int Npc = 3003;
constexpr int SeatedSheet = 700;    // seats 1 and 2
constexpr int UnseatedSheet = 701;  // carries riders, but no seat row

// One seat row: field 1 is the seat number and field 2 the bone to hang the rider on.
RowMessage Seat(int pos, const char* bone) { return RowMessage().Int32(1, pos).String(2, bone); }

// An NPC of sheet 700 with seat bones 1 "Seat1" and 2 "Seat2", riders playing animation 55;
// sheet 701 has no seat table entry at all.
class MountRideManagerTest : public MountTest {
public:
    void SetUp() override {
        MountTest::SetUp();
        testing::RegisterModelBones("npc_700", {"Root/Seat1", "Root/Seat2"});
        // Model 701 does have a Seat1 bone, so when seating fails there, the absent table entry is
        // the cause and not the model.
        testing::RegisterModelBones("npc_701", {"Root/Seat1"});
        // Message 11 is the entry for one sheet: its id, the riders' animation 55 and one repeated
        // field 3 per seat. No such entry is added for sheet 701.
        MountConfig()
            .Row("ConfCharacterSheet", SeatedSheet, "ConfCharacterSheet", RowMessage().Int32(1, SeatedSheet).Int32(24, 1))
            .Row("ConfCharacterSheet", UnseatedSheet, "ConfCharacterSheet",
                 RowMessage().Int32(1, UnseatedSheet).Int32(24, 1))
            .Object(MountRideConfig::ConfigName, "ConfMountInfoList",
                    RowMessage().Message(11, RowMessage().Int32(1, SeatedSheet).Int32(2, 55).Message(3, Seat(1, "Seat1")).Message(
                                                 3, Seat(2, "Seat2"))))
            .Install();
    }
    // Hands over the pending work and runs a frame so that the NPC's body is built before the
    // caller uses it. The entity id is the same on every call, so remove the previous NPC before
    // adding another.
    CharacterEntity* AddNpc(int sheet = SeatedSheet, float x = 4) {
        auto* npc = Singleton<EntityManager>::GetInstance()->AddEntity(Npc, 2, testing::EntityRecord(Npc, 2, x, 0, sheet));
        frames.HandOver();
        frames.Step();
        return npc ? npc->AsCharacter() : nullptr;
    }
    static ActorInstance* Actor(CharacterEntity* c) { return c->get_Display()->get_ActorInstance(); }
    // The name of the bone the rider's body hangs on, "" on its own root.
    std::string RiderBone() const {
        engine::Transform* body = user->get_Display()->get_ActorTransform();
        // Returns "?" for a rider without a body or parent, so that case can't be mistaken for the
        // empty string, which means the rider is on its own root.
        if (!body || !body->parent()) return "?";
        const std::string name = body->parent()->gameObject()->name();
        return name == "[ActorRoot]" ? "" : name;
    }
    static MountRideManager* rides() { return Singleton<MountRideManager>::GetInstance(); }
};

}  // namespace

TEST_F(MountRideManagerTest, ARiderIsSeatedWhicheverOfRiderAndNpcIsBuiltFirst) {
    // Rider first: recorded, seated once the NPC's build ends.
    rides()->AddMountRider(Npc, 1, 2);
    ASSERT_NE(rides()->GetMountRideData(Npc), nullptr);
    // No NPC exists yet, so the record is there but the rider still hangs on its own root.
    EXPECT_EQ(RiderBone(), "");
    CharacterEntity* npc = AddNpc();
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(Actor(npc), nullptr);
    EXPECT_EQ(RiderBone(), "Seat2");
    EXPECT_TRUE(user->get_isRideNpc());
    EXPECT_EQ(user->get_rideNpcAnimId(), 55);
    EXPECT_EQ(Actor(npc)->gameObject()->layer(), user->get_GetLayerMask()) << "drawn on the player's layer";

    // Changing seat: taken off the old one, then seated on the new one.
    rides()->DownMount(Npc, 1);
    EXPECT_EQ(RiderBone(), "");
    EXPECT_FALSE(user->get_isRideNpc());
    EXPECT_EQ(rides()->GetMountRideData(Npc), nullptr) << "the last rider gone drops the NPC's record";
    EXPECT_EQ(user->get_position(), npc->get_position()) << "put down beside the NPC";
    // The pivot must return to the rider's own actor. Left on the NPC, it would follow a body the
    // rider no longer sits on.
    EXPECT_EQ(user->get_PivotTran(), Actor(user)->transform());
    const auto& requests = user->get_StatesCommand()->requests;
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), (BaseStateCommand::Request{5, true, 4, false, 0}));
    // NPC first: seated at once.
    rides()->AddMountRider(Npc, 1, 1);
    // No frame is run between the call and this check, so the seating happened inside
    // AddMountRider.
    EXPECT_EQ(RiderBone(), "Seat1");
}

TEST_F(MountRideManagerTest, ZeroIdsRecordNothingAndAnUnrecordedRiderIsNotTakenDown) {
    CharacterEntity* npc = AddNpc();
    ASSERT_NE(npc, nullptr);
    // Puts a zero in each position in turn: mount, rider and seat. Each alone is enough for the
    // call to record nothing.
    for (auto [mount, rider, seat] : {std::tuple{0, 1, 1}, {Npc, 0, 1}, {Npc, 1, 0}}) rides()->AddMountRider(mount, rider, seat);
    EXPECT_TRUE(rides()->get_rideDataList().empty());
    EXPECT_EQ(RiderBone(), "");

    rides()->AddMountRider(Npc, 1, 1);
    // Remembers the request count, because taking a rider down also sends a state request. An
    // equal count later shows that neither call got that far.
    const std::size_t before = user->get_StatesCommand()->requests.size();
    // First the right NPC with an unknown rider, then the right rider with another NPC. Both ids
    // must match a record.
    rides()->DownMount(Npc, 42);
    rides()->DownMount(Npc + 1, 1);
    EXPECT_EQ(RiderBone(), "Seat1") << "a rider not recorded there detaches nothing";
    EXPECT_EQ(user->get_StatesCommand()->requests.size(), before);
}

TEST_F(MountRideManagerTest, RidersFollowTheNpcAndAreAllPutDownWhenItGoes) {
    CharacterEntity* npc = AddNpc();
    ASSERT_NE(npc, nullptr);
    rides()->AddMountRider(Npc, 1, 1);
    // Recorded although no such entity exists, so moving and removing the NPC below must cope with
    // a rider that can't be found.
    rides()->AddMountRider(Npc, 4242, 2);  // has left the view
    const engine::Vector3 to(9, 0, 2);
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    rides()->SetRiderPos(Npc, to, turn);
    EXPECT_EQ(user->get_position(), to);
    EXPECT_EQ(user->get_Rotation(), turn);

    // No DownMount is called: removing the NPC alone clears all records, including that of the
    // absent rider, and frees the user.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(Npc);
    EXPECT_TRUE(rides()->get_rideDataList().empty());
    EXPECT_FALSE(user->get_isRideNpc());
    EXPECT_EQ(RiderBone(), "");
}

TEST_F(MountRideManagerTest, AMissingSeatRowIsLoggedAndTheRiderStaysRecordedUnseated) {
    struct Case {
        int sheet;
        int seat;
        const char* logged;
    };
    // Two ways to lack a seat: sheet 701 has no table entry, while sheet 700 has one but lists
    // just seats 1 and 2, not 3.
    for (const Case& c : {Case{UnseatedSheet, 1, "701"}, Case{SeatedSheet, 3, "seat 3"}}) {
        SCOPED_TRACE(c.logged);
        ASSERT_NE(AddNpc(c.sheet), nullptr);
        // Created after the NPC is built, so it counts the errors of the seating attempt and not
        // those of loading.
        testing::LogRecorder log;
        rides()->AddMountRider(Npc, 1, c.seat);
        EXPECT_EQ(log.Errors(c.logged), 1);
        EXPECT_NE(rides()->GetMountRideData(Npc), nullptr);
        EXPECT_EQ(RiderBone(), "");
        EXPECT_FALSE(user->get_isRideNpc());
        // Both cases use the same NPC id, so this one must go, along with its rider record, before
        // the next round adds its own.
        Singleton<EntityManager>::GetInstance()->RemoveEntity(Npc);
        frames.Step();
    }
}

}  // namespace zt::mounttest
