/*
 * Sends role and guild leaderboard requests and routes their answers to RankBoardManager. Both
 * requests share one template that fills the same three fields, and both answers take the same
 * path: log and stop if there is no record, otherwise report the return code and then store the
 * board. RegisterMessageHandler must have run for answers to arrive.
 */
#include "features/pvp/RankMsgHandler.h"

#include <string>

#include "features/pvp/RankBoardManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

namespace {

void PassReturnCode(int code) {
    // The test skips the call when no handler is installed.
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler) handler(code, runtime::BoxArray());
}

// T and id are chosen separately by the caller and must name the same message; the compiler does
// not check the pairing. The text in what only goes to the log.
template <class T>
void SendBoardRequest(int id, std::int32_t rankId, std::int32_t beginRank, std::int32_t count, const char* what) {
    T request;
    request.set_rank_id(rankId);
    request.set_begin_rank(beginRank);
    request.set_count(count);
    MsgHandlerBase::SendToServer(id, request);
    engine::Debug::Log(std::string("RankMsgHandler: ") + what + " board " + std::to_string(rankId) + " from " +
                       std::to_string(beginRank) + ", " + std::to_string(count) + " rows");
}

}  // namespace

void RankMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CLeaderBoardResponse>(pb::ID_RANK_LEADER_BOARD_RESPONSE,
                                                   ZT_DELEGATE(this, &RankMsgHandler::OnReceiveRankData));
    net->Register<pb::PBMsgS2CGuildLeaderBoardResponse>(pb::ID_RANK_GUILD_LEADER_BOARD_RESPONSE,
                                                        ZT_DELEGATE(this, &RankMsgHandler::OnReceiveGuildLeaderData));
}

void RankMsgHandler::RequestRankLeaderBoard(std::int32_t rankId, std::int32_t beginRank, std::int32_t count) {
    SendBoardRequest<pb::PBMsgC2SLeaderBoardRequest>(pb::ID_RANK_LEADER_BOARD_REQUEST, rankId, beginRank, count, "role");
}

void RankMsgHandler::RequestGuildLeaderBoard(std::int32_t rankId, std::int32_t beginRank, std::int32_t count) {
    SendBoardRequest<pb::PBMsgC2SGuildLeaderBoardRequest>(pb::ID_RANK_GUILD_LEADER_BOARD_REQUEST, rankId, beginRank,
                                                          count, "guild");
}

void RankMsgHandler::OnReceiveRankData(int, const std::shared_ptr<pb::PBMsgS2CLeaderBoardResponse>& message) {
    if (!message) {
        engine::Debug::Log("RankMsgHandler: empty leaderboard answer");
        return;
    }
    PassReturnCode(message->ret_code());
    // The shared pointer itself is handed over, because the manager keeps the message alive while
    // its rows point into it.
    Singleton<RankBoardManager>::GetInstance()->SetServerRankData(message);
}

void RankMsgHandler::OnReceiveGuildLeaderData(int, const std::shared_ptr<pb::PBMsgS2CGuildLeaderBoardResponse>& message) {
    if (!message) {
        engine::Debug::Log("RankMsgHandler: empty guild leaderboard answer");
        return;
    }
    PassReturnCode(message->ret_code());
    // The guild type selects the manager's guild overload, whose rows fill RankGuild instead of
    // RankRole.
    Singleton<RankBoardManager>::GetInstance()->SetServerRankData(message);
}

}  // namespace zt
