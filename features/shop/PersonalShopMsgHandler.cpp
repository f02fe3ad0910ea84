/*
 * Turns shop actions into protobuf requests and the server's answers into client events. Each
 * static sender fills one message and hands it to SendToServer, returning nothing; the answer
 * arrives later through the delegate that RegisterMessageHandler bound to its id. Answer handlers
 * drop a null message, mostly pass the return code through Accepted, and then raise an event with
 * the answer's fields. Nothing about a request is remembered here, so a listener can tell answers
 * apart only by the ids, types and indexes carried in the event.
 */
#include "features/shop/PersonalShopMsgHandler.h"

#include <algorithm>
#include <string>

#include "core/ClientEventManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// The shared return-code handler decides; without one only 0 passes.
bool Accepted(int code) {
    // An installed handler has the final word, even on 0, and may let a non-zero code through. It
    // runs on each call, so Accepted should be called once per answer.
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler) return handler(code, runtime::BoxArray());
    return code == 0;
}

// Arguments reach listeners by position, so changing their order or number at a call below changes
// what listeners of that event have to read.
template <class... Args>
void Raise(int id, Args&&... args) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f, std::forward<Args>(args)...);
}

// Copies the records into a vector, so the event argument does not depend on the lifetime of the
// protobuf message.
std::vector<pb::PBAuctionItemInfo> Listings(const pb::PBAuctionItemList& list) {
    return {list.auction_list().begin(), list.auction_list().end()};
}

std::vector<std::int32_t> Ints(const google::protobuf::RepeatedField<std::int32_t>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

// Binds the answer ids to methods of this object; the senders are static and need no registration.
// The message type given to Register has to be the one the method's shared_ptr parameter takes,
// and the id has to be the one the server uses for that type, so the three change together.
void PersonalShopMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    using H = PersonalShopMsgHandler;
    net->Register<pb::PBMsgS2CAuctionSaleResponse>(pb::ID_AUCTION_S2C_SALE_RESPONSE,
                                                   ZT_DELEGATE(this, &H::OnAuctionSaleResponse));
    net->Register<pb::PBMsgS2CAuctionCancelResponse>(pb::ID_AUCTION_S2C_CANCEL_RESPONSE,
                                                     ZT_DELEGATE(this, &H::OnAuctionCancelResponse));
    net->Register<pb::PBMsgS2CAuctionListResponse>(pb::ID_AUCTION_S2C_LIST_RESPONSE,
                                                   ZT_DELEGATE(this, &H::OnAuctionListResponse));
    net->Register<pb::PBMsgS2CAuctionBuyResponse>(pb::ID_AUCTION_S2C_BUY_RESPONSE,
                                                  ZT_DELEGATE(this, &H::OnAuctionBuyResponse));
    net->Register<pb::PBMsgS2CAuctionPriceResponse>(pb::ID_AUCTION_S2C_PRICE_RESPONSE,
                                                    ZT_DELEGATE(this, &H::OnAuctionPriceResponse));
    net->Register<pb::PBMsgS2CAuctionListItemResponse>(pb::ID_AUCTION_S2C_LIST_ITEM_RESPONSE,
                                                       ZT_DELEGATE(this, &H::OnAuctionListItemResponse));
    net->Register<pb::PBMsgS2CAuctionItemResponse>(pb::ID_AUCTION_S2C_ITEM_RESPONSE,
                                                   ZT_DELEGATE(this, &H::OnAuctionItemResponse));
    net->Register<pb::PBMsgS2CAuctionReSaleResponse>(pb::ID_AUCTION_S2C_RESALE_RESPONSE,
                                                     ZT_DELEGATE(this, &H::OnAuctionReSaleResponse));
    net->Register<pb::PBMsgS2COwnerAuctionListResponse>(pb::ID_AUCTION_S2C_OWNERLIST_RESPONSE,
                                                        ZT_DELEGATE(this, &H::OnOwnerAuctionListResponse));
    net->Register<pb::PBMsgS2CAuctionListNotify>(pb::ID_AUCTION_S2C_LIST_NOTIFY,
                                                 ZT_DELEGATE(this, &H::OnAuctionListNotify));
    net->Register<pb::PBS2CAuctionShowResponse>(pb::ID_AUCTION_S2C_SHOW_RESPONSE,
                                                ZT_DELEGATE(this, &H::OnAuctionItemADResponse));
}

// The goods are named by their position, not by template, so the position must still hold the
// intended item when this is called. Count and price go out unchecked; ClampSalePrice is a
// separate step for the caller.
void PersonalShopMsgHandler::SendAuctionSaleRequest(std::int32_t pos, std::int32_t count, std::int32_t price) {
    pb::PBMsgC2SAuctionSaleRequest request;
    request.set_sale_pos(pos);
    request.set_sale_count(count);
    request.set_sale_price(price);
    SendToServer(pb::ID_AUCTION_C2S_SALE_REQUEST, request);
}

