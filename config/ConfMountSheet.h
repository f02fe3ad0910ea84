/*
 * Declares the value records behind mount rows, model rows, character creation data and
 * occupations. Types based on PBIEntitySheet are rows in their own right, while those based on
 * ConfRecord are parts held inside another record. Data comes in field by field through MergeField
 * and is read through const accessors. Nested parts sit in std::optional or std::vector members,
 * so a record owns its parts and pointers from its accessors must not outlive it. Parts are
 * defined ahead of their holders, which need the complete type. Number fields have no presence
 * flag, so an omitted one shows its default.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfCharacterSheet.h"
#include "config/ConfPreloadAnimation.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/mount_pet_fashion.pb.h"

// Mount sheet, model, character creation and occupation records.
namespace zt {

// Nested row (held by field clientInfo of ConfMountSheet).
class ConfMountClientInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMountClientInfo, ConfRecord)
public:
    const std::string& showname() const { return showName_; }
    void set_showname(std::string v) { showName_ = std::move(v); }
    const std::string& prefabname() const { return prefabName_; }
    void set_prefabname(std::string v) { prefabName_ = std::move(v); }
    const std::string& material() const { return material_; }
    void set_material(std::string v) { material_ = std::move(v); }
    std::int32_t modecolorid() const { return modeColorId_; }
    void set_modecolorid(std::int32_t v) { modeColorId_ = v; }
    const std::string& headicon() const { return headIcon_; }
    void set_headicon(std::string v) { headIcon_ = std::move(v); }
    // Returns the stored key by reference, whereas desContent() returns looked-up text by value.
    // The two names differ by little more than an underscore and case, so check which is meant:
    // this one for comparing or copying records, the other for display.
    const std::string& _descontent() const { return desContent_; }
    void set__descontent(std::string v) { desContent_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desContent() const { return desContentText_.Get(desContent_); }
    // Takes a key, not display text, and does the same as set__descontent. It does not round-trip
    // with desContent(): after set_desContent("a") and a successful read, set_desContent("b")
    // makes _descontent() return "b" while desContent() still returns the text for "a".
    void set_desContent(std::string v) { desContent_ = std::move(v); }
    const std::string& _details() const { return details_; }
    void set__details(std::string v) { details_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string details() const { return detailsText_.Get(details_); }
    // As with set_desContent, the argument is a key. To show different details once the text has
    // been resolved, fill a new record instead of rewriting the key on this one.
    void set_details(std::string v) { details_ = std::move(v); }
    const std::string& mount_stickbone() const { return mountStickbone_; }
    void set_mount_stickbone(std::string v) { mountStickbone_ = std::move(v); }
    const std::string& character_stickbone() const { return characterStickbone_; }
    void set_character_stickbone(std::string v) { characterStickbone_ = std::move(v); }
    std::int32_t high_status() const { return highStatus_; }
    void set_high_status(std::int32_t v) { highStatus_ = v; }
    std::int32_t ride_type() const { return rideType_; }
    void set_ride_type(std::int32_t v) { rideType_ = v; }
    float scale() const { return scale_; }
    void set_scale(float v) { scale_ = v; }
    std::int32_t avatar_id() const { return avatarId_; }
    void set_avatar_id(std::int32_t v) { avatarId_ = v; }
    std::int32_t animationspeedid() const { return animationSpeedId_; }
    void set_animationspeedid(std::int32_t v) { animationSpeedId_ = v; }
    std::int32_t attachfxid() const { return attachFxId_; }
    void set_attachfxid(std::int32_t v) { attachFxId_ = v; }
    // Null when the row carries none.
    const ConfCharacterControlInfo* controlinfo() const { return controlInfo_ ? &*controlInfo_ : nullptr; }
    // Use this or the pointer from controlinfo() to test for the part. mutable_controlinfo()
    // cannot serve as a test, because calling it creates the part.
    bool has_controlinfo() const { return controlInfo_.has_value(); }
    // Creates a default control record when there is none and otherwise returns the existing one.
    // The call alone turns has_controlinfo() from false to true, even if the caller then sets
    // nothing. The result is not null and points into this record's own storage, so it must not be
    // deleted or kept past the record's lifetime.
    ConfCharacterControlInfo* mutable_controlinfo() {
        if (!controlInfo_) controlInfo_.emplace();
        return &*controlInfo_;
    }
    std::int32_t zoneeffectid() const { return zoneEffectId_; }
    void set_zoneeffectid(std::int32_t v) { zoneEffectId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string showName_;
    std::string prefabName_;
    std::string material_;
    std::int32_t modeColorId_ = 0;
    std::string headIcon_;
    std::string desContent_;
    // Keeps the resolved text between reads, so desContent() can change what this member holds
    // although the accessor is const. Reading through a const reference is therefore not free of
    // side effects.
    LocalizedText desContentText_;
    std::string details_;
    LocalizedText detailsText_;
    std::string mountStickbone_;
    std::string characterStickbone_;
    std::int32_t highStatus_ = 0;
    std::int32_t rideType_ = 0;
    // Starts at 1, while the other numbers in this class, apart from avatarId_, start at 0. A row
    // without tag 12 therefore reads as 1 and not 0.
    float scale_ = 1.0f;
    // A row without tag 13 reports this id, so avatar_id() == 0 is no test for an omitted value; 0
    // appears when the row or a setter states it.
    std::int32_t avatarId_ = 104100101;
    std::int32_t animationSpeedId_ = 0;
    std::int32_t attachFxId_ = 0;
    std::optional<ConfCharacterControlInfo> controlInfo_;
    std::int32_t zoneEffectId_ = 0;
};

// Sheet row keyed by the mount id (base PBIEntitySheet, tags 1-2 in the base). Its tags are 11, 12, 21 to 30, 102 and 103.
class ConfMountSheet : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfMountSheet, PBIEntitySheet)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t mount_layer_type() const { return mountLayerType_; }
    void set_mount_layer_type(std::int32_t v) { mountLayerType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EMountLayerType mount_layer_type_enum() const { return static_cast<pb::EMountLayerType>(mountLayerType_); }
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    // Stored without a range check, as are the float fields that follow. Zero, negative and NaN
    // values pass straight through, so test a value before dividing by it.
    float speed() const { return speed_; }
    void set_speed(float v) { speed_ = v; }
    float height() const { return height_; }
    void set_height(float v) { height_ = v; }
    float upspeed() const { return upSpeed_; }
    void set_upspeed(float v) { upSpeed_ = v; }
    float upacceleratedspeed() const { return upAcceleratedSpeed_; }
    void set_upacceleratedspeed(float v) { upAcceleratedSpeed_ = v; }
    float downspeed() const { return downSpeed_; }
    void set_downspeed(float v) { downSpeed_ = v; }
    float downacceleratedspeed() const { return downAcceleratedSpeed_; }
    void set_downacceleratedspeed(float v) { downAcceleratedSpeed_ = v; }
    float upshow() const { return upShow_; }
    void set_upshow(float v) { upShow_ = v; }
    float downstay() const { return downStay_; }
    void set_downstay(float v) { downStay_ = v; }
    float downhide() const { return downHide_; }
    void set_downhide(float v) { downHide_ = v; }
    // Null when the row carries none.
    const ConfMountClientInfo* clientinfo() const { return clientInfo_ ? &*clientInfo_ : nullptr; }
    bool has_clientinfo() const { return clientInfo_.has_value(); }
    // Creates the part on demand, as mutable_controlinfo() does, and calls can be chained. On an
    // empty row, mutable_clientinfo()->mutable_controlinfo() leaves both parts present, and
    // clientinfo()->scale() then gives the default 1.
    ConfMountClientInfo* mutable_clientinfo() {
        if (!clientInfo_) clientInfo_.emplace();
        return &*clientInfo_;
    }
    const std::vector<ConfPreloadAnimation>& animation() const { return animation_; }
    std::vector<ConfPreloadAnimation>* mutable_animation() { return &animation_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t mountLayerType_ = 0;
    std::int32_t level_ = 0;
    float speed_ = 0;
    float height_ = 0;
    float upSpeed_ = 0;
    float upAcceleratedSpeed_ = 0;
    float downSpeed_ = 0;
    float downAcceleratedSpeed_ = 0;
    float upShow_ = 0;
    float downStay_ = 0;
    float downHide_ = 0;
    std::optional<ConfMountClientInfo> clientInfo_;
    std::vector<ConfPreloadAnimation> animation_;
};

// Sheet row keyed by the model id (base PBIEntitySheet, tags 1-2 in the base). Its tags are 12 and 13; there is no tag 11.
class ConfModelInfo : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfModelInfo, PBIEntitySheet)
public:
    // Empty when the row carries no tag 12. There is no has_ accessor, so an omitted mesh and one
    // stated as empty look alike; texture() follows the same rule.
    const std::string& mesh() const { return mesh_; }
    void set_mesh(std::string v) { mesh_ = std::move(v); }
    const std::string& texture() const { return texture_; }
    void set_texture(std::string v) { texture_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string mesh_;
    std::string texture_;
};

// Nested row (held by field idle_play_info of ConfPlayerTempleteList).
class ConfIdlePlayInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfIdlePlayInfo, ConfRecord)
public:
    // Nothing keeps this at or below maxintervaltime(), and a row that states one of the two
    // leaves the other at 0. With a minimum of 5 and no maximum the pair reads 5 and 0, so check
    // the order before drawing a time between them.
    float minintervaltime() const { return minIntervalTime_; }
    void set_minintervaltime(float v) { minIntervalTime_ = v; }
    float maxintervaltime() const { return maxIntervalTime_; }
    void set_maxintervaltime(float v) { maxIntervalTime_ = v; }
    const std::string& idle_anim_name() const { return idleAnimName_; }
    void set_idle_anim_name(std::string v) { idleAnimName_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float minIntervalTime_ = 0;
    float maxIntervalTime_ = 0;
    std::string idleAnimName_;
};

// Nested row (element of field fashion of ConfInherentFashions).
class ConfInherentFashion : public ConfRecord {
    ZT_CONF_RECORD(ConfInherentFashion, ConfRecord)
public:
    std::int32_t pos() const { return pos_; }
    void set_pos(std::int32_t v) { pos_ = v; }
    // Typed view; the stored number may name no member.
    pb::EFashionPos pos_enum() const { return static_cast<pb::EFashionPos>(pos_); }
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t pos_ = 0;
    std::int32_t id_ = 0;
};

// Nested row (held by fields born_fashions and create_fashions of ConfPlayerTempleteList).
class ConfInherentFashions : public ConfRecord {
    ZT_CONF_RECORD(ConfInherentFashions, ConfRecord)
public:
    // The list keeps its order and its duplicates: two entries with the same pos both stay, and
    // the reader has to decide which one wins.
    const std::vector<ConfInherentFashion>& fashion() const { return fashion_; }
    std::vector<ConfInherentFashion>* mutable_fashion() { return &fashion_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfInherentFashion> fashion_;
};

// Nested row (held by field create_info of ConfPlayerGenderInfo).
class ConfCreateClientInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfCreateClientInfo, ConfRecord)
public:
    // The length is whatever the row carried, possibly zero, and the same holds for _euler() and
    // _scale(). A row without _scale gives an empty vector and not 1, 1, 1, so check size() before
    // indexing.
    const std::vector<float>& _pos() const { return pos_; }
    std::vector<float>* mutable__pos() { return &pos_; }
    const std::vector<float>& _euler() const { return euler_; }
    std::vector<float>* mutable__euler() { return &euler_; }
    const std::vector<float>& _scale() const { return scale_; }
    std::vector<float>* mutable__scale() { return &scale_; }
    const std::string& animation() const { return animation_; }
    void set_animation(std::string v) { animation_ = std::move(v); }
    std::int32_t play_audio_id() const { return playAudioId_; }
    void set_play_audio_id(std::int32_t v) { playAudioId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<float> pos_;
    std::vector<float> euler_;
    std::vector<float> scale_;
    std::string animation_;
    std::int32_t playAudioId_ = 0;
};

// Nested row (element of field node of ConfAttributePowerRate).
class ConfAttributePowerNode : public ConfRecord {
    ZT_CONF_RECORD(ConfAttributePowerNode, ConfRecord)
public:
    std::int32_t attr_type() const { return attrType_; }
    void set_attr_type(std::int32_t v) { attrType_ = v; }
    std::int32_t rate() const { return rate_; }
    void set_rate(std::int32_t v) { rate_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t attrType_ = 0;
    std::int32_t rate_ = 0;
};

// Nested row (held by field power_rate of ConfCharacterOccupation).
class ConfAttributePowerRate : public ConfRecord {
    ZT_CONF_RECORD(ConfAttributePowerRate, ConfRecord)
public:
    // Nodes are not indexed by attr_type. A lookup has to scan the list and allow for no match as
    // well as for several nodes with the same type.
    const std::vector<ConfAttributePowerNode>& node() const { return node_; }
    std::vector<ConfAttributePowerNode>* mutable_node() { return &node_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfAttributePowerNode> node_;
};

// Sheet row keyed by the occupation (base PBIEntitySheet, tags 1-2 in the base); no feature reads it.
class ConfCharacterOccupation : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfCharacterOccupation, PBIEntitySheet)
public:
    // Null when the row carries none.
    const ConfAttributePowerRate* power_rate() const { return powerRate_ ? &*powerRate_ : nullptr; }
    bool has_power_rate() const { return powerRate_.has_value(); }
    // Attaches an empty rate record when none exists, which makes power_rate() non-null with an
    // empty node() list. Readers can thus meet the lack of nodes in two forms, a null pointer and
    // an empty list, and have to handle both.
    ConfAttributePowerRate* mutable_power_rate() {
        if (!powerRate_) powerRate_.emplace();
        return &*powerRate_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfAttributePowerRate> powerRate_;
};

}  // namespace zt
