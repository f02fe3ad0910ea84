/*
 * Loads item configuration rows from numbered wire fields and turns them back into readable text.
 * A ConfItemBase row holds up to five optional nested records, and the record types here share one
 * pair of overrides: MergeField stores a single wire field in the member its number selects, and
 * AppendFields writes the members out as labelled text. Numbers a class does not handle go to its
 * base. Enum values stay plain integers in the records and get names only when text is made, while
 * localised strings are stored as raw keys and resolved through their accessors.
 */
#include "config/ConfItemBase.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// The validity check comes first because protobuf's generated _Name function gives an empty string
// for a number without an enumerator; returning the digits keeps an unknown value visible.
// Internal linkage lets another source file define a helper of the same name without a clash at
// link time.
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

// Names are spelled as the enumerators in the header, FeMale included. A new enumerator needs a
// case here as well, or it prints as digits: 2 gives "FeMale", 3 gives "3".
std::string eUseRequireName(std::int32_t value) {
    switch (value) {
    case 0: return "None";
    case 1: return "Male";
    case 2: return "FeMale";
    default: return std::to_string(value);
    }
}

// Zero, the initial value of itemClientType_, has a name here and prints as "None"; 5 or -1 falls
// to the default and prints as digits.
std::string EItemClientTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "None";
    case 1: return "MountItem";
    case 2: return "SkillRuneItem";
    case 3: return "PetItem";
    case 4: return "SoulStarItem";
    default: return std::to_string(value);
    }
}

// This enumeration starts at 1, so 0, the initial value of showAwardTips_, has no name and comes
// back as "0".
std::string EAwardTipsShowTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "UnShow";
    case 2: return "NormalAwardTips";
    case 3: return "SpecialAwardTips";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfItemBaseBasics, "ConfItemBaseBasics")

bool ConfItemBaseBasics::MergeField(const WireField& f) {
    // The case labels are the field numbers used in the data. Renumbering one, or pointing it at
    // another member, would misread existing rows. The reader's result is returned unchanged, so
    // the caller sees the outcome for this one field.
    switch (f.number) {
    case 1: return f.ReadInt32(family_);
    case 2: return f.ReadInt32(itemType_);
    case 3: return f.ReadInt32(stackable_);
    case 4: return f.ReadBool(saleable_);
    case 5: return f.ReadBool(consumable_);
    case 6: return f.ReadBool(useable_);
    case 7: return f.ReadBool(autoUse_);
    case 8: return f.ReadBool(bindType_);
    case 9: return f.ReadInt32(useMinLevel_);
    case 10: return f.ReadInt32(cdId_);
    case 11: return f.ReadInt32(cdValue_);
    case 12: return f.ReadInt32(itemClass_);
    case 13: return f.ReadInt32(sellingId_);
    case 14: return f.ReadInt32(sellingPrice_);
    case 15: return f.ReadInt32(useRequire_);
    case 16: return f.ReadInt32(originPlace_);
    // The one unsigned member of this record, hence the unsigned reader. The dump keeps it
    // unsigned too, so 3000000000 prints as itself and not as a negative number.
    case 17: return f.ReadUInt32(limitTime_);
    case 18: return f.ReadInt32(weight_);
    case 19: return f.ReadBool(oftenUse_);
    case 20: return f.ReadBool(valuable_);
    case 21: return f.ReadString(occupations_);
    case 22: return f.ReadBool(shortcutFlag_);
    default: return Super::MergeField(f);
    }
}

