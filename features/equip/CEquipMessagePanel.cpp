/*
 * Builds the text for an equipment tip window and drives the window itself, with one main piece
 * and an optional second piece for comparison. OnShow reads the preview flag, asks
 * GetEquipMessageData for one data object per side, hands both to ShowEquipMessage and then
 * decides which buttons are visible. A side is filled by GetEquipMessagePanelData for the header
 * and SetItemProperty for the property blocks, which end up as ready-coloured strings. The
 * property blocks share rangeLines_ and rangeInfos_, which pair minimum and maximum attack values
 * into one line, so lists must be built one after another. The button handlers rely on the
 * position stored by ShowEquipMessage and on the EquipType held by PackHandleManager.
 */
#include "features/equip/CEquipMessagePanel.h"

#include <algorithm>

#include "config/ConfEquip.h"
#include "config/ConfItemBase.h"
#include "config/ConfItemDigit.h"
#include "config/ConfEquipEngraveData.h"
#include "config/PropertyLibrary.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/CEquipMessage.h"
#include "features/equip/ConfBasePropertyEx.h"
#include "features/equip/ConfEquipHelper.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/FurnaceMgr.h"
#include "features/equip/rules/ConfEquipEngraveDataEx.h"
#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "features/equip/rules/ConfStrengthenDataEx.h"
#include "features/growth/attributes/PropertyLibraryEx.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackBase.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackMsgHandler.h"
#include "features/items/PackPredefine.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/enums/item.pb.h"
#include "protocol/records/bag.pb.h"
#include "protocol/records/equip_slot.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "platform/runtime/StringFormat.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(CEquipMessagePanel, UIPanelBase) {}

