/*
 * Models one character row as a tree of records: ConfCharacterSheet is the root and holds optional
 * nested records for gathering, teleporting, presentation and grid blocking, plus a list of
 * preload animations. Each record takes its data through MergeField, one wire field per call, and
 * writes itself as text through AppendFields. An absent nested record reads as a null pointer,
 * while the mutable_ accessor creates it on demand. Enum numbers are kept raw beside unchecked
 * typed views. Display strings are kept as keys and turned into text on reading, so a key has to
 * be in place before its text is first read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfPreloadAnimation.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "platform/engine/Vector3.h"
#include "protocol/enums/entity.pb.h"

// Character sheet: the template of every non-player character.
namespace zt {

// Physical or magic attacker. Fields of this type are stored as int32 so any stored value survives.
enum class EAttackType : std::int32_t {
    // These numbers are what rows store, so an existing member must keep its value; renumbering
    // would change the meaning of rows already written.
    PHYSICAL_ATTACK = 0,
    MAGIC_ATTACK = 1,
};
// Member name, or the number for a value without a member.
std::string EAttackTypeName(std::int32_t value);

// Collision capsule or box.
class ConfCharacterControlInfo : public ConfRecord {
    // Shape data is kept as plain float lists, the way rows carry it, and turned into vectors only
    // on reading. The underscore accessors expose the lists, the plain ones the vectors.
    ZT_CONF_RECORD(ConfCharacterControlInfo, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    float height() const { return height_; }
    void set_height(float v) { height_ = v; }
    // The list as stored, whatever its length. With two stored values this returns both of them,
    // while center() returns the zero vector, so this is the accessor that tells a malformed list
    // from a real zero center.
    const std::vector<float>& _center() const { return center_; }
    // Points into this record and stays owned by it. Edits are not checked: appending a fourth
    // value makes center() fall back to the zero vector.
    std::vector<float>* mutable__center() { return &center_; }
    // Exactly 3 stored values give the vector; any other count the zero vector.
    engine::Vector3 center() const { return center_.size() == 3 ? engine::Vector3{center_[0], center_[1], center_[2]} : engine::Vector3{}; }
    // Replaces the whole list instead of appending, so exactly three values remain whatever was
    // there before, and center() gives back v.
    void set_center(const engine::Vector3& v) { center_ = {v.x, v.y, v.z}; }
    // The stored list itself. On this record size() is the vector built from the list, not a
    // number of elements; the element count is _size().size().
    const std::vector<float>& _size() const { return size_; }
    std::vector<float>* mutable__size() { return &size_; }
    // Exactly 3 stored values give the vector; any other count the zero vector.
    engine::Vector3 size() const { return size_.size() == 3 ? engine::Vector3{size_[0], size_[1], size_[2]} : engine::Vector3{}; }
    // Leaves exactly three values in x, y, z order, the order in which size() reads them back.
    void set_size(const engine::Vector3& v) { size_ = {v.x, v.y, v.z}; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    float height_ = 0;
    // Empty until filled, which center() reports as the zero vector. A list holding {0, 0, 0}
    // gives the same result, so the vector alone does not show whether a value was stored.
    std::vector<float> center_;
    std::vector<float> size_;
};

// Minimap icons of an entity by camp.
class ConfIconInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfIconInfo, ConfRecord)
public:
    // The three icon ids are independent and nothing here picks between them; the caller chooses
    // by camp and handles an id left at 0.
    std::int32_t defautl_icon_id() const { return defautlIconId_; }
    void set_defautl_icon_id(std::int32_t v) { defautlIconId_ = v; }
    std::int32_t camp1_icon_id() const { return camp1IconId_; }
    void set_camp1_icon_id(std::int32_t v) { camp1IconId_ = v; }
    std::int32_t camp2_icon_id() const { return camp2IconId_; }
    void set_camp2_icon_id(std::int32_t v) { camp2IconId_ = v; }
    bool minimap_is_show() const { return minimapIsShow_; }
    void set_minimap_is_show(bool v) { minimapIsShow_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t defautlIconId_ = 0;
    std::int32_t camp1IconId_ = 0;
    std::int32_t camp2IconId_ = 0;
    // Starts as true, unlike the other flags in these records, so only an explicit false turns it
    // off. This default applies only where a ConfIconInfo exists; for a row without one,
    // iconinfo() is null and the caller has to decide.
    bool minimapIsShow_ = true;
};

// Presentation of a character.
class ConfCharacterClientInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfCharacterClientInfo, ConfRecord)
public:
    // The raw key, not the text to display. The same split holds for the title, the description
    // pair and the element: the underscore accessor gives the key, the plain one the resolved
    // text.
    const std::string& _showname() const { return showName_; }
    void set__showname(std::string v) { showName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string showName() const { return showNameText_.Get(showName_); }
    // Takes a key as well, despite being named like the text getter, and does the same as
    // set__showname. If showName() has already resolved key A, writing key B here makes
    // _showname() return B while showName() still returns the text of A.
    void set_showName(std::string v) { showName_ = std::move(v); }
    const std::string& _showtitle() const { return showTitle_; }
    void set__showtitle(std::string v) { showTitle_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string showTitle() const { return showTitleText_.Get(showTitle_); }
    void set_showTitle(std::string v) { showTitle_ = std::move(v); }
    const std::string& bone() const { return bone_; }
    void set_bone(std::string v) { bone_ = std::move(v); }
    std::int32_t modeid() const { return modeId_; }
    void set_modeid(std::int32_t v) { modeId_ = v; }
    std::int32_t modecolorid() const { return modeColorId_; }
    void set_modecolorid(std::int32_t v) { modeColorId_ = v; }
    const std::string& headicon() const { return headIcon_; }
    void set_headicon(std::string v) { headIcon_ = std::move(v); }
    const std::string& _destitle() const { return desTitle_; }
    void set__destitle(std::string v) { desTitle_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desTitle() const { return desTitleText_.Get(desTitle_); }
    void set_desTitle(std::string v) { desTitle_ = std::move(v); }
    const std::string& _descontent() const { return desContent_; }
    void set__descontent(std::string v) { desContent_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desContent() const { return desContentText_.Get(desContent_); }
    void set_desContent(std::string v) { desContent_ = std::move(v); }
    std::int32_t difficulty() const { return difficulty_; }
    void set_difficulty(std::int32_t v) { difficulty_ = v; }
    float scale() const { return scale_; }
    void set_scale(float v) { scale_ = v; }
    std::int32_t attachfxid() const { return attachFxId_; }
    void set_attachfxid(std::int32_t v) { attachFxId_ = v; }
    // Null when the row carries none.
    const ConfCharacterControlInfo* controlinfo() const { return controlInfo_ ? &*controlInfo_ : nullptr; }
    // Tells a missing record from one that is present with default values, which the fields alone
    // can't show.
    bool has_controlinfo() const { return controlInfo_.has_value(); }
    // Has a side effect even if nothing is written through the result: after the call
    // has_controlinfo() is true and controlinfo() is no longer null. Code that only looks should
    // use controlinfo(). The pointer refers to storage inside this record and must not outlive it.
    ConfCharacterControlInfo* mutable_controlinfo() {
        // The check matters because emplace on a filled optional destroys the old value first;
        // without it, a second call would wipe the fields set after the first.
        if (!controlInfo_) controlInfo_.emplace();
        return &*controlInfo_;
    }
    float deathexpressiontime() const { return deathExpressionTime_; }
    void set_deathexpressiontime(float v) { deathExpressionTime_ = v; }
    std::int32_t avatar_id() const { return avatarId_; }
    void set_avatar_id(std::int32_t v) { avatarId_ = v; }
    std::int32_t animationspeedid() const { return animationSpeedId_; }
    void set_animationspeedid(std::int32_t v) { animationSpeedId_ = v; }
    std::int32_t bornattachfxid() const { return bornAttachFxId_; }
    void set_bornattachfxid(std::int32_t v) { bornAttachFxId_ = v; }
    std::int32_t deathattachfxid() const { return deathAttachFxId_; }
    void set_deathattachfxid(std::int32_t v) { deathAttachFxId_ = v; }
    std::int32_t zoneeffectid() const { return zoneEffectId_; }
    void set_zoneeffectid(std::int32_t v) { zoneEffectId_ = v; }
    std::int32_t hpuinum() const { return hpUiNum_; }
    void set_hpuinum(std::int32_t v) { hpUiNum_ = v; }
    const std::string& animator() const { return animator_; }
    void set_animator(std::string v) { animator_ = std::move(v); }
    // Numbered by EAttackType. The character sheet has an attack_type too, but that one is
    // numbered by pb::PBCreatureAttackType, so the two values must not be compared or copied
    // across.
    std::int32_t attack_type() const { return attackType_; }
    // Stores any number unchecked. EAttackType has a fixed 32-bit underlying type, so a stored 7
    // comes out of attack_type_enum() as an unnamed value 7, and a switch over the enum needs a
    // default branch.
    void set_attack_type(std::int32_t v) { attackType_ = v; }
    // Typed view; the stored number may name no member.
    EAttackType attack_type_enum() const { return static_cast<EAttackType>(attackType_); }
    // Separate from the speedlimit of ConfCharacterSheet. Setting one leaves the other as it was.
    float speedlimit() const { return speedLimit_; }
    void set_speedlimit(float v) { speedLimit_ = v; }
    const std::string& prefabname() const { return prefabName_; }
    void set_prefabname(std::string v) { prefabName_ = std::move(v); }
    const std::string& material() const { return material_; }
    void set_material(std::string v) { material_ = std::move(v); }
    const std::string& material1() const { return material1_; }
    void set_material1(std::string v) { material1_ = std::move(v); }
    const std::string& material2() const { return material2_; }
    void set_material2(std::string v) { material2_ = std::move(v); }
    const std::string& material3() const { return material3_; }
    void set_material3(std::string v) { material3_ = std::move(v); }
    const std::string& _element() const { return element_; }
    void set__element(std::string v) { element_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string element() const { return elementText_.Get(element_); }
    void set_element(std::string v) { element_ = std::move(v); }
    std::int32_t mark_id() const { return markId_; }
    void set_mark_id(std::int32_t v) { markId_ = v; }
    // Null when the row carries none.
    const ConfIconInfo* iconinfo() const { return iconInfo_ ? &*iconInfo_ : nullptr; }
    bool has_iconinfo() const { return iconInfo_.has_value(); }
    // Creates the icon record with its defaults on first use, which includes minimap_is_show()
    // being true; later calls return the same record with its edits intact.
    ConfIconInfo* mutable_iconinfo() {
        if (!iconInfo_) iconInfo_.emplace();
        return &*iconInfo_;
    }
    std::int32_t drive_height() const { return driveHeight_; }
    void set_drive_height(std::int32_t v) { driveHeight_ = v; }
    std::int32_t fsmid() const { return fsmId_; }
    void set_fsmid(std::int32_t v) { fsmId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string showName_;
    // Keeps the resolved text for the key above it. Each LocalizedText belongs to exactly one key
    // string, and the getter has to pass that same string to Get; pairing it with another key
    // would keep the wrong text.
    LocalizedText showNameText_;
    std::string showTitle_;
    LocalizedText showTitleText_;
    std::string bone_;
    std::int32_t modeId_ = 0;
    std::int32_t modeColorId_ = 0;
    std::string headIcon_;
    std::string desTitle_;
    LocalizedText desTitleText_;
    std::string desContent_;
    LocalizedText desContentText_;
    std::int32_t difficulty_ = 0;
    // Starts at 1 rather than 0, so a record whose scale was never set does not report a size
    // factor of zero.
    float scale_ = 1.0f;
    std::int32_t attachFxId_ = 0;
    // Stored inside this object rather than behind a pointer. std::optional needs the complete
    // type, which is why the nested record classes are defined above the classes that hold them.
    std::optional<ConfCharacterControlInfo> controlInfo_;
    float deathExpressionTime_ = 0;
    // The default is a real-looking id instead of 0, so testing for 0 does not detect an unset
    // avatar, and a record that was set to this same number looks no different from an untouched
    // one.
    std::int32_t avatarId_ = 104100101;
    std::int32_t animationSpeedId_ = 0;
    std::int32_t bornAttachFxId_ = 0;
    std::int32_t deathAttachFxId_ = 0;
    std::int32_t zoneEffectId_ = 0;
    // Defaults to 1, not 0, so a record that never receives this field still reports one.
    std::int32_t hpUiNum_ = 1;
    std::string animator_;
    std::int32_t attackType_ = 0;
    float speedLimit_ = 0;
    std::string prefabName_;
    std::string material_;
    std::string material1_;
    std::string material2_;
    std::string material3_;
    std::string element_;
    LocalizedText elementText_;
    std::int32_t markId_ = 0;
    std::optional<ConfIconInfo> iconInfo_;
    std::int32_t driveHeight_ = 0;
    std::int32_t fsmId_ = 0;
};

// Gathering data of a gatherable object.
class ConfCharacterGatherData : public ConfRecord {
    ZT_CONF_RECORD(ConfCharacterGatherData, ConfRecord)
public:
    std::int32_t drop_id() const { return dropId_; }
    void set_drop_id(std::int32_t v) { dropId_ = v; }
    float gather_time() const { return gatherTime_; }
    void set_gather_time(float v) { gatherTime_ = v; }
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }
    std::int32_t harvest_times() const { return harvestTimes_; }
    void set_harvest_times(std::int32_t v) { harvestTimes_ = v; }
    // Kept as one unparsed string; splitting it and handling an empty value are up to the reader.
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }
    const std::string& _gather_desc() const { return gatherDesc_; }
    void set__gather_desc(std::string v) { gatherDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string gather_desc() const { return gatherDescText_.Get(gatherDesc_); }
    // Writes the key, as set__gather_desc does. Set it before the first gather_desc() call, since
    // text that has been resolved stays in place.
    void set_gather_desc(std::string v) { gatherDesc_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t dropId_ = 0;
    float gatherTime_ = 0;
    std::int32_t taskId_ = 0;
    std::int32_t harvestTimes_ = 0;
    std::string consume_;
    std::string gatherDesc_;
    // Filled from the const getter gather_desc(), so reading a const record can still change what
    // is kept here.
    LocalizedText gatherDescText_;
};

// Area of the walk grid an entity blocks.
class ConfDynamicBlockInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfDynamicBlockInfo, ConfRecord)
public:
    std::int32_t dynamic_block_type() const { return dynamicBlockType_; }
    void set_dynamic_block_type(std::int32_t v) { dynamicBlockType_ = v; }
    // The three parameters are stored as plain numbers, with no check against
    // dynamic_block_type(). Code that changes the type has to bring the parameters in line itself.
    std::int32_t param1() const { return param1_; }
    void set_param1(std::int32_t v) { param1_ = v; }
    std::int32_t param2() const { return param2_; }
    void set_param2(std::int32_t v) { param2_ = v; }
    std::int32_t param3() const { return param3_; }
    void set_param3(std::int32_t v) { param3_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t dynamicBlockType_ = 0;
    std::int32_t param1_ = 0;
    std::int32_t param2_ = 0;
    std::int32_t param3_ = 0;
};

// Template of a non-player character.
class ConfCharacterSheet : public PBIEntitySheet {
    // Derives from PBIEntitySheet instead of ConfRecord directly, so fields that all entity sheets
    // share are inherited and don't appear below.
    ZT_CONF_RECORD(ConfCharacterSheet, PBIEntitySheet)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    float walk_speed() const { return walkSpeed_; }
    void set_walk_speed(float v) { walkSpeed_ = v; }
    float run_speed() const { return runSpeed_; }
    void set_run_speed(float v) { runSpeed_ = v; }
    // The raw number, which is the one to log or compare when a row may hold a value unknown to
    // this build; creature_type_enum() converts it without a check.
    std::int32_t creature_type() const { return creatureType_; }
    void set_creature_type(std::int32_t v) { creatureType_ = v; }
    // Typed view; the stored number may name no member.
    pb::PBCreatureType creature_type_enum() const { return static_cast<pb::PBCreatureType>(creatureType_); }
    std::uint8_t monster_type() const { return monsterType_; }
    // The parameter has 8 bits, so a wider integer is cut to its low byte before it gets here: 256
    // arrives as 0 and 300 as 44. Check for 0 to 255 before calling. The same goes for
    // set_monster_species.
    void set_monster_type(std::uint8_t v) { monsterType_ = v; }
    std::uint8_t monster_species() const { return monsterSpecies_; }
    void set_monster_species(std::uint8_t v) { monsterSpecies_ = v; }
    std::int32_t high_status() const { return highStatus_; }
    void set_high_status(std::int32_t v) { highStatus_ = v; }
    float charge_speed() const { return chargeSpeed_; }
    void set_charge_speed(float v) { chargeSpeed_ = v; }
    float interview_dis() const { return interviewDis_; }
    void set_interview_dis(float v) { interviewDis_ = v; }
    float radius() const { return radius_; }
    void set_radius(float v) { radius_ = v; }
    bool attackable() const { return attackable_; }
    void set_attackable(bool v) { attackable_ = v; }
    bool boradcastdamage() const { return boradcastDamage_; }
    void set_boradcastdamage(bool v) { boradcastDamage_ = v; }
    float speedlimit() const { return speedLimit_; }
    void set_speedlimit(float v) { speedLimit_ = v; }
    std::int32_t star_sign() const { return starSign_; }
    void set_star_sign(std::int32_t v) { starSign_ = v; }
    // Numbered by pb::PBCreatureAttackType, unlike the field of the same name in
    // ConfCharacterClientInfo.
    std::int32_t attack_type() const { return attackType_; }
    void set_attack_type(std::int32_t v) { attackType_ = v; }
    // Typed view; the stored number may name no member.
    pb::PBCreatureAttackType attack_type_enum() const { return static_cast<pb::PBCreatureAttackType>(attackType_); }
    // Null when the row carries none.
    const ConfCharacterGatherData* gather_data() const { return gatherData_ ? &*gatherData_ : nullptr; }
    bool has_gather_data() const { return gatherData_.has_value(); }
    // Adds an empty gather record if the row has none, which also turns has_gather_data() true.
    // Where that flag is used to recognise gatherable objects, a call made just to read would
    // change the answer.
    ConfCharacterGatherData* mutable_gather_data() {
        if (!gatherData_) gatherData_.emplace();
        return &*gatherData_;
    }
    // Null when the row carries none.
    const ConfTeleportInfo* teleport_data() const { return teleportData_ ? &*teleportData_ : nullptr; }
    bool has_teleport_data() const { return teleportData_.has_value(); }
    // The returned pointer stays valid while this sheet lives and its teleport record is not
    // replaced; assigning to the sheet or destroying it ends that.
    ConfTeleportInfo* mutable_teleport_data() {
        if (!teleportData_) teleportData_.emplace();
        return &*teleportData_;
    }
    // Null when the row carries none.
    const ConfCharacterClientInfo* clientinfo() const { return clientInfo_ ? &*clientInfo_ : nullptr; }
    bool has_clientinfo() const { return clientInfo_.has_value(); }
    // Creates one level only. mutable_clientinfo()->mutable_iconinfo() builds both levels, while
    // the reading path needs two null checks, first on clientinfo() and then on iconinfo().
    ConfCharacterClientInfo* mutable_clientinfo() {
        if (!clientInfo_) clientInfo_.emplace();
        return &*clientInfo_;
    }
    // Null when the row carries none.
    const ConfDynamicBlockInfo* dynamicblockinfo() const { return dynamicBlockInfo_ ? &*dynamicBlockInfo_ : nullptr; }
    bool has_dynamicblockinfo() const { return dynamicBlockInfo_.has_value(); }
    ConfDynamicBlockInfo* mutable_dynamicblockinfo() {
        // Runs just once per filled record, so parameters written earlier survive further calls.
        if (!dynamicBlockInfo_) dynamicBlockInfo_.emplace();
        return &*dynamicBlockInfo_;
    }
    const std::vector<ConfPreloadAnimation>& animation() const { return animation_; }
    // Adding elements through this pointer may reallocate the vector, which invalidates references
    // and iterators obtained earlier from animation().
    std::vector<ConfPreloadAnimation>* mutable_animation() { return &animation_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t level_ = 0;
    float walkSpeed_ = 0;
    float runSpeed_ = 0;
    std::int32_t creatureType_ = 0;
    std::uint8_t monsterType_ = 0;
    std::uint8_t monsterSpecies_ = 0;
    std::int32_t highStatus_ = 0;
    float chargeSpeed_ = 0;
    float interviewDis_ = 0;
    float radius_ = 0;
    // False until set, so a character whose row lacks this field counts as not attackable.
    bool attackable_ = false;
    bool boradcastDamage_ = false;
    float speedLimit_ = 0;
    std::int32_t starSign_ = 0;
    std::int32_t attackType_ = 0;
    // The four optional records are independent: any combination may be present, and an empty one
    // means that the row carried nothing for it, not that its values are zero.
    std::optional<ConfCharacterGatherData> gatherData_;
    std::optional<ConfTeleportInfo> teleportData_;
    std::optional<ConfCharacterClientInfo> clientInfo_;
    std::optional<ConfDynamicBlockInfo> dynamicBlockInfo_;
    std::vector<ConfPreloadAnimation> animation_;
};

}  // namespace zt
