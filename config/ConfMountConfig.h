/*
 * Holds the mount collection and its equipment tables as a tree of value records with
 * ConfMountConfig at the root. The root owns five lists, and some of their rows own further lists,
 * so a level's properties are reached by going from root to equipment type to level to property.
 * Wire fields enter through MergeField, readers walk the const accessors, and code that builds or
 * edits rows uses the setters and the mutable_ pointers. Neither setters nor lists check ranges,
 * order or duplicates. Element types are defined before the records that hold them, because the
 * inline members need complete types.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfEquip.h"
#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"
#include "protocol/enums/mount_pet_fashion.pb.h"

// Mount collection and mount equipment records.
namespace zt {

// Nested row (element of field mount_equip of ConfMountEquipGradeItem).
class ConfMountEquipShowItem : public ConfRecord {
    ZT_CONF_RECORD(ConfMountEquipShowItem, ConfRecord)
public:
    // Kept as a plain int32 so that a number outside EMountEquipType stays as it came. Code that
    // switches on equip_type_enum() needs a default branch for the same reason.
    std::int32_t equip_type() const { return equipType_; }
    void set_equip_type(std::int32_t v) { equipType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EMountEquipType equip_type_enum() const { return static_cast<pb::EMountEquipType>(equipType_); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Zero stands both for a row that omits the field and for one that states 0, since there is no
    // has_ accessor to tell them apart. The other numbers in this header follow the same rule.
    std::int32_t equipType_ = 0;
    std::string icon_;
};

// Nested row (element of field equip_grade of ConfMountConfig).
class ConfMountEquipGradeItem : public ConfRecord {
    ZT_CONF_RECORD(ConfMountEquipGradeItem, ConfRecord)
public:
    std::int32_t grade() const { return grade_; }
    void set_grade(std::int32_t v) { grade_ = v; }
    std::int32_t item_class() const { return itemClass_; }
    void set_item_class(std::int32_t v) { itemClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor item_class_enum() const { return static_cast<pb::EItemColor>(itemClass_); }
    // Belongs to a grade row; ConfMountEquipItem has a max_level of its own. Nothing here ties the
    // two together, so a caller that needs both limits has to apply both.
    std::int32_t max_level() const { return maxLevel_; }
    void set_max_level(std::int32_t v) { maxLevel_ = v; }
    // Shares its name with ConfMountConfig::mount_equip() but yields ConfMountEquipShowItem rows,
    // which carry a type and an icon and no level data.
    const std::vector<ConfMountEquipShowItem>& mount_equip() const { return mountEquip_; }
    // Points at the live member, so edits take effect at once. If this grade row sits in
    // equip_grade() and that outer list grows, the row may move and the pointer dangles; finish
    // adding outer rows before keeping pointers into them.
    std::vector<ConfMountEquipShowItem>* mutable_mount_equip() { return &mountEquip_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t grade_ = 0;
    std::int32_t itemClass_ = 0;
    std::int32_t maxLevel_ = 0;
    std::vector<ConfMountEquipShowItem> mountEquip_;
};

// Nested row (element of field equip_rate of ConfMountEquipLevel).
class ConfMountEquipRate : public ConfRecord {
    ZT_CONF_RECORD(ConfMountEquipRate, ConfRecord)
public:
    std::int32_t rate_exp() const { return rateExp_; }
    void set_rate_exp(std::int32_t v) { rateExp_ = v; }
    std::int32_t rate() const { return rate_; }
    void set_rate(std::int32_t v) { rate_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t rateExp_ = 0;
    std::int32_t rate_ = 0;
};

// Nested row (element of field mount_equip_level of ConfMountEquipItem).
class ConfMountEquipLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfMountEquipLevel, ConfRecord)
public:
    std::int32_t equip_level() const { return equipLevel_; }
    void set_equip_level(std::int32_t v) { equipLevel_ = v; }
    std::int32_t player_lv() const { return playerLv_; }
    void set_player_lv(std::int32_t v) { playerLv_ = v; }
    // Raw text as stored: this record neither splits nor validates it, so a reader has to parse it
    // and cope with an empty string when the row states no cost.
    const std::string& prop_cost() const { return propCost_; }
    void set_prop_cost(std::string v) { propCost_ = std::move(v); }
    std::int32_t zhufu_exp() const { return zhufuExp_; }
    void set_zhufu_exp(std::int32_t v) { zhufuExp_ = v; }
    const std::vector<ConfEquipBaseProperty>& property() const { return property_; }
    std::vector<ConfEquipBaseProperty>* mutable_property() { return &property_; }
    // Rows come in stored order, not sorted by rate_exp, so a threshold search that stops at the
    // first match depends on the data. With rate_exp 100 before 50, a scan for the first row at or
    // below 120 stops at 100; with the two swapped it stops at 50.
    const std::vector<ConfMountEquipRate>& equip_rate() const { return equipRate_; }
    std::vector<ConfMountEquipRate>* mutable_equip_rate() { return &equipRate_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t equipLevel_ = 0;
    std::int32_t playerLv_ = 0;
    std::string propCost_;
    std::int32_t zhufuExp_ = 0;
    std::vector<ConfEquipBaseProperty> property_;
    std::vector<ConfMountEquipRate> equipRate_;
};

// Nested row (element of field mount_equip of ConfMountConfig).
class ConfMountEquipItem : public ConfRecord {
    ZT_CONF_RECORD(ConfMountEquipItem, ConfRecord)
public:
    std::int32_t equip_type() const { return equipType_; }
    void set_equip_type(std::int32_t v) { equipType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EMountEquipType equip_type_enum() const { return static_cast<pb::EMountEquipType>(equipType_); }
    std::int32_t unlock_lv() const { return unlockLv_; }
    void set_unlock_lv(std::int32_t v) { unlockLv_ = v; }
    std::int32_t max_level() const { return maxLevel_; }
    void set_max_level(std::int32_t v) { maxLevel_ = v; }
    // The list position need not equal the level. If the first row has equip_level 1, that row is
    // at index 0, so look a level up by comparing equip_level() and allow for no match.
    const std::vector<ConfMountEquipLevel>& mount_equip_level() const { return mountEquipLevel_; }
    std::vector<ConfMountEquipLevel>* mutable_mount_equip_level() { return &mountEquipLevel_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t equipType_ = 0;
    std::int32_t unlockLv_ = 0;
    std::int32_t maxLevel_ = 0;
    std::vector<ConfMountEquipLevel> mountEquipLevel_;
};

// Nested row (element of field equip_rate_grade of ConfMountConfig).
class ConfMountEquipRateGrade : public ConfRecord {
    ZT_CONF_RECORD(ConfMountEquipRateGrade, ConfRecord)
public:
    std::int32_t rate() const { return rate_; }
    void set_rate(std::int32_t v) { rate_ = v; }
    std::int32_t grade() const { return grade_; }
    void set_grade(std::int32_t v) { grade_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t rate_ = 0;
    std::int32_t grade_ = 0;
};

// Nested row (element of field equip_resonance of ConfMountConfig).
class ConfMountEquipResonance : public ConfRecord {
    ZT_CONF_RECORD(ConfMountEquipResonance, ConfRecord)
public:
    std::int32_t equip_level() const { return equipLevel_; }
    void set_equip_level(std::int32_t v) { equipLevel_ = v; }
    // Uses the same element type as the level rows and the mount rows, so one routine over
    // ConfEquipBaseProperty lists can serve all three.
    const std::vector<ConfEquipBaseProperty>& property() const { return property_; }
    std::vector<ConfEquipBaseProperty>* mutable_property() { return &property_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t equipLevel_ = 0;
    std::vector<ConfEquipBaseProperty> property_;
};

// Nested row (element of field mount of ConfMountConfig).
class ConfMountItem : public ConfRecord {
    ZT_CONF_RECORD(ConfMountItem, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    std::int32_t unlock_type() const { return unlockType_; }
    void set_unlock_type(std::int32_t v) { unlockType_ = v; }
    // Stored apart from unlock_type with no check that the two agree, so the string may be empty
    // whatever the type says.
    const std::string& unlock_item() const { return unlockItem_; }
    void set_unlock_item(std::string v) { unlockItem_ = std::move(v); }
    const std::vector<ConfEquipBaseProperty>& property() const { return property_; }
    std::vector<ConfEquipBaseProperty>* mutable_property() { return &property_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::int32_t unlockType_ = 0;
    std::string unlockItem_;
    std::vector<ConfEquipBaseProperty> property_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfMountConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfMountConfig, PBEntityXml)
public:
    const std::vector<ConfMountItem>& mount() const { return mount_; }
    std::vector<ConfMountItem>* mutable_mount() { return &mount_; }
    const std::vector<ConfMountEquipItem>& mount_equip() const { return mountEquip_; }
    std::vector<ConfMountEquipItem>* mutable_mount_equip() { return &mountEquip_; }
    const std::vector<ConfMountEquipResonance>& equip_resonance() const { return equipResonance_; }
    std::vector<ConfMountEquipResonance>* mutable_equip_resonance() { return &equipResonance_; }
    const std::vector<ConfMountEquipRateGrade>& equip_rate_grade() const { return equipRateGrade_; }
    std::vector<ConfMountEquipRateGrade>* mutable_equip_rate_grade() { return &equipRateGrade_; }
    // These rows and those of equip_rate_grade() both carry a grade number. No check here makes
    // the two sets match, so a grade found in one list may be absent from the other.
    const std::vector<ConfMountEquipGradeItem>& equip_grade() const { return equipGrade_; }
    std::vector<ConfMountEquipGradeItem>* mutable_equip_grade() { return &equipGrade_; }
    std::int32_t mount_equip_ruleid() const { return mountEquipRuleID_; }
    void set_mount_equip_ruleid(std::int32_t v) { mountEquipRuleID_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Rows are held by value, so a loop with plain auto copies each row with its nested lists;
    // bind by const reference instead.
    std::vector<ConfMountItem> mount_;
    std::vector<ConfMountEquipItem> mountEquip_;
    std::vector<ConfMountEquipResonance> equipResonance_;
    std::vector<ConfMountEquipRateGrade> equipRateGrade_;
    std::vector<ConfMountEquipGradeItem> equipGrade_;
    std::int32_t mountEquipRuleID_ = 0;
};

}  // namespace zt
