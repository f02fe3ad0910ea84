#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "config/ConfHeadInfoConfig.h"
#include "protocol/messages/guild_building.pb.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/hud/HudInterfaces.h"
#include "ui/widgets/ObjectCommon.h"

namespace engine {
template <class C>
class ScriptTypeBuilder;
}  // namespace engine

namespace zt {

class CHudButtonsPanel;
class CHudChatPanel;
class CHudHornPanel;
class CHudTopLeftPanel;
class CMiniUseItempanel;
class CTaskTeamPanel;
class DemoUIPlayerInfo;
class UIBehaviourState;
class UICampBattleDungeonPanel;
class UICountdownPanel;
class UIDamageStatePanel;
class UIDialogTips;
class UIDungeonHudPanel;
class UIEvolutionHudPanel;
class UIflushtime_panel;
class UIGuildBattleHudPanel;
class UIHintTips;
class UIHugPanel;
class UIInteractionPanel;
class UIJoystickContorlPanel;
class UIKickGuildHudPanel;
class UIMainMapPanel;
class UIpvphud_panel;
class UIRidePanel;
class UISkillbarView;
class UITangledFightHudPanel;

// The play state's head-up display: shows its sub-panels by HUD type, keeps
// toggle groups exclusive, routes HUD triggers to the sub-panel owning the
// button, and answers the named operations of the configured buttons. The
// sub-panels of other folders are parts those folders register under their
// path (PanelParts<UIHudPanel>); a path nobody registered stays empty.
class UIHudPanel : public UIPanelBase {
public:
    // Child paths of the sub-panels (the names of their objects).
    struct Paths {
        static constexpr const char* Joystick = "Joystick";
        static constexpr const char* PlayerInfo = "PlayerInfo";
        static constexpr const char* TaskTeam = "TaskTeam";
        static constexpr const char* MainMap = "MainMap";
        static constexpr const char* Chat = "Chat";
        static constexpr const char* TopLeft = "TopLeft";
        static constexpr const char* SkillBar = "SkillBar";
        static constexpr const char* Buttons0 = "ButtonsPanel0";
        static constexpr const char* Buttons1 = "ButtonsPanel1";
        static constexpr const char* Buttons2 = "ButtonsPanel2";
        static constexpr const char* Interaction = "Interaction";
        static constexpr const char* KickGuild = "KickGuild";
        static constexpr const char* Dungeon = "DungeonHud";
        static constexpr const char* Pvp = "PvpHud";
        static constexpr const char* DialogTips = "DialogTips";
        static constexpr const char* MiniUseItem = "MiniUseItem";
        static constexpr const char* HintTips = "HintTips";
        static constexpr const char* Countdown = "Countdown";
        static constexpr const char* Hug = "Hug";
        static constexpr const char* Horn = "HornPanel";
        static constexpr const char* Ride = "Ride";
        static constexpr const char* Behaviour = "BehaviourState";
        static constexpr const char* DamageState = "DamageState";
        static constexpr const char* Evolution = "Evolution";
        static constexpr const char* TangledFight = "TangledFight";
        static constexpr const char* GuildBattle = "GuildBattle";
        static constexpr const char* FlushTime = "FlushTime";
        static constexpr const char* CampBattle = "CampBattle";
    };
    static constexpr const char* SevenDayFreshName = "GetSevenDayFreshTime";
    static constexpr const char* SevenDayEndKey = "hud_sevenday_end";
    // The object name of the button that event 10201's kind 0 refreshes.
    static constexpr const char* SevenDayButtonName = "SevenDay";
    static constexpr int TitleGainedEvent = 1216;
    // Static text (table 0) of the title announcement: {0} colour code, {1} title name.
    static constexpr const char* TitleGainedKey = "hud_title_gained";
    static constexpr const char* TitleSheetName = "ConfTitle";
    static constexpr int GuildDonatedEvent = 8463;
    static constexpr int DonationCode = 1006, LuxuryDonationCode = 1007;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    int get_State() const { return hudType; }
    void SwitchHudPanelByHudType(int hudType, bool applyStartState);
    void SetHudPanelsByList(bool applyStartState);
    void OnToggleRequest(const std::string& name, bool show);
    bool HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect);
    // The named check; false for an empty name or one outside the table.
    bool GetButtonStateByFuncName(std::string_view funcName);
    // Runs a named operation of any kind; a name outside the table is logged
    // and does nothing.
    void RunButtonOperation(std::string_view name);
    static bool HasOperation(std::string_view name);
    static std::string GetFreshFunc(std::string_view name);
    // The game's operations and fresh function (the shell installs them);
    // without them no name is known and no label is fresh.
    static void InstallOperations(std::span<const HudOperation> operations) { operations_ = operations; }
    static void InstallFreshFunc(std::string (*fresh)(std::string_view)) { freshFunc_ = fresh; }
    // The script fields of parts whose types the HUD cannot see (the skill
    // bar's), added after its own; the folder owning the part sets it before
    // the script classes are registered. Without it those fields are unknown
    // and a prefab naming them binds nothing there.
    using ScriptFields = void (*)(engine::ScriptTypeBuilder<UIHudPanel>&);
    static void SetExtraScriptFields(ScriptFields fields) { extraScriptFields_ = fields; }
    static ScriptFields ExtraScriptFields() { return extraScriptFields_; }
    void FreshRedPoints();
    // Tells the chat (system content, channel 4) which title the node gained.
    void AnnounceTitle(int nodeId);
    // What the player's donation added to the guild, before the guild takes it.
    void AnnounceDonation(const pb::PBMsgS2CGuildBuildingDonateResponse& response);
    void WeddingMarch(bool start);

