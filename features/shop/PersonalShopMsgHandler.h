/*
 * Declares the link between the shop's views and the server: static senders for requests, one
 * handler per answer and the ids of the events that carry the results. A view calls a sender and
 * listens for the matching event, because senders return nothing. Event ids share one number range
 * with PersonalShopManager, whose CategoryChosenEvent takes 10056, so that value must stay unused
 * here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/auction.pb.h"
#include "protocol/records/item.pb.h"

namespace zt {

// The personal shop's messages (module 28). Each accepted answer becomes
// one immediate client event for the open views; the item answer opens the
// personal shop panel itself.
class PersonalShopMsgHandler : public MsgHandlerBase {
public:
    // Carries the new listing, or one empty argument when the accepted answer has none.
    static constexpr int SaleEvent = 10050;
    // Carries the minimum, the maximum and the advised price, in that order.
    static constexpr int PriceEvent = 10051;
    static constexpr int OwnListEvent = 10052;
    // Carries the auction id, the new price and the sale time.
    static constexpr int ReSaleEvent = 10053;
    static constexpr int CancelEvent = 10054;
    // Carries the hot flag, the item types and the goods list.
    static constexpr int ListEvent = 10055;
    // Carries the listings, start index, total, template ids and order rule.
    static constexpr int ListItemEvent = 10057;
    // Carries the auction id and the count left after the purchase.
    static constexpr int BuyEvent = 10058;
    static constexpr int LinkEvent = 10059;
    static constexpr const char* PanelName = "UIPersonalShopPanel";

    void RegisterMessageHandler() override;

    static void SendAuctionSaleRequest(std::int32_t pos, std::int32_t count, std::int32_t price);
    static void SendAuctionCancelRequest(std::int32_t auctionId);
    // Static, so PersonalShopManager can call it without a handler object.
    static void SendAuctionListRequest(const std::vector<std::int32_t>& types, bool hot);
    static void SendAuctionBuyRequest(std::int32_t auctionId, std::int32_t count);
    static void SendAuctionPriceRequest(std::int32_t tplId);
    static void SendAuctionListItemRequest(std::int32_t tplId, pb::EnAuctionOrder order, std::int32_t start,
                                           std::int32_t count);
    static void SendAuctionItemRequest(std::int32_t auctionId, std::int32_t tplId);
    static void SendAuctionReSaleRequest(std::int32_t auctionId, std::int32_t price);
    static void SendOwnerAuctionListRequest();
    static void SendAuctionItemADRequest(std::int32_t auctionId, std::int32_t tplId, std::int32_t channels);

    // The listing price within the server's bounds. Bounds that cross (a
    // minimum above the maximum) are logged and only the maximum applies.
    static std::int32_t ClampSalePrice(std::int32_t price, std::int32_t minPrice, std::int32_t maxPrice);

    // The handlers ignore the id, since each is registered for a single message.
    void OnAuctionSaleResponse(int id, const std::shared_ptr<pb::PBMsgS2CAuctionSaleResponse>& message);
    void OnAuctionCancelResponse(int id, const std::shared_ptr<pb::PBMsgS2CAuctionCancelResponse>& message);
    void OnAuctionListResponse(int id, const std::shared_ptr<pb::PBMsgS2CAuctionListResponse>& message);
    void OnAuctionBuyResponse(int id, const std::shared_ptr<pb::PBMsgS2CAuctionBuyResponse>& message);
    void OnAuctionPriceResponse(int id, const std::shared_ptr<pb::PBMsgS2CAuctionPriceResponse>& message);
    void OnAuctionListItemResponse(int id, const std::shared_ptr<pb::PBMsgS2CAuctionListItemResponse>& message);
    void OnAuctionItemResponse(int id, const std::shared_ptr<pb::PBMsgS2CAuctionItemResponse>& message);
    void OnAuctionReSaleResponse(int id, const std::shared_ptr<pb::PBMsgS2CAuctionReSaleResponse>& message);
    void OnOwnerAuctionListResponse(int id, const std::shared_ptr<pb::PBMsgS2COwnerAuctionListResponse>& message);
    void OnAuctionListNotify(int id, const std::shared_ptr<pb::PBMsgS2CAuctionListNotify>& message);
    void OnAuctionItemADResponse(int id, const std::shared_ptr<pb::PBS2CAuctionShowResponse>& message);
};

}  // namespace zt
