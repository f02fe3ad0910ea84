#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "config/PBCampConfig.h"
#include "protocol/messages/camp.pb.h"

namespace zt::testing {

class FakeGameServer;

// The stronghold part of the camp settings: the clear-role codes and the
// seconds they are shown at, the rule picture and the scene left to.
struct CampBattleConfigSpec {
    int inGuildCode = 52101;
    int noGuildCode = 52102;
    std::vector<int> tipSeconds{60, 30, 10};
    int ruleId = 41;
    int exitSceneId = 1001;
};
ConfRuntime::PBCampConfig CampBattleConfig(const CampBattleConfigSpec& spec = {});

// Rank rows as the server sends them.
pb::PBJudianGuildData JudianGuild(int rank, int guildId, const std::string& name, int camp, int zhanzi);
pb::PBJudianRoleData JudianRole(int rank, int roleId, const std::string& name, int camp, int zhanzi);

// Answers the live rank requests (6924, 6926) with the lists set here.
class CampBattleServerScript {
public:
    void SetGuilds(pb::PBMsgS2CJudianGuildDataResponse answer);
    void SetRoles(pb::PBMsgS2CJudianRoleDataResponse answer);
    void Install(FakeGameServer& server);

private:
    std::mutex lock_;
    pb::PBMsgS2CJudianGuildDataResponse guilds_;
    pb::PBMsgS2CJudianRoleDataResponse roles_;
};

}  // namespace zt::testing
