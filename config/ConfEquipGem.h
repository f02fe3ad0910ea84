/*
 * Holds configuration rows as plain in-memory objects, for gems, equipment strengthening, dye
 * colours, outfit slots and wardrobe grades. Every class follows one pattern: setters or
 * MergeField fill the private members, const getters read them, and AppendFields writes them out
 * as text. ConfEquipGem is the root of the gem rows and reaches them through four optional parts,
 * each leading down through vectors to rows of numbers and strings. The strengthening, colour and
 * wardrobe rows are not reachable from it. Rows own their children by value, so copying a parent
 * copies the whole tree below it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"
#include "protocol/enums/mount_pet_fashion.pb.h"

// Gem records; Equipment strengthening, gem and fashion colour records.
namespace zt {

// Nested row, one gem resonance level.
class GemResonant : public ConfRecord {
    // The second argument repeats the direct base named in the class head, so the two have to
    // change together.
    ZT_CONF_RECORD(GemResonant, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    // Stores the number as given; like the other numeric setters here it checks no range, so zero
    // and negative values are kept.
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t gem_num() const { return gemNum_; }
    void set_gem_num(std::int32_t v) { gemNum_ = v; }
    std::int32_t gem_level() const { return gemLevel_; }
    void set_gem_level(std::int32_t v) { gemLevel_ = v; }
    const std::vector<ConfBasicProperty>& attr() const { return attr_; }
    // Points at the member itself and is never null. Adding elements may reallocate the vector,
    // which invalidates references to elements obtained earlier through attr().
    std::vector<ConfBasicProperty>* mutable_attr() { return &attr_; }

protected:
    // Takes one wire field per call, so a row is filled step by step and may be seen half filled
    // between calls.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // A number that was never set reads 0. There is no has_ method for it, so an unset value and a
    // stored 0 look the same.
    std::int32_t level_ = 0;
    std::int32_t gemNum_ = 0;
    std::int32_t gemLevel_ = 0;
    std::vector<ConfBasicProperty> attr_;
};

// Nested row (held by EquipSlot.gem_resonant).
class ConfGemResonant : public ConfRecord {
    ZT_CONF_RECORD(ConfGemResonant, ConfRecord)
public:
    // Returns a reference to the live list, not a copy, so later changes through
    // mutable_resonant() show up in it.
    const std::vector<GemResonant>& resonant() const { return resonant_; }
    std::vector<GemResonant>* mutable_resonant() { return &resonant_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An empty list is the only sign that no levels were given; unlike an optional part, a vector
    // has no separate absent state.
    std::vector<GemResonant> resonant_;
};

// Nested row, one gem hole of an equipment position.
class Slot : public ConfRecord {
    ZT_CONF_RECORD(Slot, ConfRecord)
public:
    // Pairs with gem_hole() in the same row. The two are set independently, and nothing here ties
    // one to the other.
    std::int32_t player_level() const { return playerLevel_; }
    void set_player_level(std::int32_t v) { playerLevel_ = v; }
    std::int32_t gem_hole() const { return gemHole_; }
    void set_gem_hole(std::int32_t v) { gemHole_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t playerLevel_ = 0;
    std::int32_t gemHole_ = 0;
};

// Nested row, the gem holes of one equipment position.
class EquipSlot : public ConfRecord {
    ZT_CONF_RECORD(EquipSlot, ConfRecord)
public:
    // Raw number behind slot_type_enum(). Compare or log this one when a value outside the enum
    // must stay recognisable.
    std::int32_t slot_type() const { return slotType_; }
    void set_slot_type(std::int32_t v) { slotType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipType slot_type_enum() const { return static_cast<pb::EEquipType>(slotType_); }
    std::int32_t gem_type() const { return gemType_; }
    void set_gem_type(std::int32_t v) { gemType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipGemType gem_type_enum() const { return static_cast<pb::EEquipGemType>(gemType_); }
    const std::string& type_name() const { return typeName_; }
    // Takes the string by value and moves it in, so a caller passing a temporary pays for no
    // character copy, while a named string is copied once and left intact.
    void set_type_name(std::string v) { typeName_ = std::move(v); }
    const std::string& gem_type_name() const { return gemTypeName_; }
    void set_gem_type_name(std::string v) { gemTypeName_ = std::move(v); }
    // Insertion order is kept. Holes are not sorted by player_level, so a search has to look at
    // each element or establish the order itself.
    const std::vector<Slot>& slot() const { return slot_; }
    std::vector<Slot>* mutable_slot() { return &slot_; }
    // Null when the row carries none.
    const ConfGemResonant* gem_resonant() const { return gemResonant_ ? &*gemResonant_ : nullptr; }
    // Tests for presence without creating anything, which makes it the right check before deciding
    // whether to call mutable_gem_resonant().
    bool has_gem_resonant() const { return gemResonant_.has_value(); }
    // Creates an empty part on the first call and returns the same object afterwards. The call
    // alone turns has_gem_resonant() from false to true, even if the caller writes nothing, so use
    // gem_resonant() for reading.
    ConfGemResonant* mutable_gem_resonant() {
        if (!gemResonant_) gemResonant_.emplace();
        return &*gemResonant_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Kept as an integer rather than the enum type, so a number that the enum does not know
    // survives unchanged.
    std::int32_t slotType_ = 0;
    std::int32_t gemType_ = 0;
    std::string typeName_;
    std::string gemTypeName_;
    std::vector<Slot> slot_;
    // Tells an absent part from one that is present but empty. The value is stored inline, so
    // ConfGemResonant has to be fully defined above this class.
    std::optional<ConfGemResonant> gemResonant_;
};

// Nested row (held by ConfEquipGem.gem_hole).
class ConfGemHole : public ConfRecord {
    ZT_CONF_RECORD(ConfGemHole, ConfRecord)
public:
    // A plain list, not a map by slot_type: finding one position means scanning, and two rows with
    // the same slot_type would both be kept.
    const std::vector<EquipSlot>& equip_slot() const { return equipSlot_; }
    std::vector<EquipSlot>* mutable_equip_slot() { return &equipSlot_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<EquipSlot> equipSlot_;
};

// Nested row (element of ConfGemType.gem_info).
class ConfGemInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfGemInfo, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    // Only a number is stored, not a link to another row; resolving it is left to the caller. It
    // starts at 0, like level.
    std::int32_t nextleveltplid() const { return nextlevelTplid_; }
    void set_nextleveltplid(std::int32_t v) { nextlevelTplid_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::int32_t nextlevelTplid_ = 0;
};

// Nested row (element of ConfGemInfoList.gem_Type).
class ConfGemType : public ConfRecord {
    ZT_CONF_RECORD(ConfGemType, ConfRecord)
public:
    // The number shared by all rows in gem_info(). ConfGemInfo itself has no type member, so code
    // that passes one of those rows on alone loses this information.
    std::int32_t gem_type() const { return gemType_; }
    void set_gem_type(std::int32_t v) { gemType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipGemType gem_type_enum() const { return static_cast<pb::EEquipGemType>(gemType_); }
    // Levels are reached by position here, not by their level() value: gem_info()[0] is the first
    // row added, whatever level it holds.
    const std::vector<ConfGemInfo>& gem_info() const { return gemInfo_; }
    std::vector<ConfGemInfo>* mutable_gem_info() { return &gemInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t gemType_ = 0;
    std::vector<ConfGemInfo> gemInfo_;
};

// Nested row (held by ConfEquipGem.gem_infoList).
class ConfGemInfoList : public ConfRecord {
    ZT_CONF_RECORD(ConfGemInfoList, ConfRecord)
public:
    // Returns the list of type rows, while ConfGemType::gem_type() returns a number. The number of
    // the first entry is therefore gem_type()[0].gem_type(), valid only when the list is not
    // empty.
    const std::vector<ConfGemType>& gem_type() const { return gemType_; }
    std::vector<ConfGemType>* mutable_gem_type() { return &gemType_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfGemType> gemType_;
};

// Nested row, the opening of one gem level for compounding.
class GemLevel : public ConfRecord {
    ZT_CONF_RECORD(GemLevel, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    // Separate from level(): one row ties a gem level to its opening level, and both are needed to
    // read the row.
    std::int32_t openlevel() const { return openLevel_; }
    void set_openlevel(std::int32_t v) { openLevel_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::int32_t openLevel_ = 0;
};

// Nested row (held by ConfEquipGem.gem_openLv).
class ConfGemOpenLv : public ConfRecord {
    ZT_CONF_RECORD(ConfGemOpenLv, ConfRecord)
public:
    const std::vector<GemLevel>& gemlv() const { return gemLv_; }
    // Edits the list in place. Clearing it leaves an empty ConfGemOpenLv, which the owning entity
    // still reports as present.
    std::vector<GemLevel>* mutable_gemlv() { return &gemLv_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<GemLevel> gemLv_;
};

// Nested row (element of ConfGem_Price.upgrade).
class ConfGem_Price_Item : public ConfRecord {
    ZT_CONF_RECORD(ConfGem_Price_Item, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    // Text, not a number. Callers must parse it before calculating, and must expect an empty
    // string on a row where it was never set.
    const std::string& price() const { return price_; }
    void set_price(std::string v) { price_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::string price_;
};

// Nested row (held by ConfEquipGem.gem_price).
class ConfGem_Price : public ConfRecord {
    ZT_CONF_RECORD(ConfGem_Price, ConfRecord)
public:
    // Price text held apart from the upgrade() rows, so code that needs both has to read both;
    // walking upgrade() alone does not visit this value.
    const std::string& lv1_gem_price() const { return lv1GemPrice_; }
    void set_lv1_gem_price(std::string v) { lv1GemPrice_ = std::move(v); }
    const std::vector<ConfGem_Price_Item>& upgrade() const { return upgrade_; }
    std::vector<ConfGem_Price_Item>* mutable_upgrade() { return &upgrade_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string lv1GemPrice_;
    std::vector<ConfGem_Price_Item> upgrade_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEquipGem : public PBEntityXml {
    // Names PBEntityXml as the base instead of ConfRecord, since this is the top-level entity
    // while the other classes here are rows.
    ZT_CONF_RECORD(ConfEquipGem, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfGemHole* gem_hole() const { return gemHole_ ? &*gemHole_ : nullptr; }
    bool has_gem_hole() const { return gemHole_.has_value(); }
    // Allows a tree to be built from the top:
    // mutable_gem_hole()->mutable_equip_slot()->emplace_back() works on a new entity because the
    // missing part is created first.
    ConfGemHole* mutable_gem_hole() {
        if (!gemHole_) gemHole_.emplace();
        return &*gemHole_;
    }
    // Null when the row carries none.
    const ConfGemOpenLv* gem_openlv() const { return gemOpenLv_ ? &*gemOpenLv_ : nullptr; }
    // Stays true for a part whose gemlv() list is empty, so it answers whether the part exists and
    // not whether it has rows.
    bool has_gem_openlv() const { return gemOpenLv_.has_value(); }
    ConfGemOpenLv* mutable_gem_openlv() {
        if (!gemOpenLv_) gemOpenLv_.emplace();
        return &*gemOpenLv_;
    }
    // Null when the row carries none.
    const ConfGemInfoList* gem_infolist() const { return gemInfoList_ ? &*gemInfoList_ : nullptr; }
    bool has_gem_infolist() const { return gemInfoList_.has_value(); }
    // On a new entity gem_infolist() is null; after one call here it is non-null and its
    // gem_type() list has size 0.
    ConfGemInfoList* mutable_gem_infolist() {
        if (!gemInfoList_) gemInfoList_.emplace();
        return &*gemInfoList_;
    }
    // Null when the row carries none.
    const ConfGem_Price* gem_price() const { return gemPrice_ ? &*gemPrice_ : nullptr; }
    bool has_gem_price() const { return gemPrice_.has_value(); }
    // None of the accessors removes the part again, so once created it stays until the entity is
    // assigned over or destroyed. The returned pointer must not outlive the entity.
    ConfGem_Price* mutable_gem_price() {
        if (!gemPrice_) gemPrice_.emplace();
        return &*gemPrice_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The four parts are independent: any combination may be present, so each needs its own null
    // check before use.
    std::optional<ConfGemHole> gemHole_;
    std::optional<ConfGemOpenLv> gemOpenLv_;
    std::optional<ConfGemInfoList> gemInfoList_;
    std::optional<ConfGem_Price> gemPrice_;
};

// Nested row, one player level band.
class ConfStrengthenRuleInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfStrengthenRuleInfo, ConfRecord)
public:
    std::int32_t player_level_min() const { return playerLevelMin_; }
    // Stored without comparison to player_level_max, so the two bounds can be set in either order.
    // Code that needs min not above max has to check it.
    void set_player_level_min(std::int32_t v) { playerLevelMin_ = v; }
    std::int32_t player_level_max() const { return playerLevelMax_; }
    void set_player_level_max(std::int32_t v) { playerLevelMax_ = v; }
    std::int32_t strengthen_level_max() const { return strengthenLevelMax_; }
    void set_strengthen_level_max(std::int32_t v) { strengthenLevelMax_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // A default row has both bounds and the cap at 0.
    std::int32_t playerLevelMin_ = 0;
    std::int32_t playerLevelMax_ = 0;
    std::int32_t strengthenLevelMax_ = 0;
};

// Nested row, the strengthening cap by player level.
class ConfStrengthenLevelRule : public ConfRecord {
    ZT_CONF_RECORD(ConfStrengthenLevelRule, ConfRecord)
public:
    // Bands stay in the order they were added. The class neither sorts them nor looks for gaps or
    // overlaps, so which band wins for a level depends on how the reader searches.
    const std::vector<ConfStrengthenRuleInfo>& level_rule() const { return levelRule_; }
    std::vector<ConfStrengthenRuleInfo>* mutable_level_rule() { return &levelRule_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfStrengthenRuleInfo> levelRule_;
};

// Nested row, one possible outcome of a strengthening.
class ConfStrengthenInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfStrengthenInfo, ConfRecord)
public:
    std::int32_t addtion_ratio() const { return addtionRatio_; }
    void set_addtion_ratio(std::int32_t v) { addtionRatio_ = v; }
    // A whole number whose scale is not fixed by this type. Nothing makes the values in one rule()
    // list add up to a given total, so a draw should not assume one.
    std::int32_t probability() const { return probability_; }
    void set_probability(std::int32_t v) { probability_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t addtionRatio_ = 0;
    std::int32_t probability_ = 0;
};

// Nested row, one strengthening level.
class ConfStrengthenLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfStrengthenLevel, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    // One undivided string; the row does not split or check it. Splitting it into single costs is
    // the caller's work.
    const std::string& consume_list() const { return consumeList_; }
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }
    // The alternative outcomes of this level. The list may be empty, which a caller picking one
    // has to handle first.
    const std::vector<ConfStrengthenInfo>& rule() const { return rule_; }
    std::vector<ConfStrengthenInfo>* mutable_rule() { return &rule_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::string consumeList_;
    std::vector<ConfStrengthenInfo> rule_;
};

// Nested row, one colour of the random dye.
class ConfRandomColor : public ConfRecord {
    ZT_CONF_RECORD(ConfRandomColor, ConfRecord)
public:
    // The row's sole value. Unlike ConfSpecialColor, a random colour carries no consume_list of
    // its own.
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
};

// Nested row, one special dye colour.
class ConfSpecialColor : public ConfRecord {
    ZT_CONF_RECORD(ConfSpecialColor, ConfRecord)
public:
    // Identifies the colour within its list, but uniqueness is not enforced here.
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& consume_list() const { return consumeList_; }
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string consumeList_;
};

// Nested row, the cost of one fashion outfit slot.
class ConfSlnConsume : public ConfRecord {
    ZT_CONF_RECORD(ConfSlnConsume, ConfRecord)
public:
    // Raw number behind sln_enum(); it is kept even when the enum has no member for it.
    std::int32_t sln() const { return sln_; }
    void set_sln(std::int32_t v) { sln_ = v; }
    // Typed view; the stored number may name no member.
    pb::EFashionSolutionID sln_enum() const { return static_cast<pb::EFashionSolutionID>(sln_); }
    const std::string& consume_list() const { return consumeList_; }
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t sln_ = 0;
    std::string consumeList_;
};

// Nested row, one wardrobe grade.
class ConfWardrobeGradeInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfWardrobeGradeInfo, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    const std::string& consume_list() const { return consumeList_; }
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }
    // Uses the same element type as GemResonant::attr(), so a change to ConfBasicProperty affects
    // gem resonance and wardrobe grades alike.
    const std::vector<ConfBasicProperty>& property() const { return property_; }
    std::vector<ConfBasicProperty>* mutable_property() { return &property_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::string consumeList_;
    std::vector<ConfBasicProperty> property_;
};

// Nested row, the wardrobe grades.
class ConfWardrobeGrade : public ConfRecord {
    ZT_CONF_RECORD(ConfWardrobeGrade, ConfRecord)
public:
    // Position in this list is not the grade: match on level() instead of using a level as the
    // index.
    const std::vector<ConfWardrobeGradeInfo>& wardrobe_level() const { return wardrobeLevel_; }
    std::vector<ConfWardrobeGradeInfo>* mutable_wardrobe_level() { return &wardrobeLevel_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfWardrobeGradeInfo> wardrobeLevel_;
};

}  // namespace zt
