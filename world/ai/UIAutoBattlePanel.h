#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/SessionEndPanel.h"

namespace zt {

class SkillData;
class UIButton;
class UILabel;
class UIRenderTextureAtlasIcon;
class UseMedicineController;

// One skill row of the auto-battle settings: the skill's icon and name and
// whether auto fight may use it. A click writes the choice at once.
class UIAutoBattleItem : public engine::MonoBehaviour {
public:
    // The row is its own button; the mark is below it.
    static constexpr const char* CheckMarkPath = "Checked";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* IconPath = "Icon";

    void Awake() override;
    void Init(std::shared_ptr<SkillData> skill, bool select);
    void OnBtnCheckClick();
    bool IsSelect() const { return isSelect; }
    void SetSelect(bool value);
    const std::shared_ptr<SkillData>& GetSkillData() const { return skillData; }
    void OnDestory();

    engine::Ref<engine::GameObject> checkButton, checkMark;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UIRenderTextureAtlasIcon> icon;
    bool isSelect = false;
    std::shared_ptr<SkillData> skillData;

private:
    // A row added at run time may be filled before its Awake.
    void Find();
    bool found = false;
};

// The auto-battle settings: which skill-bar skills auto fight uses,
// automatic revive and pet catching, automatic medicine of the player and the
// pet, the defaults, and the way to the medicine selection. The choices are
// written as they change and sent when the panel closes.
class UIAutoBattlePanel : public UIPanelBase, public SessionEndPanel {
public:
    static constexpr const char* PanelName = "UIAutoBattlePanel";
    static constexpr const char* MedicineSettingPanel = "UIMedicineSettingPanel";
    static constexpr int SlotCount = 6;
    // Row i shows skill-bar slot i + 1.
    static constexpr std::array<const char*, SlotCount> SkillSlotPaths = {"Skills/Skill1", "Skills/Skill2", "Skills/Skill3",
                                                                          "Skills/Skill4", "Skills/Skill5", "Skills/Skill6"};
    static constexpr const char* AutoReliveBtnPath = "BtnAutoRelive";
    static constexpr const char* AutoCatchPetBtnPath = "BtnAutoCatchPet";
    // The check mark of every check box, below its button.
    static constexpr const char* CheckMarkName = "Checked";
    static constexpr const char* CloseBtnPath = "BtnClose";
    static constexpr const char* DefaultBtnPath = "BtnDefault";
    static constexpr const char* MedicineBtnPath = "BtnMedicine";
    static constexpr const char* PlayerMedicinePath = "PlayerMedicine";
    static constexpr const char* PetMedicinePath = "PetMedicine";

    void Awake() override;
    void OnShow() override;
    void OnClose() override;
    // The choices marked since the last send go out now; the close then finds none.
    void OnSessionEnd() override { OnClose(); }
    void OnBtnIsAutoReliveClick();
    void OnClickIsAutoCatchPetBtn();
    void OnBtnCloseClick();
    void OnBtnSureClick();
    void OnBtnDefaultClick();
    void OnBtnMedCosumeClick();
    void ShowSkillItem();
    void ShowAutoRelive();
    void ShowAutoCatchPet();

    std::vector<engine::Ref<engine::GameObject>> skillSlots;
    std::vector<engine::Ref<UIAutoBattleItem>> skillItems;
    engine::Ref<engine::GameObject> autoReliveButton, autoReliveCheck, autoCatchPetCheck;
    engine::Ref<engine::GameObject> closeButton, defaultButton, medicineButton;
    engine::Ref<UseMedicineController> playerMedicine, petMedicine;
};

}  // namespace zt
