#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
class PBMsgS2CItemPackInit;
class PBMsgS2CItemPackUpdate;
class PBMsgS2CPackExpandResponse;
class PBMsgS2CItemUseRespone;
class PBMsgS2CEquipUpResponse;
class PBMsgS2CEquipDownResponse;
class PBMsgS2CItemSellResonse;
class PBMsgS2CItemHandInResponse;
}  // namespace pb

// The bag's messages: the contents and their updates in, the use, wear,
// sale and hand-in requests out. It keeps no state.
class PackMsgHandler : public MsgHandlerBase {
public:
    static constexpr int FreshPackageEvent = 19;
    static constexpr int EquipChangedEvent = 54;

    void RegisterMessageHandler() override;

    static void ItemPackExpandReqest(std::int32_t count);
    static void ItemUseRequest(std::int32_t position, std::int32_t count, std::int32_t packType);
    static void ItemEquipUpRequest(std::int32_t position);
    static void ItemEquipDownRequest(std::int32_t slotId);
    // Sends nothing for an empty list.
    static void ItemSellRequest(const std::vector<std::int32_t>* positions, std::int32_t packType);
    static void SendItemSubmitRequest(std::int32_t position, std::int32_t packType, std::int32_t count);
    // Event 19 with the two flags, a tenth of a second later.
    static void FreshPackagePanel(bool first, bool second);

    void OnItemPackInitResponse(int id, const std::shared_ptr<pb::PBMsgS2CItemPackInit>& message);
    void OnItemPackUpdateResponse(int id, const std::shared_ptr<pb::PBMsgS2CItemPackUpdate>& message);
    void OnPackExpandResponse(int id, const std::shared_ptr<pb::PBMsgS2CPackExpandResponse>& message);
    void OnItemUseResponse(int id, const std::shared_ptr<pb::PBMsgS2CItemUseRespone>& message);
    void OnItemEquipUpResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipUpResponse>& message);
    void OnItemEquipDownResponse(int id, const std::shared_ptr<pb::PBMsgS2CEquipDownResponse>& message);
    void OnItemSellResponse(int id, const std::shared_ptr<pb::PBMsgS2CItemSellResonse>& message);
    void OnItemSubmitResponse(int id, const std::shared_ptr<pb::PBMsgS2CItemHandInResponse>& message);
};

}  // namespace zt
