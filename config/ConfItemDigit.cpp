/*
 * Reads several item-related configuration records from numbered wire fields and writes them back
 * as labelled text. The records range from rows that add a single value to their base up to
 * ConfPackPropAttributes, which nests groups that in turn hold lists of small entries. MergeField
 * takes one wire field at a time: ReadMessage fills a single nested record, while AppendMessage is
 * used for the list members. AppendFields walks the same structure through ToString, so dumping an
 * outer record also dumps what it contains. Numbers that a class does not list are passed to its
 * base.
 */
#include "config/ConfItemDigit.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Numbers without an enumerator are returned as digits, since protobuf's _Name function would give
// an empty string for them and hide the stored value.
std::string EEquipGemTypeName(std::int32_t value) {
    if (!pb::EEquipGemType_IsValid(value)) return std::to_string(value);
    return pb::EEquipGemType_Name(static_cast<pb::EEquipGemType>(value));
}

std::string EEquipTypeName(std::int32_t value) {
    if (!pb::EEquipType_IsValid(value)) return std::to_string(value);
    return pb::EEquipType_Name(static_cast<pb::EEquipType>(value));
}

// The unnamed namespace matters here: config/ConfItemBase.cpp defines helpers with this name and
// signature in namespace zt, and external linkage would make the two definitions collide.
std::string EItemChildTypeName(std::int32_t value) {
    if (!pb::EItemChildType_IsValid(value)) return std::to_string(value);
    return pb::EItemChildType_Name(static_cast<pb::EItemChildType>(value));
}

std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

std::string EItemFamilyTypeName(std::int32_t value) {
    if (!pb::EItemFamilyType_IsValid(value)) return std::to_string(value);
    return pb::EItemFamilyType_Name(static_cast<pb::EItemFamilyType>(value));
}

}  // namespace

// Zero is a real member of this list, so a fashion_type of 0 prints as "FASHION_SWORD0" and not as
// a "none" value. The names run from 0 to 10; 11 comes back as "11".
std::string eItemFashionTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "FASHION_SWORD0";
    case 1: return "FASHION_SWORD1";
    case 2: return "FASHION_FAN";
    case 3: return "FASHION_STAFF";
    case 4: return "FASHION_GUN";
    case 5: return "FASHION_PESTLE";
    case 6: return "FASHION_CLOTH";
    case 7: return "FASHION_HEADWEAR";
    case 8: return "FASHION_WING";
    case 9: return "FASHION_TOKEN";
    case 10: return "FASHION_HONOUR";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfItemDigit, "ConfItemDigit")

bool ConfItemDigit::MergeField(const WireField& f) {
    // Only number 30 belongs to this class. The case is tested before the base sees the field, so
    // a field 30 added to the base would never be reached through this class.
    switch (f.number) {
    case 30: return f.ReadInt32(itemVal_);
    default: return Super::MergeField(f);
    }
}

void ConfItemDigit::AppendFields(std::string& out) const {
    // Inherited fields are written first, and item_val ends the text.
    Super::AppendFields(out);
    AppendField(out, "item_val", std::to_string(itemVal_));
}

ZT_CONF_RECORD_CLASS(ConfItemFashion, "ConfItemFashion")

bool ConfItemFashion::MergeField(const WireField& f) {
    // Number 30 is also used by ConfItemDigit and ConfItemGem for other members. The wire number
    // alone does not tell them apart, so a row has to be read with the right class.
    switch (f.number) {
    case 30: return f.ReadInt32(fashionType_);
    default: return Super::MergeField(f);
    }
}

void ConfItemFashion::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The stored integer is turned into a name only here, so an unknown type survives loading and
    // shows up as its number.
    AppendField(out, "fashion_type", eItemFashionTypeName(fashionType_));
}

// ConfBasicProperty is listed because properties_ holds records of that class.
ZT_CONF_RECORD_CLASS(ConfGem, "ConfGem", &ConfBasicProperty::StaticClass())

bool ConfGem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(gemType_);
    // A repeated field: each occurrence goes to the list, whereas level_ and gemType_ hold one
    // value each.
    case 3: return f.AppendMessage(properties_);
    default: return Super::MergeField(f);
    }
}