    template <class T>
    T* InitRefScriptObj(std::string_view path) {
        engine::GameObject* child = ObjectCommon::GetChild(gameObject(), path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    // Shows and hides the panel by HUD type (under its object's name) and
    // hands it the switches; nothing for a missing panel.
    void AddToggle(UIPanelBase* panel, IHudPanelToggleChange* toggle);

    engine::Ref<UIJoystickContorlPanel> joystickPanel;
    engine::Ref<DemoUIPlayerInfo> playerInfo;
    engine::Ref<CTaskTeamPanel> taskTeamPanel;
    engine::Ref<UIMainMapPanel> mainMapPanel;
    engine::Ref<CHudChatPanel> chatPanel;
    engine::Ref<CHudHornPanel> hornPanel;
    engine::Ref<CHudTopLeftPanel> topLeftPanel;
    engine::Ref<UISkillbarView> skillbarView;
    engine::Ref<CHudButtonsPanel> buttonsPanel0;
    engine::Ref<CHudButtonsPanel> buttonsPanel1;
    engine::Ref<CHudButtonsPanel> buttonsPanel2;
    engine::Ref<UIInteractionPanel> interactionPanel;
    engine::Ref<UIKickGuildHudPanel> kickGuildHudPanel;
    engine::Ref<UIDungeonHudPanel> dungeonHudPanel;
    engine::Ref<UIpvphud_panel> pvpHudPanel;
    engine::Ref<UIDialogTips> dialogTips;
    engine::Ref<CMiniUseItempanel> miniUseItemPanel;
    engine::Ref<UIHintTips> hintTips;
    engine::Ref<UICountdownPanel> countdownPanel;
    engine::Ref<UIHugPanel> hugPanel;
    engine::Ref<UIRidePanel> ridePanel;
    engine::Ref<UIBehaviourState> behaviourState;
    engine::Ref<UIDamageStatePanel> damageStatePanel;
    engine::Ref<UIEvolutionHudPanel> evolutionHudPanel;
    engine::Ref<UITangledFightHudPanel> tangledFightHudPanel;
    engine::Ref<UIGuildBattleHudPanel> guildBattleHudPanel;
    engine::Ref<UIflushtime_panel> flushTimePanel;
    engine::Ref<UICampBattleDungeonPanel> campBattleDungeonPanel;

    std::unordered_map<std::string, engine::Ref<engine::GameObject>> panelObjects;
    std::unordered_map<std::string, IHudPanelToggleChange*> panelToggles;
    std::unordered_map<std::string, const ConfPanelHudName*> hudNameInfos;
    int hudType = 0;

private:
    inline static std::span<const HudOperation> operations_{};
    inline static std::string (*freshFunc_)(std::string_view) = nullptr;
    inline static ScriptFields extraScriptFields_ = nullptr;

    void RouteTrigger(const ConfHudTriggerInfo* info, bool playEffect);
};

}  // namespace zt
