/*
 * Loads and prints the personal shop and trade rows, two separate trees of nested records.
 * MergeField matches a field number to one member: scalars are read in place, nested lists gain
 * elements, and single nested records go into an optional. A number without a case goes on to the
 * base. AppendFields walks the same members in the same order after those of the base and calls
 * ToString on nested records, so printing a top row descends through its tree.
 */
#include "config/ConfPersonalShopList_UI.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfPersonalShopServerID, "ConfPersonalShopServerID")

bool ConfPersonalShopServerID::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(serverConfId_);
    case 2: return f.ReadInt32(filt_);
    case 3: return f.ReadInt32(sortType_);
    default: return Super::MergeField(f);
    }
}

void ConfPersonalShopServerID::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "serverConfId", std::to_string(serverConfId_));
    AppendField(out, "filt", std::to_string(filt_));
    AppendField(out, "sortType", std::to_string(sortType_));
}

// The StaticClass arguments list the record types nested in this one. The childShop list holds
// plain integers, so it adds no entry.
ZT_CONF_RECORD_CLASS(ConfPersonalShop_UI, "ConfPersonalShop_UI", &ConfPersonalShopServerID::StaticClass())

bool ConfPersonalShop_UI::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(type_);
    case 4: return f.ReadInt32(uiLevel_);
    // Here serverConfId_ is a list of records, while the member of the same name in
    // ConfPersonalShopServerID is a single integer.
    case 5: return f.AppendMessage(serverConfId_);
    case 6: return f.AppendInt32s(childShop_);
    default: return Super::MergeField(f);
    }
}

void ConfPersonalShop_UI::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name_);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "uiLevel", std::to_string(uiLevel_));
    // The lambda turns one element into text and list2string builds the list from the pieces, so
    // the layout of an element is decided by the nested class and not here.
    AppendField(out, "serverConfId", list2string(serverConfId_, [](const ConfPersonalShopServerID& e) { return e.ToString(); }));
    AppendField(out, "childShop", list2string(childShop_, [](std::int32_t e) { return std::to_string(e); }));
}

// ConfItemDetail comes from an included header, so a change to its fields also changes what item
// holds and prints here.
ZT_CONF_RECORD_CLASS(ConfSiftItem, "ConfSiftItem", &ConfItemDetail::StaticClass())

bool ConfSiftItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(defaultindex_);
    case 4: return f.AppendMessage(item_);
    default: return Super::MergeField(f);
    }
}

void ConfSiftItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "name", name_);
    AppendField(out, "defaultindex", std::to_string(defaultindex_));
    AppendField(out, "item", list2string(item_, [](const ConfItemDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSiftConf, "ConfSiftConf", &ConfSiftItem::StaticClass())

bool ConfSiftConf::MergeField(const WireField& f) {
    // The record is a wrapper round one list, so number 1 is its one own field.
    switch (f.number) {
    case 1: return f.AppendMessage(sift_);
    default: return Super::MergeField(f);
    }
}

void ConfSiftConf::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "sift", list2string(sift_, [](const ConfSiftItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPersonalShopList_UI, "ConfPersonalShopList_UI", &ConfPersonalShop_UI::StaticClass(), &ConfSiftConf::StaticClass())

bool ConfPersonalShopList_UI::MergeField(const WireField& f) {
    // Own numbers start at 11 here, while the nested rows start at 1, because the base PBEntityXml
    // has low numbers of its own, such as 1 for the name. A case 1 added here would keep that
    // field from reaching the base.
    switch (f.number) {
    case 11: return f.AppendMessage(confRankPersonalShop_);
    case 12: return f.ReadMessage(siftConfig_);
    default: return Super::MergeField(f);
    }
}

void ConfPersonalShopList_UI::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "ConfRankPersonalShop", list2string(confRankPersonalShop_, [](const ConfPersonalShop_UI& e) { return e.ToString(); }));
    // The optional is tested before it is dereferenced, since reading an empty one is undefined
    // behaviour. A missing record hands AppendField the SiftConfig label with an empty string.
    AppendField(out, "SiftConfig", siftConfig_ ? siftConfig_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfTradeBase, "ConfTradeBase")

bool ConfTradeBase::MergeField(const WireField& f) {
    // Several names differ only in word order: consumeSaleItem_ is number 2 and saleConsumeItem_
    // is number 6. Swapping the two would still compile, as both are 32-bit integers.
    switch (f.number) {
    case 1: return f.ReadInt32(consumeItem_);
    case 2: return f.ReadInt32(consumeSaleItem_);
    case 3: return f.ReadInt32(consumeSaleRate_);
    case 4: return f.ReadInt32(consumeSaleMin_);
    case 5: return f.ReadInt32(maxSaleTime_);
    case 6: return f.ReadInt32(saleConsumeItem_);
    case 7: return f.ReadInt32(saleConsumeItemnum_);
    case 8: return f.ReadInt32(saleConsumeMax_);
    case 9: return f.ReadInt32(consumeSite_);
    case 10: return f.ReadInt32(forceTime_);
    default: return Super::MergeField(f);
    }
}

void ConfTradeBase::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "consume_item", std::to_string(consumeItem_));
    AppendField(out, "consume_sale_item", std::to_string(consumeSaleItem_));
    AppendField(out, "consume_sale_rate", std::to_string(consumeSaleRate_));
    AppendField(out, "consume_sale_min", std::to_string(consumeSaleMin_));
    AppendField(out, "max_sale_time", std::to_string(maxSaleTime_));
    AppendField(out, "sale_consume_item", std::to_string(saleConsumeItem_));
    AppendField(out, "sale_consume_itemnum", std::to_string(saleConsumeItemnum_));
    AppendField(out, "sale_consume_max", std::to_string(saleConsumeMax_));
    AppendField(out, "consume_site", std::to_string(consumeSite_));
    AppendField(out, "force_time", std::to_string(forceTime_));
}

