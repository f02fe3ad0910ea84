/*
 * Takes CharacterInstance bodies from ActorManager and follows them from a waiting assembly to a
 * shown model and back to the pool. A body's assembly waits in ActorAssembleMgr, and the stepped
 * frames drive the manager's update until the queue is empty and the model is handed over.
 * Requests made in between, such as plays or another appearance, must survive or replace that
 * wait. The tests also cover movement, trigger events and a release that happens inside an
 * animation callback.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ComponentPool.h"
#include "core/LayerUtils.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/AvatarPartBuilder.h"
#include "testing/ClipFixture.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/CharacterInstance.h"
#include "world/avatar/MecanimControl.h"

namespace zt::testing {
namespace {

using engine::Vector3;

// Bodies over registered parts: a three-bone skeleton with one part and two
// clips, and a one-prefab character with one clip.
class CharacterInstanceTest : public DataRootTest {
protected:
    void SetUp() override {
        AvatarParts::InstallRegisteredOnly();
        WriteActorBaseController();
        SkeletonBuilder skeleton("skel");
        skeleton.FlatBones(3);
        AvatarParts::Register(0, skeleton);
        AvatarParts::Register(2, PartBuilder("body", {"0;1"}));
        AvatarParts::Register(2, PartBuilder("coat", {"1;2"}));
        SkeletonBuilder npc("npc");
        npc.FlatBones(2);
        AvatarParts::Register(4, npc);
        // The timing checks rest on these lengths: idle loops once a second, while attack lasts
        // half a second and does not loop, so a queued clip can follow it.
        HoldClip("hero", {"idle", 1.0f, true});
        HoldClip("hero", {"attack", 0.5f});
        HoldClip("npc", {"stand", 1.0f, true});
    }

    static ActorManager* actors() { return Singleton<ActorManager>::GetInstance(); }
    static ActorAssembleMgr* assembler() { return SingleBase<ActorAssembleMgr>::GetInstance(); }
    // Time is stepped first, because both updates read the delta of the frame just begun. The
    // assembler runs last, after the pooled components.
    void Frame(float seconds = FrameStepper::DefaultFrame) {
        frames.Step(seconds);
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        assembler()->DoUpdate(engine::Time::deltaTime());
    }
    // Steps until nothing is queued, but no more than a hundred frames, so a load that gets stuck
    // ends in a failed check and not in an endless loop.
    void HandOver() {
        for (int i = 0; i < 100 && assembler()->QueuedCount() > 0; ++i) Frame();
    }
    static ActorResData Hero(const std::string& part = "body") {
        ActorResData data;
        data.SetActorBone("skel");
        data.AnimContr = "hero";
        data.Animations = {"idle", "attack"};
        data.AddData(0, part, nullptr);
        return data;
    }
    static SimpleActorElementData Npc() {
        SimpleActorElementData data("npc");
        data.Animations = {"stand"};
        return data;
    }
    // Asks for exactly one entry, so an assembly listed twice reads as false just like one that is
    // missing.
    static bool Waiting(ActorAssemble* assemble) {
        const auto& creators = assembler()->get_creators();
        return std::count(creators.begin(), creators.end(), assemble) == 1;
    }

    FrameStepper frames;
};

TEST_F(CharacterInstanceTest, AnAppearanceOfTheOtherKindDropsAWaitingAssemblyAndKeepsAShownModelUntilItsSuccessorExists) {
    CharacterInstance* body = actors()->GetCharacterInstance(Hero(), false);
    // Once this assembly is dropped, the pointer is only looked up by address in the list of
    // creators and is not dereferenced.
    ActorAssemble* first = body->get_curAssemble();
    ASSERT_TRUE(Waiting(first));
    body->ChangeAllElement(Npc());
    EXPECT_FALSE(Waiting(first)) << "still loading: dropped";
    EXPECT_EQ(body->get_lastAssemble(), nullptr);
    ASSERT_NE(body->get_curAssemble(), nullptr);
    EXPECT_EQ(body->get_curAssemble()->get_kind(), 2);
    HandOver();
    engine::GameObject* npcModel = body->GetActorObj();
    ASSERT_NE(npcModel, nullptr);
    EXPECT_TRUE(body->get_isReady());

    // Shown: the one-prefab model stays until the full character is generated.
    ActorAssemble* shown = body->get_curAssemble();
    body->ChangeAllElement(Hero());
    // The shown assembly moves to the last place and keeps its model under the body, so the
    // character does not vanish while the new one loads.
    EXPECT_EQ(body->get_lastAssemble(), shown);
    EXPECT_EQ(body->GetActorObj(), npcModel);
    EXPECT_TRUE(npcModel->transform()->IsChildOf(body->transform()));
    HandOver();
    EXPECT_EQ(body->get_lastAssemble(), nullptr);
    ASSERT_NE(body->GetActorObj(), nullptr);
    EXPECT_NE(body->GetActorObj(), npcModel);
    EXPECT_FALSE(npcModel->transform()->IsChildOf(body->transform())) << "back in its cache";

    // Two changes of the same kind in a row reuse one assembly: one model results.
    ActorAssemble* full = body->get_curAssemble();
    body->ChangeAllElement(Hero("coat"));
    body->ChangeAllElement(Hero("body"));
    EXPECT_EQ(body->get_curAssemble(), full);
    EXPECT_TRUE(Waiting(full));
    HandOver();
    EXPECT_TRUE(body->get_isReady());
    int models = 0;
    // Adds one for each child that is the current model. The child count below then rules out a
    // leftover from the first of the two changes.
    for (engine::Transform* child : body->transform()->children()) models += child->gameObject() == body->GetActorObj();
    EXPECT_EQ(models, 1);
    EXPECT_EQ(body->transform()->childCount(), 1);
}

TEST_F(CharacterInstanceTest, TheControllerSettlesAMoveOnTheGroundAndTriggersCountOnlyTheUsersLayer) {
    CharacterInstance* body = actors()->GetCharacterInstance(Hero(), true);
    engine::GameObject* ground = engine::GameObject::Create("ground");
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    // A box one unit high centred at -0.5 has its top at y = 0. The controller, two high and
    // centred at 1, has its lower end at 0 as well.
    floor->center = Vector3(0, -0.5f, 0);
    floor->size = Vector3(100, 1, 100);

    ASSERT_TRUE(body->SetControllerBound(Vector3(0, 1, 0), 0.5f, 2.0f));
    engine::CharacterController* controller = body->get_Controller();
    EXPECT_EQ(controller->center, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(controller->radius, 0.5f);
    EXPECT_FLOAT_EQ(controller->height, 2.0f);
    // The target is asked for one unit lower, so the controller lands on the floor.
    body->transform()->SetPosition(Vector3(0, 0, 0));
    // A target at y = 0 is asked for at -1, and the floor stops the controller at 0. The height
    // therefore gets a looser tolerance than x and z.
    const Vector3 reached = body->MoveTo(true, Vector3(3, 0, 4));
    EXPECT_EQ(reached, body->transform()->position());
    EXPECT_NEAR(reached.x, 3.0f, 1e-4f);
    EXPECT_NEAR(reached.y, 0.0f, 1e-3f);
    EXPECT_NEAR(reached.z, 4.0f, 1e-4f);
    EXPECT_TRUE(body->isGround());
    // Without the controller the position is set as given: the body stays at height 9 and the
    // result is exact.
    EXPECT_EQ(body->MoveTo(false, Vector3(7, 9, 7)), Vector3(7, 9, 7));
    EXPECT_EQ(body->transform()->position(), Vector3(7, 9, 7));

    ASSERT_TRUE(body->SetBoxCollider(Vector3(0, 0.5f, 0), Vector3(1, 1, 2)));
    EXPECT_TRUE(body->get_boxCollider()->isTrigger);
    EXPECT_EQ(body->get_boxCollider()->size, Vector3(1, 1, 2));

    int entered = 0, left = 0;
    body->onTriggerEnter = HandleTriggerEvent([&] { ++entered; });
    body->onTriggerExit = HandleTriggerEvent([&] { ++left; });
    engine::GameObject* user = engine::GameObject::Create("user");
    user->SetLayer(LayerUtils::UserLayer());
    engine::GameObject* monster = engine::GameObject::Create("monster");
    monster->SetLayer(LayerUtils::MonsterLayer());
    // The handlers are called directly, so the layer of the other object is the only thing that
    // decides. Since both counters only grow, a sum of zero means neither moved.
    body->OnTriggerEnter(monster->AddComponent<engine::BoxCollider>());
    body->OnTriggerExit(monster->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(entered + left, 0);
    body->OnTriggerEnter(user->AddComponent<engine::BoxCollider>());
    body->OnTriggerExit(user->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}

TEST_F(CharacterInstanceTest, PlaysAskedForBeforeTheModelReachItsClipSlotsAndFrameEndsCountSlotCycles) {
    CharacterInstance* body = actors()->GetCharacterInstance(Hero(), false);
    EXPECT_TRUE(body->PlayAnim("attack", true, 1.2f, 200.0f)) << "the clip-slot path takes it";
    body->QueueAnimation("idle");
    HandOver();
    ASSERT_NE(body->GetActorObj(), nullptr);
    auto* control = body->GetActorObj()->GetComponent<MecanimControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(body->GetCurrentAnimationName(), "attack");
    EXPECT_FLOAT_EQ(control->GetCurrentAnimation().param.fadeLength, 0.2f);
    EXPECT_FLOAT_EQ(control->GetCurrentAnimation().param.speed, 1.2f);
    ASSERT_EQ(control->GetQueue().size(), 1u);
    // Idle starts by itself once attack is over: half a second at speed 1.2 takes about 0.42
    // seconds, well within the 200 frames allowed.
    ASSERT_TRUE(frames.StepUntil([&] { return body->GetCurrentAnimationName() == "idle"; }, 200));

    // The engine animator plays slot states: the fight code's frame-end
    // question names the slot, and any other name reads as ended.
    ActorInstance* actor = body;
    const std::string slot = control->GetAnimationInfo("idle")->state->name;
    // The blend into idle has to finish first, so that the state being counted is the only one
    // playing.
    ASSERT_TRUE(frames.StepUntil([&] { return !control->get_animator()->IsInTransition(0); }, 100));
    actor->IsFrameEnd(slot);  // whatever cycles passed so far
    std::vector<int> endFrames;
    for (int frame = 1; frame <= 9; ++frame) {
        Frame(0.25f);
        if (actor->IsFrameEnd(slot)) endFrames.push_back(frame);
    }
    ASSERT_EQ(endFrames.size(), 2u);
    // How far idle has already run decides where the first end falls, so only the distance is
    // checked: one second in steps of 0.25 is four frames.
    EXPECT_EQ(endFrames[1] - endFrames[0], 4);
    EXPECT_TRUE(actor->IsFrameEnd("idle"));
    // The hash names the state that is playing, and its latest cycle has already been told, so it
    // reads as not ended. The plain clip name above matches no playing state and reads as ended.
    EXPECT_FALSE(actor->IsFrameEnd(engine::Animator::StringToHash(slot)));

    // Given back: the animator forgets its requests and the clips go back to the cache.
    actors()->RemoveInstance(body);
    EXPECT_TRUE(body->GetCurrentAnimation().param.name.empty());
    EXPECT_TRUE(ActorAnimRes::GetInstance()->IsUseless(MecanimControl::ClipResourceName("hero", "idle")));
    EXPECT_FLOAT_EQ(body->get_hitBlinkTime(), 0.0f);
}

TEST_F(CharacterInstanceTest, AnEndCallbackThatReleasesTheBodyLeavesItCleanlyPooled) {
    CharacterInstance* body = actors()->GetCharacterInstance(Hero(), false);
    HandOver();
    ASSERT_NE(body->GetActorObj(), nullptr);
    // Replacing attack ends it, so this callback runs inside the PlayAnim call below and releases
    // the body while that call is still under way.
    body->get_characterAnimator().PlayAnimation(PlayAnimationParameter(
        "attack", 0.15f, 1.0f, false, true, 0.0f,
        OnAnimationEnd([&](const std::string&, const std::string&, bool) { actors()->RemoveInstance(body); })));
    // The call still reports success, yet on return the model, the assembly and the remembered
    // play are gone. Idle must not be stored on a body that is already back in the pool.
    EXPECT_TRUE(body->PlayAnim("idle", false, 1.0f, 0.0f));
    EXPECT_EQ(body->GetActorObj(), nullptr);
    EXPECT_EQ(body->get_curAssemble(), nullptr);
    EXPECT_TRUE(body->GetCurrentAnimation().param.name.empty()) << "nothing left for its next owner";
    // These frames carry no check of their own. They let the component pool and the assembler
    // update after the release, when anything still pointing at the old model would be used.
    Frame();
    Frame();
}

}  // namespace
}  // namespace zt::testing