namespace {
// Table numbers passed as the first argument of Text; a key is looked up in the table it is paired
// with, so the two must change together.
constexpr int GeneralTable = 0, BagTable = 2, SlotTable = 4, OccupationTable = 9,
              PromoteTable = 15;
// Stands for "no equipment slot": GetItemType returns it for pieces without slot data,
// OnClosePanel writes it back as the selection, and lists whose kind does not need a slot pass it
// as filler.
constexpr std::int32_t NoSlot = PackItem::NoEquipSlot;

std::string Text(int table, std::string_view key) {
    return StaticStringMgr::GetInstance()->GetStaticString(table, key);
}
// The enumerator's own name is the lookup key, so renaming an ePackStaticKey value changes which
// string is fetched.
std::string BagText(ePackStaticKey key) { return Text(BagTable, ePackStaticKeyName(key)); }

// Replaces the first occurrence of the numbered placeholder: a range line
// fills its two values one at a time.
std::string Fill(std::string text, int index, std::string_view value) {
    // Index 1 looks for "{1}". A text without that mark comes back unchanged, and a repeated mark
    // needs one call per occurrence.
    const std::string mark = "{" + std::to_string(index) + "}";
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

std::string PropertyName(std::int32_t type) { return PackPredefine::GetEquipPropStrByType(type); }

// As a 32-bit int multiplies.
std::int32_t Times(std::int32_t a, std::int32_t b) {
    // Multiplying as unsigned makes overflow wrap instead of being undefined, as it is for signed
    // ints. For example 2 times 1500000000 gives 3000000000, which reads back as -1294967296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

const UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
// Level 0 is the answer while there is no user entity, so any positive level requirement then
// counts as not met.
std::int32_t PlayerLevel() {
    const UserEntity* user = User();
    return user ? user->get_Attributes()->get_level() : 0;
}
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
ItemTipsManager* Tips() { return Singleton<ItemTipsManager>::GetInstance(); }

// The number arrives through the out parameter and the call's own result is dropped. Starting from
// 0 means "no resonance" whenever the call leaves count untouched.
std::int32_t ResonateCount(std::int32_t equipType, const pb::PBSlotEngrave* engrave) {
    std::int32_t count = 0;
    Hub()->CheckEngraveResonateActive(equipType, engrave, count);
    return count;
}

// A grid without props or without an item base yields null, so callers can walk the whole grid
// list and skip such places.
const ConfItemGem* GemRow(const pb::PBPropsGrid& grid) {
    if (!grid.has_props() || !grid.props().has_item_base()) return nullptr;
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(grid.props().item_base().tpl_id(),
                                                                                 true);
}
}  // namespace

// One message shared by all calls, which saves building a new one per property. Its content is
// overwritten by the next entry, so no reference to it may be kept beyond the current loop step.
pb::PBBasicProperty& CEquipMessagePanel::Scratch() {
    static pb::PBBasicProperty scratch;
    return scratch;
}

// Maps the minimum and the maximum variant of an attack property to one common key, which is also
// the type whose name labels the joined line. 0 means the property is not half of a range and gets
// a line of its own.
std::int32_t CEquipMessagePanel::RangeKey(std::int32_t propertyType) {
    switch (propertyType) {
        case pb::PROPERTY_PHYSICAL_ATTACK_MIN_FIXED:
        case pb::PROPERTY_PHYSICAL_ATTACK_MAX_FIXED: return pb::PROPERTY_PHYSICAL_ATTACK_FIXED;
        case pb::PROPERTY_PHYSICAL_ATTACK_MIN_PERCENTAGE:
        case pb::PROPERTY_PHYSICAL_ATTACK_MAX_PERCENTAGE: return pb::PROPERTY_PHYSICAL_ATTACK_PERCENTAGE;
        case pb::PROPERTY_MAGIC_ATTACK_MIN_FIXED:
        case pb::PROPERTY_MAGIC_ATTACK_MAX_FIXED: return pb::PROPERTY_MAGIC_ATTACK_FIXED;
        case pb::PROPERTY_MAGIC_ATTACK_MIN_PERCENTAGE:
        case pb::PROPERTY_MAGIC_ATTACK_MAX_PERCENTAGE: return pb::PROPERTY_MAGIC_ATTACK_PERCENTAGE;
        default: return 0;
    }
}

// ---- both sides ------------------------------------------------------------

std::unique_ptr<CEquipMessagePanelData> CEquipMessagePanel::GetEquipMessageData(
    std::unique_ptr<CEquipMessagePanelData>& compare) {
    // Clearing the out parameter first keeps a caller's earlier comparison from surviving when
    // there is no second piece or no main piece.
    compare.reset();
    ItemTipsManager* tips = Tips();
    // Held by value: building a side may show another piece through the tips.
    const std::array<PackItemPtr, 2> items = tips->PackItems;
    if (!items[0]) return nullptr;
    std::string powerColor;
    int result = 0;
    if (items[1]) {
        // Both pieces are measured with the same kind of power, chosen by the same flag that later
        // selects the power text, so the arrow and the numbers agree.
        const bool slotPower = tips->isShowAllProperty;
        const int m = slotPower ? items[0]->get_SlotPower() : items[0]->get_CombatPower();
        const int c = slotPower ? items[1]->get_SlotPower() : items[1]->get_CombatPower();
        // The rating describes the second argument against the first. With m at 500 and c at 650
        // the compared piece gets 1 and BetterColor, while the swapped call below gives the main
        // piece 2 and WorseColor. The last argument is the opposite of the main side's, so the two
        // sides read their slot data from different sources.
        compare = GetEquipMessagePanelData(items[1], true, false, GetBetterPowerValue(m, c), GetBetterPowerColor(m, c),
                                           !tips->isCheckSelfEquip);
        result = GetBetterPowerValue(c, m);
        powerColor = GetBetterPowerColor(c, m);
    }
    // Applies to the main piece alone; the compared side passes false here because isCompareSide
    // already marks it as worn.
    const bool wornPlace = Singleton<PackHandleManager>::GetInstance()->ShowPlace == 0;
    return GetEquipMessagePanelData(items[0], false, wornPlace, result, powerColor, tips->isCheckSelfEquip);
}

// 1 means b is higher than a, 2 means b is lower, 0 means equal. GetBetterPowerColor follows the
// same order of arguments.
int CEquipMessagePanel::GetBetterPowerValue(int a, int b) { return a < b ? 1 : a > b ? 2 : 0; }

std::string CEquipMessagePanel::GetBetterPowerColor(int a, int b) {
    return a < b ? BetterColor : a > b ? WorseColor : EqualColor;
}

// Goes from the slot type to its engrave row, from there to the resonance kind, and joins a fixed
// title with the kind's name. If either row is missing the result is empty, without a lone title.
std::string CEquipMessagePanel::GetEnGraveResonateName(std::int32_t equipType) {
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(equipType);
    const ConfEquipEngraveResonateInfo* kind =
        info ? ConfEquipEngraveDataEx::GetEngraveResonateInfo(info->resonate_type()) : nullptr;
    if (!kind) return {};
    return Text(PromoteTable, ResonateTitleKey) + kind->resonate_name();
}

bool CEquipMessagePanel::IsAchieveDressLv(std::int32_t level) { return PlayerLevel() >= level; }

// Takes the slot from the ConfEquip sheet row found by the item's id. A null item, a missing row
// or a row without basics all end in NoSlot.
std::int32_t CEquipMessagePanel::GetItemType(const PackItemPtr& item) {
    const ConfItemBase* conf = item ? item->GetConfItemData() : nullptr;
    const auto* equip =
        conf ? XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfEquip>(conf->id(), true) : nullptr;
    return equip && equip->equip_basics() ? equip->equip_basics()->equipment_slot() : NoSlot;
}

// Reads the text from its last character backwards, so the last character is index 0 and the one
// before it is occupation 1. "0110" names occupations 1 and 2, in that order, and is not "all"
// because index 0 and index 3 are '0'. An empty text never clears the flag and therefore means all
// occupations.
std::string CEquipMessagePanel::GetOccupationText(const std::string& occupations) {
    std::string names;
    bool all = true;
    std::int32_t index = 0;
    for (auto it = occupations.rbegin(); it != occupations.rend(); ++it, ++index) {
        // Occupation 10 and above has no name here; such a text is not "all".
        if (*it != '1' || index >= 10) {
            all = false;
            continue;
        }
        // Index 0 takes part in the "all" test above but has no name to print. The same goes for
        // numbers the enum does not know.
        if (index == 0 || !pb::PBOccupationType_IsValid(index)) continue;
        const std::string name =
            Text(OccupationTable, pb::PBOccupationType_Name(static_cast<pb::PBOccupationType>(index)));
        if (name.empty()) continue;
        names += name;
        names += OccupationSeparator;
    }
    // Removes one byte, the separator left after the last name, so the separator has to stay a
    // single character.
    if (!names.empty()) names.pop_back();
    return all ? BagText(ePackStaticKey::AllOccupations) : names;
}

// ---- one side --------------------------------------------------------------

std::unique_ptr<CEquipMessagePanelData> CEquipMessagePanel::GetEquipMessagePanelData(const PackItemPtr& item,
                                                                                     bool isCompareSide,
                                                                                     bool wornPlace, int compareResult,
                                                                                     const std::string& powerColor,
                                                                                     bool useOwnSlots) {
    if (!item) return nullptr;
    // The cast yields null both for a missing config and for an item that is not equipment, and
    // either way there is no data object for this side.
    const auto* conf = dynamic_cast<const ConfEquip*>(item->GetConfItemData());
    if (!conf) return nullptr;
    auto data = std::make_unique<CEquipMessagePanelData>();
    ItemTipsManager* tips = Tips();
    const std::int32_t itemClass = item->ItemClass();
    const std::string classColor = PackPredefine::GetClassColorCode(itemClass);
    data->nameText = classColor + (conf->item_client() ? conf->item_client()->ui_name() : std::string());
    // A preview shows the stage after the current one, so a piece at stage 3 reads 4.
    const std::int32_t stage = item->GetCurAdvanceStage() + (isNextStagePreview ? 1 : 0);
    data->stageText = Fill(Text(PromoteTable, StageFormatKey), 0, classColor + std::to_string(stage));
    data->bindTag = Text(BagTable, item->Bind() ? BindTagKey : UnbindTagKey);

    const std::int32_t ownType = item->ConfEquipType();
    // The line is left empty when the count is 0. Otherwise the colour is the class colour two
    // steps above the resonance index, so index 1 asks for class colour 3.
    if (const std::int32_t count = ResonateCount(ownType, Hub()->GetSlotEngraveByEquipType(ownType)); count != 0)
        data->engraveResonateText = PackPredefine::GetClassColorCode(Hub()->GetResonateIndex(ownType, count) + 2) +
                                    GetEnGraveResonateName(item->get_EquipType()) +
                                    runtime::Format(ResonateCountFormat, count);
    ItemTipsManager::GetRGB(data->nameColorR, data->nameColorG, data->nameColorB, itemClass);

    // A row without basics counts as level 0 and an empty occupation text, which read as "no
    // level" and "all occupations" below.
    const ConfItemBaseBasics* basics = conf->item_basiscs();
    const std::int32_t minLevel = basics ? basics->use_min_level() : 0;
    data->levelText = minLevel != 0 ? Fill(BagText(ePackStaticKey::UseLevel), 0, std::to_string(minLevel))
                                    : Text(BagTable, NoLevelKey);
    data->occupationText = GetOccupationText(basics ? basics->occupations() : std::string());
    // The fitness checks are skipped in the show-all mode, so notUsable keeps its initial value
    // and neither text gets the red mark there.
    if (!tips->isShowAllProperty) {
        if (!FurnaceMgr::EquipOccupationMatchPlayer(item)) {
            data->notUsable = true;
            // The mark goes in front of finished text, so it has to be added after the level and
            // occupation strings are complete.
            data->occupationText = RedMark + data->occupationText;
        }
        if (!IsAchieveDressLv(minLevel)) {
            data->notUsable = true;
            data->levelText = RedMark + data->levelText;
        }
    }
    const std::int32_t slot = conf->equip_basics() ? conf->equip_basics()->equipment_slot() : NoSlot;
    // A slot number outside EEquipType leaves slotText as it was created, since there is no enum
    // name to look up.
    if (pb::EEquipType_IsValid(slot))
        data->slotText = Text(SlotTable, pb::EEquipType_Name(static_cast<pb::EEquipType>(slot)));
    // A previewed stage is never reported as worn, even for a piece that is. OnShow uses this flag
    // of the main side to choose between the buttons for worn pieces and those for carried ones.
    data->isWorn = !isNextStagePreview && (isCompareSide || wornPlace);
    data->bindText = BagText(item->Bind() ? ePackStaticKey::Bound : ePackStaticKey::NotBound);
    data->compareResult = compareResult;
    // The show-all mode wins over the preview: with both flags set the slot power is printed, not
    // the next stage's combat power.
    const std::int32_t power = tips->isShowAllProperty ? item->get_SlotPower()
                               : isNextStagePreview    ? item->get_NextCombatPower()
                                                       : item->get_CombatPower();
    data->powerText = powerColor + std::to_string(power);
    const auto* sheetRow = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfEquip>(conf->id(), true);
    data->canStamp = sheetRow && sheetRow->equip_basics() && sheetRow->equip_basics()->can_stamp();
    SetItemProperty(*data, item, useOwnSlots);
    // ShowEquipMessage refuses data without an item, and the position used by the buttons is read
    // from it.
    data->item = item;
    return data;
}

// Works in two steps. The piece's own base and extra properties are built first; engraving,
// strengthening and gems, which belong to the slot rather than the piece, follow when the tips ask
// for all properties. The lists are emptied up front, so an early return leaves them empty instead
// of stale.
void CEquipMessagePanel::SetItemProperty(CEquipMessagePanelData& data, const PackItemPtr& item, bool useOwnSlots) {
    data.baseProps.clear();
    data.extraProps.clear();
    data.engraveProps.clear();
    data.engraveResonateProps.clear();
    data.gemResonateProps.clear();
    data.gems.clear();
    if (!item) return;
    if (isNextStagePreview) {
        const ConfAdvanceProperty* next =
            ConfEquipHelper::GetNextAdvanceProperty(item->GetConfItemData(), item->GetCurAdvanceStage());
        // Without a next stage the null pointer makes the builder return at once, so baseProps
        // stays empty.
        SetEquipBasePropertyList(data.baseProps, next ? &next->equip_properties() : nullptr, false, item, 1, NoSlot);
        // A local copy is enough, because the builder turns the properties into strings and keeps
        // no pointer to the vector.
        const std::vector<pb::PBBasicProperty> extra = item->get_NextFixedProperties();
        SetPropertyList(data.extraProps, &extra, false, item, 3, NoSlot);
    } else {
        SetEquipBasePropertyList(data.baseProps, item->GetAdvancePropertyList(), false, item, 1, NoSlot);
        const std::vector<pb::PBBasicProperty> extra = item->get_FixedProperties();
        SetPropertyList(data.extraProps, &extra, false, item, 2, NoSlot);
    }
    if (!Tips()->isShowAllProperty) return;

    std::int32_t slotType = NoSlot;
    const pb::PBSlotEngrave* engrave = nullptr;
    const pb::PBSlotStrengthen* strength = nullptr;
    const pb::PBGemData* gem = nullptr;
    // Own slots come from the promote controller, those of the inspected player from
    // PlayerInfoPanelManager. Both branches fill the same four variables, so the code after them
    // does not care whose slots they are.
    if (useOwnSlots) {
        slotType = GetItemType(item);
        engrave = Hub()->GetSlotEngraveByEquipType(slotType);
        strength = Hub()->GetSlotStrengthenByEquipType(slotType);
        gem = Hub()->GetSlotGemByEquipType(slotType);
    } else {
        slotType = item->ConfEquipType();
        const pb::PBSlotData* slotData = Singleton<PlayerInfoPanelManager>::GetInstance()->GetEquipSlotDataByType(slotType);
        if (!slotData) return;
        // A protobuf getter returns a default object for an unset field, so presence is tested
        // first and absence is passed on as null, which the steps below treat as "nothing there".
        engrave = slotData->has_engrave() ? &slotData->engrave() : nullptr;
        strength = slotData->has_strength() ? &slotData->strength() : nullptr;
        gem = slotData->has_gem() ? &slotData->gem() : nullptr;
    }
    // Adds its text to the end of existing lines, so it has to run after baseProps is built.
    SetStrengthen(data.baseProps, strength);
    if (engrave) {
        std::vector<const pb::PBSlotEngraveAttr*> attrs;
        for (const pb::PBSlotEngraveAttr& attr : engrave->attr_list()) attrs.push_back(&attr);
        const std::vector<pb::PBBasicProperty> lines = GetEquipEngrave(attrs);
        // The engraved properties come first, then SetEngrave adds one line per open but unused
        // place behind them.
        SetPropertyList(data.engraveProps, &lines, false, item, 4, slotType);
        if (useOwnSlots)
            SetEngrave(data.engraveProps, slotType);
        else
            SetEngrave(data.engraveProps, slotType, engrave);
    }
    const std::vector<pb::PBBasicProperty> resonance = GetEquipEngraveResonate(slotType, engrave);
    SetPropertyList(data.engraveResonateProps, &resonance, false, item, 5, NoSlot);
    const std::vector<pb::PBBasicProperty> gemSums = GetEquipGemResonate(gem);
    // Gem totals have no item and kind 0, so their single-value lines carry no colour.
    SetPropertyList(data.gemResonateProps, &gemSums, false, nullptr, 0, NoSlot);
    SetGemList(data.gems, gem);
}

// ---- property blocks -------------------------------------------------------

std::string CEquipMessagePanel::PropertyLine(const std::string& name, std::int64_t value) {
    // The name goes in before the value, so a name that itself contained "{1}" would receive the
    // number.
    return Fill(Fill(BagText(ePackStaticKey::PropertyLine), 0, name), 1, std::to_string(value));
}

// Finds or creates the joined line for this property's range and writes one bound into it. {0} is
// the name, {1} the lower and {2} the upper value, so the two bounds may arrive in either order.
// The returned key lets the caller collect matching totals; 0 tells it the property is not part of
// a range.
std::int32_t CEquipMessagePanel::AddRangeBound(RangeLines& ranges, bool firstLine, std::int32_t propertyType,
                                               std::int64_t value) {
    const std::int32_t key = RangeKey(propertyType);
    if (key == 0) return 0;
    // The lines sit in a sequence searched from the front, not in a map, because AppendRangeLines
    // depends on the order in which they were created.
    auto it = std::find_if(ranges.begin(), ranges.end(), [key](const auto& e) { return e.first == key; });
    if (it == ranges.end()) {
        const std::string format = BagText(firstLine ? ePackStaticKey::FirstRangeLine : ePackStaticKey::RangeLine);
        ranges.emplace_back(key, Fill(format, 0, PropertyName(key)));
        it = std::prev(ranges.end());
    }
    const std::string marker = BagText(ePackStaticKey::RangeFloorMark);
    // The side is read from the enum name: a name containing the marker text is the lower bound,
    // any other the upper. The test for an empty marker is needed because searching for an empty
    // string succeeds in every name.
    const bool lower = !marker.empty() &&
                       pb::EPropertyType_Name(static_cast<pb::EPropertyType>(propertyType)).find(marker) !=
                           std::string::npos;
    it->second = Fill(std::move(it->second), lower ? 1 : 2, std::to_string(value));
    return key;
}

// Last step of both list builders, run once all bounds are filled in. With gradeColour the line is
// coloured by how its summed value sits in its summed range, otherwise by the colour passed in.
void CEquipMessagePanel::AppendRangeLines(std::vector<std::string>& lines, const std::string& rangeColor,
                                          bool gradeColour) {
    // Each range line goes to the front, so the last-created one leads.
    for (const auto& [key, line] : rangeLines_) {
        std::string colour;
        if (const auto info = rangeInfos_.find(key); info != rangeInfos_.end())
            colour = gradeColour ? EquipPromotePredefine::GetPropColorHex(info->second.Percent()) : rangeColor;
        lines.insert(lines.begin(), colour + line);
    }
}

// Turns a property list into coloured lines. The kind selects where colours and value ranges come
// from: 2 and 3 are the current and next refine library, 4 the engrave library of slotType, 5 the
// resonance colour; other values used here give no colour.
void CEquipMessagePanel::SetPropertyList(std::vector<std::string>& lines, const std::vector<pb::PBBasicProperty>* props,
                                         bool firstLine, const PackItemPtr& item, int kind, std::int32_t slotType) {
    if (!props || props->empty()) return;
    // Both members still hold the previous list's ranges, which would otherwise appear again in
    // this one.
    rangeLines_.clear();
    rangeInfos_.clear();
    // Kinds 2 and 3 are the piece's extra properties, the ones a rebuild can multiply. Without
    // rebuild data the mask stays 0.
    const bool multiplied = (kind == 2 || kind == 3) && item;
    std::int32_t mask = 0;
    if (multiplied)
        if (const pb::PBEquipRebuildData* rebuild = item->get_EquipRebuildData(); rebuild && rebuild->has_attr())
            mask = rebuild->attr().attr_multi();
    for (std::size_t i = 0; i < props->size(); ++i) {
        const pb::PBBasicProperty& prop = (*props)[i];
        // A bound that was merged into a range line gets no line here; it is printed by
        // AppendRangeLines at the end.
        if (CheckAttackPropValue(prop, firstLine, kind, slotType, item)) continue;
        const std::string name = PropertyName(prop.property_type());
        std::string line = GetColorHex(kind, slotType, item, prop) + PropertyLine(name, prop.property_value());
        if (multiplied) {
            // The bit is chosen by the place in the source list, counting entries that went into
            // range lines too, so i must not be replaced by the number of lines written. The
            // remainder keeps it within 32 bits: entry 33 uses bit 1.
            const std::int32_t multiplier =
                ConfEquipPromoteDataEx::IsMultiBit(mask, static_cast<std::int32_t>(i % 32))
                    ? ConfEquipPromoteDataEx::GetPromoteMulitVal()
                    : 1;
            // Replaces the whole line built above, including its grade colour, by one that starts
            // its name with the multiplied mark and shows the multiplied value. A property of 40
            // with a multiplier of 2 reads 80.
            if (multiplier >= 2)
                line = PropertyLine(Text(GeneralTable, MultiMarkKey) + name, Times(multiplier, prop.property_value()));
        }
        lines.push_back(std::move(line));
    }
    AppendRangeLines(lines, {}, true);
}

// Counterpart of SetPropertyList for config rows. All lines take the colour of the item's class
// instead of a grade, and no multiplier applies.
void CEquipMessagePanel::SetEquipBasePropertyList(std::vector<std::string>& lines,
                                                  const std::vector<ConfEquipBaseProperty>* props, bool firstLine,
                                                  const PackItemPtr& item, int kind, std::int32_t slotType) {
    if (!props || props->empty()) return;
    rangeLines_.clear();
    rangeInfos_.clear();
    const std::string colour = item ? PackPredefine::GetClassColorCode(item->ItemClass()) : std::string();
    pb::PBBasicProperty& scratch = Scratch();
    for (const ConfEquipBaseProperty& conf : *props) {
        // Storing an unknown number in the enum field is avoided by using a type that has no range
        // key. The entry then gets an ordinary line, whose name is still looked up by the original
        // number.
        scratch.set_property_type(pb::EPropertyType_IsValid(conf.property_type())
                                      ? static_cast<pb::EPropertyType>(conf.property_type())
                                      : pb::PROPERTY_VITALITY_FIXED);
        scratch.set_property_value(conf.property_value());
        if (CheckAttackPropValue(scratch, firstLine, kind, slotType, item)) continue;
        lines.push_back(colour + PropertyLine(PropertyName(conf.property_type()), conf.property_value()));
    }
    AppendRangeLines(lines, colour, false);
}

// Returns true when the property was half of a range and has been absorbed, which tells the caller
// not to print it. Value and limits of both halves are summed under the common key for grading.
bool CEquipMessagePanel::CheckAttackPropValue(const pb::PBBasicProperty& prop, bool firstLine, int kind,
                                              std::int32_t slotType, const PackItemPtr& item) {
    float floor = 0, upper = 0;
    GetPropRange(kind, slotType, item, prop, floor, upper);
    const std::int32_t key = AddRangeBound(rangeLines_, firstLine, prop.property_type(), prop.property_value());
    if (key == 0) return false;
    EquipRangePropInfo& info = rangeInfos_[key];
    // With a minimum of 120 from 100 to 150 and a maximum of 180 from 150 to 200, the totals are
    // value 300, floor 250 and upper 350, so the joined line is graded as one.
    info.value += static_cast<float>(prop.property_value());
    info.upper += upper;
    info.floor += floor;
    return true;
}

// Finds the lowest and highest value a property can have for this kind of list. Both stay 0 when
// the item, the library or the property's entry is missing.
void CEquipMessagePanel::GetPropRange(int kind, std::int32_t slotType, const PackItemPtr& item,
                                      const pb::PBBasicProperty& prop, float& floor, float& upper) {
    floor = 0;
    upper = 0;
    if (!item) return;
    std::optional<std::int64_t> library;
    switch (kind) {
        case 1: {
            const ConfItemBase* conf = item->GetConfItemData();
            if (!dynamic_cast<const ConfEquip*>(conf)) return;
            // Base properties have no library here: the configured value is the top and a fixed
            // share of it the bottom. With a share of 0.8, a configured 200 gives 160 to 200.
            const float p = ConfBasePropertyEx::GetMinPropertyPercent(conf);
            if (const std::vector<ConfEquipBaseProperty>* list = item->GetAdvancePropertyList())
                for (const ConfEquipBaseProperty& entry : *list)
                    if (entry.property_type() == prop.property_type()) {
                        floor = p * static_cast<float>(entry.property_value());
                        upper = static_cast<float>(entry.property_value());
                    }
            return;
        }
        case 2: library = item->GetRefineLibraryId(); break;
        case 3: library = item->GetNextRefineLibraryId(); break;
        case 4:
            if (const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(slotType))
                library = info->prop_lib_id();
            break;
        default: return;
    }
    // An empty optional means that no library applies, for example a slot without an engrave row,
    // which is different from a library whose id is 0.
    if (!library) return;
    if (const ConfRuntime::PropertyLibraryInfo* range = PropertyLibraryEx::GetPropLibInfo(*library, prop.property_type())) {
        floor = static_cast<float>(range->property_floor());
        upper = static_cast<float>(range->property_upper());
    }
}

// Gives the colour prefix for a single-value line. It uses the same kinds as GetPropRange, plus 5,
// where the colour depends on the number of resonating engravings and not on the property's value.
std::string CEquipMessagePanel::GetColorHex(int kind, std::int32_t slotType, const PackItemPtr& item,
                                            const pb::PBBasicProperty& prop) {
    if (!item) return {};
    std::optional<std::int64_t> library;
    switch (kind) {
        case 1:
            return EquipPromotePredefine::GetPropColorHex(ConfBasePropertyEx::GetPropertyPercent(
                item.get(), prop.property_type(), static_cast<float>(prop.property_value())));
        case 2: library = item->GetRefineLibraryId(); break;
        case 3: library = item->GetNextRefineLibraryId(); break;
        case 4:
            if (const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(slotType))
                library = info->prop_lib_id();
            break;
        case 5: {
            const std::int32_t type = item->get_EquipType();
            const pb::PBSlotEngrave* engrave = Hub()->GetSlotEngraveByEquipType(type);
            const std::int32_t count = engrave ? ResonateCount(type, engrave) : 0;
            // No resonance means no colour, so the controller is not asked about a count of 0.
            return count != 0 ? Hub()->GetEngraveResonateColor(type, count) : std::string();
        }
        default: return {};
    }
    if (!library) return {};
    return EquipPromotePredefine::GetPropColorHex(
        PropertyLibraryEx::GetPropertyPercent(*library, prop.property_type(), prop.property_value()));
}

void CEquipMessagePanel::SetStrengthen(std::vector<std::string>& lines, const pb::PBSlotStrengthen* strength) {
    if (!strength) return;
    const std::vector<std::int32_t> ratios(strength->addtion_ratio().begin(), strength->addtion_ratio().end());
    const std::string text = ConfStrengthenDataEx::GetCurStrengthenValue(ratios);
    // The text for an empty ratio list is what "no strengthening" looks like, so an equal result
    // adds nothing to the lines.
    if (text == ConfStrengthenDataEx::GetCurStrengthenValue({})) return;
    for (std::string& line : lines) line += StrengthenSeparator + text;
}

// Copies the properties out and drops entries that hold none, so the result can be shorter than
// the slot's own list.
std::vector<pb::PBBasicProperty> CEquipMessagePanel::GetEquipEngrave(
    const std::vector<const pb::PBSlotEngraveAttr*>& attrs) {
    std::vector<pb::PBBasicProperty> props;
    for (const pb::PBSlotEngraveAttr* attr : attrs)
        if (attr && attr->has_attr()) props.push_back(attr->attr());
    return props;
}

namespace {
// Adds one "empty" line per unused engrave place, once the level has reached the slot's opening
// level. With 3 places and 1 entry in the list it adds 2 lines; a full list adds none.
void AppendEmptyPlaces(std::vector<std::string>& lines, std::int32_t slotType, std::int32_t level,
                       const pb::PBSlotEngrave& engrave) {
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(slotType);
    if (!info || level < info->open_lev()) return;
    for (std::int32_t place = engrave.attr_list_size(); place < info->engrave_max_count(); ++place)
        lines.push_back(Text(GeneralTable, CEquipMessagePanel::EmptyEngraveKey));
}
}  // namespace

void CEquipMessagePanel::SetEngrave(std::vector<std::string>& lines, std::int32_t slotType) {
    const pb::PBSlotEngrave* engrave = Hub()->GetSlotEngraveByEquipType(slotType);
    // Without a user PlayerLevel reports 0, which would pass for a slot that opens at level 0,
    // hence the separate test.
    if (!engrave || !User()) return;
    AppendEmptyPlaces(lines, slotType, PlayerLevel(), *engrave);
}

// Same lines for the inspected player, measured by that player's role level instead of the local
// one.
void CEquipMessagePanel::SetEngrave(std::vector<std::string>& lines, std::int32_t slotType,
                                    const pb::PBSlotEngrave* engrave) {
    const pb::PBMsgPlayerInfoRoleBase* base = Singleton<PlayerInfoPanelManager>::GetInstance()->get_Base_Info();
    if (!engrave || !base || !base->has_main_data()) return;
    AppendEmptyPlaces(lines, slotType, base->main_data().role_level(), *engrave);
}

// Picks the bonus for exactly the active count; lower levels are not added on top. If a slot has
// levels for 2 and 4 and the count is 4, the properties of level 4 alone are returned.
std::vector<pb::PBBasicProperty> CEquipMessagePanel::GetEquipEngraveResonate(std::int32_t slotType,
                                                                             const pb::PBSlotEngrave* engrave) {
    std::vector<pb::PBBasicProperty> props;
    const std::int32_t count = ResonateCount(slotType, engrave);
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(slotType);
    if (count == 0 || !info) return props;
    for (const ConfEngraveResonate& level : info->resonate()) {
        if (level.count() != count) continue;
        for (const ConfBasicProperty& conf : level.property()) {
            pb::PBBasicProperty& prop = props.emplace_back();
            if (pb::EPropertyType_IsValid(conf.property_type()))
                prop.set_property_type(static_cast<pb::EPropertyType>(conf.property_type()));
            prop.set_property_value(conf.property_value());
        }
    }
    return props;
}

// Adds up the gems' properties by type, in the order in which the types first occur. Two gems
// giving 30 and 45 of one type produce a single entry of 75.
std::vector<pb::PBBasicProperty> CEquipMessagePanel::GetEquipGemResonate(const pb::PBGemData* gem) {
    std::vector<pb::PBBasicProperty> sums;
    if (!gem || !gem->has_gem_list()) return sums;
    for (const pb::PBPropsGrid& grid : gem->gem_list().grid_list()) {
        const ConfItemGem* row = GemRow(grid);
        if (!row || !row->item_gem()) continue;
        for (const ConfBasicProperty& conf : row->item_gem()->properties()) {
            auto it = std::find_if(sums.begin(), sums.end(), [&](const pb::PBBasicProperty& p) {
                return p.property_type() == conf.property_type();
            });
            if (it == sums.end()) {
                it = sums.insert(sums.end(), pb::PBBasicProperty());
                if (pb::EPropertyType_IsValid(conf.property_type()))
                    it->set_property_type(static_cast<pb::EPropertyType>(conf.property_type()));
            }
            // Added as unsigned so that a sum too large for 32 bits wraps instead of being
            // undefined.
            it->set_property_value(static_cast<std::int32_t>(static_cast<std::uint32_t>(it->property_value()) +
                                                              static_cast<std::uint32_t>(conf.property_value())));
        }
    }
    return sums;
}

void CEquipMessagePanel::SetGemList(std::vector<const ConfItemBase*>& gems, const pb::PBGemData* gem) {
    if (!gem || !gem->has_gem_list()) return;
    // The list holds plain pointers to config rows, which it does not own. A row is listed even if
    // it has no gem properties, although GetEquipGemResonate skips such a row.
    for (const pb::PBPropsGrid& grid : gem->gem_list().grid_list())
        if (const ConfItemGem* row = GemRow(grid)) gems.push_back(row);
}

// ---- the window -------------------------------------------------------------

namespace {
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
// Accepts null, so OnShow can name buttons that the layout does not contain.
void ShowButton(engine::GameObject* button, bool show) {
    if (button) button->SetActive(show);
}
}  // namespace

CEquipMessage* CEquipMessagePanel::mainView() const { return main_.get(); }
CEquipMessage* CEquipMessagePanel::compareView() const { return compare_.get(); }
engine::GameObject* CEquipMessagePanel::button(const std::string& name) const {
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second.get();
}

void CEquipMessagePanel::OnStart() {
    engine::GameObject* go = gameObject();
    main_ = ObjectCommon::GetChildComponent<CEquipMessage>(go, "Views/Main");
    // The container's starting place is remembered here because ShowEquipMessage moves it for a
    // comparison and needs a way back.
    if (main_ && main_->transform()->parent()) viewsStart_ = main_->transform()->parent()->localPosition();
    compareObject_ = nullptr;
    compare_ = nullptr;
    buttonGrid_ = ObjectCommon::GetChildComponent<UIGrid>(go, "Buttons");
    const std::pair<const char*, void (CEquipMessagePanel::*)()> handlers[] = {
        {"Dress", &CEquipMessagePanel::OnDressEquip},         {"Sell", &CEquipMessagePanel::OnSellEquip},
        {"UnDress", &CEquipMessagePanel::OnUnDressEquip},     {"Forge", &CEquipMessagePanel::OnForgeEquip},
        {"Recommend", &CEquipMessagePanel::OnRecommendEquip}, {"Intensify", &CEquipMessagePanel::OnIntensifyEquip},
        {"Refine", &CEquipMessagePanel::OnRefineEquip}};
    for (const auto& [name, handler] : handlers) {
        engine::GameObject* object = ObjectCommon::GetChild(go, std::string("Buttons/") + name);
        // A missing button is not registered, so button returns null for it later and showing or
        // hiding it has no effect.
        if (!object) continue;
        buttons_[name] = object;
        // The handler is copied into the lambda under a new name, since it is a structured binding
        // local to this loop. The panel is held as a bare pointer, so it has to outlive these
        // callbacks.
        if (UIButton* clickable = object->GetComponent<UIButton>())
            clickable->onClick.emplace_back(kit::EventDelegate::Callback([this, run = handler] { (this->*run)(); }));
    }
    if (UIButton* close = ObjectCommon::GetChildComponent<UIButton>(go, "Close"))
        close->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClosePanel(); }));
}

