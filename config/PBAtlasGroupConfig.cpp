/*
 * Decodes the atlas and text style records from their wire fields and prints them as text.
 * MergeField takes one field at a time, picks the member by tag number and passes unlisted tags to
 * the base class; AppendFields lets the base add its part first and then writes its own members
 * under fixed labels. The two group entities hold lists of nested rows, which are printed through
 * each row's ToString.
 */
#include "config/PBAtlasGroupConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(PBAtlasLevel, "PBAtlasLevel")

bool PBAtlasLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(value_);
    case 2: return f.ReadInt32(atlasWidth_);
    case 3: return f.ReadInt32(atlasHeight_);
    case 4: return f.ReadInt32(iconWidth_);
    case 5: return f.ReadInt32(iconHeight_);
    default: return Super::MergeField(f);
    }
}

void PBAtlasLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "value", std::to_string(value_));
    AppendField(out, "atlasWidth", std::to_string(atlasWidth_));
    AppendField(out, "atlasHeight", std::to_string(atlasHeight_));
    AppendField(out, "iconWidth", std::to_string(iconWidth_));
    AppendField(out, "iconHeight", std::to_string(iconHeight_));
}

// The third argument names the class of the nested rows, here those in level_.
ZT_CONF_RECORD_CLASS(PBAtlasGroup, "PBAtlasGroup", &PBAtlasLevel::StaticClass())

bool PBAtlasGroup::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(key_);
    // One field carries one level, so three fields with tag 5 leave three entries in wire order.
    case 5: return f.AppendMessage(level_);
    default: return Super::MergeField(f);
    }
}

void PBAtlasGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key", key_);
    AppendField(out, "level", list2string(level_, [](const PBAtlasLevel& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(PBAtlasGroupConfig, "PBAtlasGroupConfig", &PBAtlasGroup::StaticClass())

bool PBAtlasGroupConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // The entity's own list sits at tag 11; any other number goes to PBEntityXml.
    case 11: return f.AppendMessage(atlasGroups_);
    default: return Super::MergeField(f);
    }
}

void PBAtlasGroupConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "atlas_groups", list2string(atlasGroups_, [](const PBAtlasGroup& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfStyleInfo, "ConfStyleInfo", &ConfFore::StaticClass())

bool ConfStyleInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    case 2: return f.ReadMessage(fore_);
    default: return Super::MergeField(f);
    }
}

void ConfStyleInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    // fore_ is optional, so a style without one passes an empty text instead of dereferencing
    // nothing.
    AppendField(out, "fore", fore_ ? fore_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfStyleConfig, "ConfStyleConfig", &ConfStyleInfo::StaticClass())

bool ConfStyleConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(styleInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfStyleConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "styleInfo", list2string(styleInfo_, [](const ConfStyleInfo& e) { return e.ToString(); }));
}

}  // namespace zt
