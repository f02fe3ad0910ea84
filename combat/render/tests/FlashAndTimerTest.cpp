/*
 * Drives time-based render effects frame by frame and checks the values they hand to shaders. The
 * flash and timer fixtures advance a frame stepper by chosen seconds, then read the result back
 * from the component, the render log or the material. The colour lookup and level mask tests need
 * no time: one inspects logged blits, the other a plain object. The timer fixture lets one frame
 * pass before a countdown begins, because Start has to pick up the renderer and material first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/render/ColorCorrectionLut.h"
#include "combat/render/Flashscale.h"
#include "combat/render/FxSetting.h"
#include "combat/render/ShaderTimer.h"
#include "combat/render/tests/RenderTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace zt::rendertest {
namespace {

using engine::GameObject;

class FlashTest : public ::testing::Test {
protected:
    Flashscale* flash = GameObject::Create("camera")->AddComponent<Flashscale>();
    engine::RenderTexture source{64, 64, 0}, destination{64, 64, 0};
    testing::FrameStepper frames;

    // One frame of `seconds`, then the flash's image callback; the scale it sent.
    float Frame(float seconds) {
        // Time moves first, so the callback works with the new frame's time. The callback is
        // called directly, so a scale still comes back after the flash has switched itself off.
        frames.Step(seconds);
        flash->OnRenderImage(&source, &destination);
        return flash->currentScale;
    }
};

TEST_F(FlashTest, OneFlashRisesToOnePlusBrightnessOverHalfItsLengthAndFallsBack) {
    flash->brightness = 2.0f;
    flash->flashDuration = 1.0f;
    flash->autoDisable = true;
    flash->play();
    ASSERT_TRUE(flash->enabled());
    std::vector<float> scales;
    // Twelve frames cover the whole flash. Steps of 0.125 s climb the 0.5 s half, adding 2 * 0.125
    // / 0.5 = 0.5 a frame. The first frame is still at 1, and the frame between climb and fall
    // sends 1 again rather than the peak.
    for (int i = 0; i < 12; ++i) scales.push_back(Frame(0.125f));
    // Rising 0, .125 … .5 of a half of .5 s; then the turn (1), falling, the end.
    const std::vector<float> expected = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 1.0f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 1.0f};
    ASSERT_EQ(scales.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-4f) << "frame " << i;
    EXPECT_FALSE(flash->enabled()) << "switched off after its one flash";
    // The log keeps property values as text, so the expected float is turned into text the same
    // way.
    EXPECT_EQ(Property(engine::RenderLog::entries().back(), "_FlashScale"), std::to_string(1.0f));
}

TEST_F(FlashTest, ACountOfZeroFlashesWithoutEnd) {
    flash->flashCount = 0;
    flash->autoDisable = true;
    flash->play();
    // 200 frames of 0.05 s make 10 s, long enough to show that the flash keeps restarting although
    // autoDisable is set.
    for (int i = 0; i < 200; ++i) Frame(0.05f);
    EXPECT_TRUE(flash->enabled());
    EXPECT_GT(flash->flashesDone, 20);
}

TEST_F(FlashTest, WithoutAnimationTheBrightnessIsConstant) {
    // Without animation the scale is the brightness itself, 0.7, and not 1 plus the brightness.
    flash->animate = false;
    flash->brightness = 0.7f;
    flash->play();
    EXPECT_FLOAT_EQ(Frame(0.1f), 0.7f);
    EXPECT_FLOAT_EQ(Frame(0.1f), 0.7f);
}

TEST(ColorCorrectionLutTest, TheLookupTableSizesTheParametersAndWithoutOneTheImagePassesThrough) {
    auto* lut = GameObject::Create("camera")->AddComponent<ColorCorrectionLut>();
    ASSERT_TRUE(lut->CheckResources());
    engine::RenderTexture source(64, 64, 0), destination(64, 64, 0);
    destination.SetName("out");
    // Older entries have to go, since Blits() collects from the whole log and exactly one pass is
    // expected.
    engine::RenderLog::Clear();
    lut->OnRenderImage(&source, &destination);
    EXPECT_EQ(Blits(), (std::vector<Pass>{{-1, "out"}}));
    EXPECT_EQ(engine::RenderLog::entries().back().material, nullptr);

    // For a 256x16 table the parameters are 1/256, 1/16, the height less one (16 - 1 = 15) and the
    // contribution.
    lut->lutTexture = std::make_shared<engine::Texture2D>(256, 16);
    lut->contribution = 0.5f;
    lut->OnRenderImage(&source, &destination);
    const auto& entry = engine::RenderLog::entries().back();
    EXPECT_EQ(entry.material, lut->lutMaterial.get());
    EXPECT_EQ(Property(entry, "_LutParams"), engine::Vector4(1.0f / 256, 1.0f / 16, 15.0f, 0.5f).ToString());
}

class ShaderTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* object = GameObject::Create("area");
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        timer = object->AddComponent<ShaderTimer>();
        frames.Step(0.1f);  // Start takes the renderer and material
    }
    // Reads the material that the fixture shares with the renderer. This works only as long as the
    // timer writes to the shared material and not to a copy made for the renderer.
    float Progress() const { return material->GetFloat(ShaderTimer::ProgressPropertyId()); }

    engine::MaterialPtr material = std::make_shared<engine::Material>(std::make_shared<engine::Shader>(
        engine::ShaderDescription{"test/area", true, {"_TimerSin", "_TimerProgress"}}));
    ShaderTimer* timer = nullptr;
    testing::FrameStepper frames;
};

TEST_F(ShaderTimerTest, ACountDownRunsOnceAndCallsBackWithItsDirection) {
    std::vector<bool> calls;
    timer->StartCountDown(true, [&](bool descending) { calls.push_back(descending); }, 1.0f);
    frames.Step(0.25f);
    EXPECT_NEAR(Progress(), 0.75f, 1e-5f) << "descending: 1 to 0";
    frames.Step(0.25f);
    EXPECT_NEAR(Progress(), 0.5f, 1e-5f);
    // 0.5 s remain here, so steps of 0.2 s leave 0.3, 0.1 and -0.1 before the frame that calls
    // back.
    frames.Run(0.8f, 0.2f);  // past the end, and the frame that notices
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(timer->finished);
    frames.StepFrames(5, 0.2f);
    EXPECT_EQ(calls.size(), 1u) << "stays finished";

    // A finished timer can be started again. Two steps of 0.25 s out of 2 s give 0.5 / 2 = 0.25.
    timer->StartCountDown(false, [&](bool descending) { calls.push_back(descending); }, 2.0f);
    frames.StepFrames(2, 0.25f);
    EXPECT_NEAR(Progress(), 0.25f, 1e-5f) << "ascending: 0 to 1";
}

TEST_F(ShaderTimerTest, ADurationOfZeroWithNothingLeftUsesOneSecondAndEndsOnTheNextFrame) {
    timer->remaining = 0.0f;
    int calls = 0;
    timer->StartCountDown(false, [&](bool) { ++calls; }, 0.0f);
    EXPECT_FLOAT_EQ(timer->totalTime, 1.0f);
    // Nothing remained, so this step leaves 0 - 0.1 = -0.1 s, and the ascending progress is 1 -
    // (-0.1) / 1 = 1.1. The callback waits one more frame.
    frames.Step(0.1f);
    EXPECT_NEAR(Progress(), 1.1f, 1e-5f) << "computed after the step, just outside 0..1";
    EXPECT_EQ(calls, 0);
    frames.Step(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ShaderTimerTest, UntilACountDownTheTimeValueIsASineOfRealTime) {
    timer->Speed = 2.0f;
    frames.Step(0.1f);
    EXPECT_NEAR(material->GetFloat(ShaderTimer::TimePropertyId()),
                std::sin(engine::Time::realtimeSinceStartup() * 2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(Progress(), 0.0f);
}

TEST(FxConfTest, ALevelPlaysByItsBitModuloThirtyTwo) {
    FxConf conf;
    // Bit 1 alone is set. Level 33 reaches it because 33 % 32 = 1, while 0 and 2 land on the clear
    // bits beside it.
    conf.levelMask = 0b10;
    EXPECT_TRUE(conf.IsPlay(1));
    EXPECT_TRUE(conf.IsPlay(33));
    EXPECT_FALSE(conf.IsPlay(0));
    EXPECT_FALSE(conf.IsPlay(2));
}

}  // namespace
}  // namespace zt::rendertest
