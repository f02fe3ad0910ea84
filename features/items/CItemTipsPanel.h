#pragma once

#include <cstdint>

#include "features/equip/CEquipAttributePanel.h"
#include "features/items/CItemTipsBtn.h"
#include "features/items/CItemTipsInfoPanel.h"
#include "platform/engine/Animation.h"
#include "platform/widgets/UIGrid.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

class ConfItemBase;

// The full item tips: the information block, the selling price, the bound
// line, the function buttons of the item's `tips_button` key and the
// obtain-path list that opens on request. Every show reads ItemTipsManager.
// Prefab paths: "Window" with "Window/Info" (CItemTipsInfoPanel),
// "Window/Price", "Window/Buttons" (UIGrid), "Window/ButtonTemplate"
// (CItemTipsBtn), "Window/Normal", "Window/Equip", "Window/Bind";
// "DropOut" with "DropOut/List" (UIListView of CItemTipsDropOutItem),
// "DropOut/Caption" and "DropOut/Quality".
class CItemTipsPanel : public UIPanelBase {
public:
    static constexpr const char* OpenClip = "ItemTipsOpen";
    static constexpr const char* DropOutOpenClip = "DropOutOpen";
    static constexpr const char* BoundKey = "ItemTips_Bound";
    static constexpr const char* UnboundKey = "ItemTips_Unbound";
    static constexpr int DiamondType = 207, GoldType = 203;
    inline static const engine::Vector3 ButtonGridPosition{280.0f, -227.9f, 0.0f};

    void OnStart() override;
    void OnShow() override;
    void ShowButton(const ConfItemBase* item);
    void OnClickShowDropOutWindow();
    void ShowDropOut(std::int32_t tplId);
    void OnCloseTipsPanel();

    // The buttons shown, in order.
    std::vector<CItemTipsBtn*> Buttons() const;
    engine::GameObject* dropOutWindow() const { return dropOut_.get(); }
    UIListView* dropOutList() const { return dropOutList_.get(); }
    UILabel* dropOutCaption() const { return dropOutCaption_.get(); }
    UILabel* priceLabel() const { return price_.get(); }
    UILabel* bindLabel() const { return bind_.get(); }
    CItemTipsInfoPanel* info() const { return info_.get(); }

private:
    void DestroyButtons();

    engine::Ref<engine::Transform> window_;
    engine::Ref<CItemTipsInfoPanel> info_;
    engine::Ref<UILabel> price_, dropOutCaption_, bind_;
    engine::Ref<UIGrid> grid_;
    engine::Ref<engine::GameObject> dropOut_, normalBlock_, equipBlock_;
    engine::Ref<UIListView> dropOutList_;
    engine::Ref<CItemTipsBtn> buttonTemplate_;
    engine::Ref<UIWidget> dropOutQuality_;
    engine::Ref<engine::Animation> firstAnimation_, secondAnimation_;
    engine::Ref<CEquipAttributePanel> attributePanel_;
};

// A component of the tips prefabs with no behaviour of its own.
class CItemGetMoreTipsPanel : public engine::MonoBehaviour {};

}  // namespace zt
