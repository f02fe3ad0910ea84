/*
 * Carries gem requests and answers between GemManager and the network layer. Each request method
 * copies its arguments into a protobuf message and hands it to the net manager under the matching
 * request id, without checking the values. RegisterMessageHandler ties the five answer ids to the
 * methods at the end, which pass the message on to the GemManager singleton. No gem state is held
 * here, so limits such as the refusal of hole 0 belong to the manager.
 */
#include "features/equip/GemMsgHandler.h"

#include "core/CommonUtils.h"
#include "features/equip/GemManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"

namespace zt {

namespace {
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }

// Appends the ids to a repeated protobuf field by way of a scratch list from which repeats are
// dropped, so a selection of 7, 7, 9 travels as 7 and 9. The caller's list stays as it was. Add
// appends, so the field should start empty, as it does in the freshly built requests below.
template <class Field>
void CopyIds(Field* field, const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> unique;
    CommonUtils::CopyFrom(&unique, &ids, true);
    for (std::int32_t id : unique) field->Add(id);
}

void Trace(int id, const std::string& what) {
    engine::Debug::Log("GemMsgHandler: sent " + std::to_string(id) + " (" + what + ")");
}
}  // namespace

// The message type given to Register must be the one its id carries and the one the bound method
// takes. An answer id left out here would never reach GemManager through this class.
void GemMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CInlayGemResponse>(pb::ID_INLAY_GEM_RESPONSE,
                                                ZT_DELEGATE(this, &GemMsgHandler::OnInlayGemResponse));
    net->Register<pb::PBMsgS2CUnloadGemResponse>(pb::ID_UNLOAD_GEM_RESPONSE,
                                                 ZT_DELEGATE(this, &GemMsgHandler::OnUnloadGemResponse));
    net->Register<pb::PBMsgS2CUpgradeGemResponse>(pb::ID_UPGRADE_GEM_RESPONSE,
                                                  ZT_DELEGATE(this, &GemMsgHandler::OnUpgradeGemResponse));
    net->Register<pb::PBMsgS2CCreateGemResponse>(pb::ID_CREATE_GEM_RESPONSE,
                                                 ZT_DELEGATE(this, &GemMsgHandler::OnCreateGemResponse));
    net->Register<pb::PBMsgS2CGemResonantResponse>(pb::ID_GEM_RESONANT_RESPONSE,
                                                   ZT_DELEGATE(this, &GemMsgHandler::OnGemResonantResponse));
}

void GemMsgHandler::InlayGemRequest(std::int32_t equipSlotId, std::int32_t gemSlotId, std::int32_t gemId) {
    pb::PBMsgC2SInlayGemRequest request;
    request.set_equip_slot_id(equipSlotId);
    request.set_gem_slot_id(gemSlotId);
    request.set_gem_id(gemId);
    // The third number is logged as a bag position because that is what gemId holds on this path;
    // 0 is a real position, not a sign for no gem. The line is written before Send, so it shows
    // that the request was built, not that it left.
    Trace(pb::ID_INLAY_GEM_REQUEST, "slot " + std::to_string(equipSlotId) + " hole " + std::to_string(gemSlotId) +
                                        " bag position " + std::to_string(gemId));
    Net()->Send(pb::ID_INLAY_GEM_REQUEST, request);
}

void GemMsgHandler::UnloadGemRequest(std::int32_t equipSlotId, std::int32_t gemSlotId) {
    pb::PBMsgC2SUnloadGemRequest request;
    request.set_equip_slot_id(equipSlotId);
    request.set_gem_slot_id(gemSlotId);
    Net()->Send(pb::ID_UNLOAD_GEM_REQUEST, request);
}

void GemMsgHandler::SendUpgradeGemRequest(std::int32_t equipSlotId, std::int32_t gemSlotId, std::int32_t upGemId,
                                          const std::vector<std::int32_t>& consumeIds) {
    pb::PBMsgC2SUpgradeGemRequest request;
    request.set_equip_slot_id(equipSlotId);
    request.set_gem_slot_id(gemSlotId);
    request.set_up_gem_id(upGemId);
    // Duplicates are removed before sending because a selected template counts with its whole bag
    // count, so naming it twice adds nothing.
    CopyIds(request.mutable_consume_gem_id(), consumeIds);
    Net()->Send(pb::ID_UPGRADE_GEM_REQUEST, request);
}

void GemMsgHandler::SendCreateGemRequest(std::int32_t gemId, std::int32_t num,
                                         const std::vector<std::int32_t>& consumeIds) {
    pb::PBMsgC2SCreateGemRequest request;
    request.set_gem_id(gemId);
    request.set_num(num);
    CopyIds(request.mutable_consume_gem_id(), consumeIds);
    Net()->Send(pb::ID_CREATE_GEM_REQUEST, request);
}

void GemMsgHandler::SendGemResonantRequest(std::int32_t slotId) {
    pb::PBMsgC2SGemResonantRequest request;
    request.set_slot_id(slotId);
    Net()->Send(pb::ID_GEM_RESONANT_REQUEST, request);
}

// The answer's id is ignored, since registration already chose the method. The manager gets a
// plain pointer while the shared pointer stays with the caller, so it is good for the duration of
// this call only.
void GemMsgHandler::OnInlayGemResponse(int, const std::shared_ptr<pb::PBMsgS2CInlayGemResponse>& msg) {
    GemManager::GetInstance()->OnInlayGemResponse(msg.get());
}

void GemMsgHandler::OnUnloadGemResponse(int, const std::shared_ptr<pb::PBMsgS2CUnloadGemResponse>& msg) {
    GemManager::GetInstance()->OnUnloadGemResponse(msg.get());
}

void GemMsgHandler::OnUpgradeGemResponse(int, const std::shared_ptr<pb::PBMsgS2CUpgradeGemResponse>& msg) {
    GemManager::GetInstance()->OnUpgradeGemResponse(msg.get());
}

void GemMsgHandler::OnCreateGemResponse(int, const std::shared_ptr<pb::PBMsgS2CCreateGemResponse>& msg) {
    GemManager::GetInstance()->OnCreateGemResponse(msg.get());
}

void GemMsgHandler::OnGemResonantResponse(int, const std::shared_ptr<pb::PBMsgS2CGemResonantResponse>& msg) {
    // The manager skips a null message here and otherwise opens the resonance display with check
    // type 0.
    GemManager::GetInstance()->OnGemResonantResponse(msg.get());
}

}  // namespace zt