void CEquipMessagePanel::OnShow() {
    gameObject()->SetActive(true);
    // Reset before the arguments are read, so that opening without arguments does not inherit the
    // last preview. It has to be settled before GetEquipMessageData, which reads it for stage,
    // power and properties.
    isNextStagePreview = false;
    if (!args.empty()) args.front().TryGet(isNextStagePreview);
    std::unique_ptr<CEquipMessagePanelData> compare;
    const std::unique_ptr<CEquipMessagePanelData> main = GetEquipMessageData(compare);
    if (!main) return;
    ShowEquipMessage(main.get(), compare.get());
    const ItemTipsManager* tips = Tips();
    const bool f = tips->ShowFuncBtn;
    const bool worn = main->isWorn;
    // In this mode Dress is shown even without ShowFuncBtn, and the five other buttons are hidden.
    // Refine is decided further down for both modes.
    if (tips->StampPanelBtn) {
        ShowButton(button("Dress"), true);
        for (const char* name : {"Sell", "UnDress", "Forge", "Recommend", "Intensify"}) ShowButton(button(name), false);
    } else {
        ShowButton(button("Dress"), f && !worn);
        ShowButton(button("Sell"), f && !worn);
        ShowButton(button("UnDress"), f && worn);
        ShowButton(button("Forge"), f && worn);
        ShowButton(button("Recommend"), f && worn);
        ShowButton(button("Intensify"), f);
    }
    // CanRefine is asked last, only for a piece that is not worn and when function buttons are
    // wanted.
    ShowButton(button("Refine"), f && !worn && Singleton<FurnaceMgr>::GetInstance()->CanRefine(main->item));
    if (buttonGrid_) {
        // The layout runs after the last visibility change, so it works with the final set of
        // buttons.
        buttonGrid_->repositionNow = true;
        buttonGrid_->Reposition();
    }
}

