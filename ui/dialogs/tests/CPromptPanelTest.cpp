#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/FrameStepper.h"
#include "ui/UiScripts.h"
#include "ui/controls/UIFeedbackInfo.h"
#include "ui/dialogs/CPromptPanel.h"

namespace zt {
namespace {

TEST(CPromptPanelTest, LinesStackAtTheirHeightsAndTheFourthPushesTheOldestOut) {
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
    testing::FrameStepper stepper;
    auto* root = engine::GameObject::Create("CPromptPanel");
    auto* line = engine::GameObject::Create("Template");
    line->transform()->SetParent(root->transform(), false);
    for (const char* part : {"Label", "Background"}) {
        auto* child = engine::GameObject::Create(part);
        child->transform()->SetParent(line->transform(), false);
        if (std::string(part) == "Label") child->AddComponent<NewUIRichLabel>();
        else child->AddComponent<UISprite>();
    }
    auto* panel = root->AddComponent<CPromptPanel>();
    panel->interval = 0.3f;
    stepper.Step();
    for (const char* text : {"a", "b", "c", "d"}) panel->AddPrompt(text);

    auto heights = [&] {
        std::vector<float> out;
        for (const auto& l : panel->lines) out.push_back(l->GetComponent<TweenPosition>()->to.y);
        return out;
    };
    stepper.Run(0.35f);
    EXPECT_EQ(heights(), (std::vector<float>{42.0f}));
    stepper.Run(0.6f);
    ASSERT_EQ(panel->lines.size(), 3u);
    EXPECT_EQ(heights(), (std::vector<float>{42.0f, 84.0f, 126.0f}));
    EXPECT_TRUE(panel->lines[2]->finished) << "the third line fades";
    EXPECT_FALSE(panel->lines[1]->finished);
    UIFeedbackInfo* oldest = panel->lines[2].get();
    stepper.Run(0.35f);  // before the oldest line's own fade (0.5 s) ends
    EXPECT_TRUE(panel->queue.empty());
    EXPECT_EQ(panel->lines.size(), 3u);
    EXPECT_FALSE(oldest->gameObject()->activeSelf()) << "gone at once beyond the third";
}

}  // namespace
}  // namespace zt
