#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "config/ConfItemBase.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"

// Item kind, item quality class and item group records; Attribute panel records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class eItemFashionType : std::int32_t {
    FASHION_SWORD0 = 0,
    FASHION_SWORD1 = 1,
    FASHION_FAN = 2,
    FASHION_STAFF = 3,
    FASHION_GUN = 4,
    FASHION_PESTLE = 5,
    FASHION_CLOTH = 6,
    FASHION_HEADWEAR = 7,
    FASHION_WING = 8,
    FASHION_TOKEN = 9,
    FASHION_HONOUR = 10,
};
// Member name, or the number for a value without a member.
std::string eItemFashionTypeName(std::int32_t value);

// Item sheet row (base ConfItemBase).
class ConfItemDigit : public ConfItemBase {
    ZT_CONF_RECORD(ConfItemDigit, ConfItemBase)
public:
    std::int32_t item_val() const { return itemVal_; }
    void set_item_val(std::int32_t v) { itemVal_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t itemVal_ = 0;
};

// Item sheet row (base ConfItemBase).
class ConfItemFashion : public ConfItemBase {
    ZT_CONF_RECORD(ConfItemFashion, ConfItemBase)
public:
    std::int32_t fashion_type() const { return fashionType_; }
    void set_fashion_type(std::int32_t v) { fashionType_ = v; }
    // Typed view; the stored number may name no member.
    eItemFashionType fashion_type_enum() const { return static_cast<eItemFashionType>(fashionType_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t fashionType_ = 0;
};

// Nested row (held by field item_gem of ConfItemGem).
class ConfGem : public ConfRecord {
    ZT_CONF_RECORD(ConfGem, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t gem_type() const { return gemType_; }
    void set_gem_type(std::int32_t v) { gemType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipGemType gem_type_enum() const { return static_cast<pb::EEquipGemType>(gemType_); }
    const std::vector<ConfBasicProperty>& properties() const { return properties_; }
    std::vector<ConfBasicProperty>* mutable_properties() { return &properties_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::int32_t gemType_ = 0;
    std::vector<ConfBasicProperty> properties_;
};

// Item sheet row (base ConfItemBase).
class ConfItemGem : public ConfItemBase {
    ZT_CONF_RECORD(ConfItemGem, ConfItemBase)
public:
    // Null when the row carries none.
    const ConfGem* item_gem() const { return itemGem_ ? &*itemGem_ : nullptr; }
    bool has_item_gem() const { return itemGem_.has_value(); }
    ConfGem* mutable_item_gem() {
        if (!itemGem_) itemGem_.emplace();
        return &*itemGem_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfGem> itemGem_;
};

// Nested row (element of field item_class_infos of ConfItemClass).
class ConfItemClassInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfItemClassInfo, ConfRecord)
public:
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::string& icon_frame() const { return iconFrame_; }
    void set_icon_frame(std::string v) { iconFrame_ = std::move(v); }
    const std::string& icon_bg() const { return iconBg_; }
    void set_icon_bg(std::string v) { iconBg_ = std::move(v); }
    const std::string& icon_frame1() const { return iconFrame1_; }
    void set_icon_frame1(std::string v) { iconFrame1_ = std::move(v); }
    const std::string& icon_bg1() const { return iconBg1_; }
    void set_icon_bg1(std::string v) { iconBg1_ = std::move(v); }
    const std::string& color_code() const { return colorCode_; }
    void set_color_code(std::string v) { colorCode_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string key_;
    std::string iconFrame_;
    std::string iconBg_;
    std::string iconFrame1_;
    std::string iconBg1_;
    std::string colorCode_;
};

// Nested row (held by field item_icon_info of ConfItemClass).
class ConfItemIconInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfItemIconInfo, ConfRecord)
public:
    const std::string& un_bind_icon() const { return unBindIcon_; }
    void set_un_bind_icon(std::string v) { unBindIcon_ = std::move(v); }
    const std::string& equiped_icon() const { return equipedIcon_; }
    void set_equiped_icon(std::string v) { equipedIcon_ = std::move(v); }
    const std::string& green_arrow() const { return greenArrow_; }
    void set_green_arrow(std::string v) { greenArrow_ = std::move(v); }
    const std::string& yellow_arrow() const { return yellowArrow_; }
    void set_yellow_arrow(std::string v) { yellowArrow_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string unBindIcon_;
    std::string equipedIcon_;
    std::string greenArrow_;
    std::string yellowArrow_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfItemClass : public PBEntityXml {
    ZT_CONF_RECORD(ConfItemClass, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfItemIconInfo* item_icon_info() const { return itemIconInfo_ ? &*itemIconInfo_ : nullptr; }
    bool has_item_icon_info() const { return itemIconInfo_.has_value(); }
    ConfItemIconInfo* mutable_item_icon_info() {
        if (!itemIconInfo_) itemIconInfo_.emplace();
        return &*itemIconInfo_;
    }
    const std::vector<ConfItemClassInfo>& item_class_infos() const { return itemClassInfos_; }
    std::vector<ConfItemClassInfo>* mutable_item_class_infos() { return &itemClassInfos_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfItemIconInfo> itemIconInfo_;
    std::vector<ConfItemClassInfo> itemClassInfos_;
};

// Nested row (element of field item_group_list of ConfItemGroup).
class ConfItemGroupInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfItemGroupInfo, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    std::int32_t family() const { return family_; }
    void set_family(std::int32_t v) { family_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemFamilyType family_enum() const { return static_cast<pb::EItemFamilyType>(family_); }
    std::int32_t item_type() const { return itemType_; }
    void set_item_type(std::int32_t v) { itemType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemChildType item_type_enum() const { return static_cast<pb::EItemChildType>(itemType_); }
    std::int32_t item_class() const { return itemClass_; }
    void set_item_class(std::int32_t v) { itemClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor item_class_enum() const { return static_cast<pb::EItemColor>(itemClass_); }
    std::int32_t use_min_level() const { return useMinLevel_; }
    void set_use_min_level(std::int32_t v) { useMinLevel_ = v; }
    std::int32_t equipment_slot() const { return equipmentSlot_; }
    void set_equipment_slot(std::int32_t v) { equipmentSlot_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipType equipment_slot_enum() const { return static_cast<pb::EEquipType>(equipmentSlot_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::int32_t family_ = 0;
    std::int32_t itemType_ = 0;
    std::int32_t itemClass_ = 0;
    std::int32_t useMinLevel_ = 0;
    std::int32_t equipmentSlot_ = 11;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfItemGroup : public PBEntityXml {
    ZT_CONF_RECORD(ConfItemGroup, PBEntityXml)
public:
    const std::vector<ConfItemGroupInfo>& item_group_list() const { return itemGroupList_; }
    std::vector<ConfItemGroupInfo>* mutable_item_group_list() { return &itemGroupList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfItemGroupInfo> itemGroupList_;
};

// Nested row (element of prop_parts of ConfPackPropAttribute, prop_parts of Confplayerbreifinfo, base_parts of Confbaseattributes and base1_parts of Confbase1attributes).
class ConfPackPropInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfPackPropInfo, ConfRecord)
public:
    const std::string& prop_id() const { return propId_; }
    void set_prop_id(std::string v) { propId_ = std::move(v); }
    const std::string& _value() const { return value_; }
    void set__value(std::string v) { value_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string value() const { return valueText_.Get(value_); }
    void set_value(std::string v) { value_ = std::move(v); }
    const std::string& _value1() const { return value1_; }
    void set__value1(std::string v) { value1_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string value1() const { return value1Text_.Get(value1_); }
    void set_value1(std::string v) { value1_ = std::move(v); }
    const std::string& postfix0() const { return postfix0_; }
    void set_postfix0(std::string v) { postfix0_ = std::move(v); }
    const std::string& postfix1() const { return postfix1_; }
    void set_postfix1(std::string v) { postfix1_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string propId_;
    std::string value_;
    LocalizedText valueText_;
    std::string value1_;
    LocalizedText value1Text_;
    std::string postfix0_;
    std::string postfix1_;
};

// Nested row (held by the second-attribute field of ConfPackPropAttributes).
class Confbaseattributes : public ConfRecord {
    ZT_CONF_RECORD(Confbaseattributes, ConfRecord)
public:
    const std::vector<ConfPackPropInfo>& base_parts() const { return baseParts_; }
    std::vector<ConfPackPropInfo>* mutable_base_parts() { return &baseParts_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPackPropInfo> baseParts_;
};

// Nested row (held by the first-attribute field of ConfPackPropAttributes).
class Confbase1attributes : public ConfRecord {
    ZT_CONF_RECORD(Confbase1attributes, ConfRecord)
public:
    const std::vector<ConfPackPropInfo>& base1_parts() const { return base1Parts_; }
    std::vector<ConfPackPropInfo>* mutable_base1_parts() { return &base1Parts_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPackPropInfo> base1Parts_;
};

// Nested row (element of prop_attributes of ConfPackPropAttributes).
class ConfPackPropAttribute : public ConfRecord {
    ZT_CONF_RECORD(ConfPackPropAttribute, ConfRecord)
public:
    const std::vector<ConfPackPropInfo>& prop_parts() const { return propParts_; }
    std::vector<ConfPackPropInfo>* mutable_prop_parts() { return &propParts_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPackPropInfo> propParts_;
};

// Nested row (element of occ_part of ConfPlayerOccIcon).
class ConfPlayerOccInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfPlayerOccInfo, ConfRecord)
public:
    const std::string& occ_type() const { return occType_; }
    void set_occ_type(std::string v) { occType_ = std::move(v); }
    const std::string& value() const { return value_; }
    void set_value(std::string v) { value_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string occType_;
    std::string value_;
};

// Nested row (held by player_occ of ConfPackPropAttributes).
class ConfPlayerOccIcon : public ConfRecord {
    ZT_CONF_RECORD(ConfPlayerOccIcon, ConfRecord)
public:
    const std::vector<ConfPlayerOccInfo>& occ_part() const { return occPart_; }
    std::vector<ConfPlayerOccInfo>* mutable_occ_part() { return &occPart_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPlayerOccInfo> occPart_;
};

// Nested row (held by playerbreifinfo of ConfPackPropAttributes).
class Confplayerbreifinfo : public ConfRecord {
    ZT_CONF_RECORD(Confplayerbreifinfo, ConfRecord)
public:
    const std::vector<ConfPackPropInfo>& prop_parts() const { return propParts_; }
    std::vector<ConfPackPropInfo>* mutable_prop_parts() { return &propParts_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPackPropInfo> propParts_;
};

// XML group entity (base PBEntityXml, tag 1 name in the base). The properties are declared in the order of the table; their tags are not in that order.
class ConfPackPropAttributes : public PBEntityXml {
    ZT_CONF_RECORD(ConfPackPropAttributes, PBEntityXml)
public:
    // Null when the row carries none.
    const Confplayerbreifinfo* playerbreifinfo() const { return playerbreifinfo_ ? &*playerbreifinfo_ : nullptr; }
    bool has_playerbreifinfo() const { return playerbreifinfo_.has_value(); }
    Confplayerbreifinfo* mutable_playerbreifinfo() {
        if (!playerbreifinfo_) playerbreifinfo_.emplace();
        return &*playerbreifinfo_;
    }
    // Null when the row carries none.
    const Confbaseattributes* base_attributes() const { return baseAttributes_ ? &*baseAttributes_ : nullptr; }
    bool has_base_attributes() const { return baseAttributes_.has_value(); }
    Confbaseattributes* mutable_base_attributes() {
        if (!baseAttributes_) baseAttributes_.emplace();
        return &*baseAttributes_;
    }
    // Null when the row carries none.
    const Confbase1attributes* base1_attributes() const { return base1Attributes_ ? &*base1Attributes_ : nullptr; }
    bool has_base1_attributes() const { return base1Attributes_.has_value(); }
    Confbase1attributes* mutable_base1_attributes() {
        if (!base1Attributes_) base1Attributes_.emplace();
        return &*base1Attributes_;
    }
    const std::vector<ConfPackPropAttribute>& prop_attributes() const { return propAttributes_; }
    std::vector<ConfPackPropAttribute>* mutable_prop_attributes() { return &propAttributes_; }
    // Null when the row carries none.
    const ConfPlayerOccIcon* player_occ() const { return playerOcc_ ? &*playerOcc_ : nullptr; }
    bool has_player_occ() const { return playerOcc_.has_value(); }
    ConfPlayerOccIcon* mutable_player_occ() {
        if (!playerOcc_) playerOcc_.emplace();
        return &*playerOcc_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<Confplayerbreifinfo> playerbreifinfo_;
    std::optional<Confbaseattributes> baseAttributes_;
    std::optional<Confbase1attributes> base1Attributes_;
    std::vector<ConfPackPropAttribute> propAttributes_;
    std::optional<ConfPlayerOccIcon> playerOcc_;
};

}  // namespace zt
