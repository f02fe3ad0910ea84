#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "ui/hud/HudInterfaces.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIHeadIcon;
class UILabel;
class UIParticleController;
class UIProgressBar;

// The camp battle's part of the HUD in the stronghold: the stage with its
// countdown, the war score, the stronghold resource, and in the flag stage
// who holds the flag (a head that targets the holder) and how much holding
// is still needed, the bar falling each second while an attacker holds it.
// Its buttons open the rank list, the rule picture and, after confirmation,
// leave for the configured exit scene. The HUD's toggle shrinks it instead
// of hiding it, so its countdowns run on.
class UICampBattleDungeonPanel : public UIPanelBase, public IHudPanelToggleChange {
public:
    static constexpr const char* StageNodeAPath = "StageA";
    static constexpr const char* StageNodeBPath = "StageB";
    static constexpr const char* ZhanziLabelPath = "StageA/Zhanzi";
    static constexpr const char* ResourceLabelPath = "StageA/Resource";
    static constexpr const char* LeftTimeLabelPath = "Stage/LeftTime";
    static constexpr const char* StageLabelPath = "Stage/Name";
    static constexpr const char* RankBtnPath = "Buttons/Rank";
    static constexpr const char* RuleBtnPath = "Buttons/Rule";
    static constexpr const char* LeaveBtnPath = "Buttons/Leave";
    static constexpr const char* BattleOlderIconPath = "StageA/BattleOlderIcon";
    static constexpr const char* ResourceIconPath = "StageA/ResourceIcon";
    static constexpr const char* FlagProgressPath = "StageB/FlagProgress";
    static constexpr const char* PickerHeadPath = "StageB/PickerHead";
    static constexpr const char* AttackEffectPath = "StageB/FlagProgress/AttackEffect";
    // Type-0 texts.
    static constexpr const char* StageKeyCmgf = "CampBattleStageCmgf";
    static constexpr const char* StageKeyJjbw = "CampBattleStageJjbw";
    static constexpr const char* StageKeyDqzd = "CampBattleStageDqzd";
    static constexpr const char* StageKeyOther = "CampBattleStagePrepare";
    static constexpr const char* ResourceKey = "CampBattleResource";
    // Type-10 texts of the leave question.
    static constexpr int LeaveTextType = 10;
    static constexpr const char* LeaveMessageKey = "CampBattleLeaveMessage";
    static constexpr const char* LeaveTitleKey = "CampBattleLeaveTitle";
    static constexpr int BattleOlderFamily = 218;
    static constexpr int JudianResFamily = 237;
    static constexpr int CurrencyChangedEvent = 39;
    static constexpr int HudStateEvent = 50;

    ~UICampBattleDungeonPanel() override;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;
    void SwitchState(int) override {}
    void ChagneToggleValue(const std::string& name, bool show) override;

    void FreshUI();
    void CheckShow();
    static std::string GetStageString();
    void FlushCurrency();
    void FlushFlagState();
    void UpdateLeftTime(float elapsed);
    void EndLeftTime();
    void UpdateFlagLeftTime(float elapsed);
    void EndFlagLeftTime();

    void OnRankBtnClick();
    void OnRuleBtnClick();
    void OnLeaveBtnClick();
    static void OnLeaveDungeon();
    void OnPickFlagTargetClick(std::int32_t roleId);
    void OnBattleOlderBtnClick(engine::GameObject* object);
    void OnJudianResBtnClick(engine::GameObject* object);
    static void OnShowSmallItemTips(engine::GameObject* object, std::int32_t family);

    std::int32_t stageLeft = 0;
    std::int32_t flagLeft = 0;

private:
    void InitComponents();
    void CancelTimers();

    engine::Ref<engine::GameObject> stageNodeA, stageNodeB;
    engine::Ref<UILabel> zhanziLabel, resourceLabel, leftTimeLabel, stageLabel;
    engine::Ref<UIProgressBar> flagProgress;
    engine::Ref<UIHeadIcon> pickerHead;
    engine::Ref<UIParticleController> attackEffect;
};

}  // namespace zt
