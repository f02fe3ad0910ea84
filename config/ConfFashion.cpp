/*
 * Merges and prints the config rows for fashion items, their colours and the fashion system
 * settings. MergeField receives one wire field at a time, stores single values, appends repeated
 * rows and passes unknown numbers to the base; AppendFields turns the result into named text, base
 * part first. ConfFashion, ConfFashionColors and ConfFashionSystemInfo are the outermost records,
 * with their own fields numbered from 11, and hold the smaller rows as nested messages printed
 * with ToString. Positions, colours and occupations are held as int32 and get enum names when
 * printed.
 */
#include "config/ConfFashion.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string EFashionPosName(std::int32_t value) {
    // The three name helpers test the number before asking protobuf for a name, since the
    // generated Name function returns an empty string for a number with no member. Falling back to
    // digits keeps an unknown value readable in the output.
    if (!pb::EFashionPos_IsValid(value)) return std::to_string(value);
    return pb::EFashionPos_Name(static_cast<pb::EFashionPos>(value));
}

std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

std::string PBOccupationTypeName(std::int32_t value) {
    if (!pb::PBOccupationType_IsValid(value)) return std::to_string(value);
    return pb::PBOccupationType_Name(static_cast<pb::PBOccupationType>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfFashionBaseInfo, "ConfFashionBaseInfo")

bool ConfFashionBaseInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // Position and colour go in as plain integers with no test against their enums, so a number
    // without a member is kept in the row and printed as digits.
    case 1: return f.ReadInt32(fashionPos_);
    case 2: return f.ReadInt32(fashionColor_);
    case 3: return f.ReadInt32(colourCount_);
    case 4: return f.ReadString(consumeList_);
    case 5: return f.ReadString(dropList_);
    case 6: return f.ReadBool(enableColour_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionBaseInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "fashion_pos", EFashionPosName(fashionPos_));
    AppendField(out, "fashion_color", EItemColorName(fashionColor_));
    AppendField(out, "colour_count", std::to_string(colourCount_));
    // The consume and drop lists are each one string despite their names, and neither is split or
    // checked on the way in or out.
    AppendField(out, "consume_list", consumeList_);
    AppendField(out, "drop_list", dropList_);
    AppendField(out, "enable_colour", enableColour_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfFashionDefaultId, "ConfFashionDefaultId")

bool ConfFashionDefaultId::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionDefaultId::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
}

ZT_CONF_RECORD_CLASS(ConfFashionModuelInfo, "ConfFashionModuelInfo", &ConfFashionDefaultId::StaticClass())

