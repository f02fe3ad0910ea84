/*
 * Defines small record classes that the configuration tests decode rows into. Sheet rows derive
 * from PBIEntitySheet, settings objects from PBEntityXml, and each class overrides MergeField to
 * take its own fields. A field missing from the data leaves the member at its initial value, zero
 * or empty.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Record classes shaped like the item rows (three levels) and two object
// classes, standing in for the generated schema.
namespace zt::testrecords {

class ConfItemBase : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfItemBase, PBIEntitySheet)
public:
    // Text as stored in the row, before localization.
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Localized read of _name.
    std::string name() const { return nameText_.Get(name_); }
    // Writes the same stored text as set__name; name() then passes it through localization, so it
    // need not return what was set here.
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t item_class() const { return itemClass_; }
    const std::vector<std::string>& _tips() const { return tips_; }
    // Returns a new list by value, unlike _tips(), which refers to the member.
    std::vector<std::string> tips() const { return tipsText_.Get(tips_); }
    std::vector<std::string>* mutable__tips() { return &tips_; }

protected:
    bool MergeField(const WireField& f) override;

private:
    std::string name_;
    std::int32_t itemClass_ = 0;
    std::vector<std::string> tips_;
    LocalizedText nameText_;
    LocalizedTextList tipsText_;
};

// Third level of the item rows: a look-up for ConfItemBase accepts it, but a ConfItemBase row is
// not accepted as ConfEquip.
class ConfEquip : public ConfItemBase {
    ZT_CONF_RECORD(ConfEquip, ConfItemBase)
public:
    std::int32_t equip_type() const { return equipType_; }

protected:
    bool MergeField(const WireField& f) override;

private:
    std::int32_t equipType_ = 0;
};

// Shares just the id base with the item rows, which makes it the row a look-up by item class has
// to leave out.
class ConfSkillRow : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSkillRow, PBIEntitySheet)
public:
    std::int32_t cd() const { return cd_; }

protected:
    bool MergeField(const WireField& f) override;

private:
    std::int32_t cd_ = 0;
};

class TestSettings : public PBEntityXml {
    ZT_CONF_RECORD(TestSettings, PBEntityXml)
public:
    std::int32_t level() const { return level_; }

protected:
    bool MergeField(const WireField& f) override;

private:
    std::int32_t level_ = 0;
};

class OtherSettings : public PBEntityXml {
    ZT_CONF_RECORD(OtherSettings, PBEntityXml)
public:
    const std::string& title() const { return title_; }

protected:
    bool MergeField(const WireField& f) override;

private:
    std::string title_;
};

// Registers the classes above with the record type registry.
void RegisterTestRecords();

}  // namespace zt::testrecords
