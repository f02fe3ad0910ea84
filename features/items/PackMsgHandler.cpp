/*
 * Carries the bag's traffic between the game and the server. A static request method fills one
 * protobuf message and hands it to the shared NetManager, while RegisterMessageHandler binds the
 * reply ids to the On... methods. Bag contents and updates go on to PackDataManager, use and sell
 * results to PackHandleManager, and changes of worn equipment to EntityEquipManager. A request
 * gives its caller no result; an outcome can only come back through a reply handler.
 */
#include "features/items/PackMsgHandler.h"

#include "core/ClientEventManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"

namespace zt {

namespace {
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }

// Messages by number and their few deciding fields, never their contents.
void Trace(const char* direction, int id, const std::string& what) {
    engine::Debug::Log(std::string("PackMsgHandler: ") + direction + " " + std::to_string(id) + " (" + what + ")");
}
}  // namespace

// Replies reach this object only once this has run; the static requests do not depend on it. The
// id and the message type of an entry must belong together, because the bound method takes exactly
// that type. The delegates are bound to this object, so it has to outlive its registrations.
void PackMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CItemPackInit>(pb::ID_ITEM_PACK_INIT,
                                            ZT_DELEGATE(this, &PackMsgHandler::OnItemPackInitResponse));
    net->Register<pb::PBMsgS2CItemPackUpdate>(pb::ID_ITEM_PACK_UPDATE,
                                              ZT_DELEGATE(this, &PackMsgHandler::OnItemPackUpdateResponse));
    net->Register<pb::PBMsgS2CPackExpandResponse>(pb::ID_ITEM_PACK_EXPAND_RESPONSE,
                                                  ZT_DELEGATE(this, &PackMsgHandler::OnPackExpandResponse));
    net->Register<pb::PBMsgS2CItemUseRespone>(pb::ID_ITEM_USE_RESPONSE,
                                              ZT_DELEGATE(this, &PackMsgHandler::OnItemUseResponse));
    net->Register<pb::PBMsgS2CEquipUpResponse>(pb::ID_EQUIP_UP_RESPONSE,
                                               ZT_DELEGATE(this, &PackMsgHandler::OnItemEquipUpResponse));
    net->Register<pb::PBMsgS2CEquipDownResponse>(pb::ID_EQUIP_DOWN_RESPONSE,
                                                 ZT_DELEGATE(this, &PackMsgHandler::OnItemEquipDownResponse));
    net->Register<pb::PBMsgS2CItemSellResonse>(pb::ID_ITEM_SELL_RESPONSE,
                                               ZT_DELEGATE(this, &PackMsgHandler::OnItemSellResponse));
    net->Register<pb::PBMsgS2CItemHandInResponse>(pb::ID_S2C_ITEM_HAND_IN_RESPONSE,
                                                  ZT_DELEGATE(this, &PackMsgHandler::OnItemSubmitResponse));
}

void PackMsgHandler::ItemPackExpandReqest(std::int32_t count) {
    pb::PBMsgC2SPackExpandRequest request;
    request.set_expand_num(count);
    Net()->Send(pb::ID_ITEM_PACK_EXPAND_REQUEST, request);
}

void PackMsgHandler::ItemUseRequest(std::int32_t position, std::int32_t count, std::int32_t packType) {
    // The number is checked before the cast, so the enum field only gets a declared value. An
    // undeclared one is logged and nothing is sent.
    if (!pb::EPackType_IsValid(packType)) {
        engine::Debug::LogWarning("PackMsgHandler: no use request for pack type " + std::to_string(packType));
        return;
    }
    pb::PBMsgC2SItemUseRequest request;
    request.set_pack_pos(position);
    request.set_use_num(count);
    request.set_pack_type(static_cast<pb::EPackType>(packType));
    Trace("sent", pb::ID_ITEM_USE_REQUEST,
          "pack " + std::to_string(packType) + " position " + std::to_string(position) + " count " + std::to_string(count));
    Net()->Send(pb::ID_ITEM_USE_REQUEST, request);
}

void PackMsgHandler::ItemEquipUpRequest(std::int32_t position) {
    pb::PBMsgC2SEquipUpRequest request;
    // Wearing is addressed by position and taking off by slot id, so the arguments of the two
    // requests are not interchangeable.
    request.set_pos(position);
    Net()->Send(pb::ID_EQUIP_UP_REQUEST, request);
}

void PackMsgHandler::ItemEquipDownRequest(std::int32_t slotId) {
    pb::PBMsgC2SEquipDownRequest request;
    request.set_slot_id(slotId);
    Net()->Send(pb::ID_EQUIP_DOWN_REQUEST, request);
}

