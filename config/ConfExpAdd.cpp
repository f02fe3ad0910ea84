/*
 * Reads and prints the config rows for experience bonuses, recharge panels, revive costs and
 * shops, plus small rows for attributes, filters, gifts and ranking text. MergeField takes one
 * wire field at a time, stores it by number and hands unknown numbers to the base; AppendFields
 * writes the members out as named text, base part first. Rows nest: a parent's MergeField fills
 * its child rows and its AppendFields calls ToString on them, as from ConfShopList to
 * ConfShopListInfo to ConfShopIdInfo. Enum values are stored as int32 and turned into names for
 * printing.
 */
#include "config/ConfExpAdd.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string EPropertyTypeName(std::int32_t value) {
    // The validity test comes first because protobuf's generated Name function gives an empty
    // string for a number with no member. Such a number prints as its digits instead, so an
    // unknown property stays visible.
    if (!pb::EPropertyType_IsValid(value)) return std::to_string(value);
    return pb::EPropertyType_Name(static_cast<pb::EPropertyType>(value));
}

}  // namespace

// Switches on the raw int32, so values outside the enum are ordinary input: 2 gives Recharge, 7
// gives the text 7, and a row that never set the field gives 0. The numbers and names repeat
// EShopHandleType by hand, so a new member must be added here too or it prints as digits.
std::string EShopHandleTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "OpenShopList";
    case 2: return "Recharge";
    default: return std::to_string(value);
    }
}

// A row of plain values passes no child classes to the macro. Records that hold other records list
// each child's StaticClass() as an extra argument, as ConfItemShopList does.
ZT_CONF_RECORD_CLASS(ConfBasicProperty, "ConfBasicProperty")

bool ConfBasicProperty::MergeField(const WireField& f) {
    // The number picks the member, and the reader's bool goes back to the caller unchanged. Case
    // numbers must match the encoded data: swapping 1 and 2 would still compile, as both members
    // are int32, but would exchange type and value.
    switch (f.number) {
    case 1: return f.ReadInt32(propertyType_);
    case 2: return f.ReadInt32(propertyValue_);
    default: return Super::MergeField(f);
    }
}

void ConfBasicProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "property_type", EPropertyTypeName(propertyType_));
    AppendField(out, "property_value", std::to_string(propertyValue_));
}

ZT_CONF_RECORD_CLASS(ConfItemDetail, "ConfItemDetail")

bool ConfItemDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadString(key_);
    case 3: return f.ReadString(value_);
    default: return Super::MergeField(f);
    }
}

void ConfItemDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    AppendField(out, "key", key_);
    AppendField(out, "value", value_);
}

ZT_CONF_RECORD_CLASS(ConfGiftNode, "ConfGiftNode")

bool ConfGiftNode::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(dropId_);
    case 2: return f.ReadInt32(userCp_);
    case 3: return f.ReadInt32(friendliness_);
    case 4: return f.ReadBool(needFriend_);
    default: return Super::MergeField(f);
    }
}

void ConfGiftNode::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "drop_id", std::to_string(dropId_));
    AppendField(out, "user_cp", std::to_string(userCp_));
    AppendField(out, "friendliness", std::to_string(friendliness_));
    // std::to_string would turn the bool into 1 or 0, so the words are chosen by hand.
    AppendField(out, "need_friend", needFriend_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfDiscribeData, "ConfDiscribeData")

bool ConfDiscribeData::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.AppendString(dis_);
    default: return Super::MergeField(f);
    }
}

void ConfDiscribeData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    // Prints the resolved texts, not the raw strings in dis_. The list is resolved once as a whole
    // and kept, so merge every field 2 string before printing; strings added afterwards do not
    // appear in dis().
    AppendField(out, "dis", list2string(dis(), [](const std::string& e) { return e; }));
}

ZT_CONF_RECORD_CLASS(ConfItemInfo, "ConfItemInfo")

bool ConfItemInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(activeId_);
    case 2: return f.ReadString(des_);
    case 3: return f.ReadString(des1_);
    default: return Super::MergeField(f);
    }
}

void ConfItemInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "active_id", std::to_string(activeId_));
    // Both descriptions are printed exactly as stored. ConfExpAddDetail has fields of the same
    // names, but there they go through a localized text lookup.
    AppendField(out, "des", des_);
    AppendField(out, "des1", des1_);
}

ZT_CONF_RECORD_CLASS(ConfConsumeInfo, "ConfConsumeInfo")

bool ConfConsumeInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(yuandiReviveConsume_);
    default: return Super::MergeField(f);
    }
}

void ConfConsumeInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "yuandi_revive_consume", yuandiReviveConsume_);
}

ZT_CONF_RECORD_CLASS(ConfShopItemInfo, "ConfShopItemInfo")

bool ConfShopItemInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(shopId_);
    case 2: return f.ReadInt32(goodId_);
    default: return Super::MergeField(f);
    }
}

void ConfShopItemInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "shop_id", std::to_string(shopId_));
    AppendField(out, "good_id", std::to_string(goodId_));
}

ZT_CONF_RECORD_CLASS(ConfItemShopList, "ConfItemShopList", &ConfShopItemInfo::StaticClass())

bool ConfItemShopList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(itemId_);
    // With field 2 present three times, info_ gains three rows. Nothing here compares them, so
    // duplicates stay.
    case 2: return f.AppendMessage(info_);
    default: return Super::MergeField(f);
    }
}

