/*
 * Drives a CharacterAnimator over its two ways of playing: through a MecanimControl handed to
 * InitAnimator, and with a null control, where the model's own Animator plays controller states by
 * name. The tests issue plays, queues and event bindings before or after a model is bound, then
 * read the result back from the control, the Animator or the clip. Time moves only when the
 * FrameStepper is stepped, so cycle ends and clip events fall on known frames. InitAnimator is the
 * turning point in each test: it hands over remembered requests and takes the listener off the
 * model being left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "shell/ZtGame.h"
#include "testing/ClipFixture.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/CharacterAnimator.h"

namespace zt::testing {
namespace {

class CharacterAnimatorTest : public DataRootTest {
protected:
    // The game component is switched off before it becomes the shared instance, and TearDown
    // clears that instance so the pointer does not outlast the test.
    void SetUp() override {
        auto* game = engine::GameObject::Create("game")->AddComponent<ZtGame>();
        game->SetEnabled(false);
        ZtGame::SetInstance(game);
        WriteActorBaseController();
    }
    void TearDown() override { ZtGame::SetInstance(nullptr); }

    // A model played through its own controller's named states.
    engine::GameObject* AnimatorModel() {
        // A second call builds a new controller and a new run clip but reuses the same idle clip,
        // so events put on idle_clip are seen by both models.
        auto controller = std::make_shared<engine::RuntimeAnimatorController>("npc");
        controller->AddState("idle", idleClip);
        controller->AddState("run", MakeClip({"run_clip", 0.5f, true}));
        engine::GameObject* model = engine::GameObject::Create("npc");
        model->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
        return model;
    }

    // Kept as a member so a test can count the events on the very clip object the controller
    // plays.
    engine::AnimationClipPtr idleClip = MakeClip({"idle_clip", 1.0f, true});
    FrameStepper frames;
};

TEST_F(CharacterAnimatorTest, RequestsMadeBeforeTheModelReachTheControlInOrderOnceBound) {
    for (const char* name : {"attack", "a", "b", "c"}) HoldClip("hero", {name, 1.0f});
    CharacterAnimator animator;
    // The fade is passed in milliseconds and kept in seconds: 200 here reads back as a fadeLength
    // of 0.2 below. The speed of 1.2 ends up on both the control and the engine animator.
    animator.PlayAnimation("attack", false, 1.2f, 200.0f);
    for (const char* name : {"a", "b", "c"}) animator.QueueAnimation(name);
    EXPECT_EQ(animator.GetCurrentAnimation().param.name, "attack");

    engine::GameObject* model = engine::GameObject::Create("model");
    model->AddComponent<engine::Animator>();
    auto* control = model->AddComponent<MecanimControl>();
    control->Init("hero", model);
    animator.InitAnimator(model, control);

    const CurrentAnimation current = control->GetCurrentAnimation();
    // A fatal check, because info is dereferenced on the next line.
    ASSERT_NE(current.info, nullptr);
    EXPECT_EQ(current.info->name, "attack");
    EXPECT_FLOAT_EQ(current.param.fadeLength, 0.2f);
    EXPECT_FLOAT_EQ(current.param.speed, 1.2f);
    EXPECT_FLOAT_EQ(model->GetComponent<engine::Animator>()->speed, 1.2f);
    std::vector<std::string> queued;
    for (const auto& q : control->GetQueue()) queued.push_back(q.name);
    EXPECT_EQ(queued, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(animator.get_animator()->cullingMode, engine::AnimatorCullingMode::CullUpdateTransforms);

    // Rebinding to a new model resumes the remembered play; the queue went to the old one.
    engine::GameObject* changed = engine::GameObject::Create("changed");
    changed->AddComponent<engine::Animator>();
    auto* next = changed->AddComponent<MecanimControl>();
    next->Init("hero", changed);
    animator.InitAnimator(changed, next);
    EXPECT_EQ(*next->GetCurrentAnimationName(), "attack");
    EXPECT_TRUE(next->GetQueue().empty());
}

TEST_F(CharacterAnimatorTest, FrameEndIsToldOncePerCycleOfTheNamedState) {
    engine::GameObject* model = AnimatorModel();
    CharacterAnimator animator;
    // With a null control there are no clip slots, so PlayAnim and IsFrameEnd work on the
    // Animator's own states. The cast gives the null its pointer type.
    animator.InitAnimator(model, static_cast<MecanimControl*>(nullptr));
    ASSERT_TRUE(animator.PlayAnim("idle", false, 1.0f, 0.0f));
    std::vector<int> endFrames;
    // Frames 4, 8 and 12 land on exactly 1, 2 and 3 seconds, and each end is told one frame later.
    // Stopping at frame 14, or 3.5 seconds, leaves the fourth cycle unfinished, so the question
    // asked after the loop reads false.
    for (int frame = 1; frame <= 14; ++frame) {
        frames.Step(0.25f);
        if (animator.IsFrameEnd("idle")) endFrames.push_back(frame);
    }
    // 1 s cycles in quarter-second frames: the frame after each completed cycle.
    EXPECT_EQ(endFrames, (std::vector<int>{5, 9, 13}));
    EXPECT_TRUE(animator.IsFrameEnd("run"));  // another state plays
    EXPECT_FALSE(animator.IsFrameEnd("idle"));

    // By hash, as the displays ask it.
    EXPECT_TRUE(animator.IsFrameEnd(engine::Animator::StringToHash("run")));
    EXPECT_FALSE(animator.IsFrameEnd(engine::Animator::StringToHash("idle")));

    // A name the controller lacks plays nothing and only resets the count.
    EXPECT_FALSE(animator.PlayAnim("fly", true, 2.0f, 100.0f));
    // The 2.0 asked for with the unknown name is not applied; the animator keeps the speed of the
    // play before it.
    EXPECT_FLOAT_EQ(animator.get_animator()->speed, 1.0f);
    // No frame has passed since this question read false. It is true now because the count of told
    // cycles went back to zero while idle still has three whole cycles behind it.
    EXPECT_TRUE(animator.IsFrameEnd("idle"));

    CharacterAnimator unbound;
    // Without a model the state reads as ended, so a caller waiting for the end is not held up,
    // while the play itself reports failure.
    EXPECT_TRUE(unbound.IsFrameEnd("idle"));
    EXPECT_FALSE(unbound.PlayAnim("idle", false, 1.0f, 0.0f));
}

TEST_F(CharacterAnimatorTest, TheAnimatorPathPutsEventsOnlyOnBareClipsAndNotifiesByName) {
    engine::GameObject* model = AnimatorModel();
    CharacterAnimator animator;
    animator.InitAnimator(model, static_cast<MecanimControl*>(nullptr));
    // Clearing on a bound model without a receiver adds one, with nothing bound to it.
    animator.ClearAniEvent();
    CharacterAniEvent* receiver = model->GetComponent<CharacterAniEvent>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_FALSE(receiver->AnimationEventNotify);

    std::vector<std::string> heard;
    animator.BindAnimEventNotify(CharacterAniEvent::Notify([&](const std::string& clip) { heard.push_back(clip); }));
    // Events are laid from 0.25 in steps of 0.5, giving 0.25 and 0.75. The next would be 1.25,
    // past the end of the one-second clip, so there are two.
    animator.RegisterAnimEvent("idle_clip", 0.25f, 0.5f);
    ASSERT_EQ(idleClip->events().size(), 2u);
    animator.RegisterAnimEvent("idle_clip", 0.1f, 0.0f);  // has events already: left alone
    EXPECT_EQ(idleClip->events().size(), 2u);
    ASSERT_TRUE(animator.PlayAnim("idle", false, 1.0f, 0.0f));
    // 0.9 seconds passes both events and stops before the loop would raise the first again. The
    // listener hears the clip's name, not the state's name "idle".
    frames.Run(0.9f);
    EXPECT_EQ(heard, (std::vector<std::string>{"idle_clip", "idle_clip"}));

    // A step too small to move the time on ends after one event.
    animator.RegisterAnimEvent("run_clip", 0.1f, 1e-30f);
    const auto clips = animator.get_animator()->runtimeAnimatorController()->animationClips();
    ASSERT_EQ(clips.size(), 2u);
    // Index 1 is run_clip, since the controller was given idle first and run second.
    EXPECT_EQ(clips[1]->events().size(), 1u);
}

TEST_F(CharacterAnimatorTest, AModelLetGoKeepsNoListenerOfOursWhileOneThatComesBackKeepsIt) {
    using Notify = CharacterAnimator::AnimationEventNotify;
    std::vector<std::string> heard;
    // Kept as a value because later checks compare the field on a control or receiver with this
    // very listener.
    const Notify ours([&](const std::string& clip) { heard.push_back(clip); });
    auto slotModel = [](const char* name) {
        engine::GameObject* model = engine::GameObject::Create(name);
        model->AddComponent<engine::Animator>();
        return model->AddComponent<MecanimControl>();
    };

    // The clip-slot path: the listener lives on the model's control.
    MecanimControl* first = slotModel("first");
    MecanimControl* second = slotModel("second");
    CharacterAnimator animator;
    animator.InitAnimator(first->gameObject(), first);
    animator.BindAnimationEventNotify(ours);
    animator.InitAnimator(first->gameObject(), first);
    EXPECT_EQ(first->AnimationEventNotify, ours) << "the same model back from its cache";
    animator.InitAnimator(second->gameObject(), second);
    EXPECT_FALSE(first->AnimationEventNotify) << "the model let go";
    const Notify theirs([](const std::string&) {});
    second->AnimationEventNotify = theirs;
    // Clear takes off only the listener the animator bound itself. The field now holds another
    // one, so it must stay.
    animator.Clear();
    EXPECT_EQ(second->AnimationEventNotify, theirs) << "bound by another since";
    // Raised on the released model to show that its events no longer reach the old listener.
    first->AniEventNotify("idle_clip");
    EXPECT_TRUE(heard.empty());

    // The animator path: the listener lives on a receiver added to the model.
    engine::GameObject* npc = AnimatorModel();
    engine::GameObject* other = AnimatorModel();
    animator.InitAnimator(npc, static_cast<MecanimControl*>(nullptr));
    animator.BindAnimEventNotify(ours);
    animator.InitAnimator(other, static_cast<MecanimControl*>(nullptr));
    EXPECT_FALSE(npc->GetComponent<CharacterAniEvent>()->AnimationEventNotify);
    // The receiver belongs to the model, so this bind puts one on the second model; the first
    // model's receiver stays there, emptied.
    animator.BindAnimEventNotify(ours);
    CharacterAniEvent* receiver = other->GetComponent<CharacterAniEvent>();
    ASSERT_NE(receiver, nullptr) << "bound on the model it plays now";
    EXPECT_EQ(receiver->AnimationEventNotify, ours);
    animator.Clear();
    EXPECT_FALSE(receiver->AnimationEventNotify) << "the body given back";
}

}  // namespace
}  // namespace zt::testing
