/*
 * Touches a grass object and follows its sway and bend until it rests again, once for each of two
 * animation components. The tests call OnTriggerEnter directly instead of moving colliders. A
 * touch gives the renderer a material of its own, and the end of the animation puts the shared one
 * back, so comparing the two tells whether the grass is still moving. Values are sampled after
 * each frame and only until that return, and the shared material must keep its rest values
 * throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "combat/effects/GrassAnimation.h"
#include "combat/effects/GrassVertexAnimation.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

// At this frame time a 0.2 s rise takes exactly six frames.
constexpr float Frame = 1.0f / 30.0f;

// A grass object whose renderer shares the field's material (sway 1, bend
// 0.5 at rest), and a walker to touch it.
class GrassAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ShaderDescription grass;
        grass.name = "ZT/Scene/GrassBend";
        grass.properties = {GrassVertexAnimation::SwayProperty, GrassVertexAnimation::BendProperty};
        grass.renderQueue = 2450;
        // Registered shaders outlast a single test, so the shader is looked up first and
        // registered only when it is not found.
        engine::ShaderPtr shader = engine::Shader::Find(grass.name);
        shared = std::make_shared<engine::Material>(shader ? shader : engine::Shader::Register(grass));
        shared->SetFloat(GrassVertexAnimation::SwayProperty, 1.0f);
        shared->SetFloat(GrassVertexAnimation::BendProperty, 0.5f);
        tuft = engine::GameObject::Create("Grass");
        renderer = tuft->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        tuft->AddComponent<engine::BoxCollider>()->isTrigger = true;
        engine::GameObject* walker = engine::GameObject::Create("Walker");
        // The tag is what makes this walker's collider bend the grass; the untagged stone has no
        // effect.
        walker->SetTag(GrassAnimation::BenderTag);
        feet = walker->AddComponent<engine::BoxCollider>();
        frames.Step(Frame);
    }
    // Reads whichever material the renderer holds now, so after the restore it gives the shared
    // rest value and no longer the animation's.
    float Sway() const { return renderer->sharedMaterial()->GetFloat(GrassVertexAnimation::SwayProperty); }
    float Bend() const { return renderer->sharedMaterial()->GetFloat(GrassVertexAnimation::BendProperty); }
    // Compares which material it is, not its values: an own copy with equal values still counts as
    // not restored.
    bool Restored() const { return renderer->sharedMaterial() == shared; }

    testing::FrameStepper frames;
    engine::MaterialPtr shared;
    engine::GameObject* tuft = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::BoxCollider* feet = nullptr;
};

TEST_F(GrassAnimationTest, TheSimpleSwayDecaysInTenthsOnItsOwnMaterialFromTheTaggedColliderOnly) {
    auto* grass = tuft->AddComponent<GrassAnimation>();
    // The step interval equals the frame time used in the loop below, so each frame takes one
    // decay step.
    grass->stepInterval = 0.1f;
    frames.Step(Frame);

    engine::GameObject* stone = engine::GameObject::Create("Stone");
    grass->OnTriggerEnter(stone->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(Restored()) << "an untagged collider leaves the shared material";

    grass->OnTriggerEnter(feet);
    ASSERT_FALSE(Restored()) << "its own material instance";
    std::vector<float> values{Sway()};
    // From 2.4 down to about 1 in tenths takes some 14 frames; the bound of 40 only stops a sway
    // that never ends.
    for (int i = 0; i < 40 && !Restored(); ++i) {
        frames.Step(0.1f);
        if (!Restored()) values.push_back(Sway());
    }
    ASSERT_TRUE(Restored());
    EXPECT_NEAR(values.front(), 2.4f, 1e-4f) << "2.5, and the first step at once";
    for (size_t i = 1; i < values.size(); ++i) EXPECT_NEAR(values[i - 1] - values[i], 0.1f, 1e-4f) << i;
    EXPECT_GT(values.back(), 0.85f) << "about 1 before the shared material returns";
    EXPECT_LT(values.back(), 1.05f);
    EXPECT_FLOAT_EQ(shared->GetFloat(GrassAnimation::SwayProperty), 1.0f) << "the shared material is untouched";
}

TEST_F(GrassAnimationTest, TheBendRisesToItsPeakThenFallsBackToRestAndGivesTheSharedMaterialBack) {
    auto* grass = tuft->AddComponent<GrassVertexAnimation>();
    // Set before the first frame, which adds it to the shader's queue: 2450 + 5 = 2455.
    grass->renderQueueOffset = 5;
    frames.Step(Frame);
    EXPECT_EQ(shared->renderQueue(), 2455) << "the offset goes to the shared material";
    EXPECT_FLOAT_EQ(grass->baseSway, 1.0f);
    EXPECT_FLOAT_EQ(grass->baseBend, 0.5f);

    // The targets are random, so the seed fixes them, while the checks hold for any draw in range.
    engine::Random::InitState(3);
    grass->OnTriggerEnter(feet);
    const float peak = grass->targetSway, bent = grass->targetBend;
    EXPECT_GE(peak, 5.0f);
    EXPECT_LE(peak, 15.0f);
    EXPECT_GE(bent, -2.0f);
    EXPECT_LE(bent, 2.0f);
    ASSERT_FALSE(Restored());
    EXPECT_FLOAT_EQ(Bend(), bent) << "the bend starts at its target";

    // Samples (seconds since the touch, sway, bend).
    struct Sample {
        float at, sway, bend;
    };
    // The touch itself already counts one frame of the rise, so the sample at time 0 is not the
    // rest value.
    std::vector<Sample> samples{{0.0f, Sway(), Bend()}};
    // 110 frames are about 3.67 s, enough for the expected 3.2 s.
    for (int i = 1; i <= 110 && !Restored(); ++i) {
        frames.Step(Frame);
        if (!Restored()) samples.push_back({static_cast<float>(i) * Frame, Sway(), Bend()});
    }
    ASSERT_TRUE(Restored());
    // The last sample is from the frame before the restore, hence one more frame.
    const float restoredAt = samples.back().at + Frame;
    EXPECT_NEAR(restoredAt, 3.2f, 2.5f * Frame) << "rise 0.2 s and fall 3 s";
    // With a peak of 13 the rise adds (13 - 1) / 6 = 2 a frame: 3 in sample 0 and 13 in sample 5.
    EXPECT_NEAR(samples[0].sway, 1.0f + (peak - 1.0f) / 6.0f, 1e-3f) << "one frame of the rise";
    EXPECT_NEAR(samples[5].sway, peak, 1e-3f) << "the peak after 0.2 s";
    // Sample 50 shows the fall: (50 - 5) / 30 = 1.5 s of 3 s, so half way. A peak of 13 is then
    // back at 7, and a bend of 2 at 1.25.
    for (const Sample& s : samples) {
        if (s.at < 0.25f) continue;
        // The touch counted one frame of the rise, and the fall began the frame after the peak.
        const float fall = std::min((s.at - 5.0f * Frame) / 3.0f, 1.0f);
        EXPECT_NEAR(s.sway, peak + (1.0f - peak) * fall, 0.02f * peak) << s.at;
        EXPECT_NEAR(s.bend, bent + (0.5f - bent) * fall, 0.02f) << s.at;
    }
    EXPECT_FLOAT_EQ(shared->GetFloat(GrassVertexAnimation::SwayProperty), 1.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat(GrassVertexAnimation::BendProperty), 0.5f);
}

TEST_F(GrassAnimationTest, ASecondTouchDrawsNewTargetsAndBothBendsShareTheTimerSoTheyEndSooner) {
    auto* grass = tuft->AddComponent<GrassVertexAnimation>();
    frames.Step(Frame);
    engine::Random::InitState(5);
    grass->OnTriggerEnter(feet);
    const float firstPeak = grass->targetSway;
    // One second is past the 0.2 s rise, so the second touch comes during the fall of the first.
    frames.Run(1.0f, Frame);
    grass->OnTriggerEnter(feet);
    EXPECT_NE(grass->targetSway, firstPeak) << "new targets";
    EXPECT_LE(grass->timer, Frame + 1e-4f) << "the timer starts over";
    float restoredAt = 0;
    // restoredAt is also the loop's flag: 0 means not restored yet. Its time is counted from the
    // first touch.
    for (int i = 1; i <= 120 && !restoredAt; ++i) {
        frames.Step(Frame);
        if (Restored()) restoredAt = 1.0f + static_cast<float>(i) * Frame;
    }
    ASSERT_GT(restoredAt, 0.0f);
    // Two animations advance the one timer, so the 3.2 s take only 1.6 s from the second touch: 1
    // + 1.6 = 2.6 s.
    EXPECT_NEAR(restoredAt, 2.6f, 0.15f) << "twice the frame time a frame: half the fall";
}

}  // namespace
}  // namespace zt
