/*
 * Reads and prints a game state: a scene string and a list of panel records, each holding a list
 * of names. Field numbers not handled here go to the base class.
 */
#include "config/PBGameStateInfo.h"

namespace zt::ConfRuntime {

ZT_CONF_RECORD_CLASS(PBShowPanel, "ConfRuntime.PBShowPanel")

bool PBShowPanel::MergeField(const WireField& field) {
    if (field.number == 21) return field.AppendString(name_);
    return Super::MergeField(field);
}

void PBShowPanel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The names are already text, so the converter returns each one unchanged.
    AppendField(out, "name", list2string(name_, [](const std::string& s) { return s; }));
}

ZT_CONF_RECORD_CLASS(PBGameStateInfo, "ConfRuntime.PBGameStateInfo", &PBShowPanel::StaticClass())

bool PBGameStateInfo::MergeField(const WireField& field) {
    switch (field.number) {
    case 11: return field.ReadString(scene_);
    case 12: return field.AppendMessage(showPanel_);
    default: return Super::MergeField(field);
    }
}

void PBGameStateInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene", scene_);
    AppendField(out, "showPanel", list2string(showPanel_, [](const PBShowPanel& p) { return p.ToString(); }));
}

}  // namespace zt::ConfRuntime