void ConfGem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "gem_type", EEquipGemTypeName(gemType_));
    // list2string takes the lambda to turn each element into text; the element's own ToString does
    // the work, so a change to its fields shows here without an edit.
    AppendField(out, "properties", list2string(properties_, [](const ConfBasicProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfItemGem, "ConfItemGem", &ConfGem::StaticClass())

bool ConfItemGem::MergeField(const WireField& f) {
    switch (f.number) {
    // The gem's details sit in a nested ConfGem, which numbers its fields from 1 on its own; they
    // cannot clash with the numbers of the surrounding row.
    case 30: return f.ReadMessage(itemGem_);
    default: return Super::MergeField(f);
    }
}

void ConfItemGem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The test guards the dereference: a row without a gem record prints an empty item_gem.
    AppendField(out, "item_gem", itemGem_ ? itemGem_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfItemClassInfo, "ConfItemClassInfo")

bool ConfItemClassInfo::MergeField(const WireField& f) {
    // All six members are strings, so the compiler cannot catch two swapped cases. Check the
    // number against the member when editing.
    switch (f.number) {
    case 1: return f.ReadString(key_);
    case 2: return f.ReadString(iconFrame_);
    case 3: return f.ReadString(iconBg_);
    case 4: return f.ReadString(iconFrame1_);
    case 5: return f.ReadString(iconBg1_);
    case 6: return f.ReadString(colorCode_);
    default: return Super::MergeField(f);
    }
}

void ConfItemClassInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key", key_);
    AppendField(out, "icon_frame", iconFrame_);
    AppendField(out, "icon_bg", iconBg_);
    AppendField(out, "icon_frame1", iconFrame1_);
    AppendField(out, "icon_bg1", iconBg1_);
    AppendField(out, "color_code", colorCode_);
}

ZT_CONF_RECORD_CLASS(ConfItemIconInfo, "ConfItemIconInfo")

bool ConfItemIconInfo::MergeField(const WireField& f) {
    // Numbering starts at 1 here and in ConfItemClassInfo, while ConfItemClass, which holds both,
    // starts its own fields at 11.
    switch (f.number) {
    case 1: return f.ReadString(unBindIcon_);
    case 2: return f.ReadString(equipedIcon_);
    case 3: return f.ReadString(greenArrow_);
    case 4: return f.ReadString(yellowArrow_);
    default: return Super::MergeField(f);
    }
}

void ConfItemIconInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "un_bind_icon", unBindIcon_);
    AppendField(out, "equiped_icon", equipedIcon_);
    AppendField(out, "green_arrow", greenArrow_);
    AppendField(out, "yellow_arrow", yellowArrow_);
}

ZT_CONF_RECORD_CLASS(ConfItemClass, "ConfItemClass", &ConfItemIconInfo::StaticClass(), &ConfItemClassInfo::StaticClass())

bool ConfItemClass::MergeField(const WireField& f) {
    // One icon record serves the whole row, while field 12 adds an entry to the list of class
    // infos each time it occurs.
    switch (f.number) {
    case 11: return f.ReadMessage(itemIconInfo_);
    case 12: return f.AppendMessage(itemClassInfos_);
    default: return Super::MergeField(f);
    }
}

void ConfItemClass::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The single record needs a presence test before ToString; the list below needs none, as its
    // lambda runs on existing elements.
    AppendField(out, "item_icon_info", itemIconInfo_ ? itemIconInfo_->ToString() : std::string());
    AppendField(out, "item_class_infos", list2string(itemClassInfos_, [](const ConfItemClassInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfItemGroupInfo, "ConfItemGroupInfo")

bool ConfItemGroupInfo::MergeField(const WireField& f) {
    // Family, type, class and slot are read as plain integers with no check against their enums,
    // so numbers unknown to this build are still kept.
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadInt32(family_);
    case 3: return f.ReadInt32(itemType_);
    case 4: return f.ReadInt32(itemClass_);
    case 5: return f.ReadInt32(useMinLevel_);
    case 6: return f.ReadInt32(equipmentSlot_);
    default: return Super::MergeField(f);
    }
}

void ConfItemGroupInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "family", EItemFamilyTypeName(family_));
    AppendField(out, "item_type", EItemChildTypeName(itemType_));
    // item_class is named through EItemColor, and equipment_slot below through EEquipType. The
    // enum to use cannot be told from the label.
    AppendField(out, "item_class", EItemColorName(itemClass_));
    AppendField(out, "use_min_level", std::to_string(useMinLevel_));
    AppendField(out, "equipment_slot", EEquipTypeName(equipmentSlot_));
}

ZT_CONF_RECORD_CLASS(ConfItemGroup, "ConfItemGroup", &ConfItemGroupInfo::StaticClass())

bool ConfItemGroup::MergeField(const WireField& f) {
    switch (f.number) {
    // The row's only own field is the list, which grows by one entry for each field 11.
    case 11: return f.AppendMessage(itemGroupList_);
    default: return Super::MergeField(f);
    }
}

void ConfItemGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item_group_list", list2string(itemGroupList_, [](const ConfItemGroupInfo& e) { return e.ToString(); }));
}

// This entry type is shared by Confbaseattributes, Confbase1attributes, ConfPackPropAttribute and
// Confplayerbreifinfo, so a change to its fields affects all four.
ZT_CONF_RECORD_CLASS(ConfPackPropInfo, "ConfPackPropInfo")

bool ConfPackPropInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(propId_);
    case 2: return f.ReadString(value_);
    case 3: return f.ReadString(value1_);
    case 4: return f.ReadString(postfix0_);
    case 5: return f.ReadString(postfix1_);
    default: return Super::MergeField(f);
    }
}

void ConfPackPropInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "prop_id", propId_);
    // value and value1 go through their accessors while the other members are read directly. The
    // dump therefore shows what the accessors return, which is also what callers of them get.
    AppendField(out, "value", value());
    AppendField(out, "value1", value1());
    AppendField(out, "postfix0", postfix0_);
    AppendField(out, "postfix1", postfix1_);
}

