/*
 * Fills evolution configuration rows from numbered wire fields and prints them as named text
 * fields. MergeField picks the member for a field number and hands other numbers to the base
 * class; AppendFields lets the base write first and then adds its own members. ConfEvolutionConfig
 * is the root: its groups contain items and its targets contain target items, and printing it
 * calls ToString on each nested row. The field numbers are the data format, so changing one makes
 * existing data land in the wrong member or in the base.
 */
#include "config/ConfEvolutionConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string EWoYaoBianQiangTypeName(std::int32_t value) {
    // Checked before the cast because the generated _Name function yields an empty string for an
    // unknown number. Falling back to the digits keeps such a value visible in the output.
    if (!pb::EWoYaoBianQiangType_IsValid(value)) return std::to_string(value);
    return pb::EWoYaoBianQiangType_Name(static_cast<pb::EWoYaoBianQiangType>(value));
}

}  // namespace

// No class arguments follow the name, since this row has only numbers, flags and strings and nests
// no other record.
ZT_CONF_RECORD_CLASS(ConfEvolutionItem, "ConfEvolutionItem")

bool ConfEvolutionItem::MergeField(const WireField& f) {
    // Each case returns the reader's own result, so a failed read reaches the caller instead of
    // being swallowed.
    switch (f.number) {
    case 1: return f.ReadString(icon_);
    case 2: return f.ReadString(desc_);
    case 3: return f.ReadInt32(stars_);
    case 4: return f.ReadBool(custom_);
    case 5: return f.ReadInt32(evolutionId_);
    case 6: return f.ReadInt32(minLv_);
    case 7: return f.ReadInt32(maxLv_);
    case 8: return f.ReadString(events_);
    case 9: return f.ReadInt32(weight_);
    default: return Super::MergeField(f);
    }
}

void ConfEvolutionItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "icon", icon_);
    // Prints the resolved text through desc(), not the raw key. A successful lookup is kept, so
    // merely printing a row can fix its text, and a later set_desc() no longer changes what desc()
    // returns.
    AppendField(out, "desc", desc());
    AppendField(out, "stars", std::to_string(stars_));
    AppendField(out, "custom", custom_ ? "true" : "false");
    AppendField(out, "evolution_id", std::to_string(evolutionId_));
    AppendField(out, "min_lv", std::to_string(minLv_));
    AppendField(out, "max_lv", std::to_string(maxLv_));
    AppendField(out, "events", events_);
    AppendField(out, "weight", std::to_string(weight_));
}

// Passes the class of the directly nested row type, matching the repeated field 3 below.
ZT_CONF_RECORD_CLASS(ConfEvolutionGroup, "ConfEvolutionGroup", &ConfEvolutionItem::StaticClass())

bool ConfEvolutionGroup::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(groupId_);
    case 2: return f.ReadString(groupName_);
    // Adds an element for each occurrence of the field, so items keep their order in the data; any
    // display order has to be applied later.
    case 3: return f.AppendMessage(item_);
    case 4: return f.ReadBool(suggest_);
    case 5: return f.ReadInt32(minLv_);
    case 6: return f.ReadInt32(maxLv_);
    default: return Super::MergeField(f);
    }
}

void ConfEvolutionGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "group_id", std::to_string(groupId_));
    // Goes through group_name() for the localized text, with the same lasting lookup as an item's
    // desc().
    AppendField(out, "group_name", group_name());
    AppendField(out, "item", list2string(item_, [](const ConfEvolutionItem& e) { return e.ToString(); }));
    AppendField(out, "suggest", suggest_ ? "true" : "false");
    AppendField(out, "min_lv", std::to_string(minLv_));
    AppendField(out, "max_lv", std::to_string(maxLv_));
}

// Both members are plain numbers, so a level row prints without any nested or localized text.
ZT_CONF_RECORD_CLASS(ConfEvolutionLevel, "ConfEvolutionLevel")

bool ConfEvolutionLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(targetLv_);
    case 2: return f.ReadInt32(targetPower_);
    default: return Super::MergeField(f);
    }
}

void ConfEvolutionLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "target_lv", std::to_string(targetLv_));
    AppendField(out, "target_power", std::to_string(targetPower_));
}

ZT_CONF_RECORD_CLASS(ConfEvolutionScore, "ConfEvolutionScore")