void ConfItemBaseBasics::AppendFields(std::string& out) const {
    // The base goes first, so inherited fields come ahead of this record's own in the text. A
    // member that was never set prints its initial value: a missing stackable and a stored 0 both
    // show as 0.
    Super::AppendFields(out);
    AppendField(out, "family", EItemFamilyTypeName(family_));
    AppendField(out, "item_type", EItemChildTypeName(itemType_));
    AppendField(out, "stackable", std::to_string(stackable_));
    // Booleans are spelled out by hand because std::to_string would promote them to int and give
    // "1" or "0".
    AppendField(out, "saleable", saleable_ ? "true" : "false");
    AppendField(out, "consumable", consumable_ ? "true" : "false");
    AppendField(out, "useable", useable_ ? "true" : "false");
    AppendField(out, "auto_use", autoUse_ ? "true" : "false");
    AppendField(out, "bind_type", bindType_ ? "true" : "false");
    AppendField(out, "use_min_level", std::to_string(useMinLevel_));
    AppendField(out, "cd_id", std::to_string(cdId_));
    AppendField(out, "cd_value", std::to_string(cdValue_));
    // Despite its label, item_class takes its names from the EItemColor enum.
    AppendField(out, "item_class", EItemColorName(itemClass_));
    AppendField(out, "selling_id", std::to_string(sellingId_));
    AppendField(out, "selling_price", std::to_string(sellingPrice_));
    AppendField(out, "use_require", eUseRequireName(useRequire_));
    AppendField(out, "origin_place", std::to_string(originPlace_));
    AppendField(out, "limit_time", std::to_string(limitTime_));
    AppendField(out, "weight", std::to_string(weight_));
    AppendField(out, "often_use", oftenUse_ ? "true" : "false");
    AppendField(out, "valuable", valuable_ ? "true" : "false");
    AppendField(out, "occupations", occupations_);
    AppendField(out, "shortcut_flag", shortcutFlag_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfItemBaseClient, "ConfItemBaseClient")

bool ConfItemBaseClient::MergeField(const WireField& f) {
    // For the localised fields (ui_name, description, bkg_des, client_type and get_des) this
    // stores only the raw key. Text that was already resolved is kept, so merging a new key into a
    // record whose text has been read does not change what the accessor returns.
    switch (f.number) {
    case 1: return f.ReadString(uiName_);
    case 2: return f.ReadString(description_);
    case 3: return f.ReadString(icon_);
    case 4: return f.ReadString(iconAtlas_);
    case 5: return f.ReadString(atlas_);
    case 6: return f.ReadString(itemMesh_);
    case 7: return f.ReadString(itemColor_);
    case 8: return f.ReadString(dropItemMesh_);
    case 9: return f.ReadString(dropItemColor_);
    case 10: return f.ReadString(dropItemFx_);
    case 11: return f.ReadString(dropItemAudio_);
    case 12: return f.ReadString(showType_);
    case 13: return f.ReadString(bkgDes_);
    case 14: return f.ReadString(animCfg_);
    case 15: return f.ReadString(effect_);
    // Not to be confused with field 20: this one is a localised string key, while itemClientType_
    // is an enum number.
    case 16: return f.ReadString(clientType_);
    case 17: return f.ReadString(tipsButton_);
    case 18: return f.ReadString(itemGain_);
    case 19: return f.ReadString(getDes_);
    case 20: return f.ReadInt32(itemClientType_);
    case 21: return f.ReadInt32(pickItemSoundId_);
    default: return Super::MergeField(f);
    }
}

void ConfItemBaseClient::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Calling the accessor instead of reading uiName_ puts the resolved text in the dump. It also
    // has a side effect: a first successful resolution is cached, so dumping a record can fix its
    // text before a later change of key.
    AppendField(out, "ui_name", ui_name());
    AppendField(out, "description", description());
    AppendField(out, "icon", icon_);
    AppendField(out, "icon_atlas", iconAtlas_);
    AppendField(out, "atlas", atlas_);
    AppendField(out, "item_mesh", itemMesh_);
    AppendField(out, "item_color", itemColor_);
    AppendField(out, "drop_item_mesh", dropItemMesh_);
    AppendField(out, "drop_item_color", dropItemColor_);
    AppendField(out, "drop_item_fx", dropItemFx_);
    AppendField(out, "drop_item_audio", dropItemAudio_);
    AppendField(out, "show_type", showType_);
    AppendField(out, "bkg_des", bkg_des());
    AppendField(out, "anim_cfg", animCfg_);
    AppendField(out, "effect", effect_);
    AppendField(out, "client_type", client_type());
    AppendField(out, "tips_button", tipsButton_);
    AppendField(out, "item_gain", itemGain_);
    AppendField(out, "get_des", get_des());
    AppendField(out, "item_client_type", EItemClientTypeName(itemClientType_));
    AppendField(out, "pick_item_sound_id", std::to_string(pickItemSoundId_));
}

ZT_CONF_RECORD_CLASS(ConfItemBaseFunction, "ConfItemBaseFunction")

