/*
 * Stores field 11 as the text of a record, leaves other fields to its base and prints the text
 * unresolved.
 */
#include "config/PBLang.h"

namespace zt::ConfRuntime {

ZT_CONF_RECORD_CLASS(PBLang, "ConfRuntime.PBLang")

bool PBLang::MergeField(const WireField& field) {
    if (field.number == 11) return field.ReadString(text_);
    return Super::MergeField(field);
}

void PBLang::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "text", text_);
}

}  // namespace zt::ConfRuntime
