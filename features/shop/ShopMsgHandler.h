#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/shop.pb.h"

namespace zt {

// The shops' messages (module 13): the five requests, and the five answers
// handed to the shop manager once their return code is 0. The shop answer
// is 3344, not the request's id plus one.
class ShopMsgHandler : public MsgHandlerBase {
public:
    static constexpr int PresentSentCode = 51854;

    void RegisterMessageHandler() override;

    static void QueryShopListRequest(std::int32_t shopListId);
    static void QueryShopInfoRequest(std::int32_t shopId);
    static void BuyGoodsRequest(std::int32_t shopId, std::int32_t goodsId, std::int32_t count);
    static void PresentGoodsRequest(std::int32_t shopId, std::int32_t goodsId, std::int32_t count, std::int32_t toRoleId);
    // Also makes the shop the current one, so a purchase that follows goes there.
    static void QueryGoodsInfoRequest(std::int32_t shopId, const std::vector<std::int32_t>& goodsIds, std::int32_t flag);

    void QueryShopListResponse(int id, const std::shared_ptr<pb::PBMsgS2CShopQueryShopListResponse>& message);
    void QueryShopInfoResponse(int id, const std::shared_ptr<pb::PBMsgS2CShopQueryShopResponse>& message);
    void BuyGoodsResponse(int id, const std::shared_ptr<pb::PBMsgS2CShopBuyGoodsResponse>& message);
    void PresentGoodsResponse(int id, const std::shared_ptr<pb::PBMsgS2CShopPresentGoodsResponse>& message);
    void QueryGoodsInfoResponse(int id, const std::shared_ptr<pb::PBMsgS2CShopQueryGoodsInfoResponse>& message);
};

}  // namespace zt
