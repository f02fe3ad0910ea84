#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class SkillBarItem;
class TreasureSkillItem;
class UIButton;
class UILabel;
class UIParticleController;
class UIRenderTextureAtlasIcon;
class UISprite;
class UIWidget;
class UserEntity;
class ClientEvent;

// The HUD's skill bar: the normal attack (slot 0, repeated while held), the
// skill buttons of slots 1 to 6 and the extra skill of a transformation,
// auto fight (a tap toggles, a long press opens its settings), the attack
// priority, the potion with its count and cooldown, the mount, the
// cancel-transformation and stop-driving buttons and the treasure widget.
// Everything it shows mirrors the player's entity and managers, re-read on
// their events; the HUD panel calls its toggle and trigger operations.
class UISkillbarView : public UIPanelBase, public IHudPanelToggleChange, public IHudTrigger {
public:
    // Names the game data gives these parts.
    static constexpr const char* TreasurePath = "TreasureSkill";
    static constexpr const char* NormalAttackRootPath = "NormalAttack";
    static constexpr const char* CancelTransformPath = "CancelTransform";
    static constexpr const char* DriveStopPath = "DriveStop";
    static constexpr const char* AutoFightSettingPanel = "UIAutoFightSettingPanel";
    static constexpr const char* MedicineSettingPanel = "UIMedicineSettingPanel";
    static constexpr const char* TriggerHiddenHudPanel = "ButtonsPanel0";
    static constexpr const char* MedicineCountFormat = "{0}";
    static constexpr int RidingBlockedCode = 51255;
    static constexpr int PlayersFirstCode = -50805;
    static constexpr int MonstersFirstCode = -50806;
    static constexpr int HpFullCode = -50505;
    static constexpr int NoMedicineEvent = 9064;
    static constexpr int MarryMarchEvent = 10231;
    static constexpr int HudPanelToggleEvent = 51;
    static constexpr float LongPressSeconds = 0.5f;
    static constexpr float ReleaseSwallowSeconds = 0.1f;
    static constexpr float MedicineGraceSeconds = 0.2f;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Update() override;
    // The bar counts as ready as soon as its object is active.
    bool IsInit() override;

    void OnSkillAttack_0();
    void OnSkillAttack_1() { OnSkillAttack(1); }
    void OnSkillAttack_2() { OnSkillAttack(2); }
    void OnSkillAttack_3() { OnSkillAttack(3); }
    void OnSkillAttack_4() { OnSkillAttack(4); }
    void OnSkillAttack_5() { OnSkillAttack(5); }
    void OnSkillAttack_6() { OnSkillAttack(6); }
    void OnExSkillAttack();
    void OnMountClick();
    void OnUseMedicine();
    void OnBtnChangeTargetClick();
    void OnAutoBattleBtnClick();
    void OnBtnAutoBattleClick(engine::GameObject* go, bool pressed);
    void OnClickCancelTransform();
    void OnClickDriveStop();

    void Flush();
    void FreshMedicineCount();
    void FlushAutoFight(UserEntity* player);
    void StartAutoFight();
    void EndAutoFight();
    void GeneralRoleState();
    void GeneralSkillState();
    void FlushCancelTransformBtn();
    void FlushNormalAttackUI();
    void OnDriveStatusChanged();
    void FlushMedicineBtnCD();
    void ShowAutoFight();
    bool CheckCanAttack();
    void OnRefreshSkillBarViewPanel() { Flush(); }
    void OnRefreshTreasureSkillIcon();
    void OnRefreshTreasureEnergy();
    void OnAutoBattleRefresh();
    void OnChangeUseDrug();
    void OnUseMedicineEvent();
    void UseMedicineSuccess();

    void SwitchState(int) override {}
    void ChagneToggleValue(const std::string& name, bool show) override;
    void HandleHudTrigger(const ConfHudTriggerInfo* trigger, bool animate) override;

    std::vector<engine::Ref<SkillBarItem>> skillItems;
    engine::Ref<UIButton> normalAttackButton;
    engine::Ref<UIParticleController> normalAttackEffect;
    float attackRepeatInterval = 0.2f;
    float lastRepeatAttackTime = 0;
    engine::Ref<UIRenderTextureAtlasIcon> medicineIcon;
    engine::Ref<UILabel> medicineCountLabel;
    engine::Ref<UISprite> medicineCdMask;
    engine::Ref<UILabel> medicineCdLabel;
    std::int32_t medicineItemId = 0;
    engine::Ref<engine::GameObject> autoFightOnMark;
    engine::Ref<engine::GameObject> autoFightOffMark;
    engine::Ref<engine::GameObject> autoFightButton;
    engine::Ref<engine::GameObject> medicineButton;
    engine::Ref<UISprite> normalAttackIcon;
    engine::Ref<UIButton> normalAttackIconButton;
    engine::Ref<UIWidget> playerFirstMarkA;
    engine::Ref<UIWidget> playerFirstMarkB;
    engine::Ref<UIWidget> monsterFirstMark;
    engine::Ref<UIWidget> playerFirstMarkC;
    float autoFightPressDeadline = 0;
    bool autoFightPressing = false;
    bool autoFightLongPressed = false;
    float autoFightReleaseTime = 0;
    bool medicineCdIdle = true;
    float medicineCdGraceEnd = 0;
    std::int32_t medicineCdId = 0;
    std::int32_t medicineCdValue = 0;
    engine::Ref<TreasureSkillItem> treasureSkillItem;
    engine::Ref<engine::GameObject> normalAttackRoot;
    engine::Ref<UIButton> cancelTransformButton;
    engine::Ref<UIButton> driveStopButton;
    engine::Ref<SkillBarItem> extraSkillItem;

private:
    void OnSkillAttack(int slot);
};

}  // namespace zt