void ConfItemShopList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item_id", std::to_string(itemId_));
    AppendField(out, "info", list2string(info_, [](const ConfShopItemInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfExpAddDetail, "ConfExpAddDetail")

bool ConfExpAddDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadString(des_);
    case 3: return f.ReadString(des1_);
    case 4: return f.ReadInt32(weight_);
    default: return Super::MergeField(f);
    }
}

void ConfExpAddDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    // Calling des() instead of reading des_ shows the resolved text, and has a lasting effect: the
    // first successful lookup is kept in the row. After printing, set_des changes what _des()
    // returns but des() stays on the earlier text. The same holds for des1.
    AppendField(out, "des", des());
    AppendField(out, "des1", des1());
    AppendField(out, "weight", std::to_string(weight_));
}

ZT_CONF_RECORD_CLASS(ConfExpAdd, "ConfExpAdd", &ConfExpAddDetail::StaticClass())

bool ConfExpAdd::MergeField(const WireField& f) {
    // The XML entities number their own fields from 11. Lower numbers, such as the name at tag 1,
    // fall to default and are left to PBEntityXml; adding a case 1 here would take the name away
    // from the base.
    switch (f.number) {
    case 11: return f.AppendMessage(expDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfExpAdd::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "expDetail", list2string(expDetail_, [](const ConfExpAddDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRechargePanelTagList, "ConfRechargePanelTagList", &ConfItemInfo::StaticClass())

bool ConfRechargePanelTagList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadString(des_);
    case 3: return f.ReadString(param1_);
    case 4: return f.ReadString(param2_);
    case 5: return f.AppendMessage(itemInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfRechargePanelTagList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    AppendField(out, "des", des_);
    AppendField(out, "param1", param1_);
    AppendField(out, "param2", param2_);
    AppendField(out, "item_info", list2string(itemInfo_, [](const ConfItemInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRecharge, "ConfRecharge", &ConfRechargePanelTagList::StaticClass())

bool ConfRecharge::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(panelTag_);
    default: return Super::MergeField(f);
    }
}

void ConfRecharge::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "panel_tag", list2string(panelTag_, [](const ConfRechargePanelTagList& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfReviveConfig, "ConfReviveConfig", &ConfConsumeInfo::StaticClass())

bool ConfReviveConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // The target is an optional, not a vector, so a row holds at most one cost. If the field never
    // arrives, revive_config() returns null until mutable_revive_config() creates one.
    case 11: return f.ReadMessage(reviveConfig_);
    default: return Super::MergeField(f);
    }
}

void ConfReviveConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The optional must be tested before it is dereferenced. An absent cost is written as an empty
    // string under the same key; has_revive_config() is the direct test for presence.
    AppendField(out, "revive_config", reviveConfig_ ? reviveConfig_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfShopItemGroups, "ConfShopItemGroups", &ConfItemShopList::StaticClass())

bool ConfShopItemGroups::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(groupList_);
    default: return Super::MergeField(f);
    }
}

void ConfShopItemGroups::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "group_list", list2string(groupList_, [](const ConfItemShopList& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfShopBottomInfo, "ConfShopBottomInfo")

bool ConfShopBottomInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    case 2: return f.ReadString(selectIcon_);
    case 3: return f.ReadString(unselectIcon_);
    case 4: return f.ReadInt32(handleType_);
    case 5: return f.ReadInt32(param_);
    default: return Super::MergeField(f);
    }
}

void ConfShopBottomInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "select_icon", selectIcon_);
    AppendField(out, "unselect_icon", unselectIcon_);
    AppendField(out, "handle_type", EShopHandleTypeName(handleType_));
    AppendField(out, "param", std::to_string(param_));
}

ZT_CONF_RECORD_CLASS(ConfShopIdInfo, "ConfShopIdInfo")

bool ConfShopIdInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(shopId_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(selectIcon_);
    case 4: return f.ReadString(unselectIcon_);
    default: return Super::MergeField(f);
    }
}

void ConfShopIdInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "shop_id", std::to_string(shopId_));
    // The name is the resolved text and is kept after the first successful lookup, while the icons
    // are written raw.
    AppendField(out, "name", name());
    AppendField(out, "select_icon", selectIcon_);
    AppendField(out, "unselect_icon", unselectIcon_);
}

ZT_CONF_RECORD_CLASS(ConfShopListInfo, "ConfShopListInfo", &ConfShopIdInfo::StaticClass(), &ConfShopBottomInfo::StaticClass())

bool ConfShopListInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(adGoodsId_);
    case 4: return f.ReadString(adImgId_);
    case 5: return f.ReadBool(sendGift_);
    // Fields 6 and 7 fill separate vectors. Order is kept within each one, but how shop entries
    // and bottom entries were interleaved in the data is not recorded.
    case 6: return f.AppendMessage(list_);
    case 7: return f.AppendMessage(bottomInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfShopListInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name());
    AppendField(out, "ad_goods_id", std::to_string(adGoodsId_));
    AppendField(out, "ad_img_id", adImgId_);
    AppendField(out, "send_gift", sendGift_ ? "true" : "false");
    AppendField(out, "list", list2string(list_, [](const ConfShopIdInfo& e) { return e.ToString(); }));
    AppendField(out, "bottom_info", list2string(bottomInfo_, [](const ConfShopBottomInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfShopList, "ConfShopList", &ConfShopListInfo::StaticClass())

bool ConfShopList::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(shopList_);
    default: return Super::MergeField(f);
    }
}

void ConfShopList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // One call descends through the shops into their id rows and bottom entries, so the text grows
    // with the whole tree and localized names are looked up on the way.
    AppendField(out, "shop_list", list2string(shopList_, [](const ConfShopListInfo& e) { return e.ToString(); }));
}

}  // namespace zt
