/*
 * Connects the tianming messages to the controller in both directions. Registration ties each
 * server message id to a method here, which drops a null message, checks the return code of the
 * answers to requests, and hands the raw pointer on to the controller singleton. Requests go the
 * other way through static methods that fill a message and send it at once; they touch no star
 * state themselves.
 */
#include "features/growth/tianming/TianMingMsgHandler.h"

#include "features/growth/tianming/TianMingController.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/messages/tianming.pb.h"

namespace zt {

namespace {

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
TianMingController* Controller() { return SingleBase<TianMingController>::GetInstance(); }

// A handler installed on the network manager decides whether a code passes, and it is called for
// code 0 too. Without one the plain test applies: 0 passes, -50504 does not.
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// A plain cast with no range check, so the caller answers for the branch number.
pb::ETianMingType Type(std::int32_t type) { return static_cast<pb::ETianMingType>(type); }

// Requests carry the star and the branch the window shows.
template <class T>
void SendStar(int id, std::int32_t starId, std::int32_t type) {
    T request;
    request.set_star_id(starId);
    request.set_tianming_type(Type(type));
    Net()->Send(id, request);
}

}  // namespace

// The message type given for an id must be the one the server sends under it, since the delegate
// receives the message already parsed. Each delegate calls back into this object, so it has to
// outlive its registrations.
void TianMingMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CTianmingInit>(pb::ID_S2C_TIANMING_INIT,
                                            ZT_DELEGATE(this, &TianMingMsgHandler::TianMingInitResponse));
    net->Register<pb::PBMsgS2CTianmingActivateResponse>(
        pb::ID_S2C_TIANMING_ACTIVATE_RESPONSE, ZT_DELEGATE(this, &TianMingMsgHandler::TianMingActiveResponse));
    net->Register<pb::PBMsgS2CTianmingInactivateResponse>(
        pb::ID_S2C_TIANMING_INACTIVATE_RESPONSE, ZT_DELEGATE(this, &TianMingMsgHandler::TianMingInActiveResponse));
    net->Register<pb::PBMsgS2CTianmingInactivateAllResponse>(
        pb::ID_S2C_TIANMING_INACTIVATE_ALL_RESPONSE,
        ZT_DELEGATE(this, &TianMingMsgHandler::TianMingInActiveAllResponse));
    net->Register<pb::PBMsgS2CTianmingRentResponse>(pb::ID_S2C_TIANMING_RENT_RESPONSE,
                                                    ZT_DELEGATE(this, &TianMingMsgHandler::TianMingRentResponse));
    net->Register<pb::PBMsgS2CTianmingStarExpire>(pb::ID_S2C_TIANMING_STAR_EXPIRE,
                                                  ZT_DELEGATE(this, &TianMingMsgHandler::TianMingStarExpire));
}

void TianMingMsgHandler::TianMingActiveRequest(std::int32_t starId, std::int32_t type) {
    SendStar<pb::PBMsgC2STianmingActivateRequest>(pb::ID_C2S_TIANMING_ACTIVATE_REQUEST, starId, type);
}

void TianMingMsgHandler::TianMingInActiveRequest(std::int32_t starId, std::int32_t type) {
    SendStar<pb::PBMsgC2STianmingInactivateRequest>(pb::ID_C2S_TIANMING_INACTIVATE_REQUEST, starId, type);
}

void TianMingMsgHandler::TianMingInActiveAllRequest(std::int32_t type) {
    // Filled by hand because this request names only a branch, while SendStar also sets a star id.
    pb::PBMsgC2STianmingInactivateAllRequest request;
    request.set_tianming_type(Type(type));
    Net()->Send(pb::ID_C2S_TIANMING_INACTIVATE_ALL_REQUEST, request);
}

void TianMingMsgHandler::TianMingRentRequest(std::int32_t starId, std::int32_t type) {
    SendStar<pb::PBMsgC2STianmingRentRequest>(pb::ID_C2S_TIANMING_RENT_REQUEST, starId, type);
}

// No return code is checked here, and a message with zero branches still reaches the controller.
void TianMingMsgHandler::TianMingInitResponse(int, const std::shared_ptr<pb::PBMsgS2CTianmingInit>& message) {
    if (!message) return;
    engine::Debug::Log("TianMingMsgHandler: received 5121 (" + std::to_string(message->tianming_branch_size()) +
                       " branches)");
    Controller()->TianMingInitResponse(message.get());
}

void TianMingMsgHandler::TianMingActiveResponse(int,
                                                const std::shared_ptr<pb::PBMsgS2CTianmingActivateResponse>& message) {
    // The null test must come first because the code is read from the message. A refused answer
    // ends here, so the controller does not hear of it.
    if (message && Accepted(message->retcode())) Controller()->TianMingActiveResponse(message.get());
}

void TianMingMsgHandler::TianMingInActiveResponse(
    int, const std::shared_ptr<pb::PBMsgS2CTianmingInactivateResponse>& message) {
    if (message && Accepted(message->retcode())) Controller()->TianMingInActiveResponse(message.get());
}

void TianMingMsgHandler::TianMingInActiveAllResponse(
    int, const std::shared_ptr<pb::PBMsgS2CTianmingInactivateAllResponse>& message) {
    if (message && Accepted(message->retcode())) Controller()->TianMingInActiveAllResponse(message.get());
}

void TianMingMsgHandler::TianMingRentResponse(int, const std::shared_ptr<pb::PBMsgS2CTianmingRentResponse>& message) {
    if (message && Accepted(message->retcode())) Controller()->TianMingRentResponse(message.get());
}

// None of the requests above asks for this message, so it is passed on without a return code
// check.
void TianMingMsgHandler::TianMingStarExpire(int, const std::shared_ptr<pb::PBMsgS2CTianmingStarExpire>& message) {
    if (message) Controller()->TianMingStarExpire(message.get());
}

}  // namespace zt
