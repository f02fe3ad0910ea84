/*
 * Decodes a set of configuration records from tagged wire fields and renders them as labelled
 * text. Each record handles one incoming field at a time in MergeField, choosing the destination
 * member by tag number and leaving unlisted tags to its base class. AppendFields does the reverse
 * for reading by people: base fields first, then its own in ascending tag order. Records nest, so
 * a parent hands a nested field to the child type for decoding and embeds the child's ToString
 * result when printing. The tag numbers tie the code to stored data, while the labels matter only
 * to the text.
 */
#include "config/ConfJianHunConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// The validity test has to come first because protobuf's generated Name function gives an empty
// string for a number without a member. Falling back to the decimal number keeps such a value
// visible in the text.
std::string EEquipTypeName(std::int32_t value) {
    if (!pb::EEquipType_IsValid(value)) return std::to_string(value);
    return pb::EEquipType_Name(static_cast<pb::EEquipType>(value));
}

// Takes the raw int32 instead of the enum type, since the records store the number as read and it
// may name no member.
std::string EItemChildTypeName(std::int32_t value) {
    if (!pb::EItemChildType_IsValid(value)) return std::to_string(value);
    return pb::EItemChildType_Name(static_cast<pb::EItemChildType>(value));
}

// Same fallback as the two helpers above: the member name when the number has one, otherwise the
// digits.
std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

}  // namespace

// A record without nested records passes just its type and its name here. Records that hold others
// also pass the StaticClass of each nested type, as Jianhun_base does below.
ZT_CONF_RECORD_CLASS(Jianhun, "Jianhun")

bool Jianhun::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(taskId_);
    case 2: return f.ReadString(jianhunStep_);
    case 3: return f.ReadString(iconId_);
    // The base class decides what happens to a tag not listed here, and its result is returned
    // unchanged. Dropping this call would cut off the fields that the base reads.
    default: return Super::MergeField(f);
    }
}

void Jianhun::AppendFields(std::string& out) const {
    // Running the base first puts inherited fields ahead of this type's own in the output.
    Super::AppendFields(out);
    AppendField(out, "task_id", taskId_);
    AppendField(out, "jianhun_step", jianhunStep_);
    AppendField(out, "icon_id", iconId_);
}

ZT_CONF_RECORD_CLASS(Jianhun_base, "Jianhun_base", &Jianhun::StaticClass())

bool Jianhun_base::MergeField(const WireField& f) {
    switch (f.number) {
    // A repeated message arrives as one tag 1 field per element, so three entries mean three
    // calls, each adding one record to the list.
    case 1: return f.AppendMessage(jianhun_);
    default: return Super::MergeField(f);
    }
}

void Jianhun_base::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The lambda supplies the text of one element, and list2string combines the results into the
    // single value of this label.
    AppendField(out, "jianhun", list2string(jianhun_, [](const Jianhun& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfJianHunConfig, "ConfJianHunConfig", &Jianhun_base::StaticClass())

bool ConfJianHunConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // This type's own tags start at 11. Lower numbers fall through to the base, so a new field
    // here must not take a tag that the base already reads.
    case 11: return f.ReadMessage(jianhunBase_);
    default: return Super::MergeField(f);
    }
}

void ConfJianHunConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The nested record is optional, so it is tested before being dereferenced. When absent, the
    // label gets an empty string as its value.
    AppendField(out, "jianhun_base", jianhunBase_ ? jianhunBase_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfCanNotSwitchItem, "ConfCanNotSwitchItem")

bool ConfCanNotSwitchItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(sceneID_);
    case 2: return f.ReadInt32(codeID_);
    default: return Super::MergeField(f);
    }
}

void ConfCanNotSwitchItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "sceneID", std::to_string(sceneID_));
    AppendField(out, "CodeID", std::to_string(codeID_));
}

// The extra argument is the element type of the list read under tag 1, and must follow if that
// element type changes.
ZT_CONF_RECORD_CLASS(ConfCanNotSwitchList, "ConfCanNotSwitchList", &ConfCanNotSwitchItem::StaticClass())

bool ConfCanNotSwitchList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(canNotSwitchItem_);
    default: return Super::MergeField(f);
    }
}

