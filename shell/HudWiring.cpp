#include "combat/ui/CombatHudParts.h"
#include "features/FeatureHudParts.h"
#include "features/chat/NewChatManager.h"
#include "features/fashion/TitleManager.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildController.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackPredefine.h"
#include "features/tasks/HudTriggerManager.h"
#include "shell/GameServices.h"
#include "shell/HudOperations.h"
#include "ui/hud/HudInterfaces.h"
#include "ui/hud/HudSources.h"
#include "ui/hud/UIHudPanel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/WorldHudParts.h"

namespace zt {

namespace {

// Each answer is the call the HUD made itself before it reached the game
// through IHudSources.
class GameHudSources final : public IHudSources {
public:
    int titleConfId(int nodeId) override { return Singleton<TitleManager>::GetInstance()->GetConfTitleId(nodeId); }
    std::string classColorCode(int quality) override { return PackPredefine::GetClassColorCode(quality); }
    void sendSystemChat(int channel, const std::string& text, bool showOnHud) override {
        Singleton<NewChatManager>::GetInstance()->SendSystemContent(channel, text, showOnHud);
    }
    std::optional<std::pair<int, int>> guildExpAndAssets() override {
        const Guild* guild = Singleton<GuildController>::GetInstance()->GetGuild();
        if (!guild) return std::nullopt;
        return std::pair{guild->get_guildExp(), guild->get_guildAssets()};
    }
    std::optional<std::string> userName() override {
        const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        if (!user) return std::nullopt;
        return user->get_Name();
    }
    int equipQueueCount() override { return Singleton<PackHandleManager>::GetInstance()->GetEquipQueueCount(); }
};

}  // namespace

void InstallHudComposition() {
    UIHudPanel::InstallOperations(HudOperations());
    UIHudPanel::InstallFreshFunc(&SevenDayFreshTime);
    services::Slot<IHudSources>::Install(+[]() -> IHudSources* {
        static GameHudSources sources;
        return &sources;
    });
    services::Slot<IHudTriggerState>::Install(
        +[]() -> IHudTriggerState* { return SingleBase<HudTriggerManager>::GetInstance(); });
    // Each folder registers the HUD parts it owns.
    RegisterFeatureHudParts();
    RegisterWorldHudParts();
    RegisterCombatHudParts();
}

}  // namespace zt
