/*
 * Checks single entities built straight from a protobuf record, with no entity manager involved.
 * Probe replaces the virtual build steps with ones that log their names, and Record makes the
 * input, so a test can compare both the order of the steps and the state they leave. Later tests
 * change the probe's type, logic or record after creation and read the getters again. The display
 * tests cover the same calls without and with a bound pooled actor, and the last test checks buff
 * progress against the client clock.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientTime.h"
#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityBase.h"
#include "world/entities/EntityBuffUnit.h"
#include "world/entities/EntityDisplay.h"

namespace zt {
namespace {

using engine::Vector3;

// Records the build steps in the order they run.
class Probe : public EntityBase {
public:
    bool BuildEntityInternal() override {
        steps.push_back("build");
        return true;
    }
    bool BuildEntity_End() override {
        steps.push_back("end");
        return true;
    }
    void DebugFunc() override { steps.push_back("debug"); }
    // Logs and then forwards, because the base version sets the state that get_PathLayerType
    // reads. SetPosition forwards for the same reason, so that get_position, LookAt and the bone
    // fallbacks have a real position to work from.
    void SetLayer(int value) override {
        steps.push_back("layer");
        EntityBase::SetLayer(value);
    }
    void SetPosition(const Vector3& value) override {
        steps.push_back("position");
        EntityBase::SetPosition(value);
    }
    // Only logged: the base is not called, so a probe gets none of the base class's 3D set-up.
    void InitEntity3DData(const Vector3&, const Vector3&) override { steps.push_back("3d"); }
    // Type and logic type come from plain fields, so one probe can be turned into another kind
    // between two checks without being built again.
    int get_EntityType() const override { return type; }
    int get_EntityLogicType() const override { return logic; }
    void OnUpdate(float, float) override {}
    int get_GetLayerMask() const override { return 0; }

    std::vector<std::string> steps;
    int type = 1;
    int logic = 0;
};

// Gives a record at (4, 0, -2): y is never set and reads as the protobuf default 0. The angle is
// in radians, with 0 facing +x. The caller keeps a shared pointer and can go on editing the record
// after an entity has been created from it.
std::shared_ptr<pb::PBEntity> Record(int id, float angle) {
    auto record = std::make_shared<pb::PBEntity>();
    record->set_entity_id(id);
    record->set_angle(angle);
    record->set_layer(pb::LAYER_LOW_SKY);
    record->mutable_position()->set_x(4);
    record->mutable_position()->set_z(-2);
    return record;
}

TEST(EntityBaseTest, BuildingRunsFacingLayerPositionThenTheVirtualSteps) {
    Probe probe;
    // 1.5707964 is a quarter turn in radians, so the facing is (cos, 0, sin) = (0, 0, 1). The two
    // components are compared with a tolerance because the cosine of a float quarter turn is not
    // exactly zero.
    ASSERT_TRUE(probe.CreateEntity(Record(31, 1.5707964f)));
    EXPECT_EQ(probe.steps, (std::vector<std::string>{"debug", "layer", "position", "3d", "build", "end"}));
    EXPECT_EQ(probe.get_entityId(), 31);
    EXPECT_EQ(probe.get_position(), Vector3(4, 0, -2));
    EXPECT_EQ(probe.get_PathLayerType(), 1);
    const Vector3 forward = probe.get_Forward();
    EXPECT_NEAR(forward.x, 0, 1e-5f);
    EXPECT_NEAR(forward.z, 1, 1e-5f);

    Probe bare;
    auto noPosition = Record(32, 0);
    // Clearing the field removes its presence, which differs from a position of (0, 0, 0).
    // Creation must fail here, yet the id has been taken over by then, so a failed entity still
    // reports 32.
    noPosition->clear_position();
    EXPECT_FALSE(bare.CreateEntity(noPosition));
    EXPECT_TRUE(bare.steps.empty()) << "no virtual step before the position check";
    EXPECT_EQ(bare.get_entityId(), 32);
}

TEST(EntityBaseTest, RecordGettersFallBackWithoutARecord) {
    Probe probe;
    EXPECT_EQ(probe.get_FightMode(), 4);
    EXPECT_EQ(probe.get_CampID(), -1);
    EXPECT_EQ(probe.get_GuildID(), -1);
    EXPECT_EQ(probe.get_ownerID(), 0);
    EXPECT_EQ(probe.get_reviveTime(), 0);
    probe.set_CampID(5);  // no record: nothing happens
    EXPECT_EQ(probe.get_CampID(), -1);

    auto record = Record(1, 0);
    record->set_guild_id(8);
    probe.CreateEntity(record);
    EXPECT_EQ(probe.get_GuildID(), 8);
    // The record is edited after CreateEntity and the getter follows at once. The entity therefore
    // shares the caller's record, and the guild id must be read on each call instead of being
    // cached at build time.
    record->mutable_player_main_data()->set_guild_id(9);
    EXPECT_EQ(probe.get_GuildID(), 9) << "the main data wins when present";
    probe.Clear();
    EXPECT_EQ(probe.get_entityId(), -1);
    EXPECT_EQ(probe.get_TitleId(), -1);
}

TEST(EntityBaseTest, KindAndLogicTests) {
    Probe probe;
    // Type 0 is the user and also counts as a player, while 4 and 5 are robots and type 4 is not a
    // player here. Types 0 and 9 are the ones that belong to the local user.
    struct Kind {
        int type;
        bool user, playerOrUser, mine, robot;
    } kinds[] = {{0, true, true, true, false}, {1, false, true, false, false}, {4, false, false, false, true},
                 {5, false, false, false, true}, {9, false, false, true, false}, {2, false, false, false, false}};
    for (const Kind& k : kinds) {
        probe.type = k.type;
        EXPECT_EQ(probe.IsUser(), k.user) << k.type;
        EXPECT_EQ(probe.IsPlayerOrUser(), k.playerOrUser) << k.type;
        EXPECT_EQ(probe.IsMyEntity(), k.mine) << k.type;
        EXPECT_EQ(probe.IsRobot(), k.robot) << k.type;
    }
    // The values sit on the edges of the accepted groups: 80, 82, 84 and 86 are buildings, while
    // 79, 83 and 87 next to them are not. A single range from 80 to 86 would wrongly take in 83.
    for (int logic : {79, 80, 82, 83, 84, 86, 87}) {
        probe.logic = logic;
        EXPECT_EQ(probe.IsBuilding(), logic != 79 && logic != 83 && logic != 87) << logic;
    }
    probe.logic = 53;
    EXPECT_TRUE(probe.IsBoss());
    // Layers 0 and 1 share path layer 0, 2 maps to 1 and 4 maps to 2, so the path layer cannot be
    // computed as layer minus one.
    for (auto [layer, pathLayer] : {std::pair{0, 0}, {1, 0}, {2, 1}, {4, 2}}) {
        probe.SetLayer(layer);
        EXPECT_EQ(probe.get_PathLayerType(), pathLayer) << layer;
    }
}

TEST(EntityBaseTest, FacingChangesOnlyForARealTurn) {
    Probe probe;
    probe.CreateEntity(Record(1, 0));  // facing +x
    const engine::Quaternion facing = probe.get_Rotation();
    // Both targets have the entity's own x and z, so the horizontal direction is zero and gives no
    // angle. The old rotation must stay exactly equal, hence the comparison without tolerance.
    for (Vector3 target : {Vector3(4, 9, -2), Vector3(4, -3, -2)}) {
        probe.LookAt(target);
        EXPECT_EQ(probe.get_Rotation(), facing) << "straight above or below";
    }
    probe.set_Forward(probe.get_Forward());
    EXPECT_EQ(probe.get_Rotation(), facing);
    // The input has length 3 but the facing reads back with length 1. The next call looks from (4,
    // 0, -2) to (4, 0, 5), a direction of (0, 0, 7), which is a half turn back to +z.
    probe.set_Forward(Vector3(0, 0, -3));
    const Vector3 forward = probe.get_Forward();
    EXPECT_NEAR(forward.z, -1, 1e-5f);
    probe.LookAt(Vector3(4, 0, 5));
    EXPECT_NEAR(probe.get_Forward().z, 1, 1e-5f);
}

TEST(EntityBaseTest, AnEffectIsAttachedOnceAndDestroyedWithItsHandles) {
    Probe probe;
    probe.CreateEntity(Record(3, 0));
    probe.AddAttachFx(70);
    // The repeated id 70 and the id 0 both add nothing, so the table still holds one entry.
    probe.AddAttachFx(70);
    probe.AddAttachFx(0);
    EXPECT_EQ(probe.attachFxTable.size(), 1u);
    probe.RemoveAttachFx(71);
    EXPECT_EQ(probe.attachFxTable.size(), 1u) << "an id never attached changes nothing";
    probe.AddAttachFx(72);
    EXPECT_EQ(probe.attachFxTable.size(), 2u);
    probe.Clear();
    EXPECT_TRUE(probe.attachFxTable.empty());
}

TEST(EntityBaseTest, BonesFallBackToTheOwnersPositionWithoutAnActor) {
    Probe probe;
    probe.CreateEntity(Record(3, 0));
    // With no actor the height argument supplies y: the owner's 0 becomes 1.5. The head position
    // takes no height and is the owner's position itself.
    EXPECT_EQ(probe.get_Display()->GetBonePosition(20, 1.5f), Vector3(4, 1.5f, -2));
    EXPECT_EQ(probe.get_Display()->get_headInfoPos(), Vector3(4, 0, -2));
    EXPECT_FALSE(probe.get_Display()->get_IsReady());
}

TEST(EntityBaseTest, BonesAndAttachmentsUseTheBoundActorUntilItIsDisposed) {
    testing::FrameStepper frames;
    CharacterInstance* actor =
        Singleton<ActorManager>::GetInstance()->GetCharacterInstance(SimpleActorElementData("npc_wolf"), false);
    ASSERT_NE(actor, nullptr);
    // The model is not there at once, so the pool and the assembler are stepped by hand after each
    // frame. The limit of three rounds makes a model that never arrives fail the assertion below
    // instead of looping forever.
    for (int i = 0; i < 3 && !actor->get_boneInfo(); ++i) {
        frames.Step();
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
    }
    ASSERT_NE(actor->get_boneInfo(), nullptr) << "the model is made";
    // The actor stands at (10, 0, 10) and the entity at (4, 0, -2), so each expected position
    // shows which of the two was used.
    actor->transform()->SetPosition(Vector3(10, 0, 10));
    Probe probe;
    probe.CreateEntity(Record(3, 0));
    EntityDisplay* display = probe.get_Display();
    display->BindInstance(actor);
    ASSERT_TRUE(display->get_IsReady());

    const Vector3 head = actor->GetBoneByIndex(19)->position();
    EXPECT_EQ(display->get_headInfoPos(), head);
    EXPECT_EQ(display->get_hitPos(), actor->GetBoneByIndex(20)->position());
    EXPECT_EQ(display->get_DropBonePos(), actor->GetBoneByIndex(21)->position());
    // When the bone exists its own position is returned and the height 1.5 is ignored. Index 36
    // falls back to the owner's position plus the height although an actor is bound.
    EXPECT_EQ(display->GetBonePosition(19, 1.5f), head);
    EXPECT_EQ(display->GetBonePosition(36, 1.5f), Vector3(4, 1.5f, -2)) << "the root is no bone";

    // By attach type: 0 the root with the entity's facing, 1 a child of the
    // bone, 2 and 4 beside the bone, 3 only on bones 34 and 35, others nothing.
    const Vector3 offset(0, 1, 0);
    struct Case {
        int type;
        int bone;
        Vector3 expected;
        bool child;
    } cases[] = {
        {0, 19, Vector3(10, 1, 10), false},
        {1, 19, head + offset, true},
        {2, 19, head + offset, false},
        {4, 19, head + offset, false},
        {3, 19, Vector3(-5, -5, -5), false},
        {3, 34, actor->GetBoneByIndex(34)->position() + offset, true},
        {5, 19, Vector3(-5, -5, -5), false},
    };
    for (const Case& c : cases) {
        engine::Transform* object = engine::GameObject::Create("attached")->transform();
        // A start position that no attach type produces: an object still at (-5, -5, -5)
        // afterwards was left alone.
        object->SetPosition(Vector3(-5, -5, -5));
        probe.Attach(object, c.type, c.bone, offset);
        const Vector3 at = object->position();
        EXPECT_NEAR((at - c.expected).magnitude(), 0, 1e-4f) << c.type << "/" << c.bone;
        EXPECT_EQ(object->parent() == actor->GetBoneByIndex(c.bone), c.child) << c.type << "/" << c.bone;
    }

    probe.SetScale(Vector3(2, 2, 2));
    EXPECT_EQ(actor->transform()->localScale(), Vector3(2, 2, 2));

    // Disposing sends the display back to the owner's position. The actor pointer is still read
    // afterwards, which works because the pool keeps the object and only deactivates it.
    display->Dispose();
    EXPECT_FALSE(display->get_IsReady());
    EXPECT_EQ(display->get_headInfoPos(), Vector3(4, 0, -2));
    EXPECT_FALSE(actor->gameObject()->activeSelf()) << "back in the pool";
}

TEST(EntityBuffUnitTest, PercentIsTheElapsedFractionFlooredAtZero) {
    // The end ticks below are offsets from this one reading, so the fractions hold as long as the
    // tick does not advance during the test.
    const int now = Singleton<ClientTime>::GetInstance()->get_TickTime();
    EntityBuffUnit buff;
    buff.allTime = 0;
    EXPECT_EQ(buff.GetPercent(), 0.0f);
    buff.allTime = 1000;
    // 250 of 1000 ticks are left, so 750 have passed: 0.75. An end 500 ticks ago gives 1500 / 1000
    // = 1.5, as there is no upper limit at 1.
    buff.endTick = now + 250;
    EXPECT_FLOAT_EQ(buff.GetPercent(), 0.75f);
    buff.endTick = now - 500;
    EXPECT_FLOAT_EQ(buff.GetPercent(), 1.5f);
    EXPECT_EQ(buff.GetLeftSecondsDes(), "");
    // 5000 ticks left of a total of 2000 would make the elapsed part -3000, or -1.5, which the
    // floor turns into 0.
    buff.endTick = now + 5000;
    buff.allTime = 2000;
    EXPECT_EQ(buff.GetPercent(), 0.0f);
    buff.permanent = true;
    EXPECT_EQ(buff.GetPercent(), 0.0f);
    EXPECT_EQ(buff.GetLeftSecondsDes(), "");
}

}  // namespace
}  // namespace zt