void PersonalShopMsgHandler::SendAuctionCancelRequest(std::int32_t auctionId) {
    pb::PBMsgC2SAuctionCancelRequest request;
    request.set_auction_id(auctionId);
    SendToServer(pb::ID_AUCTION_C2S_CANCEL_REQUEST, request);
}

// All types travel in one request, in the order given. An empty vector is valid here and sends a
// request with no type at all.
void PersonalShopMsgHandler::SendAuctionListRequest(const std::vector<std::int32_t>& types, bool hot) {
    pb::PBMsgC2SAuctionListRequest request;
    for (std::int32_t type : types) request.add_item_type(type);
    request.set_is_hot(hot);
    SendToServer(pb::ID_AUCTION_C2S_LIST_REQUEST, request);
}

void PersonalShopMsgHandler::SendAuctionBuyRequest(std::int32_t auctionId, std::int32_t count) {
    pb::PBMsgC2SAuctionBuyRequest request;
    request.set_auction_id(auctionId);
    request.set_buy_count(count);
    SendToServer(pb::ID_AUCTION_C2S_BUY_REQUEST, request);
}

// The answer, handled in OnAuctionPriceResponse, brings the bounds that ClampSalePrice takes.
void PersonalShopMsgHandler::SendAuctionPriceRequest(std::int32_t tplId) {
    pb::PBMsgC2SAuctionPriceRequest request;
    request.set_tpl_id(tplId);
    SendToServer(pb::ID_AUCTION_C2S_PRICE_REQUEST, request);
}

// The message can hold several templates, but this sender puts in exactly one. Start and count
// select a page: start 20 with count 10 asks for ten listings from index 20.
void PersonalShopMsgHandler::SendAuctionListItemRequest(std::int32_t tplId, pb::EnAuctionOrder order,
                                                        std::int32_t start, std::int32_t count) {
    pb::PBMsgC2SAuctionListItemRequest request;
    request.add_tplid_list(tplId);
    request.set_order_rule(order);
    request.set_start_index(start);
    request.set_get_num(count);
    SendToServer(pb::ID_AUCTION_C2S_LIST_ITEM_REQUEST, request);
}

// Unlike the other queries, the answer to this one opens the shop panel, so sending it can change
// what is on screen.
void PersonalShopMsgHandler::SendAuctionItemRequest(std::int32_t auctionId, std::int32_t tplId) {
    pb::PBMsgC2SAuctionItemRequest request;
    request.set_auction_id(auctionId);
    request.set_tpl_id(tplId);
    SendToServer(pb::ID_AUCTION_C2S_ITEM_REQUEST, request);
}

// Names an existing listing by its auction id, where a first sale names a position. The new price
// is not clamped here either.
void PersonalShopMsgHandler::SendAuctionReSaleRequest(std::int32_t auctionId, std::int32_t price) {
    pb::PBMsgC2SAuctionReSaleRequest request;
    request.set_auction_id(auctionId);
    request.set_sale_price(price);
    SendToServer(pb::ID_AUCTION_C2S_RESALE_REQUEST, request);
}

// The request has no fields; an empty message is still sent because its id alone carries the
// question.
void PersonalShopMsgHandler::SendOwnerAuctionListRequest() {
    SendToServer(pb::ID_AUCTION_C2S_OWNERLIST_REQUEST, pb::PBMsgC2SOwnerAuctionListRequest());
}

// This message declares both ids as text, so they are written in decimal: 1205 becomes "1205". The
// channel value stays a number and is passed on as given.
void PersonalShopMsgHandler::SendAuctionItemADRequest(std::int32_t auctionId, std::int32_t tplId,
                                                      std::int32_t channels) {
    pb::PBC2SAuctionShowRequest request;
    request.set_auction_id(std::to_string(auctionId));
    request.set_tpl_id(std::to_string(tplId));
    request.set_show_chat(channels);
    SendToServer(pb::ID_AUCTION_C2S_SHOW_REQUEST, request);
}

// With bounds 80 to 120, a price of 50 becomes 80 and 130 becomes 120. With crossed bounds,
// minimum 120 and maximum 80, a price of 100 becomes 80, while 30 stays 30 because no lower limit
// applies.
std::int32_t PersonalShopMsgHandler::ClampSalePrice(std::int32_t price, std::int32_t minPrice, std::int32_t maxPrice) {
    if (minPrice > maxPrice) {
        // std::clamp with crossed bounds is undefined; keep the price from
        // going above what the server allows.
        engine::Debug::LogWarning("PersonalShopMsgHandler: price bounds cross (min " + std::to_string(minPrice) +
                                  ", max " + std::to_string(maxPrice) + "); only the maximum applies");
        return std::min(price, maxPrice);
    }
    return std::clamp(price, minPrice, maxPrice);
}

