/*
 * Declares the in-memory form of player template, transformation, state effect and part colour
 * records. Each class offers plain getters and setters over private members, and overrides two
 * protected hooks: MergeField fills the members from wire fields and AppendFields prints them.
 * Optional nested records are read through a pointer that may be null and are created on demand by
 * their mutable accessor. Lists are exposed as a const reference or as a pointer for editing. Two
 * kinds of value are stored raw and converted on access: the template position, kept as a float
 * list, and the part colours, kept as packed integers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfCharacterSheet.h"
#include "config/ConfMountSheet.h"
#include "config/ConfPreloadAnimation.h"
#include "config/RecordBases.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Vector3.h"

// Player template, transformation and zone-effect records.
namespace zt {

// Nested row of ConfPlayerTemplete.
class ConfPlayerGenderInfo : public ConfRecord {
    // Every scalar member below has an initial value, so a gender row that lacks some fields reads
    // as zero or empty text for them.
    ZT_CONF_RECORD(ConfPlayerGenderInfo, ConfRecord)
public:
    std::uint8_t gender() const { return gender_; }
    // Takes a value that is already one byte wide, so a larger integer passed by a caller is
    // narrowed before it gets here.
    void set_gender(std::uint8_t v) { gender_ = v; }
    std::int32_t face_id() const { return faceId_; }
    void set_face_id(std::int32_t v) { faceId_ = v; }
    std::int32_t avatar_id() const { return avatarId_; }
    void set_avatar_id(std::int32_t v) { avatarId_ = v; }
    std::int32_t zoneeffectid() const { return zoneEffectId_; }
    void set_zoneeffectid(std::int32_t v) { zoneEffectId_ = v; }
    const std::string& bone_info() const { return boneInfo_; }
    // The string is taken by value and then moved into place, so a caller that passes a temporary
    // or a moved string avoids a copy. The other string setters work the same way.
    void set_bone_info(std::string v) { boneInfo_ = std::move(v); }
    const std::string& animator() const { return animator_; }
    void set_animator(std::string v) { animator_ = std::move(v); }
    // Null when the row carries none.
    const ConfCreateClientInfo* create_info() const { return createInfo_ ? &*createInfo_ : nullptr; }
    // Tells an absent record from one that is present but holds only default values; the content
    // alone cannot show the difference.
    bool has_create_info() const { return createInfo_.has_value(); }
    // Calling this changes the row: if the record was absent, a default one is created and
    // has_create_info() is true from then on. Use create_info() when you only want to look.
    ConfCreateClientInfo* mutable_create_info() {
        if (!createInfo_) createInfo_.emplace();
        return &*createInfo_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Both the wire reader and the text output depend on this being a single byte, so a wider type
    // would need changes in ReadByte and its callers.
    std::uint8_t gender_ = 0;
    std::int32_t faceId_ = 0;
    std::int32_t avatarId_ = 0;
    std::int32_t zoneEffectId_ = 0;
    std::string boneInfo_;
    std::string animator_;
    std::optional<ConfCreateClientInfo> createInfo_;
};

// Nested row of ConfPlayerTempleteList.
class ConfPlayerTemplete : public ConfRecord {
    ZT_CONF_RECORD(ConfPlayerTemplete, ConfRecord)
public:
    std::uint8_t occupation() const { return occupation_; }
    void set_occupation(std::uint8_t v) { occupation_ = v; }
    // Returns the floats exactly as stored, whatever their number. It is the way to tell a missing
    // position from a real one at the origin, since position() gives the zero vector for both.
    const std::vector<float>& _position() const { return position_; }
    // Edits through this pointer can leave any number of floats. With two or four of them
    // position() falls back to the zero vector and does not use the part that is there.
    std::vector<float>* mutable__position() { return &position_; }
    // Exactly 3 stored values give the vector; any other count the zero vector.
    engine::Vector3 position() const { return position_.size() == 3 ? engine::Vector3{position_[0], position_[1], position_[2]} : engine::Vector3{}; }
    // Replaces the whole list, so afterwards it holds exactly three floats and position() returns
    // the vector that was set, even if the list had another length before.
    void set_position(const engine::Vector3& v) { position_ = {v.x, v.y, v.z}; }
    float runspeed() const { return runSpeed_; }
    void set_runspeed(float v) { runSpeed_ = v; }
    const std::string& occupation_icon() const { return occupationIcon_; }
    void set_occupation_icon(std::string v) { occupationIcon_ = std::move(v); }
    const std::string& pugong_icon() const { return pugongIcon_; }
    void set_pugong_icon(std::string v) { pugongIcon_ = std::move(v); }
    bool weaponelement() const { return weaponElement_; }
    void set_weaponelement(bool v) { weaponElement_ = v; }
    // Null when the row carries none.
    const ConfCharacterClientInfo* clientinfo() const { return clientInfo_ ? &*clientInfo_ : nullptr; }
    bool has_clientinfo() const { return clientInfo_.has_value(); }
    // The returned pointer is never null, but it points into this row. It becomes invalid when the
    // row is destroyed, for example when a vector holding the row reallocates.
    ConfCharacterClientInfo* mutable_clientinfo() {
        if (!clientInfo_) clientInfo_.emplace();
        return &*clientInfo_;
    }
    const std::vector<ConfPlayerGenderInfo>& genders() const { return genders_; }
    // Adding elements may move the existing ones, so references and pointers to single gender rows
    // must be fetched again after the list has grown.
    std::vector<ConfPlayerGenderInfo>* mutable_genders() { return &genders_; }
    const std::vector<ConfPreloadAnimation>& animation() const { return animation_; }
    std::vector<ConfPreloadAnimation>* mutable_animation() { return &animation_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::uint8_t occupation_ = 0;
    // Kept as a list and not as a vector type so that the wire reader can append to it; the rule
    // of exactly three values is applied on reading.
    std::vector<float> position_;
    float runSpeed_ = 0;
    std::string occupationIcon_;
    std::string pugongIcon_;
    bool weaponElement_ = false;
    // Held inside the row itself, so copying a template also copies this record, and no separate
    // release is needed.
    std::optional<ConfCharacterClientInfo> clientInfo_;
    std::vector<ConfPlayerGenderInfo> genders_;
    std::vector<ConfPreloadAnimation> animation_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfPlayerTempleteList : public PBEntityXml {
    ZT_CONF_RECORD(ConfPlayerTempleteList, PBEntityXml)
public:
    const std::vector<ConfPlayerTemplete>& player_info() const { return playerInfo_; }
    // Gives direct access to the stored templates. Nothing here sorts them or rejects two rows
    // with the same occupation, so code that edits the list must keep any such rule itself.
    std::vector<ConfPlayerTemplete>* mutable_player_info() { return &playerInfo_; }
    // Null when the row carries none.
    const ConfInherentFashions* born_fashions() const { return bornFashions_ ? &*bornFashions_ : nullptr; }
    bool has_born_fashions() const { return bornFashions_.has_value(); }
    // Creates only this set. The set behind create_fashions() is a separate member of the same
    // type and stays absent until it is filled on its own.
    ConfInherentFashions* mutable_born_fashions() {
        if (!bornFashions_) bornFashions_.emplace();
        return &*bornFashions_;
    }
    // Null when the row carries none.
    const ConfIdlePlayInfo* idle_play_info() const { return idlePlayInfo_ ? &*idlePlayInfo_ : nullptr; }
    bool has_idle_play_info() const { return idlePlayInfo_.has_value(); }
    ConfIdlePlayInfo* mutable_idle_play_info() {
        if (!idlePlayInfo_) idlePlayInfo_.emplace();
        return &*idlePlayInfo_;
    }
    // Null when the row carries none.
    const ConfInherentFashions* create_fashions() const { return createFashions_ ? &*createFashions_ : nullptr; }
    bool has_create_fashions() const { return createFashions_.has_value(); }
    // Independent of mutable_born_fashions(): a row may carry both sets, one of them or neither,
    // so test each before use.
    ConfInherentFashions* mutable_create_fashions() {
        if (!createFashions_) createFashions_.emplace();
        return &*createFashions_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPlayerTemplete> playerInfo_;
    std::optional<ConfInherentFashions> bornFashions_;
    std::optional<ConfIdlePlayInfo> idlePlayInfo_;
    std::optional<ConfInherentFashions> createFashions_;
};

// Sheet row (base PBIEntitySheet, tags 1 and 2 in the base).
class ConfTransformation : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfTransformation, PBIEntitySheet)
public:
    const std::string& bone() const { return bone_; }
    void set_bone(std::string v) { bone_ = std::move(v); }
    const std::string& animator() const { return animator_; }
    void set_animator(std::string v) { animator_ = std::move(v); }
    // The accessor names are the field names in lower case, so the member modeId_ is reached as
    // modeid(), while the printed label keeps its capitals.
    std::int32_t modeid() const { return modeId_; }
    void set_modeid(std::int32_t v) { modeId_ = v; }
    std::int32_t modecolorid() const { return modeColorId_; }
    void set_modecolorid(std::int32_t v) { modeColorId_ = v; }
    const std::string& headicon() const { return headIcon_; }
    void set_headicon(std::string v) { headIcon_ = std::move(v); }
    std::int32_t attachfx() const { return attachFx_; }
    void set_attachfx(std::int32_t v) { attachFx_ = v; }
    // Null when the row carries none.
    const ConfCharacterControlInfo* controlinfo() const { return controlInfo_ ? &*controlInfo_ : nullptr; }
    bool has_controlinfo() const { return controlInfo_.has_value(); }
    // After this call the text output shows the nested record under controlInfo even if nothing
    // was set in it, because printing depends on presence and not on content.
    ConfCharacterControlInfo* mutable_controlinfo() {
        if (!controlInfo_) controlInfo_.emplace();
        return &*controlInfo_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string bone_;
    std::string animator_;
    std::int32_t modeId_ = 0;
    std::int32_t modeColorId_ = 0;
    std::string headIcon_;
    std::int32_t attachFx_ = 0;
    std::optional<ConfCharacterControlInfo> controlInfo_;
};

// Nested row of ConfZoneStateEffect.
class ConfStateEffect : public ConfRecord {
    ZT_CONF_RECORD(ConfStateEffect, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t stateid() const { return stateId_; }
    void set_stateid(std::int32_t v) { stateId_ = v; }
    // An integer and not a bool, so the stored number comes back unchanged and values other than 0
    // and 1 are possible.
    std::int32_t water() const { return water_; }
    void set_water(std::int32_t v) { water_ = v; }
    std::int32_t eventstarttime() const { return eventStartTime_; }
    void set_eventstarttime(std::int32_t v) { eventStartTime_ = v; }
    // Returned as stored, with no lower limit; code that uses it as a repeat step must deal with 0
    // and negative numbers itself.
    std::int32_t eventloopinterval() const { return eventLoopInterval_; }
    void set_eventloopinterval(std::int32_t v) { eventLoopInterval_ = v; }
    const std::vector<std::int32_t>& normal_audio() const { return normalAudio_; }
    // Changes only this list. The water list is separate, and nothing keeps the two equal in
    // length or order.
    std::vector<std::int32_t>* mutable_normal_audio() { return &normalAudio_; }
    const std::vector<std::int32_t>& water_audio() const { return waterAudio_; }
    std::vector<std::int32_t>* mutable_water_audio() { return &waterAudio_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::int32_t stateId_ = 0;
    std::int32_t water_ = 0;
    std::int32_t eventStartTime_ = 0;
    std::int32_t eventLoopInterval_ = 0;
    std::vector<std::int32_t> normalAudio_;
    std::vector<std::int32_t> waterAudio_;
};

// Sheet row (base PBIEntitySheet, tags 1 and 2 in the base).
class ConfZoneStateEffect : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfZoneStateEffect, PBIEntitySheet)
public:
    const std::vector<ConfStateEffect>& stateeffect() const { return stateEffect_; }
    // States are kept in a plain list with no index by state id, so finding one means walking the
    // list, and duplicates are not filtered out.
    std::vector<ConfStateEffect>* mutable_stateeffect() { return &stateEffect_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfStateEffect> stateEffect_;
};

// Sheet row (base PBIEntitySheet, tags 1 and 2 in the base).
class ConfPartColorInfo : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfPartColorInfo, PBIEntitySheet)
public:
    // Raw packed number, as read from the wire and as printed. It differs from colorPart1() only
    // by an underscore and letter case, so check which of the two a caller means.
    std::int32_t _colorpart1() const { return colorPart1_; }
    void set__colorpart1(std::int32_t v) { colorPart1_ = v; }
    // Packed as r, g, b, a from the high byte down.
    engine::Color32 colorPart1() const {
        // The cast to unsigned makes the right shifts fill with zero bits. Each narrowing then
        // keeps the low eight bits: 0x11223344 gives r 0x11, g 0x22, b 0x33 and a 0x44.
        auto packed = static_cast<std::uint32_t>(colorPart1_);
        return {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
                static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed)};
    }
    // Unsigned packing: a red above 127 wraps into a negative int32 on purpose.
    void set_colorPart1(const engine::Color32& c) {
        // Each channel is widened before the shift, since a uint8_t would otherwise be promoted to
        // signed int and 255 << 24 does not fit there. Opaque green (0, 255, 0, 255) becomes
        // 0x00FF00FF, which is 16711935.
        colorPart1_ = static_cast<std::int32_t>(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | std::uint32_t{c.a});
    }
    std::int32_t _colorpart2() const { return colorPart2_; }
    // Stores the number as given, so the caller must already have it in r, g, b, a order. A value
    // packed as a, r, g, b would be accepted and come back with its channels mixed up.
    void set__colorpart2(std::int32_t v) { colorPart2_ = v; }
    // Packed as r, g, b, a from the high byte down.
    engine::Color32 colorPart2() const {
        // Unpacking reverses set_colorPart2 exactly: -16776961 becomes 0xFF0000FF as unsigned,
        // which yields r 255, g 0, b 0 and a 255.
        auto packed = static_cast<std::uint32_t>(colorPart2_);
        return {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
                static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed)};
    }
    // Unsigned packing: a red above 127 wraps into a negative int32 on purpose.
    void set_colorPart2(const engine::Color32& c) {
        // Must use the same byte order as the getter above; changing one without the other would
        // also misread colours that are already stored.
        colorPart2_ = static_cast<std::int32_t>(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | std::uint32_t{c.a});
    }
    std::int32_t _colorpart3() const { return colorPart3_; }
    void set__colorpart3(std::int32_t v) { colorPart3_ = v; }
    // Packed as r, g, b, a from the high byte down.
    engine::Color32 colorPart3() const {
        // The default of 0 unpacks to four zero channels, so an unset part has alpha 0 and not an
        // opaque black.
        auto packed = static_cast<std::uint32_t>(colorPart3_);
        return {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
                static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed)};
    }
    // Unsigned packing: a red above 127 wraps into a negative int32 on purpose.
    void set_colorPart3(const engine::Color32& c) {
        // Every channel fills its own eight bits, so the OR cannot mix them and setting then
        // getting a colour returns the same four bytes.
        colorPart3_ = static_cast<std::int32_t>(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | std::uint32_t{c.a});
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Signed because the wire reader fills an int32; the sign carries no meaning and is just the
    // top bit of the red channel.
    std::int32_t colorPart1_ = 0;
    std::int32_t colorPart2_ = 0;
    std::int32_t colorPart3_ = 0;
};

}  // namespace zt
