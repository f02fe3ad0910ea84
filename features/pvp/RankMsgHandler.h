#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/rank.pb.h"

namespace zt {

// The leaderboard messages (module 9): role and guild board requests, and
// their answers handed to the rank board manager. A refused answer still
// stores its rows: the server decides what they are.
class RankMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void RequestRankLeaderBoard(std::int32_t rankId, std::int32_t beginRank, std::int32_t count);
    static void RequestGuildLeaderBoard(std::int32_t rankId, std::int32_t beginRank, std::int32_t count);

    void OnReceiveRankData(int id, const std::shared_ptr<pb::PBMsgS2CLeaderBoardResponse>& message);
    void OnReceiveGuildLeaderData(int id, const std::shared_ptr<pb::PBMsgS2CGuildLeaderBoardResponse>& message);
};

}  // namespace zt
