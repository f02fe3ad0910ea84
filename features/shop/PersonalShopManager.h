#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

class ConfPersonalShop_UI;
class ConfSiftItem;
class ConfTradeConfig;
class ConfTradeItemDetail;

// The personal shop's configuration (category tree, filter lists, tradable
// templates) and the role's recent searches and advertise channels, both
// kept in the client data on the server. Listings are not kept here.
class PersonalShopManager : public Singleton<PersonalShopManager> {
public:
    static constexpr std::size_t MaxSearchRecords = 7;
    // Advertise channel bits.
    static constexpr std::int32_t ChannelWorld = 1, ChannelCamp = 2, ChannelGuild = 4, ChannelFriends = 8;
    // Sift list types.
    static constexpr std::int32_t SiftOccupation = 0, SiftClass = 1, SiftLevel = 2;
    static constexpr int CategoryChosenEvent = 10056;

    const std::string personalShopListName = "ConfPersonalShopList_UI";
    const std::string tradeConfigName = "ConfTradeConfig";

    void OnInit() override;
    void InitTradeConf();

    template <class List>
    void InitSearchRecord(const List& list) {
        searchRecords_.assign(list.begin(), list.end());
    }
    void InitChannelID(std::int32_t channel) { channelId_ = channel; }
    // Drops the oldest past seven; a template already there changes nothing
    // and is not saved again.
    void AddSearchRecord(std::int32_t tplId);
    const std::vector<std::int32_t>& GetSearchRecords() const { return searchRecords_; }
    void ClearSearchRecord() { searchRecords_.clear(); }
    void AddChannelId(std::int32_t mask);
    std::int32_t ChannelID() const { return channelId_; }

    const ConfPersonalShop_UI* GetConfShopInfo_UI(std::int32_t id) const;
    // Null when there are no main categories.
    std::unique_ptr<std::vector<const ConfPersonalShop_UI*>> GetMainLevelConf() const;
    const ConfSiftItem* GetComboxCof(std::int32_t siftType) const;
    // Type 0 is the hot list.
    const std::vector<ConfTradeItemDetail>* GetItemListForType(std::int32_t type) const;
    // The tradable-item test: null when the template may not be listed.
    const ConfTradeItemDetail* GetItemListByTplID(std::int32_t tplId) const;
    // Ordinal, case-sensitive substring match on item names; a template
    // under several types is listed once per type. Null for an empty keyword.
    std::unique_ptr<std::vector<const ConfTradeItemDetail*>> GetItemListByKeyword(const std::string& keyword) const;
    // A main category whose children are leaf entries: one list request and
    // one event 10056 per leaf, the type list growing each time.
    void SetShopPanelTabId(const ConfPersonalShop_UI* node) const;

    const ConfTradeConfig* tradeConfig() const { return tradeConfig_; }

private:
    const ConfTradeConfig* tradeConfig_ = nullptr;
    // The searchable details with their names, in configuration order, made
    // on the first search: the search runs on every change of the search box.
    mutable std::vector<std::pair<const ConfTradeItemDetail*, std::string>> searchIndex_;
    mutable bool searchIndexBuilt_ = false;
    std::vector<std::int32_t> searchRecords_;
    std::int32_t channelId_ = 0;
};

}  // namespace zt