bool ConfItemBaseFunction::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(enableUseZone_);
    // The only floating-point member here; the other numeric fields are 32-bit integers.
    case 2: return f.ReadFloat(usingTime_);
    case 3: return f.ReadString(usingShowWords_);
    case 4: return f.ReadInt32(useSuccessAudio_);
    case 5: return f.ReadInt32(useFaileAudio_);
    case 6: return f.ReadUInt32(consumeItem_);
    case 7: return f.ReadInt32(consumeCount_);
    case 8: return f.ReadInt32(showAwardTips_);
    case 9: return f.ReadInt32(shopId_);
    case 10: return f.ReadInt32(goodsId_);
    case 11: return f.ReadString(useConsume_);
    case 12: return f.ReadInt32(taskId_);
    default: return Super::MergeField(f);
    }
}

void ConfItemBaseFunction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "enable_use_zone", enableUseZone_);
    // fmt writes the shortest digits that read back to the same float, so 1.5 prints as "1.5",
    // where std::to_string would give "1.500000".
    AppendField(out, "using_time", fmt::format("{}", usingTime_));
    // The only localised field of this record, so the only one read through a resolving accessor.
    AppendField(out, "using_show_words", using_show_words());
    AppendField(out, "use_success_audio", std::to_string(useSuccessAudio_));
    AppendField(out, "use_faile_audio", std::to_string(useFaileAudio_));
    AppendField(out, "consume_item", std::to_string(consumeItem_));
    AppendField(out, "consume_count", std::to_string(consumeCount_));
    // Printed as a plain number, so a stored 2 shows as "2" and not as "NormalAwardTips".
    AppendField(out, "show_award_tips", std::to_string(showAwardTips_));
    AppendField(out, "shop_id", std::to_string(shopId_));
    AppendField(out, "goods_id", std::to_string(goodsId_));
    AppendField(out, "use_consume", useConsume_);
    AppendField(out, "task_id", std::to_string(taskId_));
}

ZT_CONF_RECORD_CLASS(ConfItemNonEvent, "ConfItemNonEvent")

bool ConfItemNonEvent::MergeField(const WireField& f) {
    // Member names count from zero and field numbers from one: field 1 fills param0_ and field 4
    // fills param3_.
    switch (f.number) {
    case 1: return f.ReadInt32(param0_);
    case 2: return f.ReadInt32(param1_);
    case 3: return f.ReadInt32(param2_);
    case 4: return f.ReadInt32(param3_);
    default: return Super::MergeField(f);
    }
}

void ConfItemNonEvent::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "param_0", std::to_string(param0_));
    AppendField(out, "param_1", std::to_string(param1_));
    AppendField(out, "param_2", std::to_string(param2_));
    AppendField(out, "param_3", std::to_string(param3_));
}

// The trailing arguments are the classes of the five nested records read below. Keep the two in
// step when a message field is added or removed.
ZT_CONF_RECORD_CLASS(ConfItemBase, "ConfItemBase", &ConfItemBaseBasics::StaticClass(), &ConfItemBaseClient::StaticClass(), &ConfItemBaseFunction::StaticClass(), &ConfItemNonEvent::StaticClass(), &ConfTreasurePlace::StaticClass())

bool ConfItemBase::MergeField(const WireField& f) {
    // Own numbers start at 11, leaving the low ones to PBIEntitySheet, which uses 1 and 2. Number
    // 14 has no case, so such a field goes to the base like other unhandled numbers.
    switch (f.number) {
    case 11: return f.ReadMessage(itemBasiscs_);
    case 12: return f.ReadMessage(itemClient_);
    case 13: return f.ReadMessage(itemFunction_);
    case 15: return f.ReadMessage(itemNonEvents_);
    case 16: return f.ReadMessage(cangbaotuEx_);
    default: return Super::MergeField(f);
    }
}

void ConfItemBase::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The optional must be tested before it is dereferenced. A record the row does not carry
    // prints as an empty string, while one that is present prints its own ToString text, nested
    // inside this one.
    AppendField(out, "item_basiscs", itemBasiscs_ ? itemBasiscs_->ToString() : std::string());
    AppendField(out, "item_client", itemClient_ ? itemClient_->ToString() : std::string());
    AppendField(out, "item_function", itemFunction_ ? itemFunction_->ToString() : std::string());
    AppendField(out, "item_non_events", itemNonEvents_ ? itemNonEvents_->ToString() : std::string());
    AppendField(out, "cangbaotu_ex", cangbaotuEx_ ? cangbaotuEx_->ToString() : std::string());
}

}  // namespace zt
