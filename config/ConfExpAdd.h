#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/attribute.pb.h"

// Attribute, shop filter, gift, ranking text, recharge text, revive cost and experience bonus records; Recharge, revive and shop records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EShopHandleType : std::int32_t {
    OpenShopList = 1,
    Recharge = 2,
};
// Member name, or the number for a value without a member.
std::string EShopHandleTypeName(std::int32_t value);

// Nested row (element of the attribute lists named above).
class ConfBasicProperty : public ConfRecord {
    ZT_CONF_RECORD(ConfBasicProperty, ConfRecord)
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

// Nested row (element of field item of ConfSiftItem).
class ConfItemDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfItemDetail, ConfRecord)
public:
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::string& value() const { return value_; }
    void set_value(std::string v) { value_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t index_ = 0;
    std::string key_;
    std::string value_;
};

// Nested row (element of field giftnode of ConfPresentGiftsRoot).
class ConfGiftNode : public ConfRecord {
    ZT_CONF_RECORD(ConfGiftNode, ConfRecord)
public:
    std::int32_t drop_id() const { return dropId_; }
    void set_drop_id(std::int32_t v) { dropId_ = v; }
    std::int32_t user_cp() const { return userCp_; }
    void set_user_cp(std::int32_t v) { userCp_ = v; }
    std::int32_t friendliness() const { return friendliness_; }
    void set_friendliness(std::int32_t v) { friendliness_ = v; }
    bool need_friend() const { return needFriend_; }
    void set_need_friend(bool v) { needFriend_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t dropId_ = 0;
    std::int32_t userCp_ = 0;
    std::int32_t friendliness_ = 0;
    bool needFriend_ = false;
};

// Nested row (element of field ConfDiscribe of ConfRankList_UI).
class ConfDiscribeData : public ConfRecord {
    ZT_CONF_RECORD(ConfDiscribeData, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    const std::vector<std::string>& _dis() const { return dis_; }
    std::vector<std::string>* mutable__dis() { return &dis_; }
    // Resolved as a whole on first read and kept.
    std::vector<std::string> dis() const { return disTexts_.Get(dis_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::vector<std::string> dis_;
    LocalizedTextList disTexts_;
};

// Nested row (element of field item_info of ConfRechargePanelTagList).
class ConfItemInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfItemInfo, ConfRecord)
public:
    std::int32_t active_id() const { return activeId_; }
    void set_active_id(std::int32_t v) { activeId_ = v; }
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& des1() const { return des1_; }
    void set_des1(std::string v) { des1_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activeId_ = 0;
    std::string des_;
    std::string des1_;
};

// Nested row (held by field revive_config of ConfReviveConfig).
class ConfConsumeInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfConsumeInfo, ConfRecord)
public:
    const std::string& yuandi_revive_consume() const { return yuandiReviveConsume_; }
    void set_yuandi_revive_consume(std::string v) { yuandiReviveConsume_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string yuandiReviveConsume_;
};

// Nested row of ConfItemShopList.
class ConfShopItemInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfShopItemInfo, ConfRecord)
public:
    std::int32_t shop_id() const { return shopId_; }
    void set_shop_id(std::int32_t v) { shopId_ = v; }
    std::int32_t good_id() const { return goodId_; }
    void set_good_id(std::int32_t v) { goodId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t shopId_ = 0;
    std::int32_t goodId_ = 0;
};

// Nested row (element of field group_list of ConfShopItemGroups).
class ConfItemShopList : public ConfRecord {
    ZT_CONF_RECORD(ConfItemShopList, ConfRecord)
public:
    std::int32_t item_id() const { return itemId_; }
    void set_item_id(std::int32_t v) { itemId_ = v; }
    const std::vector<ConfShopItemInfo>& info() const { return info_; }
    std::vector<ConfShopItemInfo>* mutable_info() { return &info_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t itemId_ = 0;
    std::vector<ConfShopItemInfo> info_;
};

// Nested row (element of field expDetail of ConfExpAdd).
class ConfExpAddDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfExpAddDetail, ConfRecord)
public:
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    const std::string& _des() const { return des_; }
    void set__des(std::string v) { des_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string des() const { return desText_.Get(des_); }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& _des1() const { return des1_; }
    void set__des1(std::string v) { des1_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string des1() const { return des1Text_.Get(des1_); }
    void set_des1(std::string v) { des1_ = std::move(v); }
    std::int32_t weight() const { return weight_; }
    void set_weight(std::int32_t v) { weight_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t index_ = 0;
    std::string des_;
    LocalizedText desText_;
    std::string des1_;
    LocalizedText des1Text_;
    std::int32_t weight_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfExpAdd : public PBEntityXml {
    ZT_CONF_RECORD(ConfExpAdd, PBEntityXml)
public:
    const std::vector<ConfExpAddDetail>& expdetail() const { return expDetail_; }
    std::vector<ConfExpAddDetail>* mutable_expdetail() { return &expDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfExpAddDetail> expDetail_;
};

// Nested row of ConfRecharge.
class ConfRechargePanelTagList : public ConfRecord {
    ZT_CONF_RECORD(ConfRechargePanelTagList, ConfRecord)
public:
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& param1() const { return param1_; }
    void set_param1(std::string v) { param1_ = std::move(v); }
    const std::string& param2() const { return param2_; }
    void set_param2(std::string v) { param2_ = std::move(v); }
    const std::vector<ConfItemInfo>& item_info() const { return itemInfo_; }
    std::vector<ConfItemInfo>* mutable_item_info() { return &itemInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t index_ = 0;
    std::string des_;
    std::string param1_;
    std::string param2_;
    std::vector<ConfItemInfo> itemInfo_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfRecharge : public PBEntityXml {
    ZT_CONF_RECORD(ConfRecharge, PBEntityXml)
public:
    const std::vector<ConfRechargePanelTagList>& panel_tag() const { return panelTag_; }
    std::vector<ConfRechargePanelTagList>* mutable_panel_tag() { return &panelTag_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfRechargePanelTagList> panelTag_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfReviveConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfReviveConfig, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfConsumeInfo* revive_config() const { return reviveConfig_ ? &*reviveConfig_ : nullptr; }
    bool has_revive_config() const { return reviveConfig_.has_value(); }
    ConfConsumeInfo* mutable_revive_config() {
        if (!reviveConfig_) reviveConfig_.emplace();
        return &*reviveConfig_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfConsumeInfo> reviveConfig_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfShopItemGroups : public PBEntityXml {
    ZT_CONF_RECORD(ConfShopItemGroups, PBEntityXml)
public:
    const std::vector<ConfItemShopList>& group_list() const { return groupList_; }
    std::vector<ConfItemShopList>* mutable_group_list() { return &groupList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfItemShopList> groupList_;
};

// Nested row of ConfShopListInfo.
class ConfShopBottomInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfShopBottomInfo, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& select_icon() const { return selectIcon_; }
    void set_select_icon(std::string v) { selectIcon_ = std::move(v); }
    const std::string& unselect_icon() const { return unselectIcon_; }
    void set_unselect_icon(std::string v) { unselectIcon_ = std::move(v); }
    std::int32_t handle_type() const { return handleType_; }
    void set_handle_type(std::int32_t v) { handleType_ = v; }
    // Typed view; the stored number may name no member.
    EShopHandleType handle_type_enum() const { return static_cast<EShopHandleType>(handleType_); }
    std::int32_t param() const { return param_; }
    void set_param(std::int32_t v) { param_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::string selectIcon_;
    std::string unselectIcon_;
    std::int32_t handleType_ = 0;
    std::int32_t param_ = 0;
};

// Nested row of ConfShopListInfo.
class ConfShopIdInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfShopIdInfo, ConfRecord)
public:
    std::int32_t shop_id() const { return shopId_; }
    void set_shop_id(std::int32_t v) { shopId_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& select_icon() const { return selectIcon_; }
    void set_select_icon(std::string v) { selectIcon_ = std::move(v); }
    const std::string& unselect_icon() const { return unselectIcon_; }
    void set_unselect_icon(std::string v) { unselectIcon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t shopId_ = 0;
    std::string name_;
    LocalizedText nameText_;
    std::string selectIcon_;
    std::string unselectIcon_;
};

// Nested row of ConfShopList.
class ConfShopListInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfShopListInfo, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t ad_goods_id() const { return adGoodsId_; }
    void set_ad_goods_id(std::int32_t v) { adGoodsId_ = v; }
    const std::string& ad_img_id() const { return adImgId_; }
    void set_ad_img_id(std::string v) { adImgId_ = std::move(v); }
    bool send_gift() const { return sendGift_; }
    void set_send_gift(bool v) { sendGift_ = v; }
    const std::vector<ConfShopIdInfo>& list() const { return list_; }
    std::vector<ConfShopIdInfo>* mutable_list() { return &list_; }
    const std::vector<ConfShopBottomInfo>& bottom_info() const { return bottomInfo_; }
    std::vector<ConfShopBottomInfo>* mutable_bottom_info() { return &bottomInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    LocalizedText nameText_;
    std::int32_t adGoodsId_ = 0;
    std::string adImgId_;
    bool sendGift_ = false;
    std::vector<ConfShopIdInfo> list_;
    std::vector<ConfShopBottomInfo> bottomInfo_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfShopList : public PBEntityXml {
    ZT_CONF_RECORD(ConfShopList, PBEntityXml)
public:
    const std::vector<ConfShopListInfo>& shop_list() const { return shopList_; }
    std::vector<ConfShopListInfo>* mutable_shop_list() { return &shopList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfShopListInfo> shopList_;
};

}  // namespace zt
