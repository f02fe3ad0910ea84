/*
 * Turns numbered wire fields into the members of the camp records, and turns those members back
 * into labelled text. Three of the records hold lists of others: AppendMessage extends the list
 * while decoding, and list2string calls ToString on the elements while printing. The two
 * directions are kept in step by hand, so a new member needs a case in MergeField and a line in
 * AppendFields. Numbers that a record does not know go to its base.
 */
#include "config/Confchange_camp.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(Confchange_camp, "Confchange_camp")

bool Confchange_camp::MergeField(const WireField& f) {
    // Numbers are scoped to the record: 1 is change_level_limit here but id in ConfcampItem, so
    // cases cannot be moved between records unchanged.
    switch (f.number) {
    case 1: return f.ReadInt32(changeLevelLimit_);
    case 2: return f.ReadInt32(changeCd_);
    case 3: return f.ReadString(changeConsume_);
    case 4: return f.ReadInt32(campShopID_);
    case 5: return f.ReadInt32(ruleID_);
    default: return Super::MergeField(f);
    }
}

void Confchange_camp::AppendFields(std::string& out) const {
    // The base goes first so that its fields come before this record's own in the text.
    Super::AppendFields(out);
    AppendField(out, "change_level_limit", std::to_string(changeLevelLimit_));
    AppendField(out, "change_cd", std::to_string(changeCd_));
    AppendField(out, "change_consume", changeConsume_);
    // The label has mixed case while the accessor is campshopid(), so a case-sensitive search for
    // one misses the other.
    AppendField(out, "campShopID", std::to_string(campShopID_));
    AppendField(out, "ruleID", std::to_string(ruleID_));
}

ZT_CONF_RECORD_CLASS(ConfcampItem, "ConfcampItem")

bool ConfcampItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(icon_);
    case 4: return f.ReadString(texture_);
    case 5: return f.ReadString(headIcon_);
    default: return Super::MergeField(f);
    }
}

void ConfcampItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Printed as stored: unlike the Xinmo names, this one has no LocalizedText behind it.
    AppendField(out, "name", name_);
    AppendField(out, "icon", icon_);
    AppendField(out, "texture", texture_);
    AppendField(out, "head_icon", headIcon_);
}

// The last argument is the class of the rows in campItem_; if the element type changes, this has
// to change with it.
ZT_CONF_RECORD_CLASS(Confcamplist, "Confcamplist", &ConfcampItem::StaticClass())

bool Confcamplist::MergeField(const WireField& f) {
    switch (f.number) {
    // Receives the whole vector because the field can repeat: three occurrences of field 1 leave
    // three rows, and a later one does not replace an earlier one.
    case 1: return f.AppendMessage(campItem_);
    default: return Super::MergeField(f);
    }
}

void Confcamplist::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // There is no test for an empty list here, so AppendField is called with whatever list2string
    // makes of zero rows.
    AppendField(out, "campItem", list2string(campItem_, [](const ConfcampItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(Confjunxian, "Confjunxian")

bool Confjunxian::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(num_);
    case 3: return f.ReadString(camp1Title_);
    case 4: return f.ReadString(camp2Title_);
    default: return Super::MergeField(f);
    }
}

void Confjunxian::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "num", std::to_string(num_));
    // Labels are plain strings, separate from the C++ names: camp_1_Title here is camp1Title_ as a
    // member and camp_1_title() as an accessor.
    AppendField(out, "camp_1_Title", camp1Title_);
    AppendField(out, "camp_2_Title", camp2Title_);
}

ZT_CONF_RECORD_CLASS(Confjunxian_cfg, "Confjunxian_cfg", &Confjunxian::StaticClass())

bool Confjunxian_cfg::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(junxian_);
    default: return Super::MergeField(f);
    }
}

void Confjunxian_cfg::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "junxian", list2string(junxian_, [](const Confjunxian& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfjudianTimeTip, "ConfjudianTimeTip")

bool ConfjudianTimeTip::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(time_);
    default: return Super::MergeField(f);
    }
}

void ConfjudianTimeTip::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "time", std::to_string(time_));
}

ZT_CONF_RECORD_CLASS(ConfjudianClient, "ConfjudianClient", &ConfjudianTimeTip::StaticClass())

bool ConfjudianClient::MergeField(const WireField& f) {
    // Field 3 is the repeating one and adds a row to timeTip_; the others set a single member.
    switch (f.number) {
    case 1: return f.ReadInt32(inGuildCode_);
    case 2: return f.ReadInt32(noGuildCode_);
    case 3: return f.AppendMessage(timeTip_);
    case 4: return f.ReadInt32(ruleId_);
    case 5: return f.ReadFloat(assistsShowInterval_);
    case 6: return f.ReadFloat(assistsShowTime_);
    case 7: return f.ReadInt32(exitSceneId_);
    default: return Super::MergeField(f);
    }
}

void ConfjudianClient::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "in_guild_code", std::to_string(inGuildCode_));
    AppendField(out, "no_guild_code", std::to_string(noGuildCode_));
    AppendField(out, "time_tip", list2string(timeTip_, [](const ConfjudianTimeTip& e) { return e.ToString(); }));
    AppendField(out, "rule_id", std::to_string(ruleId_));
    // With {} fmt writes the shortest text that reads back as the same float, so 0.5 prints as
    // 0.5, where std::to_string would give 0.500000.
    AppendField(out, "assists_show_interval", fmt::format("{}", assistsShowInterval_));
    AppendField(out, "assists_show_time", fmt::format("{}", assistsShowTime_));
    AppendField(out, "exit_scene_id", std::to_string(exitSceneId_));
}

}  // namespace zt
