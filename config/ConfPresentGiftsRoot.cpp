/*
 * Decodes gift, prop and encounter records from numbered wire fields and prints them as labelled
 * text. Numbers a record does not claim go to its base class, and the base's members are printed
 * ahead of its own. Optional sub-records print as empty text when absent, and lists print row by
 * row. Printing a ConfQiyu goes through its localized getters, so it shows display text and counts
 * as a read of that text.
 */
#include "config/ConfPresentGiftsRoot.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfPresentGiftsRoot, "ConfPresentGiftsRoot", &ConfGiftNode::StaticClass())

bool ConfPresentGiftsRoot::MergeField(const WireField& f) {
    switch (f.number) {
    // Passes the whole list to the reader, since this field can hold more than one gift node.
    case 11: return f.AppendMessage(giftnode_);
    default: return Super::MergeField(f);
    }
}

void ConfPresentGiftsRoot::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "giftnode", list2string(giftnode_, [](const ConfGiftNode& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPropsCell, "ConfPropsCell")

bool ConfPropsCell::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(cellWidth_);
    default: return Super::MergeField(f);
    }
}

void ConfPropsCell::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // fmt writes the shortest digits that read back as the same float, so 0.1f prints as 0.1,
    // where std::to_string would give 0.100000.
    AppendField(out, "cellWidth", fmt::format("{}", cellWidth_));
}

ZT_CONF_RECORD_CLASS(ConfPropsPick, "ConfPropsPick")

bool ConfPropsPick::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(pickAcceleration_);
    case 2: return f.ReadFloat(minScale_);
    case 3: return f.ReadFloat(showDropDistance_);
    default: return Super::MergeField(f);
    }
}

void ConfPropsPick::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "pickAcceleration", fmt::format("{}", pickAcceleration_));
    AppendField(out, "minScale", fmt::format("{}", minScale_));
    AppendField(out, "showDropDistance", fmt::format("{}", showDropDistance_));
}

ZT_CONF_RECORD_CLASS(ConfPropsTime, "ConfPropsTime")

bool ConfPropsTime::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(playDropInterval_);
    case 2: return f.ReadFloat(playPickInterval_);
    case 3: return f.ReadFloat(createDelayInternal_);
    case 4: return f.ReadFloat(pickDelayInterval_);
    default: return Super::MergeField(f);
    }
}

void ConfPropsTime::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "playDropInterval", fmt::format("{}", playDropInterval_));
    AppendField(out, "playPickInterval", fmt::format("{}", playPickInterval_));
    AppendField(out, "createDelayInternal", fmt::format("{}", createDelayInternal_));
    AppendField(out, "pickDelayInterval", fmt::format("{}", pickDelayInterval_));
}

// Lists the three directly nested classes, which must stay in step with the optional members of
// ConfProps.
ZT_CONF_RECORD_CLASS(ConfProps, "ConfProps", &ConfPropsTime::StaticClass(), &ConfPropsCell::StaticClass(), &ConfPropsPick::StaticClass())

bool ConfProps::MergeField(const WireField& f) {
    switch (f.number) {
    // The three sub-records differ in type, and each has its own optional, so a row may carry some
    // of them and leave the others absent.
    case 11: return f.ReadMessage(time_);
    case 12: return f.ReadMessage(cell_);
    case 13: return f.ReadMessage(pick_);
    default: return Super::MergeField(f);
    }
}

void ConfProps::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Testing each optional first avoids dereferencing an empty one; the label is still written,
    // with an empty value.
    AppendField(out, "time", time_ ? time_->ToString() : std::string());
    AppendField(out, "cell", cell_ ? cell_->ToString() : std::string());
    AppendField(out, "pick", pick_ ? pick_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfQiyu, "ConfQiyu")

bool ConfQiyu::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    // Stores the raw text key only; nothing is looked up during decoding, and the lookup waits for
    // title().
    case 2: return f.ReadString(title_);
    case 3: return f.ReadString(desc_);
    case 4: return f.ReadString(desc2_);
    case 5: return f.ReadString(award_);
    case 6: return f.ReadString(tagImg_);
    case 7: return f.ReadString(shareImg_);
    case 8: return f.ReadInt32(noticeId_);
    default: return Super::MergeField(f);
    }
}

void ConfQiyu::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Uses title() and not title_, so the output holds resolved text. As the first successful read
    // is kept, printing a record before changing its key can fix the text that title() returns
    // afterwards. The same holds for desc and desc2 below.
    AppendField(out, "title", title());
    AppendField(out, "desc", desc());
    AppendField(out, "desc2", desc2());
    // This and the two image strings have no localized counterpart and are printed as stored.
    AppendField(out, "award", award_);
    AppendField(out, "tag_img", tagImg_);
    AppendField(out, "share_img", shareImg_);
    AppendField(out, "notice_id", std::to_string(noticeId_));
}

ZT_CONF_RECORD_CLASS(ConfQiyuConfig, "ConfQiyuConfig", &ConfQiyu::StaticClass())

bool ConfQiyuConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(qiyu_);
    // A number below 11 that belongs to this class and not to the base. The order of cases does
    // not matter, but removing this one would send field 5 to PBEntityXml.
    case 5: return f.ReadInt32(fadeTime_);
    default: return Super::MergeField(f);
    }
}

void ConfQiyuConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Each row's ToString resolves its localized texts, so printing the list reads the texts of
    // every encounter in it.
    AppendField(out, "qiyu", list2string(qiyu_, [](const ConfQiyu& e) { return e.ToString(); }));
    AppendField(out, "fade_time", std::to_string(fadeTime_));
}

}  // namespace zt
