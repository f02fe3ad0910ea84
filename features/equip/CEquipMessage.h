#pragma once

#include <array>
#include <string>
#include <vector>

#include "features/equip/CEquipMessagePanelData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ConfBasicProperty;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIScrollView;
class UISprite;
class UIWidget;

// One side of the equipment message: copies a CEquipMessagePanelData into
// its labels and stacks the property blocks below each other.
// Prefab paths: "Scroll"; labels "Name", "Level", "Bind", "Power",
// "Occupation", "Slot", "Stage", "BindTag"; "NameColor" (widget); "Worn";
// "Stars" (its UISprite children); "Better", "Worse", "BaseQuality",
// "ExtraQuality" (sprites); "Item" (UIItemNormalScr); "LineTemplate"
// (label); "Anchor"; grids "Base", "Extra/Grid", "Engrave/Grid",
// "Resonate/Grid", "Gem/Grid" with the blocks "Extra", "Engrave",
// "Resonate" (title "Resonate/Title"), "Gem"; "Gem/Slots" (grid) with
// "Gem/Slots/Template" (UIItemNormalScr, label "Label"); "NoExtra".
class CEquipMessage : public engine::MonoBehaviour {
public:
    static constexpr const char* EquipTipsName = "ConfEquipTips";
    static constexpr const char* MissingGemText = "?";
    static constexpr const char* GemNameSeparator = " ";
    static constexpr const char* GemPropertyFormat = "{0}+{1}";
    static constexpr std::array<float, 5> BlockOffsets{0.0f, 20.0f, 20.0f, 20.0f, 20.0f};
    enum Block { BaseBlock, ExtraBlock, EngraveBlock, ResonateBlock, GemBlock, BlockCount };

    void Awake() override;
    void Start() override;
    void Show(const CEquipMessagePanelData* data);
    void SetArrow(int result);
    void SetAdditionPropertyQulity(const PackItemPtr& item);
    // The base-quality sprite of a star count, from "ConfEquipTips"; empty
    // when no icon names that count.
    void SetBasePropertyQulity(int star);
    void SetEquipStar(int count);
    void SetPropsAttributes(std::vector<engine::Ref<UILabel>>& labels, const std::vector<std::string>& lines,
                            engine::GameObject* grid);
    float GetPositionOffset(int index) const;
    void Compose(engine::GameObject* grid, int lineCount, engine::GameObject* block, float offset);
    void CreateGemList(const std::vector<const ConfItemBase*>& gems);
    void ClearGrid();
    static std::string GetPropertyString(const ConfBasicProperty& property);
    engine::IEnumerator DelayReposition();
    void Destroy();

    const std::vector<engine::Ref<UILabel>>& labels(Block block) const { return labels_[block]; }
    float runningHeight() const { return height_; }
    engine::GameObject* blockObject(Block block) const;
    UISprite* baseQualitySprite() const { return baseQuality_.get(); }
    const std::vector<engine::Ref<UISprite>>& stars() const { return stars_; }

private:
    engine::Ref<UIScrollView> scroll_;
    engine::Ref<UILabel> name_, level_, bind_, power_, occupation_, slot_, stage_, resonateTitle_, bindTag_;
    engine::Ref<engine::GameObject> worn_, anchor_, noExtra_;
    std::vector<engine::Ref<UISprite>> stars_;
    engine::Ref<UISprite> better_, worse_, baseQuality_, extraQuality_;
    engine::Ref<UIItemNormalScr> item_, gemTemplate_;
    engine::Ref<UILabel> lineTemplate_;
    std::array<engine::Ref<engine::GameObject>, BlockCount> grids_, blocks_;
    engine::Ref<UIWidget> nameColor_;
    engine::Ref<engine::GameObject> gemSlots_;
    std::array<std::vector<engine::Ref<UILabel>>, BlockCount> labels_;
    engine::Vector3 origin_;
    float height_ = 0;
};

}  // namespace zt
