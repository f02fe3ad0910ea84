/*
 * Checks how an animator plays the states of a controller: state times, cross-fades, clip
 * overrides, clip weights and clip events. A fresh Rig wires three clips into a controller and
 * puts an animator and an event receiver on one object. Most checks call Update with a chosen
 * step, so the expected times follow from step x speed / clip length, while a few step a whole
 * engine frame to bring in the time scale and the enabled flag. Events travel from a clip through
 * the animator to the receiver, which writes them down in order.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"

namespace {

using engine::AnimationClip;
using engine::Animator;

// Records the clip events the animator sends to its object.
class EventReceiver : public engine::MonoBehaviour {
public:
    std::vector<std::string> heard;
    void Awake() override {
        // The handlers outlive this loop, so name is captured by value; it points at a string
        // literal, which lives as long as the program. Arguments are read as strings, so "OnHit"
        // with "a" is recorded as "OnHit:a".
        for (const char* name : {"OnHit", "OnStep"})
            RegisterMessage(name, [this, name](const runtime::Box& arg) {
                heard.push_back(std::string(name) + ":" + arg.As<std::string>());
            });
    }
};

// Members initialise in the order they are declared, so go must stay above the two components that
// are added through it. The clip lengths of 2, 1 and 0.5 seconds are what the expected times in
// the tests are worked out from.
struct Rig {
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("idle_clip", 2.0f, true);
    std::shared_ptr<AnimationClip> run = std::make_shared<AnimationClip>("run_clip", 1.0f, true);
    std::shared_ptr<AnimationClip> attack = std::make_shared<AnimationClip>("attack_clip", 0.5f);
    std::shared_ptr<engine::RuntimeAnimatorController> controller =
        std::make_shared<engine::RuntimeAnimatorController>("hero");
    engine::GameObject* go = engine::GameObject::Create("hero");
    EventReceiver* receiver = go->AddComponent<EventReceiver>();
    Animator* animator = go->AddComponent<Animator>();

    Rig() {
        // The order of adding matters: the first state added is the one a newly assigned
        // controller starts in, and the override test finds attack at index 2.
        controller->AddState("idle", idle);
        controller->AddState("run", run);
        controller->AddState("attack", attack);
        // The event time is in seconds, not a fraction of the clip: 0.25 s of a 0.5 s clip is a
        // normalized time of 0.5.
        attack->AddEvent({0.25f, "OnHit", "a"});
        animator->SetRuntimeAnimatorController(controller);
    }
};

// One row of the model table: act is applied to a new rig, and the rest is the state expected of
// layer 0 afterwards. Times are normalized, so 1 is one full pass of the clip.
struct ModelCase {
    const char* what;
    std::function<void(Rig&)> act;
    const char* current;
    float currentTime;
    bool inTransition;
    const char* next;  // "" when none
    float nextTime;
};

TEST(AnimatorTest, Model) {
    const std::vector<ModelCase> cases = {
        {"a controller starts its first state at 0", [](Rig&) {}, "idle", 0.0f, false, "", 0.0f},
        {"time advances by dt x speed / length", [](Rig& r) { r.animator->Update(0.5f); }, "idle", 0.25f, false, "",
         0.0f},
        {"animator speed scales it",
         [](Rig& r) {
             r.animator->speed = 2.0f;
             // 0.5 s at speed 2 is 1 s of the 2 s idle clip, hence 0.5.
             r.animator->Update(0.5f);
         },
         "idle", 0.5f, false, "", 0.0f},
        {"a looping state counts laps", [](Rig& r) { r.animator->Update(5.0f); }, "idle", 2.5f, false, "", 0.0f},
        {"Play is immediate", [](Rig& r) { r.animator->Play("run"); }, "run", 0.0f, false, "", 0.0f},
        {"Play at a time", [](Rig& r) { r.animator->Play(Animator::StringToHash("run"), 0, 0.75f); }, "run", 0.75f,
         false, "", 0.0f},
        {"Play of the playing state keeps its time",
         [](Rig& r) {
             r.animator->Update(1.0f);
             // Idle is already at 1 / 2 = 0.5 here; a restart would show as 0.
             r.animator->Play("idle");
         },
         "idle", 0.5f, false, "", 0.0f},
        {"Play of an unknown state changes nothing", [](Rig& r) { r.animator->Play("fly"); }, "idle", 0.0f, false,
         "", 0.0f},
        {"a cross-fade waits for the next update", [](Rig& r) { r.animator->CrossFade("run", 0.25f); }, "idle",
         0.0f, false, "", 0.0f},
        {"Update(0) starts it without advancing",
         [](Rig& r) {
             r.animator->CrossFade("run", 0.25f);
             r.animator->Update(0.0f);
         },
         "idle", 0.0f, true, "run", 0.0f},
        {"during the fade both states advance",
         [](Rig& r) {
             r.animator->CrossFade("run", 0.25f);  // 0.25 x 2 s of idle = 0.5 s
             r.animator->Update(0.0f);
             // The 0.25 s step is a different share of each clip: 0.25 / 2 = 0.125 for idle and
             // 0.25 / 1 = 0.25 for run. Half of the fade is still to come, so idle stays current.
             r.animator->Update(0.25f);
         },
         "idle", 0.125f, true, "run", 0.25f},
        {"the fade lasts d x the source length",
         [](Rig& r) {
             r.animator->CrossFade("run", 0.25f);
             r.animator->Update(0.0f);
             // The step uses up the whole 0.5 s fade, so run becomes current and keeps the time it
             // gathered while fading in, 0.5 / 1.
             r.animator->Update(0.5f);
         },
         "run", 0.5f, false, "", 0.0f},
        {"a fixed-time fade lasts its seconds",
         [](Rig& r) {
             r.animator->CrossFadeInFixedTime("run", 0.1f);
             r.animator->Update(0.0f);
             r.animator->Update(0.1f);
         },
         "run", 0.1f, false, "", 0.0f},
        {"Play ends a fade",
         [](Rig& r) {
             r.animator->CrossFade("run", 0.5f);
             r.animator->Update(0.0f);
             r.animator->Play("attack");
         },
         "attack", 0.0f, false, "", 0.0f},
        {"a controller assigned again restarts at its first state",
         [](Rig& r) {
             r.animator->Play("run");
             r.animator->Update(0.3f);
             // Even the same controller object counts as a new assignment, so run and its progress
             // are dropped.
             r.animator->SetRuntimeAnimatorController(r.controller);
         },
         "idle", 0.0f, false, "", 0.0f},
        {"a clip that does not loop goes on past 1",
         [](Rig& r) {
             r.animator->Play("attack");
             r.animator->Update(1.0f);
         },
         "attack", 2.0f, false, "", 0.0f},
        {"the frame advances on scaled time",
         [](Rig&) {
             engine::Time::SetTimeScale(0.5f);
             // A 0.2 s frame at scale 0.5 gives 0.1 s of game time, and 0.1 / 2 = 0.05.
             zt::testing::FrameStepper().Step(0.2f);
         },
         "idle", 0.05f, false, "", 0.0f},
        {"an object made inactive starts over",
         [](Rig& r) {
             r.animator->Play("run", 0, 0.5f);
             // Going inactive discards both the state and its time: the rig comes back in idle at
             // 0, not in run at 0.5.
             r.go->SetActive(false);
             r.go->SetActive(true);
         },
         "idle", 0.0f, false, "", 0.0f},
        {"a disabled animator does not advance with the frame",
         [](Rig& r) {
             r.animator->SetEnabled(false);
             zt::testing::FrameStepper().Step(0.2f);
         },
         "idle", 0.0f, false, "", 0.0f},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the rig is built, since it clears process-wide state. One row sets the
        // time scale to 0.5, which must not reach the rows after it.
        zt::testing::ResetProcessState();
        Rig rig;
        c.act(rig);
        const auto current = rig.animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(current.IsName(c.current));
        // A state answers to its short name and also to its path, which has the layer name in
        // front.
        EXPECT_TRUE(current.IsName(std::string("Base Layer.") + c.current));
        EXPECT_NEAR(current.normalizedTime, c.currentTime, 1e-5f);
        EXPECT_EQ(rig.animator->IsInTransition(0), c.inTransition);
        const auto next = rig.animator->GetNextAnimatorStateInfo(0);
        // An empty next name has the terminator as its first character, so such rows take the else
        // branch, where a path hash of 0 means no next state.
        if (*c.next) {
            EXPECT_TRUE(next.IsName(c.next));
            EXPECT_NEAR(next.normalizedTime, c.nextTime, 1e-5f);
        } else {
            EXPECT_EQ(next.fullPathHash, 0);
        }
    }
}

// Hashes depend on the characters and their case, not on the pointer passed in. The empty name
// hashes to 0, the same value that stands for "no state" in the state info.
TEST(AnimatorTest, StatesAndHashes) {
    Rig rig;
    EXPECT_EQ(Animator::StringToHash("idle"), Animator::StringToHash(std::string("id") + "le"));
    EXPECT_NE(Animator::StringToHash("idle"), Animator::StringToHash("Idle"));
    EXPECT_EQ(Animator::StringToHash(""), 0);
    EXPECT_TRUE(rig.animator->HasState(0, Animator::StringToHash("run")));
    EXPECT_TRUE(rig.animator->HasState(0, Animator::StringToHash("Base Layer.run")));
    EXPECT_FALSE(rig.animator->HasState(0, Animator::StringToHash("fly")));
    EXPECT_FALSE(rig.animator->HasState(1, Animator::StringToHash("run")));
    const auto info = rig.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.loop);
    // Without a controller there is nothing to report or play.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<Animator>();
    bare->Play("idle");
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
}

TEST(AnimatorTest, OverrideControllerReplacesAStatesClip) {
    Rig rig;
    auto swordAttack = std::make_shared<AnimationClip>("sword_attack", 2.0f);
    auto overrides = std::make_shared<engine::AnimatorOverrideController>(rig.controller);
    // Overrides are keyed by the name of the original clip, "attack_clip", not by the state name
    // "attack".
    overrides->Set("attack_clip", swordAttack);
    rig.animator->SetRuntimeAnimatorController(overrides);
    rig.animator->Play("attack");
    // One second of the 2 s replacement is 0.5; the original 0.5 s clip would have reached 2.0.
    rig.animator->Update(1.0f);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(overrides->animationClips(),
              (std::vector<engine::AnimationClipPtr>{rig.idle, rig.run, swordAttack}));
    // A null clip takes the override away, so the third state falls back to the clip of the base
    // controller.
    overrides->Set("attack_clip", nullptr);
    EXPECT_EQ(overrides->ClipOf(overrides->states()[2]), rig.attack);
}

TEST(AnimatorTest, CurrentClipInfoNamesTheCurrentStatesClipFadingOutOverACrossFade) {
    Rig rig;
    auto clips = [&] { return rig.animator->GetCurrentAnimatorClipInfo(0); };
    ASSERT_EQ(clips().size(), 1u);
    EXPECT_EQ(clips()[0].clip, rig.idle);
    EXPECT_FLOAT_EQ(clips()[0].weight, 1.0f);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorClipInfo(1).empty());
    rig.animator->Play("run");
    rig.animator->CrossFadeInFixedTime("attack", 0.4f);
    // This single update both starts the fade and advances it: 0.1 of 0.4 s has passed, leaving
    // the source a weight of 1 - 0.25 = 0.75.
    rig.animator->Update(0.1f);
    ASSERT_EQ(clips().size(), 1u);
    EXPECT_EQ(clips()[0].clip, rig.run) << "the source stays current during the fade";
    EXPECT_NEAR(clips()[0].weight, 0.75f, 1e-5f);
    // The fade time now totals 0.5 s, past its 0.4 s, so attack takes over at full weight.
    rig.animator->Update(0.4f);
    ASSERT_EQ(clips().size(), 1u);
    EXPECT_EQ(clips()[0].clip, rig.attack);
    EXPECT_FLOAT_EQ(clips()[0].weight, 1.0f);
    auto* bare = engine::GameObject::Create("bare")->AddComponent<Animator>();
    EXPECT_TRUE(bare->GetCurrentAnimatorClipInfo(0).empty());
}

TEST(AnimatorTest, ClipEventsFireWhenCrossed) {
    Rig rig;
    rig.run->AddEvent({0.0f, "OnStep", "left"});
    rig.run->AddEvent({0.5f, "OnStep", "right"});
    rig.animator->Play("attack");
    rig.animator->Update(0.2f);  // 0.4: before the hit
    EXPECT_TRUE(rig.receiver->heard.empty());
    rig.animator->Update(0.1f);  // 0.6: crossed it
    rig.animator->Update(1.0f);  // a clip that does not loop fires once
    EXPECT_EQ(rig.receiver->heard, (std::vector<std::string>{"OnHit:a"}));

    rig.receiver->heard.clear();
    rig.animator->Play("run");
    rig.animator->Update(0.0f);   // nothing is played by a zero step
    rig.animator->Update(1.25f);  // the start, the middle, the next lap's start
    EXPECT_EQ(rig.receiver->heard, (std::vector<std::string>{"OnStep:left", "OnStep:right", "OnStep:left"}));

    // A receiver may change the events being delivered, or end the animator.
    rig.receiver->heard.clear();
    // Run stands at 1.25, so the next update crosses the event at 1.5 first. The handler then
    // empties the event list and destroys the animator while that update is still on the stack, so
    // delivery must not go on using either of them.
    rig.receiver->RegisterMessage("OnStep", [&rig](const runtime::Box&) {
        rig.run->SetEvents({});
        engine::Object::DestroyImmediate(rig.animator);
    });
    rig.animator->Update(1.0f);
    EXPECT_EQ(rig.go->GetComponent<Animator>(), nullptr);
    // The old pointer dangles after the destruction, so the rig gets a new animator, which needs
    // its controller assigned again.
    rig.animator = rig.go->AddComponent<Animator>();
    rig.animator->SetRuntimeAnimatorController(rig.controller);
    rig.animator->Play("run");

    // The clip is shared: emptying its events silences every user at once.
    rig.receiver->heard.clear();
    rig.run->SetEvents({});
    rig.animator->Update(1.0f);
    EXPECT_TRUE(rig.receiver->heard.empty());
}

}  // namespace
