#include "config/ConfCommonTips.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string EEquipTypeName(std::int32_t value) {
    if (!pb::EEquipType_IsValid(value)) return std::to_string(value);
    return pb::EEquipType_Name(static_cast<pb::EEquipType>(value));
}

std::string EItemChildTypeName(std::int32_t value) {
    if (!pb::EItemChildType_IsValid(value)) return std::to_string(value);
    return pb::EItemChildType_Name(static_cast<pb::EItemChildType>(value));
}

std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

}  // namespace

std::string DropOutTipsTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "JumpUI";
    case 1: return "DoTalk";
    case 2: return "DoAttack";
    case 3: return "SendEvent";
    default: return std::to_string(value);
    }
}

std::string FunctionBtnTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "panel_equip_qianghua";
    case 1: return "panel_equip_xilian";
    case 2: return "panel_equip_jianding";
    case 3: return "panel_equip_juanke";
    case 4: return "panel_equip_baoshi";
    case 5: return "panel_pet_shuxing";
    case 6: return "panel_pet_peiyang";
    case 7: return "panel_pet_chengzhang";
    case 8: return "panel_pet_jineng";
    case 9: return "panel_jineng_zhiye";
    case 10: return "panel_jineng_fabao";
    case 11: return "panel_jineng_shenghuo";
    case 12: return "panel_jineng_yuanshen";
    case 13: return "panel_award_signin";
    case 15: return "panel_award_gift_exchange";
    case 16: return "panel_guildbuilding_juntiandian";
    case 17: return "panel_guildbuilding_jijiantai";
    case 18: return "panel_guildbuilding_qibaoyuan";
    case 19: return "panel_guildbuilding_xuanlingguan";
    case 21: return "panel_guild_info";
    case 22: return "panel_guild_member";
    case 23: return "panel_guild_build";
    case 24: return "panel_guild_activity";
    case 20: return "panel_newserver_sevendaytask";
    case 25: return "panel_newserver_sevenday";
    case 26: return "panel_equip_suit";
    case 27: return "panel_equip_star";
    case 28: return "panel_constellation_self";
    case 29: return "panel_constellation_change";
    case 30: return "panel_constellation_lucky";
    case 31: return "panel_constellation_soul_star";
    case 32: return "panel_constellation_speedDating";
    case 33: return "panel_mount_facade";
    case 34: return "panel_mount_equip";
    case 35: return "panel_newserver_inranklist";
    case 36: return "panel_award_level_award";
    case 37: return "None";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfButtonDetail, "ConfButtonDetail")

bool ConfButtonDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(type_);
    case 2: return f.ReadString(desc_);
    case 3: return f.ReadString(param1_);
    case 4: return f.ReadString(param2_);
    case 5: return f.ReadString(param3_);
    default: return Super::MergeField(f);
    }
}

void ConfButtonDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", type_);
    AppendField(out, "desc", desc_);
    AppendField(out, "param1", param1_);
    AppendField(out, "param2", param2_);
    AppendField(out, "param3", param3_);
}

ZT_CONF_RECORD_CLASS(ConfButtonDetailList, "ConfButtonDetailList", &ConfButtonDetail::StaticClass())

bool ConfButtonDetailList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(buttonDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfButtonDetailList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "button_detail", list2string(buttonDetail_, [](const ConfButtonDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfButtonType, "ConfButtonType")

bool ConfButtonType::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(value_);
    default: return Super::MergeField(f);
    }
}

void ConfButtonType::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "value", value_);
}

ZT_CONF_RECORD_CLASS(ConfButtonInfoList, "ConfButtonInfoList", &ConfButtonType::StaticClass())

bool ConfButtonInfoList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(key_);
    case 2: return f.AppendMessage(buttonType_);
    default: return Super::MergeField(f);
    }
}

void ConfButtonInfoList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key", key_);
    AppendField(out, "button_type", list2string(buttonType_, [](const ConfButtonType& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfButtonList, "ConfButtonList", &ConfButtonInfoList::StaticClass())

bool ConfButtonList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(buttonInfoList_);
    default: return Super::MergeField(f);
    }
}

void ConfButtonList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "button_info_list", list2string(buttonInfoList_, [](const ConfButtonInfoList& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfCommonTips, "ConfCommonTips", &ConfButtonDetailList::StaticClass(), &ConfButtonList::StaticClass())

bool ConfCommonTips::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(buttonDetailList_);
    case 12: return f.ReadMessage(buttonList_);
    default: return Super::MergeField(f);
    }
}

void ConfCommonTips::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "button_detail_list", buttonDetailList_ ? buttonDetailList_->ToString() : std::string());
    AppendField(out, "button_list", buttonList_ ? buttonList_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfDropOutTipsDetail, "ConfDropOutTipsDetail")

