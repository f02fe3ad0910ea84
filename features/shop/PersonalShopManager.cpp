/*
 * Answers the shop views' questions from two XML configurations, the category tree and the table
 * of tradable items, and keeps the role's recent searches and channel mask. InitTradeConf loads
 * the trade table once, and the item queries read that pointer; the category queries fetch their
 * configuration by name on each call. Results are pointers into configuration data, not copies.
 * Keyword search runs over an index built on first use, which has to be dropped whenever the trade
 * table is loaded again. Changes to searches or channels are written to the client data at once,
 * and choosing a main category sends the list requests through PersonalShopMsgHandler.
 */
#include "features/shop/PersonalShopManager.h"

#include <algorithm>

#include "config/ConfItemBase.h"
#include "config/ConfPersonalShopList_UI.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientData.h"
#include "features/shop/PersonalShopMsgHandler.h"

namespace zt {

namespace {

// A row usable for listing and search: it exists and has a client part.
const ConfItemBase* ClientRow(std::int32_t tplId) {
    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
    return row && row->item_client() ? row : nullptr;
}

}  // namespace

void PersonalShopManager::OnInit() { InitTradeConf(); }

// The index holds pointers into the trade configuration, so it is emptied before that
// configuration is fetched again. The flag is reset with it; otherwise the next search would take
// the empty index for a finished one and find nothing.
void PersonalShopManager::InitTradeConf() {
    searchIndex_.clear();
    searchIndexBuilt_ = false;
    tradeConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTradeConfig>(tradeConfigName,
                                                                                           "PersonalShopManager");
}

// Records run from oldest to newest. With 1 to 7 held, adding 8 drops 1 and leaves 2 to 8; adding
// 4 again returns early and does not move 4 to the newest place.
void PersonalShopManager::AddSearchRecord(std::int32_t tplId) {
    if (std::find(searchRecords_.begin(), searchRecords_.end(), tplId) != searchRecords_.end()) return;
    if (searchRecords_.size() >= MaxSearchRecords) searchRecords_.erase(searchRecords_.begin());
    searchRecords_.push_back(tplId);
    services::ClientData().SetSearchRecord(&searchRecords_);
}

// Replaces the whole mask instead of adding a bit: after 5 (world and guild), passing 2 leaves
// camp alone. Callers combine the bits themselves.
void PersonalShopManager::AddChannelId(std::int32_t mask) {
    channelId_ = mask;
    services::ClientData().SetAuctionADChannel(mask);
}

const ConfPersonalShop_UI* PersonalShopManager::GetConfShopInfo_UI(std::int32_t id) const {
    const auto* list =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPersonalShopList_UI>(personalShopListName,
                                                                                       "PersonalShopManager");
    if (!list) return nullptr;
    for (const ConfPersonalShop_UI& node : list->confrankpersonalshop())
        if (node.id() == id) return &node;
    return nullptr;
}

// Null means the configuration is missing or has no nodes. Nodes without a single level 1 entry
// give an empty vector instead, so callers have to handle both.
std::unique_ptr<std::vector<const ConfPersonalShop_UI*>> PersonalShopManager::GetMainLevelConf() const {
    const auto* list =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPersonalShopList_UI>(personalShopListName,
                                                                                       "PersonalShopManager");
    if (!list || list->confrankpersonalshop().empty()) return nullptr;
    auto mains = std::make_unique<std::vector<const ConfPersonalShop_UI*>>();
    for (const ConfPersonalShop_UI& node : list->confrankpersonalshop())
        if (node.uilevel() == 1) mains->push_back(&node);
    return mains;
}

const ConfSiftItem* PersonalShopManager::GetComboxCof(std::int32_t siftType) const {
    const auto* list =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPersonalShopList_UI>(personalShopListName,
                                                                                       "PersonalShopManager");
    if (!list || !list->siftconfig()) return nullptr;
    for (const ConfSiftItem& sift : list->siftconfig()->sift())
        if (sift.type() == siftType) return &sift;
    return nullptr;
}

const std::vector<ConfTradeItemDetail>* PersonalShopManager::GetItemListForType(std::int32_t type) const {
    if (!tradeConfig_) return nullptr;
    // The hot list sits outside trade_info, so it is returned even when trade_info is absent.
    if (type == 0) return tradeConfig_->hot_item() ? &tradeConfig_->hot_item()->item() : nullptr;
    if (!tradeConfig_->trade_info()) return nullptr;
    for (const ConfTradeItem& entry : tradeConfig_->trade_info()->trade_item())
        if (entry.type() == type) return &entry.item();
    return nullptr;
}

// Looks only through trade_info, so a template that appears just in the hot list gives null.
const ConfTradeItemDetail* PersonalShopManager::GetItemListByTplID(std::int32_t tplId) const {
    if (tplId <= 0 || !tradeConfig_ || !tradeConfig_->trade_info()) return nullptr;
    for (const ConfTradeItem& entry : tradeConfig_->trade_info()->trade_item())
        for (const ConfTradeItemDetail& detail : entry.item()) {
            // Ids are compared first, so the item sheet is queried only for a matching entry.
            if (detail.tpl_id() != tplId) continue;
            if (ClientRow(detail.tpl_id())) return &detail;
        }
    return nullptr;
}

std::unique_ptr<std::vector<const ConfTradeItemDetail*>> PersonalShopManager::GetItemListByKeyword(
    const std::string& keyword) const {
    if (keyword.empty() || !tradeConfig_ || !tradeConfig_->trade_info()) return nullptr;
    // A separate flag marks the index as built, because an index with no usable rows would look
    // unbuilt by its size and be rebuilt on every search. Rows without a client part are left out,
    // as they have no name to match.
    if (!searchIndexBuilt_) {
        for (const ConfTradeItem& entry : tradeConfig_->trade_info()->trade_item())
            for (const ConfTradeItemDetail& detail : entry.item())
                if (const ConfItemBase* row = ClientRow(detail.tpl_id()))
                    searchIndex_.emplace_back(&detail, row->item_client()->ui_name());
        searchIndexBuilt_ = true;
    }
    auto found = std::make_unique<std::vector<const ConfTradeItemDetail*>>();
    // Byte-wise search on UTF-8 finds exactly the ordinal UTF-16 matches.
    for (const auto& [detail, name] : searchIndex_)
        if (name.find(keyword) != std::string::npos) found->push_back(detail);
    // No match gives an empty vector; null is kept for an empty keyword or a missing trade table.
    return found;
}

// Children are looked up by id, and those that are unknown, not at level 3 or without a server id
// are skipped without ending the loop.
void PersonalShopManager::SetShopPanelTabId(const ConfPersonalShop_UI* node) const {
    if (!node || node->childshop().empty()) return;
    std::vector<std::int32_t> types;
    for (std::int32_t childId : node->childshop()) {
        const ConfPersonalShop_UI* child = GetConfShopInfo_UI(childId);
        if (!child || child->uilevel() != 3 || child->serverconfid().empty()) continue;
        const ConfPersonalShopServerID& first = child->serverconfid().front();
        types.push_back(first.serverconfid());
        // The request goes out inside the loop with the types gathered so far: leaves with server
        // ids 3 and 5 send {3}, then {3, 5}. Only the current leaf's id decides the hot flag, and
        // 0 is the hot list, as in GetItemListForType.
        PersonalShopMsgHandler::SendAuctionListRequest(types, first.serverconfid() == 0);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CategoryChosenEvent, true, 0.0f,
                                                                          first.filt());
    }
}

}  // namespace zt