ZT_CONF_RECORD_CLASS(Confbaseattributes, "Confbaseattributes", &ConfPackPropInfo::StaticClass())

bool Confbaseattributes::MergeField(const WireField& f) {
    // Same layout as Confbase1attributes, with its list at field 1, but a separate class with its
    // own member and label. A change to the common shape has to be made in both.
    switch (f.number) {
    case 1: return f.AppendMessage(baseParts_);
    default: return Super::MergeField(f);
    }
}

void Confbaseattributes::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "base_parts", list2string(baseParts_, [](const ConfPackPropInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(Confbase1attributes, "Confbase1attributes", &ConfPackPropInfo::StaticClass())

bool Confbase1attributes::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(base1Parts_);
    default: return Super::MergeField(f);
    }
}

void Confbase1attributes::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "base1_parts", list2string(base1Parts_, [](const ConfPackPropInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPackPropAttribute, "ConfPackPropAttribute", &ConfPackPropInfo::StaticClass())

bool ConfPackPropAttribute::MergeField(const WireField& f) {
    // One group of entries. ConfPackPropAttributes, with a plural name, is the outer row that
    // holds a list of these groups.
    switch (f.number) {
    case 1: return f.AppendMessage(propParts_);
    default: return Super::MergeField(f);
    }
}

void ConfPackPropAttribute::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "prop_parts", list2string(propParts_, [](const ConfPackPropInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPlayerOccInfo, "ConfPlayerOccInfo")

bool ConfPlayerOccInfo::MergeField(const WireField& f) {
    // Both members are strings, the occupation type included, so no enum lookup takes place when
    // they are printed.
    switch (f.number) {
    case 1: return f.ReadString(occType_);
    case 2: return f.ReadString(value_);
    default: return Super::MergeField(f);
    }
}

void ConfPlayerOccInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "occ_type", occType_);
    // Read straight from the member, unlike the field of the same name in ConfPackPropInfo.
    AppendField(out, "value", value_);
}

ZT_CONF_RECORD_CLASS(ConfPlayerOccIcon, "ConfPlayerOccIcon", &ConfPlayerOccInfo::StaticClass())

bool ConfPlayerOccIcon::MergeField(const WireField& f) {
    switch (f.number) {
    // Entries are of type ConfPlayerOccInfo, not the ConfPackPropInfo used by the neighbouring
    // groups.
    case 1: return f.AppendMessage(occPart_);
    default: return Super::MergeField(f);
    }
}

void ConfPlayerOccIcon::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "occ_part", list2string(occPart_, [](const ConfPlayerOccInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(Confplayerbreifinfo, "Confplayerbreifinfo", &ConfPackPropInfo::StaticClass())

bool Confplayerbreifinfo::MergeField(const WireField& f) {
    // Uses the same number, member name and element type as ConfPackPropAttribute; the two differ
    // by class, and the outer row reads them from fields 11 and 12.
    switch (f.number) {
    case 1: return f.AppendMessage(propParts_);
    default: return Super::MergeField(f);
    }
}

void Confplayerbreifinfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "prop_parts", list2string(propParts_, [](const ConfPackPropInfo& e) { return e.ToString(); }));
}

// Lists the classes of the direct children only. ConfPackPropInfo and ConfPlayerOccInfo are named
// by the groups that contain them.
ZT_CONF_RECORD_CLASS(ConfPackPropAttributes, "ConfPackPropAttributes", &Confplayerbreifinfo::StaticClass(), &Confbaseattributes::StaticClass(), &Confbase1attributes::StaticClass(), &ConfPackPropAttribute::StaticClass(), &ConfPlayerOccIcon::StaticClass())

bool ConfPackPropAttributes::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(playerbreifinfo_);
    case 13: return f.ReadMessage(baseAttributes_);
    case 14: return f.ReadMessage(base1Attributes_);
    // The only repeated field of this row. Its place after 14 has no effect, since a switch
    // selects by value and not by position.
    case 12: return f.AppendMessage(propAttributes_);
    case 15: return f.ReadMessage(playerOcc_);
    default: return Super::MergeField(f);
    }
}

void ConfPackPropAttributes::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "playerbreifinfo", playerbreifinfo_ ? playerbreifinfo_->ToString() : std::string());
    AppendField(out, "base_attributes", baseAttributes_ ? baseAttributes_->ToString() : std::string());
    AppendField(out, "base1_attributes", base1Attributes_ ? base1Attributes_->ToString() : std::string());
    // The text follows the order of the cases above, so field 12 is printed after 13 and 14. With
    // two groups of three entries each, this one label covers six entries, nested as a list of
    // lists.
    AppendField(out, "prop_attributes", list2string(propAttributes_, [](const ConfPackPropAttribute& e) { return e.ToString(); }));
    AppendField(out, "player_occ", playerOcc_ ? playerOcc_->ToString() : std::string());
}

}  // namespace zt
