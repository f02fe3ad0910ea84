/*
 * Reads and prints the title rows and a separate list of title names. A title row carries scalar
 * fields plus two optional nested messages, while the name list nests two levels deep: name items,
 * each with its own special titles. MergeField picks the member by tag and passes unknown tags to
 * the base class; AppendFields writes inherited fields first, then its own in tag order.
 */
#include "config/ConfTitle.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// TITLE_NAME_MAX is treated like any other member, so 3 prints its name and 4 is the first value
// above it to print as digits.
std::string TITLE_NAME_TYPEName(std::int32_t value) {
    switch (value) {
    case 0: return "TITLE_NAME_TXT";
    case 1: return "TITLE_NAME_ICON";
    case 2: return "TITLE_NAME_ICONTXTICON";
    case 3: return "TITLE_NAME_MAX";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfTitle, "ConfTitle", &ConfChildTitleItem::StaticClass(), &ConfChildAttrItem::StaticClass())

bool ConfTitle::MergeField(const WireField& f) {
    switch (f.number) {
    // Own tags run from 11 to 20, which keeps them clear of tags 1 and 2 in PBIEntitySheet; a case
    // added here for a base tag would hide the base field.
    case 11: return f.ReadInt32(titleType_);
    case 12: return f.ReadInt32(ownMaxTime_);
    case 13: return f.ReadString(quality_);
    // Tags 14 and 15 fill optionals, so a row without them leaves title_item() and attr_item()
    // null.
    case 14: return f.ReadMessage(titleItem_);
    case 15: return f.ReadMessage(attrItem_);
    case 16: return f.ReadString(depict_);
    case 17: return f.ReadString(obtain_);
    case 18: return f.ReadInt32(effectId_);
    case 19: return f.ReadInt32(nameType_);
    case 20: return f.ReadString(icon_);
    default: return Super::MergeField(f);
    }
}

void ConfTitle::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "title_type", std::to_string(titleType_));
    AppendField(out, "own_max_time", std::to_string(ownMaxTime_));
    AppendField(out, "quality", quality_);
    // Both nested messages are tested before use, and a missing one passes an empty string.
    AppendField(out, "title_item", titleItem_ ? titleItem_->ToString() : std::string());
    AppendField(out, "attr_item", attrItem_ ? attrItem_->ToString() : std::string());
    AppendField(out, "depict", depict_);
    AppendField(out, "obtain", obtain_);
    AppendField(out, "effect_id", std::to_string(effectId_));
    // Printed as a number, not through TITLE_NAME_TYPEName: a stored 1 appears as "1".
    AppendField(out, "name_type", std::to_string(nameType_));
    AppendField(out, "icon", icon_);
}

ZT_CONF_RECORD_CLASS(ConfSpecialTitle, "ConfSpecialTitle")

bool ConfSpecialTitle::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(titleId_);
    case 2: return f.ReadString(name_);
    default: return Super::MergeField(f);
    }
}

void ConfSpecialTitle::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "title_id", std::to_string(titleId_));
    AppendField(out, "name", name_);
}

ZT_CONF_RECORD_CLASS(ConfTitleNameItem, "ConfTitleNameItem", &ConfSpecialTitle::StaticClass())

bool ConfTitleNameItem::MergeField(const WireField& f) {
    switch (f.number) {
    // The same member name as in ConfTitle, but tag 1 here and 11 there, because this record
    // derives from ConfRecord and numbers its own fields from 1.
    case 1: return f.ReadInt32(titleType_);
    case 2: return f.ReadString(name_);
    case 3: return f.AppendMessage(specialTitleNode_);
    default: return Super::MergeField(f);
    }
}

void ConfTitleNameItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "title_type", std::to_string(titleType_));
    AppendField(out, "name", name_);
    // Special titles are printed inside their name item, so the text of a whole ConfTitleLists
    // contains them as well.
    AppendField(out, "special_title_node", list2string(specialTitleNode_, [](const ConfSpecialTitle& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTitleLists, "ConfTitleLists", &ConfTitleNameItem::StaticClass())

bool ConfTitleLists::MergeField(const WireField& f) {
    switch (f.number) {
    // The sole tag handled here; everything else, including the name, goes to PBEntityXml.
    case 11: return f.AppendMessage(titleitem_);
    default: return Super::MergeField(f);
    }
}

void ConfTitleLists::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "titleitem", list2string(titleitem_, [](const ConfTitleNameItem& e) { return e.ToString(); }));
}

}  // namespace zt
