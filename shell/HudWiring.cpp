/*
 * Connects the HUD to the running game by implementing the interfaces through which the HUD asks
 * its questions. A request goes from the HUD through a service slot to one of the two adapters,
 * which calls a manager singleton or a static function and hands the result back. The adapters
 * keep no state of their own, so each answer is read afresh. Where an optional is returned, an
 * empty one means the object behind the answer does not exist at the moment.
 * InstallHudComposition() fills the slots and registers the HUD parts, so it has to run before the
 * HUD asks anything through them.
 */
#include "combat/ui/CombatHudParts.h"
#include "combat/ui/CombatScreenPromptParts.h"
#include "combat/ui/UIBuffIconManager.h"
#include "config/ConfPetCommon.h"
#include "features/FeatureHudParts.h"
#include "features/FeatureScreenPromptParts.h"
#include "features/chat/NewChatManager.h"
#include "features/fashion/TitleManager.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildController.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackPredefine.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/TangledFightManager.h"
#include "features/shop/RechargeManager.h"
#include "features/social/PortraitManager.h"
#include "features/tasks/GuideTarget.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/QiyuManager.h"
#include "login/platform/PluginTool.h"
#include "shell/GameServices.h"
#include "shell/HudOperations.h"
#include "ui/hud/DemoUIPlayerInfo.h"
#include "ui/hud/HudInterfaces.h"
#include "ui/hud/HudPlayerSource.h"
#include "ui/hud/HudSources.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/WorldHudParts.h"
#include "world/scene/SwitchLineMgr.h"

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
    // An empty result means there is no guild, which keeps that case apart from a guild whose two
    // values are both 0. The pair is ordered: experience first, assets second.
    std::optional<std::pair<int, int>> guildExpAndAssets() override {
        const Guild* guild = Singleton<GuildController>::GetInstance()->GetGuild();
        if (!guild) return std::nullopt;
        return std::pair{guild->get_guildExp(), guild->get_guildAssets()};
    }
    // Empty while there is no user entity, so a caller can tell that from a user whose name is an
    // empty string.
    std::optional<std::string> userName() override {
        const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        if (!user) return std::nullopt;
        return user->get_Name();
    }
    int equipQueueCount() override { return Singleton<PackHandleManager>::GetInstance()->GetEquipQueueCount(); }
    // Unlike userName(), a missing user is folded into the plain value 0 here, so the caller
    // cannot tell it from an occupation that is itself 0.
    int userOccupation() override {
        const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        return user ? user->get_Occupation() : 0;
    }
    int currentLine() override { return Singleton<SwitchLineMgr>::GetInstance()->get_CurLine(); }
    void showLinePanel() override { Singleton<SwitchLineMgr>::GetInstance()->ShowPanel(); }
    int netState() override { return PluginTool::instance()->GetNetState(); }
    void markGuideTarget(engine::GameObject* target) override {
        ObjectCommon::GetComponentAddIfNotExist<GuideTarget>(target);
    }
    std::optional<std::string> rechargeButtonName() override {
        return Singleton<RechargeManager>::GetInstance()->ShowRechargeHudButtonName();
    }
    // Only kinds 1 and 3 have a queue behind them; another kind, such as 2, yields a default
    // HudMatchQueue instead of an error. A new kind needs a branch both here and in
    // matchPanelName().
    HudMatchQueue matchQueue(int kind) override {
        if (kind == 1) return Queue(*Singleton<BattlefiledManager>::GetInstance());
        if (kind == 3) return Queue(*Singleton<TangledFightManager>::GetInstance());
        return {};
    }
    // Returns null for a kind other than 1 or 3. Test the result before building a std::string
    // from it, because constructing one from a null pointer is undefined.
    const char* matchPanelName(int kind) override {
        if (kind == 1) return BattlefiledManager::MatchPanelName;
        if (kind == 3) return TangledFightManager::MatchPanelName;
        return nullptr;
    }

private:
    // A template lets both managers share this code without a common base; a manager only needs
    // these three member names. The values fill HudMatchQueue by position, so their order must
    // follow the order of its fields.
    template <class Manager>
    static HudMatchQueue Queue(const Manager& queue) {
        return {queue.CurMatcherCount, queue.maxMatcherCount, queue.leafMatchTime};
    }
};

