#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/equip/CEquipMessagePanelData.h"
#include "features/equip/EquipPromotePredefine.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CEquipMessage;
class ConfEquipBaseProperty;
class UIGrid;
namespace pb {
class PBBasicProperty;
class PBGemData;
class PBSlotEngrave;
class PBSlotEngraveAttr;
class PBSlotStrengthen;
}  // namespace pb

// The equipment message window: describes the piece ItemTipsManager stored,
// beside the piece it is compared with, and offers the actions that fit
// where the piece was tapped. Model side: the Get…Data builders fill one
// CEquipMessagePanelData per side; the views (CEquipMessage) draw them.
// Prefab paths: "Views/Main" (CEquipMessage, its parent the views' common
// parent) and "Buttons" (UIGrid) holding "Dress", "Sell", "UnDress",
// "Forge", "Recommend", "Intensify", "Refine"; "Close".
class CEquipMessagePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIEquipMessagePanel";
    static constexpr const char* FurnacePanelName = "UIFurnacePanel";
    static constexpr float CompareOffsetX = -468.0f;
    // Fixed texts: the stage format (table 15), the bind tags, the no-level
    // text (table 2), the multiplier mark and the empty engrave place
    // (table 0), the engrave-resonance title (table 15).
    static constexpr const char* StageFormatKey = "EquipMessage_Stage";
    static constexpr const char* BindTagKey = "EquipMessage_BindTag";
    static constexpr const char* UnbindTagKey = "EquipMessage_UnbindTag";
    static constexpr const char* NoLevelKey = "EquipMessage_NoLevel";
    static constexpr const char* MultiMarkKey = "EquipMessage_MultiMark";
    static constexpr const char* EmptyEngraveKey = "EquipMessage_EmptyEngrave";
    static constexpr const char* ResonateTitleKey = "EquipMessage_ResonateTitle";
    static constexpr const char* ResonateCountFormat = "({0})";
    static constexpr const char* StrengthenSeparator = " ";
    static constexpr const char* RedMark = "[ff0000]";
    static constexpr const char* BetterColor = "[00ff00]";
    static constexpr const char* WorseColor = "[ff0000]";
    static constexpr const char* EqualColor = "[ffffff]";
    static constexpr char OccupationSeparator = ',';

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    // Model side.
    std::unique_ptr<CEquipMessagePanelData> GetEquipMessageData(std::unique_ptr<CEquipMessagePanelData>& compare);
    std::unique_ptr<CEquipMessagePanelData> GetEquipMessagePanelData(const PackItemPtr& item, bool isCompareSide,
                                                                     bool wornPlace, int compareResult,
                                                                     const std::string& powerColor, bool useOwnSlots);
    static int GetBetterPowerValue(int a, int b);
    static std::string GetBetterPowerColor(int a, int b);
    static std::string GetEnGraveResonateName(std::int32_t equipType);
    static bool IsAchieveDressLv(std::int32_t level);
    static std::int32_t GetItemType(const PackItemPtr& item);
    // The allowed occupations of an occupation text, or the all-occupations text.
    static std::string GetOccupationText(const std::string& occupations);
    void SetItemProperty(CEquipMessagePanelData& data, const PackItemPtr& item, bool useOwnSlots);
    void SetEquipBasePropertyList(std::vector<std::string>& lines, const std::vector<ConfEquipBaseProperty>* props,
                                  bool firstLine, const PackItemPtr& item, int kind, std::int32_t slotType);
    void SetPropertyList(std::vector<std::string>& lines, const std::vector<pb::PBBasicProperty>* props,
                         bool firstLine, const PackItemPtr& item, int kind, std::int32_t slotType);
    static void SetStrengthen(std::vector<std::string>& lines, const pb::PBSlotStrengthen* strength);
    static std::vector<pb::PBBasicProperty> GetEquipEngrave(const std::vector<const pb::PBSlotEngraveAttr*>& attrs);
    static void SetEngrave(std::vector<std::string>& lines, std::int32_t slotType);
    static void SetEngrave(std::vector<std::string>& lines, std::int32_t slotType, const pb::PBSlotEngrave* engrave);
    static std::vector<pb::PBBasicProperty> GetEquipEngraveResonate(std::int32_t slotType,
                                                                   const pb::PBSlotEngrave* engrave);
    static std::vector<pb::PBBasicProperty> GetEquipGemResonate(const pb::PBGemData* gem);
    static void SetGemList(std::vector<const ConfItemBase*>& gems, const pb::PBGemData* gem);
    static void GetPropRange(int kind, std::int32_t slotType, const PackItemPtr& item, const pb::PBBasicProperty& prop,
                             float& floor, float& upper);
    static std::string GetColorHex(int kind, std::int32_t slotType, const PackItemPtr& item,
                                   const pb::PBBasicProperty& prop);
    bool CheckAttackPropValue(const pb::PBBasicProperty& prop, bool firstLine, int kind, std::int32_t slotType,
                              const PackItemPtr& item);

    // View side.
    void ShowEquipMessage(const CEquipMessagePanelData* main, const CEquipMessagePanelData* compare);
    void OnDressEquip();
    void OnClosePanel();
    void OnUnDressEquip();
    void OnSellEquip();
    void OnIntensifyEquip();
    void OnForgeEquip();
    void OnRefineEquip();
    void OnRecommendEquip();

    bool isNextStagePreview = false;
    std::int32_t position = 0;
    CEquipMessage* mainView() const;
    CEquipMessage* compareView() const;
    engine::GameObject* button(const std::string& name) const;

    // The combined attack-range key of a property type; 0 when it has none.
    static std::int32_t RangeKey(std::int32_t propertyType);
    // Attack-range lines by their keys, in the order the keys were added.
    using RangeLines = std::vector<std::pair<std::int32_t, std::string>>;
    // Fills the attack bound into its kind's range line, adding the line
    // (the first-line or the plain range text) on the kind's first bound.
    // The kind's key, or 0, changing nothing, for a type that is no bound.
    static std::int32_t AddRangeBound(RangeLines& ranges, bool firstLine, std::int32_t propertyType,
                                      std::int64_t value);
    // A property's line: its name and value in the bag's property text.
    static std::string PropertyLine(const std::string& name, std::int64_t value);

private:
    static pb::PBBasicProperty& Scratch();
    void AppendRangeLines(std::vector<std::string>& lines, const std::string& rangeColor, bool colourOnlyWithInfo);

    // The attack-range lines of the block being built.
    RangeLines rangeLines_;
    std::map<std::int32_t, EquipRangePropInfo> rangeInfos_;

    engine::Ref<CEquipMessage> main_, compare_;
    engine::Ref<engine::GameObject> compareObject_;
    engine::Vector3 viewsStart_;
    engine::Ref<UIGrid> buttonGrid_;
    std::map<std::string, engine::Ref<engine::GameObject>> buttons_;
};

}  // namespace zt
