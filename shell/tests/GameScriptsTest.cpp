#include <gtest/gtest.h>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "shell/GameScripts.h"
#include "ui/UIListView.h"

using engine::ScriptOrigin;
using engine::ScriptRegistry;

TEST(GameScriptsTest, StartUpRegistersEngineKitAndGameClassesThatOutliveResets) {
    zt::InstallGameScripts();
    struct Case {
        const char* name;
        ScriptOrigin origin;
    };
    for (const Case& c : {Case{"MonoBehaviour", ScriptOrigin::Engine}, Case{"Camera", ScriptOrigin::Engine},
                          Case{"UIToggle", ScriptOrigin::Kit}, Case{"UIPlaySound", ScriptOrigin::Kit}, Case{"UILabel", ScriptOrigin::Game},
                          Case{"UIListView", ScriptOrigin::Game}, Case{"UIPanelBase", ScriptOrigin::Game}}) {
        const auto* type = ScriptRegistry::FindType(c.name);
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_EQ(type->origin, c.origin) << c.name;
    }
    const auto* list = ScriptRegistry::FindType("UIListView");
    EXPECT_EQ(list, ScriptRegistry::TypeOf<zt::UIListView>());
    EXPECT_NE(ScriptRegistry::FindField(*list, "itemTemplate"), nullptr);

    engine::StaticState::ResetAll();
    EXPECT_NE(ScriptRegistry::FindType("UIListView"), nullptr);
}
