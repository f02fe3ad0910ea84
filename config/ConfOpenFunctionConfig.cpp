/*
 * Reads several families of configuration records from numbered wire fields and renders them as
 * labelled text for inspection. In each MergeField a switch sends the field to its member and
 * passes unknown numbers to the base. In each AppendFields the base writes first, then the
 * record's own members follow, with nested rows rendered through their ToString(). Nested rows
 * number their fields from 1, while the top-level entities start at 11 and leave lower numbers to
 * their base. Localized members are printed through their accessors, so producing a dump can
 * resolve and keep a text.
 */
#include "config/ConfOpenFunctionConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Takes the raw int32 rather than the enum, so a number without a member can still be shown: 3
// gives "Level" and 4 gives "4". The cases repeat the values of EConditionType by hand, so a new
// member needs a case here too.
std::string EConditionTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Guild";
    case 2: return "Camp";
    case 3: return "Level";
    // Also covers 0, the value of a condition whose type was not set, which prints as "0".
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfOpenCondition, "ConfOpenCondition")

bool ConfOpenCondition::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(msgCode_);
    case 3: return f.ReadBool(hasGuild_);
    case 4: return f.ReadBool(hasCamp_);
    case 5: return f.ReadInt32(level_);
    // Leaves unlisted numbers to the base class. A new field needs a case above, otherwise it ends
    // up here and does not reach its member.
    default: return Super::MergeField(f);
    }
}

void ConfOpenCondition::AppendFields(std::string& out) const {
    // Called first so that inherited fields come before the record's own in the output.
    Super::AppendFields(out);
    // Prints the member name instead of the number where one exists, so the text is not a plain
    // copy of the stored value.
    AppendField(out, "type", EConditionTypeName(type_));
    AppendField(out, "msg_code", std::to_string(msgCode_));
    AppendField(out, "has_guild", hasGuild_ ? "true" : "false");
    AppendField(out, "has_camp", hasCamp_ ? "true" : "false");
    AppendField(out, "level", std::to_string(level_));
}

// The extra argument is the class of the nested record. Records in this file that read nested
// messages pass the classes of those messages here.
ZT_CONF_RECORD_CLASS(ConfOpenFunction, "ConfOpenFunction", &ConfOpenCondition::StaticClass())

bool ConfOpenFunction::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    // Conditions go into a vector, so one function can carry several; the scalar cases around it
    // write to a single member.
    case 3: return f.AppendMessage(condition_);
    case 4: return f.ReadString(success_);
    case 5: return f.ReadString(faild_);
    default: return Super::MergeField(f);
    }
}

void ConfOpenFunction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Prints the resolved name, while success and faild below have no localized form and are
    // printed as stored.
    AppendField(out, "name", name());
    AppendField(out, "condition", list2string(condition_, [](const ConfOpenCondition& e) { return e.ToString(); }));
    AppendField(out, "success", success_);
    AppendField(out, "faild", faild_);
}

ZT_CONF_RECORD_CLASS(ConfOpenFunctionConfig, "ConfOpenFunctionConfig", &ConfOpenFunction::StaticClass())

bool ConfOpenFunctionConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // The function list is the only field handled here; the entity's name and other low numbers
    // belong to the base.
    case 11: return f.AppendMessage(function_);
    default: return Super::MergeField(f);
    }
}

void ConfOpenFunctionConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "function", list2string(function_, [](const ConfOpenFunction& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPropShowInfo, "ConfPropShowInfo")

bool ConfPropShowInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(desc_);
    case 4: return f.ReadString(icon_);
    case 5: return f.ReadString(effect_);
    default: return Super::MergeField(f);
    }
}

void ConfPropShowInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name());
    // Both name and desc go through their accessors, so each may resolve its own text during the
    // dump.
    AppendField(out, "desc", desc());
    AppendField(out, "icon", icon_);
    AppendField(out, "effect", effect_);
}

ZT_CONF_RECORD_CLASS(ConfPropShowData, "ConfPropShowData", &ConfPropShowInfo::StaticClass())

bool ConfPropShowData::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(propList_);
    case 12: return f.ReadFloat(showTime_);
    default: return Super::MergeField(f);
    }
}

void ConfPropShowData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "prop_list", list2string(propList_, [](const ConfPropShowInfo& e) { return e.ToString(); }));
    // fmt prints the shortest form that reads back to the same float, so 1.5 appears as 1.5, where
    // std::to_string would give 1.500000.
    AppendField(out, "show_time", fmt::format("{}", showTime_));
}

ZT_CONF_RECORD_CLASS(ConfResonantFullInfo, "ConfResonantFullInfo", &ConfAttrInfo::StaticClass())

bool ConfResonantFullInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(fullValueCount_);
    // The attribute list is field 2 here but field 3 in ConfResonantInfo, so the two switches are
    // not interchangeable.
    case 2: return f.AppendMessage(attr_);
    default: return Super::MergeField(f);
    }
}

void ConfResonantFullInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "full_value_count", std::to_string(fullValueCount_));
    // ConfAttrInfo is used by both resonance rows, so a change to its ToString() shows up in the
    // dumps of both.
    AppendField(out, "attr", list2string(attr_, [](const ConfAttrInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfResonantInfo, "ConfResonantInfo", &ConfAttrInfo::StaticClass())

bool ConfResonantInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipLevel_);
    case 2: return f.ReadInt32(equipPower_);
    case 3: return f.AppendMessage(attr_);
    default: return Super::MergeField(f);
    }
}

void ConfResonantInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_level", std::to_string(equipLevel_));
    AppendField(out, "equip_power", std::to_string(equipPower_));
    AppendField(out, "attr", list2string(attr_, [](const ConfAttrInfo& e) { return e.ToString(); }));
}

