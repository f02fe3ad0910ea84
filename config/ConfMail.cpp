/*
 * Decodes and prints the mail, name list and minimap icon records. For each wire field, MergeField
 * picks the member by tag number and passes unknown numbers to the base class; AppendFields writes
 * the base fields and then its own as labelled text. Parents print nested records by calling their
 * ToString, so output follows the ownership tree. A new field needs both a case and a print line.
 */
#include "config/ConfMail.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfMailInfo, "ConfMailInfo")

bool ConfMailInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(mailType_);
    case 2: return f.ReadString(mailTitle_);
    case 3: return f.ReadString(mailContent_);
    case 4: return f.ReadString(mailSender_);
    // Numbers not claimed above go to the base class. Without this, inherited fields would never
    // be decoded.
    default: return Super::MergeField(f);
    }
}

void ConfMailInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "mail_type", std::to_string(mailType_));
    AppendField(out, "mail_title", mailTitle_);
    AppendField(out, "mail_content", mailContent_);
    AppendField(out, "mail_sender", mailSender_);
}

ZT_CONF_RECORD_CLASS(ConfMailTime, "ConfMailTime")

bool ConfMailTime::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt64(autoDeleteRead_);
    case 2: return f.ReadInt64(autoDeleteUnread_);
    case 3: return f.ReadInt64(redSurplus_);
    default: return Super::MergeField(f);
    }
}

void ConfMailTime::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "auto_delete_read", std::to_string(autoDeleteRead_));
    AppendField(out, "auto_delete_unread", std::to_string(autoDeleteUnread_));
    AppendField(out, "red_surplus", std::to_string(redSurplus_));
}

// The extra arguments are the record types held by this record's message fields, listed in tag
// order.
ZT_CONF_RECORD_CLASS(ConfMail, "ConfMail", &ConfMailTime::StaticClass(), &ConfMailInfo::StaticClass())

bool ConfMail::MergeField(const WireField& f) {
    switch (f.number) {
    // A single child goes into the optional, while tag 12 is repeated: three such fields in the
    // row give three entries in the mail list.
    case 11: return f.ReadMessage(timeRelated_);
    case 12: return f.AppendMessage(mailInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfMail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // An absent child is printed as an empty value, so the label still appears and the missing
    // optional is not dereferenced.
    AppendField(out, "time_related", timeRelated_ ? timeRelated_->ToString() : std::string());
    AppendField(out, "mail_info", list2string(mailInfo_, [](const ConfMailInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfName, "ConfName")

bool ConfName::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendString(array_);
    default: return Super::MergeField(f);
    }
}

void ConfName::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "array", list2string(array_, [](const std::string& e) { return e; }));
}

ZT_CONF_RECORD_CLASS(ConfMiniMapIcon, "ConfMiniMapIcon")

bool ConfMiniMapIcon::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadString(sprite_);
    // Tags 11 to 19 leave the low numbers to the sheet base, which uses 1 and 2.
    case 12: return f.AppendFloats(size_);
    case 13: return f.ReadInt32(layer_);
    case 14: return f.AppendFloats(miniSize_);
    case 15: return f.ReadString(destroySprite_);
    case 16: return f.AppendFloats(hpBarSize_);
    case 17: return f.AppendFloats(hpBarPos_);
    case 18: return f.ReadBool(isShowHpbar_);
    case 19: return f.ReadBool(isDeadRemove_);
    default: return Super::MergeField(f);
    }
}

void ConfMiniMapIcon::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "sprite", sprite_);
    // fmt prints the shortest text that reads back as the same float, so 1.5 gives "1.5", where
    // std::to_string would give "1.500000".
    AppendField(out, "_size", list2string(size_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "layer", std::to_string(layer_));
    AppendField(out, "_mini_size", list2string(miniSize_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "destroy_sprite", destroySprite_);
    AppendField(out, "_hp_bar_size", list2string(hpBarSize_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "_hp_bar_pos", list2string(hpBarPos_, [](float e) { return fmt::format("{}", e); }));
    // Written as words because std::to_string on a bool would print 1 or 0.
    AppendField(out, "is_show_hpbar", isShowHpbar_ ? "true" : "false");
    AppendField(out, "is_dead_remove", isDeadRemove_ ? "true" : "false");
}

}  // namespace zt
