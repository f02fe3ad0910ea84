/*
 * Declares the records for two configuration trees, with ConfPersonalShopList_UI and
 * ConfTradeConfig at the top and smaller rows held by value below them. Wire data enters through
 * MergeField, callers read through const getters, and the mutable_ methods hand out pointers into
 * the record for editing in place. An absent optional record reads as null and comes into being
 * when a mutable_ method asks for it. Nested classes are declared before their holders, because
 * std::optional needs the complete type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Personal shop and trade records.
namespace zt {

// Nested row (element of serverConfId of ConfPersonalShop_UI).
class ConfPersonalShopServerID : public ConfRecord {
    ZT_CONF_RECORD(ConfPersonalShopServerID, ConfRecord)
public:
    // Accessors in the shop records are the field labels in lower case, so serverConfId is read
    // with serverconfid().
    std::int32_t serverconfid() const { return serverConfId_; }
    void set_serverconfid(std::int32_t v) { serverConfId_ = v; }
    std::int32_t filt() const { return filt_; }
    void set_filt(std::int32_t v) { filt_ = v; }
    std::int32_t sorttype() const { return sortType_; }
    void set_sorttype(std::int32_t v) { sortType_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Zero is also what the getter gives when the row left the field out; has_ methods exist for
    // the optional records, not for plain values.
    std::int32_t serverConfId_ = 0;
    std::int32_t filt_ = 0;
    std::int32_t sortType_ = 0;
};

// Nested row (element of ConfRankPersonalShop of ConfPersonalShopList_UI).
class ConfPersonalShop_UI : public ConfRecord {
    ZT_CONF_RECORD(ConfPersonalShop_UI, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& name() const { return name_; }
    // The string is taken by value and moved in, so a caller that passes a temporary pays for no
    // copy.
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t uilevel() const { return uiLevel_; }
    void set_uilevel(std::int32_t v) { uiLevel_ = v; }
    // This is a list of records, and the integer sits one level down:
    // serverconfid()[0].serverconfid() gives the first one, provided the list is not empty.
    const std::vector<ConfPersonalShopServerID>& serverconfid() const { return serverConfId_; }
    // The pointer is never null and stays tied to this record. Adding elements through it can
    // reallocate the vector, which invalidates element references and iterators taken from
    // serverconfid() earlier.
    std::vector<ConfPersonalShopServerID>* mutable_serverconfid() { return &serverConfId_; }
    const std::vector<std::int32_t>& childshop() const { return childShop_; }
    std::vector<std::int32_t>* mutable_childshop() { return &childShop_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::int32_t type_ = 0;
    std::int32_t uiLevel_ = 0;
    std::vector<ConfPersonalShopServerID> serverConfId_;
    std::vector<std::int32_t> childShop_;
};

// Nested row (element of sift of ConfSiftConf).
class ConfSiftItem : public ConfRecord {
    ZT_CONF_RECORD(ConfSiftItem, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    // Nothing here ties the value to the size of item(): with an empty list it is still 0 by
    // default. A caller that indexes with it must check the range first.
    std::int32_t defaultindex() const { return defaultindex_; }
    void set_defaultindex(std::int32_t v) { defaultindex_ = v; }
    const std::vector<ConfItemDetail>& item() const { return item_; }
    std::vector<ConfItemDetail>* mutable_item() { return &item_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::string name_;
    std::int32_t defaultindex_ = 0;
    std::vector<ConfItemDetail> item_;
};

// Nested row (held by SiftConfig of ConfPersonalShopList_UI).
class ConfSiftConf : public ConfRecord {
    ZT_CONF_RECORD(ConfSiftConf, ConfRecord)
public:
    const std::vector<ConfSiftItem>& sift() const { return sift_; }
    std::vector<ConfSiftItem>* mutable_sift() { return &sift_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // A ConfSiftConf can be present with this list empty, which differs from having none at all:
    // has_siftconfig() is true in the first case and false in the second.
    std::vector<ConfSiftItem> sift_;
};

// XML group entity (base PBEntityXml, tag 1 name in the base).
class ConfPersonalShopList_UI : public PBEntityXml {
    ZT_CONF_RECORD(ConfPersonalShopList_UI, PBEntityXml)
public:
    const std::vector<ConfPersonalShop_UI>& confrankpersonalshop() const { return confRankPersonalShop_; }
    std::vector<ConfPersonalShop_UI>* mutable_confrankpersonalshop() { return &confRankPersonalShop_; }
    // Null when the row carries none.
    const ConfSiftConf* siftconfig() const { return siftConfig_ ? &*siftConfig_ : nullptr; }
    bool has_siftconfig() const { return siftConfig_.has_value(); }
    // Creates an empty record on the first call and returns the existing one afterwards, so merely
    // calling it makes has_siftconfig() true. Use siftconfig() for reads that must not change the
    // row.
    ConfSiftConf* mutable_siftconfig() {
        if (!siftConfig_) siftConfig_.emplace();
        return &*siftConfig_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPersonalShop_UI> confRankPersonalShop_;
    // The record is stored inside this object, so pointers from siftconfig() and
    // mutable_siftconfig() end with it and do not follow when the row is copied or moved.
    std::optional<ConfSiftConf> siftConfig_;
};

// Nested row, trade costs and limits; none read by the client.
class ConfTradeBase : public ConfRecord {
    ZT_CONF_RECORD(ConfTradeBase, ConfRecord)
public:
    std::int32_t consume_item() const { return consumeItem_; }
    void set_consume_item(std::int32_t v) { consumeItem_ = v; }
    std::int32_t consume_sale_item() const { return consumeSaleItem_; }
    void set_consume_sale_item(std::int32_t v) { consumeSaleItem_ = v; }
    // No unit or scale is applied on the way in or out; the number is the one held in the row.
    std::int32_t consume_sale_rate() const { return consumeSaleRate_; }
    void set_consume_sale_rate(std::int32_t v) { consumeSaleRate_ = v; }
    std::int32_t consume_sale_min() const { return consumeSaleMin_; }
    void set_consume_sale_min(std::int32_t v) { consumeSaleMin_ = v; }
    std::int32_t max_sale_time() const { return maxSaleTime_; }
    void set_max_sale_time(std::int32_t v) { maxSaleTime_ = v; }
    std::int32_t sale_consume_item() const { return saleConsumeItem_; }
    void set_sale_consume_item(std::int32_t v) { saleConsumeItem_ = v; }
    std::int32_t sale_consume_itemnum() const { return saleConsumeItemnum_; }
    void set_sale_consume_itemnum(std::int32_t v) { saleConsumeItemnum_ = v; }
    std::int32_t sale_consume_max() const { return saleConsumeMax_; }
    void set_sale_consume_max(std::int32_t v) { saleConsumeMax_ = v; }
    std::int32_t consume_site() const { return consumeSite_; }
    void set_consume_site(std::int32_t v) { consumeSite_ = v; }
    std::int32_t force_time() const { return forceTime_; }
    void set_force_time(std::int32_t v) { forceTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t consumeItem_ = 0;
    std::int32_t consumeSaleItem_ = 0;
    std::int32_t consumeSaleRate_ = 0;
    std::int32_t consumeSaleMin_ = 0;
    std::int32_t maxSaleTime_ = 0;
    std::int32_t saleConsumeItem_ = 0;
    std::int32_t saleConsumeItemnum_ = 0;
    std::int32_t saleConsumeMax_ = 0;
    std::int32_t consumeSite_ = 0;
    std::int32_t forceTime_ = 0;
};

// Nested row (element of item of ConfTradeItem and item of ConfTradeHotInfo).
class ConfTradeItemDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfTradeItemDetail, ConfRecord)
public:
    std::int32_t tpl_id() const { return tplId_; }
    void set_tpl_id(std::int32_t v) { tplId_ = v; }
    // Minimum and maximum are independent members: setting one neither checks nor adjusts the
    // other, so the caller keeps them in order.
    std::int32_t min_price() const { return minPrice_; }
    void set_min_price(std::int32_t v) { minPrice_ = v; }
    std::int32_t max_price() const { return maxPrice_; }
    void set_max_price(std::int32_t v) { maxPrice_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t tplId_ = 0;
    std::int32_t minPrice_ = 0;
    std::int32_t maxPrice_ = 0;
};

// Nested row (held by hot_item of ConfTradeConfig).
class ConfTradeHotInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfTradeHotInfo, ConfRecord)
public:
    const std::vector<ConfTradeItemDetail>& item() const { return item_; }
    std::vector<ConfTradeItemDetail>* mutable_item() { return &item_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfTradeItemDetail> item_;
};

// Nested row (element of trade_item of ConfTradeInfo).
class ConfTradeItem : public ConfRecord {
    ZT_CONF_RECORD(ConfTradeItem, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // Gives the raw key, for callers that need it and not the text. It returns a reference to the
    // member, whereas name() returns a string by value.
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    // Writes the raw key, the same member as set__name, and not the text that name() returns.
    // After setting "A", _name() gives "A", while name() gives whatever nameText_ returns for it.
    void set_name(std::string v) { name_ = std::move(v); }
    const std::vector<ConfTradeItemDetail>& item() const { return item_; }
    std::vector<ConfTradeItemDetail>* mutable_item() { return &item_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::string name_;
    // Keeps the text side of the name apart from the key in name_. MergeField and both setters
    // touch only name_, and the key is passed in at each call of name().
    LocalizedText nameText_;
    std::vector<ConfTradeItemDetail> item_;
};

// Nested row (held by trade_info of ConfTradeConfig).
class ConfTradeInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfTradeInfo, ConfRecord)
public:
    // The list is returned by reference and may be empty but not null, so in
    // trade_info()->trade_item() only the first step needs a null check.
    const std::vector<ConfTradeItem>& trade_item() const { return tradeItem_; }
    std::vector<ConfTradeItem>* mutable_trade_item() { return &tradeItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfTradeItem> tradeItem_;
};

// XML group entity (base PBEntityXml, tag 1 name in the base).
class ConfTradeConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfTradeConfig, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfTradeBase* trade_config() const { return tradeConfig_ ? &*tradeConfig_ : nullptr; }
    bool has_trade_config() const { return tradeConfig_.has_value(); }
    // Asking for it on a fresh row is enough to make the record present, and AppendFields then
    // prints its ten zero fields in place of the empty string.
    ConfTradeBase* mutable_trade_config() {
        if (!tradeConfig_) tradeConfig_.emplace();
        return &*tradeConfig_;
    }
    // Null when the row carries none.
    const ConfTradeInfo* trade_info() const { return tradeInfo_ ? &*tradeInfo_ : nullptr; }
    bool has_trade_info() const { return tradeInfo_.has_value(); }
    // Lets a row be built from the top: mutable_trade_info()->mutable_trade_item() gives the list
    // even on a fresh row, with no null check on the way.
    ConfTradeInfo* mutable_trade_info() {
        if (!tradeInfo_) tradeInfo_.emplace();
        return &*tradeInfo_;
    }
    // Null when the row carries none.
    const ConfTradeHotInfo* hot_item() const { return hotItem_ ? &*hotItem_ : nullptr; }
    bool has_hot_item() const { return hotItem_.has_value(); }
    // Creating this record leaves trade_config and trade_info as they were, absent or present.
    ConfTradeHotInfo* mutable_hot_item() {
        if (!hotItem_) hotItem_.emplace();
        return &*hotItem_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An optional tells a missing record from one whose fields are all 0, which a plain
    // ConfTradeBase member could not.
    std::optional<ConfTradeBase> tradeConfig_;
    std::optional<ConfTradeInfo> tradeInfo_;
    std::optional<ConfTradeHotInfo> hotItem_;
};

}  // namespace zt