bool ConfEvolutionScore::MergeField(const WireField& f) {
    switch (f.number) {
    // Fields 1 and 2 have the same types as in ConfEvolutionTag, but the string here is an icon
    // and is printed raw, while the tag's string is a text key.
    case 1: return f.ReadInt32(percent_);
    case 2: return f.ReadString(icon_);
    default: return Super::MergeField(f);
    }
}

void ConfEvolutionScore::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "percent", std::to_string(percent_));
    AppendField(out, "icon", icon_);
}

ZT_CONF_RECORD_CLASS(ConfEvolutionTag, "ConfEvolutionTag")

bool ConfEvolutionTag::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(percent_);
    case 2: return f.ReadString(tagDesc_);
    default: return Super::MergeField(f);
    }
}

void ConfEvolutionTag::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "percent", std::to_string(percent_));
    // Shows the localized text; the raw key is available only through _tag_desc().
    AppendField(out, "tag_desc", tag_desc());
}

ZT_CONF_RECORD_CLASS(ConfEvolutionTargetItem, "ConfEvolutionTargetItem")

bool ConfEvolutionTargetItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(lv_);
    case 2: return f.ReadFloat(targetValue_);
    default: return Super::MergeField(f);
    }
}

void ConfEvolutionTargetItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "lv", std::to_string(lv_));
    // Uses fmt instead of std::to_string, which always writes six decimals: 1.5 prints as 1.5
    // rather than 1.500000.
    AppendField(out, "target_value", fmt::format("{}", targetValue_));
}

ZT_CONF_RECORD_CLASS(ConfEvolutionTarget, "ConfEvolutionTarget", &ConfEvolutionTargetItem::StaticClass())

bool ConfEvolutionTarget::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(evolutionId_);
    // Read as a plain integer, so a number outside the enum is accepted here and printed as digits
    // by EWoYaoBianQiangTypeName.
    case 2: return f.ReadInt32(evolutionType_);
    case 3: return f.AppendMessage(evolutionItem_);
    default: return Super::MergeField(f);
    }
}

void ConfEvolutionTarget::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "evolution_id", std::to_string(evolutionId_));
    AppendField(out, "evolution_type", EWoYaoBianQiangTypeName(evolutionType_));
    AppendField(out, "evolution_item", list2string(evolutionItem_, [](const ConfEvolutionTargetItem& e) { return e.ToString(); }));
}

// Lists the five directly nested classes in the order of fields 11 to 15. ConfEvolutionItem and
// ConfEvolutionTargetItem are absent because their own parent rows name them.
ZT_CONF_RECORD_CLASS(ConfEvolutionConfig, "ConfEvolutionConfig", &ConfEvolutionTag::StaticClass(), &ConfEvolutionScore::StaticClass(), &ConfEvolutionLevel::StaticClass(), &ConfEvolutionGroup::StaticClass(), &ConfEvolutionTarget::StaticClass())

bool ConfEvolutionConfig::MergeField(const WireField& f) {
    // The entity's own numbers start at 11. Lower ones, such as tag 1 for the name, fall through
    // to default and are handled by PBEntityXml.
    switch (f.number) {
    case 11: return f.AppendMessage(tag_);
    case 12: return f.AppendMessage(score_);
    case 13: return f.AppendMessage(level_);
    case 14: return f.AppendMessage(group_);
    case 15: return f.AppendMessage(target_);
    default: return Super::MergeField(f);
    }
}

void ConfEvolutionConfig::AppendFields(std::string& out) const {
    // Writes the inherited fields first, so the entity's name comes before its lists.
    Super::AppendFields(out);
    AppendField(out, "tag", list2string(tag_, [](const ConfEvolutionTag& e) { return e.ToString(); }));
    AppendField(out, "score", list2string(score_, [](const ConfEvolutionScore& e) { return e.ToString(); }));
    AppendField(out, "level", list2string(level_, [](const ConfEvolutionLevel& e) { return e.ToString(); }));
    AppendField(out, "group", list2string(group_, [](const ConfEvolutionGroup& e) { return e.ToString(); }));
    AppendField(out, "target", list2string(target_, [](const ConfEvolutionTarget& e) { return e.ToString(); }));
}

}  // namespace zt
