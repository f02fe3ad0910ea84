/*
 * Carries level-award traffic between NetManager and LevelAwardManager. The static senders build a
 * request and hand it to NetManager; the answers come back through the two delegates set in
 * RegisterMessageHandler, which must run before an answer can be delivered. A claim answer is
 * filtered by its return code, and what passes goes to the manager, which holds the claimed
 * levels.
 */
#include "features/activities/LevelAwardHandler.h"

#include <string>

#include "features/activities/AwardMsgHandler.h"
#include "features/activities/LevelAwardManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

namespace {
template <class T>
void Send(int id, const T& record) {
    // Copies the record into shared ownership, so the caller's request may be a local or a
    // temporary.
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, std::make_shared<T>(record));
}
LevelAwardManager* Awards() { return Singleton<LevelAwardManager>::GetInstance(); }
}  // namespace

void LevelAwardHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CLevelAwardItemDrawResponse>(
        pb::ID_S2C_LEVEL_AWARD_ITEM_DRAW_RESPONSE, ZT_DELEGATE(this, &LevelAwardHandler::OnLevelAwardQueryItemDrawRes));
    // This answer's id has a C2S prefix although its payload is the S2C list response.
    net->Register<pb::PBMsgS2CLevelAwardQueryListResponse>(
        pb::ID_C2S_LEVEL_AWARD_LIST_QUERY_RESPONSE, ZT_DELEGATE(this, &LevelAwardHandler::OnLevelAwardQueryReListceiveRes));
}

void LevelAwardHandler::SendGetLevelAwardItemDataReq(std::int32_t level) {
    pb::PBMsgC2SLevelAwardItemDrawRequest request;
    request.set_level_tartget(level);
    Send(pb::ID_C2S_LEVEL_AWARD_ITEM_DAWN_REQUEST, request);
}

void LevelAwardHandler::SendGetLevelAwardListDataReq() {
    Send(pb::ID_C2S_LEVEL_AWARD_LIST_QUERY_REQUEST, pb::PBMsgC2SLevelAwardQueryListRequest());
}

void LevelAwardHandler::OnLevelAwardQueryItemDrawRes(int,
                                                     const std::shared_ptr<pb::PBMsgS2CLevelAwardItemDrawResponse>& message) {
    if (!message) return;
    // A refused claim stops here, so the manager neither records the level nor announces a claim.
    if (!AwardMsgHandler::Passes(message->ret_code())) {
        engine::Debug::LogError("LevelAwardHandler: claim refused with code " + std::to_string(message->ret_code()));
        return;
    }
    Awards()->OnLevelAwardDrawReceiveRes(message.get());
}

void LevelAwardHandler::OnLevelAwardQueryReListceiveRes(
    int, const std::shared_ptr<pb::PBMsgS2CLevelAwardQueryListResponse>& message) {
    if (message) Awards()->OnLevelAwardListDrawReceiveRes(message.get());
}

}  // namespace zt
