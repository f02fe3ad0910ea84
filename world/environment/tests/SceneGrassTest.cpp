/*
 * Checks how pushes on the grass are stored, faded and sent to the grass materials. A posted point
 * takes the next slot of a shared ring, Fade raises it to its strength and then lowers it to zero,
 * and PostPointData copies the dirty slots into material vectors. The manager drives this each
 * frame after a start delay, sending first and fading afterwards. The data is a singleton, and the
 * tests expect their first point in slot 0, so it has to be empty when a test begins.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "testing/FrameStepper.h"
#include "world/environment/SceneGrassData.h"
#include "world/environment/SceneGrassManager.h"

namespace zt {
namespace {

using engine::Vector3;
using engine::Vector4;

engine::MaterialPtr NewMaterial() { return std::make_shared<engine::Material>(nullptr); }

// Quarter-second steps keep the strengths exact in binary floats.
constexpr float Step = 0.25f;

// Strength rises by 10 a second and falls by 4 a second, so a step of 0.25 s adds 2.5 or takes off
// 1. State 1 is rising and state 2 fading.
TEST(SceneGrassDataTest, APointRisesToItsStrengthThenFadesToExactlyZeroAndGoesQuiet) {
    SceneGrassData* grass = SceneGrassData::GetInstance();
    grass->PostPointInfo(Vector3(1, 2, 3), 5.04f);
    EXPECT_EQ(grass->points[0], Vector4(1, 2, 3, 0));
    EXPECT_EQ(grass->states[0], 1);
    EXPECT_EQ(grass->nextSlot, 1);
    EXPECT_TRUE(grass->get_IsDataChanged());

    grass->Fade(Step);
    EXPECT_FLOAT_EQ(grass->points[0].w, 2.5f);
    EXPECT_EQ(grass->states[0], 1);
    grass->Fade(Step);
    EXPECT_FLOAT_EQ(grass->points[0].w, 5.0f);
    // Another 2.5 would give 7.5; the cap holds it at 5.04 and the same step turns the point to
    // fading.
    grass->Fade(Step);
    EXPECT_FLOAT_EQ(grass->points[0].w, 5.04f) << "capped at its strength";
    EXPECT_EQ(grass->states[0], 2);

    // One unit a step down: 4.04 ... 1.04, then 0.04, which counts as nothing.
    for (int i = 0; i < 4; ++i) grass->Fade(Step);
    EXPECT_NEAR(grass->points[0].w, 1.04f, 1e-5f);
    grass->Fade(Step);
    EXPECT_EQ(grass->points[0].w, 0.0f);
    EXPECT_EQ(grass->states[0], 2);

    grass->set_IsDataChanged(true);
    EXPECT_FALSE(grass->get_IsDataChanged()) << "the setter always clears";
    // The flags are cleared by hand, so one that is set afterwards can only come from the next
    // Fade.
    grass->dirty.fill(false);
    grass->Fade(Step);
    EXPECT_FALSE(grass->get_IsDataChanged()) << "a faded point sends nothing more";
    EXPECT_FALSE(grass->dirty[0]);
    for (int i = 1; i < SceneGrassData::SlotCount; ++i) EXPECT_EQ(grass->states[i], 0) << i;
}

// The cap also applies below zero: a rise to 2.5 is cut back to -1 in the first step. The next
// step finds the point under zero, wipes and frees its slot, and marks it dirty so that the
// cleared value is sent.
TEST(SceneGrassDataTest, ZeroAndNegativeStrengths) {
    SceneGrassData* grass = SceneGrassData::GetInstance();
    grass->PostPointInfo(Vector3(1, 0, 1), 0.0f);
    grass->PostPointInfo(Vector3(2, 0, 2), -1.0f);
    grass->Fade(Step);
    EXPECT_EQ(grass->points[0].w, 0.0f) << "rises no further than 0";
    EXPECT_EQ(grass->states[0], 2);
    EXPECT_EQ(grass->points[1].w, -1.0f);
    EXPECT_EQ(grass->states[1], 2);

    grass->dirty.fill(false);
    grass->set_IsDataChanged(false);
    grass->Fade(Step);
    EXPECT_FALSE(grass->dirty[0]) << "strength 0 stays quiet";
    EXPECT_TRUE(grass->dirty[1]);
    EXPECT_EQ(grass->points[1], Vector4()) << "a negative point is zeroed";
    EXPECT_EQ(grass->states[1], 0);
    EXPECT_TRUE(grass->get_IsDataChanged());
}

TEST(SceneGrassDataTest, The41stPointOverwritesTheFirst) {
    SceneGrassData* grass = SceneGrassData::GetInstance();
    // The loop bound is inclusive, which posts 41 points into 40 slots. The last one, with x = 40,
    // wraps round to slot 0 and leaves slot 1 as the next.
    for (int i = 0; i <= SceneGrassData::SlotCount; ++i) grass->PostPointInfo(Vector3(float(i), 0, 0), 10.0f);
    EXPECT_EQ(grass->points[0].x, 40.0f);
    EXPECT_EQ(grass->points[1].x, 1.0f);
    EXPECT_EQ(grass->nextSlot, 1);
    EXPECT_EQ(grass->propNames[0], "_GrassPush0");
    EXPECT_EQ(grass->propNames[39], "_GrassPush39");
}

TEST(SceneGrassDataTest, OnlyDirtySlotsReachTheMaterialsAndTheFirstMaterialClearsTheFlags) {
    SceneGrassData* grass = SceneGrassData::GetInstance();
    engine::MaterialPtr first = NewMaterial();
    engine::MaterialPtr second = NewMaterial();
    const Vector4 untouched(9, 9, 9, 9);
    first->SetVector("_GrassPush1", untouched);

    grass->PostPointInfo(Vector3(1, 2, 3), 10.0f);
    // The dirty flags are cleared while the first material is served, so a null in that place
    // leaves them set although the second material did get the value.
    const std::vector<engine::MaterialPtr> firstNull{nullptr, second};
    grass->PostPointData(&firstNull);
    EXPECT_EQ(second->GetVector("_GrassPush0"), Vector4(1, 2, 3, 0));
    EXPECT_FALSE(grass->get_IsDataChanged());
    EXPECT_TRUE(grass->dirty[0]) << "without a first material the slot is sent again next time";

    // This post goes to slot 1 and raises the change flag again. Slot 0 is still dirty from the
    // round before, which is how the first material gets both points now.
    grass->PostPointInfo(Vector3(4, 5, 6), 10.0f);
    // A new point starts at strength 0; the value set here shows that the current strength travels
    // along as w.
    grass->points[1].w = 7.0f;
    const std::vector<engine::MaterialPtr> both{first, second};
    grass->PostPointData(&both);
    EXPECT_EQ(first->GetVector("_GrassPush0"), Vector4(1, 2, 3, 0));
    EXPECT_EQ(first->GetVector("_GrassPush1"), Vector4(4, 5, 6, 7));
    EXPECT_EQ(second->GetVector("_GrassPush1"), Vector4(4, 5, 6, 7));
    EXPECT_FALSE(grass->dirty[0]);
    EXPECT_FALSE(grass->dirty[1]);

    // Nothing changed: nothing is sent, even to a material that lacks the values.
    engine::MaterialPtr late = NewMaterial();
    const std::vector<engine::MaterialPtr> lateOnly{late};
    grass->PostPointData(&lateOnly);
    EXPECT_EQ(late->GetVector("_GrassPush0"), Vector4());
    grass->PostPointData(nullptr);
    const std::vector<engine::MaterialPtr> none;
    grass->set_IsDataChanged(true);
    // The setter above has cleared the flag whatever it was given, so it is this post that makes a
    // change pending.
    grass->PostPointInfo(Vector3(), 1.0f);
    grass->PostPointData(&none);
    EXPECT_TRUE(grass->get_IsDataChanged()) << "an empty list leaves the change pending";
}

TEST(SceneGrassManagerTest, WaitsTenFramesThenSendsAndFadesUntilQuietAndEmptiesWhenDisabled) {
    testing::FrameStepper frames;
    SceneGrassData* grass = SceneGrassData::GetInstance();
    engine::MaterialPtr material = NewMaterial();
    auto* mesh = engine::GameObject::Create("grass");
    mesh->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto* scene = engine::GameObject::Create("scene");
    // The object is inactive while the manager is added, so the grass list is complete before the
    // manager is enabled and starts.
    scene->SetActive(false);
    auto* manager = scene->AddComponent<SceneGrassManager>();
    manager->grassObjs = {mesh, engine::GameObject::Create("bare"), nullptr};
    scene->SetActive(true);

    grass->PostPointInfo(Vector3(1, 0, 1), 1.0f);
    frames.StepFrames(SceneGrassManager::StartDelayFrames, 0.1f);
    // The materials stay in step with the grass objects: an object without a renderer and a null
    // object each keep a null entry.
    ASSERT_EQ(manager->grassMats.size(), 3u);
    EXPECT_EQ(manager->grassMats[0], material);
    EXPECT_EQ(manager->grassMats[1], nullptr);
    EXPECT_EQ(manager->grassMats[2], nullptr);
    EXPECT_EQ(grass->points[0].w, 0.0f) << "nothing runs during the delay";

    // Sending comes before fading, so the material is one frame behind: it gets strength 0 now,
    // while the data rises by 10 * 0.1 to its cap of 1.
    frames.Step(0.1f);
    EXPECT_EQ(material->GetVector("_GrassPush0"), Vector4(1, 0, 1, 0)) << "sent, then advanced";
    EXPECT_FLOAT_EQ(grass->points[0].w, 1.0f);
    frames.Step(0.1f);
    EXPECT_EQ(material->GetVector("_GrassPush0").w, 1.0f);
    // Down 0.4 a frame: 0.6, 0.2, then below the floor.
    frames.StepFrames(4, 0.1f);
    EXPECT_EQ(material->GetVector("_GrassPush0").w, 0.0f);
    EXPECT_FALSE(grass->get_IsDataChanged()) << "quiet once every point has faded";

    // Still unsent when the manager is switched off, to show that disabling drops waiting points
    // as well.
    grass->PostPointInfo(Vector3(5, 0, 5), 10.0f);
    scene->SetActive(false);
    EXPECT_EQ(grass->nextSlot, 0);
    EXPECT_EQ(grass->points[0], Vector4());
    EXPECT_EQ(grass->states[0], 0);
    EXPECT_FALSE(grass->get_IsDataChanged());
}

TEST(SceneGrassManagerTest, WithoutGrassObjectsPointsStillFade) {
    testing::FrameStepper frames;
    auto* manager = engine::GameObject::Create("scene")->AddComponent<SceneGrassManager>();
    // Set before the first step, so the manager works from the start and three frames are enough.
    manager->delayFrames = 0;
    SceneGrassData::GetInstance()->PostPointInfo(Vector3(), 10.0f);
    frames.StepFrames(3, 0.1f);
    EXPECT_TRUE(manager->grassMats.empty());
    // A post begins at strength 0, so a value above it shows that Fade ran without any material to
    // send to.
    EXPECT_GT(SceneGrassData::GetInstance()->points[0].w, 0.0f);
}

}  // namespace
}  // namespace zt