// Each answer is the call the player corner made itself before it reached
// the game through IHudPlayerSource.
class GameHudPlayerSource final : public IHudPlayerSource {
public:
    // The pointer is handed out without ownership and is null while there is no user, which view()
    // accepts but BindAttributes() and refreshHpPercent() do not.
    UserEntity* user() override { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    // Written here, where both types are complete, so that the delegates a
    // removal builds equal the ones the adding built.
    void BindAttributes(UserEntity* entity, DemoUIPlayerInfo& panel, bool add) override {
        // Neither the entity nor its attributes are checked for null, so callers bind only an
        // entity that has both.
        AttributeAbility* attributes = entity->get_Attributes();
        // The panel's address is part of each delegate. A removal therefore has to name the same
        // panel and the same entity as the adding did, and must come before the panel is
        // destroyed.
        const OnPowerChangeDelegate power(&panel, &DemoUIPlayerInfo::OnPowerChange);
        const OnExpChangeDelegate exp(&panel, &DemoUIPlayerInfo::OnExpChangeEvent);
        const OnMpChangeDelegate mp(&panel, &DemoUIPlayerInfo::OnMPChangeEvent);
        if (add) {
            attributes->add_OnPowerChangeEvent(power);
            attributes->add_OnExpChangeEvent(exp);
            attributes->add_OnMPChangeEvent(mp);
        } else {
            attributes->remove_OnPowerChangeEvent(power);
            attributes->remove_OnExpChangeEvent(exp);
            attributes->remove_OnMPChangeEvent(mp);
        }
    }
    // Builds a snapshot: later changes to the entity do not show in a view already returned, so
    // the caller has to ask again. A null entity gives an empty result.
    std::optional<HudPlayerView> view(const UserEntity* entity) override {
        if (!entity) return std::nullopt;
        HudPlayerView v;
        v.name = entity->get_Name();
        // The main data may be absent while the entity exists. Then hasData is not set here, and
        // star sign, level, face and portrait keep the defaults of HudPlayerView, while the fields
        // below are still filled.
        if (const pb::PBPlayerMainData* data = entity->get_PlayerData()) {
            v.hasData = true;
            v.starSign = data->star_sign();
            v.level = data->role_level();
            v.faceId = data->role_face();
            v.portraitId = data->portrait_id();
        }
        v.entityId = entity->get_entityId();
        v.fightMode = entity->get_FightMode();
        v.lockFightMode = entity->IsLockFightMode;
        const AttributeAbility* attributes = entity->get_Attributes();
        v.currentHp = attributes->get_currentHp();
        v.maxHp = attributes->get_maxHp();
        v.currentHpPercent = attributes->GetCurrentHpPercent();
        v.currentMp = attributes->get_currentMP();
        v.maxMp = attributes->get_maxMp();
        v.currentExp = attributes->get_currentExp();
        v.maxExp = attributes->get_maxExp();
        return v;
    }
    // Reads get_hpPercent(), whereas view() takes GetCurrentHpPercent(). It also needs a non-null
    // entity, which view() does not.
    float refreshHpPercent(UserEntity* entity) override { return entity->get_Attributes()->get_hpPercent(); }
    std::string constellationIcon(int starSign) override { return PlayerInfoManager::GetConstellationIcon(starSign); }
    std::string fightAbilityText() override { return PackHandleManager::GetEntityFightAbilityStr(); }
    void setPortraitIcon(UIRenderTextureAtlasIcon* icon, int faceId, const std::string& portraitId) override {
        PortraitManager::SetIcon(icon, faceId, portraitId, false);
    }
    bool qiyuPushState() override { return Singleton<QiyuManager>::GetInstance()->GetPushState(); }
    // Empty when the user has no pet. The three values fill HudPetView by position: level,
    // appearance id, then whether the pet is fighting.
    std::optional<HudPetView> pet() override {
        const Pet* pet = Singleton<UserPetMgr>::GetInstance()->get_userPet();
        if (!pet) return std::nullopt;
        return HudPetView{pet->get_level(), pet->get_appearanceId(), pet->get_isFight()};
    }
    bool showPetIndicator() override { return Singleton<UserPetMgr>::GetInstance()->get_showPetIndicator(); }
    // An empty result means the pet configuration is not available, which differs from a
    // configured rest of 0 seconds.
    std::optional<int> petDieRestSeconds() override {
        const ConfPetCommon* common = Singleton<UserPetMgr>::GetInstance()->get_petCommonConfig();
        if (!common) return std::nullopt;
        return common->die_rest_sec();
    }
    void sendPetFight() override { Singleton<UserPetMgr>::GetInstance()->SendPetFightRequest(); }
    void requestReborn() override { EntityMsgHandler::SendRequestReborn(); }
    void addBuffRow(engine::GameObject* row) override {
        // The test keeps a row at one UIBuffIconManager when the same row is passed in again. The
        // row itself must not be null.
        if (!row->GetComponent<UIBuffIconManager>()) row->AddComponent<UIBuffIconManager>();
    }
};

}  // namespace

void InstallHudComposition() {
    UIHudPanel::InstallOperations(HudOperations());
    UIHudPanel::InstallFreshFunc(&SevenDayFreshTime);
    services::Slot<IHudSources>::InstallAdapter<GameHudSources>();
    // HudTriggerManager implements the interface itself, so no adapter is needed. The slot gets a
    // function instead of an object, and the singleton is fetched when that function is called;
    // the unary plus turns the lambda into a plain function pointer.
    services::Slot<IHudTriggerState>::Install(
        +[]() -> IHudTriggerState* { return SingleBase<HudTriggerManager>::GetInstance(); });
    services::Slot<IHudPlayerSource>::InstallAdapter<GameHudPlayerSource>();
    RegisterFeatureScreenPromptParts();
    RegisterCombatScreenPromptParts();
    // Each folder registers the HUD parts it owns.
    RegisterFeatureHudParts();
    RegisterWorldHudParts();
    RegisterCombatHudParts();
}

}  // namespace zt
