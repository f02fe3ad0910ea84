/*
 * Defines the in-memory form of the shared pet settings: one ConfPetCommon group that owns seven
 * lists of nested rows, plus a few records that stand alone. The base classes drive reading and
 * printing through the protected MergeField and AppendFields overrides, and other code uses the
 * getters, setters and mutable list pointers. Children are held by value, so the group owns
 * everything beneath it and references obtained from a getter last only as long as the group and
 * its vectors stay unchanged. Element types are declared before the records that hold them, an
 * order the by-value vectors rely on.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "protocol/enums/condition.pb.h"

// Pet common settings records.
namespace zt {

// Nested row (element of dan of ConfPetCommonDuan).
class ConfPetDuanDan : public ConfRecord {
    // The base named here has to match the class head, because the overrides in the .cpp file hand
    // unknown fields and the first part of the output to Super.
    ZT_CONF_RECORD(ConfPetDuanDan, ConfRecord)
public:
    // A plain integer with no typed view. ConfPetDuanDanDesc has a type() as well, but nothing in
    // these classes links or checks the two.
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t up_ratio() const { return upRatio_; }
    // Stored exactly as given, with no scaling or clamping, so the unit is a matter between the
    // data and the code that reads it.
    void set_up_ratio(std::int32_t v) { upRatio_ = v; }
    // Returns a reference into the row. Copy the string if it must survive a later set_consume()
    // or the destruction of the row.
    const std::string& consume() const { return consume_; }
    // The by-value parameter is moved into place, which saves a copy when the caller passes a
    // temporary.
    void set_consume(std::string v) { consume_ = std::move(v); }
    std::int32_t up_lv() const { return upLv_; }
    void set_up_lv(std::int32_t v) { upLv_ = v; }
    std::int32_t down_lv() const { return downLv_; }
    // Independent of set_up_lv(): neither setter looks at the other value, so callers keep the
    // pair consistent themselves.
    void set_down_lv(std::int32_t v) { downLv_ = v; }
    const std::string& down_drop() const { return downDrop_; }
    void set_down_drop(std::string v) { downDrop_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t upRatio_ = 0;
    std::string consume_;
    std::int32_t upLv_ = 0;
    std::int32_t downLv_ = 0;
    // Empty by default, which is also how a row without tag 6 looks. There is no separate presence
    // flag.
    std::string downDrop_;
};

// Nested row (element of duan of ConfPetCommon).
class ConfPetCommonDuan : public ConfRecord {
    ZT_CONF_RECORD(ConfPetCommonDuan, ConfRecord)
public:
    std::int32_t duan_lv() const { return duanLv_; }
    void set_duan_lv(std::int32_t v) { duanLv_ = v; }
    // Single precision. Compare with a tolerance rather than ==, since a value such as 0.1 is not
    // represented exactly.
    float coefficient() const { return coefficient_; }
    void set_coefficient(float v) { coefficient_ = v; }
    const std::string& show_value() const { return showValue_; }
    void set_show_value(std::string v) { showValue_ = std::move(v); }
    const std::vector<ConfPetDuanDan>& dan() const { return dan_; }
    // Growing this list may move its elements, so references to earlier ConfPetDuanDan entries
    // must not be kept across an insertion.
    std::vector<ConfPetDuanDan>* mutable_dan() { return &dan_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The level is data inside the row. The position in ConfPetCommon's duan list is not checked
    // against it, so search by duan_lv() instead of assuming that index and level agree.
    std::int32_t duanLv_ = 0;
    // A row that omits tag 2 has a coefficient of 0, not 1, so using it as a multiplier would wipe
    // out the product.
    float coefficient_ = 0;
    // Separate text, not derived from coefficient_. Changing one leaves the other as it was.
    std::string showValue_;
    std::vector<ConfPetDuanDan> dan_;
};

// Nested row (element of swallow of ConfPetCommon).
class ConfPetCommonSwallowItem : public ConfRecord {
    ZT_CONF_RECORD(ConfPetCommonSwallowItem, ConfRecord)
public:
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }
    std::int32_t obtain_exp() const { return obtainExp_; }
    void set_obtain_exp(std::int32_t v) { obtainExp_ = v; }
    // Returned as stored. The class does not say whether 1 means one percent or certainty, so
    // check the consumer before changing the data.
    float crit_rate() const { return critRate_; }
    void set_crit_rate(float v) { critRate_ = v; }
    const std::string& describe() const { return describe_; }
    void set_describe(std::string v) { describe_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string consume_;
    // Stays 0 when tag 2 is absent, which callers see as an item that gives nothing.
    std::int32_t obtainExp_ = 0;
    float critRate_ = 0;
    std::string describe_;
};

// Nested row (element of duan_dan_desc of ConfPetCommon).
class ConfPetDuanDanDesc : public ConfRecord {
    ZT_CONF_RECORD(ConfPetDuanDanDesc, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    const std::string& desc() const { return desc_; }
    void set_desc(std::string v) { desc_ = std::move(v); }
    // False both when the field is absent and when it was written as false.
    bool use_down_lv() const { return useDownLv_; }
    void set_use_down_lv(bool v) { useDownLv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Rows are not keyed or made unique by this value, so the list in ConfPetCommon can hold two
    // entries with the same type.
    std::int32_t type_ = 0;
    std::string desc_;
    bool useDownLv_ = false;
};

// Nested row (element of feed of ConfPetCommon).
class ConfPetEnergyItem : public ConfRecord {
    // Similar in layout to ConfPetExpItem and ConfPetCommonSwallowItem but a separate type, so a
    // feed row cannot be put into the exp or swallow list by mistake.
    ZT_CONF_RECORD(ConfPetEnergyItem, ConfRecord)
public:
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }
    std::int32_t obtain_energy() const { return obtainEnergy_; }
    void set_obtain_energy(std::int32_t v) { obtainEnergy_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string consume_;
    // Not compared with ConfPetCommon's max_energy(). Any cap has to be applied where the energy
    // is granted.
    std::int32_t obtainEnergy_ = 0;
};

// Nested row (element of exp of ConfPetCommon).
class ConfPetExpItem : public ConfRecord {
    ZT_CONF_RECORD(ConfPetExpItem, ConfRecord)
public:
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The row consists of this string alone, so the amount gained is not part of this record.
    std::string consume_;
};

// Nested row (element of show_property of ConfPetCommon).
class ConfPetShowProperty : public ConfRecord {
    ZT_CONF_RECORD(ConfPetShowProperty, ConfRecord)
public:
    // An ordinary string field, not a map key: show_property is a vector, so duplicates are kept
    // and lookup means a linear search.
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::string& value() const { return value_; }
    void set_value(std::string v) { value_ = std::move(v); }
    const std::string& tip() const { return tip_; }
    void set_tip(std::string v) { tip_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string key_;
    // Text rather than a number, so arithmetic on it needs a conversion that can fail on
    // unexpected content.
    std::string value_;
    std::string tip_;
};

// Nested row (element of skin_condtion_icon of ConfPetCommon); no feature reads it.
class ConfPetSkinCondtion : public ConfRecord {
    ZT_CONF_RECORD(ConfPetSkinCondtion, ConfRecord)
public:
    std::int32_t condtion_type() const { return condtionType_; }
    // Accepts any integer. Code that switches on condtion_type_enum() needs a default branch for
    // numbers outside ECondType.
    void set_condtion_type(std::int32_t v) { condtionType_ = v; }
    // Typed view; the stored number may name no member.
    pb::ECondType condtion_type_enum() const { return static_cast<pb::ECondType>(condtionType_); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The integer is the stored truth and the enum view is computed from it, so an unknown number
    // is kept rather than lost.
    std::int32_t condtionType_ = 0;
    std::string icon_;
};

// XML group entity (base PBEntityXml, tag 1 name in the base). Tag 11 is not used.
class ConfPetCommon : public PBEntityXml {
    // Unlike the rows above, this record derives from PBEntityXml, which handles the inherited
    // name in both reading and printing.
    ZT_CONF_RECORD(ConfPetCommon, PBEntityXml)
public:
    std::int32_t max_duan_lv() const { return maxDuanLv_; }
    // Does not touch the duan list. Raising the maximum without adding matching rows leaves levels
    // that have no entry.
    void set_max_duan_lv(std::int32_t v) { maxDuanLv_ = v; }
    const std::string& rename_consume() const { return renameConsume_; }
    void set_rename_consume(std::string v) { renameConsume_ = std::move(v); }
    std::int32_t max_energy() const { return maxEnergy_; }
    void set_max_energy(std::int32_t v) { maxEnergy_ = v; }
    std::int32_t die_consume_energy() const { return dieConsumeEnergy_; }
    // Stored without comparison to max_energy(), so a cost larger than the maximum is
    // representable and the consumer has to cope with it.
    void set_die_consume_energy(std::int32_t v) { dieConsumeEnergy_ = v; }
    std::int32_t die_rest_sec() const { return dieRestSec_; }
    void set_die_rest_sec(std::int32_t v) { dieRestSec_ = v; }
    std::int32_t die_add_hp_percent() const { return dieAddHpPercent_; }
    // Takes any int: the class does not limit it to 0 to 100.
    void set_die_add_hp_percent(std::int32_t v) { dieAddHpPercent_ = v; }
    std::int32_t max_swallow_count() const { return maxSwallowCount_; }
    void set_max_swallow_count(std::int32_t v) { maxSwallowCount_ = v; }
    const std::vector<ConfPetEnergyItem>& feed() const { return feed_; }
    // Never null, even when the list is empty. The same holds for the six other mutable list
    // accessors, so callers can append directly.
    std::vector<ConfPetEnergyItem>* mutable_feed() { return &feed_; }
    const std::vector<ConfPetExpItem>& exp() const { return exp_; }
    std::vector<ConfPetExpItem>* mutable_exp() { return &exp_; }
    const std::vector<ConfPetCommonSwallowItem>& swallow() const { return swallow_; }
    std::vector<ConfPetCommonSwallowItem>* mutable_swallow() { return &swallow_; }
    const std::vector<ConfPetDuanDanDesc>& duan_dan_desc() const { return duanDanDesc_; }
    std::vector<ConfPetDuanDanDesc>* mutable_duan_dan_desc() { return &duanDanDesc_; }
    // Stored in vector order. Neither this getter nor the mutable one sorts by duan_lv().
    const std::vector<ConfPetCommonDuan>& duan() const { return duan_; }
    std::vector<ConfPetCommonDuan>* mutable_duan() { return &duan_; }
    const std::vector<ConfPetSkinCondtion>& skin_condtion_icon() const { return skinCondtionIcon_; }
    std::vector<ConfPetSkinCondtion>* mutable_skin_condtion_icon() { return &skinCondtionIcon_; }
    const std::vector<ConfPetShowProperty>& show_property() const { return showProperty_; }
    std::vector<ConfPetShowProperty>* mutable_show_property() { return &showProperty_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // These integers start at 0, so a group built by hand instead of read from data has zero
    // limits until they are set.
    std::int32_t maxDuanLv_ = 0;
    std::string renameConsume_;
    std::int32_t maxEnergy_ = 0;
    std::int32_t dieConsumeEnergy_ = 0;
    std::int32_t dieRestSec_ = 0;
    std::int32_t dieAddHpPercent_ = 0;
    std::int32_t maxSwallowCount_ = 0;
    // From here on the members are the seven lists, in the order of their tags. Destroying the
    // group destroys all their rows.
    std::vector<ConfPetEnergyItem> feed_;
    std::vector<ConfPetExpItem> exp_;
    std::vector<ConfPetCommonSwallowItem> swallow_;
    std::vector<ConfPetDuanDanDesc> duanDanDesc_;
    std::vector<ConfPetCommonDuan> duan_;
    std::vector<ConfPetSkinCondtion> skinCondtionIcon_;
    std::vector<ConfPetShowProperty> showProperty_;
};

// Nested row, held by no field; no feature reads it.
class ConfPetBase : public ConfRecord {
    ZT_CONF_RECORD(ConfPetBase, ConfRecord)
public:
    std::int32_t max_lv() const { return maxLv_; }
    void set_max_lv(std::int32_t v) { maxLv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Separate from the limits in ConfPetCommon: neither record reads or updates the other.
    std::int32_t maxLv_ = 0;
};

// Nested row (element of appearance of ConfPetCommonAppearanceAll); no feature reads it.
class ConfPetCommonAppearance : public ConfRecord {
    ZT_CONF_RECORD(ConfPetCommonAppearance, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    // Uniqueness is not enforced. The enclosing list is a plain vector and would hold two rows
    // with the same id.
    void set_id(std::int32_t v) { id_ = v; }
    std::int32_t expiration() const { return expiration_; }
    void set_expiration(std::int32_t v) { expiration_ = v; }
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& unlock_cond_all() const { return unlockCondAll_; }
    void set_unlock_cond_all(std::string v) { unlockCondAll_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    // Only the number is kept, with no unit or reference time, and 0 is also what a row without
    // tag 2 shows.
    std::int32_t expiration_ = 0;
    std::string des_;
    // One unparsed string in spite of the plural sense of its name. Splitting it into conditions
    // is left to the reader.
    std::string unlockCondAll_;
};

// Nested row, held by no field; no feature reads it.
class ConfPetCommonAppearanceAll : public ConfRecord {
    ZT_CONF_RECORD(ConfPetCommonAppearanceAll, ConfRecord)
public:
    const std::vector<ConfPetCommonAppearance>& appearance() const { return appearance_; }
    std::vector<ConfPetCommonAppearance>* mutable_appearance() { return &appearance_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Holds full copies of the rows, so editing an appearance taken out by value does not change
    // the list. Go through mutable_appearance() for that.
    std::vector<ConfPetCommonAppearance> appearance_;
};

}  // namespace zt
