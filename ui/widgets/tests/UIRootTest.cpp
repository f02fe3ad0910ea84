/*
 * Checks how a UI root turns the screen size into an active height, a transform scale and a pixel
 * factor. A test sets the resolution, makes a root, picks its mode and reads activeHeight, then
 * calls UpdateScale, which writes the root's local scale and the static rootScale and pixelFactor.
 * Since those statics and the resolution outlive a root, tests set the resolution before making
 * one. The last test calls Start by hand to see how a camera below the root changes that path.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIOrthoCamera.h"
#include "testing/LogRecorder.h"
#include "ui/widgets/UIRoot.h"

using zt::UIRoot;

TEST(UIRootTest, ScreensGiveActiveHeightScaleAndPixelFactor) {
    struct Case {
        std::string name;
        int w, h;
        UIRoot::Scaling mode;
        int activeHeight;
        float scale;
        float pixelFactor;
    };
    const float wide = UIRoot::WideAspect;
    const float fourThree = 2048.0f / 1536.0f;
    // The scale is 2 over the active height. A screen narrower than WideAspect has its scale
    // multiplied by aspect over WideAspect, and its pixel factor by the inverse. In the last case
    // the height of 2000 is first cut to 1536, while the pixel factor still divides by the real
    // 2000.
    const Case cases[] = {
        // The flexible mode's pixel factor is still the content height over the screen's.
        {"1920x1080 flexible", 1920, 1080, UIRoot::Flexible, 1080, 2.0f / 1080.0f, 720.0f / 1080.0f},
        {"1920x1080 constrained", 1920, 1080, UIRoot::Constrained, 720, 2.0f / 720.0f, 720.0f / 1080.0f},
        {"2048x1536 constrained", 2048, 1536, UIRoot::ConstrainedOnMobiles, 720,
         fourThree / wide * (2.0f / 720.0f), wide / fourThree * (720.0f / 1536.0f)},
        {"exact 16:9 takes no correction", 1280, 720, UIRoot::Constrained, 720, 2.0f / 720.0f, 1.0f},
        {"flexible above the maximum", 3000, 2000, UIRoot::Flexible, 1536,
         1.5f / wide * (2.0f / 1536.0f), wide / 1.5f * (720.0f / 2000.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.w, c.h);
        auto* root = engine::GameObject::Create("UI Root")->AddComponent<UIRoot>();
        root->scalingMode = c.mode;
        EXPECT_EQ(root->activeHeight(), c.activeHeight);
        root->UpdateScale(false);
        EXPECT_FLOAT_EQ(UIRoot::rootScale, c.scale);
        EXPECT_FLOAT_EQ(root->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(UIRoot::pixelFactor, c.pixelFactor);
        // The root goes at once, so the next case does not run with two of them alive.
        engine::Object::DestroyImmediate(root->gameObject());
    }
}

TEST(UIRootTest, ConstraintsAndDegenerateContentHeights) {
    engine::Screen::SetResolution(1000, 1000);  // aspect 1, narrower than the 1280:720 design
    auto* root = engine::GameObject::Create("UI Root")->AddComponent<UIRoot>();
    root->scalingMode = UIRoot::Constrained;
    struct Case {
        bool fitWidth, fitHeight;
        UIRoot::Constraint constraint;
        int activeHeight;
    };
    // At aspect 1 fitting the width needs 1280 ÷ 1 = 1280 and fitting the height needs 720. Fit
    // takes the larger so that everything shows, Fill the smaller so that no space stays empty.
    for (const Case& c : {Case{false, true, UIRoot::FitHeight, 720}, Case{true, true, UIRoot::Fit, 1280},
                          Case{false, false, UIRoot::Fill, 720}, Case{true, false, UIRoot::FitWidth, 1280}}) {
        root->fitToWidth = c.fitWidth;
        root->fitToHeight = c.fitHeight;
        EXPECT_EQ(root->constraint(), c.constraint);
        EXPECT_EQ(root->activeHeight(), c.activeHeight);
    }

    // A content height of 0 becomes 2 (an active height of 2 here).
    root->fitToWidth = false;
    root->fitToHeight = true;
    root->contentHeight = 0;
    // The correction is written back to the public field, not just used for this calculation.
    root->UpdateScale(false);
    EXPECT_EQ(root->contentHeight, 2);
    const float scale = 1.0f / UIRoot::WideAspect * (2.0f / 2.0f);
    EXPECT_FLOAT_EQ(UIRoot::rootScale, scale);

    // An active height of 0 keeps the scale but still rewrites the pixel factor.
    root->contentHeight = 720;
    // Fitting the width derives the height from the content width, so 0 ÷ 1 gives an active height
    // of 0, for which 2 over the height has no usable value.
    root->contentWidth = 0;
    root->fitToWidth = true;
    root->fitToHeight = false;
    EXPECT_EQ(root->activeHeight(), 0);
    root->UpdateScale(false);
    // This is the plain ratio 0.72, without the narrow-screen correction that a normal update
    // would apply.
    EXPECT_FLOAT_EQ(UIRoot::pixelFactor, 720.0f / 1000.0f);
    EXPECT_FLOAT_EQ(UIRoot::rootScale, scale);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, scale);
}

// The flexible height, clamped and rounded, is taken from the stand-in
// screen's density to the 96 dpi reference; the constrained modes keep
// the content height.
TEST(UIRootTest, ScaleByDpiTakesTheFlexibleHeightToTheReferenceDensity) {
    // The heights below are worked out for 326 dpi, so with another density the test stops here.
    ASSERT_FLOAT_EQ(engine::Screen::dpi(), 326.0f);
    struct Case {
        std::string name;
        int w, h;
        UIRoot::Scaling mode;
        int activeHeight;
    };
    // The limits apply before the density. Converted first, 2000 would become 589 and never meet
    // the maximum of 1536, and 200 would be raised to 320 instead of ending at 94. Fractions are
    // rounded: 1080 × 96 ÷ 326 is 318.04.
    const Case cases[] = {
        {"within the limits", 1920, 1080, UIRoot::Flexible, 318},   // 1080 × 96 ÷ 326
        {"above the maximum", 3000, 2000, UIRoot::Flexible, 452},   // 1536 × 96 ÷ 326
        {"below the minimum", 400, 200, UIRoot::Flexible, 94},      // 320 × 96 ÷ 326
        {"constrained", 1920, 1080, UIRoot::Constrained, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.w, c.h);
        auto* root = engine::GameObject::Create("UI Root")->AddComponent<UIRoot>();
        root->scalingMode = c.mode;
        root->scaleByDpi = true;
        EXPECT_EQ(root->activeHeight(), c.activeHeight);
        engine::Object::DestroyImmediate(root->gameObject());
    }
    engine::Screen::SetResolution(1920, 1080);
    auto* root = engine::GameObject::Create("UI Root")->AddComponent<UIRoot>();
    root->scaleByDpi = true;
    root->UpdateScale(false);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.0f / 318.0f) << "the scale follows the adjusted height";
}

// The kit's orthographic camera under a root is switched off at the root's
// start and its camera left at size 1; that start does not rescale.
TEST(UIRootTest, StartSwitchesOffAnOrthographicKitCameraBelowIt) {
    engine::Screen::SetResolution(1920, 1080);
    auto* rootObject = engine::GameObject::Create("UI Root");
    auto* root = rootObject->AddComponent<UIRoot>();
    auto* cameraObject = engine::GameObject::Create("Ortho Camera");
    cameraObject->transform()->SetParent(rootObject->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Any size other than 1 would do; it makes the reset by Start visible.
    camera->orthographicSize = 540.0f;
    auto* ortho = cameraObject->AddComponent<zt::UIOrthoCamera>();
    // The recorder has to exist before Start for the warning to be counted.
    zt::testing::LogRecorder log;
    root->Start();
    EXPECT_EQ(log.Warnings("'Ortho Camera'"), 1);
    EXPECT_FALSE(ortho->enabled());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.0f);
    // The scale is still the initial 1, where a rescale would have given 2 ÷ 1080.
    EXPECT_FLOAT_EQ(rootObject->transform()->localScale().x, 1.0f);

    // Without one, the start rescales.
    engine::Object::DestroyImmediate(cameraObject);
    root->Start();
    EXPECT_FLOAT_EQ(rootObject->transform()->localScale().x, 2.0f / 1080.0f);
}
