/*
 * Checks a bloom by calling its image hook and then reading the engine's render log: which shader
 * passes ran, into which target sizes and with which properties. One fixture draws single frames
 * by hand on a source from the temporary pool and compares the pool's balance before and after.
 * The tests of enabling build their own camera, and one of them runs real frames to watch how many
 * pooled textures get created. A second fixture adds a scene setting, whose values reach the
 * cameras on the frame step that runs its Start, so the cameras have to exist first. The render
 * log, the pool counters and the quality switch are static state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/render/BloomOptimized.h"
#include "combat/render/BloomSetting.h"
#include "combat/render/tests/RenderTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"

namespace zt::rendertest {
namespace {

using engine::GameObject;
using engine::RenderTexture;
using Resolution = BloomOptimized::Resolution;

class BloomTest : public ::testing::Test {
protected:
    BloomOptimized* bloom = nullptr;
    RenderTexture target{320, 160, 0};

    void SetUp() override {
        // Composite() and the expected pass rows look this texture up by its name, so a rename has
        // to be made in all of those places.
        target.SetName("target");
        auto* object = GameObject::Create("camera");
        bloom = object->AddComponent<BloomOptimized>();
        bloom->fastBloomShader = BloomOptimized::BloomShader();
        bloom->SetEnabled(false);
        bloom->SetEnabled(true);  // enabling again finds the shader now set
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to draw
        // without the material it relies on.
        ASSERT_NE(bloom->bloomMaterial, nullptr);
    }

    // One bloom frame on a fresh source of the given size; the source is
    // handed back afterwards, as the camera does.
    void Frame(int width = 320, int height = 160) {
        // Clearing first makes the log indices used by the tests count from this frame's first
        // draw.
        engine::RenderLog::Clear();
        RenderTexture* source = RenderTexture::GetTemporary(width, height, 24);
        // Read after the source is taken, so the source counts in both readings. Equal readings
        // then mean that OnRenderImage gave back as many temporaries as it took.
        const int balance = RenderTexture::temporaryBalance();
        bloom->OnRenderImage(source, &target);
        EXPECT_EQ(RenderTexture::temporaryBalance(), balance) << "every temporary went back";
        RenderTexture::ReleaseTemporary(source);
    }

    // The draw into the camera's target (the previous-frame copy may follow it).
    const engine::RenderLogEntry& Composite() {
        const auto& entries = engine::RenderLog::entries();
        // Walks backwards to get the latest draw into the target. If nothing was drawn there, the
        // last entry is returned so that the caller's checks fail on its values. The frame must
        // have logged at least one draw, because back() on an empty list is undefined.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->destinationName == "target") return *it;
        return entries.back();
    }
};

// One expected frame: the passes list pairs a shader pass number with its destination, given as a
// size for the pooled textures and as a name for the camera's target. The order of the list is the
// order of drawing.
struct ChainRow {
    const char* name;
    Resolution resolution;
    int iterations;
    std::vector<Pass> passes;
};

class BloomChain : public BloomTest, public ::testing::WithParamInterface<ChainRow> {};

TEST_P(BloomChain, PassesAndSizesFollowTheResolutionAndIterations) {
    bloom->resolution = GetParam().resolution;
    bloom->blurIterations = GetParam().iterations;
    Frame();
    EXPECT_EQ(Blits(), GetParam().passes);
    // The chain's textures have gone back to the pool by now, so a slot still set would point at a
    // texture that another user may be given.
    for (const auto& slot : bloom->downsampleChain) EXPECT_EQ(slot, nullptr);
}

// For a 320x160 source, n steps give n downsamples (pass 4) and n - 1 upsamples (pass 5). Quarter3
// starts at 320 / 4 = 80 wide, goes down through 40, 20 and 10, comes back up through 20 and 40,
// and pass 10 returns to 80 before pass 0 draws into the target. The row names become part of the
// test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Rows, BloomChain,
    ::testing::Values(
        ChainRow{"Quarter1", Resolution::Quarter, 1, {{1, "80x40"}, {4, "40x20"}, {10, "80x40"}, {0, "target"}}},
        ChainRow{"Quarter3",
                 Resolution::Quarter,
                 3,
                 {{1, "80x40"},
                  {4, "40x20"},
                  {4, "20x10"},
                  {4, "10x5"},
                  {5, "20x10"},
                  {5, "40x20"},
                  {10, "80x40"},
                  {0, "target"}}},
        ChainRow{"Half1", Resolution::Half, 1, {{1, "160x80"}, {4, "80x40"}, {10, "160x80"}, {0, "target"}}},
        ChainRow{"Half3",
                 Resolution::Half,
                 3,
                 {{1, "160x80"},
                  {4, "80x40"},
                  {4, "40x20"},
                  {4, "20x10"},
                  {5, "40x20"},
                  {5, "80x40"},
                  {10, "160x80"},
                  {0, "target"}}},
        // Full: prefilter pass 6, a quarter-size first step, no double-size upsample.
        ChainRow{"Full1", Resolution::Full, 1, {{6, "320x160"}, {4, "80x40"}, {0, "target"}}},
        ChainRow{"Full3",
                 Resolution::Full,
                 3,
                 {{6, "320x160"}, {4, "80x40"}, {4, "40x20"}, {4, "20x10"}, {5, "40x20"}, {5, "80x40"}, {0, "target"}}},
        ChainRow{"UnknownResolutionIsQuarter", static_cast<Resolution>(7), 1,
                 {{1, "80x40"}, {4, "40x20"}, {10, "80x40"}, {0, "target"}}}),
    [](const ::testing::TestParamInfo<ChainRow>& info) { return std::string(info.param.name); });

TEST_F(BloomTest, ParametersReachTheShader) {
    bloom->resolution = Resolution::Half;
    bloom->blurIterations = 3;
    bloom->blurSize = 0.5f;
    bloom->exposure = 1.5f;
    bloom->useToneMap = true;
    bloom->toneMappingMode = BloomOptimized::ToneMapping::Mode2;
    Frame();
    // The indices follow the Half3 row: 0 is the prefilter, 1 to 3 the downsamples, 4 and 5 the
    // upsamples, and 6 the pass 10 draw whose result the composite reads as _BloomTex.
    const auto& entries = engine::RenderLog::entries();
    // Property() yields text, so the expected value must be formatted the same way, with
    // ToString() for vectors and std::to_string for floats.
    EXPECT_EQ(Property(entries[0], "_Parameter"), engine::Vector4(0.5f, 0.75f, 0.25f, 0.75f).ToString());
    // The same property has a different value in two draws of one frame, so this holds only if the
    // log keeps the value as it was at the time of the draw.
    EXPECT_EQ(Property(entries[4], "_UpSampleScale"), std::to_string(1.8f));
    EXPECT_EQ(Property(entries[5], "_UpSampleScale"), std::to_string(0.9f));
    // Mode2 counts as 2, so 7 + 2 = 9.
    EXPECT_EQ(Composite().pass, 9) << "tone mapping pass 7 + mode";
    EXPECT_EQ(Property(Composite(), "_Exposure"), std::to_string(1.5f));
    EXPECT_EQ(Property(Composite(), "_BloomTex"), entries[6].destinationName);
}

TEST_F(BloomTest, BlendingKeepsLastFramesBloomAndHalvesTheWeight) {
    bloom->blendPreviousFrame = true;
    bloom->blurIterations = 2;
    Frame();
    EXPECT_EQ(Property(Composite(), "_BloomWeight"), std::to_string(1.0f)) << "the first frame only stores";
    ASSERT_NE(bloom->previousBloom, nullptr);
    EXPECT_EQ(bloom->previousBloom->width(), 80);
    // The id is compared rather than the pointer, since a new texture could be allocated at the
    // address of a freed one.
    const int kept = bloom->previousBloom->GetInstanceID();

    Frame();
    EXPECT_EQ(Property(Composite(), "_BloomWeight"), std::to_string(0.5f));
    EXPECT_EQ(Property(Composite(), "_PrevBloomTex"), "PreviousBloom");
    EXPECT_EQ(bloom->previousBloom->GetInstanceID(), kept) << "same size: kept";

    // Only the source grows while the target stays 320x160, so the kept bloom follows the source:
    // 640 / 4 = 160.
    Frame(640, 320);
    EXPECT_NE(bloom->previousBloom->GetInstanceID(), kept) << "a new screen size makes a new one";
    EXPECT_EQ(bloom->previousBloom->width(), 160);

    bloom->SetEnabled(false);
    EXPECT_EQ(bloom->previousBloom, nullptr);
    EXPECT_EQ(bloom->bloomMaterial, nullptr);
}

TEST_F(BloomTest, FullResolutionNeverBlends) {
    bloom->resolution = Resolution::Full;
    bloom->blendPreviousFrame = true;
    Frame();
    // A second frame is needed because the first has weight 1 even when blending works; only here
    // would a stored bloom bring it down to 0.5.
    Frame();
    EXPECT_EQ(bloom->previousBloom, nullptr);
    EXPECT_EQ(Property(Composite(), "_BloomWeight"), std::to_string(1.0f));
}

TEST_F(BloomTest, StepCountsOutsideTheChainStayWithinItsSixSlots) {
    // 0 is raised to one step and 9 is cut to the number of slots. The large source leaves room
    // for that many halvings: its quarter is 640x320, and six halvings end at 10x5.
    for (int iterations : {0, 9}) {
        bloom->blurIterations = iterations;
        Frame(2560, 1280);  // every temporary back, nothing written past the chain
        int downsamples = 0;
        // Pass 4 is drawn once per downsample step, so counting it gives the number of chain slots
        // used.
        for (const Pass& pass : Blits()) downsamples += pass.pass == 4 ? 1 : 0;
        EXPECT_EQ(downsamples, iterations == 0 ? 1 : BloomOptimized::kChainSlots) << iterations;
    }
}

TEST_F(BloomTest, WithoutMaterialTheImagePassesThrough) {
    // Drops the material while the component stays enabled, which leaves a single plain copy,
    // logged as pass -1.
    bloom->bloomMaterial.reset();
    Frame();
    EXPECT_EQ(Blits(), (std::vector<Pass>{{-1, "target"}}));
}

TEST(BloomEnableTest, ABloomAddedAtRunTimeCarriesItsShaderAndOneWithoutSwitchesItselfOff) {
    auto* bloom = GameObject::Create("camera")->AddComponent<BloomOptimized>();
    EXPECT_TRUE(bloom->enabled());
    bloom->SetEnabled(false);
    bloom->fastBloomShader = nullptr;
    // The component switches itself off while it is being enabled, so the flag is already false
    // when this call returns.
    bloom->SetEnabled(true);
    EXPECT_FALSE(bloom->enabled());
}

TEST(BloomEnableTest, AfterTheFirstFrameTheCamerasBloomMakesNoNewTexture) {
    auto* object = GameObject::Create("camera");
    auto* camera = object->AddComponent<engine::Camera>();
    RenderTexture target(400, 200, 0);
    camera->SetTargetTexture(&target);
    auto* bloom = object->AddComponent<BloomOptimized>();
    bloom->fastBloomShader = BloomOptimized::BloomShader();
    bloom->SetEnabled(false);
    bloom->SetEnabled(true);
    bloom->blendPreviousFrame = true;
    testing::FrameStepper frames;
    frames.Step();
    // Taken after the first frame, which has to fill the pool. From then on the same sizes come
    // round again, so the counter must stand still.
    const int created = RenderTexture::temporaryCreated();
    frames.StepFrames(3);
    EXPECT_EQ(RenderTexture::temporaryCreated(), created);
    // Blending is on, so the texture carried from frame to frame must not count as an outstanding
    // temporary.
    EXPECT_EQ(RenderTexture::temporaryBalance(), 0);
    // One step plus three more, one render per step.
    EXPECT_EQ(camera->renderCount(), 4);
}

// The scene setting and the quality level's switch.
class BloomSettingTest : public ::testing::Test {
protected:
    // Returns null when the camera is made without a bloom. Cameras are later walked in the order
    // they were made, so the order of these calls decides which bloom gets the scene's values.
    BloomOptimized* Camera(const char* name, bool withBloom) {
        auto* object = GameObject::Create(name);
        object->AddComponent<engine::Camera>();
        if (!withBloom) return nullptr;
        auto* bloom = object->AddComponent<BloomOptimized>();
        bloom->fastBloomShader = BloomOptimized::BloomShader();
        bloom->SetEnabled(true);  // it switched itself off without a shader
        return bloom;
    }
    // Call this after the cameras are made: the values are handed out during the frame step below,
    // and a bloom made later would miss them.
    BloomSetting* Setting() {
        auto* setting = GameObject::Create("scene bloom")->AddComponent<BloomSetting>();
        setting->threshold = 0.6f;
        setting->resolution = BloomSetting::Resolution::Half;
        frames.Step();  // Start
        return setting;
    }
    testing::FrameStepper frames;
};

TEST_F(BloomSettingTest, TheFirstBloomedCameraAndTheSceneObjectTakeTheValues) {
    Camera("plain", false);
    BloomOptimized* first = Camera("first", true);
    BloomOptimized* second = Camera("second", true);
    BloomOptimized* sceneObject = Camera(BloomSetting::SceneBloomObjectName, true);
    BloomSetting* setting = Setting();
    EXPECT_EQ(BloomSetting::instance(), setting);
    EXPECT_FLOAT_EQ(first->threshold, 0.6f);
    EXPECT_EQ(first->resolution, Resolution::Half);
    // Setting() fills in only the threshold and the resolution, so this value and the blend flag
    // below come from defaults.
    EXPECT_EQ(first->blurIterations, 2);
    EXPECT_TRUE(first->blendPreviousFrame);
    // 0.25 is the untouched default threshold.
    EXPECT_FLOAT_EQ(second->threshold, 0.25f) << "the walk ends at the first bloom";
    EXPECT_FLOAT_EQ(sceneObject->threshold, 0.6f);
    EXPECT_TRUE(first->enabled());
}

TEST_F(BloomSettingTest, TheQualitySwitchOverridesTheScenesOwnFlag) {
    BloomOptimized* bloom = Camera("main", true);
    Setting();
    BloomSetting::SetBloomActive(false);
    EXPECT_FALSE(BloomSetting::bloomAllowed());
    EXPECT_FALSE(bloom->enabled());
    BloomSetting::SetBloomActive(true);
    EXPECT_TRUE(bloom->enabled());

    // The scene's own flag is now off while the quality switch is turned on, the reverse of the
    // first case. Either one being false is enough to keep the bloom off.
    BloomSetting::instance()->bloomActive = false;
    BloomSetting::SetBloomActive(true);
    EXPECT_FALSE(bloom->enabled()) << "both must be set";
}

TEST_F(BloomSettingTest, WithoutASceneSettingTheSwitchIsKeptForTheNextScene) {
    BloomOptimized* bloom = Camera("main", true);
    // With no setting alive the call only records the switch. The Start of the next setting reads
    // it, which is why the bloom goes off after Setting() and not here.
    BloomSetting::SetBloomActive(false);
    EXPECT_TRUE(bloom->enabled()) << "nothing to apply it yet";
    Setting();
    EXPECT_FALSE(bloom->enabled());
    engine::Object::Destroy(BloomSetting::instance()->gameObject());
    // The instance is checked only after a frame step, which lets the destruction run its course.
    frames.Step();
    EXPECT_EQ(BloomSetting::instance(), nullptr);
}

}  // namespace
}  // namespace zt::rendertest
