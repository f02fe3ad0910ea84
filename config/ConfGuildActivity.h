/*
 * Models configuration rows as trees of plain value objects that are filled from, and written back
 * to, a tagged wire format. Classes based on PBEntityXml are the roots, and classes based on
 * ConfRecord nest inside them by value. Data enters one WireField at a time through MergeField, is
 * read through the const accessors and leaves through AppendFields. A single child sits in a
 * std::optional and a repeated one in a std::vector, so readers meet either a null pointer or an
 * empty list. By-value nesting also fixes the order of the classes: a child type must be complete
 * before the class that holds it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfScene.h"
#include "config/Exp_info.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/guild_team.pb.h"

// Guild activity, building, mentoring, module-opening and guild-battle records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class GuildActivityType : std::int32_t {
    // These numbers are what type_ holds in a row, so renumbering a member would give existing
    // rows another meaning; a new member needs an unused number. enNone shares 0 with the default
    // of type_, so a row whose type was not set reads as enNone.
    enNone = 0,
    enGuildBoss = 1,
    enGuildXiaoShiMei = 2,
    enGuildHuoGuo = 3,
    enGuildXianMengZhan = 4,
    enGuildTask = 5,
    enGuildRuqin = 6,
    enGuildChuanGong = 7,
};
// Member name, or the number for a value without a member.
std::string GuildActivityTypeName(std::int32_t value);

// Nested row (element of ConfGuildActivity.GuildActivityDetail).
class ConfGuildActivityDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildActivityDetail, ConfRecord)
public:
    std::int32_t id() const { return iD_; }
    void set_id(std::int32_t v) { iD_ = v; }
    std::int32_t type() const { return type_; }
    // Accepts any int32 without a check. After set_type(7), type_enum() equals enGuildChuanGong;
    // after set_type(8) it equals no member, so a switch over it needs a default branch. The cast
    // is still well defined, because the enum fixes std::int32_t as its underlying type.
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    GuildActivityType type_enum() const { return static_cast<GuildActivityType>(type_); }

protected:
    // Takes a single wire field per call, so members whose field does not arrive keep their
    // initialisers. Declaring a new member does not connect it to the wire format: it has to be
    // handled both here and in AppendFields, or it is lost when a row is read or written.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Zero doubles as the value of an unset field. id() returning 0 therefore does not tell
    // whether the number was stored or left out, unlike the optional children further down, which
    // keep presence apart from content.
    std::int32_t iD_ = 0;
    std::int32_t type_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfGuildActivity : public PBEntityXml {
    ZT_CONF_RECORD(ConfGuildActivity, PBEntityXml)
public:
    const std::vector<ConfGuildActivityDetail>& guildactivitydetail() const { return guildActivityDetail_; }
    // Hands out the vector itself, so callers may append, erase or reorder rows directly. The
    // pointer is never null, but growth past the capacity relocates the elements, and a reference
    // to a row taken before that must be fetched again.
    std::vector<ConfGuildActivityDetail>* mutable_guildactivitydetail() { return &guildActivityDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The container neither sorts the rows nor rejects a repeated id, so code that searches by id
    // has to decide which of two equal rows counts.
    std::vector<ConfGuildActivityDetail> guildActivityDetail_;
};

// Nested row (element of ConfJiJianTaiBaseList.baseDetail).
class ConfJiJianTaiBaseDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfJiJianTaiBaseDetail, ConfRecord)
public:
    std::int32_t slot_id() const { return slotId_; }
    void set_slot_id(std::int32_t v) { slotId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t slotId_ = 0;
};

// Nested row (element of ConfJiJianTaiBase.jijiantaibase).
class ConfJiJianTaiBaseList : public ConfRecord {
    ZT_CONF_RECORD(ConfJiJianTaiBaseList, ConfRecord)
public:
    std::int32_t jijiantai_level() const { return jijiantaiLevel_; }
    void set_jijiantai_level(std::int32_t v) { jijiantaiLevel_ = v; }
    const std::string& des() const { return des_; }
    // Taking the string by value and moving it in costs no copy for a temporary and one copy for a
    // named string. A reference obtained earlier from des() still names this same member and shows
    // the new text, but a c_str() pointer taken from it must not be kept across the call.
    void set_des(std::string v) { des_ = std::move(v); }
    const std::vector<ConfJiJianTaiBaseDetail>& basedetail() const { return baseDetail_; }
    std::vector<ConfJiJianTaiBaseDetail>* mutable_basedetail() { return &baseDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The level is data inside the row and is not tied to the row's index in jijiantaibase(). Find
    // a level by comparing this field, since element 0 may hold any level.
    std::int32_t jijiantaiLevel_ = 0;
    std::string des_;
    // Held by value, so copying a level row copies its slot rows as well. Bind rows to a const
    // reference when looping over jijiantaibase() to avoid that work.
    std::vector<ConfJiJianTaiBaseDetail> baseDetail_;
};

// Nested row (held by ConfJiJianTai.baselist).
class ConfJiJianTaiBase : public ConfRecord {
    ZT_CONF_RECORD(ConfJiJianTaiBase, ConfRecord)
public:
    const std::vector<ConfJiJianTaiBaseList>& jijiantaibase() const { return jijiantaibase_; }
    std::vector<ConfJiJianTaiBaseList>* mutable_jijiantaibase() { return &jijiantaibase_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfJiJianTaiBaseList> jijiantaibase_;
};

// Nested row (element of ConfJiJianTaiSlotList.slot).
class ConfJiJianTaiSlotDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfJiJianTaiSlotDetail, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t property_type() const { return propertyType_; }
    void set_property_type(std::int32_t v) { propertyType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EPropertyType property_type_enum() const { return static_cast<pb::EPropertyType>(propertyType_); }
    std::int32_t property_value() const { return propertyValue_; }
    void set_property_value(std::int32_t v) { propertyValue_ = v; }
    const std::string& consume() const { return consume_; }
    // Text here, while consume() of ConfGuildBuildingDetail is an int32, so the two cannot be
    // handled by the same code. The setter stores the string as given, with no parsing or format
    // check.
    void set_consume(std::string v) { consume_ = std::move(v); }
    bool is_percent() const { return isPercent_; }
    void set_is_percent(bool v) { isPercent_ = v; }
    std::int32_t need_jjt_level() const { return needJjtLevel_; }
    void set_need_jjt_level(std::int32_t v) { needJjtLevel_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::int32_t level_ = 0;
    std::int32_t propertyType_ = 0;
    std::int32_t propertyValue_ = 0;
    std::string consume_;
    // A row that leaves this field out reads as false, the same as a row that states false.
    bool isPercent_ = false;
    std::int32_t needJjtLevel_ = 0;
    std::string icon_;
};

// Nested row (held by ConfJiJianTai.slotlist).
class ConfJiJianTaiSlotList : public ConfRecord {
    ZT_CONF_RECORD(ConfJiJianTaiSlotList, ConfRecord)
public:
    const std::vector<ConfJiJianTaiSlotDetail>& slot() const { return slot_; }
    std::vector<ConfJiJianTaiSlotDetail>* mutable_slot() { return &slot_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfJiJianTaiSlotDetail> slot_;
};

// Nested row (held by ConfGuildBuilding.jijiantai).
class ConfJiJianTai : public ConfRecord {
    ZT_CONF_RECORD(ConfJiJianTai, ConfRecord)
public:
    // Null when the row carries none.
    const ConfJiJianTaiBase* baselist() const { return baselist_ ? &*baselist_ : nullptr; }
    // Gives the same answer as comparing baselist() with null. Test presence with one of these
    // two, because asking mutable_baselist() would create the child and change the answer.
    bool has_baselist() const { return baselist_.has_value(); }
    ConfJiJianTaiBase* mutable_baselist() {
        // Before the first call baselist() is null; after it has_baselist() is true and the child
        // has an empty jijiantaibase() list. Later calls skip emplace and return the same child
        // with its contents. Without the check, emplace would destroy that child and start again
        // from defaults.
        if (!baselist_) baselist_.emplace();
        return &*baselist_;
    }
    // Null when the row carries none.
    const ConfJiJianTaiSlotList* slotlist() const { return slotlist_ ? &*slotlist_ : nullptr; }
    bool has_slotlist() const { return slotlist_.has_value(); }
    ConfJiJianTaiSlotList* mutable_slotlist() {
        // Creates this child alone. Filling the slot list leaves baselist() null if it was null,
        // so readers have to check the two children separately.
        if (!slotlist_) slotlist_.emplace();
        return &*slotlist_;
    }

protected:
    bool MergeField(const WireField& f) override;
    // Runs on a const row, so it cannot go through mutable_baselist() or mutable_slotlist():
    // writing a row out does not bring an absent child into being.
    void AppendFields(std::string& out) const override;

private:
    // The child is stored inside this object, not in a separate allocation. A pointer from
    // baselist() therefore ends with the parent, and also dangles when the parent sits in a vector
    // that reallocates. A copied parent gets its own child.
    std::optional<ConfJiJianTaiBase> baselist_;
    std::optional<ConfJiJianTaiSlotList> slotlist_;
};

// Nested row (held by ConfJuBaoShu.common).
class ConfCommon : public ConfRecord {
    ZT_CONF_RECORD(ConfCommon, ConfRecord)
public:
    std::int32_t max_guild_exp() const { return maxGuildExp_; }
    void set_max_guild_exp(std::int32_t v) { maxGuildExp_ = v; }
    std::int32_t max_guild_assets() const { return maxGuildAssets_; }
    void set_max_guild_assets(std::int32_t v) { maxGuildAssets_ = v; }
    std::int32_t record_count() const { return recordCount_; }
    void set_record_count(std::int32_t v) { recordCount_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // A limit of 0 can mean a stored zero or a field left out of an existing record. A record that
    // is missing altogether shows up one level higher, as a null ConfJuBaoShu::common().
    std::int32_t maxGuildExp_ = 0;
    std::int32_t maxGuildAssets_ = 0;
    std::int32_t recordCount_ = 0;
};

// Nested row (held by ConfGuildBuilding.jubaoshu).
class ConfJuBaoShu : public ConfRecord {
    ZT_CONF_RECORD(ConfJuBaoShu, ConfRecord)
public:
    // Null when the row carries none.
    const ConfCommon* common() const { return common_ ? &*common_ : nullptr; }
    bool has_common() const { return common_.has_value(); }
    ConfCommon* mutable_common() {
        if (!common_) common_.emplace();
        return &*common_;
    }
    // Null when the row carries none.
    const JubaoDonate* ordinary_donate() const { return ordinaryDonate_ ? &*ordinaryDonate_ : nullptr; }
    bool has_ordinary_donate() const { return ordinaryDonate_.has_value(); }
    JubaoDonate* mutable_ordinary_donate() {
        // The ordinary and luxury children share the type JubaoDonate but not their storage.
        // Creating this one leaves luxury_donate() as it was, and neither accessor falls back to
        // the other when its own child is absent.
        if (!ordinaryDonate_) ordinaryDonate_.emplace();
        return &*ordinaryDonate_;
    }
    // Null when the row carries none.
    const JubaoDonate* luxury_donate() const { return luxuryDonate_ ? &*luxuryDonate_ : nullptr; }
    bool has_luxury_donate() const { return luxuryDonate_.has_value(); }
    JubaoDonate* mutable_luxury_donate() {
        if (!luxuryDonate_) luxuryDonate_.emplace();
        return &*luxuryDonate_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfCommon> common_;
    std::optional<JubaoDonate> ordinaryDonate_;
    std::optional<JubaoDonate> luxuryDonate_;
};

// Nested row (element of ConfGuildBuildingList.upgrade).
class ConfGuildBuildingDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildBuildingDetail, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t need_guild_exp() const { return needGuildExp_; }
    void set_need_guild_exp(std::int32_t v) { needGuildExp_ = v; }
    std::int32_t need_jtd_level() const { return needJtdLevel_; }
    void set_need_jtd_level(std::int32_t v) { needJtdLevel_ = v; }
    std::int32_t consume() const { return consume_; }
    // A bare amount with no range check, so a negative number is stored as readily as a positive
    // one.
    void set_consume(std::int32_t v) { consume_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& curfuction() const { return curFuction_; }
    void set_curfuction(std::string v) { curFuction_ = std::move(v); }
    const std::string& nextfuction() const { return nextFuction_; }
    void set_nextfuction(std::string v) { nextFuction_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Nothing in the row links it to the level before or after it. A search through upgrade() by
    // level has to cope with a level that is not there, for instance one above the last row.
    std::int32_t level_ = 0;
    std::int32_t needGuildExp_ = 0;
    std::int32_t needJtdLevel_ = 0;
    std::int32_t consume_ = 0;
    std::string icon_;
    std::string des_;
    std::string curFuction_;
    // Kept as a text of its own and not taken from curFuction_ of the row for the following level,
    // so the two can differ when only one of them is edited.
    std::string nextFuction_;
};

// Nested row (element of ConfJunTianDian.building); looked up by type.
class ConfGuildBuildingList : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildBuildingList, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::vector<ConfGuildBuildingDetail>& upgrade() const { return upgrade_; }
    std::vector<ConfGuildBuildingDetail>* mutable_upgrade() { return &upgrade_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The lookup key is a raw number without a typed view here. Rows that leave it unset all share
    // key 0, and the vector holding these rows does not prevent two of them from having the same
    // type.
    std::int32_t type_ = 0;
    std::string name_;
    std::vector<ConfGuildBuildingDetail> upgrade_;
};

// Nested row (held by ConfGuildBuilding.juntiandian). Tag 1 carries no field.
class ConfJunTianDian : public ConfRecord {
    ZT_CONF_RECORD(ConfJunTianDian, ConfRecord)
public:
    const std::vector<ConfGuildBuildingList>& building() const { return building_; }
    std::vector<ConfGuildBuildingList>* mutable_building() { return &building_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An upgrade row is reached in three steps: ConfGuildBuilding::juntiandian(), which may be
    // null, then building() matched on type(), then upgrade() matched on level(). The last two may
    // be empty or have no match, so each step needs its own check.
    std::vector<ConfGuildBuildingList> building_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfGuildBuilding : public PBEntityXml {
    ZT_CONF_RECORD(ConfGuildBuilding, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfJunTianDian* juntiandian() const { return juntiandian_ ? &*juntiandian_ : nullptr; }
    bool has_juntiandian() const { return juntiandian_.has_value(); }
    ConfJunTianDian* mutable_juntiandian() {
        // On a new ConfGuildBuilding, mutable_juntiandian()->mutable_building()->emplace_back()
        // turns has_juntiandian() true and leaves one building with type 0 and no upgrades.
        // jijiantai() and jubaoshu() are still null afterwards.
        if (!juntiandian_) juntiandian_.emplace();
        return &*juntiandian_;
    }
    // Null when the row carries none.
    const ConfJiJianTai* jijiantai() const { return jijiantai_ ? &*jijiantai_ : nullptr; }
    bool has_jijiantai() const { return jijiantai_.has_value(); }
    ConfJiJianTai* mutable_jijiantai() {
        if (!jijiantai_) jijiantai_.emplace();
        return &*jijiantai_;
    }
    // Null when the row carries none.
    const ConfJuBaoShu* jubaoshu() const { return jubaoshu_ ? &*jubaoshu_ : nullptr; }
    bool has_jubaoshu() const { return jubaoshu_.has_value(); }
    ConfJuBaoShu* mutable_jubaoshu() {
        if (!jubaoshu_) jubaoshu_.emplace();
        return &*jubaoshu_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The three sections are present or absent independently of one another, so finding one says
    // nothing about the other two.
    std::optional<ConfJunTianDian> juntiandian_;
    std::optional<ConfJiJianTai> jijiantai_;
    std::optional<ConfJuBaoShu> jubaoshu_;
};

// Nested row (held by ConfGuildChuangongConfig.base_info).
class ConfGuildChuanGongBaseInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildChuanGongBaseInfo, ConfRecord)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    std::int32_t open_level() const { return openLevel_; }
    void set_open_level(std::int32_t v) { openLevel_ = v; }
    std::int32_t diff_level() const { return diffLevel_; }
    void set_diff_level(std::int32_t v) { diffLevel_ = v; }
    std::int32_t chuangong_cnt() const { return chuangongCnt_; }
    void set_chuangong_cnt(std::int32_t v) { chuangongCnt_ = v; }
    std::int32_t be_chuangong_cnt() const { return beChuangongCnt_; }
    void set_be_chuangong_cnt(std::int32_t v) { beChuangongCnt_ = v; }
    std::int32_t invite_timeout() const { return inviteTimeout_; }
    // A plain count with no unit in its type and no lower bound. The same holds for
    // set_chuangong_time(), so callers must agree on the unit with whoever fills in the data.
    void set_invite_timeout(std::int32_t v) { inviteTimeout_ = v; }
    std::int32_t chuangong_time() const { return chuangongTime_; }
    void set_chuangong_time(std::int32_t v) { chuangongTime_ = v; }
    std::int32_t map_type() const { return mapType_; }
    // Keeps the number and not an EMapType, so a value that the enum does not list is held
    // unchanged and map_type() returns it as it was set.
    void set_map_type(std::int32_t v) { mapType_ = v; }
    // Typed view; the stored number may name no member.
    EMapType map_type_enum() const { return static_cast<EMapType>(mapType_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    std::int32_t openLevel_ = 0;
    std::int32_t diffLevel_ = 0;
    std::int32_t chuangongCnt_ = 0;
    std::int32_t beChuangongCnt_ = 0;
    std::int32_t inviteTimeout_ = 0;
    std::int32_t chuangongTime_ = 0;
    std::int32_t mapType_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfGuildChuangongConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfGuildChuangongConfig, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfGuildChuanGongBaseInfo* base_info() const { return baseInfo_ ? &*baseInfo_ : nullptr; }
    bool has_base_info() const { return baseInfo_.has_value(); }
    ConfGuildChuanGongBaseInfo* mutable_base_info() {
        // A child created here starts with all eight numbers at 0, including the levels, the
        // counts and the timeout. Code that builds a row by hand has to set the ones it relies on,
        // as has_base_info() is already true at this point.
        if (!baseInfo_) baseInfo_.emplace();
        return &*baseInfo_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfGuildChuanGongBaseInfo> baseInfo_;
};

// Nested row (held by ConfModuleOpen.fashion).
class ConfModuleFashionOpen : public ConfRecord {
    ZT_CONF_RECORD(ConfModuleFashionOpen, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
};

// Nested row (held by ConfModuleOpen.guild).
class ConfModuleGuildOpen : public ConfRecord {
    ZT_CONF_RECORD(ConfModuleGuildOpen, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Has the same shape as ConfModuleFashionOpen but is a separate type, so the compiler stops
    // one from being passed where the other is expected.
    std::int32_t level_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfModuleOpen : public PBEntityXml {
    ZT_CONF_RECORD(ConfModuleOpen, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfModuleGuildOpen* guild() const { return guild_ ? &*guild_ : nullptr; }
    // Three cases stay distinct for readers: false means no guild record, true with level() 0
    // means a record whose level is zero or unset, and true with level() 30 means a stored level
    // of 30. Dereferencing guild() is valid only when this is true.
    bool has_guild() const { return guild_.has_value(); }
    ConfModuleGuildOpen* mutable_guild() {
        if (!guild_) guild_.emplace();
        return &*guild_;
    }
    // Null when the row carries none.
    const ConfModuleFashionOpen* fashion() const { return fashion_ ? &*fashion_ : nullptr; }
    bool has_fashion() const { return fashion_.has_value(); }
    ConfModuleFashionOpen* mutable_fashion() {
        // Calling this just to look at the level would add a fashion record with level 0 to a row
        // that had none, so lookups should go through fashion() and its null check.
        if (!fashion_) fashion_.emplace();
        return &*fashion_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfModuleGuildOpen> guild_;
    std::optional<ConfModuleFashionOpen> fashion_;
};

// Nested row (held by ConfGuildBattleConfig.signup). GuildBattleManager::GetConsumeByGroup gives group 1 jia_consume, group 2 yi_consume and every other group bing_consume.
class ConfGuildBattleConsume : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildBattleConsume, ConfRecord)
public:
    std::int32_t jia_consume() const { return jiaConsume_; }
    void set_jia_consume(std::int32_t v) { jiaConsume_ = v; }
    std::int32_t yi_consume() const { return yiConsume_; }
    void set_yi_consume(std::int32_t v) { yiConsume_ = v; }
    std::int32_t bing_consume() const { return bingConsume_; }
    void set_bing_consume(std::int32_t v) { bingConsume_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t jiaConsume_ = 0;
    std::int32_t yiConsume_ = 0;
    // This is the value for every group other than 1 and 2, so groups 3, 0 and 7 all receive it.
    // Left unset, it gives them 0.
    std::int32_t bingConsume_ = 0;
};

// Nested row (held by ConfGuildBattleConfig.dungeon).
class ConfGuildBattleDungeon : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildBattleDungeon, ConfRecord)
public:
    std::int32_t point_change_threshold() const { return pointChangeThreshold_; }
    void set_point_change_threshold(std::int32_t v) { pointChangeThreshold_ = v; }
    std::int32_t point_total_value() const { return pointTotalValue_; }
    void set_point_total_value(std::int32_t v) { pointTotalValue_ = v; }
    std::int32_t mid_value() const { return midValue_; }
    void set_mid_value(std::int32_t v) { midValue_ = v; }
    const std::vector<ConfResPointData>& res_point() const { return resPoint_; }
    // With no points configured the list is empty and not null, in contrast to point_cfg(), which
    // returns null when absent. Readers can loop over res_point() without a check but must test
    // point_cfg() first.
    std::vector<ConfResPointData>* mutable_res_point() { return &resPoint_; }
    // Null when the row carries none.
    const ConfWinPointData* point_cfg() const { return pointCfg_ ? &*pointCfg_ : nullptr; }
    bool has_point_cfg() const { return pointCfg_.has_value(); }
    ConfWinPointData* mutable_point_cfg() {
        if (!pointCfg_) pointCfg_.emplace();
        return &*pointCfg_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The three numbers are stored independently, and the setters do not compare them. A
    // pointTotalValue_ of 1000 does not make midValue_ 500; each has to be given in the data.
    std::int32_t pointChangeThreshold_ = 0;
    std::int32_t pointTotalValue_ = 0;
    std::int32_t midValue_ = 0;
    std::vector<ConfResPointData> resPoint_;
    std::optional<ConfWinPointData> pointCfg_;
};

// Nested row (element of ConfGuildBattleConfig.group_award); looked up by type.
class ConfGuildBattleGroupAward : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildBattleGroupAward, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    // This number serves both as the lookup key and as the source of type_enum(). Changing it on a
    // row already in group_award() changes which lookups find that row, and no setter checks
    // whether another row has the same type.
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    pb::EGuildBattleGroup type_enum() const { return static_cast<pb::EGuildBattleGroup>(type_); }
    // Returns the raw key by reference and performs no lookup, whereas group_desc() returns the
    // resolved text by value.
    const std::string& _group_desc() const { return groupDesc_; }
    void set__group_desc(std::string v) { groupDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string group_desc() const { return groupDescText_.Get(groupDesc_); }
    // Writes the raw key, just as set__group_desc() does, and not the display text. If key A has
    // been resolved by group_desc() and B is then set here, _group_desc() returns B while
    // group_desc() still returns the text for A. Set the key before the first read.
    void set_group_desc(std::string v) { groupDesc_ = std::move(v); }
    // Null when the row carries none.
    const ConfSingleMatchAward* win_award() const { return winAward_ ? &*winAward_ : nullptr; }
    bool has_win_award() const { return winAward_.has_value(); }
    ConfSingleMatchAward* mutable_win_award() {
        // Win, lose and ping each have their own optional of the same award type. Creating one
        // does not fill the others, and an absent one reads as null instead of borrowing another
        // outcome's award.
        if (!winAward_) winAward_.emplace();
        return &*winAward_;
    }
    // Null when the row carries none.
    const ConfSingleMatchAward* lose_award() const { return loseAward_ ? &*loseAward_ : nullptr; }
    bool has_lose_award() const { return loseAward_.has_value(); }
    ConfSingleMatchAward* mutable_lose_award() {
        if (!loseAward_) loseAward_.emplace();
        return &*loseAward_;
    }
    // Null when the row carries none.
    const ConfSingleMatchAward* ping_award() const { return pingAward_ ? &*pingAward_ : nullptr; }
    bool has_ping_award() const { return pingAward_.has_value(); }
    ConfSingleMatchAward* mutable_ping_award() {
        if (!pingAward_) pingAward_.emplace();
        return &*pingAward_;
    }
    const std::vector<ConfSeasonRankAward>& season_award() const { return seasonAward_; }
    std::vector<ConfSeasonRankAward>* mutable_season_award() { return &seasonAward_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::string groupDesc_;
    // Keeps the resolved text apart from groupDesc_, so resolving leaves the raw key intact for
    // _group_desc().
    LocalizedText groupDescText_;
    std::optional<ConfSingleMatchAward> winAward_;
    std::optional<ConfSingleMatchAward> loseAward_;
    std::optional<ConfSingleMatchAward> pingAward_;
    // Separate from the three match awards above: a row may have season awards and no match award,
    // or the reverse, and having none is an empty list.
    std::vector<ConfSeasonRankAward> seasonAward_;
};

// XML entity (base PBEntityXml, tag 1 name in the base). Tags 15 to 29 carry no field.
class ConfGuildBattleConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfGuildBattleConfig, PBEntityXml)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    std::int32_t rule_id() const { return ruleId_; }
    void set_rule_id(std::int32_t v) { ruleId_ = v; }
    // Null when the row carries none.
    const ConfGuildBattleConsume* signup() const { return signup_ ? &*signup_ : nullptr; }
    bool has_signup() const { return signup_.has_value(); }
    ConfGuildBattleConsume* mutable_signup() {
        // The created record has all three consume values at 0, which readers cannot tell from a
        // configured cost of zero. Fill them in straight after creating it.
        if (!signup_) signup_.emplace();
        return &*signup_;
    }
    // Null when the row carries none.
    const ConfGuildBattleDungeon* dungeon() const { return dungeon_ ? &*dungeon_ : nullptr; }
    bool has_dungeon() const { return dungeon_.has_value(); }
    ConfGuildBattleDungeon* mutable_dungeon() {
        if (!dungeon_) dungeon_.emplace();
        return &*dungeon_;
    }
    const std::vector<ConfGuildBattleGroupAward>& group_award() const { return groupAward_; }
    // Rows may be added in any order because they are found by type and not by index. Appending
    // can relocate existing rows, and with them the awards stored inside, so pointers from
    // win_award() and its siblings do not outlast it.
    std::vector<ConfGuildBattleGroupAward>* mutable_group_award() { return &groupAward_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    std::int32_t ruleId_ = 0;
    // Null until a signup record is merged or created, so code that picks a consume value by group
    // must check signup() before reading from it.
    std::optional<ConfGuildBattleConsume> signup_;
    std::optional<ConfGuildBattleDungeon> dungeon_;
    std::vector<ConfGuildBattleGroupAward> groupAward_;
};

}  // namespace zt
