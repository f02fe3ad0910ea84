#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"

// Item-tip and function-type records; Property icon records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class DropOutTipsType : std::int32_t {
    JumpUI = 0,
    DoTalk = 1,
    DoAttack = 2,
    SendEvent = 3,
};
// Member name, or the number for a value without a member.
std::string DropOutTipsTypeName(std::int32_t value);

// configuration enumeration of the functions (panels and tabs) that tips, buttons, events and awards open; members in declaration order (no member has the value 14). Fields of this type are stored as int32 so any stored value survives.
enum class FunctionBtnType : std::int32_t {
    panel_equip_qianghua = 0,
    panel_equip_xilian = 1,
    panel_equip_jianding = 2,
    panel_equip_juanke = 3,
    panel_equip_baoshi = 4,
    panel_pet_shuxing = 5,
    panel_pet_peiyang = 6,
    panel_pet_chengzhang = 7,
    panel_pet_jineng = 8,
    panel_jineng_zhiye = 9,
    panel_jineng_fabao = 10,
    panel_jineng_shenghuo = 11,
    panel_jineng_yuanshen = 12,
    panel_award_signin = 13,
    panel_award_gift_exchange = 15,
    panel_guildbuilding_juntiandian = 16,
    panel_guildbuilding_jijiantai = 17,
    panel_guildbuilding_qibaoyuan = 18,
    panel_guildbuilding_xuanlingguan = 19,
    panel_guild_info = 21,
    panel_guild_member = 22,
    panel_guild_build = 23,
    panel_guild_activity = 24,
    panel_newserver_sevendaytask = 20,
    panel_newserver_sevenday = 25,
    panel_equip_suit = 26,
    panel_equip_star = 27,
    panel_constellation_self = 28,
    panel_constellation_change = 29,
    panel_constellation_lucky = 30,
    panel_constellation_soul_star = 31,
    panel_constellation_speedDating = 32,
    panel_mount_facade = 33,
    panel_mount_equip = 34,
    panel_newserver_inranklist = 35,
    panel_award_level_award = 36,
    None = 37,
};
// Member name, or the number for a value without a member.
std::string FunctionBtnTypeName(std::int32_t value);

// Nested row (element of ConfButtonDetailList.button_detail).
class ConfButtonDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfButtonDetail, ConfRecord)
public:
    const std::string& type() const { return type_; }
    void set_type(std::string v) { type_ = std::move(v); }
    const std::string& desc() const { return desc_; }
    void set_desc(std::string v) { desc_ = std::move(v); }
    const std::string& param1() const { return param1_; }
    void set_param1(std::string v) { param1_ = std::move(v); }
    const std::string& param2() const { return param2_; }
    void set_param2(std::string v) { param2_ = std::move(v); }
    const std::string& param3() const { return param3_; }
    void set_param3(std::string v) { param3_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string type_;
    std::string desc_;
    std::string param1_;
    std::string param2_;
    std::string param3_;
};