ZT_CONF_RECORD_CLASS(ConfTradeItemDetail, "ConfTradeItemDetail")

bool ConfTradeItemDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(tplId_);
    case 2: return f.ReadInt32(minPrice_);
    case 3: return f.ReadInt32(maxPrice_);
    default: return Super::MergeField(f);
    }
}

void ConfTradeItemDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "tpl_id", std::to_string(tplId_));
    AppendField(out, "min_price", std::to_string(minPrice_));
    AppendField(out, "max_price", std::to_string(maxPrice_));
}

// The item details hang directly under this record, whereas ConfTradeInfo reaches the same element
// class through ConfTradeItem, which adds a type and a name.
ZT_CONF_RECORD_CLASS(ConfTradeHotInfo, "ConfTradeHotInfo", &ConfTradeItemDetail::StaticClass())

bool ConfTradeHotInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(item_);
    default: return Super::MergeField(f);
    }
}

void ConfTradeHotInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item", list2string(item_, [](const ConfTradeItemDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTradeItem, "ConfTradeItem", &ConfTradeItemDetail::StaticClass())

bool ConfTradeItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    // Loading stores only the raw key; the lookup of the text waits until name() is called.
    case 2: return f.ReadString(name_);
    case 3: return f.AppendMessage(item_);
    default: return Super::MergeField(f);
    }
}

void ConfTradeItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    // Goes through name() and not name_, so the dump shows the looked-up text where ConfSiftItem
    // shows its stored string. Printing therefore counts as a read of the name and can be the call
    // that first resolves it.
    AppendField(out, "name", name());
    AppendField(out, "item", list2string(item_, [](const ConfTradeItemDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTradeInfo, "ConfTradeInfo", &ConfTradeItem::StaticClass())

bool ConfTradeInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(tradeItem_);
    default: return Super::MergeField(f);
    }
}

void ConfTradeInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "trade_item", list2string(tradeItem_, [](const ConfTradeItem& e) { return e.ToString(); }));
}

// The three nested types stand in the order of the field numbers that use them: 11, 12 and 13.
ZT_CONF_RECORD_CLASS(ConfTradeConfig, "ConfTradeConfig", &ConfTradeBase::StaticClass(), &ConfTradeInfo::StaticClass(), &ConfTradeHotInfo::StaticClass())

bool ConfTradeConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(tradeConfig_);
    case 12: return f.ReadMessage(tradeInfo_);
    case 13: return f.ReadMessage(hotItem_);
    default: return Super::MergeField(f);
    }
}

void ConfTradeConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Each of the three is tested on its own, so a row with only trade_info still hands over all
    // three labels, two of them with an empty string.
    AppendField(out, "trade_config", tradeConfig_ ? tradeConfig_->ToString() : std::string());
    AppendField(out, "trade_info", tradeInfo_ ? tradeInfo_->ToString() : std::string());
    AppendField(out, "hot_item", hotItem_ ? hotItem_->ToString() : std::string());
}

}  // namespace zt
