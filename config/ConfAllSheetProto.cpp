/*
 * Decodes the start-up list of sheet class names from wire fields and prints it as text; a field
 * number without a case goes to the base class, whose fields are printed first.
 */
#include "config/ConfAllSheetProto.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfSheetInfo, "ConfSheetInfo")

bool ConfSheetInfo::MergeField(const WireField& field) {
    if (field.number == 1) return field.ReadString(typeName_);
    return Super::MergeField(field);
}

void ConfSheetInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type_name", typeName_);
}

// The extra argument names the element type of allSheets_, so it must change together with that
// vector.
ZT_CONF_RECORD_CLASS(ConfAllSheetProto, "ConfAllSheetProto", &ConfSheetInfo::StaticClass())

bool ConfAllSheetProto::MergeField(const WireField& field) {
    if (field.number == 11) return field.AppendMessage(allSheets_);
    return Super::MergeField(field);
}

void ConfAllSheetProto::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "all_sheets", list2string(allSheets_, [](const ConfSheetInfo& s) { return s.ToString(); }));
}

}  // namespace zt
