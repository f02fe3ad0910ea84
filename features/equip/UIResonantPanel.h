#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfResonantFullInfo;
class ConfResonantInfo;
class UILabel;
class UIListView;
class UIResonantInfo;

// The strengthen resonance window: the reward reached and the next one side
// by side (by the lowest strengthen level over the slots), or in the
// full-value view by the number of full rolls. Opened by name with the
// arguments (level, full count, progress); with no arguments in the
// full-value mode it shows the full-value view.
// Children: "Cur" (the current view), "Separator", "Container" (a click
// hides the window).
class UIResonantPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIResonantPanel";
    static constexpr const char* CurName = "A";
    static constexpr const char* NextName = "B";
    static constexpr float BothCurX = -371.9f, BothNextX = 10.7f, AloneX = -149.0f;

    void OnStart() override;
    void OnShow() override;
    void ShowResonantInfo();
    void ShowResonantFullInfo();
    void OnClickContainerBtn();

    UIResonantInfo* curInfo() const { return cur_; }
    UIResonantInfo* nextInfo() const { return next_; }
    engine::GameObject* separator() const { return separator_; }
    std::int32_t resonantLevel = 0;
    std::int32_t fullCount = 0;
    std::int32_t nextProgress = 0;

private:
    void Layout();

    UIResonantInfo* cur_ = nullptr;
    UIResonantInfo* next_ = nullptr;
    engine::GameObject* separator_ = nullptr;
};

// One side of the resonance window. Children: "Title", "Need", "Progress",
// "AttrList" (list view, its row template "AttrList/Row"), "GoBtn",
// "Reached", "Current", "Power".
class UIResonantInfo : public engine::MonoBehaviour {
public:
    static constexpr int TextType = 15;
    static constexpr const char* LevelTitleKey = "resonant_level_title";
    static constexpr const char* FullTitleKey = "resonant_full_title";
    static constexpr const char* CurrentSuffixKey = "resonant_current";
    static constexpr const char* PowerKey = "resonant_power";
    static constexpr const char* ReachedNeedKey = "resonant_reached_need";
    static constexpr const char* OpenNeedKey = "resonant_open_need";
    static constexpr const char* FullNeedKey = "resonant_full_need";
    static constexpr const char* ProgressKey = "resonant_progress";
    static constexpr const char* ProgressPrefix = "[b]";

    void Awake() override;
    void Show(bool isCurrent, int level, const ConfResonantInfo* info, const ConfResonantFullInfo* full, int progress,
              bool reached, bool showGo);
    void SetFightAbility(const ConfResonantInfo* info);
    void OnBtnClick();

    UILabel* title() const { return title_; }
    UILabel* need() const { return need_; }
    UILabel* progress() const { return progress_; }
    UILabel* power() const { return power_; }
    UIListView* attrList() const { return list_; }
    engine::GameObject* goButton() const { return go_; }
    engine::GameObject* reachedMark() const { return reached_; }
    engine::GameObject* currentMark() const { return current_; }

private:
    UILabel* title_ = nullptr;
    UILabel* need_ = nullptr;
    UILabel* progress_ = nullptr;
    UILabel* power_ = nullptr;
    UIListView* list_ = nullptr;
    engine::GameObject* go_ = nullptr;
    engine::GameObject* reached_ = nullptr;
    engine::GameObject* current_ = nullptr;
};

// One attribute row of a resonance side. Children: "Name", "Value", "Reached".
class UIResonantAttr : public UIListItem {
public:
    static constexpr const char* ReachedNameColor = "[ffd27a]";
    static constexpr const char* ReachedValueColor = "[7cff6b]";
    static constexpr const char* PlainColor = "[9aa6bd]";
    static constexpr const char* NamePattern = "{0}{1}";
    static constexpr const char* ValuePattern = "{0}+{1}";
    static constexpr const char* NoAttrKey = "resonant_no_attr";

    void Awake() override;
    void OnInitItem() override;
    // The reached colours on the current side while it shows a reached reward.
    std::string GetColorStr(std::string& valueColor);

    UILabel* nameLabel() const { return name_; }
    UILabel* valueLabel() const { return value_; }
    engine::GameObject* reachedMark() const { return reached_; }

private:
    UILabel* name_ = nullptr;
    UILabel* value_ = nullptr;
    engine::GameObject* reached_ = nullptr;
};

}  // namespace zt