void CEquipMessagePanel::OnClose() {
    if (main_) main_->Destroy();
    // compare_ stays null until the first comparison has been shown, so it needs its own test.
    if (compare_) compare_->Destroy();
}

void CEquipMessagePanel::ShowEquipMessage(const CEquipMessagePanelData* main, const CEquipMessagePanelData* compare) {
    if (!main || !main->item) return;
    // Dress, Sell and Refine act on this stored position, so it must always belong to the main
    // piece and not to the compared one.
    position = main->item->get_Position();
    if (!main_) return;
    engine::Transform* parent = main_->transform()->parent();
    if (compare) {
        // The second view is a copy of the main one, made at the first comparison and kept. Later
        // comparisons reuse it, and a showing without one merely hides it.
        if (!compareObject_) {
            compareObject_ = engine::Instantiate(main_->gameObject());
            compare_ = compareObject_ ? compareObject_->GetComponent<CEquipMessage>() : nullptr;
        }
        if (compareObject_) {
            compareObject_->SetActive(true);
            compareObject_->transform()->SetParent(parent, false);
            // Position and scale are relative to the parent, so they are set after the copy has
            // been attached to it.
            compareObject_->transform()->SetLocalPosition(engine::Vector3(CompareOffsetX, 0, 0));
            compareObject_->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        }
        if (compare_) compare_->Show(compare);
    } else if (compareObject_) {
        compareObject_->SetActive(false);
    }
    main_->Show(main);
    // With two views the container moves to the origin, as the second view stands CompareOffsetX
    // beside the first; a single view returns to the place recorded in OnStart.
    if (parent) parent->SetLocalPosition(compare && compareObject_ ? engine::Vector3(0, 0, 0) : viewsStart_);
}

