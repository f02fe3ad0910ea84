/*
 * Declares the in-memory form of the friend and furnace configuration. Two top-level entities own
 * their nested rows by value, either as an optional for a single child or as a vector for a
 * repeated one, so destroying an entity frees the whole tree below it. Readers use the const
 * accessors, and code that builds or edits a record uses the setters and the mutable_ methods.
 * Decoding and printing are protected overrides, so outside callers reach them through the base
 * class.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/Exp_info.h"
#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"

// Friend and furnace records.
namespace zt {

// Nested row (held by ConfFriend.confFriendApplyAutoDelete).
class ConfFriendApplyAutoDelete : public ConfRecord {
    ZT_CONF_RECORD(ConfFriendApplyAutoDelete, ConfRecord)
public:
    std::int32_t autodeletetime() const { return autoDeleteTime_; }
    // Stores the number as given, without a range check; negative values are kept too.
    void set_autodeletetime(std::int32_t v) { autoDeleteTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Zero is both the starting value and a possible stored value, so a reader cannot tell an
    // unset field from one set to 0.
    std::int32_t autoDeleteTime_ = 0;
};

// Nested row (held by ConfFriend.confFriendShip).
class ConfFriendShip : public ConfRecord {
    ZT_CONF_RECORD(ConfFriendShip, ConfRecord)
public:
    const std::vector<Exp_info>& exp_info() const { return expInfo_; }
    // Never null. Adding elements through this pointer may reallocate the vector, which
    // invalidates references and iterators taken earlier from exp_info().
    std::vector<Exp_info>* mutable_exp_info() { return &expInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<Exp_info> expInfo_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfFriend : public PBEntityXml {
    ZT_CONF_RECORD(ConfFriend, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfFriendShip* conffriendship() const { return confFriendShip_ ? &*confFriendShip_ : nullptr; }
    // Tells an absent child from one that is present but holds only default values.
    bool has_conffriendship() const { return confFriendShip_.has_value(); }
    // Creates an empty child on first use, so the call alone makes has_conffriendship() true; use
    // the const accessor just to look. The pointer leads into this record's own storage and must
    // not outlive the record.
    ConfFriendShip* mutable_conffriendship() {
        if (!confFriendShip_) confFriendShip_.emplace();
        return &*confFriendShip_;
    }
    // Null when the row carries none.
    const ConfFriendApplyAutoDelete* conffriendapplyautodelete() const { return confFriendApplyAutoDelete_ ? &*confFriendApplyAutoDelete_ : nullptr; }
    bool has_conffriendapplyautodelete() const { return confFriendApplyAutoDelete_.has_value(); }
    // Follows the same create-on-demand rule as mutable_conffriendship(): a second call returns
    // the existing child with its contents untouched.
    ConfFriendApplyAutoDelete* mutable_conffriendapplyautodelete() {
        if (!confFriendApplyAutoDelete_) confFriendApplyAutoDelete_.emplace();
        return &*confFriendApplyAutoDelete_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The two children are independent: either may be present without the other.
    std::optional<ConfFriendShip> confFriendShip_;
    std::optional<ConfFriendApplyAutoDelete> confFriendApplyAutoDelete_;
};

// Nested row (element of ConfEquipFurnace.equip). A piece matches when its quality is equip_class, level_floor ≤ its level < level_upper, and stage_floor ≤ its advance stage ≤ stage_upper.
class ConfEquipRefineInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipRefineInfo, ConfRecord)
public:
    std::int32_t equip_class() const { return equipClass_; }
    // Takes a plain integer, so a number outside the enum can be stored and read back unchanged.
    void set_equip_class(std::int32_t v) { equipClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor equip_class_enum() const { return static_cast<pb::EItemColor>(equipClass_); }
    std::int32_t level_floor() const { return levelFloor_; }
    // The bounds are set one at a time and never compared with each other, so a floor of 20 with
    // an upper of 10 is stored as it is. The same holds for the stage bounds.
    void set_level_floor(std::int32_t v) { levelFloor_ = v; }
    std::int32_t level_upper() const { return levelUpper_; }
    void set_level_upper(std::int32_t v) { levelUpper_ = v; }
    std::int32_t stage_floor() const { return stageFloor_; }
    void set_stage_floor(std::int32_t v) { stageFloor_ = v; }
    std::int32_t stage_upper() const { return stageUpper_; }
    void set_stage_upper(std::int32_t v) { stageUpper_ = v; }
    const std::string& consume_list() const { return consumeList_; }
    // Takes the string by value and moves it in, so a caller that passes a temporary or a moved
    // string avoids a copy.
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }
    const std::string& output() const { return output_; }
    void set_output(std::string v) { output_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Held as an integer, not as the enum, so that decoding keeps unknown numbers; printing relies
    // on this to show them as digits.
    std::int32_t equipClass_ = 0;
    std::int32_t levelFloor_ = 0;
    std::int32_t levelUpper_ = 0;
    std::int32_t stageFloor_ = 0;
    std::int32_t stageUpper_ = 0;
    std::string consumeList_;
    std::string output_;
};

// Nested row (held by ConfFurnace.equip_furnace).
class ConfEquipFurnace : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipFurnace, ConfRecord)
public:
    const std::vector<ConfEquipRefineInfo>& equip() const { return equip_; }
    // Editing through this pointer changes the record directly. Elements are stored by value, so a
    // pointer to one of them is good only until the vector reallocates.
    std::vector<ConfEquipRefineInfo>* mutable_equip() { return &equip_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfEquipRefineInfo> equip_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfFurnace : public PBEntityXml {
    ZT_CONF_RECORD(ConfFurnace, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfEquipFurnace* equip_furnace() const { return equipFurnace_ ? &*equipFurnace_ : nullptr; }
    bool has_equip_furnace() const { return equipFurnace_.has_value(); }
    // Adds an empty child if there is none. After that equip_furnace() is no longer null, although
    // its equip list may still be empty.
    ConfEquipFurnace* mutable_equip_furnace() {
        if (!equipFurnace_) equipFurnace_.emplace();
        return &*equipFurnace_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfEquipFurnace> equipFurnace_;
};

}  // namespace zt
