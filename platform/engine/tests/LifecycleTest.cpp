/*
 * Checks in which order and in which frame script callbacks come, by having small scripts write to
 * a shared journal and comparing it with an expected list. A FrameStepper moves the engine on
 * frame by frame, while objects are switched, moved or destroyed between frames or from inside a
 * callback. The journal is a global that outlives a test, so tests that read it clear it first,
 * and often again after a first frame that gets Start out of the way. Later tests follow the
 * fixed-step list and the game, real and running clocks, which are static engine state.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace {

std::vector<std::string> journal;

// Overrides Update and LateUpdate but not FixedUpdate, so its type is on the per-frame lists and
// off the fixed one; the checks of hasUpdate and hasFixedUpdate further down rely on that.
class Probe : public engine::MonoBehaviour {
public:
    std::string label = "?";
    std::function<void(Probe&)> onUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            // The action moves to a local before the call, so it runs in one Update and not in the
            // next: a case that adds a script this way gets one new script, though another frame
            // follows.
            auto action = std::move(onUpdate);
            action(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal.push_back(label + ":" + what); }
};

// A script with no per-frame callbacks is never put on the frame lists.
class Quiet : public engine::MonoBehaviour {};

// On an active object Awake and OnEnable run inside AddComponent, before the label is set, and are
// journalled as "?". On an inactive one they wait for activation and carry the label.
Probe* AddProbe(engine::GameObject* go, const std::string& label) {
    // The label is set after Awake, so name the object instead and read it back.
    auto* probe = go->AddComponent<Probe>();
    probe->label = label;
    return probe;
}

// The leading dashes keep a mark apart from a callback entry, so an expected list shows on which
// side of a frame or call each callback fell.
void Mark(const std::string& text) { journal.push_back("--" + text); }

struct LifecycleCase {
    const char* name;
    std::function<void(zt::testing::FrameStepper&)> script;
    std::vector<std::string> expected;
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_P(LifecycleOrder, CallbacksComeInEngineOrder) {
    zt::testing::FrameStepper frames;
    GetParam().script(frames);
    EXPECT_EQ(journal, GetParam().expected);
}

using Frames = zt::testing::FrameStepper;

const LifecycleCase cases[] = {
    {"AddedToActiveObject",
     [](Frames& f) {
         auto* go = engine::GameObject::Create("a");
         go->AddComponent<Probe>();  // label "?" during Awake and OnEnable
         go->GetComponent<Probe>()->label = "a";
         Mark("frame1");
         // The first frame runs Start ahead of Update; the second has no Start, which comes once
         // in a script's life.
         f.Step();
         Mark("frame2");
         f.Step();
     },
     {"?:Awake", "?:OnEnable", "--frame1", "a:Start", "a:Update", "a:LateUpdate", "--frame2", "a:Update",
      "a:LateUpdate"}},
    {"AddedToInactiveObjectWaitsForActivation",
     [](Frames& f) {
         auto* go = engine::GameObject::Create("a");
         go->SetActive(false);
         // No callback comes while the object is inactive, not even Awake, so the label is set in
         // time and "a" stands before every entry.
         AddProbe(go, "a");
         Mark("frame1");
         f.Step();
         Mark("activate");
         go->SetActive(true);
         Mark("frame2");
         f.Step();
     },
     {"--frame1", "--activate", "a:Awake", "a:OnEnable", "--frame2", "a:Start", "a:Update", "a:LateUpdate"}},
    {"AddedDuringUpdateStartsNextFrame",
     [](Frames& f) {
         auto* go = engine::GameObject::Create("a");
         auto* a = AddProbe(go, "a");
         f.Step();
         journal.clear();
         // b wakes at once, inside a's Update, but gets neither Update nor LateUpdate in this
         // frame. In the next its Start comes before a's Update, as Starts run ahead of the
         // Updates.
         a->onUpdate = [](Probe& self) { AddProbe(self.gameObject(), "b"); };
         Mark("frame2");
         f.Step();
         Mark("frame3");
         f.Step();
     },
     {"--frame2", "a:Update", "?:Awake", "?:OnEnable", "a:LateUpdate", "--frame3", "b:Start", "a:Update",
      "b:Update", "a:LateUpdate", "b:LateUpdate"}},
    {"DestroyedDuringUpdateGoesAtEndOfFrame",
     [](Frames& f) {
         auto* go = engine::GameObject::Create("a");
         auto* a = AddProbe(go, "a");
         AddProbe(engine::GameObject::Create("b"), "b");
         f.Step();
         journal.clear();
         // A script destroyed by itself in its Update gets no LateUpdate in that frame, yet its
         // OnDisable and OnDestroy wait until b's LateUpdate has run.
         a->onUpdate = [](Probe& self) { engine::Object::Destroy(&self); };
         Mark("frame2");
         f.Step();
         Mark("frame3");
         f.Step();
     },
     {"--frame2", "a:Update", "b:Update", "b:LateUpdate", "a:OnDisable", "a:OnDestroy", "--frame3", "b:Update",
      "b:LateUpdate"}},
    {"ChildrenGoWithTheirParent",
     [](Frames& f) {
         auto* parent = engine::GameObject::Create("p");
         auto* child = engine::GameObject::Create("c");
         child->transform()->SetParent(parent->transform());
         AddProbe(parent, "p");
         AddProbe(child, "c");
         f.Step();
         journal.clear();
         // Destroying the object only marks it: parent and child still get a whole frame. Both
         // OnDisable calls then come before the first OnDestroy, parent first in each round.
         engine::Object::Destroy(parent);
         Mark("frame");
         f.Step();
     },
     {"--frame", "p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate", "p:OnDisable", "c:OnDisable",
      "p:OnDestroy", "c:OnDestroy"}},
    {"InactiveParentHoldsBackChild",
     [](Frames& f) {
         auto* parent = engine::GameObject::Create("p");
         parent->SetActive(false);
         auto* child = engine::GameObject::Create("c");
         child->transform()->SetParent(parent->transform());
         // The child's script is added first, yet activation reaches the parent's first: the order
         // goes by the hierarchy.
         AddProbe(child, "c");
         AddProbe(parent, "p");
         f.Step();
         Mark("activate");
         parent->SetActive(true);
         Mark("deactivate");
         parent->SetActive(false);
     },
     {"--activate", "p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable", "--deactivate", "p:OnDisable",
      "c:OnDisable"}},
    {"DisableAndEnableKeepAwakeAndStartOnce",
     [](Frames& f) {
         auto* a = AddProbe(engine::GameObject::Create("a"), "a");
         f.Step();
         journal.clear();
         // SetEnabled and SetActive call OnDisable and OnEnable at once, so these stand outside
         // the frame marks. Neither Awake nor Start comes again on the way back.
         a->SetEnabled(false);
         Mark("disabled frame");
         f.Step();
         a->SetEnabled(true);
         a->gameObject()->SetActive(false);
         a->gameObject()->SetActive(true);
         Mark("frame");
         f.Step();
     },
     {"a:OnDisable", "--disabled frame", "a:OnEnable", "a:OnDisable", "a:OnEnable", "--frame", "a:Update",
      "a:LateUpdate"}},
    {"DisabledBeforeFirstFrameStartsWhenEnabled",
     [](Frames& f) {
         auto* go = engine::GameObject::Create("a");
         go->SetActive(false);
         auto* a = AddProbe(go, "a");
         // Awake needs only an active object, while OnEnable and Start need the script enabled
         // too: activation gives Awake alone, and the rest follows SetEnabled(true).
         a->SetEnabled(false);
         go->SetActive(true);
         Mark("frame1");
         f.Step();
         a->SetEnabled(true);
         Mark("frame2");
         f.Step();
     },
     {"a:Awake", "--frame1", "a:OnEnable", "--frame2", "a:Start", "a:Update", "a:LateUpdate"}},
    {"ReparentingUnderInactiveParentDisables",
     [](Frames& f) {
         auto* parent = engine::GameObject::Create("p");
         parent->SetActive(false);
         auto* c = AddProbe(engine::GameObject::Create("c"), "c");
         f.Step();
         journal.clear();
         // A move under an inactive parent switches the object off as SetActive(false) would; the
         // move back to the top level, with a null parent, switches it on again.
         c->transform()->SetParent(parent->transform());
         Mark("frame");
         f.Step();
         c->transform()->SetParent(nullptr);
     },
     {"c:OnDisable", "--frame", "c:OnEnable"}},
};

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new object hung under `parent`.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform());
    return go;
}

// Leaving: takes a later sibling elsewhere and destroys another outright.
class Rearranger : public engine::MonoBehaviour {
public:
    std::function<void()> onDisable;
    void OnEnable() override { journal.push_back("rearranger:OnEnable"); }
    void OnDisable() override {
        journal.push_back("rearranger:OnDisable");
        // The action is emptied before it runs, so it runs once, and a later OnDisable cannot
        // reach the test's locals that it captures by reference.
        if (onDisable) std::exchange(onDisable, nullptr)();
    }
};

// SetActive(false) on the root goes through its tree while a script on the way changes that tree.
// What was moved or destroyed before its turn must be left alone, and every other object must
// still be switched.
TEST(Lifecycle, SwitchingATreeReachesEveryObjectButNoneACallbackTookAway) {
    journal.clear();
    zt::testing::FrameStepper frames;
    auto* root = engine::GameObject::Create("root");
    AddProbe(root, "root");
    // A script-free branch, as a model's bones are, with an engine component deep down.
    auto* bones = Child(root, "bones");
    auto* deep = Child(Child(bones, "bone1"), "bone2");
    auto* particles = deep->AddComponent<engine::ParticleSystem>();
    auto* rearranger = Child(root, "rearranger")->AddComponent<Rearranger>();
    auto* moved = Child(root, "moved");
    auto* movedLeaf = Child(moved, "movedLeaf");
    auto* doomed = Child(root, "doomed");
    Child(doomed, "doomedLeaf");
    auto* elsewhere = engine::GameObject::Create("elsewhere");
    AddProbe(Child(root, "last"), "last");
    // moved goes to an active parent and so stays active. doomed is gone at once, not at the end
    // of the frame, so nothing may touch it afterwards.
    rearranger->onDisable = [&] {
        moved->transform()->SetParent(elsewhere->transform());
        engine::Object::DestroyImmediate(doomed);
    };
    frames.Step();
    ASSERT_TRUE(particles->isPlaying());
    journal.clear();

    root->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"root:OnDisable", "rearranger:OnDisable", "last:OnDisable"}));
    EXPECT_FALSE(deep->activeInHierarchy());
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_TRUE(moved->activeInHierarchy());
    EXPECT_TRUE(movedLeaf->activeInHierarchy());
    // Five children less moved and doomed: bones, rearranger and last.
    EXPECT_EQ(root->transform()->childCount(), 3);

    journal.clear();
    root->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"root:OnEnable", "rearranger:OnEnable", "last:OnEnable"}));
    EXPECT_TRUE(deep->activeInHierarchy());
    EXPECT_TRUE(particles->isPlaying());
}

// The script sits below objects without scripts, with more of them before and
// after it: what it takes away when it leaves is not switched, and everything
// else is, before and after it, as if the whole tree had been walked with care.
TEST(Lifecycle, SwitchingReachesAScriptDeepInAScriptFreeTreeAndWhatFollowsIt) {
    journal.clear();
    zt::testing::FrameStepper frames;
    auto* root = engine::GameObject::Create("root");
    auto* before = Child(Child(root, "bones"), "bone")->AddComponent<engine::ParticleSystem>();
    auto* mid = Child(root, "mid");
    auto* rearranger = Child(mid, "rearranger")->AddComponent<Rearranger>();
    auto* sibling = Child(mid, "sibling");
    auto* siblingParticles = sibling->AddComponent<engine::ParticleSystem>();
    AddProbe(Child(mid, "after"), "after");
    auto* doomed = Child(root, "doomed");
    auto* last = Child(root, "last");
    AddProbe(last, "last");
    auto* lastParticles = Child(last, "lastBone")->AddComponent<engine::ParticleSystem>();
    auto* elsewhere = engine::GameObject::Create("elsewhere");
    // sibling leaves mid's children while the switch is under way there, and doomed leaves root's,
    // one level up. Both levels must carry on at the right child, which the entries of after and
    // last prove.
    rearranger->onDisable = [&] {
        sibling->transform()->SetParent(elsewhere->transform());
        engine::Object::DestroyImmediate(doomed);
    };
    frames.Step();
    ASSERT_TRUE(before->isPlaying() && siblingParticles->isPlaying() && lastParticles->isPlaying());
    journal.clear();

    root->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"rearranger:OnDisable", "after:OnDisable", "last:OnDisable"}));
    EXPECT_FALSE(before->isPlaying());
    EXPECT_FALSE(mid->activeInHierarchy());
    EXPECT_TRUE(sibling->activeInHierarchy()) << "taken elsewhere before its turn";
    EXPECT_TRUE(siblingParticles->isPlaying());
    EXPECT_FALSE(lastParticles->isPlaying());
    // Root had four children and lost doomed; mid had three and lost sibling.
    EXPECT_EQ(root->transform()->childCount(), 3);
    EXPECT_EQ(mid->transform()->childCount(), 2);

    journal.clear();
    root->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"rearranger:OnEnable", "after:OnEnable", "last:OnEnable"}));
    EXPECT_TRUE(before->isPlaying());
    EXPECT_TRUE(lastParticles->isPlaying());
}

// A model's root: runs of bare bones broken by a branch, an engine component,
// a script and bones switched off on their own; each object ends up active
// exactly when it and every parent are, and the scripts hear it in order.
TEST(Lifecycle, SwitchingAModelRootReachesEveryBoneBetweenWhatBreaksTheirRuns) {
    journal.clear();
    zt::testing::FrameStepper frames;
    auto* root = engine::GameObject::Create("root");
    AddProbe(root, "root");
    struct Part {
        const char* name;
        bool activeSelf;
        engine::GameObject* go = nullptr;
    };
    // The number in a name is the position among the root's children. Bare bones stand between the
    // parts that break a run, so a skip that goes too far or stops too short leaves a bone in the
    // wrong state.
    std::vector<Part> parts = {{"bone0", true},  {"off1", false},   {"bone2", true}, {"branch3", true},
                               {"bone4", true},  {"particles5", true}, {"off6", false}, {"script7", true},
                               {"bone8", true},  {"off9", false},   {"bone10", true}};
    engine::GameObject* branchLeaf = nullptr;
    engine::ParticleSystem* particles = nullptr;
    for (auto& part : parts) {
        part.go = Child(root, part.name);
        const std::string name = part.name;
        if (name == "branch3") branchLeaf = Child(part.go, "leaf");
        if (name == "particles5") particles = part.go->AddComponent<engine::ParticleSystem>();
        if (name == "script7") AddProbe(part.go, "script7");
        part.go->SetActive(part.activeSelf);
    }
    frames.Step();
    // The root starts active, so the first pass switches it off and each pass is a real change.
    // The second round shows whether the first left anything in a wrong state.
    for (bool on : {false, true, false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        journal.clear();
        root->SetActive(on);
        for (const auto& part : parts) EXPECT_EQ(part.go->activeInHierarchy(), on && part.activeSelf) << part.name;
        EXPECT_EQ(branchLeaf->activeInHierarchy(), on);
        EXPECT_EQ(particles->isPlaying(), on);
        const char* event = on ? ":OnEnable" : ":OnDisable";
        EXPECT_EQ(journal, (std::vector<std::string>{std::string("root") + event, std::string("script7") + event}));
    }
}

// Whether a script needs a place on the update list is known from its type: Quiet overrides no
// callback, Probe does.
TEST(Lifecycle, ScriptsWithoutFrameCallbacksCostNothingPerFrame) {
    auto* go = engine::GameObject::Create("q");
    go->AddComponent<Quiet>();
    EXPECT_FALSE(engine::TypeOf<Quiet>().hasUpdate());
    EXPECT_TRUE(engine::TypeOf<Probe>().hasUpdate());
    zt::testing::FrameStepper().Step();
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndOthersGoOn) {
    journal.clear();
    std::vector<std::string> logged;
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) logged.push_back(text);
    };
    auto* a = AddProbe(engine::GameObject::Create("a"), "a");
    AddProbe(engine::GameObject::Create("b"), "b");
    zt::testing::FrameStepper frames;
    frames.Step();
    journal.clear();
    // The journal entry is written before the action throws, so a:Update is there. The exception
    // ends that one call: b's Update and both LateUpdates still come, and the one exception logged
    // carries the text.
    a->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    frames.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

class FixedProbe : public engine::MonoBehaviour {
public:
    void Update() override { journal.push_back("Update"); }
    void FixedUpdate() override { journal.push_back("Fixed@" + std::to_string(engine::Time::fixedTime())); }
};

// A fixed step comes at each multiple of 0.25 that game time reaches, ahead of that frame's
// Update. Game time goes 0.125, 0.25, 0.5625, 0.75, so the first frame has an Update alone and the
// next three have one step each.
TEST(Lifecycle, FixedStepsCatchUpWithGameTimeBeforeUpdate) {
    journal.clear();
    engine::Time::SetFixedDeltaTime(0.25f);  // exact in binary, so the step counts below are too
    auto* go = engine::GameObject::Create("f");
    auto* probe = go->AddComponent<FixedProbe>();
    EXPECT_TRUE(engine::TypeOf<FixedProbe>().hasFixedUpdate());
    EXPECT_FALSE(engine::TypeOf<Probe>().hasFixedUpdate());
    zt::testing::FrameStepper frames;
    frames.Step(0.125f);  // short of a step
    frames.Step(0.125f);  // reaches the first
    frames.Step(0.3125f);  // 0.5625: one more, the rest carried over
    frames.Step(0.1875f);  // 0.75
    EXPECT_EQ(journal, (std::vector<std::string>{"Update", "Fixed@0.250000", "Update", "Fixed@0.500000", "Update",
                                                 "Fixed@0.750000", "Update"}));
    // A disabled script is off the fixed list; enabled again, it steps again.
    journal.clear();
    probe->SetEnabled(false);
    frames.Step(0.25f);
    EXPECT_TRUE(journal.empty());
    probe->SetEnabled(true);
    frames.Step(0.25f);
    // Game time went on while the script was disabled: 0.75 + 0.25 + 0.25 = 1.25. The step at 1.0
    // that it missed is not made up.
    EXPECT_EQ(journal, (std::vector<std::string>{"Fixed@1.250000", "Update"}));
}

std::vector<std::string> fixedSteps;

class TaggedFixedProbe : public engine::MonoBehaviour {
public:
    std::string tag;
    void FixedUpdate() override { fixedSteps.push_back(tag); }
};

TEST(Lifecycle, FixedStepsReachEachScriptAfterOthersLeaveTheLists) {
    fixedSteps.clear();
    engine::Time::SetFixedDeltaTime(0.25f);
    std::vector<TaggedFixedProbe*> probes;
    for (const char* tag : {"a", "b", "c"}) {
        auto* probe = engine::GameObject::Create(tag)->AddComponent<TaggedFixedProbe>();
        probe->tag = tag;
        probes.push_back(probe);
    }
    engine::GameObject* updateOnly = engine::GameObject::Create("u");
    AddProbe(updateOnly, "u");
    zt::testing::FrameStepper frames;
    // A frame of 0.25 holds one fixed step, so each enabled script appears once, in the order of
    // the list. The lambda returns a copy, which the next clear does not touch.
    auto step = [&] {
        fixedSteps.clear();
        frames.Step(0.25f);
        return fixedSteps;
    };
    EXPECT_EQ(step(), (std::vector<std::string>{"a", "b", "c"}));
    // A script leaving the fixed list moves the ones after it up a slot.
    probes[0]->SetEnabled(false);
    EXPECT_EQ(step(), (std::vector<std::string>{"b", "c"}));
    // A script leaving only the update list leaves the fixed slots as they are.
    engine::Object::Destroy(updateOnly);
    EXPECT_EQ(step(), (std::vector<std::string>{"b", "c"}));
    // Each remaining script still leaves from its own slot, and a returning one joins at the end.
    probes[2]->SetEnabled(false);
    EXPECT_EQ(step(), (std::vector<std::string>{"b"}));
    probes[0]->SetEnabled(true);
    probes[2]->SetEnabled(true);
    // b never left and keeps the first slot; a and c come after it in the order they were enabled
    // again.
    EXPECT_EQ(step(), (std::vector<std::string>{"b", "a", "c"}));
    probes[1]->SetEnabled(false);
    EXPECT_EQ(step(), (std::vector<std::string>{"a", "c"}));
}

TEST(Lifecycle, ACaptureFramerateAdvancesGameTimeByItsStepWhateverRealTimePassed) {
    zt::testing::FrameStepper frames;
    frames.Step(0.0f);
    // A rate of 4 makes each frame 1 / 4 = 0.25 s of game time.
    engine::Time::SetCaptureFramerate(4);
    const double gameStart = engine::Time::timeAsDouble();
    const float realStart = engine::Time::unscaledTime();
    for (float real : {0.01f, 0.25f, 2.0f}) {  // fast, even, and a stall far beyond the frame cap
        frames.Step(real);
        EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.25f) << real;
    }
    // Three frames of 0.25 make 0.75 of game time, while unscaled time keeps to the real 0.01 +
    // 0.25 + 2.0 = 2.26.
    EXPECT_DOUBLE_EQ(engine::Time::timeAsDouble() - gameStart, 0.75);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime() - realStart, 2.26f);
    // The time scale still applies to the capture step: 0.25 * 0.5 = 0.125.
    engine::Time::SetTimeScale(0.5f);
    frames.Step(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.125f);
    // The scale is static and stays until set again; left at 0.5, the real-time frame below would
    // give 0.05 and not 0.1.
    engine::Time::SetTimeScale(1.0f);
    // Back to 0, real time drives again.
    engine::Time::SetCaptureFramerate(0);
    frames.Step(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.1f);
}

// The running time leaves out the real time between a pause and its resume,
// read at the call (also mid-pause), and counts a repeated pause or resume
// once; frame caps and the time scale do not touch it.
TEST(Lifecycle, RunningTimeLeavesOutTheRealTimeSpentPaused) {
    zt::testing::FrameStepper frames;
    // At half speed a clock that followed game time would show 1 s or less after the 2 s frame,
    // not 2.
    engine::Time::SetTimeScale(0.5f);
    const double start = engine::Time::runningRealtimeAsDouble();
    auto ran = [&] { return engine::Time::runningRealtimeAsDouble() - start; };
    frames.Step(2.0f);  // far beyond the frame cap
    EXPECT_DOUBLE_EQ(ran(), 2.0);
    engine::FrameDriver::SetPause(true);
    frames.Stall(30.0f);
    // Paused already: the pause still counts from the first call. If it began anew here, only 30 s
    // of the 60 would be left out.
    engine::FrameDriver::SetPause(true);
    frames.Stall(30.0f);
    EXPECT_DOUBLE_EQ(ran(), 2.0) << "while paused";
    engine::FrameDriver::SetPause(false);
    frames.Stall(1.0f);
    // Running already, so the second that has just passed still counts.
    engine::FrameDriver::SetPause(false);
    frames.Step(1.0f);
    // 2 before the pause, 1 after the resume and 1 in the last frame make 4; with the 60 spent
    // paused that is the 64 of real time below.
    EXPECT_DOUBLE_EQ(ran(), 4.0);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartupAsDouble() - start, 64.0) << "real time runs on";
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
