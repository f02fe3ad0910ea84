#pragma once

#include <array>

#include "features/activities/ActivityInfo.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UIItemNormalScr;
class UILabel;
class UISprite;

// One activity's details: texts, joins, liveness, the first five awards and
// the go button, enabled from the activity's open level. Opened with [the
// activity id as text]; an id no activity has keeps what was shown.
class UIactivitydetail_panel : public UIPanelBase {
public:
    static constexpr int AwardCount = 5;
    static constexpr const char* GoBtnPath = "BtnGo";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* JoinPath = "Join";
    static constexpr const char* ConditionPath = "Condition";
    static constexpr const char* DescriptionPath = "Description";
    static constexpr const char* LivenessPath = "Liveness";
    static constexpr const char* AwardPathFormat = "Awards/Item{0}";  // 1 to 5
    static constexpr const char* TwoNumberFormat = "{0}/{1}";

    void OnStart() override;
    void OnShow() override;
    void OnRemove() override;

    void ShowActivity();
    void OnGoClick();
    void OnExitClick();

    ActivityInfo* activity = nullptr;
    UIButton* goButton() const { return go_.get(); }
    UILabel* label(const char* path) const;
    UIItemNormalScr* award(int i) const { return awards_[static_cast<std::size_t>(i)].get(); }

private:
    engine::Ref<UIButton> go_;
    engine::Ref<UISprite> icon_;
    engine::Ref<UILabel> name_, time_, join_, condition_, description_, liveness_;
    std::array<engine::Ref<UIItemNormalScr>, AwardCount> awards_;
};

}  // namespace zt
