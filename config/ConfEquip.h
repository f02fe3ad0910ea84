#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfItemBase.h"
#include "config/ConfPropertyRule.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/item.pb.h"

// Equipment item, attribute rule and equipment suit records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class eItemEquipType : std::int32_t {
    ARMOUR_FEMALE = 9,
    CUFF_MALE = 10,
    CUFF_FEMALE = 11,
    GLOVE = 12,
    BELT = 13,
    BOOTS = 14,
    NECKLACE = 15,
    BRACELET = 16,
    RING = 17,
};
// Member name, or the number for a value without a member.
std::string eItemEquipTypeName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class ProFunc : std::int32_t {
    AddFix = 0,
    DecFix = 1,
    AddPer = 2,
    DecPer = 3,
    None = 4,
};
// Member name, or the number for a value without a member.
std::string ProFuncName(std::int32_t value);

// Nested row (element of attribute lists, see Purpose).
class ConfEquipBaseProperty : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipBaseProperty, ConfRecord)
public:
    std::int32_t property_type() const { return propertyType_; }
    void set_property_type(std::int32_t v) { propertyType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EPropertyType property_type_enum() const { return static_cast<pb::EPropertyType>(propertyType_); }
    std::int32_t property_value() const { return propertyValue_; }
    void set_property_value(std::int32_t v) { propertyValue_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t propertyType_ = 0;
    std::int32_t propertyValue_ = 0;
};

// Nested row (element of field equip_stage of ConfAdvanceProperties).
class ConfAdvanceProperty : public ConfRecord {
    ZT_CONF_RECORD(ConfAdvanceProperty, ConfRecord)
public:
    std::int32_t stage() const { return stage_; }
    void set_stage(std::int32_t v) { stage_ = v; }
    std::int64_t refine_library_id() const { return refineLibraryId_; }
    void set_refine_library_id(std::int64_t v) { refineLibraryId_ = v; }
    std::int64_t stageup_equip_id() const { return stageupEquipId_; }
    void set_stageup_equip_id(std::int64_t v) { stageupEquipId_ = v; }
    std::int32_t stageup_equip_stage() const { return stageupEquipStage_; }
    void set_stageup_equip_stage(std::int32_t v) { stageupEquipStage_ = v; }
    const std::string& stageup_consume() const { return stageupConsume_; }
    void set_stageup_consume(std::string v) { stageupConsume_ = std::move(v); }
    const std::vector<ConfEquipBaseProperty>& equip_properties() const { return equipProperties_; }
    std::vector<ConfEquipBaseProperty>* mutable_equip_properties() { return &equipProperties_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t stage_ = 0;
    std::int64_t refineLibraryId_ = 0;
    std::int64_t stageupEquipId_ = 0;
    std::int32_t stageupEquipStage_ = 0;
    std::string stageupConsume_;
    std::vector<ConfEquipBaseProperty> equipProperties_;
};

// Nested row (held by field equip_properties of ConfEquip).
class ConfAdvanceProperties : public ConfRecord {
    ZT_CONF_RECORD(ConfAdvanceProperties, ConfRecord)
public:
    std::int32_t floor_stage() const { return floorStage_; }
    void set_floor_stage(std::int32_t v) { floorStage_ = v; }
    std::int32_t upper_stage() const { return upperStage_; }
    void set_upper_stage(std::int32_t v) { upperStage_ = v; }
    const std::vector<ConfAdvanceProperty>& equip_stage() const { return equipStage_; }
    std::vector<ConfAdvanceProperty>* mutable_equip_stage() { return &equipStage_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t floorStage_ = 0;
    std::int32_t upperStage_ = 0;
    std::vector<ConfAdvanceProperty> equipStage_;
};

// Nested row (held by field equip_3d of ConfEquip); no feature reads it.
class ConfEquip3D : public ConfRecord {
    ZT_CONF_RECORD(ConfEquip3D, ConfRecord)
public:
    bool has_fx() const { return hasFx_; }
    void set_has_fx(bool v) { hasFx_ = v; }
    bool nevet_hide_when_equiped() const { return nevetHideWhenEquiped_; }
    void set_nevet_hide_when_equiped(bool v) { nevetHideWhenEquiped_ = v; }
    float attack_fx_offsetx() const { return attackFxOffsetX_; }
    void set_attack_fx_offsetx(float v) { attackFxOffsetX_ = v; }
    float attack_fx_offsety() const { return attackFxOffsetY_; }
    void set_attack_fx_offsety(float v) { attackFxOffsetY_ = v; }
    float attack_fx_offsetz() const { return attackFxOffsetZ_; }
    void set_attack_fx_offsetz(float v) { attackFxOffsetZ_ = v; }
    float attack_fx_rotx() const { return attackFxRotX_; }
    void set_attack_fx_rotx(float v) { attackFxRotX_ = v; }
    float attack_fx_roty() const { return attackFxRotY_; }
    void set_attack_fx_roty(float v) { attackFxRotY_ = v; }
    float attack_fx_rotz() const { return attackFxRotZ_; }
    void set_attack_fx_rotz(float v) { attackFxRotZ_ = v; }
    const std::string& static_fx_name() const { return staticFxName_; }
    void set_static_fx_name(std::string v) { staticFxName_ = std::move(v); }
    const std::string& static_fx_bone() const { return staticFxBone_; }
    void set_static_fx_bone(std::string v) { staticFxBone_ = std::move(v); }
    float static_fx_offsetx() const { return staticFxOffsetX_; }
    void set_static_fx_offsetx(float v) { staticFxOffsetX_ = v; }
    float static_fx_offsety() const { return staticFxOffsetY_; }
    void set_static_fx_offsety(float v) { staticFxOffsetY_ = v; }
    float static_fx_offsetz() const { return staticFxOffsetZ_; }
    void set_static_fx_offsetz(float v) { staticFxOffsetZ_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    bool hasFx_ = false;
    bool nevetHideWhenEquiped_ = false;
    float attackFxOffsetX_ = 0;
    float attackFxOffsetY_ = 0;
    float attackFxOffsetZ_ = 0;
    float attackFxRotX_ = 0;
    float attackFxRotY_ = 0;
    float attackFxRotZ_ = 0;
    std::string staticFxName_;
    std::string staticFxBone_;
    float staticFxOffsetX_ = 0;
    float staticFxOffsetY_ = 0;
    float staticFxOffsetZ_ = 0;
};

// Nested row (held by field equip_basics of ConfEquip).
class ConfEquipBasics : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipBasics, ConfRecord)
public:
    bool legacy_state() const { return legacyState_; }
    void set_legacy_state(bool v) { legacyState_ = v; }
    std::int32_t equip_type() const { return equipType_; }
    void set_equip_type(std::int32_t v) { equipType_ = v; }
    // Typed view; the stored number may name no member.
    eItemEquipType equip_type_enum() const { return static_cast<eItemEquipType>(equipType_); }
    std::int32_t equipment_slot() const { return equipmentSlot_; }
    void set_equipment_slot(std::int32_t v) { equipmentSlot_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipType equipment_slot_enum() const { return static_cast<pb::EEquipType>(equipmentSlot_); }
    bool can_stamp() const { return canStamp_; }
    void set_can_stamp(bool v) { canStamp_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    bool legacyState_ = false;
    std::int32_t equipType_ = 0;
    std::int32_t equipmentSlot_ = 0;
    bool canStamp_ = false;
};

// Nested row (held by field equip_client of ConfEquip); no feature reads it.
class ConfEquipClient : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipClient, ConfRecord)
public:
    const std::string& attach_point() const { return attachPoint_; }
    void set_attach_point(std::string v) { attachPoint_ = std::move(v); }
    std::int32_t need_designer() const { return needDesigner_; }
    void set_need_designer(std::int32_t v) { needDesigner_ = v; }
    const std::string& _tool_tips_style() const { return toolTipsStyle_; }
    void set__tool_tips_style(std::string v) { toolTipsStyle_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string tool_tips_style() const { return toolTipsStyleText_.Get(toolTipsStyle_); }
    void set_tool_tips_style(std::string v) { toolTipsStyle_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string attachPoint_;
    std::int32_t needDesigner_ = 0;
    std::string toolTipsStyle_;
    LocalizedText toolTipsStyleText_;
};

// Item sheet row (base ConfItemBase, whose tags 1-2 and 11-16 it carries); its own tags start at 30.
class ConfEquip : public ConfItemBase {
    ZT_CONF_RECORD(ConfEquip, ConfItemBase)
public:
    // Null when the row carries none.
    const ConfEquipBasics* equip_basics() const { return equipBasics_ ? &*equipBasics_ : nullptr; }
    bool has_equip_basics() const { return equipBasics_.has_value(); }
    ConfEquipBasics* mutable_equip_basics() {
        if (!equipBasics_) equipBasics_.emplace();
        return &*equipBasics_;
    }
    // Null when the row carries none.
    const ConfEquip3D* equip_3d() const { return equip3d_ ? &*equip3d_ : nullptr; }
    bool has_equip_3d() const { return equip3d_.has_value(); }
    ConfEquip3D* mutable_equip_3d() {
        if (!equip3d_) equip3d_.emplace();
        return &*equip3d_;
    }
    // Null when the row carries none.
    const ConfEquipClient* equip_client() const { return equipClient_ ? &*equipClient_ : nullptr; }
    bool has_equip_client() const { return equipClient_.has_value(); }
    ConfEquipClient* mutable_equip_client() {
        if (!equipClient_) equipClient_.emplace();
        return &*equipClient_;
    }
    // Null when the row carries none.
    const ConfAdvanceProperties* equip_properties() const { return equipProperties_ ? &*equipProperties_ : nullptr; }
    bool has_equip_properties() const { return equipProperties_.has_value(); }
    ConfAdvanceProperties* mutable_equip_properties() {
        if (!equipProperties_) equipProperties_.emplace();
        return &*equipProperties_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfEquipBasics> equipBasics_;
    std::optional<ConfEquip3D> equip3d_;
    std::optional<ConfEquipClient> equipClient_;
    std::optional<ConfAdvanceProperties> equipProperties_;
};

// Nested row; no record field holds it and no feature reads it.
class ConfEquipProperty : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipProperty, ConfRecord)
public:
    const std::string& property_type() const { return propertyType_; }
    void set_property_type(std::string v) { propertyType_ = std::move(v); }
    std::int32_t property_func() const { return propertyFunc_; }
    void set_property_func(std::int32_t v) { propertyFunc_ = v; }
    // Typed view; the stored number may name no member.
    ProFunc property_func_enum() const { return static_cast<ProFunc>(propertyFunc_); }
    float property_value() const { return propertyValue_; }
    void set_property_value(float v) { propertyValue_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string propertyType_;
    std::int32_t propertyFunc_ = 0;
    float propertyValue_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfBaseProperty : public PBEntityXml {
    ZT_CONF_RECORD(ConfBaseProperty, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfPropertyRule* propertyrule() const { return propertyRule_ ? &*propertyRule_ : nullptr; }
    bool has_propertyrule() const { return propertyRule_.has_value(); }
    ConfPropertyRule* mutable_propertyrule() {
        if (!propertyRule_) propertyRule_.emplace();
        return &*propertyRule_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfPropertyRule> propertyRule_;
};

// Nested row (element of field effect of ConfEquipSuitEffectList).
class ConfEquipSuitEffect : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipSuitEffect, ConfRecord)
public:
    std::int32_t occ() const { return occ_; }
    void set_occ(std::int32_t v) { occ_ = v; }
    std::int32_t sex() const { return sex_; }
    void set_sex(std::int32_t v) { sex_ = v; }
    std::int32_t afx_id() const { return afxId_; }
    void set_afx_id(std::int32_t v) { afxId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t occ_ = 0;
    std::int32_t sex_ = 0;
    std::int32_t afxId_ = 0;
};

// Nested row (held by field effect_list of ConfEquipSuitUnit).
class ConfEquipSuitEffectList : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipSuitEffectList, ConfRecord)
public:
    std::int32_t default_afx_id() const { return defaultAfxId_; }
    void set_default_afx_id(std::int32_t v) { defaultAfxId_ = v; }
    const std::vector<ConfEquipSuitEffect>& effect() const { return effect_; }
    std::vector<ConfEquipSuitEffect>* mutable_effect() { return &effect_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t defaultAfxId_ = 0;
    std::vector<ConfEquipSuitEffect> effect_;
};

// Nested row (element of field equip_suit of ConfEquipSuit).
class ConfEquipSuitUnit : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipSuitUnit, ConfRecord)
public:
    std::int32_t equip_num() const { return equipNum_; }
    void set_equip_num(std::int32_t v) { equipNum_ = v; }
    std::int32_t equip_lv() const { return equipLv_; }
    void set_equip_lv(std::int32_t v) { equipLv_ = v; }
    std::int32_t equip_stage() const { return equipStage_; }
    void set_equip_stage(std::int32_t v) { equipStage_ = v; }
    std::int32_t equip_class() const { return equipClass_; }
    void set_equip_class(std::int32_t v) { equipClass_ = v; }
    const std::vector<ConfEquipBaseProperty>& property() const { return property_; }
    std::vector<ConfEquipBaseProperty>* mutable_property() { return &property_; }
    const std::string& _condition() const { return condition_; }
    void set__condition(std::string v) { condition_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string condition() const { return conditionText_.Get(condition_); }
    void set_condition(std::string v) { condition_ = std::move(v); }
    // Null when the row carries none.
    const ConfEquipSuitEffectList* effect_list() const { return effectList_ ? &*effectList_ : nullptr; }
    bool has_effect_list() const { return effectList_.has_value(); }
    ConfEquipSuitEffectList* mutable_effect_list() {
        if (!effectList_) effectList_.emplace();
        return &*effectList_;
    }
    std::int32_t suit_id() const { return suitId_; }
    void set_suit_id(std::int32_t v) { suitId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t equipNum_ = 0;
    std::int32_t equipLv_ = -1;
    std::int32_t equipStage_ = 0;
    std::int32_t equipClass_ = -1;
    std::vector<ConfEquipBaseProperty> property_;
    std::string condition_;
    LocalizedText conditionText_;
    std::optional<ConfEquipSuitEffectList> effectList_;
    std::int32_t suitId_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEquipSuit : public PBEntityXml {
    ZT_CONF_RECORD(ConfEquipSuit, PBEntityXml)
public:
    const std::vector<ConfEquipSuitUnit>& equip_suit() const { return equipSuit_; }
    std::vector<ConfEquipSuitUnit>* mutable_equip_suit() { return &equipSuit_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfEquipSuitUnit> equipSuit_;
};

}  // namespace zt
