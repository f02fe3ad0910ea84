/*
 * Checks a flock of creatures that appears one by one, idles, flies off when a player enters its
 * trigger and comes back after a later check finds the player gone. The fixture builds the flock,
 * the player and a shared fly clip; Start then adds the trigger and runs one frame, after which
 * the tests step time and read states and visibility. In these tests state 1 is idling, 2 flying
 * away and 3 away and hidden. The trigger's one timer drives both the staggered appearance and the
 * wait after an alarm, so the expected results depend on exact frame counts.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animation.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "testing/FrameStepper.h"
#include "world/SceneConfData.h"
#include "world/environment/FlyAIObject.h"
#include "world/environment/FlyAITrigger.h"
#include "world/scene/TriggerDef.h"

namespace zt {
namespace {

using engine::Vector3;

// A quarter is exact in binary floating point, so hundreds of added frames give exact times and
// the tests can step right up to a limit.
constexpr float Frame = 0.25f;

class FlyAITest : public ::testing::Test {
protected:
    FlyAITest() {
        // The copies of a creature are made by the script registry.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts);
        // A fixed seed makes the random choices, such as idle places and flights, repeat from run
        // to run.
        engine::Random::InitState(11);
        player->SetLayer(engine::LayerMask::NameToLayer(TriggerDef::userLayerName));
        playerCollider = player->AddComponent<engine::SphereCollider>();
        player->transform()->SetPosition(Vector3(50, 0, 0));
        flock->transform()->SetPosition(Vector3(0, 5, 0));
    }
    // A creature under the flock with an idle clip and the flock's fly clip.
    engine::GameObject* Creature(const std::vector<std::string>& clips = {"idle"}) {
        auto* go = engine::GameObject::Create("bird");
        go->transform()->SetParent(flock->transform());
        auto* animation = go->AddComponent<engine::Animation>();
        // The name "fly" adds the very clip object the trigger is given, while other names get a
        // new clip of 2 s. Sharing the object lets a test read the events that the start puts on
        // the fly clip.
        for (const std::string& name : clips)
            animation->AddClip(name == "fly" ? flyClip : std::make_shared<engine::AnimationClip>(name, 2.0f, true), name);
        return go;
    }
    // The creatures must hang under the flock and the fly clip must be set before the step,
    // because the trigger collects its creatures when it starts. That step also counts: the timer
    // stands at 0.25 s on return.
    FlyAITrigger* Start(int creatures = 1) {
        for (int i = 0; i < creatures; ++i) Creature({"idle", "fly"});
        FlyAITrigger* trigger = flock->AddComponent<FlyAITrigger>();
        trigger->flyClip = flyClip;
        frames.Step(Frame);
        return trigger;
    }
    std::vector<int> States(const FlyAITrigger& trigger) const {
        std::vector<int> states;
        for (const auto& c : trigger.creatures) states.push_back(c->state);
        return states;
    }
    std::vector<bool> Shown(const FlyAITrigger& trigger) const {
        std::vector<bool> shown;
        for (const auto& c : trigger.creatures) shown.push_back(c->gameObject()->activeSelf());
        return shown;
    }

    engine::AnimationClipPtr flyClip = std::make_shared<engine::AnimationClip>("fly", 1.0f, true);
    engine::GameObject* flock = engine::GameObject::Create("Flock");
    engine::GameObject* player = engine::GameObject::Create("Player");
    engine::SphereCollider* playerCollider = nullptr;
    testing::FrameStepper frames;
};

TEST_F(FlyAITest, TooFewChildrenAreMadeUpWithCopiesOfTheFirstAndMoreAreKept) {
    for (int children : {1, 4, 6}) {
        // The loop runs over a copy of the child list, since destroying a child takes it out of
        // the flock's own list.
        for (engine::Transform* child : std::vector<engine::Transform*>(flock->transform()->children()))
            engine::Object::DestroyImmediate(child->gameObject());
        // The old trigger goes too; otherwise it would still be on the flock beside the one that
        // Start adds.
        if (auto* old = flock->GetComponent<FlyAITrigger>()) engine::Object::DestroyImmediate(old);
        FlyAITrigger* trigger = Start(children);
        const size_t expected = children < 4 ? 4u : static_cast<size_t>(children);
        EXPECT_EQ(trigger->creatures.size(), expected) << children;
        EXPECT_EQ(flock->transform()->childCount(), static_cast<int>(expected)) << children;
        for (const auto& c : trigger->creatures) {
            ASSERT_NE(c.get(), nullptr) << children;
            // The list holds the fly clip's name as well. Keeping it from being played as an idle
            // is left to the choice of the idle clip.
            EXPECT_EQ(c->idleClips, (std::vector<std::string>{"idle", "fly"})) << "copies keep their clips";
        }
    }
    EXPECT_TRUE(flock->GetComponent<engine::BoxCollider>()->isTrigger);
}

TEST_F(FlyAITest, FlockTimeline) {
    FlyAITrigger* trigger = Start();
    // Creature i shows once its timer passes i seconds: one a second.
    EXPECT_EQ(Shown(*trigger), (std::vector<bool>{true, false, false, false}));
    // The step in Start plus these four make 1.25 s: past 1 s for the second creature, short of 2
    // s for the third.
    frames.StepFrames(4, Frame);  // 1.25 s
    EXPECT_EQ(Shown(*trigger), (std::vector<bool>{true, true, false, false}));
    frames.StepFrames(8, Frame);  // 3.25 s
    EXPECT_EQ(States(*trigger), (std::vector<int>{1, 1, 1, 1}));
    for (const auto& c : trigger->creatures) {
        EXPECT_TRUE(c->anim->IsPlaying("idle")) << "the fly clip is never an idle";
        const Vector3 local = c->transform()->localPosition();
        EXPECT_LE(std::abs(local.x), 2.0f);
        EXPECT_EQ(local.y, 0.0f);
    }

    FlyAIObject* first = trigger->creatures[0].get();
    // Home and away points are read before the alarm, to show that the alarm uses the away point
    // already chosen and takes the current position as home.
    const Vector3 home = first->transform()->position();
    const Vector3 away = first->awayPoint;
    EXPECT_NEAR(away.y, 5.0f + 10.0f, 3.0f) << "about flyHeight above the flock";
    trigger->OnTriggerEnter(playerCollider);
    EXPECT_TRUE(trigger->alarmed);
    EXPECT_EQ(trigger->user.get(), player->transform());
    EXPECT_EQ(States(*trigger), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_TRUE(first->anim->IsPlaying("fly"));
    EXPECT_EQ(first->homePoint, home) << "without a take-off child it leaves from where it idles";
    EXPECT_EQ(first->awayPoint, away);
    frames.StepFrames(4, Frame);
    trigger->OnTriggerEnter(playerCollider);
    // The alarm set the timer back to 0 and four frames have passed. A second alarm would have put
    // it back to 0 again.
    EXPECT_FLOAT_EQ(trigger->timer, 1.0f) << "a second entry while alarmed does nothing";
    EXPECT_TRUE(first->transform()->position() != home);

    // These 17 frames and the 4 before make 5.25 s since the alarm, and a flight at speed 0.2
    // takes 1 / 0.2 = 5 s.
    frames.StepFrames(17, Frame);  // past 5 s: the slowest flight (speed 0.2) is over
    EXPECT_EQ(States(*trigger), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(Shown(*trigger), (std::vector<bool>{false, false, false, false}));

    frames.StepFrames(4 * 94, Frame);  // 99.25 s after the alarm: the player left long ago, no check yet
    EXPECT_TRUE(trigger->alarmed);
    // The check comes once the timer is past 100 s, at 100.25 s, and restarts it. The eight frames
    // end at 101.25 s, so the new count is at 1 s and the fourth creature, due after 3 s, is still
    // hidden.
    frames.StepFrames(8, Frame);  // the check at 100 s finds the player gone
    EXPECT_FALSE(trigger->alarmed);
    EXPECT_EQ(Shown(*trigger)[3], false) << "they come back one by one";
    frames.StepFrames(16, Frame);
    EXPECT_EQ(States(*trigger), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(FlyAITest, APlayerStillNearAtTheCheckKeepsTheFlockAway) {
    FlyAITrigger* trigger = Start();
    // Five units from the flock, unlike the default place 50 away, so the check still finds the
    // player near.
    player->transform()->SetPosition(Vector3(5, 5, 0));
    trigger->OnTriggerEnter(playerCollider);
    frames.StepFrames(4 * 101, Frame);
    EXPECT_TRUE(trigger->alarmed);
    // The check at 100.25 s puts the timer to 0 and three more frames follow until 101 s, which
    // gives 0.75.
    EXPECT_FLOAT_EQ(trigger->timer, 1.0f - Frame) << "the check came and started counting again";
}

TEST_F(FlyAITest, TakeOffChildAndIdleChoices) {
    engine::GameObject* bird = Creature({"fly"});  // the fly clip alone: nothing to idle with
    auto* point = engine::GameObject::Create(FlyAITrigger::DefaultPointName);
    point->transform()->SetParent(bird->transform());
    point->transform()->SetLocalPosition(Vector3(0, 1, 0));
    // No further creatures are added, so the bird made above is the first child and becomes
    // creature 0.
    FlyAITrigger* trigger = Start(0);
    FlyAIObject* creature = trigger->creatures[0].get();
    EXPECT_EQ(creature->takeOffPoint.get(), point->transform());
    EXPECT_FALSE(creature->anim->isPlaying());
    EXPECT_EQ(flyClip->events().size(), 1u) << "an idle-end event on the clip that had none";
    EXPECT_FLOAT_EQ(flyClip->events()[0].time, 0.7f);

    const Vector3 takeOff = point->transform()->position();
    // Taken before flyOut, which moves the creature to its take-off point; the away point is
    // measured from where it stood before that move.
    const Vector3 from = creature->transform()->position();
    creature->flyOut();
    EXPECT_EQ(creature->transform()->position(), takeOff);
    EXPECT_EQ(creature->homePoint, takeOff);
    const Vector3 expectedAway = from + Vector3(0, 0, 20) + Vector3(0, 10, 0);
    EXPECT_NEAR((creature->awayPoint - expectedAway).magnitude(), 0.0f, 1e-4f)
        << "forward by the flight distance, raised by the flight height";
    const Vector3 c = creature->controlPoint;
    // The control point's height stays within the middle 40 % of the climb. The take-off point is
    // 1 above the bird and the away point 10, so the climb is 9 and the control point lies 2.7 to
    // 6.3 above the take-off.
    EXPECT_GE(c.y, takeOff.y + 0.3f * (creature->awayPoint.y - takeOff.y) - 1e-4f);
    EXPECT_LE(c.y, creature->awayPoint.y - 0.3f * (creature->awayPoint.y - takeOff.y) + 1e-4f);
}

}  // namespace
}  // namespace zt
