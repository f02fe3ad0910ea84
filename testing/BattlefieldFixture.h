#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "protocol/messages/battlefield.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// Both camps' rosters of a battlefield: the roles (names "Role<id>") of the
// red and of the blue camp.
pb::PBMsgS2CBattleFighterNotify MakeBattlefieldRosters(const std::vector<std::int32_t>& red,
                                                       const std::vector<std::int32_t>& blue);
// One fighter's score record.
pb::PBBattleFiledRoleData MakeBattleRoleData(std::int32_t roleId, std::int32_t score, std::int32_t kill = 0,
                                             std::int32_t multiKill = 0, std::int32_t heal = 0);
// The end of a battle: the winning camp (0 a draw) and its awards (item id, count).
pb::PBMsgS2CBattlefieldClearBonus MakeBattlefieldResult(std::int32_t winCamp,
                                                        const std::vector<std::pair<std::int32_t, std::int32_t>>& awards);

// The battlefield side of a loopback game server:
//   4098: 4099 with `matchCode`, then, when it is 0, 4113 {1} and `status`;
//   4100: 4101 with `cancelCode`, then, when it is 0, 4113 {0}.
class BattlefieldServerScript {
public:
    void Install(FakeGameServer& server);

    std::int32_t matchCode = 0;
    std::int32_t cancelCode = 0;
    pb::PBMsgS2CBattlefieldMatchStatusNotify status;

private:
    std::mutex lock_;
};

}  // namespace zt::testing