void PackMsgHandler::ItemSellRequest(const std::vector<std::int32_t>* positions, std::int32_t packType) {
    // The null test has to come first, as empty() would dereference the pointer. A bad pack type
    // ends just as quietly, without the warning ItemUseRequest logs.
    if (!positions || positions->empty() || !pb::EPackType_IsValid(packType)) return;
    pb::PBMsgC2SItemSellRequest request;
    // Positions go out in the caller's order and repeats are kept: 3, 3, 7 makes three entries.
    for (std::int32_t position : *positions) request.add_item_sell_list(position);
    request.set_pack_type(static_cast<pb::EPackType>(packType));
    Net()->Send(pb::ID_ITEM_SELL_REQUEST, request);
}

void PackMsgHandler::SendItemSubmitRequest(std::int32_t position, std::int32_t packType, std::int32_t count) {
    pb::PBMsgC2SItemHandInRequest request;
    request.set_pos(position);
    // This field takes a plain number, so unlike the use and sell requests there is no enum check
    // or cast.
    request.set_pack_type(packType);
    request.set_count(count);
    Net()->Send(pb::ID_C2S_ITEM_HAND_IN_REQUEST, request);
}

void PackMsgHandler::FreshPackagePanel(bool first, bool second) {
    // Both flags are passed through unread; their meaning is a matter between the caller and the
    // event's listeners.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(FreshPackageEvent, false, 0.1f, first, second);
}

void PackMsgHandler::OnItemPackInitResponse(int, const std::shared_ptr<pb::PBMsgS2CItemPackInit>& message) {
    if (!message) return;
    int grids = 0;
    // Summed only for the log line: packs of 30 and 12 grids are traced as "2 packs, 42 grids".
    for (const auto& pack : message->item_pack()) grids += pack.grid_list_size();
    // Logged before the hand-over, so the line is there even if the handling after it fails.
    Trace("received", pb::ID_ITEM_PACK_INIT,
          std::to_string(message->item_pack_size()) + " packs, " + std::to_string(grids) + " grids");
    // From here on every award event is caught.
    Singleton<AwardTipsUIMgr>::GetInstance();
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(message);
}

void PackMsgHandler::OnItemPackUpdateResponse(int, const std::shared_ptr<pb::PBMsgS2CItemPackUpdate>& message) {
    if (!message) return;
    Trace("received", pb::ID_ITEM_PACK_UPDATE,
          std::to_string(message->item_list_size()) + " entries, reason " + std::to_string(message->reason()));
    Singleton<PackDataManager>::GetInstance()->OnItemPackUpdate(message);
}

void PackMsgHandler::OnPackExpandResponse(int, const std::shared_ptr<pb::PBMsgS2CPackExpandResponse>&) {}

void PackMsgHandler::OnItemUseResponse(int, const std::shared_ptr<pb::PBMsgS2CItemUseRespone>& message) {
    if (!message) return;
    Trace("received", pb::ID_ITEM_USE_RESPONSE,
          "code " + std::to_string(message->ret_code()) + ", pack " + std::to_string(message->pack_type()) +
              " position " + std::to_string(message->pack_pos()));
    // The message object is passed here, not the shared pointer, so PackHandleManager gets no
    // share in its ownership. PackDataManager and EntityEquipManager are given the pointer itself.
    Singleton<PackHandleManager>::GetInstance()->OnItemUse(*message);
}

void PackMsgHandler::OnItemEquipUpResponse(int, const std::shared_ptr<pb::PBMsgS2CEquipUpResponse>& message) {
    if (!message) return;
    Singleton<EntityEquipManager>::GetInstance()->OnItemEquipUp(message);
    // Pushed after the equip manager has been given the reply, so a listener that reads the
    // equipment does not run ahead of it.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EquipChangedEvent, true, 0.0f);
}

void PackMsgHandler::OnItemEquipDownResponse(int, const std::shared_ptr<pb::PBMsgS2CEquipDownResponse>& message) {
    if (!message) return;
    Singleton<EntityEquipManager>::GetInstance()->OnItemEquipDown(message);
}

void PackMsgHandler::OnItemSellResponse(int, const std::shared_ptr<pb::PBMsgS2CItemSellResonse>& message) {
    if (!message) return;
    Singleton<PackHandleManager>::GetInstance()->OnItemSell(*message);
}

void PackMsgHandler::OnItemSubmitResponse(int, const std::shared_ptr<pb::PBMsgS2CItemHandInResponse>& message) {
    if (!message) return;
    // A hand-in reply is reduced to its return code, which goes to the handler shared through
    // NetManager with an empty argument array. The handler is tested first because it may be
    // unset; the code is then dropped without a log.
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler)
        handler(message->ret(), runtime::BoxArray());
}

}  // namespace zt