bool ConfFashionModuelInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(occupation_);
    case 2: return f.ReadInt32(gender_);
    case 3: return f.ReadInt32(moduelId_);
    case 4: return f.ReadInt32(attachFxId_);
    // With field 5 present twice, defaultColour_ gets two rows. Each is a small message around one
    // id, not a bare integer, so the field needs AppendMessage and its child class in the macro.
    case 5: return f.AppendMessage(defaultColour_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionModuelInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "occupation", PBOccupationTypeName(occupation_));
    AppendField(out, "gender", std::to_string(gender_));
    AppendField(out, "moduel_id", std::to_string(moduelId_));
    AppendField(out, "attachFxId", std::to_string(attachFxId_));
    AppendField(out, "default_colour", list2string(defaultColour_, [](const ConfFashionDefaultId& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFashionClientInfo, "ConfFashionClientInfo", &ConfFashionModuelInfo::StaticClass())

bool ConfFashionClientInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(fashionName_);
    case 2: return f.ReadString(fashionIcon_);
    case 3: return f.ReadString(fashionDes_);
    case 4: return f.AppendMessage(fashionModuelInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionClientInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The name and description come from their accessors and the icon straight from its member, so
    // the first two show whatever the accessors return, which need not be the string MergeField
    // stored.
    AppendField(out, "fashion_name", fashion_name());
    AppendField(out, "fashion_icon", fashionIcon_);
    AppendField(out, "fashion_des", fashion_des());
    AppendField(out, "fashion_moduel_info", list2string(fashionModuelInfo_, [](const ConfFashionModuelInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFashion, "ConfFashion", &ConfFashionBaseInfo::StaticClass(), &ConfFashionClientInfo::StaticClass())

bool ConfFashion::MergeField(const WireField& f) {
    switch (f.number) {
    // Both halves are single messages, hence ReadMessage and not AppendMessage. Nothing here
    // demands the pair, so a row may end up with one, both or neither, and code using a half must
    // test for it.
    case 11: return f.ReadMessage(fashionBaseInfo_);
    case 12: return f.ReadMessage(fashionClientInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfFashion::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The presence test guards the dereference. A half that never arrived is written as an empty
    // string under its usual key.
    AppendField(out, "fashion_base_info", fashionBaseInfo_ ? fashionBaseInfo_->ToString() : std::string());
    AppendField(out, "fashion_client_info", fashionClientInfo_ ? fashionClientInfo_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfFashionColorInfo, "ConfFashionColorInfo")

bool ConfFashionColorInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    // Fields 2 to 5 get no range check in this method, so a value such as 300 would be stored and
    // later printed as 300.
    case 2: return f.ReadInt32(r_);
    case 3: return f.ReadInt32(g_);
    case 4: return f.ReadInt32(b_);
    case 5: return f.ReadInt32(a_);
    case 6: return f.ReadString(icon_);
    case 7: return f.ReadString(colorName_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionColorInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "r", std::to_string(r_));
    AppendField(out, "g", std::to_string(g_));
    AppendField(out, "b", std::to_string(b_));
    AppendField(out, "a", std::to_string(a_));
    AppendField(out, "icon", icon_);
    AppendField(out, "color_name", color_name());
}

ZT_CONF_RECORD_CLASS(ConfFashionColorGroup, "ConfFashionColorGroup", &ConfFashionColorInfo::StaticClass())

bool ConfFashionColorGroup::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(colorGroup_);
    // This colors_ holds single ConfFashionColorInfo rows, while the member of the same name in
    // ConfFashionColors holds whole groups. The numbers differ too: 2 here and 11 there.
    case 2: return f.AppendMessage(colors_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionColorGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "color_group", colorGroup_);
    AppendField(out, "colors", list2string(colors_, [](const ConfFashionColorInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFashionId, "ConfFashionId")

bool ConfFashionId::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(fashionId_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionId::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "fashion_id", std::to_string(fashionId_));
}

ZT_CONF_RECORD_CLASS(ConfFashionIdGroup, "ConfFashionIdGroup", &ConfFashionId::StaticClass())

bool ConfFashionIdGroup::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(fashionPos_);
    // Nothing here removes duplicates, so an id sent twice is listed twice.
    case 2: return f.AppendMessage(idGroup_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionIdGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "fashion_pos", EFashionPosName(fashionPos_));
    AppendField(out, "id_group", list2string(idGroup_, [](const ConfFashionId& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFashionColors, "ConfFashionColors", &ConfFashionColorGroup::StaticClass(), &ConfFashionIdGroup::StaticClass())

bool ConfFashionColors::MergeField(const WireField& f) {
    switch (f.number) {
    // Colour groups and id groups fill separate vectors: order is kept within each, but not
    // between fields 11 and 12.
    case 11: return f.AppendMessage(colors_);
    case 12: return f.AppendMessage(fashionIdGroup_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionColors::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "colors", list2string(colors_, [](const ConfFashionColorGroup& e) { return e.ToString(); }));
    AppendField(out, "fashion_id_group", list2string(fashionIdGroup_, [](const ConfFashionIdGroup& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfColorLib, "ConfColorLib", &ConfRandomColor::StaticClass(), &ConfSpecialColor::StaticClass())

bool ConfColorLib::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(randomColorCosume_);
    case 2: return f.AppendMessage(randomColor_);
    case 3: return f.AppendMessage(specificColor_);
    default: return Super::MergeField(f);
    }
}

void ConfColorLib::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "random_color_cosume", randomColorCosume_);
    AppendField(out, "random_color", list2string(randomColor_, [](const ConfRandomColor& e) { return e.ToString(); }));
    AppendField(out, "specific_color", list2string(specificColor_, [](const ConfSpecialColor& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFashionSystemInfo, "ConfFashionSystemInfo", &ConfColorLib::StaticClass(), &ConfSlnConsume::StaticClass(), &ConfWardrobeGrade::StaticClass())

bool ConfFashionSystemInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The first and last fields are single messages and the middle one is repeated, so the readers
    // differ. Turning a single field into a repeated one means changing the member type, the
    // reader and the print line together.
    case 11: return f.ReadMessage(colourLib_);
    case 12: return f.AppendMessage(slnConsume_);
    case 13: return f.ReadMessage(wardrobeGrade_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionSystemInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "colour_lib", colourLib_ ? colourLib_->ToString() : std::string());
    // An empty list still reaches AppendField, with whatever list2string gives for no elements,
    // while the two single messages become an empty string when absent.
    AppendField(out, "sln_consume", list2string(slnConsume_, [](const ConfSlnConsume& e) { return e.ToString(); }));
    AppendField(out, "wardrobe_grade", wardrobeGrade_ ? wardrobeGrade_->ToString() : std::string());
}

}  // namespace zt
