#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "combat/CombatScripts.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "shell/GameScripts.h"
#include "shell/lua/HotBase.h"
#include "testing/LogRecorder.h"
#include "ui/UIListView.h"
#include "world/SceneConfData.h"
#include "world/avatar/AvatarScripts.h"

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

// The registry keeps the first class of a name and drops a second one with a
// warning, so a class listed by two folders' functions would go unnoticed. A
// module registered again warns once for every class it adds: over all the
// game's modules that sum equals the number of game classes exactly when no
// class is added twice.
TEST(GameScriptsTest, EveryGameScriptClassIsRegisteredOnce) {
    zt::InstallGameScripts();
    std::size_t gameClasses = 0;
    for (const engine::ScriptType* type : ScriptRegistry::AllTypes())
        if (type->origin == ScriptOrigin::Game) ++gameClasses;
    ASSERT_GT(gameClasses, 0u);

    std::size_t additions = 0;
    for (ScriptRegistry::Module module : {&zt::RegisterGameUiScripts, &zt::RegisterWorldScripts, &zt::RegisterAvatarScripts,
                                          &zt::RegisterLuaScripts, &zt::RegisterCombatScripts}) {
        zt::testing::LogRecorder log;
        ScriptRegistry::Register(ScriptOrigin::Game, module);
        additions += static_cast<std::size_t>(log.Warnings("is registered twice"));
    }
    EXPECT_EQ(additions, gameClasses);
}
