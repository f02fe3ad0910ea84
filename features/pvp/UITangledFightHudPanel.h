#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class UILabel;
class UISprite;

// One gift skill button: the gift held in gift slot 1 or 2, cast at the
// current target, with its cooldown display.
class UITangledFightSkill : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* MaskPath = "Mask";
    static constexpr const char* CdLabelPath = "CdTime";
    // Whole seconds above one second left, tenths below.
    static constexpr const char* SecondsFormat = "{0:F0}";
    static constexpr const char* LastSecondFormat = "{0:F1}";

    void Awake() override;
    void Update() override;

    void SetSkill(std::int32_t giftId, std::int32_t slot);
    void SetCdState(bool shown);
    void SetSkillState(bool cooling);
    void ClearSkillData();
    void OnSkillBtnClick();

    std::int32_t giftId = 0;
    std::int32_t slot = 0;
    std::int32_t cooldown = 0;
    bool cooling = false;
    float cooldownEnd = 0.0f;
    engine::Ref<UISprite> icon, mask;
    engine::Ref<UILabel> cdLabel;
};

// A gift icon with a count; a tap opens the gift tip at the icon.
class UITangledFightSkillItem : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* CountFormat = "x{0}";

    void Awake() override;
    void SetSkillItem(std::int32_t giftId, std::int32_t count);
    void OnIconBtnClick();

    std::int32_t giftId = 0;
    engine::Ref<UISprite> icon;
    engine::Ref<UILabel> countLabel;
};

// A list row of one resource entry, shown through a gift icon on its own object.
class UITangledFightGiftItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;

    engine::Ref<UITangledFightSkillItem> skillItem;
};

// A stage widget: a label and a gift icon.
class UITangledFightStage : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* ItemPath = "Gift";

    void Awake() override;
    void SetStage(std::int32_t giftId, std::int32_t unused);
    void SetActive(bool shown);

    engine::Ref<UILabel> label;
    engine::Ref<UITangledFightSkillItem> skillItem;
};

// The tangled fight's battle HUD: the stage and its countdown, the own team
// rank, person rank and resources, the two gift buttons, the score table
// and the rules.
class UITangledFightHudPanel : public UIPanelBase, public IHudPanelToggleChange {
public:
    static constexpr const char* StageGroupPath = "Stage";
    static constexpr const char* StageLabelPath = "Stage/Name";
    static constexpr const char* StageTimePath = "Stage/Time";
    static constexpr const char* RulePath = "BtnRule";
    static constexpr const char* DetailPath = "BtnDetail";
    static constexpr const char* PersonRankPath = "PersonRank";
    static constexpr const char* TeamRankPath = "TeamRank";
    static constexpr const char* ResourcePath = "Resource";
    static constexpr const char* FirstSkillPath = "Skill1";
    static constexpr const char* SecondSkillPath = "Skill2";
    static constexpr int UpdateEvent = 6596;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void Update() override;

    void ShowUpdateInfo();
    void ShowStageInfo();
    void UpdateSkillIcon(std::int32_t first, std::int32_t second);
    void ShowStageTime(std::int32_t stage, std::int32_t endTime);
    // The main HUD hides the stage group while a dialog tip plays.
    void SetStageState(bool shown);
    void OnDetailBtnClick();
    void OnRuleBtnClick();

    void SwitchState(int) override {}
    void ChagneToggleValue(const std::string& panelName, bool value) override;

    bool stageTimeRunning = false;
    std::int32_t stageEndTime = 0;
    engine::Ref<engine::GameObject> stageGroup;
    engine::Ref<UILabel> stageLabel, stageTimeLabel, personRankLabel, teamRankLabel, resourceLabel;
    engine::Ref<UITangledFightSkill> firstSkill, secondSkill;
    engine::Ref<UITangledFightStage> stages[3];

private:
    void OnUpdateInfo(const ClientEvent&) { ShowUpdateInfo(); }
    void OnStageInfo(const ClientEvent&) { ShowStageInfo(); }
    void Ignore(const ClientEvent&) {}
};

}  // namespace zt