void ConfCanNotSwitchList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "CanNotSwitchItem", list2string(canNotSwitchItem_, [](const ConfCanNotSwitchItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfCommitItem, "ConfCommitItem")

bool ConfCommitItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(method_);
    case 2: return f.ReadInt32(itemId_);
    case 3: return f.ReadInt32(itemCount_);
    case 4: return f.ReadInt32(itemClass_);
    case 5: return f.ReadInt32(itemType_);
    case 6: return f.ReadInt32(equipType_);
    case 7: return f.ReadInt32(minLv_);
    case 8: return f.ReadInt32(maxLv_);
    default: return Super::MergeField(f);
    }
}

void ConfCommitItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "method", std::to_string(method_));
    AppendField(out, "item_id", std::to_string(itemId_));
    AppendField(out, "item_count", std::to_string(itemCount_));
    // These three fields are stored as plain numbers and turned into names only for the text. A
    // stored 7, for example, prints as its member name if the enum has a member 7, and as 7 if
    // not.
    AppendField(out, "item_class", EItemColorName(itemClass_));
    AppendField(out, "item_type", EItemChildTypeName(itemType_));
    AppendField(out, "equip_type", EEquipTypeName(equipType_));
    AppendField(out, "min_lv", std::to_string(minLv_));
    AppendField(out, "max_lv", std::to_string(maxLv_));
}

ZT_CONF_RECORD_CLASS(ConfCompleteCond, "ConfCompleteCond")

bool ConfCompleteCond::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(cond_);
    default: return Super::MergeField(f);
    }
}

void ConfCompleteCond::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "cond", cond_);
}

ZT_CONF_RECORD_CLASS(ConfChildTitleNode, "ConfChildTitleNode")

bool ConfChildTitleNode::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(titleNodeId_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(conftitleId_);
    case 4: return f.ReadInt32(buffId_);
    default: return Super::MergeField(f);
    }
}

void ConfChildTitleNode::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "title_node_id", std::to_string(titleNodeId_));
    AppendField(out, "name", name_);
    AppendField(out, "conftitle_id", std::to_string(conftitleId_));
    AppendField(out, "buff_id", std::to_string(buffId_));
}

ZT_CONF_RECORD_CLASS(ConfChildTitleItem, "ConfChildTitleItem", &ConfChildTitleNode::StaticClass())

bool ConfChildTitleItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(titleNode_);
    default: return Super::MergeField(f);
    }
}

void ConfChildTitleItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "title_node", list2string(titleNode_, [](const ConfChildTitleNode& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfChildAttrNode, "ConfChildAttrNode")

bool ConfChildAttrNode::MergeField(const WireField& f) {
    switch (f.number) {
    // Own tags begin at 2 here. A field with tag 1 is passed to the base, not stored in this
    // record.
    case 2: return f.ReadString(propertyKey_);
    case 3: return f.ReadString(value_);
    default: return Super::MergeField(f);
    }
}

void ConfChildAttrNode::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "property_key", propertyKey_);
    AppendField(out, "value", value_);
}

ZT_CONF_RECORD_CLASS(ConfChildAttrItem, "ConfChildAttrItem", &ConfChildAttrNode::StaticClass())

bool ConfChildAttrItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(attrNode_);
    default: return Super::MergeField(f);
    }
}

void ConfChildAttrItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "attr_node", list2string(attrNode_, [](const ConfChildAttrNode& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSwitchLineItem, "ConfSwitchLineItem")

bool ConfSwitchLineItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadDouble(minvalue_);
    case 2: return f.ReadDouble(maxvalue_);
    case 3: return f.ReadString(colorSymbol_);
    case 4: return f.ReadString(des_);
    default: return Super::MergeField(f);
    }
}

void ConfSwitchLineItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Formatting with {} gives the shortest digits that read back to the same double: 0.1 prints
    // as 0.1, where std::to_string would give 0.100000 and lose small values after six decimals.
    AppendField(out, "minvalue", fmt::format("{}", minvalue_));
    AppendField(out, "maxvalue", fmt::format("{}", maxvalue_));
    AppendField(out, "color_symbol", colorSymbol_);
    AppendField(out, "des", des_);
}

ZT_CONF_RECORD_CLASS(ConfSwitchLineList, "ConfSwitchLineList", &ConfSwitchLineItem::StaticClass())

bool ConfSwitchLineList::MergeField(const WireField& f) {
    switch (f.number) {
    // The count is a separate value from the data, not computed from the list under tag 2. Code
    // that walks the list should use the size of the list itself.
    case 1: return f.ReadInt32(itemcount_);
    case 2: return f.AppendMessage(switchLineItem_);
    default: return Super::MergeField(f);
    }
}

