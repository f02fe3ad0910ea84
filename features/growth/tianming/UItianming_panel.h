#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class ExUIRichLabel;
class UILabel;
class UITianMingLineInfo;
class UITianMingPoint;
class UITianMingPointPanel;
class UITianMingTypeInfo;

// The tianming window: the overview of the four branches with no branch
// chosen, else the chosen branch's star map with its lines, title, the
// player's tianming currency and the reset-all button. Redrawn whole on 7010.
class UItianming_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITianMingPanel";
    // The four branches under the same child names in the overview, the map,
    // the titles and the lines, with their types.
    static constexpr std::array<const char*, 4> BranchNames{"QingLong", "BaiHu", "ZhuQue", "XuanWu"};
    static constexpr std::array<std::int32_t, 4> BranchTypes{3, 4, 2, 1};
    static constexpr const char* OverviewPath = "Overview";
    static constexpr const char* PropBtnPath = "Overview/PropBtn";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* MapPath = "Map";
    static constexpr const char* PointTemplatePath = "PointTemplate";
    static constexpr const char* SkillPointTemplatePath = "SkillPointTemplate";
    static constexpr const char* TitlesPath = "Titles";
    static constexpr const char* LinesPath = "Lines";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* AddItemBtnPath = "AddItemBtn";
    static constexpr const char* ResetAllBtnPath = "ResetAllBtn";
    static constexpr const char* CloseBtnPath = "CloseBtn";
    static constexpr const char* PointPanelPath = "PointPanel";
    static constexpr const char* ReflectionChildPath = "Reflection";
    // Group 16: {0} the player's tianming currency.
    static constexpr const char* CurrencyKey = "TianMingCurrency";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;

    void ShowTianMingPoint(std::int32_t type);
    void SetTianMingLineInfo(std::int32_t type);
    void SetItemName(std::int32_t type);
    void InitTransformArr();
    void InitButtons();
    void DestroyPoints();
    // The slot group of a type; none outside 1..4.
    engine::GameObject* GetTransformArrByTianMingType(std::int32_t type) const;

    void OnCurrencyChange(const ClientEvent& event);
    void OnFreshPanel(const ClientEvent& event);
    void OnShowPointPanel(const ClientEvent& event);

    void OnTianMingPropBtnClick();
    void OnTianMingQingLongBtnClick();
    void OnTianMingBaiHuBtnClick();
    void OnTianMingZhuQueBtnClick();
    void OnTianMingXuanWuBntClick();
    void OnTianMingAddItemBtn() {}
    void OnTianMingCloseBtn();
    void OnTianMingResetAllBtn();

    const std::vector<engine::Ref<UITianMingPoint>>& points() const { return points_; }
    UITianMingPointPanel* pointPanel() const;

private:
    static int IndexOf(std::int32_t type);
    void Bind(const char* path, void (UItianming_panel::*handler)());

    engine::Ref<engine::GameObject> overview_, map_, titles_, lines_, addItemBtn_, resetAllBtn_;
    std::array<engine::Ref<UITianMingTypeInfo>, 4> typeInfos_;
    std::array<engine::Ref<engine::GameObject>, 4> slotGroups_, titleObjects_;
    std::array<engine::Ref<UITianMingLineInfo>, 4> lineInfos_;
    engine::Ref<UILabel> powerLabel_;
    engine::Ref<ExUIRichLabel> currencyLabel_;
    engine::Ref<UITianMingPoint> pointTemplate_, skillPointTemplate_;
    engine::Ref<UITianMingPointPanel> pointPanel_;
    std::vector<engine::Ref<UITianMingPoint>> points_;
};

}  // namespace zt
