#pragma once

#include <cstdint>

#include "features/equip/CEquipAttributePanel.h"
#include "features/items/UIItemNormalScr.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// The information block of the full tips and of the small bubble: slot,
// coloured name, type, level requirement, description and quality colour,
// or the equipment attribute block for equipment.
// Prefab paths: "Slot", "Name", "Type", "Level", "Des", "Quality", "Normal", "Equip".
class CItemTipsInfoPanel : public UIPanelBase {
public:
    static constexpr const char* NoLevelKey = "ItemTips_NoLevel";
    static constexpr const char* GainCaptionKey = "ItemTips_Gain";
    static constexpr const char* Separator = "\n";

    void Awake() override;
    void OnShow() override { baseHeight = GetDesHeight(); }
    void FreshData(std::int32_t tplId);
    std::int32_t GetDesHeight() const;
    std::int32_t GetHeightChange() const { return GetDesHeight() - baseHeight; }

    engine::Ref<UIItemNormalScr> slot;
    engine::Ref<UILabel> nameLabel, typeLabel, levelLabel, desLabel;
    engine::Ref<UIWidget> quality;
    engine::Ref<engine::GameObject> normalBlock, equipBlock;
    engine::Ref<CEquipAttributePanel> attributePanel;
    std::int32_t baseHeight = 0;
};

}  // namespace zt