void CEquipMessagePanel::OnDressEquip() {
    PackBase* pack = Singleton<PackDataManager>::GetInstance()->GetCurPack();
    if (!pack) return;
    // The piece is looked up again in the current pack by its stored position, so the pack must
    // still be the one the tip was opened from.
    Singleton<PackHandleManager>::GetInstance()->EquipItem(pack->GetPackItemByPosition(position));
    Tips()->ShowEquipMessagePanel(false, nullptr, nullptr, false, false, false, false, false);
}

void CEquipMessagePanel::OnClosePanel() {
    // Closing by hand also drops the selected slot, which the other handlers that close the tip do
    // not do themselves.
    Singleton<PackHandleManager>::GetInstance()->EquipType = NoSlot;
    Tips()->ShowEquipMessagePanel(false, nullptr, nullptr, false, false, false, false, false);
}

void CEquipMessagePanel::OnUnDressEquip() {
    const std::int32_t type = Singleton<PackHandleManager>::GetInstance()->EquipType;
    // The request is sent only if the slot holds a piece. The tip is not closed from here.
    if (Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(type)) PackMsgHandler::ItemEquipDownRequest(type);
}

void CEquipMessagePanel::OnSellEquip() {
    // The piece shown, which need not be the bag's selection.
    PackHandleManager* handle = Singleton<PackHandleManager>::GetInstance();
    handle->AddSellList(position);
    handle->SellItem();
    Tips()->ShowEquipMessagePanel(false, nullptr, nullptr, false, false, false, false, false);
}

