/*
 * Holds the in-memory form of pet rows and their nested advancement rows, with a getter and a way
 * to modify each field. Scalars and strings have setters, while lists and the optional message are
 * changed in place through mutable pointers. Every record owns its children by value, so copying a
 * ConfPet copies the whole tree beneath it. The protected MergeField and AppendFields overrides
 * are the hooks through which the base classes fill a record from wire fields and turn it into
 * text. Absent scalar fields keep the defaults set here, which getters do not distinguish from
 * stored values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "config/RecordBases.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/item.pb.h"

// Pet and advancement records.
namespace zt {

// Nested row (element of segment of ConfZiZhiRandFun).
class ConfZiZhiRandSegment : public ConfRecord {
    // The second argument repeats the base in the class head. Keep the two in step, since the .cpp
    // file forwards unknown fields and base output through Super.
    ZT_CONF_RECORD(ConfZiZhiRandSegment, ConfRecord)
public:
    std::int32_t ratio() const { return ratio_; }
    void set_ratio(std::int32_t v) { ratio_ = v; }
    std::int32_t min() const { return min_; }
    // Stored as given: the class puts no order between min and max, so code that needs min <= max
    // has to establish it.
    void set_min(std::int32_t v) { min_ = v; }
    std::int32_t max() const { return max_; }
    void set_max(std::int32_t v) { max_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Starts at 0, so a segment without tag 1 reads the same as one that carries an explicit 0.
    std::int32_t ratio_ = 0;
    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
};

// Nested row (held by rand_fun of ConfZiZhiRand). Its only field has tag 11, not 1.
class ConfZiZhiRandFun : public ConfRecord {
    ZT_CONF_RECORD(ConfZiZhiRandFun, ConfRecord)
public:
    const std::vector<ConfZiZhiRandSegment>& segment() const { return segment_; }
    // Edits the list in place. Adding elements may reallocate the vector, which invalidates
    // references and pointers taken earlier through segment().
    std::vector<ConfZiZhiRandSegment>* mutable_segment() { return &segment_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfZiZhiRandSegment> segment_;
};

// Nested row (element of zi_zhi_rand of ConfPetJie).
class ConfZiZhiRand : public ConfRecord {
    ZT_CONF_RECORD(ConfZiZhiRand, ConfRecord)
public:
    std::int32_t prop_type() const { return propType_; }
    // Takes any int, not just EPropertyType members, so a number added to the data before the enum
    // knows it survives unchanged.
    void set_prop_type(std::int32_t v) { propType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EPropertyType prop_type_enum() const { return static_cast<pb::EPropertyType>(propType_); }
    // Null when the row carries none.
    const ConfZiZhiRandFun* rand_fun() const { return randFun_ ? &*randFun_ : nullptr; }
    // Lets a caller tell a missing message from one that is present but has no segments, which an
    // empty segment() list alone would not show.
    bool has_rand_fun() const { return randFun_.has_value(); }
    // Creates an empty message on first use and returns the same one afterwards. The call itself
    // changes the row: has_rand_fun() turns true even if the caller adds nothing, so use
    // rand_fun() for plain reading. The pointer refers to storage inside this object and must not
    // outlive it.
    ConfZiZhiRandFun* mutable_rand_fun() {
        if (!randFun_) randFun_.emplace();
        return &*randFun_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Kept as a plain integer rather than the enum so that unknown numbers can be stored and
    // printed.
    std::int32_t propType_ = 0;
    // Held inline by value, so no separate allocation or deletion is involved, and
    // ConfZiZhiRandFun must be fully defined above this class.
    std::optional<ConfZiZhiRandFun> randFun_;
};

// Nested row (element of jie of ConfPet). Tags 8-10 are not used.
class ConfPetJie : public ConfRecord {
    ZT_CONF_RECORD(ConfPetJie, ConfRecord)
public:
    std::int32_t jie_lv() const { return jieLv_; }
    void set_jie_lv(std::int32_t v) { jieLv_ = v; }
    const std::string& name() const { return name_; }
    // Takes the string by value and moves it into the member, so a caller passing a temporary or a
    // moved string avoids a copy. The other string setters work the same way.
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t effect_id() const { return effectId_; }
    void set_effect_id(std::int32_t v) { effectId_ = v; }
    const std::string& award_skill() const { return awardSkill_; }
    void set_award_skill(std::string v) { awardSkill_ = std::move(v); }
    const std::string& award_waixing() const { return awardWaixing_; }
    void set_award_waixing(std::string v) { awardWaixing_ = std::move(v); }
    const std::string& train_consume() const { return trainConsume_; }
    void set_train_consume(std::string v) { trainConsume_ = std::move(v); }
    std::int32_t jie_class() const { return jieClass_; }
    void set_jie_class(std::int32_t v) { jieClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor jie_class_enum() const { return static_cast<pb::EItemColor>(jieClass_); }
    const std::vector<ConfBasicProperty>& property_up() const { return propertyUp_; }
    // Pointers to individual elements may dangle once this vector grows, so finish with one before
    // adding the next.
    std::vector<ConfBasicProperty>* mutable_property_up() { return &propertyUp_; }
    const std::vector<ConfZiZhiRand>& zi_zhi_rand() const { return ziZhiRand_; }
    std::vector<ConfZiZhiRand>* mutable_zi_zhi_rand() { return &ziZhiRand_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t jieLv_ = 0;
    std::string name_;
    std::int32_t effectId_ = 0;
    std::string awardSkill_;
    std::string awardWaixing_;
    std::string trainConsume_;
    // The one scalar here whose default is not 0. A row that omits tag 7 therefore has jie_class()
    // == 2, and changing this value would change the meaning of every such row.
    std::int32_t jieClass_ = 2;
    std::vector<ConfBasicProperty> propertyUp_;
    // Each element carries its own optional rand_fun, so two elements of one row can differ in
    // whether they have one.
    std::vector<ConfZiZhiRand> ziZhiRand_;
};

// Sheet row (base PBIEntitySheet, tags 1-2 in the base), keyed by the pet template id. Tag 11 is not used.
class ConfPet : public PBIEntitySheet {
    // The base is PBIEntitySheet rather than ConfRecord, so the inherited fields are merged and
    // printed by that class.
    ZT_CONF_RECORD(ConfPet, PBIEntitySheet)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t appearance_id() const { return appearanceId_; }
    void set_appearance_id(std::int32_t v) { appearanceId_ = v; }
    std::int32_t max_jie() const { return maxJie_; }
    void set_max_jie(std::int32_t v) { maxJie_ = v; }
    // Elements keep the order in which they sit in the vector. Nothing here sorts them or ties an
    // index to jie_lv(), so a lookup by level should compare jie_lv().
    const std::vector<ConfPetJie>& jie() const { return jie_; }
    std::vector<ConfPetJie>* mutable_jie() { return &jie_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::int32_t appearanceId_ = 0;
    // Independent of jie_.size(): setting it neither adds nor removes rows, and filling jie_ does
    // not update it.
    std::int32_t maxJie_ = 0;
    std::vector<ConfPetJie> jie_;
};

// Nested row, held by no field.
class ConfPetLvPropertyUpAll : public ConfRecord {
    ZT_CONF_RECORD(ConfPetLvPropertyUpAll, ConfRecord)
public:
    const std::vector<ConfBasicProperty>& lv_property_up() const { return lvPropertyUp_; }
    // The list starts empty, and the pointer itself is never null, so callers can append without a
    // check.
    std::vector<ConfBasicProperty>* mutable_lv_property_up() { return &lvPropertyUp_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfBasicProperty> lvPropertyUp_;
};

// Nested row, held by no field.
class ConfPetInitZiZhiAll : public ConfRecord {
    ZT_CONF_RECORD(ConfPetInitZiZhiAll, ConfRecord)
public:
    const std::vector<ConfBasicProperty>& init_property() const { return initProperty_; }
    std::vector<ConfBasicProperty>* mutable_init_property() { return &initProperty_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Elements are stored by value, so the ConfBasicProperty definition has to be visible through
    // the includes above.
    std::vector<ConfBasicProperty> initProperty_;
};

// Nested row (element of jie_up_cond of ConfPetJieUpCondAll); no feature reads it.
class ConfPetJieUpCond : public ConfRecord {
    ZT_CONF_RECORD(ConfPetJieUpCond, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t value1() const { return value1_; }
    void set_value1(std::int32_t v) { value1_ = v; }
    std::int32_t value2() const { return value2_; }
    void set_value2(std::int32_t v) { value2_ = v; }
    std::int32_t value3() const { return value3_; }
    void set_value3(std::int32_t v) { value3_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Plain integer with no typed view, unlike prop_type and jie_class elsewhere in this header.
    std::int32_t type_ = 0;
    std::int32_t value1_ = 0;
    std::int32_t value2_ = 0;
    std::int32_t value3_ = 0;
};

// Nested row, held by no field.
class ConfPetJieUpCondAll : public ConfRecord {
    ZT_CONF_RECORD(ConfPetJieUpCondAll, ConfRecord)
public:
    const std::vector<ConfPetJieUpCond>& jie_up_cond() const { return jieUpCond_; }
    std::vector<ConfPetJieUpCond>* mutable_jie_up_cond() { return &jieUpCond_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Needs ConfPetJieUpCond defined first, which fixes the order of these two classes.
    std::vector<ConfPetJieUpCond> jieUpCond_;
};

}  // namespace zt