// Nested row (held by ConfCommonTips.button_detail_list).
class ConfButtonDetailList : public ConfRecord {
    ZT_CONF_RECORD(ConfButtonDetailList, ConfRecord)
public:
    const std::vector<ConfButtonDetail>& button_detail() const { return buttonDetail_; }
    std::vector<ConfButtonDetail>* mutable_button_detail() { return &buttonDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfButtonDetail> buttonDetail_;
};

// Nested row (element of ConfButtonInfoList.button_type).
class ConfButtonType : public ConfRecord {
    ZT_CONF_RECORD(ConfButtonType, ConfRecord)
public:
    const std::string& value() const { return value_; }
    void set_value(std::string v) { value_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string value_;
};

// Nested row (element of ConfButtonList.button_info_list).
class ConfButtonInfoList : public ConfRecord {
    ZT_CONF_RECORD(ConfButtonInfoList, ConfRecord)
public:
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::vector<ConfButtonType>& button_type() const { return buttonType_; }
    std::vector<ConfButtonType>* mutable_button_type() { return &buttonType_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string key_;
    std::vector<ConfButtonType> buttonType_;
};

// Nested row (held by ConfCommonTips.button_list).
class ConfButtonList : public ConfRecord {
    ZT_CONF_RECORD(ConfButtonList, ConfRecord)
public:
    const std::vector<ConfButtonInfoList>& button_info_list() const { return buttonInfoList_; }
    std::vector<ConfButtonInfoList>* mutable_button_info_list() { return &buttonInfoList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfButtonInfoList> buttonInfoList_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfCommonTips : public PBEntityXml {
    ZT_CONF_RECORD(ConfCommonTips, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfButtonDetailList* button_detail_list() const { return buttonDetailList_ ? &*buttonDetailList_ : nullptr; }
    bool has_button_detail_list() const { return buttonDetailList_.has_value(); }
    ConfButtonDetailList* mutable_button_detail_list() {
        if (!buttonDetailList_) buttonDetailList_.emplace();
        return &*buttonDetailList_;
    }
    // Null when the row carries none.
    const ConfButtonList* button_list() const { return buttonList_ ? &*buttonList_ : nullptr; }
    bool has_button_list() const { return buttonList_.has_value(); }
    ConfButtonList* mutable_button_list() {
        if (!buttonList_) buttonList_.emplace();
        return &*buttonList_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfButtonDetailList> buttonDetailList_;
    std::optional<ConfButtonList> buttonList_;
};

// Nested row (element of ConfDropOutTips.DropOutTipsDetail and ConfItemPathTips.DropOutTipsDetail). ItemTipsManager::Execute parses type as a DropOutTipsType member name and performs the action; the parameters are texts whose use depends on the action (table below).
class ConfDropOutTipsDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfDropOutTipsDetail, ConfRecord)
public:
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& type() const { return type_; }
    void set_type(std::string v) { type_ = std::move(v); }
    const std::string& param1() const { return param1_; }
    void set_param1(std::string v) { param1_ = std::move(v); }
    const std::string& param2() const { return param2_; }
    void set_param2(std::string v) { param2_ = std::move(v); }
    const std::string& param3() const { return param3_; }
    void set_param3(std::string v) { param3_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string des_;
    std::string type_;
    std::string param1_;
    std::string param2_;
    std::string param3_;
};

// Nested row (element of ConfDropOutTipslist.DropOutTips); looked up by itemID.
class ConfDropOutTips : public ConfRecord {
    ZT_CONF_RECORD(ConfDropOutTips, ConfRecord)
public:
    std::int32_t itemid() const { return itemID_; }
    void set_itemid(std::int32_t v) { itemID_ = v; }
    const std::string& dropoutdes() const { return dropOutdes_; }
    void set_dropoutdes(std::string v) { dropOutdes_ = std::move(v); }
    const std::vector<ConfDropOutTipsDetail>& dropouttipsdetail() const { return dropOutTipsDetail_; }
    std::vector<ConfDropOutTipsDetail>* mutable_dropouttipsdetail() { return &dropOutTipsDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t itemID_ = 0;
    std::string dropOutdes_;
    std::vector<ConfDropOutTipsDetail> dropOutTipsDetail_;
};

// Nested row (element of ConfDropOutTipslist.ItemPathTips). An entry matches an item descriptor (ConfCommitItem) when item_class is equal, item_type (or, for equipment, equip_type) is equal, and the entry's band lies inside the descriptor's band (min_lv not below the descriptor's min_lv, max_lv not above its max_lv).
class ConfItemPathTips : public ConfRecord {
    ZT_CONF_RECORD(ConfItemPathTips, ConfRecord)
public:
    std::int32_t item_class() const { return itemClass_; }
    void set_item_class(std::int32_t v) { itemClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor item_class_enum() const { return static_cast<pb::EItemColor>(itemClass_); }
    std::int32_t item_type() const { return itemType_; }
    void set_item_type(std::int32_t v) { itemType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemChildType item_type_enum() const { return static_cast<pb::EItemChildType>(itemType_); }
    std::int32_t equip_type() const { return equipType_; }
    void set_equip_type(std::int32_t v) { equipType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipType equip_type_enum() const { return static_cast<pb::EEquipType>(equipType_); }
    std::int32_t min_lv() const { return minLv_; }
    void set_min_lv(std::int32_t v) { minLv_ = v; }
    std::int32_t max_lv() const { return maxLv_; }
    void set_max_lv(std::int32_t v) { maxLv_ = v; }
    const std::vector<ConfDropOutTipsDetail>& dropouttipsdetail() const { return dropOutTipsDetail_; }
    std::vector<ConfDropOutTipsDetail>* mutable_dropouttipsdetail() { return &dropOutTipsDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t itemClass_ = 0;
    std::int32_t itemType_ = 0;
    std::int32_t equipType_ = 0;
    std::int32_t minLv_ = 0;
    std::int32_t maxLv_ = 0;
    std::vector<ConfDropOutTipsDetail> dropOutTipsDetail_;
};

// Nested row (held by ConfComomDropOutTips.ComomDropOutTipsList).
class ConfDropOutTipslist : public ConfRecord {
    ZT_CONF_RECORD(ConfDropOutTipslist, ConfRecord)
public:
    const std::vector<ConfDropOutTips>& dropouttips() const { return dropOutTips_; }
    std::vector<ConfDropOutTips>* mutable_dropouttips() { return &dropOutTips_; }
    const std::vector<ConfItemPathTips>& itempathtips() const { return itemPathTips_; }
    std::vector<ConfItemPathTips>* mutable_itempathtips() { return &itemPathTips_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfDropOutTips> dropOutTips_;
    std::vector<ConfItemPathTips> itemPathTips_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfComomDropOutTips : public PBEntityXml {
    ZT_CONF_RECORD(ConfComomDropOutTips, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfDropOutTipslist* comomdropouttipslist() const { return comomDropOutTipsList_ ? &*comomDropOutTipsList_ : nullptr; }
    bool has_comomdropouttipslist() const { return comomDropOutTipsList_.has_value(); }
    ConfDropOutTipslist* mutable_comomdropouttipslist() {
        if (!comomDropOutTipsList_) comomDropOutTipsList_.emplace();
        return &*comomDropOutTipsList_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfDropOutTipslist> comomDropOutTipsList_;
};

// Nested row (element of ConfPropertyIcon.iconitem).
class ConfIconItem : public ConfRecord {
    ZT_CONF_RECORD(ConfIconItem, ConfRecord)
public:
    const std::string& iconname() const { return iconName_; }
    void set_iconname(std::string v) { iconName_ = std::move(v); }
    std::int32_t star() const { return star_; }
    void set_star(std::int32_t v) { star_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string iconName_;
    std::int32_t star_ = 0;
};

// Nested row, the quality icons of equipment properties.
class ConfPropertyIcon : public ConfRecord {
    ZT_CONF_RECORD(ConfPropertyIcon, ConfRecord)
public:
    const std::vector<ConfIconItem>& iconitem() const { return iconitem_; }
    std::vector<ConfIconItem>* mutable_iconitem() { return &iconitem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfIconItem> iconitem_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEquipTips : public PBEntityXml {
    ZT_CONF_RECORD(ConfEquipTips, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfPropertyIcon* propertyicon() const { return propertyIcon_ ? &*propertyIcon_ : nullptr; }
    bool has_propertyicon() const { return propertyIcon_.has_value(); }
    ConfPropertyIcon* mutable_propertyicon() {
        if (!propertyIcon_) propertyIcon_.emplace();
        return &*propertyIcon_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfPropertyIcon> propertyIcon_;
};

// Nested row (element of ConfFunctionType_List.FunctionType_info).
class ConfFunctionType_info : public ConfRecord {
    ZT_CONF_RECORD(ConfFunctionType_info, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    FunctionBtnType type_enum() const { return static_cast<FunctionBtnType>(type_); }
    const std::string& desc() const { return desc_; }
    void set_desc(std::string v) { desc_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::string desc_;
};

// Nested row (held by ConfFunctionType.FunctionType_list).
class ConfFunctionType_List : public ConfRecord {
    ZT_CONF_RECORD(ConfFunctionType_List, ConfRecord)
public:
    const std::vector<ConfFunctionType_info>& functiontype_info() const { return functionTypeInfo_; }
    std::vector<ConfFunctionType_info>* mutable_functiontype_info() { return &functionTypeInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfFunctionType_info> functionTypeInfo_;
};

// XML entity (base PBEntityXml, tag 1 name in the base); no feature of the client reads it.
class ConfFunctionType : public PBEntityXml {
    ZT_CONF_RECORD(ConfFunctionType, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfFunctionType_List* functiontype_list() const { return functionTypeList_ ? &*functionTypeList_ : nullptr; }
    bool has_functiontype_list() const { return functionTypeList_.has_value(); }
    ConfFunctionType_List* mutable_functiontype_list() {
        if (!functionTypeList_) functionTypeList_.emplace();
        return &*functionTypeList_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfFunctionType_List> functionTypeList_;
};

}  // namespace zt
