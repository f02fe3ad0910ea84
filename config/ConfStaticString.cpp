#include "config/ConfStaticString.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfStringInfo, "ConfStringInfo")

bool ConfStringInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(key_);
    case 2: return f.ReadString(value_);
    default: return Super::MergeField(f);
    }
}

void ConfStringInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key", key_);
    AppendField(out, "value", value_);
}

ZT_CONF_RECORD_CLASS(ConfStaticString, "ConfStaticString", &ConfStringInfo::StaticClass())

bool ConfStaticString::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(staticStrList_);
    default: return Super::MergeField(f);
    }
}

void ConfStaticString::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "static_str_list", list2string(staticStrList_, [](const ConfStringInfo& e) { return e.ToString(); }));
}

}  // namespace zt
