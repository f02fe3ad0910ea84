/*
 * Declares the records that hold the TianMing tree, from a single star up to the top-level row.
 * Each level owns the one below by value, in a vector or, for the row's schedule, an optional, so
 * freeing the row frees the whole tree. The classes stand leaf first because each container needs
 * its element type defined above it. Const getters give a read-only view, and the mutable_ methods
 * return pointers into the same storage for building or editing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "config/RecordBases.h"
#include "protocol/enums/growth.pb.h"

// TianMing configuration records.
namespace zt {

// Nested record (an entry of ConfTianMingBranch::star).
class ConfTianMingStar : public ConfRecord {
    ZT_CONF_RECORD(ConfTianMingStar, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    // Returns a reference into the record, as the other string getters do. It shows later writes
    // by the setter and must not outlive the record.
    const std::string& activate_consume() const { return activateConsume_; }
    // Taking the string by value and moving it lets a caller hand over a temporary without copying
    // the characters; the other string setters work the same way.
    void set_activate_consume(std::string v) { activateConsume_ = std::move(v); }
    const std::string& inactivate_consume() const { return inactivateConsume_; }
    void set_inactivate_consume(std::string v) { inactivateConsume_ = std::move(v); }
    const std::string& rent_consume() const { return rentConsume_; }
    void set_rent_consume(std::string v) { rentConsume_ = std::move(v); }
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    std::int32_t rent_time() const { return rentTime_; }
    void set_rent_time(std::int32_t v) { rentTime_ = v; }
    // Plain text, unlike the int32 id(); it is returned exactly as held, with no parsing or check
    // that such a star exists.
    const std::string& pre_star() const { return preStar_; }
    void set_pre_star(std::string v) { preStar_ = std::move(v); }
    const std::string& latter_star() const { return latterStar_; }
    void set_latter_star(std::string v) { latterStar_ = std::move(v); }
    // Spelled in_active here but inactivate in inactivate_consume; the label printed by
    // AppendFields follows the same spelling.
    const std::string& in_active_icon() const { return inActiveIcon_; }
    void set_in_active_icon(std::string v) { inActiveIcon_ = std::move(v); }
    const std::string& active_icon() const { return activeIcon_; }
    void set_active_icon(std::string v) { activeIcon_ = std::move(v); }
    const std::string& rent_icon() const { return rentIcon_; }
    void set_rent_icon(std::string v) { rentIcon_ = std::move(v); }
    const std::string& dialog_icon() const { return dialogIcon_; }
    void set_dialog_icon(std::string v) { dialogIcon_ = std::move(v); }
    const std::vector<ConfBasicProperty>& properties() const { return properties_; }
    // Points at the live vector. Adding entries can reallocate it, which invalidates references to
    // properties taken earlier.
    std::vector<ConfBasicProperty>* mutable_properties() { return &properties_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string activateConsume_;
    std::string inactivateConsume_;
    std::string rentConsume_;
    std::int32_t skillId_ = 0;
    std::int32_t rentTime_ = 0;
    std::string preStar_;
    std::string latterStar_;
    std::string inActiveIcon_;
    std::string activeIcon_;
    std::string rentIcon_;
    std::string dialogIcon_;
    std::vector<ConfBasicProperty> properties_;
};

// Nested record (an entry of tianming_branch).
class ConfTianMingBranch : public ConfRecord {
    ZT_CONF_RECORD(ConfTianMingBranch, ConfRecord)
public:
    // The raw number, which is the one to use when a value outside the enum has to be kept or
    // compared.
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    pb::ETianMingType type_enum() const { return static_cast<pb::ETianMingType>(type_); }
    const std::string& sprite_name() const { return spriteName_; }
    void set_sprite_name(std::string v) { spriteName_ = std::move(v); }
    const std::vector<ConfTianMingStar>& star() const { return star_; }
    // Growing this vector may move the stars, so pointers obtained from mutable_star() elements,
    // including their property lists, should be taken again afterwards.
    std::vector<ConfTianMingStar>* mutable_star() { return &star_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::string spriteName_;
    std::vector<ConfTianMingStar> star_;
};

// Nested record (the value of ConfTianMing::tianming_schedule).
class ConfTianMingSchedule : public ConfRecord {
    ZT_CONF_RECORD(ConfTianMingSchedule, ConfRecord)
public:
    const std::vector<ConfTianMingBranch>& tianming_branch() const { return tianmingBranch_; }
    std::vector<ConfTianMingBranch>* mutable_tianming_branch() { return &tianmingBranch_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfTianMingBranch> tianmingBranch_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfTianMing : public PBEntityXml {
    ZT_CONF_RECORD(ConfTianMing, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfTianMingSchedule* tianming_schedule() const { return tianmingSchedule_ ? &*tianmingSchedule_ : nullptr; }
    // Tells a missing schedule from one that is present but has no branches; both would look empty
    // to code that just loops over branches.
    bool has_tianming_schedule() const { return tianmingSchedule_.has_value(); }
    // Creates the schedule on first use, so calling it on a row without one turns
    // has_tianming_schedule() true. Use tianming_schedule() just to look.
    ConfTianMingSchedule* mutable_tianming_schedule() {
        // The test keeps existing branches: emplace() on a filled optional would destroy its
        // schedule and build an empty one.
        if (!tianmingSchedule_) tianmingSchedule_.emplace();
        // The pointer leads into this object, not to a separate allocation, so the row keeps
        // ownership and the caller must not delete it.
        return &*tianmingSchedule_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfTianMingSchedule> tianmingSchedule_;
};

}  // namespace zt