// Prefers the piece worn in the selected slot and falls back to the piece shown in the tip. Type,
// slot and position are gathered first, then the matching advance panel is opened and the piece
// selected in it.
void CEquipMessagePanel::OnIntensifyEquip() {
    const std::int32_t type = Singleton<PackHandleManager>::GetInstance()->EquipType;
    PackItemPtr piece = Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(type);
    std::int32_t packType = 0, slot = NoSlot;
    bool fromWorn = false;
    if (piece && piece->get_PBItem()) {
        packType = piece->get_PackType();
        slot = type;
        // A piece found through the slot still counts as worn only if its pack type says so; this
        // decides which panel is opened and the first argument of the selection.
        fromWorn = packType == pb::E_PACK_EQUIP;
    } else {
        if (!Singleton<PackDataManager>::GetInstance()->GetCurPack()) return;
        piece = Tips()->PackItems[0];
        if (!piece) return;
        packType = piece->get_PackType();
    }
    // Matters for the fallback, since the first branch has already made this test.
    if (!piece->get_PBItem()) return;
    const std::int32_t gridPosition = piece->get_Position();
    EquipPromoteController* hub = Hub();
    hub->openerPanel = EquipPromoteController::EquipMessageOpener;
    if (fromWorn)
        hub->OpenAdvancePanelFromEquipPos(0, EquipPromoteController::EquipMessageOpener);
    else
        hub->OpenAdvancePanelFromPack(0, EquipPromoteController::EquipMessageOpener);
    // Comes after the panel has been opened, so the selection applies to that panel.
    hub->SelectEquipItem(fromWorn ? 1 : 0, slot, packType, gridPosition);
}

void CEquipMessagePanel::OnForgeEquip() {
    Hub()->OpenStrengthenPanel(Singleton<PackHandleManager>::GetInstance()->EquipType, 0,
                               EquipPromoteController::EquipMessageOpener);
}

void CEquipMessagePanel::OnRefineEquip() {
    Tips()->ShowEquipMessagePanel(false, nullptr, nullptr, false, false, false, false, false);
    UI()->ShowPanel(PackHandleManager::PackagePanelName, false);
    // The furnace receives the grid position as its opening argument, after the tip and the bag
    // have been hidden.
    UI()->ShowPanel(FurnacePanelName, true, {}, {runtime::Box(position)});
}

void CEquipMessagePanel::OnRecommendEquip() {
    Tips()->ShowRecommendEquipPanel(Singleton<PackHandleManager>::GetInstance()->EquipType);
    Tips()->ShowEquipMessagePanel(false, nullptr, nullptr, false, false, false, false, false);
}

}  // namespace zt
