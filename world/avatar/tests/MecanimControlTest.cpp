/*
 * Drives the clip-slot control through a real animator, frame by frame, and compares what the
 * animator shows with what callers are told. Each test holds clips in the animation cache, or
 * keeps their loads open, then builds a model, plays or queues clips and steps time. End callbacks
 * are collected in the fixture's list, whose order and content show whether a play was replaced or
 * ran out. The tests cover slot reuse, fades, play times, the queue, clip events, refused names,
 * pausing and release.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "shell/ZtGame.h"
#include "testing/ClipFixture.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/ManualResourceLoads.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/MecanimControl.h"

namespace zt::testing {
namespace {

// One end callback as the caller heard it: completed is false when another play replaced the clip
// and true when it ran to its end. The defaulted equality lets a test compare whole lists, so an
// extra or repeated call fails too.
struct EndCall {
    std::string clip;
    bool completed;
    bool operator==(const EndCall&) const = default;
};

// Models with the clip-slot control bound to the shared base controller;
// clips of "hero" are held by the animation cache unless a test loads them.
class MecanimControlTest : public DataRootTest {
protected:
    void SetUp() override {
        auto* game = engine::GameObject::Create("game")->AddComponent<ZtGame>();
        game->SetEnabled(false);  // no start-up, but coroutines still run on it
        ZtGame::SetInstance(game);
        // Written before any test builds a model, because the controls are bound to this
        // controller.
        WriteActorBaseController();
    }
    void TearDown() override { ZtGame::SetInstance(nullptr); }

    // The animator is added before Init binds the control to the model. The name passed in selects
    // the set of clips the model plays from.
    MecanimControl* NewModel(const std::string& animContrName = "hero") {
        engine::GameObject* model = engine::GameObject::Create("model");
        model->AddComponent<engine::Animator>();
        auto* control = model->AddComponent<MecanimControl>();
        control->Init(animContrName, model);
        return control;
    }
    // With the defaults there is no play time: a looping clip goes on without end and a one-shot
    // ends after its own length. A test passes clearQueue as false when queued clips must survive
    // the new play.
    static PlayAnimationParameter Play(const std::string& name, OnAnimationEnd onEnd = nullptr, float playTime = 0.0f,
                                       float speed = 1.0f, float fade = 0.15f, bool clearQueue = true) {
        return PlayAnimationParameter(name, fade, speed, false, clearQueue, playTime, std::move(onEnd));
    }
    static QueueAnimationParameter Queue(const std::string& name, bool merge = true, float fade = 0.15f) {
        return QueueAnimationParameter(name, fade, 1.0f, merge, 0.0f, nullptr);
    }
    // The callback writes into the fixture, so several plays and models can share one list and the
    // order of their endings is kept.
    OnAnimationEnd Recorder() {
        return OnAnimationEnd([this](const std::string&, const std::string& clip, bool completed) {
            ends.push_back({clip, completed});
        });
    }
    // The animator plays the slot that holds the clip.
    static bool Shows(MecanimControl* control, const std::string& clip) {
        // The animator knows slots, not clips, so the check goes through the slot's state name. A
        // clip that was never asked for, or that has lost its slot, counts as not shown.
        auto info = control->GetAnimationInfo(clip);
        return info && info->state && control->get_animator()->GetCurrentAnimatorStateInfo(0).IsName(info->state->name);
    }
    static std::vector<std::string> QueuedNames(MecanimControl* control) {
        std::vector<std::string> names;
        for (const auto& q : control->GetQueue()) names.push_back(q.name);
        return names;
    }

    FrameStepper frames;
    std::vector<EndCall> ends;
};

// Fifteen clips fill fifteen slots, so one more has to evict a clip. The choice goes by the last
// play, not by the first: clip0 is played again to move it out of danger.
TEST_F(MecanimControlTest, TheSixteenthClipTakesTheSlotOfTheLeastRecentlyPlayedOne) {
    std::vector<engine::AnimationClipPtr> clips;
    for (int i = 0; i < 16; ++i) clips.push_back(HoldClip("hero", {"clip" + std::to_string(i), 1.0f, true}));
    MecanimControl* control = NewModel();
    for (int i = 0; i < 15; ++i) {
        control->PlayAnimation(Play("clip" + std::to_string(i)));
        // A frame between plays gives each clip its own place in the order of use.
        frames.Step();
    }
    std::set<int> slots;
    // The set drops repeated indices, so a size of 15 proves that no two clips share a slot.
    for (int i = 0; i < 15; ++i) slots.insert(control->GetAnimationInfo("clip" + std::to_string(i))->state->index);
    EXPECT_EQ(slots.size(), 15u);

    control->PlayAnimation(Play("clip0"));  // clip1 is now the least recently played
    frames.Step();
    // Read before clip15 is played, because clip1 has no state to ask afterwards.
    const int freed = control->GetAnimationInfo("clip1")->state->index;
    control->PlayAnimation(Play("clip15"));
    EXPECT_FALSE(control->GetAnimationInfo("clip1")->state);
    ASSERT_TRUE(control->GetAnimationInfo("clip15")->state);
    EXPECT_EQ(control->GetAnimationInfo("clip15")->state->index, freed);
    // Taking a slot means overriding the clip behind that slot's state; the state itself keeps its
    // name.
    EXPECT_EQ(control->get_overrideController()->Get(State(freed).name), clips[15]);
    // During a transition the current state is still the one being left, so the check of what is
    // shown waits for the fade to finish.
    ASSERT_TRUE(frames.StepUntil([&] { return !control->get_animator()->IsInTransition(0); }, 100));
    EXPECT_TRUE(Shows(control, "clip15"));

    // The clip that lost its slot takes the next oldest one when played again.
    const int next = control->GetAnimationInfo("clip2")->state->index;
    // clip2 is the oldest now, since clip0 was replayed and clip1 is out.
    control->PlayAnimation(Play("clip1"));
    EXPECT_EQ(control->GetAnimationInfo("clip1")->state->index, next);
    EXPECT_FALSE(control->GetAnimationInfo("clip2")->state);
}

// The fade in seconds becomes a share of the clip being left: seconds times speed divided by
// length, at most 1. For example 0.15 × 2 / 2 is 0.15, and 0.15 × 1 / 0.1 is 1.5, which becomes 1.
// The animator multiplies that share by the length again, so the second case takes 0.30 s.
TEST_F(MecanimControlTest, TheFadeIsNormalizedByTheClipBeingLeft) {
    HoldClip("hero", {"long", 2.0f, true});
    HoldClip("hero", {"short", 0.1f, true});
    HoldClip("hero", {"next", 1.0f, true});
    struct Case {
        const char* what;
        const char* leaving;
        float leavingSpeed;
        float fadeSeconds;  // what the animator then takes: the normalized fade × the left clip's length
    };
    const std::vector<Case> cases = {
        {"0.15 s on a 2 s clip at speed 1 is 0.075", "long", 1.0f, 0.15f},
        {"the same at speed 2 is 0.15", "long", 2.0f, 0.30f},
        {"a fade longer than the clip is clamped to 1", "short", 1.0f, 0.10f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MecanimControl* control = NewModel();
        control->PlayAnimation(Play(c.leaving, nullptr, 0.0f, c.leavingSpeed));
        frames.Step();
        control->PlayAnimation(Play("next"));
        engine::Animator* animator = control->get_animator();
        ASSERT_TRUE(animator->IsInTransition(0));
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName(control->GetAnimationInfo("next")->state->name));
        // Two updates enclose the expected end: for 0.15 s the fade must still run at 0.145 s and
        // be over at 0.155 s.
        animator->Update(c.fadeSeconds - 0.005f);
        EXPECT_TRUE(animator->IsInTransition(0));
        animator->Update(0.01f);
        EXPECT_FALSE(animator->IsInTransition(0));
        EXPECT_TRUE(Shows(control, "next"));
    }
}

// A play time of 2.5 s on a clip of 1 s gives two full runs and half of a third, so two restarts
// are seen and the end comes near normalized time 0.5.
TEST_F(MecanimControlTest, APlayTimeRunsAOneShotClipAgainUntilItIsUsedUp) {
    HoldClip("hero", {"swing", 1.0f, false});
    MecanimControl* control = NewModel();
    const float start = engine::Time::time();
    control->PlayAnimation(Play("swing", Recorder(), 2.5f));
    int restarts = 0;
    float last = 0.0f, endedAt = 0.0f, endedTime = 0.0f;
    ASSERT_TRUE(frames.StepUntil(
        [&] {
            const float t = control->get_animator()->GetCurrentAnimatorStateInfo(0).normalizedTime;
            // A one-shot clip does not wrap by itself, so a falling normalized time can only be a
            // restart.
            if (t < last) ++restarts;
            last = t;
            if (ends.empty()) return false;
            endedAt = engine::Time::time() - start;
            endedTime = t;
            return true;
        },
        200, 0.05f));
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(ends, (std::vector<EndCall>{{"swing", true}}));
    // Frames are 0.05 s long, so the end may be noticed about two frames off; the bounds on the
    // normalized time below leave similar room.
    EXPECT_NEAR(endedAt, 2.5f, 0.11f);
    EXPECT_GE(endedTime, 0.49f);
    EXPECT_LT(endedTime, 0.62f);
}

TEST_F(MecanimControlTest, EndCallbacksTellAReplacementFromAnEndAndCanPlayBeforeTheQueueMoves) {
    HoldClip("hero", {"idle", 1.0f, true});
    HoldClip("hero", {"swing", 0.5f, false});
    HoldClip("hero", {"jump", 0.5f, false});
    MecanimControl* control = NewModel();

    // A looping clip without a play time never ends; the queue waits behind it.
    control->PlayAnimation(Play("idle", Recorder()));
    control->QueueAnimation(Queue("swing"));
    // Five seconds are five rounds of the one-second loop, enough to show that finishing a round
    // does not count as an end.
    frames.Run(5.0f);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(QueuedNames(control), std::vector<std::string>{"swing"});
    EXPECT_TRUE(Shows(control, "idle"));

    // Replaced: told false; a clip playing on to its end: told true, once.
    control->PlayAnimation(Play("swing", Recorder()));
    // The replaced clip's callback has already run when the play call returns; no frame was
    // stepped in between.
    EXPECT_EQ(ends, (std::vector<EndCall>{{"idle", false}}));
    ASSERT_TRUE(frames.StepUntil([&] { return ends.size() == 2; }, 100));
    EXPECT_EQ(ends.back(), (EndCall{"swing", true}));
    // More frames after the end show that a finished one-shot is not reported again.
    frames.StepFrames(5);
    EXPECT_EQ(ends.size(), 2u);

    // An end callback that plays keeps the queue where it is for that frame.
    ends.clear();
    control->PlayAnimation(Play("swing", OnAnimationEnd([&](const std::string&, const std::string&, bool) {
        // The last argument keeps the queue, otherwise this play would throw away the idle that is
        // waiting.
        control->PlayAnimation(Play("jump", Recorder(), 0.0f, 1.0f, 0.15f, false));
    })));
    // Queued after the play, because a play with the default arguments clears the queue.
    control->QueueAnimation(Queue("idle"));
    ASSERT_TRUE(frames.StepUntil([&] { return *control->GetCurrentAnimationName() == "jump"; }, 100));
    EXPECT_EQ(QueuedNames(control), std::vector<std::string>{"idle"});
    // The callback of jump only records, so this time the end does move the queue on to idle.
    ASSERT_TRUE(frames.StepUntil([&] { return *control->GetCurrentAnimationName() == "idle"; }, 100));
    EXPECT_EQ(ends, (std::vector<EndCall>{{"jump", true}}));
    EXPECT_TRUE(control->GetQueue().empty());

    // A callback that releases the model mid-play leaves it cleanly unbound.
    control->PlayAnimation(Play("swing", OnAnimationEnd([&](const std::string&, const std::string&, bool) {
        control->Clear();
    })));
    // Playing jump replaces swing, whose callback clears the control while this call is still
    // running. The control must notice that and not go on to start jump, hence no current name.
    control->PlayAnimation(Play("jump"));
    EXPECT_EQ(control->GetCurrentAnimationName(), nullptr);
    frames.StepFrames(3);
}

TEST_F(MecanimControlTest, TheQueueMergesTheSameLastNameAndHoldsSixteen) {
    HoldClip("hero", {"idle", 1.0f, true});
    for (const char* name : {"a", "b"}) HoldClip("hero", {name, 0.5f});
    // The errors field is the number of log lines about a full queue that the case must produce.
    struct Case {
        const char* what;
        std::function<void(MecanimControl*)> queue;
        std::vector<std::string> expected;
        int errors;
    };
    const std::vector<Case> cases = {
        {"the same name as the last merges",
         [](MecanimControl* c) {
             c->QueueAnimation(Queue("a"));
             c->QueueAnimation(Queue("b"));
             c->QueueAnimation(Queue("b", true, 0.4f));
         },
         {"a", "b"}, 0},
        {"without merging it is added", [](MecanimControl* c) {
             c->QueueAnimation(Queue("a"));
             c->QueueAnimation(Queue("a", false));
         },
         {"a", "a"}, 0},
        {"past sixteen entries a request is dropped",
         [](MecanimControl* c) {
             // Twenty requests alternate a and b without merging: sixteen are kept and four
             // dropped, each with its own log line.
             for (int i = 0; i < 20; ++i) c->QueueAnimation(Queue(i % 2 ? "b" : "a", false));
         },
         {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MecanimControl* control = NewModel();
        // A looping clip without a play time does not end, so the queue stays still while it is
        // examined.
        control->PlayAnimation(Play("idle"));
        LogRecorder log;
        c.queue(control);
        EXPECT_EQ(QueuedNames(control), c.expected);
        EXPECT_EQ(log.Errors("queue is full"), c.errors);
    }
    MecanimControl* control = NewModel();
    control->PlayAnimation(Play("idle"));
    control->QueueAnimation(Queue("a"));
    // A merge leaves one entry but takes over the newer request's settings: the fade is 0.4 and no
    // longer 0.15.
    control->QueueAnimation(Queue("a", true, 0.4f));
    EXPECT_FLOAT_EQ(control->GetQueue().back().fadeLength, 0.4f);

    // With nothing playing a queued animation starts at once.
    MecanimControl* fresh = NewModel();
    fresh->QueueAnimation(Queue("a"));
    EXPECT_EQ(*fresh->GetCurrentAnimationName(), "a");
    EXPECT_TRUE(fresh->GetQueue().empty());
}

TEST_F(MecanimControlTest, APlayAskedForWhileItsClipLoadsStartsOnArrivalAndEndsOnce) {
    ManualResourceLoads loads;
    MecanimControl* control = NewModel();
    bool allLoaded = false;
    control->PlayAnimation(Play("run", Recorder()));
    control->SetAllAnimationLoadedCallback(MecanimControl::Action([&] { allLoaded = true; }));
    // The clip counts as playing from the request on, even though nothing has arrived for the
    // animator to show.
    EXPECT_TRUE(control->IsPlaying("run", 0));
    EXPECT_FALSE(control->IsAllAnimationLoaded());
    frames.StepFrames(3);
    EXPECT_FALSE(allLoaded);
    EXPECT_TRUE(ends.empty());

    // The load is answered by hand, so the three frames before it are certain to have run without
    // the clip.
    ASSERT_TRUE(ManualResourceLoads::Complete(ClipLoadPath("hero", "run"), MakeClip({"run", 0.5f})));
    ASSERT_TRUE(frames.StepUntil([&] { return allLoaded; }, 100));
    EXPECT_TRUE(Shows(control, "run"));
    // The play goes on: its caller hears of it only at its end.
    EXPECT_TRUE(ends.empty());
    ASSERT_TRUE(frames.StepUntil([&] { return !ends.empty(); }, 100));
    frames.StepFrames(3);
    EXPECT_EQ(ends, (std::vector<EndCall>{{"run", true}}));
    // The play and the wait for all clips together cause a single request.
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), 1);
}

TEST_F(MecanimControlTest, EventsGoOnSharedClipsAndReachTheNotifyByName) {
    HoldClip("hero", {"idle", 1.0f, true});
    // The test keeps the shared clip itself, so it can read and change the same events that the
    // models see.
    engine::AnimationClipPtr hit = HoldClip("hero", {"hit", 1.0f, false, {{0.9f, "OnOldEvent", "x"}}});
    MecanimControl* control = NewModel();
    std::vector<std::string> heard;
    control->AnimationEventNotify = MecanimControl::AnimationEventNotifyHandler(
        [&](const std::string& clip) { heard.push_back(clip); });

    // The registration gives a start and a step: events at 0.2, 0.5 and 0.8 fit into the
    // one-second clip, while 1.1 would lie past its end.
    control->RegisterAniEvent("hit", 0.2f, 0.3f);
    control->PlayAnimation(Play("hit"));
    std::vector<float> times;
    for (const auto& e : hit->events()) times.push_back(e.time);
    // The clip's own events are not replaced while it has any: only a bare clip takes new ones.
    EXPECT_EQ(times, std::vector<float>{0.9f});

    hit->SetEvents({});
    // The control already holds the clip, so the registration takes effect at once, without
    // another play.
    control->RegisterAniEvent("hit", 0.2f, 0.3f);
    times.clear();
    for (const auto& e : hit->events()) times.push_back(e.time);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_FLOAT_EQ(times[1], 0.5f);
    // Runs past the end of the clip, so all three events have fired; each passes the clip's name.
    frames.Run(1.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"hit", "hit", "hit"}));

    // Clips are shared: another model preparing the clip without its own
    // registration takes the events off for every model.
    MecanimControl* other = NewModel();
    other->PlayAnimation(Play("idle"));
    // Loading alone prepares the clip; this model does not have to play it.
    other->LoadAnimation("hit");
    EXPECT_TRUE(hit->events().empty());

    // A registration of 0 and 0 strips the clip when it is next prepared.
    control->RegisterAniEvent("hit", 0.2f, 0.3f);
    EXPECT_EQ(hit->events().size(), 3u);
    control->RegisterAniEvent("hit", 0.0f, 0.0f);
    EXPECT_TRUE(hit->events().empty());

    // A step too small to move the time on from configuration ends after one event.
    control->RegisterAniEvent("hit", 0.1f, 1e-30f);
    // In float 0.1 plus 1e-30 is still 0.1, so stepping on until the clip's end would not finish.
    EXPECT_EQ(hit->events().size(), 1u);
}

TEST_F(MecanimControlTest, ClipNamesThatLeaveTheClipFolderLoadNothingAndAreLoggedOnce) {
    ManualResourceLoads loads;
    struct Case {
        const char* animContr;
        const char* clip;
    };
    // The cases cover a parent folder, an absolute path, a drive letter, a backslash and a
    // controller name that climbs out of its folder.
    for (const Case& c : std::vector<Case>{{"hero", "../secret"}, {"hero", "/etc/passwd"}, {"hero", "C:/clip"},
                                           {"hero", "a\\b"}, {"../other", "idle"}}) {
        SCOPED_TRACE(std::string(c.animContr) + " " + c.clip);
        MecanimControl* control = NewModel(c.animContr);
        LogRecorder log;
        control->PlayAnimation(Play(c.clip));
        // Asks a second time for the refused clip; the log must still hold one line. The entry
        // stays behind marked as failed.
        control->LoadAnimation(c.clip);
        EXPECT_EQ(log.Errors("refused"), 1);
        ASSERT_NE(control->GetAnimationInfo(c.clip), nullptr);
        EXPECT_EQ(control->GetAnimationInfo(c.clip)->loadState, AnimationInfo::Failed);
        EXPECT_FALSE(control->IsPlaying(c.clip, 0));
    }
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), 0);
}

TEST_F(MecanimControlTest, PauseHoldsTheAnimatorAndAModelSwitchedBackOnResumesItsClip) {
    HoldClip("hero", {"idle", 1.0f, true});
    HoldClip("hero", {"walk", 1.0f, true});
    MecanimControl* control = NewModel();
    // Idle is played first so that walk sits in another slot than the animator's first state.
    // Otherwise switching the model off would not change what is shown.
    control->PlayAnimation(Play("idle"));
    frames.Step();
    control->PlayAnimation(Play("walk", Recorder(), 0.0f, 1.5f));
    ASSERT_TRUE(frames.StepUntil([&] { return !control->get_animator()->IsInTransition(0); }, 100));
    engine::Animator* animator = control->get_animator();
    control->Pause(true);
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    control->Pause(false);
    // Resuming restores the speed of the running play, 1.5, not the normal speed of 1.
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);

    // Switched off, the animator drops to its first state; back on, the clip plays again.
    control->gameObject()->SetActive(false);
    EXPECT_FALSE(Shows(control, "walk"));
    control->gameObject()->SetActive(true);
    ASSERT_TRUE(frames.StepUntil([&] { return Shows(control, "walk"); }, 100));
    EXPECT_TRUE(ends.empty()) << "the same play goes on";
}

TEST_F(MecanimControlTest, ClearGivesTheClipsBackToTheCache) {
    HoldClip("hero", {"idle", 1.0f, true});
    MecanimControl* control = NewModel();
    control->PlayAnimation(Play("idle"));
    // The cache is keyed by this resource name, so the test can ask whether anyone still uses the
    // clip.
    const std::string path = MecanimControl::ClipResourceName("hero", "idle");
    EXPECT_FALSE(ActorAnimRes::GetInstance()->IsUseless(path));
    control->Clear();
    EXPECT_TRUE(ActorAnimRes::GetInstance()->IsUseless(path));
    EXPECT_EQ(control->get_animator()->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(control->get_animations().empty());
}

}  // namespace
}  // namespace zt::testing
