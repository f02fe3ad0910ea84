/*
 * Sends the shop requests and feeds the server's answers into ShopDataManager, then raises client
 * events for whoever shows the goods. The handler keeps no shop data itself: requests are static,
 * and the shared state, such as the current shop, sits in the manager singleton. An answer that is
 * null or whose code Accepted refuses is dropped before it reaches the manager. A list answer
 * leads straight to a request for one shop, and that answer fills in its goods.
 * RegisterMessageHandler has to run before answers can arrive here.
 */
#include "features/shop/ShopMsgHandler.h"

#include "core/ClientEventManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/shop/ShopPredefine.h"
#include "features/social/FriendMgr.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

namespace {

ShopDataManager* Shops() { return Singleton<ShopDataManager>::GetInstance(); }

// The shared return-code handler decides; without one only 0 passes.
bool Accepted(int code) {
    // An installed handler replaces the zero test altogether, so it may let a non-zero code
    // through or stop a zero one. With none installed, 0 passes and 5 does not.
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler) return handler(code, runtime::BoxArray());
    return code == 0;
}

// Receivers read the arguments by position and type, as GetParameter<int>(0) does, so changing
// either at a call means changing the listeners too.
template <class... Args>
void Raise(int id, Args&&... args) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f, std::forward<Args>(args)...);
}

template <class T>
void Send(int id, const T& record) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, record);
}

}  // namespace

void ShopMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    // The message type, the id and the method's parameter type have to agree in each registration.
    net->Register<pb::PBMsgS2CShopQueryShopListResponse>(pb::ID_S2C_SHOP_QUERY_SHOP_LIST_RESPONSE,
                                                         ZT_DELEGATE(this, &ShopMsgHandler::QueryShopListResponse));
    net->Register<pb::PBMsgS2CShopQueryShopResponse>(pb::ID_S2C_SHOP_QUERY_SHOP_RESPONSE,
                                                     ZT_DELEGATE(this, &ShopMsgHandler::QueryShopInfoResponse));
    net->Register<pb::PBMsgS2CShopBuyGoodsResponse>(pb::ID_S2C_SHOP_BUY_GOODS_RESPONSE,
                                                    ZT_DELEGATE(this, &ShopMsgHandler::BuyGoodsResponse));
    net->Register<pb::PBMsgS2CShopPresentGoodsResponse>(pb::ID_S2C_SHOP_PRESENT_GOODS_RESPONSE,
                                                        ZT_DELEGATE(this, &ShopMsgHandler::PresentGoodsResponse));
    net->Register<pb::PBMsgS2CShopQueryGoodsInfoResponse>(pb::ID_S2C_SHOP_QUERY_GOODS_INFO_RESPONSE,
                                                          ZT_DELEGATE(this, &ShopMsgHandler::QueryGoodsInfoResponse));
}

void ShopMsgHandler::QueryShopListRequest(std::int32_t shopListId) {
    pb::PBMsgC2SShopQueryShopListRequest request;
    request.set_shop_list_id(shopListId);
    Send(pb::ID_C2S_SHOP_QUERY_SHOP_LIST_REQUEST, request);
}

void ShopMsgHandler::QueryShopInfoRequest(std::int32_t shopId) {
    pb::PBMsgC2SShopQueryShopRequest request;
    request.set_shop_id(shopId);
    Send(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST, request);
}

// The values go out as given and nothing is changed locally; the goods are updated when
// BuyGoodsResponse takes the answer.
void ShopMsgHandler::BuyGoodsRequest(std::int32_t shopId, std::int32_t goodsId, std::int32_t count) {
    pb::PBMsgC2SShopBuyGoodsRequest request;
    request.set_shop_id(shopId);
    request.set_goods_id(goodsId);
    request.set_goods_count(count);
    Send(pb::ID_C2S_SHOP_BUY_GOODS_REQUEST, request);
}

void ShopMsgHandler::PresentGoodsRequest(std::int32_t shopId, std::int32_t goodsId, std::int32_t count,
                                         std::int32_t toRoleId) {
    pb::PBMsgC2SShopPresentGoodsRequest request;
    request.set_shop_id(shopId);
    request.set_goods_id(goodsId);
    request.set_goods_count(count);
    request.set_to_role_id(toRoleId);
    Send(pb::ID_C2S_SHOP_PRESENT_GOODS_REQUEST, request);
}

void ShopMsgHandler::QueryGoodsInfoRequest(std::int32_t shopId, const std::vector<std::int32_t>& goodsIds,
                                           std::int32_t flag) {
    // Set before the request leaves, so the choice stands even if the answer is refused or never
    // comes.
    Shops()->SetCurShopId(shopId);
    pb::PBMsgC2SShopQueryGoodsInfoRequest request;
    request.set_shop_id(shopId);
    request.set_flag(flag);
    // Ids keep their order and any duplicates. An empty list still sends the request, with just
    // the shop and the flag.
    for (std::int32_t id : goodsIds) request.add_goods_id(id);
    Send(pb::ID_C2S_SHOP_QUERY_GOODS_INFO_REQUEST, request);
}

void ShopMsgHandler::QueryShopListResponse(int, const std::shared_ptr<pb::PBMsgS2CShopQueryShopListResponse>& message) {
    if (!message || !Accepted(message->ret())) return;
    ShopDataManager* shops = Shops();
    shops->InitShopList(&message->shop_id(), message->ad_shop_id(), message->ad_img_id(), message->ad_goods_id());
    // The id is read back from the manager, so this has to follow InitShopList; asked earlier, it
    // would not reflect the new list.
    QueryShopInfoRequest(shops->ShopId());
}

void ShopMsgHandler::QueryShopInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CShopQueryShopResponse>& message) {
    if (!message || !Accepted(message->ret())) return;
    // Reading an unset shop field yields a default message, which would look like a shop with id
    // 0. Null keeps "no shop" distinct from that.
    Shops()->InitShop(message->has_shop() ? &message->shop() : nullptr);
    Raise(ShopDataManager::GoodsChangedEvent, true, true);
}

void ShopMsgHandler::BuyGoodsResponse(int, const std::shared_ptr<pb::PBMsgS2CShopBuyGoodsResponse>& message) {
    if (!message || !Accepted(message->ret())) return;
    // The manager is updated before either event goes out, so a listener that reads the goods back
    // from it finds the new state.
    Shops()->UpdateGoods(message->shop_id(), &message->goods());
    Raise(ShopDataManager::GoodsBoughtEvent, message->goods());
    Raise(ShopDataManager::GoodsChangedEvent, false);
}

void ShopMsgHandler::PresentGoodsResponse(int, const std::shared_ptr<pb::PBMsgS2CShopPresentGoodsResponse>& message) {
    if (!message || !Accepted(message->ret())) return;
    const std::string goodsName = ShopPredefine::GetGoodName(&message->goods());
    const pb::PBFriend* receiver = Singleton<FriendMgr>::GetInstance()->GetFriendInfoByRoleId(message->to_role_id());
    // A receiver who is not found among the friends gives an empty name, and the notice is shown
    // all the same.
    const std::string friendName = receiver ? receiver->role_info().name() : "";
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(PresentSentCode, goodsName, friendName);
    Shops()->UpdateGoods(message->shop_id(), &message->goods());
}

void ShopMsgHandler::QueryGoodsInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CShopQueryGoodsInfoResponse>& message) {
    if (!message || !Accepted(message->ret())) return;
    // The flag is taken from the answer, not remembered from the request, so overlapping queries
    // need no bookkeeping here.
    Shops()->QueryGoodsInfoResponse(message->flag(), &message->goods());
}

}  // namespace zt
