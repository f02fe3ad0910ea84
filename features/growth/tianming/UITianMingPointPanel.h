#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class ExUIRichLabel;
class TianMingStar;
class UIButton;
class UILabel;
class UIRenderTextureAtlasIcon;
class UITianMingConsumeInfo;

// The detail of one clicked star: its state, skill or bonuses, the time left
// of a rent, the costs its state allows and the action buttons. A child of
// the tianming window; hidden after every action.
class UITianMingPointPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* SkillIconPath = "SkillIcon";
    static constexpr const char* FixedLabelPath = "Fixed";
    static constexpr const char* PropsGroupPath = "Props";
    static constexpr const char* PropsLabelPath = "Props/Label";
    static constexpr const char* SkillGroupPath = "Skill";
    static constexpr const char* SkillNamePath = "Skill/Name";
    static constexpr const char* SkillDesPath = "Skill/Des";
    static constexpr const char* InactiveGroupPath = "Inactive";
    static constexpr const char* ActiveGroupPath = "Active";
    static constexpr const char* RentGroupPath = "Rent";
    // Under each group.
    static constexpr const char* ActiveCostPath = "ActiveCost";
    static constexpr const char* InactiveCostPath = "InactiveCost";
    static constexpr const char* RentCostPath = "RentCost";
    static constexpr const char* ActiveBtnPath = "ActiveBtn";
    static constexpr const char* RentBtnPath = "RentBtn";
    static constexpr const char* ResetBtnPath = "ResetBtn";
    static constexpr const char* CloseBtnPath = "CloseBtn";

    // Static texts of group 16 and of group 1 (attribute names).
    static constexpr const char* LitTitleKey = "TianMingPointLitTitle";
    static constexpr const char* UnlitTitleKey = "TianMingPointUnlitTitle";
    static constexpr const char* FixedTextKey = "TianMingPointFixed";
    static constexpr const char* PropValueKey = "TianMingPropValue";
    static constexpr const char* PropSeparatorKey = "TianMingPropSeparator";
    static constexpr const char* RentLeftKey = "TianMingRentLeft";
    static constexpr std::int32_t PropertyNameGroup = 1;

    void Awake() override;
    void Update() override;

    void Show(const std::shared_ptr<TianMingStar>& star);
    void FreshPropsLabel();
    bool CanActive(const TianMingStar* star);

    void OnClickActiveBtn();
    void OnClickRentBtn();
    void OnClickRestBtn();
    void OnClosePanelBtn();

    const std::shared_ptr<TianMingStar>& shownStar() const { return star_; }

    engine::Ref<UILabel> titleLabel, fixedLabel, skillName, skillDes;
    engine::Ref<UIRenderTextureAtlasIcon> skillIcon;
    engine::Ref<engine::GameObject> propsGroup, skillGroup, inactiveGroup, activeGroup, rentGroup;
    engine::Ref<ExUIRichLabel> propsLabel;
    engine::Ref<UITianMingConsumeInfo> inactiveActiveCost, inactiveRentCost, activeInactiveCost, rentActiveCost,
        rentInactiveCost;

private:
    void InitButton(engine::GameObject* group, const char* path, void (UITianMingPointPanel::*handler)());
    void Hide();
    // The properties, and the rent time left for a rented star; empty without properties.
    std::string PropsText() const;

    std::shared_ptr<TianMingStar> star_;
    std::vector<std::int32_t> preIds_;
};

}  // namespace zt
