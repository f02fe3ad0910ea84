/*
 * Drives pooled character instances through their whole life: request, loading, attachments,
 * hiding and return to the pool. A request to ActorManager gives back an instance at once, but its
 * model arrives only when the assembly manager hands it over in a later frame, so the tests check
 * the state both before and after that point. The fixture therefore steps the engine, the
 * component pool and the assembly manager by hand. Whatever is asked of an actor before its model
 * exists is remembered and applied at the hand-over.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "shell/ZtGame.h"
#include "testing/AvatarPartBuilder.h"
#include "testing/FrameStepper.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/CharacterBoneInfo.h"
#include "world/avatar/CharacterInstance.h"

namespace zt {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares axis by axis, so a failure shows which axis is off, and the tolerance of 1e-4 absorbs
// float rounding in the transform arithmetic.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ActorInstanceTest : public ::testing::Test {
protected:
    ActorManager* actors() { return Singleton<ActorManager>::GetInstance(); }
    // One frame with the per-frame steps of the pool and the assembly hand-over.
    void Frame() {
        // The engine steps first, so that both updates below are given the delta time of this
        // frame.
        frames.Step();
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
    }
    // Frames until every waiting assembly is handed over (one per 0.05 s).
    void HandOver() {
        // The cap of 100 frames ends the loop if an assembly never leaves the queue; the test then
        // fails on its own checks and does not hang. With an empty queue no frame runs.
        for (int i = 0; i < 100 && SingleBase<ActorAssembleMgr>::GetInstance()->QueuedCount() > 0; ++i) Frame();
    }
    CharacterInstance* Character(const std::string& prefab = "npc_wolf") {
        // False asks for an actor that is shown, so its load starts without a further call; the
        // hidden creation test passes true.
        return actors()->GetCharacterInstance(SimpleActorElementData(prefab), false);
    }
    static Transform* Object(const std::string& name) { return engine::GameObject::Create(name)->transform(); }

    testing::FrameStepper frames;
};

TEST_F(ActorInstanceTest, InstancesComeFromThePoolUnderOnePersistentRootAndGoBack) {
    CharacterInstance* actor = Character();
    ASSERT_NE(actor, nullptr);
    Transform* root = actors()->get_rootTran();
    EXPECT_EQ(actor->transform()->parent(), root);
    EXPECT_EQ(root->gameObject()->name(), ActorManager::RootName);
    EXPECT_EQ(actors()->get_rootTran(), root) << "made once";
    EXPECT_TRUE(actor->gameObject()->activeSelf());
    EXPECT_TRUE(actor->get_useFake());
    EXPECT_FALSE(actor->get_isReady()) << "loading until the assembly hands over";

    HandOver();
    ASSERT_NE(actor->GetActorObj(), nullptr);
    EXPECT_EQ(actor->GetActorObj()->name(), "npc_wolf");
    EXPECT_TRUE(actor->get_loadSuccessed());
    EXPECT_TRUE(actor->get_isReady());

    // Values unlike the defaults are set first, so the checks after RemoveInstance prove a reset:
    // id 7 goes back to 0 and scale 2 to 1.
    actor->set_entityId(7);
    actor->SetScale(2.0f);
    // The actor drops its model on removal; this reference still tells whether the object exists,
    // which separates a parked model from a destroyed one.
    engine::Ref<engine::GameObject> model = actor->GetActorObj();
    EXPECT_TRUE(actors()->RemoveInstance(actor));
    EXPECT_EQ(actor->get_entityId(), 0);
    EXPECT_EQ(actor->get_scale(), 1.0f);
    EXPECT_EQ(actor->GetActorObj(), nullptr);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
    EXPECT_EQ(actor->transform()->childCount(), 0) << "the model left the parked body at once";
    // Destruction can take until the next step, so a frame passes before the model is checked for
    // survival.
    Frame();
    ASSERT_TRUE(model) << "kept for the next body of that prefab";
    EXPECT_EQ(model->transform()->parent(), ActorGameObjectRes::GetInstance()->transform());
    EXPECT_FALSE(model->activeSelf());
    // Another prefab name is asked for, so it is the instance that is reused here and not its
    // parked model.
    EXPECT_EQ(Character("npc_bear"), actor) << "the pooled instance is reused";
    EXPECT_FALSE(actors()->RemoveInstance(nullptr));
}

TEST_F(ActorInstanceTest, AModelThatCannotBeMadeMarksTheLoadFailed) {
    // An empty prefab name still goes through the queue, and the load must end as failed and not
    // stay pending.
    CharacterInstance* actor = Character("");
    HandOver();
    EXPECT_TRUE(actor->get_loadFailed());
    EXPECT_EQ(actor->GetActorObj(), nullptr);
}

TEST_F(ActorInstanceTest, TheLoadedCallbackRunsOnceWhenReadyAndASecondOneReplacesTheFirst) {
    CharacterInstance* actor = Character();
    int first = 0, second = 0, late = 0;
    EXPECT_FALSE(actor->AddLoadedCallBack(nullptr));
    EXPECT_TRUE(actor->AddLoadedCallBack(ActorInstance::Action([&] { ++first; })));
    // One callback is held at a time. This call also answers true but overwrites the first, so
    // after the hand-over the counts are 0 and 1.
    EXPECT_TRUE(actor->AddLoadedCallBack(ActorInstance::Action([&] { ++second; })));
    EXPECT_EQ(second, 0);
    HandOver();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    actor->AddLoadedCallBack(ActorInstance::Action([&] { ++late; }));
    EXPECT_EQ(late, 1) << "runs at once on a ready model";
}

TEST_F(ActorInstanceTest, BonesByIndexAndNameFallBackToTheInstance) {
    CharacterInstance* actor = Character();
    // Moved off the origin so that the instance's own position can be told from the (9, 9, 9)
    // passed to GetHeadPos below.
    actor->transform()->SetPosition(Vector3(4, 0, 4));
    EXPECT_EQ(actor->GetBoneByIndex(19), actor->transform()) << "no bone table yet";
    ExpectNear(actor->GetHeadPos(Vector3(9, 9, 9)), Vector3(4, 0, 4));
    HandOver();

    CharacterBoneInfo* bones = actor->get_boneInfo();
    ASSERT_NE(bones, nullptr);
    // Valid indices run from 0 to 35: -1 lies just below, 36 just above and 99 far outside.
    const int missing[] = {-1, 36, 99};
    for (int index : missing) EXPECT_EQ(bones->GetBone(index), nullptr) << index;
    bones->bones.emplace_back(Object("extra"));  // a 37th entry is still out of range
    EXPECT_EQ(bones->GetBone(36), nullptr);
    // The bone table answers null for a bad index, while the instance turns that into its own
    // transform, so the caller gets something it can attach to.
    EXPECT_EQ(actor->GetBoneByIndex(36), actor->transform());

    EXPECT_EQ(actor->GetBoneByIndex(19)->gameObject()->name(), "bone19");
    ExpectNear(actor->GetHeadPos(Vector3::zero()), Vector3(4, 0.95f, 4));
    EXPECT_EQ(actor->get_HitTransform()->gameObject()->name(), "bone20");
    EXPECT_EQ(actor->GetBoneByName("bone7")->gameObject()->name(), "bone7");
    EXPECT_EQ(actor->GetBoneByName("no such bone"), actor->transform());
    EXPECT_EQ(actor->GetBoneByName(""), actor->transform());
}

TEST_F(ActorInstanceTest, AttachmentsWaitForTheModelAndAreReplayedAfterAnAppearanceChange) {
    CharacterInstance* actor = Character();
    Transform* sword = Object("sword");
    Transform* early = Object("early");
    Transform* named = Object("named");
    // False means queued here, not refused: bone 35 and bone3 belong to a model that has not
    // arrived.
    EXPECT_FALSE(actor->AttachingSth(sword, 35, true, Vector3(0, 0.5f, 0)));
    EXPECT_FALSE(actor->AttachingSth(named, "bone3", true, Vector3::zero()));
    EXPECT_TRUE(actor->AttachingSth(early, ActorInstance::EarlyBone, true, Vector3::zero()))
        << "bone 15 is attached at once";
    EXPECT_EQ(early->parent(), actor->transform()) << "without a model bone 15 is the instance";
    EXPECT_EQ(sword->parent(), nullptr);
    ASSERT_EQ(actor->get_waitList().size(), 2u);

    HandOver();
    ASSERT_NE(sword->parent(), nullptr);
    EXPECT_EQ(sword->parent()->gameObject()->name(), "bone35");
    EXPECT_EQ(sword->localPosition(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(named->parent()->gameObject()->name(), "bone3");
    EXPECT_EQ(actor->get_waitList().size(), 2u) << "kept for the next model";

    // Attached now that the model is ready; nothing is queued for it.
    Transform* hat = Object("hat");
    EXPECT_TRUE(actor->AttachingSth(hat, 19, true, Vector3::zero()));
    EXPECT_EQ(hat->parent()->gameObject()->name(), "bone19");
    EXPECT_EQ(actor->get_waitList().size(), 2u);

    engine::GameObject* oldModel = actor->GetActorObj();
    actor->ChangeAllElement(SimpleActorElementData("npc_wolf_red"));
    EXPECT_EQ(actor->GetActorObj(), oldModel) << "the old model stays shown while the new one loads";
    // The old model is still on screen, yet the actor no longer counts as ready, so the request is
    // queued and not put on a model about to be replaced.
    EXPECT_FALSE(actor->AttachingSth(Object("late"), 2, true, Vector3::zero())) << "waits again";
    // Taken before the hand-over, because the raw pointer serves for comparison only and cannot
    // tell whether the object was destroyed.
    engine::Ref<engine::GameObject> replaced = oldModel;
    HandOver();
    ASSERT_NE(actor->GetActorObj(), oldModel);
    EXPECT_EQ(actor->GetActorObj()->name(), "npc_wolf_red");
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(replaced->transform()->IsChildOf(actor->transform())) << "the replaced model left the body";
    EXPECT_TRUE(sword->IsChildOf(actor->GetActorObj()->transform())) << "replayed on the new model";
    EXPECT_TRUE(named->IsChildOf(actor->GetActorObj()->transform()));
}

TEST_F(ActorInstanceTest, ChildActorsAreUnattachedFromTheirPendingPlaceAndReleasedWithTheParent) {
    CharacterInstance* rider = Character("rider");
    CharacterInstance* weapon = Character("weapon");
    CharacterInstance* pet = Character("pet");
    EXPECT_FALSE(rider->AttachingSth(35, weapon, 35, Vector3::zero()));
    EXPECT_FALSE(rider->AttachingSth(10, pet, 10, Vector3::zero()));
    // A second request for the pet, with index -1, is answered false and adds no third entry to
    // the list.
    EXPECT_FALSE(rider->AttachingSth(-1, pet, -1, Vector3::zero()));
    ASSERT_EQ(rider->get_attachedActors().size(), 2u) << "the child is listed even while it waits";

    // Must remove both the child entry and the queued attachment. If the queued one stayed, the
    // hand-over below would put the pet back on the rider.
    EXPECT_TRUE(rider->UnattachSth(pet));
    EXPECT_EQ(rider->get_waitList().size(), 1u) << "its pending attachment is gone";
    EXPECT_EQ(pet->transform()->parent(), actors()->get_rootTran());
    HandOver();
    EXPECT_EQ(weapon->transform()->parent()->gameObject()->name(), "bone35");
    EXPECT_EQ(pet->transform()->parent(), actors()->get_rootTran()) << "not re-attached after Generate";
    EXPECT_FALSE(rider->UnattachSth(nullptr));

    // The weapon is still attached at this point, so releasing the rider has to release it as
    // well.
    actors()->RemoveInstance(rider);
    EXPECT_TRUE(rider->get_attachedActors().empty());
    EXPECT_FALSE(weapon->gameObject()->activeSelf()) << "the weapon went back to the pool with its rider";
    EXPECT_EQ(weapon->GetActorObj(), nullptr);
}

TEST_F(ActorInstanceTest, SelfOffsetPutsTheBoneAtTheInstanceOriginWithItsOrientation) {
    struct Case {
        const char* bone;
        const char* chosen;
    };
    // The second row names a bone the model lacks, so the stock hug bone is expected to take its
    // place.
    const Case cases[] = {{"bone10", "bone10"}, {"missing", testing::AvatarParts::StockHugBone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bone);
        CharacterInstance* actor = Character();
        actor->transform()->SetPosition(Vector3(1, 2, 3));
        EXPECT_FALSE(actor->SelfOffMove(c.bone)) << "remembered until the model exists";
        Frame();
        Transform* bone = actor->GetBoneByName(c.chosen);
        ExpectNear(bone->position(), Vector3(1, 2, 3));
        EXPECT_LT(Quaternion::Angle(bone->rotation(), actor->transform()->rotation()), 0.01f);
        EXPECT_FALSE(actor->SelfOffMove(""));
    }
}

TEST_F(ActorInstanceTest, HiddenCreationLoadsOnlyWhenShown) {
    CharacterInstance* actor = actors()->GetCharacterInstance(SimpleActorElementData("ghost"), true);
    // One frame brings the model of a shown actor, as in the offset test; here it brings none, so
    // the load has not started.
    Frame();
    EXPECT_EQ(actor->GetActorObj(), nullptr);
    // The argument means hidden: false shows the actor and starts its load, true switches the
    // model off but keeps it.
    actor->ChangeShowState(false);
    Frame();
    ASSERT_NE(actor->GetActorObj(), nullptr);
    EXPECT_TRUE(actor->GetActorObj()->activeSelf());
    actor->ChangeShowState(true);
    EXPECT_FALSE(actor->GetActorObj()->activeSelf());
}

TEST_F(ActorInstanceTest, TurningIsLimitedToTheStepAngleInRadians) {
    CharacterInstance* actor = Character();
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    actor->AngleRotation(target, 0.1f);
    // The step is 0.1 radians, and 0.1 * 180 / pi is 5.729578 degrees, well short of the 90 asked
    // for.
    EXPECT_NEAR(Quaternion::Angle(actor->transform()->rotation(), Quaternion::identity()), 5.729578f, 1e-3f);
    // A turn rate of 15 per second covers 90 degrees in about 0.105 s.
    float seconds = 0;
    // Back to the start, so that the timing covers the full 90 degrees.
    actor->SetRotation(Quaternion::identity());
    const float step = 0.005f;
    while (actor->transform()->rotation() != target && seconds < 1) {
        // Each step allows 15 * 0.005 = 0.075 radians, about 4.3 degrees, so 90 degrees take 21
        // steps or 0.105 s. The limit of one second ends the loop if the target is never reached.
        actor->AngleRotation(target, 15.0f * step);
        seconds += step;
    }
    EXPECT_NEAR(seconds, 0.105f, 0.005f);
}

TEST_F(ActorInstanceTest, NothingIsReleasedWhileTheGameQuits) {
    CharacterInstance* actor = Character();
    HandOver();
    actor->set_entityId(5);
    engine::GameObject::Create("game")->AddComponent<ZtGame>()->OnApplicationQuit();
    // Precondition of the checks below: RemoveInstance refuses only because the game has stopped
    // running, and then leaves id, model and active state as they were.
    ASSERT_FALSE(ZtGame::running());
    EXPECT_FALSE(actors()->RemoveInstance(actor));
    EXPECT_EQ(actor->get_entityId(), 5);
    EXPECT_NE(actor->GetActorObj(), nullptr);
    EXPECT_TRUE(actor->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zt
