#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfJianHunConfig.h"
#include "config/RecordBases.h"

// Title configuration records.
namespace zt {

// configuration enumeration; its values are the values of ConfTitle::name_type, which the schema stores as int32. Fields of this type are stored as int32 so any stored value survives.
enum class TITLE_NAME_TYPE : std::int32_t {
    TITLE_NAME_TXT = 0,
    TITLE_NAME_ICON = 1,
    TITLE_NAME_ICONTXTICON = 2,
    TITLE_NAME_MAX = 3,
};
// Member name, or the number for a value without a member.
std::string TITLE_NAME_TYPEName(std::int32_t value);

// Sheet row (base PBIEntitySheet, tags 1-2 in the base; the row id is the title id).
class ConfTitle : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfTitle, PBIEntitySheet)
public:
    std::int32_t title_type() const { return titleType_; }
    void set_title_type(std::int32_t v) { titleType_ = v; }
    std::int32_t own_max_time() const { return ownMaxTime_; }
    void set_own_max_time(std::int32_t v) { ownMaxTime_ = v; }
    const std::string& quality() const { return quality_; }
    void set_quality(std::string v) { quality_ = std::move(v); }
    // Null when the row carries none.
    const ConfChildTitleItem* title_item() const { return titleItem_ ? &*titleItem_ : nullptr; }
    bool has_title_item() const { return titleItem_.has_value(); }
    ConfChildTitleItem* mutable_title_item() {
        if (!titleItem_) titleItem_.emplace();
        return &*titleItem_;
    }
    // Null when the row carries none.
    const ConfChildAttrItem* attr_item() const { return attrItem_ ? &*attrItem_ : nullptr; }
    bool has_attr_item() const { return attrItem_.has_value(); }
    ConfChildAttrItem* mutable_attr_item() {
        if (!attrItem_) attrItem_.emplace();
        return &*attrItem_;
    }
    const std::string& depict() const { return depict_; }
    void set_depict(std::string v) { depict_ = std::move(v); }
    const std::string& obtain() const { return obtain_; }
    void set_obtain(std::string v) { obtain_ = std::move(v); }
    std::int32_t effect_id() const { return effectId_; }
    void set_effect_id(std::int32_t v) { effectId_ = v; }
    std::int32_t name_type() const { return nameType_; }
    void set_name_type(std::int32_t v) { nameType_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t titleType_ = 0;
    std::int32_t ownMaxTime_ = 0;
    std::string quality_;
    std::optional<ConfChildTitleItem> titleItem_;
    std::optional<ConfChildAttrItem> attrItem_;
    std::string depict_;
    std::string obtain_;
    std::int32_t effectId_ = 0;
    std::int32_t nameType_ = 0;
    std::string icon_;
};

// Nested record (an entry of ConfTitleNameItem::special_title_node).
class ConfSpecialTitle : public ConfRecord {
    ZT_CONF_RECORD(ConfSpecialTitle, ConfRecord)
public:
    std::int32_t title_id() const { return titleId_; }
    void set_title_id(std::int32_t v) { titleId_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t titleId_ = 0;
    std::string name_;
};

// Nested record (an entry of ConfTitleLists::titleitem).
class ConfTitleNameItem : public ConfRecord {
    ZT_CONF_RECORD(ConfTitleNameItem, ConfRecord)
public:
    std::int32_t title_type() const { return titleType_; }
    void set_title_type(std::int32_t v) { titleType_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::vector<ConfSpecialTitle>& special_title_node() const { return specialTitleNode_; }
    std::vector<ConfSpecialTitle>* mutable_special_title_node() { return &specialTitleNode_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t titleType_ = 0;
    std::string name_;
    std::vector<ConfSpecialTitle> specialTitleNode_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfTitleLists : public PBEntityXml {
    ZT_CONF_RECORD(ConfTitleLists, PBEntityXml)
public:
    const std::vector<ConfTitleNameItem>& titleitem() const { return titleitem_; }
    std::vector<ConfTitleNameItem>* mutable_titleitem() { return &titleitem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfTitleNameItem> titleitem_;
};

}  // namespace zt
