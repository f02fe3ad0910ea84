#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/item.pb.h"
#include "protocol/enums/mount_pet_fashion.pb.h"

// Pet skill and skin records.
namespace zt {

// Nested row (held by skill_family of ConfPetSkill).
class ConfPetSkillFamily : public ConfRecord {
    ZT_CONF_RECORD(ConfPetSkillFamily, ConfRecord)
public:
    const std::vector<std::int32_t>& book_id() const { return bookId_; }
    std::vector<std::int32_t>* mutable_book_id() { return &bookId_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::int32_t> bookId_;
};

// Nested row (element of skill_slot of ConfPetSkill).
class ConfPetSkillSlot : public ConfRecord {
    ZT_CONF_RECORD(ConfPetSkillSlot, ConfRecord)
public:
    std::int32_t slot_id() const { return slotId_; }
    void set_slot_id(std::int32_t v) { slotId_ = v; }
    std::int32_t slot_type() const { return slotType_; }
    void set_slot_type(std::int32_t v) { slotType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EPetSkillSlotType slot_type_enum() const { return static_cast<pb::EPetSkillSlotType>(slotType_); }
    std::int32_t unlock_jie() const { return unlockJie_; }
    void set_unlock_jie(std::int32_t v) { unlockJie_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t slotId_ = 0;
    std::int32_t slotType_ = 0;
    std::int32_t unlockJie_ = 0;
};

// XML group entity (base PBEntityXml, tag 1 name in the base). Tag 11 is not used.
class ConfPetSkill : public PBEntityXml {
    ZT_CONF_RECORD(ConfPetSkill, PBEntityXml)
public:
    const std::vector<ConfPetSkillSlot>& skill_slot() const { return skillSlot_; }
    std::vector<ConfPetSkillSlot>* mutable_skill_slot() { return &skillSlot_; }
    // Null when the row carries none.
    const ConfPetSkillFamily* skill_family() const { return skillFamily_ ? &*skillFamily_ : nullptr; }
    bool has_skill_family() const { return skillFamily_.has_value(); }
    ConfPetSkillFamily* mutable_skill_family() {
        if (!skillFamily_) skillFamily_.emplace();
        return &*skillFamily_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPetSkillSlot> skillSlot_;
    std::optional<ConfPetSkillFamily> skillFamily_;
};

// Nested row (element of init_skill of ConfPetSkin).
class ConfPetInitSkill : public ConfRecord {
    ZT_CONF_RECORD(ConfPetInitSkill, ConfRecord)
public:
    std::int32_t skill_type() const { return skillType_; }
    void set_skill_type(std::int32_t v) { skillType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EPetSkillType skill_type_enum() const { return static_cast<pb::EPetSkillType>(skillType_); }
    std::int32_t init_skill_id() const { return initSkillId_; }
    void set_init_skill_id(std::int32_t v) { initSkillId_ = v; }
    std::int32_t init_skill_lv() const { return initSkillLv_; }
    void set_init_skill_lv(std::int32_t v) { initSkillLv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillType_ = 1;
    std::int32_t initSkillId_ = 0;
    std::int32_t initSkillLv_ = 0;
};

// Nested row (element of property_up of ConfPetSkin and property_up of ConfPetSkinSuit).
class ConfPetSkinProperty : public ConfRecord {
    ZT_CONF_RECORD(ConfPetSkinProperty, ConfRecord)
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

// Sheet row (base PBIEntitySheet, tags 1-2 in the base), keyed by the skin (appearance) id. Tag 11 is not used.
class ConfPetSkin : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfPetSkin, PBIEntitySheet)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t expiration() const { return expiration_; }
    void set_expiration(std::int32_t v) { expiration_ = v; }
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& unlock_cond_all() const { return unlockCondAll_; }
    void set_unlock_cond_all(std::string v) { unlockCondAll_ = std::move(v); }
    const std::string& icon_id() const { return iconId_; }
    void set_icon_id(std::string v) { iconId_ = std::move(v); }
    std::int32_t suit_id() const { return suitId_; }
    void set_suit_id(std::int32_t v) { suitId_ = v; }
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }
    std::int32_t skin_class() const { return skinClass_; }
    void set_skin_class(std::int32_t v) { skinClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor skin_class_enum() const { return static_cast<pb::EItemColor>(skinClass_); }
    const std::vector<ConfPetSkinProperty>& property_up() const { return propertyUp_; }
    std::vector<ConfPetSkinProperty>* mutable_property_up() { return &propertyUp_; }
    const std::vector<ConfPetInitSkill>& init_skill() const { return initSkill_; }
    std::vector<ConfPetInitSkill>* mutable_init_skill() { return &initSkill_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::int32_t expiration_ = 0;
    std::string des_;
    std::string unlockCondAll_;
    std::string iconId_;
    std::int32_t suitId_ = 0;
    std::string consume_;
    std::int32_t skinClass_ = 0;
    std::vector<ConfPetSkinProperty> propertyUp_;
    std::vector<ConfPetInitSkill> initSkill_;
};

// XML group entity (base PBEntityXml, tag 1 name in the base).
class ConfPetSkinGroup : public PBEntityXml {
    ZT_CONF_RECORD(ConfPetSkinGroup, PBEntityXml)
public:
    const std::vector<std::int32_t>& skin_id() const { return skinId_; }
    std::vector<std::int32_t>* mutable_skin_id() { return &skinId_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::int32_t> skinId_;
};

// Sheet row (base PBIEntitySheet, tags 1-2 in the base), keyed by the suit id. Tag 11 is not used.
class ConfPetSkinSuit : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfPetSkinSuit, PBIEntitySheet)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::vector<ConfPetSkinProperty>& property_up() const { return propertyUp_; }
    std::vector<ConfPetSkinProperty>* mutable_property_up() { return &propertyUp_; }
    const std::vector<std::int32_t>& skin_id() const { return skinId_; }
    std::vector<std::int32_t>* mutable_skin_id() { return &skinId_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::string des_;
    std::vector<ConfPetSkinProperty> propertyUp_;
    std::vector<std::int32_t> skinId_;
};

// XML group entity (base PBEntityXml, tag 1 name in the base).
class ConfPetSkinSuitGroup : public PBEntityXml {
    ZT_CONF_RECORD(ConfPetSkinSuitGroup, PBEntityXml)
public:
    const std::vector<std::int32_t>& suit_id() const { return suitId_; }
    std::vector<std::int32_t>* mutable_suit_id() { return &suitId_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::int32_t> suitId_;
};

}  // namespace zt
