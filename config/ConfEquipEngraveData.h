/*
 * Models equipment configuration as in-memory trees: each root is a PBEntityXml record, and its
 * lists and optional members own the nested ConfRecord rows by value. Decoded data enters through
 * the protected MergeField overrides, which take one wire field at a time, while AppendFields adds
 * to an output string. Other code reads through const accessors and edits through setters or
 * mutable_ pointers, none of which checks ranges, ordering or duplicate keys. Enum-like values are
 * stored as plain integers, so a number the protobuf enum lacks is still kept. Nested types are
 * declared ahead of the records that hold them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfEquipGem.h"
#include "config/ConfExpAdd.h"
#include "config/RecordBases.h"
#include "protocol/enums/growth.pb.h"
#include "protocol/enums/item.pb.h"

// Equipment engraving, promotion, strengthening and suit-effect records.
namespace zt {

// Nested row (element of ConfEquipEngraveInfo.resonate).
class ConfEngraveResonate : public ConfRecord {
    // Pairs one count with a list of properties. The accessors neither sort these rows nor reject
    // a repeated count, so a reader must not assume ascending order.
    ZT_CONF_RECORD(ConfEngraveResonate, ConfRecord)
public:
    std::int32_t count() const { return count_; }
    void set_count(std::int32_t v) { count_ = v; }
    const std::vector<ConfBasicProperty>& property() const { return property_; }
    // Points at the member itself, so edits take effect at once. The pointer is good only while
    // this row stays in place: if the row is an element of a vector, growing that vector can move
    // it and leave the pointer dangling.
    std::vector<ConfBasicProperty>* mutable_property() { return &property_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Zero is the starting value as well as a possible stored one, and there is no has_ accessor
    // for it, so a reader cannot tell an absent count from an explicit 0.
    std::int32_t count_ = 0;
    std::vector<ConfBasicProperty> property_;
};

// Nested row (element of ConfEquipEngraveData.equip_engrave_info); the first entry of the slot type applies.
class ConfEquipEngraveInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipEngraveInfo, ConfRecord)
public:
    std::int32_t equip_type() const { return equipType_; }
    // Accepts any int32 without testing it against pb::EEquipType, so code that switches on
    // equip_type_enum() needs a default branch.
    void set_equip_type(std::int32_t v) { equipType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipType equip_type_enum() const { return static_cast<pb::EEquipType>(equipType_); }
    std::int32_t open_lev() const { return openLev_; }
    void set_open_lev(std::int32_t v) { openLev_ = v; }
    std::int32_t prop_lib_id() const { return propLibId_; }
    void set_prop_lib_id(std::int32_t v) { propLibId_ = v; }
    std::int32_t engrave_max_count() const { return engraveMaxCount_; }
    void set_engrave_max_count(std::int32_t v) { engraveMaxCount_ = v; }
    const std::string& consume_info() const { return consumeInfo_; }
    // Taken by value and then moved: a named string is copied once and stays intact for the
    // caller, while a temporary is moved all the way in. The text is stored as given, without
    // parsing.
    void set_consume_info(std::string v) { consumeInfo_ = std::move(v); }
    std::int32_t resonate_type() const { return resonateType_; }
    void set_resonate_type(std::int32_t v) { resonateType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEightDiagrams resonate_type_enum() const { return static_cast<pb::EEightDiagrams>(resonateType_); }
    // Lists nest two deep here. Three resonate entries with two properties each mean six
    // ConfBasicProperty objects owned by one slot row, all copied when the row is copied.
    const std::vector<ConfEngraveResonate>& resonate() const { return resonate_; }
    std::vector<ConfEngraveResonate>* mutable_resonate() { return &resonate_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t equipType_ = 0;
    std::int32_t openLev_ = 0;
    std::int32_t propLibId_ = 0;
    std::int32_t engraveMaxCount_ = 0;
    std::string consumeInfo_;
    std::int32_t resonateType_ = 0;
    std::vector<ConfEngraveResonate> resonate_;
};

// Nested row (element of ConfEquipEngraveData.engrave_resonate_info); the first entry of the kind applies.
class ConfEquipEngraveResonateInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipEngraveResonateInfo, ConfRecord)
public:
    // Shares its number space with ConfEquipEngraveInfo::resonate_type, since both are cast to
    // pb::EEightDiagrams. Equal numbers are what lead from a slot row to its icon and name.
    std::int32_t resonate_type() const { return resonateType_; }
    void set_resonate_type(std::int32_t v) { resonateType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEightDiagrams resonate_type_enum() const { return static_cast<pb::EEightDiagrams>(resonateType_); }
    const std::string& resonate_icon() const { return resonateIcon_; }
    void set_resonate_icon(std::string v) { resonateIcon_ = std::move(v); }
    const std::string& resonate_name() const { return resonateName_; }
    void set_resonate_name(std::string v) { resonateName_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t resonateType_ = 0;
    std::string resonateIcon_;
    std::string resonateName_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEquipEngraveData : public PBEntityXml {
    ZT_CONF_RECORD(ConfEquipEngraveData, PBEntityXml)
public:
    // Nothing in the accessors ties this list to engrave_resonate_info, so a slot row may carry a
    // resonate_type that has no entry there, and a search has to allow for a miss.
    const std::vector<ConfEquipEngraveInfo>& equip_engrave_info() const { return equipEngraveInfo_; }
    std::vector<ConfEquipEngraveInfo>* mutable_equip_engrave_info() { return &equipEngraveInfo_; }
    const std::vector<ConfEquipEngraveResonateInfo>& engrave_resonate_info() const { return engraveResonateInfo_; }
    std::vector<ConfEquipEngraveResonateInfo>* mutable_engrave_resonate_info() { return &engraveResonateInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfEquipEngraveInfo> equipEngraveInfo_;
    std::vector<ConfEquipEngraveResonateInfo> engraveResonateInfo_;
};

// Nested row (element of ConfEquipPromoteInfo.equip_refine); the first entry of the slot type applies.
class ConfEquipRefine : public ConfRecord {
    // Has a slot type key like ConfEquipEngraveInfo, but sits inside a promote row, so the same
    // equip_type can recur under different level bands and colours with another prop_lib_id and
    // cost.
    ZT_CONF_RECORD(ConfEquipRefine, ConfRecord)
public:
    std::int32_t equip_type() const { return equipType_; }
    void set_equip_type(std::int32_t v) { equipType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipType equip_type_enum() const { return static_cast<pb::EEquipType>(equipType_); }
    std::int32_t prop_lib_id() const { return propLibId_; }
    void set_prop_lib_id(std::int32_t v) { propLibId_ = v; }
    const std::string& consume_info() const { return consumeInfo_; }
    void set_consume_info(std::string v) { consumeInfo_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t equipType_ = 0;
    std::int32_t propLibId_ = 0;
    std::string consumeInfo_;
};

// Nested row (element of ConfEquipStamp.addition_props_info and multi_props_info).
class ConfEquipnStampInfo : public ConfRecord {
    // One type serves two lists of ConfEquipStamp, and a row has no mark of which list it belongs
    // to. Only the accessor used to reach it tells them apart.
    ZT_CONF_RECORD(ConfEquipnStampInfo, ConfRecord)
public:
    std::int32_t prop_count() const { return propCount_; }
    void set_prop_count(std::int32_t v) { propCount_ = v; }
    // Returned exactly as stored, with no scaling or cap.
    std::int32_t prop_rate() const { return propRate_; }
    void set_prop_rate(std::int32_t v) { propRate_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t propCount_ = 0;
    std::int32_t propRate_ = 0;
};

// Nested row (held by ConfEquipPromoteInfo.equip_stamp). Tag 4 carries no field.
class ConfEquipStamp : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipStamp, ConfRecord)
public:
    // Independent of consume_info, with no fallback between the two: if this string is empty the
    // accessor returns it empty and does not substitute the other.
    const std::string& first_consume_info() const { return firstConsumeInfo_; }
    void set_first_consume_info(std::string v) { firstConsumeInfo_ = std::move(v); }
    const std::string& consume_info() const { return consumeInfo_; }
    void set_consume_info(std::string v) { consumeInfo_ = std::move(v); }
    const std::vector<ConfEquipnStampInfo>& addition_props_info() const { return additionPropsInfo_; }
    std::vector<ConfEquipnStampInfo>* mutable_addition_props_info() { return &additionPropsInfo_; }
    const std::vector<ConfEquipnStampInfo>& multi_props_info() const { return multiPropsInfo_; }
    std::vector<ConfEquipnStampInfo>* mutable_multi_props_info() { return &multiPropsInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string firstConsumeInfo_;
    std::string consumeInfo_;
    std::vector<ConfEquipnStampInfo> additionPropsInfo_;
    std::vector<ConfEquipnStampInfo> multiPropsInfo_;
};

// Nested row (element of ConfEquipPromoteData.promote_info). A piece of equipment uses the first entry whose band holds its level (equip_lv_min ≤ level ≤ equip_lv_max, both inclusive) and whose equip_color is its quality.
class ConfEquipPromoteInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipPromoteInfo, ConfRecord)
public:
    std::int32_t equip_lv_min() const { return equipLvMin_; }
    void set_equip_lv_min(std::int32_t v) { equipLvMin_ = v; }
    std::int32_t equip_color() const { return equipColor_; }
    void set_equip_color(std::int32_t v) { equipColor_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor equip_color_enum() const { return static_cast<pb::EItemColor>(equipColor_); }
    // Null when the row carries none.
    const ConfEquipStamp* equip_stamp() const { return equipStamp_ ? &*equipStamp_ : nullptr; }
    // Stays false on a new row until a stamp is created. Test this, or the pointer from
    // equip_stamp(), before reading stamp data.
    bool has_equip_stamp() const { return equipStamp_.has_value(); }
    // Creates a default stamp on first use, so calling it just to look changes has_equip_stamp()
    // from false to true. Later calls return the same object with its contents kept. Code that
    // only reads should use equip_stamp().
    ConfEquipStamp* mutable_equip_stamp() {
        if (!equipStamp_) equipStamp_.emplace();
        return &*equipStamp_;
    }
    const std::vector<ConfEquipRefine>& equip_refine() const { return equipRefine_; }
    std::vector<ConfEquipRefine>* mutable_equip_refine() { return &equipRefine_; }
    std::int32_t equip_lv_max() const { return equipLvMax_; }
    // Does not compare the value with equip_lv_min. A row with minimum 60 and maximum 40 is
    // accepted although no level satisfies both bounds, and a new row starts at 0 for both, a band
    // that holds level 0 alone.
    void set_equip_lv_max(std::int32_t v) { equipLvMax_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t equipLvMin_ = 0;
    std::int32_t equipColor_ = 0;
    // The optional keeps the stamp inside the row itself, so ConfEquipStamp must be a complete
    // type at this point. Pointers to the stamp stop being valid when the row is relocated, for
    // example while promote_info grows.
    std::optional<ConfEquipStamp> equipStamp_;
    std::vector<ConfEquipRefine> equipRefine_;
    std::int32_t equipLvMax_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEquipPromoteData : public PBEntityXml {
    ZT_CONF_RECORD(ConfEquipPromoteData, PBEntityXml)
public:
    const std::vector<ConfEquipPromoteInfo>& promote_info() const { return promoteInfo_; }
    std::vector<ConfEquipPromoteInfo>* mutable_promote_info() { return &promoteInfo_; }
    // Belongs to the entity rather than to a promote row, so it does not vary with level band or
    // colour.
    std::int32_t multi_val() const { return multiVal_; }
    void set_multi_val(std::int32_t v) { multiVal_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfEquipPromoteInfo> promoteInfo_;
    std::int32_t multiVal_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEquipStrengthen : public PBEntityXml {
    ZT_CONF_RECORD(ConfEquipStrengthen, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfStrengthenLevelRule* level_rules() const { return levelRules_ ? &*levelRules_ : nullptr; }
    bool has_level_rules() const { return levelRules_.has_value(); }
    // Follows the same create-on-demand rule as mutable_equip_stamp(): after the first call
    // has_level_rules() is true even if no rule has been added, so presence alone does not prove
    // that rules exist.
    ConfStrengthenLevelRule* mutable_level_rules() {
        if (!levelRules_) levelRules_.emplace();
        return &*levelRules_;
    }
    // The element type, like ConfStrengthenLevelRule above, has its MergeField and AppendFields in
    // ConfEquipGem.cpp, so changing a tag there changes how this entity loads.
    const std::vector<ConfStrengthenLevel>& strengthen() const { return strengthen_; }
    std::vector<ConfStrengthenLevel>* mutable_strengthen() { return &strengthen_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfStrengthenLevelRule> levelRules_;
    std::vector<ConfStrengthenLevel> strengthen_;
};

// Nested row (element of ConfEquipSuitLevelEffectItem.rank_effect).
class ConfEquipSuitRankEffectItem : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipSuitRankEffectItem, ConfRecord)
public:
    std::int32_t rank() const { return rank_; }
    void set_rank(std::int32_t v) { rank_ = v; }
    std::int32_t fx() const { return fx_; }
    void set_fx(std::int32_t v) { fx_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t rank_ = 0;
    std::int32_t fx_ = 0;
};

// Nested row (element of ConfEquipSuitEffectItem.level_effect).
class ConfEquipSuitLevelEffectItem : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipSuitLevelEffectItem, ConfRecord)
public:
    // Held beside the rank list as a plain number. Two rows with the same level are not merged by
    // these accessors, so a search has to settle which one counts.
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    const std::vector<ConfEquipSuitRankEffectItem>& rank_effect() const { return rankEffect_; }
    std::vector<ConfEquipSuitRankEffectItem>* mutable_rank_effect() { return &rankEffect_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::vector<ConfEquipSuitRankEffectItem> rankEffect_;
};

// Nested row (element of ConfEquipSuitEffectConfig.equip_suit_effect).
class ConfEquipSuitEffectItem : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipSuitEffectItem, ConfRecord)
public:
    std::uint8_t occupation() const { return occupation_; }
    // The parameter is one byte wide, so the range is 0 to 255. A wider integer is reduced modulo
    // 256 on the way in: passing 300 stores 44.
    void set_occupation(std::uint8_t v) { occupation_ = v; }
    const std::vector<ConfEquipSuitLevelEffectItem>& level_effect() const { return levelEffect_; }
    std::vector<ConfEquipSuitLevelEffectItem>* mutable_level_effect() { return &levelEffect_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::uint8_t occupation_ = 0;
    std::vector<ConfEquipSuitLevelEffectItem> levelEffect_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEquipSuitEffectConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfEquipSuitEffectConfig, PBEntityXml)
public:
    // Top of a three-step tree with no lookup helper. To reach the fx for occupation 2, level 60
    // and rank 3, a caller scans this list for the occupation, then its level_effect for the
    // level, then that row's rank_effect for the rank, and handles a miss at each step.
    const std::vector<ConfEquipSuitEffectItem>& equip_suit_effect() const { return equipSuitEffect_; }
    std::vector<ConfEquipSuitEffectItem>* mutable_equip_suit_effect() { return &equipSuitEffect_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfEquipSuitEffectItem> equipSuitEffect_;
};

}  // namespace zt
