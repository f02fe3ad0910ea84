/*
 * Sends the world-level requests and passes the server's answers on to WorldLevelManager or to the
 * player's buff state. Each of the three answers is dropped when null and must pass Accepted
 * before the manager sees it; the two notifies carry no such check here. The requests are static,
 * so the levels of award claims in flight are kept in a file-wide AwardState and not in a handler
 * object. GetAwardRequest appends to that queue, GetAwardResponse takes from its front, and
 * DropPendingAwards empties it when the connection is renewed.
 */
#include "features/growth/worldlevel/WorldLevelHandler.h"

#include <deque>
#include <string>

#include "combat/fight/BuffExt.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/world_level.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

struct AwardState {
    std::int32_t awardLevel = 0;
    std::deque<std::int32_t> pending;
};

// The initialiser runs once, so the reset hook is added a single time. The hook calls Awards()
// itself and must therefore not run before the initialiser has returned: re-entering the
// initialisation of a static is undefined. It assigns a fresh value in place, so the object's
// address stays the same.
AwardState& Awards() {
    static AwardState state = [] {
        engine::StaticState::AddResetHook([] { Awards() = AwardState(); });
        return AwardState();
    }();
    return state;
}

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
WorldLevelManager* Manager() { return Singleton<WorldLevelManager>::GetInstance(); }

// When a handler is installed its verdict decides, even for code 0. Without one, 0 alone counts as
// success.
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

}  // namespace

// The message type given to Register has to be the one that belongs to the id beside it, and the
// bound method has to take that same type.
void WorldLevelHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CWorldLevelDataResponse>(pb::ID_S2C_WORLD_LEVEL_DATA_RESPONSE,
                                                      ZT_DELEGATE(this, &WorldLevelHandler::WorldLevelDataResponse));
    net->Register<pb::PBMsgS2CWorldLevelRankResponse>(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE,
                                                      ZT_DELEGATE(this, &WorldLevelHandler::WorldLevelRankResponse));
    net->Register<pb::PBMsgS2CWorldLevelGetAwardResponse>(pb::ID_S2C_WORLD_LEVEL_GET_AWARD_RESPONSE,
                                                          ZT_DELEGATE(this, &WorldLevelHandler::GetAwardResponse));
    net->Register<pb::PBMsgS2CWorldLevelAwardNotify>(pb::ID_S2C_WORLD_LEVEL_AWARD_NOTIFY,
                                                     ZT_DELEGATE(this, &WorldLevelHandler::NotifyResponse));
    net->Register<pb::PBMsgS2CWorldLevelExpRateNotify>(pb::ID_S2C_WORLD_LEVEL_EXP_RATE_NOTIFY,
                                                       ZT_DELEGATE(this, &WorldLevelHandler::ExpRateNotifyResponse));
}

void WorldLevelHandler::WorldLevelDataRequest() {
    engine::Debug::Log("WorldLevelHandler: world level data request");
    Net()->Send(pb::ID_C2S_WORLD_LEVEL_DATA_REQUEST, pb::PBMsgC2SWorldLevelDataRequest());
}

void WorldLevelHandler::WorldLevelRankRequest(std::int32_t level) {
    engine::Debug::Log("WorldLevelHandler: rank request of world level " + std::to_string(level));
    pb::PBMsgC2SWorldLevelRankRequest request;
    request.set_world_level(level);
    Net()->Send(pb::ID_C2S_WORLD_LEVEL_RANK_REQUEST, request);
}

// The level is recorded before the message goes out, so an answer always finds it queued. Claiming
// the same level twice queues it twice, one entry for each answer to come.
void WorldLevelHandler::GetAwardRequest(std::int32_t level) {
    AwardState& awards = Awards();
    awards.awardLevel = level;
    awards.pending.push_back(level);
    pb::PBMsgC2SWorldLevelGetAwardRequest request;
    request.set_world_level(level);
    Net()->Send(pb::ID_C2S_WORLD_LEVEL_GET_AWARD_REQUEST, request);
}

std::int32_t WorldLevelHandler::awardLevel() { return Awards().awardLevel; }

// An entry left over from the old connection would shift all later answers: with level 3 still
// queued, the answer to a new claim for level 5 would mark level 3. The last requested level is
// kept.
void WorldLevelHandler::DropPendingAwards() { Awards().pending.clear(); }

void WorldLevelHandler::WorldLevelDataResponse(int,
                                               const std::shared_ptr<pb::PBMsgS2CWorldLevelDataResponse>& response) {
    if (!response) return;
    // Logged ahead of the return code check, so refused answers show up in the log as well.
    engine::Debug::Log("WorldLevelHandler: world level data, level " +
                       std::to_string(response->world_level_data().cur_world_level()));
    if (!Accepted(response->ret_code())) return;
    Manager()->OnGetWorldLevelDataResponse(response);
}

void WorldLevelHandler::WorldLevelRankResponse(int,
                                               const std::shared_ptr<pb::PBMsgS2CWorldLevelRankResponse>& response) {
    if (!response) return;
    engine::Debug::Log("WorldLevelHandler: rank list of world level " + std::to_string(response->world_level()));
    if (!Accepted(response->ret_code())) return;
    Manager()->OnGetWorldLevelRankResponse(response);
}

void WorldLevelHandler::GetAwardResponse(int, const std::shared_ptr<pb::PBMsgS2CWorldLevelGetAwardResponse>& response) {
    if (!response) return;
    // Every answer, refused or not, belongs to the oldest claim in flight.
    AwardState& awards = Awards();
    // Used when nothing is queued, for instance after DropPendingAwards: the level of the last
    // claim sent, or 0 if there was none.
    std::int32_t level = awards.awardLevel;
    // Taken off the queue before the return code is looked at. With claims for 3 and 5 in flight
    // and 3 refused, leaving 3 in place would make the accepted answer for 5 mark level 3.
    if (!awards.pending.empty()) {
        level = awards.pending.front();
        awards.pending.pop_front();
    }
    if (!Accepted(response->ret_code())) return;
    Manager()->OnGetAwardResonse(level);
}

void WorldLevelHandler::NotifyResponse(int, const std::shared_ptr<pb::PBMsgS2CWorldLevelAwardNotify>& notify) {
    if (!notify) return;
    Manager()->NotifyAward(notify->world_level());
}

// The rate counts hundredths of a percent and the buff receives whole percent: 1250 becomes 12 and
// -1250 becomes -12. A notify that comes while there is no player entity or buffer state is
// dropped and not kept for later.
void WorldLevelHandler::ExpRateNotifyResponse(int, const std::shared_ptr<pb::PBMsgS2CWorldLevelExpRateNotify>& notify) {
    if (!notify) return;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->get_BufferState()) return;
    // Whole percent, truncated toward zero as the integer division does.
    user->get_BufferState()->ChangeWorldLevelExpRate(notify->rate() / 100);
}

}  // namespace zt
