/*
 * Tests how MoveAIMachine steers a small flock and how MoveAIObject carries out single turns and
 * legs, plus the arithmetic of MovementForecast. The flock tests advance time through the frame
 * stepper, then read the creatures' action queues, positions and clips to tell which behaviour is
 * in force. The player acts on the flock only by its position, which PlayerAt sets before stepping
 * a frame. Many expected values are computed from the machine's own tuning fields, so retuning
 * those does not break the checks that use them.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/movement/MoveAIMachine.h"
#include "world/movement/MoveAIObject.h"
#include "world/movement/MovementForecast.h"
#include "world/scene/TriggerDef.h"

namespace zt {
namespace {

using engine::Vector3;

// A flock of two creatures (each with its model's animation one level down)
// around a centre marker, inside a 20 × 20 trigger at the origin, and the
// player's character outside it, on a seeded generator.
class MoveAIMachineTest : public testing::DataRootTest {
protected:
    // The clips, the flock and the player come from the member initialisers below, so they already
    // exist when this body runs. The generator is seeded before the machine is added, so that its
    // random draws start from a known state.
    MoveAIMachineTest() {
        engine::Random::InitState(94);
        auto* box = flock->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(20, 4, 20);
        engine::GameObject* centre = Child(flock, "Centre");
        for (const char* name : {"Deer1", "Deer2"}) {
            engine::GameObject* deer = Child(flock, name);
            // The character after "Deer" is the digit: Deer1 stands at x = 1 and Deer2 at x = -1.
            deer->transform()->SetPosition(Vector3(name[4] == '1' ? 1.0f : -1.0f, 0, 1));
            Child(deer, "Model")->AddComponent<engine::Animation>()->playAutomatically = false;
        }
        // The centre and the clips are assigned before PlayerAt steps the first frame at the end
        // of this constructor.
        machine = flock->AddComponent<MoveAIMachine>();
        machine->_center = centre->transform();
        machine->_animIdleClip = idleClip;
        machine->_animWalkClip = walkClip;
        machine->_animRunClip = runClip;
        machine->_animTurnLeftClip = leftClip;
        machine->animTurnRightClip = rightClip;
        player->SetLayer(engine::LayerMask::NameToLayer(TriggerDef::userLayerName));
        player->AddComponent<engine::SphereCollider>();
        // The trigger box reaches 10 units from the origin along x, so a player at 30 is well
        // outside when the first frame runs.
        PlayerAt(Vector3(30, 0, 0));
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    void PlayerAt(const Vector3& at) {
        player->transform()->SetPosition(at);
        frames.Step();
    }
    MoveAIObject* Deer(int index) const { return machine->creatures.at(index).get(); }
    // A run of the scattering kind is queued: faster than any roaming run.
    bool Scattering(const MoveAIObject* deer) const {
        // The first run in the queue decides, and later ones are not looked at. It must reach the
        // scattering speed and also carry a callback; a queue without a run does not count as
        // scattering.
        for (const MoveActionDesc* action : deer->get_actionQueue())
            if (action->status == MoveAIObject::StatusRun)
                return action->speed >= machine->runSpeedMin * machine->frightenSpeedFactor && action->callback;
        return false;
    }
    bool AllScattering() const { return Scattering(Deer(0)) && Scattering(Deer(1)); }

    engine::AnimationClipPtr idleClip = std::make_shared<engine::AnimationClip>("idle", 1.0f, true);
    engine::AnimationClipPtr walkClip = std::make_shared<engine::AnimationClip>("walk", 1.0f, true);
    engine::AnimationClipPtr runClip = std::make_shared<engine::AnimationClip>("run", 1.0f, true);
    engine::AnimationClipPtr leftClip = std::make_shared<engine::AnimationClip>("left", 0.5f);
    engine::AnimationClipPtr rightClip = std::make_shared<engine::AnimationClip>("right", 0.5f);
    engine::GameObject* flock = engine::GameObject::Create("Flock");
    engine::GameObject* player = engine::GameObject::Create("Player");
    MoveAIMachine* machine = nullptr;
    testing::FrameStepper frames;
};

TEST_F(MoveAIMachineTest, TheCreaturesAreTheChildrenButTheCentreAndRoamFromTheStart) {
    ASSERT_EQ(machine->creatures.size(), 2u);
    EXPECT_EQ(Deer(0)->gameObject()->name(), "Deer1");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Deer(i)->get_actionQueue().empty()) << "roaming is an endless chain";
        EXPECT_NE(Deer(i)->get_anim(), nullptr) << "found in the children";
        EXPECT_FLOAT_EQ(Deer(i)->turnClipFrameRate, 30.0f);
    }
    // Over a long while every leg stays inside the circle and the chain never breaks.
    for (int frame = 0; frame < 600; ++frame) {
        // 600 frames of 0.1 seconds make a minute of roaming, long enough for many legs to follow
        // one another.
        frames.Step(0.1f);
        for (int i = 0; i < 2; ++i) {
            ASSERT_FALSE(Deer(i)->get_actionQueue().empty());
            const Vector3 at = Deer(i)->transform()->position();
            // The centre marker was never moved from the origin, so the length of the flat
            // position is the distance from the centre. The check allows 1.5 units beyond the
            // radius.
            ASSERT_LE(Vector3(at.x, 0, at.z).magnitude(), machine->moveRadius + 1.5f) << "frame " << frame;
        }
    }
}

TEST_F(MoveAIMachineTest, TurnsRotateOverTheirTimeAndOnlyWideOnesPlayAClip) {
    struct Case {
        float angle;
        float factor;
        bool queued;
        int status;
        engine::AnimationClipPtr clip;
    };
    // The sign of the angle picks the side and its size decides the rest: 0.005 degrees queues
    // nothing, 20 turns without a clip, 45 and 60 play the clip of their side.
    const std::vector<Case> cases = {
        {20.0f, 1.0f, true, MoveAIObject::StatusTurnRight, nullptr},
        {-20.0f, 2.0f, true, MoveAIObject::StatusTurnLeft, nullptr},
        {0.005f, 1.0f, false, 0, nullptr},
        {45.0f, 1.0f, true, MoveAIObject::StatusTurnRight, rightClip},
        {-60.0f, 2.0f, true, MoveAIObject::StatusTurnLeft, leftClip},
    };
    MoveAIObject* deer = Deer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // Roaming or the previous case may have left actions and a playing clip behind; both are
        // removed so that the queue and the clips show this turn alone.
        deer->clearQueue();
        deer->get_anim()->Stop();
        const Vector3 before = deer->transform()->forward();
        deer->changeDirection(nullptr, c.angle, 0, c.factor);
        ASSERT_EQ(deer->get_actionQueue().size(), c.queued ? 1u : 0u);
        if (!c.queued) continue;
        const MoveActionDesc& turn = *deer->get_actionQueue().front();
        EXPECT_EQ(turn.status, c.status);
        EXPECT_EQ(turn.clip, c.clip);
        // The factor speeds the turn up: 2 halves its time.
        const float duration = machine->turnTime / c.factor;
        EXPECT_FLOAT_EQ(turn.duration, duration);
        // The turn clip is paced to last the turn, also when it is not played.
        const engine::AnimationClipPtr& paced = c.angle < 0 ? leftClip : rightClip;
        // At 30 frames per second a turn clip lasts its length of 0.5 seconds. To fill a turn of
        // 0.25 seconds it would need twice the rate, 30 * 0.5 / 0.25 = 60.
        EXPECT_FLOAT_EQ(paced->frameRate, 30.0f * paced->length / duration);

        const float start = engine::Time::time();
        ASSERT_TRUE(frames.StepUntil([&] { return deer->get_actionQueue().empty(); }, 100, 0.05f));
        // Start and end are seen only at frame boundaries, so the tolerance is two steps of 0.05
        // seconds and a little rounding.
        EXPECT_NEAR(engine::Time::time() - start, duration, 0.11f);
        // The turn may end up to one step's rotation away from the asked angle. A 45 degree turn
        // lasting 0.5 seconds would advance 4.5 degrees a step.
        const float step = 0.05f / duration * std::abs(c.angle);
        EXPECT_NEAR(MoveAIObject::calcDirAngleUpAxis(before, deer->transform()->forward()), c.angle, step + 0.01f);
        for (const engine::AnimationClipPtr& clip : {leftClip, rightClip}) {
            if (clip != c.clip) {
                EXPECT_FALSE(deer->get_anim()->IsPlaying(clip->name())) << clip->name();
            }
        }
        if (c.clip) {
            EXPECT_NE((*deer->get_anim())[c.clip->name()], nullptr) << "the wide turn's clip was played";
        }
    }
}

// One counter serves the three legs: it must reach 1 by arrival and 2 by timeout, and the refused
// leg queues nothing that could raise it.
TEST_F(MoveAIMachineTest, LegsEndAtTheirTargetOrAfterTheirTimeAndAStoppedSpeedIsRefused) {
    MoveAIObject* deer = Deer(0);
    deer->clearQueue();
    deer->transform()->SetPosition(Vector3(0, 0, 0));
    int ended = 0;
    deer->move(false, [&] { ++ended; }, Vector3(2, 0, 0), 2.0f, 0);
    ASSERT_TRUE(frames.StepUntil([&] { return ended == 1; }, 100));
    // Arrival counts within a radius, not on the exact point: 0.4 units plus a thirtieth of a
    // second of travel at speed 2, about 0.47 together.
    EXPECT_LT(Vector3::Distance(deer->transform()->position(), Vector3(2, 0, 0)), 0.4f + 2.0f / 30);
    EXPECT_TRUE((*deer->get_anim())["walk"] && deer->get_anim()->IsPlaying("walk"));

    // A target raised out of reach: the leg ends after its computed duration.
    deer->move(true, [&] { ++ended; }, Vector3(2, 5, 1), 4.0f, 0);
    // Read before stepping, because the action leaves the queue when the leg ends.
    const float duration = deer->get_actionQueue().front()->duration;
    const float start = engine::Time::time();
    ASSERT_TRUE(frames.StepUntil([&] { return ended == 2; }, 200));
    // 0.07 seconds is about two frames at 30 per second.
    EXPECT_NEAR(engine::Time::time() - start, duration, 0.07f);

    deer->move(false, [&] { ++ended; }, Vector3(5, 0, 5), 0.0f, 0);
    EXPECT_TRUE(deer->get_actionQueue().empty()) << "a speed of 0 queues nothing";
}

// Idle has a weight of 0.4 in a total of 1.1, a share of about 0.364. Over 20000 draws the
// standard deviation of the measured share is about 0.0034, so the tolerance of 0.015 is more than
// four of them wide.
TEST_F(MoveAIMachineTest, TheFirstDrawGivesIdleByItsShareOfTheWeights) {
    int idles = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) idles += machine->getRandomStatus() == MoveAIObject::StatusIdle;
    EXPECT_NEAR(static_cast<double>(idles) / draws, 0.4 / 1.1, 0.015);
}

TEST_F(MoveAIMachineTest, TheTriggerScattersOnEntryFollowsAWalkerAndScattersAStanderWhoMovesOn) {
    EXPECT_FALSE(AllScattering()) << "roaming runs are slower";
    // Within 10 units of the origin on both axes, so this step puts the player inside the trigger.
    Vector3 at(-5, 0, -5);
    PlayerAt(at);
    EXPECT_TRUE(AllScattering()) << "entering scatters at once";
    EXPECT_FALSE(machine->following);

    // Walking about inside keeps a follow order pending; it goes once the
    // player stops, after the drawn delay.
    float lastMove = 0;
    // 60 steps of 0.02 carry the player from x = -5 to -3.8, still inside the box, so no leaving
    // or second entry disturbs the order.
    for (int frame = 0; frame < 60; ++frame) {
        at.x += 0.02f;
        PlayerAt(at);
        lastMove = engine::Time::time();
    }
    EXPECT_TRUE(machine->following);
    ASSERT_TRUE(frames.StepUntil([&] { return !machine->following; }, 200));
    const float waited = engine::Time::time() - lastMove;
    // The machine notices the stop on a frame, not at the moment itself, so the wait may differ
    // from the drawn delay by one frame either way.
    EXPECT_GE(waited, machine->_delayFollowMinTime - testing::FrameStepper::DefaultFrame);
    EXPECT_LE(waited, machine->delayFollowMaxTime + testing::FrameStepper::DefaultFrame);
    // The flock lines up behind the player: each walks, without a callback, to
    // a point a little short of the one before.
    Vector3 ahead = at;
    // The target of each walk becomes the point the next creature is measured from: the first is
    // compared with the player, the second with the first one's target.
    for (int i = 0; i < 2; ++i) {
        // The walk is looked for at the back of the queue, where other actions such as a turn may
        // stand before it.
        const MoveActionDesc* walk = Deer(i)->get_actionQueue().back();
        EXPECT_EQ(walk->status, MoveAIObject::StatusWalk);
        EXPECT_FALSE(walk->callback);
        const float gap = Vector3::Distance(walk->targetPos, ahead);
        EXPECT_GE(gap, 0.2f - 1e-4f);
        EXPECT_LE(gap, 0.5f + 1e-4f);
        ahead = walk->targetPos;
    }
    EXPECT_FALSE(AllScattering());

    // Standing for more than the frighten time, then moving on, scatters again.
    frames.Run(machine->frightenStandTime + 0.5f);
    // Standing still is only remembered; the flock stays calm until the next movement, which is
    // the step of 0.1 below.
    EXPECT_TRUE(machine->playerStanding);
    EXPECT_FALSE(AllScattering());
    at.z += 0.1f;
    PlayerAt(at);
    EXPECT_TRUE(AllScattering());

    // Leaving drops any order and the flock roams again.
    PlayerAt(Vector3(30, 0, 0));
    // Back at x = 30 the player is outside the box again.
    EXPECT_FALSE(machine->following);
    EXPECT_FALSE(AllScattering());
}

TEST(MovementForecastTest, MovesByTheVelocityPerMillisecondAndIgnoresLessThanOne) {
    MovementForecast forecast;
    forecast.Prepare(Vector3(1, 2, 3), 2.0f, -4.0f);
    forecast.Forecast(0);
    EXPECT_FLOAT_EQ(forecast.x, 1.0f);
    // Velocities are per second: half a second at 2 adds 1 to x, and at -4 takes 2 from z, so 3
    // becomes 1. The height has no velocity and stays at 2.
    forecast.Forecast(500);
    EXPECT_FLOAT_EQ(forecast.x, 2.0f);
    EXPECT_FLOAT_EQ(forecast.y, 2.0f);
    EXPECT_FLOAT_EQ(forecast.z, 1.0f);
}

}  // namespace
}  // namespace zt
