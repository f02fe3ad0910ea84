/*
 * Steps game frames over a door object with a legacy animation component and checks which clips
 * play, when they end, fade or queue, and who hears the events of a shared clip. Each animation
 * test builds its own Legacy, whose clips last 0.5 s, 1 s looping and 0.5 s, and moves it on in
 * steps of 0.1 s. Curves are evaluated apart, with no frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"

namespace {

using engine::AnimationClip;

class Listener : public engine::MonoBehaviour {
public:
    std::vector<std::string> heard;
    void Awake() override {
        RegisterMessage("OnFx", [this](const runtime::Box& arg) { heard.push_back(arg.As<std::string>()); });
    }
};

// Members are initialised in order of declaration: go must stand before listener and animation,
// which are added to it.
struct Legacy {
    std::shared_ptr<AnimationClip> open = std::make_shared<AnimationClip>("open", 0.5f);
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
    std::shared_ptr<AnimationClip> close = std::make_shared<AnimationClip>("close", 0.5f);
    engine::GameObject* go = engine::GameObject::Create("door");
    Listener* listener = go->AddComponent<Listener>();
    engine::Animation* animation = go->AddComponent<engine::Animation>();
    zt::testing::FrameStepper frames;

    Legacy() {
        animation->AddClip(idle, "idle");
        animation->AddClip(close, "close");
        // The clip set here is the one played automatically and by Play() without a name. It also
        // joins the named clips, which makes three with the two added above.
        animation->SetClip(open);
    }
    void Run(float seconds) { frames.Run(seconds, 0.1f); }
};

TEST(LegacyAnimationTest, PlaysAutomaticallyAndEnds) {
    Legacy door;
    EXPECT_EQ(door.animation->GetClip("open"), door.open);
    EXPECT_EQ(door.animation->GetClipCount(), 3);
    door.frames.Step(0.1f);
    EXPECT_TRUE(door.animation->IsPlaying("open"));
    door.Run(0.5f);
    EXPECT_FALSE(door.animation->isPlaying());  // a clip played once ends
    EXPECT_TRUE(door.animation->Play("idle"));
    EXPECT_FALSE(door.animation->Play("missing"));
    door.Run(3.0f);
    EXPECT_TRUE(door.animation->IsPlaying("idle"));  // a looping one does not
    door.animation->Stop();
    EXPECT_FALSE(door.animation->isPlaying());
    EXPECT_FLOAT_EQ((*door.animation)["idle"]->time(), 0.0f);
}

TEST(LegacyAnimationTest, CrossFadesAndQueues) {
    Legacy door;
    door.animation->playAutomatically = false;
    door.animation->Play("open");
    door.animation->CrossFadeQueued("idle", 0.0f);
    EXPECT_FALSE(door.animation->IsPlaying("idle"));  // waits for open to end
    door.Run(0.6f);
    EXPECT_TRUE(door.animation->IsPlaying("idle"));
    EXPECT_FALSE(door.animation->IsPlaying("open"));

    // For the 0.2 s of the fade both clips count as playing; idle stops when it is over.
    door.animation->CrossFade("close", 0.2f);
    EXPECT_TRUE(door.animation->IsPlaying("close"));
    EXPECT_TRUE(door.animation->IsPlaying("idle"));  // fading out
    door.Run(0.2f);
    EXPECT_FALSE(door.animation->IsPlaying("idle"));
    EXPECT_TRUE(door.animation->IsPlaying("close"));
}

TEST(LegacyAnimationTest, SharedClipEvents) {
    Legacy door;
    door.open->AddEvent({0.2f, "OnFx", "spark"});
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::Animation>();
    other->SetClip(door.open);
    auto* otherListener = other->gameObject()->AddComponent<Listener>();
    door.Run(0.3f);
    EXPECT_EQ(door.listener->heard, std::vector<std::string>{"spark"});
    EXPECT_EQ(otherListener->heard, std::vector<std::string>{"spark"});
    // One clip object: clearing its events clears them for both users.
    door.open->SetEvents({});
    // Both are stopped first, so that Play starts again from 0 and passes 0.2 s once more; the
    // counts stay at 1 because the event is gone.
    door.animation->Stop();
    other->Stop();
    door.animation->Play();
    other->Play();
    door.Run(0.3f);
    EXPECT_EQ(door.listener->heard.size(), 1u);
    EXPECT_EQ(otherListener->heard.size(), 1u);
}

TEST(AnimationCurveTest, Evaluate) {
    const auto linear = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    const auto ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // An infinite out tangent holds the first key's value up to the next key: 1 at 0.99, 3 at 1.0.
    engine::AnimationCurve step{engine::Keyframe(0.0f, 1.0f, 0.0f, INFINITY), engine::Keyframe(1.0f, 3.0f)};
    engine::AnimationCurve looped = linear;
    looped.postWrapMode = engine::WrapMode::Loop;
    struct Case {
        const engine::AnimationCurve* curve;
        float time;
        float value;
    };
    // Outside its keys a curve holds its end values unless it wraps: looped at 3.0 is 3 - 2 = 1
    // into the curve, so 2. Ease at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const std::vector<Case> cases = {
        {&linear, 1.0f, 2.0f},  {&linear, -1.0f, 0.0f},  {&linear, 5.0f, 4.0f},  {&ease, 0.5f, 0.5f},
        {&ease, 0.25f, 0.15625f}, {&step, 0.99f, 1.0f},  {&step, 1.0f, 3.0f},     {&looped, 3.0f, 2.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_EQ(engine::AnimationCurve().Evaluate(1.0f), 0.0f);
    engine::AnimationCurve built;
    EXPECT_EQ(built.AddKey(1.0f, 1.0f), 0);
    // AddKey returns the index by time, so a key put in front gets 0 too; a time already taken
    // gives -1 and adds nothing.
    EXPECT_EQ(built.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(built.AddKey(1.0f, 5.0f), -1);
    EXPECT_EQ(built.length(), 2);
}

}  // namespace
