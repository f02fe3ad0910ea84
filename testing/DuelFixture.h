#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "protocol/messages/duel.pb.h"
#include "testing/ChatFixture.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The duel configuration object "PlayerPKConfig":
//   AddObject(items, DuelConfigObject({.radius = 10, .requestLastTime = 20}));
struct DuelConfigSpec {
    float radius = 10.0f;
    float requestLastTime = 0.0f;
    float outRangeFailTime = 5.0f;
    float pkTotalTime = 0.0f;
    float resultLastTime = 2.0f;
};
ConfigObject DuelConfigObject(const DuelConfigSpec& spec);

// The duel's return codes, each shown as "<code> {0}", and the invitation
// text of group 0, "duel {0}?".
void AddDuelTexts(ItemFixtureBuilder& items);
void AddDuelInviteText();

pb::PBMsgS2CPlayerPkStartNotify DuelInvitation(std::int32_t src, std::string srcName, std::int32_t dec,
                                               std::string decName);

// The duel side of a loopback game server, for the roles of its connections
// (`roles`: connection number to role id; `names`: role id to name):
//   6656 from a connection: 6657 with `startCode`; when 0, the invitation
//   6658 from that connection's role to the one asked goes to everyone.
//   6659: 6660 with `replyCode`; when 0, the answer 6661 (src the
//   challenger, dec the replying role, `startFight`) goes to everyone.
class DuelServerScript {
public:
    std::int32_t startCode = 0, replyCode = 0, startFight = 3;
    std::map<int, std::int32_t> roles;
    std::map<std::int32_t, std::string> names;

    void Install(FakeGameServer& server);

private:
    std::mutex lock_;
};

}  // namespace zt::testing