void PersonalShopMsgHandler::OnAuctionSaleResponse(int, const std::shared_ptr<pb::PBMsgS2CAuctionSaleResponse>& message) {
    if (!message || !Accepted(message->ret_code())) return;
    // Without its listing the event carries none: the default record would
    // stand for a listing that does not exist.
    if (!message->has_auction_info()) {
        // One empty box is passed rather than no argument, so listeners still find a first
        // argument and have to test it before reading a listing.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEventArray(SaleEvent, true, 0.0f,
                                                                               runtime::BoxArray{runtime::Box()});
        return;
    }
    Raise(SaleEvent, message->auction_info());
}

void PersonalShopMsgHandler::OnAuctionCancelResponse(int,
                                                     const std::shared_ptr<pb::PBMsgS2CAuctionCancelResponse>& message) {
    if (!message || !Accepted(message->ret_code())) return;
    Raise(CancelEvent, message->auction_id());
}

// The hot flag and the types come from the answer, not from the last request. This matters when
// SetShopPanelTabId sends several requests in a row, since each answer raises its own event.
void PersonalShopMsgHandler::OnAuctionListResponse(int, const std::shared_ptr<pb::PBMsgS2CAuctionListResponse>& message) {
    if (!message || !Accepted(message->ret_code())) return;
    Raise(ListEvent, message->is_hot(), Ints(message->item_type()), message->goodslist());
}

// The auction id comes with the count left, so a listener can update that one listing without
// asking for the list again.
void PersonalShopMsgHandler::OnAuctionBuyResponse(int, const std::shared_ptr<pb::PBMsgS2CAuctionBuyResponse>& message) {
    if (!message || !Accepted(message->ret_code())) return;
    Raise(BuyEvent, message->auction_id(), message->left_count());
}

// Does not go through Accepted: every price answer that is not null raises the event.
void PersonalShopMsgHandler::OnAuctionPriceResponse(int, const std::shared_ptr<pb::PBMsgS2CAuctionPriceResponse>& message) {
    if (!message) return;
    // Crossed bounds are only logged and still handed on unchanged; ClampSalePrice copes with them
    // when a price is chosen.
    if (message->min_price() > message->max_price())
        engine::Debug::LogWarning("PersonalShopMsgHandler: price answer for " + std::to_string(message->tpl_id()) +
                                  " has a minimum above its maximum");
    Raise(PriceEvent, message->min_price(), message->max_price(), message->advise_price());
}

// An accepted answer without its item list raises nothing, so a listener waiting for a page gets
// no event in that case. A list that is present but empty does raise one, with an empty vector.
void PersonalShopMsgHandler::OnAuctionListItemResponse(
    int, const std::shared_ptr<pb::PBMsgS2CAuctionListItemResponse>& message) {
    if (!message || !Accepted(message->ret_code()) || !message->has_itemlist()) return;
    Raise(ListItemEvent, Listings(message->itemlist()), message->start_index(), message->max_num(),
          Ints(message->tplid_list()), message->order_rule());
}

// The box array is the panel's opening data, read by position: the total, the template, then the
// listings. Without an item list the panel is not opened.
void PersonalShopMsgHandler::OnAuctionItemResponse(int, const std::shared_ptr<pb::PBMsgS2CAuctionItemResponse>& message) {
    if (!message || !Accepted(message->ret_code()) || !message->has_itemlist()) return;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(
        PanelName, true, "", runtime::MakeBoxArray(message->max_num(), message->tpl_id(), Listings(message->itemlist())));
}

// Id, price and sale time are enough to refresh one listing in place, so no full record is sent.
void PersonalShopMsgHandler::OnAuctionReSaleResponse(int,
                                                     const std::shared_ptr<pb::PBMsgS2CAuctionReSaleResponse>& message) {
    if (!message || !Accepted(message->ret_code())) return;
    Raise(ReSaleEvent, message->auction_id(), message->sale_price(), message->sale_time());
}

// A missing list and an empty one differ: the first is dropped, while the second reaches listeners
// as an empty vector, so they can clear what they show.
void PersonalShopMsgHandler::OnOwnerAuctionListResponse(
    int, const std::shared_ptr<pb::PBMsgS2COwnerAuctionListResponse>& message) {
    if (!message || !Accepted(message->ret_code()) || !message->has_auction_list()) return;
    Raise(OwnListEvent, Listings(message->auction_list()));
}

void PersonalShopMsgHandler::OnAuctionListNotify(int, const std::shared_ptr<pb::PBMsgS2CAuctionListNotify>&) {}

void PersonalShopMsgHandler::OnAuctionItemADResponse(int, const std::shared_ptr<pb::PBS2CAuctionShowResponse>& message) {
    // Accepted is called only so that the shared handler sees the code; its result is not needed,
    // since no event follows.
    if (message) Accepted(message->ret_code());
}

}  // namespace zt
