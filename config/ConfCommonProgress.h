/*
 * Declares two outer rows and the nested records they hold: ConfCommonProgress for progress bars
 * and countdown effects, and ConfEntityHeadInfoList for the head information of entities. Data
 * arrives through MergeField or the setters and is read back through plain accessors; most members
 * are stored as given, without range checks. The exception on the reading side is the title of
 * ConfEntityInfo, which is kept as a key and turned into text on demand. Single sub-records are
 * optional and may be null, while repeated ones are vectors and may be empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/PBAutoFightSetting.h"
#include "config/RecordBases.h"
#include "protocol/enums/entity.pb.h"

// Progress bar, countdown effect and head information records.
namespace zt {

// Nested row (element of field effect of ConfCommonProgress).
class ConfCountDownEffect : public ConfRecord {
    ZT_CONF_RECORD(ConfCountDownEffect, ConfRecord)
public:
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::string& value() const { return value_; }
    void set_value(std::string v) { value_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Key and value are both free text to this class; it neither parses the value nor checks that
    // keys are unique among the effect rows.
    std::string key_;
    std::string value_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfCommonProgress : public PBEntityXml {
    ZT_CONF_RECORD(ConfCommonProgress, PBEntityXml)
public:
    const std::vector<ConfProgressData>& data() const { return data_; }
    // Changing the vector through this pointer can move its elements, so references obtained from
    // data() should not be kept across it. The same goes for mutable_effect().
    std::vector<ConfProgressData>* mutable_data() { return &data_; }
    const std::string& default_bkg() const { return defaultBkg_; }
    void set_default_bkg(std::string v) { defaultBkg_ = std::move(v); }
    const std::vector<ConfCountDownEffect>& effect() const { return effect_; }
    std::vector<ConfCountDownEffect>* mutable_effect() { return &effect_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfProgressData> data_;
    std::string defaultBkg_;
    // A vector of pairs, not a map: order and repeated keys are preserved, and finding a key means
    // walking the list.
    std::vector<ConfCountDownEffect> effect_;
};

// Nested row (held by field common_info of ConfEntityHeadInfoList). Colour fields hold a colour packed as 0xRRGGBBAA in a 32-bit integer.
class ConfCommonInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfCommonInfo, ConfRecord)
public:
    std::int32_t _normal_color() const { return normalColor_; }
    // The double underscore comes from the field name, which itself starts with one; the printed
    // labels use the same leading underscore.
    void set__normal_color(std::int32_t v) { normalColor_ = v; }
    std::int32_t _enemy_color() const { return enemyColor_; }
    void set__enemy_color(std::int32_t v) { enemyColor_ = v; }
    std::int32_t _dif_camp_color() const { return difCampColor_; }
    void set__dif_camp_color(std::int32_t v) { difCampColor_ = v; }
    float hide_distance() const { return hideDistance_; }
    void set_hide_distance(float v) { hideDistance_ = v; }
    float head_icon_factor() const { return headIconFactor_; }
    void set_head_icon_factor(float v) { headIconFactor_ = v; }
    std::int32_t _red_name_color() const { return redNameColor_; }
    void set__red_name_color(std::int32_t v) { redNameColor_ = v; }
    std::int32_t _normal_camp_color() const { return normalCampColor_; }
    void set__normal_camp_color(std::int32_t v) { normalCampColor_ = v; }
    std::int32_t _pet_normal_color() const { return petNormalColor_; }
    void set__pet_normal_color(std::int32_t v) { petNormalColor_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The top bit of the packed colour is the sign bit, so red values from 0x80 up make the number
    // negative. Convert to an unsigned type before shifting channels out, or the sign bit is
    // carried into the result.
    std::int32_t normalColor_ = 0;
    std::int32_t enemyColor_ = 0;
    std::int32_t difCampColor_ = 0;
    // The zero defaults also stand for a field that was not in the data, since no presence flag is
    // kept for these members.
    float hideDistance_ = 0;
    float headIconFactor_ = 0;
    std::int32_t redNameColor_ = 0;
    std::int32_t normalCampColor_ = 0;
    std::int32_t petNormalColor_ = 0;
};

// Nested row (held by field default_info, and element of field entity_info, of ConfEntityHeadInfoList). Its tags are 1 to 5 and 20 to 28.
class ConfEntityInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfEntityInfo, ConfRecord)
public:
    std::int32_t logic_entity_type() const { return logicEntityType_; }
    void set_logic_entity_type(std::int32_t v) { logicEntityType_ = v; }
    std::int32_t attack_type() const { return attackType_; }
    void set_attack_type(std::int32_t v) { attackType_ = v; }
    // Typed view; the stored number may name no member.
    pb::PBCreatureAttackType attack_type_enum() const { return static_cast<pb::PBCreatureAttackType>(attackType_); }
    // The raw key, returned by reference, whereas str_title() returns the resolved text as a new
    // string.
    const std::string& _str_title() const { return strTitle_; }
    void set__str_title(std::string v) { strTitle_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string str_title() const { return strTitleText_.Get(strTitle_); }
    // Writes the raw key, exactly as set__str_title does, and not the resolved text. If
    // str_title() has already resolved key A, setting key B here changes _str_title() to B, but
    // str_title() still returns the text of A.
    void set_str_title(std::string v) { strTitle_ = std::move(v); }
    const std::string& str_icon() const { return strIcon_; }
    void set_str_icon(std::string v) { strIcon_ = std::move(v); }
    std::int32_t templete_index() const { return templeteIndex_; }
    void set_templete_index(std::int32_t v) { templeteIndex_ = v; }
    bool modified_label() const { return modifiedLabel_; }
    // A stored flag only: the class does not consult it when font size or colours are read, set or
    // printed, so honouring it is up to the code that uses the record.
    void set_modified_label(bool v) { modifiedLabel_ = v; }
    std::int32_t font_size() const { return fontSize_; }
    void set_font_size(std::int32_t v) { fontSize_ = v; }
    std::int32_t _default_color() const { return defaultColor_; }
    void set__default_color(std::int32_t v) { defaultColor_ = v; }
    bool gradient() const { return gradient_; }
    void set_gradient(bool v) { gradient_ = v; }
    std::int32_t _top_color() const { return topColor_; }
    void set__top_color(std::int32_t v) { topColor_ = v; }
    std::int32_t _bottom_color() const { return bottomColor_; }
    void set__bottom_color(std::int32_t v) { bottomColor_ = v; }
    bool modified_effect() const { return modifiedEffect_; }
    void set_modified_effect(bool v) { modifiedEffect_ = v; }
    std::uint8_t effect() const { return effect_; }
    // The parameter is one byte wide, so a larger argument is cut to its low eight bits before it
    // is stored, as when loading: 300 arrives as 44.
    void set_effect(std::uint8_t v) { effect_ = v; }
    std::int32_t _effect_color() const { return effectColor_; }
    void set__effect_color(std::int32_t v) { effectColor_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t logicEntityType_ = 0;
    // Kept as int32, so a number unknown to PBCreatureAttackType survives loading and can still be
    // printed.
    std::int32_t attackType_ = 0;
    std::string strTitle_;
    // Works together with strTitle_, which supplies the key on each call. MergeField and both
    // setters change strTitle_ alone and do not reset this member.
    LocalizedText strTitleText_;
    std::string strIcon_;
    std::int32_t templeteIndex_ = 0;
    bool modifiedLabel_ = false;
    std::int32_t fontSize_ = 0;
    std::int32_t defaultColor_ = 0;
    bool gradient_ = false;
    std::int32_t topColor_ = 0;
    std::int32_t bottomColor_ = 0;
    bool modifiedEffect_ = false;
    std::uint8_t effect_ = 0;
    std::int32_t effectColor_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEntityHeadInfoList : public PBEntityXml {
    ZT_CONF_RECORD(ConfEntityHeadInfoList, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfCommonInfo* common_info() const { return commonInfo_ ? &*commonInfo_ : nullptr; }
    // Lets a caller ask whether the record exists without creating it, which mutable_common_info()
    // would do.
    bool has_common_info() const { return commonInfo_.has_value(); }
    ConfCommonInfo* mutable_common_info() {
        // Only an empty optional is filled; emplacing again would discard the colours and
        // distances already loaded.
        if (!commonInfo_) commonInfo_.emplace();
        return &*commonInfo_;
    }
    // Null when the row carries none.
    const ConfEntityInfo* default_info() const { return defaultInfo_ ? &*defaultInfo_ : nullptr; }
    bool has_default_info() const { return defaultInfo_.has_value(); }
    // Makes default_info present as a side effect, with zeros, false flags and empty strings until
    // it is filled.
    ConfEntityInfo* mutable_default_info() {
        if (!defaultInfo_) defaultInfo_.emplace();
        return &*defaultInfo_;
    }
    const std::vector<ConfEntityInfo>& entity_info() const { return entityInfo_; }
    // Rows can be added with any logic_entity_type and attack_type; duplicates are not detected,
    // and the order is kept.
    std::vector<ConfEntityInfo>* mutable_entity_info() { return &entityInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfCommonInfo> commonInfo_;
    // Same type as the entity_info rows but stored apart, so a walk over entityInfo_ does not meet
    // it.
    std::optional<ConfEntityInfo> defaultInfo_;
    std::vector<ConfEntityInfo> entityInfo_;
};

}  // namespace zt
