/*
 * Runs the same checks on a box volume and a mesh volume that show a walk or a stand effect on the
 * player's character inside them. A test moves the hero by setting its position and then steps a
 * frame, which lets the trigger notice the entry, movement, standstill or exit; its target tells
 * whether the hero is inside. While inside, both effects are children of the hero, and on leaving
 * they are detached and parked far away. The pause between stand effects is measured in real time,
 * so one test repeats under several time scales.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/effects/FootEffectMeshTrigger.h"
#include "combat/effects/FootEffectTrigger.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "world/scene/TriggerDef.h"

namespace zt {
namespace {

using engine::Vector3;

// A quarter second is exact in binary, so sums of frames carry no rounding error, and it is the
// slack allowed in the stand timing below.
constexpr float Frame = 0.25f;

// A 4 × 4 × 4 volume at the origin with a looping walk effect and a short
// stand effect, and the player's character (on the player's layer) waiting
// outside it.
class FootEffectTriggerTest : public ::testing::TestWithParam<bool> {
protected:
    // The hero is left at x = 10, outside the volume, which reaches only to x = 2, so each test
    // decides when the entry happens.
    void SetUp() override {
        frames.Step(Frame);
        engine::GameObject* volume = engine::GameObject::Create("Pond");
        if (GetParam()) {
            auto shape = std::make_shared<engine::Mesh>();
            // Two opposite corners are enough to give the mesh the same bounds as the 4 × 4 × 4
            // box.
            shape->SetVertices(std::vector<Vector3>{{-2, -2, -2}, {2, 2, 2}});
            volume->AddComponent<engine::MeshCollider>()->sharedMesh = shape;
            trigger = volume->AddComponent<FootEffectMeshTrigger>();
        } else {
            volume->AddComponent<engine::BoxCollider>()->size = Vector3(4, 4, 4);
            trigger = volume->AddComponent<FootEffectTrigger>();
        }
        walk = Effect("Walk", true);
        stand = Effect("Stand", false);
        // The effects are assigned before the frame step that ends the setup, so the trigger has
        // them from its first frame.
        trigger->walkEffect = walk;
        trigger->standEffect = stand;
        hero = engine::GameObject::Create("Hero");
        hero->SetLayer(engine::LayerMask::NameToLayer(TriggerDef::userLayerName));
        hero->AddComponent<engine::BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
        hero->transform()->SetPosition(Vector3(10, 0, 0));
        frames.Step(Frame);
    }
    // The time scale is global, so a test that changed it must not pass it on to the next one.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // With playOnAwake off, an effect that plays was started by the trigger. The stand effect
    // lasts about 0.3 s of game time (0.2 s plus a 0.1 s particle life), while the walk effect
    // loops.
    static engine::ParticleSystem* Effect(const char* name, bool loop) {
        auto* effect = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
        effect->main.loop = loop;
        effect->main.duration = loop ? 5.0f : 0.2f;
        effect->main.startLifetime = 0.1f;
        effect->main.playOnAwake = false;
        return effect;
    }
    // The missing parent is checked first; without one the local position is also the world
    // position.
    static bool Parked(const engine::ParticleSystem* effect) {
        return effect->transform()->parent() == nullptr &&
               effect->transform()->localPosition() == Vector3(-99999, -99999, -99999);
    }

    testing::FrameStepper frames;
    FootEffectTrigger* trigger = nullptr;
    engine::ParticleSystem* walk = nullptr;
    engine::ParticleSystem* stand = nullptr;
    engine::GameObject* hero = nullptr;
};

TEST_P(FootEffectTriggerTest, StartsIdleOnItsTriggerLayerWithTheColliderItNeeds) {
    EXPECT_EQ(trigger->gameObject()->layer(), engine::LayerMask::NameToLayer(TriggerDef::triggerLayerName));
    if (GetParam()) {
        auto* collider = trigger->GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->convex);
        EXPECT_TRUE(collider->isTrigger);
    } else {
        ASSERT_NE(trigger->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(trigger->GetComponent<engine::BoxCollider>()->isTrigger);
    }
    EXPECT_FALSE(stand->gameObject()->activeSelf()) << "the stand effect is hidden";
    EXPECT_TRUE(walk->gameObject()->activeSelf()) << "the walk effect only stopped";
    EXPECT_FALSE(walk->isPlaying());

    // Anything that is not the player's character is ignored.
    engine::GameObject* stone = engine::GameObject::Create("Stone");
    // The stone is not moved from the origin, so it lies inside the volume and is refused for what
    // it is, not for where it is.
    stone->AddComponent<engine::BoxCollider>();
    frames.Step(Frame);
    frames.Step(Frame);
    EXPECT_FALSE(trigger->target);
    EXPECT_FALSE(walk->isPlaying());
}

TEST_P(FootEffectTriggerTest, WalkingShowsTheWalkEffectAtTheFeetAndLeavingParksBothEffects) {
    hero->transform()->SetPosition(Vector3(1, 0, 0));
    frames.Step(Frame);
    ASSERT_EQ(trigger->target.get(), hero->transform());
    for (engine::ParticleSystem* effect : {walk, stand}) {
        EXPECT_EQ(effect->transform()->parent(), hero->transform());
        EXPECT_EQ(effect->transform()->localPosition(), Vector3::zero());
    }
    EXPECT_TRUE(walk->isPlaying());
    // The hero goes from x = 1 down to 1 - 5 × 0.3 = -0.5 and stays inside. The first pass sets x
    // = 1 again, so the walk effect must also survive one frame without movement.
    for (int i = 0; i < 6; ++i) {
        hero->transform()->SetPosition(Vector3(1 - 0.3f * static_cast<float>(i), 0, 0));
        frames.Step(Frame);
        EXPECT_TRUE(walk->isPlaying()) << "moving, frame " << i;
        EXPECT_FALSE(stand->gameObject()->activeSelf());
    }

    hero->transform()->SetPosition(Vector3(10, 0, 0));
    frames.Step(Frame);
    EXPECT_FALSE(trigger->target);
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_FALSE(stand->gameObject()->activeSelf());
    EXPECT_TRUE(Parked(walk));
    EXPECT_TRUE(Parked(stand));
}

TEST_P(FootEffectTriggerTest, StandingRestartsTheStandEffectAtMostOnceARealSecondWhateverTheTimeScale) {
    // The hero leaves at the end of each pass, so every scale begins with a fresh entry.
    for (float scale : {1.0f, 0.25f, 4.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        hero->transform()->SetPosition(Vector3(0.5f, 0, 0));
        frames.Step(Frame);
        ASSERT_TRUE(trigger->target);
        std::vector<float> starts;
        // Read after the entry frame, so only stand starts from here on are collected.
        float last = trigger->lastStandTime;
        for (int i = 0; i < 24; ++i) {  // six real seconds standing still
            frames.Step(Frame);
            // A changed time is the sign of a restart. It works at every scale, even when the
            // effect has already finished by the end of the frame.
            if (trigger->lastStandTime != last) {
                last = trigger->lastStandTime;
                starts.push_back(last);
                EXPECT_TRUE(stand->gameObject()->activeSelf());
                // Fast game time may end the short ripple within the frame.
                if (scale <= 1.0f) {
                    // At scale 4 one frame is 1 s of game time, longer than the 0.3 s ripple, so
                    // playing is checked only at scales up to 1.
                    EXPECT_TRUE(stand->isPlaying());
                }
                EXPECT_FALSE(walk->isPlaying()) << "standing stops the walk effect";
            }
        }
        // Starts are at most 1.25 s apart, so six seconds hold at least four of them.
        ASSERT_GE(starts.size(), 4u);
        for (size_t i = 1; i < starts.size(); ++i) {
            // Four frames make exactly 1 s, which is not more than 1 s, so the restart falls on
            // the fifth frame, 1.25 s after the last one. That is also the upper bound, apart from
            // rounding.
            EXPECT_GT(starts[i] - starts[i - 1], 1.0f) << "start " << i;
            EXPECT_LE(starts[i] - starts[i - 1], 1.0f + Frame + 1e-3f) << "start " << i;
        }
        hero->transform()->SetPosition(Vector3(10, 0, 0));
        frames.Step(Frame);
        ASSERT_FALSE(trigger->target);
    }
}

TEST_P(FootEffectTriggerTest, DestroyedWhileTheCharacterIsInsideTakesItsEffectsWithIt) {
    hero->transform()->SetPosition(Vector3(0.5f, 0, 0));
    frames.Step(Frame);
    ASSERT_TRUE(trigger->target);
    // The Ref turns false once the effect is destroyed, which a raw pointer could not show.
    engine::Ref<engine::ParticleSystem> walking = walk;
    // Only the trigger component is destroyed, not its object. The frame step afterwards lets the
    // destruction take effect.
    engine::Object::Destroy(trigger);
    frames.Step(Frame);
    EXPECT_FALSE(walking) << "riding on the character, it goes with the trigger";
    // No children left means that the stand effect has gone as well as the walk effect.
    EXPECT_EQ(hero->transform()->childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BoxAndMesh, FootEffectTriggerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Mesh" : "Box"; });

}  // namespace
}  // namespace zt