bool ConfDropOutTipsDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(des_);
    case 2: return f.ReadString(type_);
    case 3: return f.ReadString(param1_);
    case 4: return f.ReadString(param2_);
    case 5: return f.ReadString(param3_);
    default: return Super::MergeField(f);
    }
}

void ConfDropOutTipsDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "des", des_);
    AppendField(out, "type", type_);
    AppendField(out, "param1", param1_);
    AppendField(out, "param2", param2_);
    AppendField(out, "param3", param3_);
}

ZT_CONF_RECORD_CLASS(ConfDropOutTips, "ConfDropOutTips", &ConfDropOutTipsDetail::StaticClass())

bool ConfDropOutTips::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(itemID_);
    case 2: return f.ReadString(dropOutdes_);
    case 3: return f.AppendMessage(dropOutTipsDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfDropOutTips::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "itemID", std::to_string(itemID_));
    AppendField(out, "DropOutdes", dropOutdes_);
    AppendField(out, "DropOutTipsDetail", list2string(dropOutTipsDetail_, [](const ConfDropOutTipsDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfItemPathTips, "ConfItemPathTips", &ConfDropOutTipsDetail::StaticClass())

bool ConfItemPathTips::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(itemClass_);
    case 2: return f.ReadInt32(itemType_);
    case 3: return f.ReadInt32(equipType_);
    case 4: return f.ReadInt32(minLv_);
    case 5: return f.ReadInt32(maxLv_);
    case 6: return f.AppendMessage(dropOutTipsDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfItemPathTips::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item_class", EItemColorName(itemClass_));
    AppendField(out, "item_type", EItemChildTypeName(itemType_));
    AppendField(out, "equip_type", EEquipTypeName(equipType_));
    AppendField(out, "min_lv", std::to_string(minLv_));
    AppendField(out, "max_lv", std::to_string(maxLv_));
    AppendField(out, "DropOutTipsDetail", list2string(dropOutTipsDetail_, [](const ConfDropOutTipsDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfDropOutTipslist, "ConfDropOutTipslist", &ConfDropOutTips::StaticClass(), &ConfItemPathTips::StaticClass())

bool ConfDropOutTipslist::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(dropOutTips_);
    case 2: return f.AppendMessage(itemPathTips_);
    default: return Super::MergeField(f);
    }
}

void ConfDropOutTipslist::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "DropOutTips", list2string(dropOutTips_, [](const ConfDropOutTips& e) { return e.ToString(); }));
    AppendField(out, "ItemPathTips", list2string(itemPathTips_, [](const ConfItemPathTips& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfComomDropOutTips, "ConfComomDropOutTips", &ConfDropOutTipslist::StaticClass())

bool ConfComomDropOutTips::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(comomDropOutTipsList_);
    default: return Super::MergeField(f);
    }
}

void ConfComomDropOutTips::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "ComomDropOutTipsList", comomDropOutTipsList_ ? comomDropOutTipsList_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfIconItem, "ConfIconItem")

bool ConfIconItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(iconName_);
    case 2: return f.ReadInt32(star_);
    default: return Super::MergeField(f);
    }
}

void ConfIconItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "iconName", iconName_);
    AppendField(out, "star", std::to_string(star_));
}

ZT_CONF_RECORD_CLASS(ConfPropertyIcon, "ConfPropertyIcon", &ConfIconItem::StaticClass())

bool ConfPropertyIcon::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(iconitem_);
    default: return Super::MergeField(f);
    }
}

void ConfPropertyIcon::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "iconitem", list2string(iconitem_, [](const ConfIconItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfEquipTips, "ConfEquipTips", &ConfPropertyIcon::StaticClass())

bool ConfEquipTips::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(propertyIcon_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipTips::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "PropertyIcon", propertyIcon_ ? propertyIcon_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfFunctionType_info, "ConfFunctionType_info")

bool ConfFunctionType_info::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadString(desc_);
    default: return Super::MergeField(f);
    }
}

void ConfFunctionType_info::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", FunctionBtnTypeName(type_));
    AppendField(out, "desc", desc_);
}

ZT_CONF_RECORD_CLASS(ConfFunctionType_List, "ConfFunctionType_List", &ConfFunctionType_info::StaticClass())

bool ConfFunctionType_List::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(functionTypeInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfFunctionType_List::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "FunctionType_info", list2string(functionTypeInfo_, [](const ConfFunctionType_info& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFunctionType, "ConfFunctionType", &ConfFunctionType_List::StaticClass())

bool ConfFunctionType::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(functionTypeList_);
    default: return Super::MergeField(f);
    }
}

void ConfFunctionType::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "FunctionType_list", functionTypeList_ ? functionTypeList_->ToString() : std::string());
}

}  // namespace zt
