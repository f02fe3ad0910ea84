#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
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
    root->UpdateScale(false);
    EXPECT_EQ(root->contentHeight, 2);
    const float scale = 1.0f / UIRoot::WideAspect * (2.0f / 2.0f);
    EXPECT_FLOAT_EQ(UIRoot::rootScale, scale);

    // An active height of 0 keeps the scale but still rewrites the pixel factor.
    root->contentHeight = 720;
    root->contentWidth = 0;
    root->fitToWidth = true;
    root->fitToHeight = false;
    EXPECT_EQ(root->activeHeight(), 0);
    root->UpdateScale(false);
    EXPECT_FLOAT_EQ(UIRoot::pixelFactor, 720.0f / 1000.0f);
    EXPECT_FLOAT_EQ(UIRoot::rootScale, scale);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, scale);
}