void ConfSwitchLineList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "itemcount", std::to_string(itemcount_));
    AppendField(out, "SwitchLineItem", list2string(switchLineItem_, [](const ConfSwitchLineItem& e) { return e.ToString(); }));
}

// Two nested types are passed, in the order of their tags: 11 for the line list, 12 for the list
// of exclusions.
ZT_CONF_RECORD_CLASS(ConfSwitchLine, "ConfSwitchLine", &ConfSwitchLineList::StaticClass(), &ConfCanNotSwitchList::StaticClass())

bool ConfSwitchLine::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(switchLineList_);
    case 12: return f.ReadMessage(canNotSwitchList_);
    default: return Super::MergeField(f);
    }
}

void ConfSwitchLine::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Either nested list can be absent independently of the other, so each has its own test.
    AppendField(out, "SwitchLineList", switchLineList_ ? switchLineList_->ToString() : std::string());
    AppendField(out, "CanNotSwitchList", canNotSwitchList_ ? canNotSwitchList_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfTangledFightSkill, "ConfTangledFightSkill")

bool ConfTangledFightSkill::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(skillId_);
    case 2: return f.ReadString(skillDesc_);
    case 3: return f.ReadString(skillIcon_);
    case 4: return f.ReadInt32(cdTime_);
    case 5: return f.ReadString(name_);
    default: return Super::MergeField(f);
    }
}

void ConfTangledFightSkill::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_id", std::to_string(skillId_));
    // Description and name go through their accessors, unlike the icon, which prints the member
    // directly. The text therefore shows what a caller of the accessor gets, which need not be the
    // raw string read under tags 2 and 5.
    AppendField(out, "skill_desc", skill_desc());
    AppendField(out, "skill_icon", skillIcon_);
    AppendField(out, "cd_time", std::to_string(cdTime_));
    AppendField(out, "name", name());
}

ZT_CONF_RECORD_CLASS(ConfTangledFightConfig, "ConfTangledFightConfig", &ConfTangledFightSkill::StaticClass())

bool ConfTangledFightConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(skillList_);
    case 12: return f.ReadInt32(ruleId_);
    case 13: return f.ReadInt32(reviveTime_);
    case 14: return f.ReadInt32(waitTime_);
    // The numbered fields follow a fixed tag pattern: res_level n has tag 14 + n and
    // res_level_resId n has tag 18 + n. For n = 3 these are 17 and 21. A fifth level could not
    // continue either run, because 19 and 23 are taken, and would need new tags after 24.
    case 15: return f.ReadInt32(resLevel1_);
    case 16: return f.ReadInt32(resLevel2_);
    case 17: return f.ReadInt32(resLevel3_);
    case 18: return f.ReadInt32(resLevel4_);
    case 19: return f.ReadInt32(resLevelResId1_);
    case 20: return f.ReadInt32(resLevelResId2_);
    case 21: return f.ReadInt32(resLevelResId3_);
    case 22: return f.ReadInt32(resLevelResId4_);
    case 23: return f.ReadInt32(resOurMapBossId_);
    case 24: return f.ReadInt32(resOtherMapBossId_);
    default: return Super::MergeField(f);
    }
}

void ConfTangledFightConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_list", list2string(skillList_, [](const ConfTangledFightSkill& e) { return e.ToString(); }));
    AppendField(out, "rule_id", std::to_string(ruleId_));
    AppendField(out, "revive_time", std::to_string(reviveTime_));
    AppendField(out, "wait_time", std::to_string(waitTime_));
    AppendField(out, "res_level_1", std::to_string(resLevel1_));
    AppendField(out, "res_level_2", std::to_string(resLevel2_));
    AppendField(out, "res_level_3", std::to_string(resLevel3_));
    AppendField(out, "res_level_4", std::to_string(resLevel4_));
    AppendField(out, "res_level_resId_1", std::to_string(resLevelResId1_));
    AppendField(out, "res_level_resId_2", std::to_string(resLevelResId2_));
    AppendField(out, "res_level_resId_3", std::to_string(resLevelResId3_));
    AppendField(out, "res_level_resId_4", std::to_string(resLevelResId4_));
    AppendField(out, "res_our_map_boss_Id", std::to_string(resOurMapBossId_));
    AppendField(out, "res_other_map_boss_Id", std::to_string(resOtherMapBossId_));
}

}  // namespace zt
