/*
 * Gathering is driven by the server: the requests sent here change nothing locally, and the
 * broadcasts set the state of the player they name. When that player is the user's own entity, an
 * event is also pushed for the listeners of the gathering process. RegisterMessageHandler has to
 * run before the messages arrive, as it ties each message id to its handler.
 */
#include "features/cutscene/GatherEntityMsgHandler.h"

#include "core/ClientEventManager.h"
#include "features/cutscene/GatherManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "protocol/ids/scene.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }

// An installed handler decides alone, whatever the code. Without one, 0 passes and any other
// value, such as 7, is refused.
bool Passes(std::int32_t code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// Does nothing when the id matches no player entity or the player has no state command, so a
// broadcast about an absent entity is harmless.
void SetPlayerState(std::int32_t entityId, int state) {
    auto* player = Entities()->GetEntity<PlayerEntity>(entityId);
    if (player && player->get_StatesCommand()) player->get_StatesCommand()->SetState(state, true, 4, false, 0.0f);
}

}  // namespace

void GatherEntityMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CBeginGatherResponse>(pb::ID_GATHER_S2C_BEGIN_GATHER_RESPONSE,
                                                   ZT_DELEGATE(this, &GatherEntityMsgHandler::BeginGatherRespose));
    net->Register<pb::PBMsgS2CGatherBeginBroadcast>(pb::ID_GATHER_S2C_GATHER_BEGIN_BROADCAST,
                                                    ZT_DELEGATE(this, &GatherEntityMsgHandler::GatherBeginBoardCast));
    net->Register<pb::PBMsgS2CGatherAbortBroadcast>(pb::ID_GATHER_S2C_GATHER_ABORT_BROADCAST,
                                                    ZT_DELEGATE(this, &GatherEntityMsgHandler::GatherAbordBoardCast));
    net->Register<pb::PBMsgS2CGatherEndBroadcast>(pb::ID_GATHER_S2C_GATHER_END_BROADCAST,
                                                  ZT_DELEGATE(this, &GatherEntityMsgHandler::GatherEndBoardCast));
}

// The gathering state is not set here; it waits for the begin broadcast, so a refused request has
// no state to undo.
void GatherEntityMsgHandler::RequestBeginGather(std::int32_t entityId) {
    pb::PBMsgC2SBeginGatherRequest request;
    request.set_entity_id(entityId);
    Net()->Send(pb::ID_GATHER_C2S_BGEIN_GATHER_REQUEST, request);
}

// No handler for an answer to this report is registered in this class.
void GatherEntityMsgHandler::SendPickupEntity(std::int32_t entityId) {
    pb::PBMsgC2SPickupReport report;
    report.set_entity_id(entityId);
    Net()->Send(pb::ID_GATHER_C2S_PICKUP_REPORT, report);
}

// An accepted request pushes nothing here, and a null message is ignored.
void GatherEntityMsgHandler::BeginGatherRespose(int, const std::shared_ptr<pb::PBMsgS2CBeginGatherResponse>& message) {
    // Success is followed by the begin broadcast; a refusal closes the bar.
    if (message && !Passes(message->ret_code())) Events()->PushEvent(GatherManager::GatherInterruptEvent, true, 0.0f);
}

void GatherEntityMsgHandler::GatherBeginBoardCast(int,
                                                  const std::shared_ptr<pb::PBMsgS2CGatherBeginBroadcast>& message) {
    if (!message) return;
    // The state applies to whichever player is named, the event to the user alone. If the user is
    // entity 7 and the broadcast names 12, player 12 enters the gathering state and no event is
    // pushed.
    SetPlayerState(message->entity_id(), GatheringState);
    if (Entities()->IsUserEntity(message->entity_id()))
        Events()->PushEvent(GatherManager::GatherStartEvent, true, 0.0f);
}

void GatherEntityMsgHandler::GatherAbordBoardCast(int,
                                                  const std::shared_ptr<pb::PBMsgS2CGatherAbortBroadcast>& message) {
    if (!message) return;
    // State 0 replaces the gathering state set by the begin broadcast, for other players too.
    SetPlayerState(message->entity_id(), 0);
    if (Entities()->IsUserEntity(message->entity_id()))
        Events()->PushEvent(GatherManager::GatherInterruptEvent, true, 0.0f);
}

void GatherEntityMsgHandler::GatherEndBoardCast(int, const std::shared_ptr<pb::PBMsgS2CGatherEndBroadcast>& message) {
    if (!message) return;
    // The code is compared with 0 directly, not through Passes. A failure still ends the
    // gathering: the state returns to 0 and the end event is pushed with true as its last
    // argument, where a success passes false.
    const bool failed = message->ret_code() != 0;
    if (failed) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(message->ret_code());
    SetPlayerState(message->entity_id(), 0);
    if (Entities()->IsUserEntity(message->entity_id()))
        Events()->PushEvent(GatherManager::GatherEndEvent, true, 0.0f, failed);
}

}  // namespace zt
