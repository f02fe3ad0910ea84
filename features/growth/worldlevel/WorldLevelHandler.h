#pragma once

#include <cstdint>
#include <memory>

#include "features/growth/worldlevel/WorldLevelManager.h"
#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
class PBMsgS2CWorldLevelDataResponse;
class PBMsgS2CWorldLevelRankResponse;
class PBMsgS2CWorldLevelGetAwardResponse;
class PBMsgS2CWorldLevelAwardNotify;
class PBMsgS2CWorldLevelExpRateNotify;
}  // namespace pb

// The world-level messages of module 47: the data, rank and award answers go
// to WorldLevelManager once their return code passed; the rate notify
// changes the player's world-level buff.
//
// The award answer names no level. The server answers in order, so the
// levels of the claims in flight are queued and each answer takes the
// oldest: two claims sent before either answer mark their own levels.
class WorldLevelHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void WorldLevelDataRequest();
    static void WorldLevelRankRequest(std::int32_t level);
    static void GetAwardRequest(std::int32_t level);
    // The level of the last award request sent.
    static std::int32_t awardLevel();
    // The claims of a lost connection are never answered.
    static void DropPendingAwards();

    void WorldLevelDataResponse(int id, const std::shared_ptr<pb::PBMsgS2CWorldLevelDataResponse>& response);
    void WorldLevelRankResponse(int id, const std::shared_ptr<pb::PBMsgS2CWorldLevelRankResponse>& response);
    void GetAwardResponse(int id, const std::shared_ptr<pb::PBMsgS2CWorldLevelGetAwardResponse>& response);
    void NotifyResponse(int id, const std::shared_ptr<pb::PBMsgS2CWorldLevelAwardNotify>& notify);
    void ExpRateNotifyResponse(int id, const std::shared_ptr<pb::PBMsgS2CWorldLevelExpRateNotify>& notify);
};

}  // namespace zt
