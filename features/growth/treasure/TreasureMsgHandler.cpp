/*
 * Carries treasure traffic between the game and the server. The static send methods build one
 * request with a treasure id and pass it to the network manager. Answers and notifies come back
 * through the delegates bound in RegisterMessageHandler, so that call has to come before the first
 * reply can be handled. An accepted answer is applied to the treasure controller first and
 * announced by client events afterwards, so that listeners read the new state. The panels
 * therefore change on the server's answer and not when the request goes out.
 */
#include "features/growth/treasure/TreasureMsgHandler.h"

#include "core/ClientEventManager.h"
#include "features/growth/treasure/TreasureController.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/treasure.pb.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
TreasureController* Treasures() { return SingleBase<TreasureController>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// An installed return code handler decides alone, whatever the code; without one, 0 is accepted
// and another value, say 5, is refused.
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// Raises two events for one change. The first carries the treasure id as parameter 0, which
// listeners such as the treasure window read back as a 32-bit integer; the second has no
// parameters and suits listeners that look up the state themselves.
void RaiseChanged(std::int32_t treasureId) {
    Events()->PushEvent(TreasureMsgHandler::TreasureChangedEvent, true, 0.0f, treasureId);
    Events()->PushEvent(TreasureMsgHandler::TreasureStateEvent, true, 0.0f);
}

void ClosePanel(const std::string& name) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, false); }

}  // namespace

// Ties a message id to its protobuf type and to a method of this object. The three must agree,
// since the method receives the message as the type registered here. The fight response goes to
// the equip method: both words stand for the same action.
void TreasureMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CTreasureUnlockResponse>(
        pb::ID_S2C_TREASURE_UNLOCK_RESPONSE, ZT_DELEGATE(this, &TreasureMsgHandler::OnTreasureUnlockResponse));
    net->Register<pb::PBMsgS2CTreasureUpgradeResponse>(
        pb::ID_S2C_TREASURE_UPGRADE_RESPONSE, ZT_DELEGATE(this, &TreasureMsgHandler::OnTreasureUpgradeResponse));
    net->Register<pb::PBMsgS2CTreasureFightResponse>(
        pb::ID_S2C_TREASURE_FIGHT_RESPONSE, ZT_DELEGATE(this, &TreasureMsgHandler::OnTreasureEquipResponse));
    net->Register<pb::PBMsgS2CTreasureResonanceNotify>(
        pb::ID_S2C_TREASURE_RESONANCE_NOTIFY, ZT_DELEGATE(this, &TreasureMsgHandler::OnTreasureResonanceNotify));
    net->Register<pb::PBMsgS2CTreasureEnterGameNotify>(
        pb::ID_S2C_TREASURE_ENTER_GAME_NOTIFY, ZT_DELEGATE(this, &TreasureMsgHandler::OnTreasureEnterGameNotify));
}

void TreasureMsgHandler::SendTreasureUnlockRequest(std::int32_t id) {
    pb::PBMsgC2STreasureUnlockRequest request;
    request.set_id(id);
    Net()->Send(pb::ID_C2S_TREASURE_UNLOCK_REQUEST, request);
}

void TreasureMsgHandler::SendTreasureUpgradeRequest(std::int32_t id) {
    pb::PBMsgC2STreasureUpgradeRequest request;
    request.set_id(id);
    Net()->Send(pb::ID_C2S_TREASURE_UPGRADE_REQUEST, request);
}

void TreasureMsgHandler::SendTreasureEquipRequest(std::int32_t id) {
    pb::PBMsgC2STreasureFightRequest request;
    request.set_id(id);
    Net()->Send(pb::ID_C2S_TREASURE_FIGHT_REQUEST, request);
}

// A null message or a refused code ends the call before anything changes, so the confirm dialog
// stays as it is and no event is raised. The controller gets a raw pointer, while ownership stays
// with the shared pointer.
void TreasureMsgHandler::OnTreasureUnlockResponse(int, const std::shared_ptr<pb::PBMsgS2CTreasureUnlockResponse>& resp) {
    if (!resp || !Accepted(resp->ret())) return;
    Treasures()->UnlockTreasure(resp.get());
    ClosePanel(DialogBoxManager::ConsumeConfirmPanelName);
    RaiseChanged(resp->id());
}

void TreasureMsgHandler::OnTreasureUpgradeResponse(int,
                                                   const std::shared_ptr<pb::PBMsgS2CTreasureUpgradeResponse>& resp) {
    // The same gate as for unlocking: on refusal the advance window is not closed from here.
    if (!resp || !Accepted(resp->ret())) return;
    Treasures()->UpgradeTreasure(resp.get());
    RaiseChanged(resp->id());
    ClosePanel(JinjiePanelName);
}

void TreasureMsgHandler::OnTreasureEquipResponse(int, const std::shared_ptr<pb::PBMsgS2CTreasureFightResponse>& resp) {
    if (!resp || !Accepted(resp->ret())) return;
    Treasures()->EquipTreasure(resp.get());
    RaiseChanged(resp->id());
}

void TreasureMsgHandler::OnTreasureResonanceNotify(int,
                                                   const std::shared_ptr<pb::PBMsgS2CTreasureResonanceNotify>& msg) {
    // A notify has no return code, so a null check is the whole gate. Just the event without an id
    // follows, because no single treasure is named as changed.
    if (!msg) return;
    Treasures()->ResonanceNotify(msg.get());
    Events()->PushEvent(TreasureStateEvent, true, 0.0f);
}

void TreasureMsgHandler::OnTreasureEnterGameNotify(int,
                                                   const std::shared_ptr<pb::PBMsgS2CTreasureEnterGameNotify>& msg) {
    if (!msg) return;
    engine::Debug::Log("TreasureMsgHandler: received 4402 (" + std::to_string(msg->treasure_size()) +
                       " treasures, fighting " + std::to_string(msg->fight_treasure_id()) + ")");
    // Hands over the full treasure state at login and raises no event from here, unlike the other
    // receivers.
    Treasures()->EnterGameNotify(msg.get());
}

}  // namespace zt