// Two nested classes are passed because the two reward lists hold different row types.
ZT_CONF_RECORD_CLASS(ConfResonant, "ConfResonant", &ConfResonantInfo::StaticClass(), &ConfResonantFullInfo::StaticClass())

bool ConfResonant::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(strengthenLevelRewards_);
    // Field 11 takes level rows and field 12 takes value rows. Swapping the targets would parse
    // the rows with the wrong field meanings: field 2 is a power in one type and an attribute list
    // in the other.
    case 12: return f.AppendMessage(strengthenValueRewards_);
    default: return Super::MergeField(f);
    }
}

void ConfResonant::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "strengthen_level_rewards", list2string(strengthenLevelRewards_, [](const ConfResonantInfo& e) { return e.ToString(); }));
    AppendField(out, "strengthen_value_rewards", list2string(strengthenValueRewards_, [](const ConfResonantFullInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRuleItem, "ConfRuleItem")

bool ConfRuleItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(title_);
    case 2: return f.ReadString(content_);
    default: return Super::MergeField(f);
    }
}

void ConfRuleItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Title and content are printed as resolved texts; to see the raw keys, read _title() and
    // _content().
    AppendField(out, "title", title());
    AppendField(out, "content", content());
}

ZT_CONF_RECORD_CLASS(ConfRuleInfo, "ConfRuleInfo", &ConfRuleItem::StaticClass())

bool ConfRuleInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The title of the rule as a whole. The nested items have a title as well, at field 1 of their
    // own numbering.
    case 11: return f.ReadString(title_);
    case 12: return f.AppendMessage(ruleItem_);
    case 13: return f.ReadString(image_);
    case 14: return f.ReadInt32(limitTimes_);
    default: return Super::MergeField(f);
    }
}

void ConfRuleInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "title", title());
    // An item prints its own title inside this list, so the label "title" can occur several times
    // in one dump.
    AppendField(out, "rule_item", list2string(ruleItem_, [](const ConfRuleItem& e) { return e.ToString(); }));
    AppendField(out, "image", image_);
    AppendField(out, "limit_times", std::to_string(limitTimes_));
}

ZT_CONF_RECORD_CLASS(ConfWildBossItem, "ConfWildBossItem")

bool ConfWildBossItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(sceneId_);
    case 2: return f.ReadInt32(bossId_);
    // The coordinates land in a list of floats, and the count is not checked here; position()
    // decides later whether they form a vector.
    case 3: return f.AppendFloats(position_);
    case 4: return f.ReadString(flushTime_);
    case 5: return f.ReadString(bossDesc_);
    case 6: return f.ReadString(bossIcon_);
    case 7: return f.ReadInt32(weight_);
    case 8: return f.ReadString(style_);
    default: return Super::MergeField(f);
    }
}

void ConfWildBossItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene_id", std::to_string(sceneId_));
    AppendField(out, "boss_id", std::to_string(bossId_));
    // Shows the vector as readers get it. With two stored floats the dump shows the zero vector,
    // not the two numbers.
    AppendField(out, "position", position().ToString());
    // The flush time is a localized text like the boss description, so it is printed resolved, not
    // as a time value.
    AppendField(out, "flush_time", flush_time());
    AppendField(out, "boss_desc", boss_desc());
    AppendField(out, "boss_icon", bossIcon_);
    AppendField(out, "weight", std::to_string(weight_));
    AppendField(out, "style", style_);
}

ZT_CONF_RECORD_CLASS(ConfWildBossConfig, "ConfWildBossConfig", &ConfWildBossItem::StaticClass())

bool ConfWildBossConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(activityId_);
    // The case order follows the members, not the numbers. It has no effect on the result, but the
    // number does: the rule id is field 14.
    case 14: return f.ReadInt32(ruleId_);
    case 12: return f.AppendMessage(wildBoss_);
    case 13: return f.ReadFloat(distance_);
    default: return Super::MergeField(f);
    }
}

void ConfWildBossConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    // Output follows the declaration order, so the rule id comes second although its field number
    // is the highest of the four.
    AppendField(out, "rule_id", std::to_string(ruleId_));
    AppendField(out, "wild_boss", list2string(wildBoss_, [](const ConfWildBossItem& e) { return e.ToString(); }));
    AppendField(out, "distance", fmt::format("{}", distance_));
}

// The registered name has to stay distinct from ConfXingzuoConflict, the entity that contains
// these rows.
ZT_CONF_RECORD_CLASS(XingzuoConflct, "XingzuoConflct")

bool XingzuoConflct::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(time_);
    case 4: return f.ReadString(shuxing_);
    case 5: return f.ReadString(des_);
    default: return Super::MergeField(f);
    }
}

void XingzuoConflct::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    // The texts of this record have no localized form, so the members are printed directly and the
    // dump resolves nothing.
    AppendField(out, "name", name_);
    AppendField(out, "time", time_);
    AppendField(out, "shuxing", shuxing_);
    AppendField(out, "des", des_);
}

ZT_CONF_RECORD_CLASS(ConfXingzuoConflict, "ConfXingzuoConflict", &XingzuoConflct::StaticClass())

bool ConfXingzuoConflict::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(xingzuoConflictDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfXingzuoConflict::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // This label is in mixed case, unlike the lower-case labels of the other records, which
    // matters when searching a dump for it.
    AppendField(out, "XingzuoConflictDetail", list2string(xingzuoConflictDetail_, [](const XingzuoConflct& e) { return e.ToString(); }));
}

}  // namespace zt
