/*
 * Feeds the script registry with the game's script classes, one register function per module, each
 * tagged as coming from the widget kit side or from the game. The panel classes of five folders
 * are first gathered into a single module, so the registry sees them as one entry.
 */
#include "shell/GameScripts.h"

#include "combat/CombatScripts.h"
#include "features/FeatureUiScripts.h"
#include "login/LoginScripts.h"
#include "platform/cutscene/CutsceneKitScripts.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/lua/HotBase.h"
#include "ui/UiScripts.h"
#include "world/SceneConfData.h"
#include "world/WorldUiScripts.h"
#include "world/avatar/AvatarScripts.h"

namespace zt {

void RegisterGameUiScripts(engine::ScriptRegistration& r) {
    RegisterUiScripts(r);
    RegisterLoginScripts(r);
    RegisterWorldUiScripts(r);
    RegisterCombatUiScripts(r);
    RegisterFeatureUiScripts(r);
}

void InstallGameScripts() {
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Kit, &RegisterCutsceneKitScripts);
    // A new folder with panel classes belongs in RegisterGameUiScripts rather than in a further
    // Install line here.
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterWorldScripts);
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterAvatarScripts);
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterLuaScripts);
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterCombatScripts);
}

}  // namespace zt
