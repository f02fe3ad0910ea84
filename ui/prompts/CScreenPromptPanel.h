#pragma once

#include <string>

#include "core/ClientEventManager.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class AwardTipsPanel;
class CAwardTipRarity;
class CHudHornPanel;
class CPromptPanel;
class MTPromptItemPanel;
class TreasureScreenEffect;
class UIAreaTips;
class UIAssistsTips;
class UIBattleTips;
class UIBoxTips;
class UICampAreaTips;
class UIFightPowerUp;
class UIMultiKillTips;
class UIScreenFxControl;
class UISpecialAwardTips;
class UITelevationWallPanel;
class UITitleHubPanel;

// The play screen's overlay of short notices: it routes the client events
// below, while it is shown, to one sub-panel each. Sub-panels come from the
// named children; a missing child leaves its events unhandled. The notices of
// other folders are parts they register under their path
// (PanelParts<CScreenPromptPanel>): the panel attaches them in its own order
// and hands their events to them; an unregistered part is never attached.
// Assist tips are throttled by the camp settings' interval.
class CScreenPromptPanel : public UIPanelBase {
public:
    static constexpr int UIEffectEvent = 101;
    static constexpr int FightPowerEvent = 102;
    static constexpr int AreaTipEvent = 103;
    // Raised by the row of return code 50003: valuable awards wait for the rare-award display.
    static constexpr int RareAwardEvent = 106;
    static constexpr int PromptInfoEvent = 107;
    static constexpr int AwardTipsEvent = 108;
    static constexpr int BattleTipsEvent = 109;
    static constexpr int BoxTipEvent = 126;
    static constexpr int CampAreaTipEvent = 127;
    static constexpr int TelevationWallEvent = 1214;
    static constexpr int TitleAddEvent = 1216;
    static constexpr int MultiKillEvent = 6512;
    static constexpr int TreasureEffectEvent = 6956;
    static constexpr int PromptItemEvent = 10080;
    static constexpr int AssistsEvent = 10304;
    static constexpr int ScenesLoadedEvent = 37;
    static constexpr int RareAwardClosedEvent = 48;
    static constexpr float MultiKillSeconds = 2.0f;
    // The award show type that goes to the rolling prompt lines, not to the special awards.
    static constexpr int PromptAwardShowType = 2;
    static constexpr const char* ResetAssistsMethod = "ResetShowAssits";

    static constexpr const char* ScreenFxPath = "ScreenFx";
    static constexpr const char* FightPowerUpPath = "FightPowerUp";
    static constexpr const char* AreaTipsPath = "AreaTips";
    static constexpr const char* AwardRarityPath = "AwardRarity";
    static constexpr const char* PromptPanelPath = "PromptPanel";
    static constexpr const char* SceneRestartPath = "SceneRestart";
    static constexpr const char* SpecialAwardTipsPath = "SpecialAwardTips";
    static constexpr const char* BoxTipsPath = "BoxTips";
    static constexpr const char* MultiKillTipsPath = "MultiKillTips";
    static constexpr const char* BattleTipsPath = "BattleTips";
    static constexpr const char* TreasureEffectPath = "TreasureEffect";
    static constexpr const char* TitleHubPath = "TitleHub";
    static constexpr const char* TelevationWallPath = "TelevationWall";
    static constexpr const char* HornPath = "Horn";
    static constexpr const char* AssistsTipsPath = "AssistsTips";
    static constexpr const char* CampAreaTipsPath = "CampAreaTips";
    static constexpr const char* PromptItemPanelPath = "PromptItemPanel";
    // The older award-notice lines; used for show type 2 only by a prefab without prompt lines.
    static constexpr const char* AwardTipsPath = "AwardTips";

    void OnStart() override;
    void OnClose() override;
    void OnRemove() override;
    void OnRegisterEvent() override;
    void InitSubPanels();
    void ResetShowAssits() { canShowAssists = true; }
    // Shows a notice unless it shows already; hides one that is there.
    static void ShowPart(engine::Component* part);
    static void HidePart(engine::Component* part);

    void OnAddUIEffect(const ClientEvent& event);
    void OnFightPowerUp(const ClientEvent& event);
    void OnAreaTip(const ClientEvent& event);
    void OnAwardTipRarity(const ClientEvent& event);
    void OnPromptInfo(const ClientEvent& event);
    void OnAwardTips(const ClientEvent& event);
    void OnBattleTips(const ClientEvent& event);
    void OnBoxTip(const ClientEvent& event);
    void OnCampAreaTip(const ClientEvent& event);
    void HandleEvent(const ClientEvent& event);
    void OnTitleAddCallBack(const ClientEvent& event);
    void OnMultiKillChange(const ClientEvent& event);
    void OnShowTreasureEffect(const ClientEvent& event);
    void AddPromptItem(const ClientEvent& event);
    void OnAssistsChange(const ClientEvent& event);
    void LoadScenesFinshed(const ClientEvent& event);

    engine::Ref<UIScreenFxControl> screenFxControl;
    engine::Ref<UIFightPowerUp> fightPowerUp;
    engine::Ref<UIAreaTips> areaTips;
    engine::Ref<CAwardTipRarity> awardTipRarity;
    engine::Ref<CPromptPanel> promptPanel;
    // Any component on the display restarted after each scene load.
    engine::Ref<engine::Component> sceneRestartObject;
    engine::Ref<UISpecialAwardTips> specialAwardTips;
    engine::Ref<UIMultiKillTips> multiKillTips;
    engine::Ref<UIBattleTips> battleTips;
    engine::Ref<TreasureScreenEffect> treasureEffect;
    engine::Ref<UITitleHubPanel> titleHubPanel;
    engine::Ref<UITelevationWallPanel> televationWallPanel;
    engine::Ref<CHudHornPanel> hornPanel;
    engine::Ref<UIBoxTips> boxTips;
    engine::Ref<UIAssistsTips> assistsTips;
    engine::Ref<UICampAreaTips> campAreaTips;
    engine::Ref<MTPromptItemPanel> promptItemPanel;
    engine::Ref<AwardTipsPanel> awardTips;
    bool canShowAssists = true;

private:
    void AttachPart(const char* path);
    void RouteToPart(const char* path, const ClientEvent& event);
};

}  // namespace zt
