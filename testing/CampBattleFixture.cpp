/*
 * Builds camp settings and rank rows for the stronghold battle, and scripts the fake server's
 * answers to the two rank requests. The free functions make plain messages; a test gathers rows
 * into a response, hands it to the script and installs the script on the server. The stored
 * responses are shared between the setters and the request handlers under one lock.
 */
#include "testing/CampBattleFixture.h"

#include "protocol/ids/fight_growth.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

ConfRuntime::PBCampConfig CampBattleConfig(const CampBattleConfigSpec& spec) {
    ConfRuntime::PBCampConfig config;
    ConfjudianClient* client = config.mutable_judian_client();
    client->set_in_guild_code(spec.inGuildCode);
    client->set_no_guild_code(spec.noGuildCode);
    // The tips keep the order of the spec: the default 60, 30, 10 gives three entries in that
    // order.
    for (int seconds : spec.tipSeconds) client->mutable_time_tip()->emplace_back().set_time(seconds);
    client->set_rule_id(spec.ruleId);
    client->set_exit_scene_id(spec.exitSceneId);
    return config;
}

pb::PBJudianGuildData JudianGuild(int rank, int guildId, const std::string& name, int camp, int zhanzi) {
    pb::PBJudianGuildData row;
    row.set_rank(rank);
    row.set_guild_id(guildId);
    row.set_guild_name(name);
    row.set_guild_camp(camp);
    // The counters are derived from the rank so that a swapped column or row shows up: rank 2
    // gives 20 kills, 21 assists, 22 carriers and 23 buildings.
    row.set_kill(rank * 10);
    row.set_assist(rank * 10 + 1);
    row.set_destroy_carrier_count(rank * 10 + 2);
    row.set_destroy_building_count(rank * 10 + 3);
    row.set_zhanzi(zhanzi);
    return row;
}

pb::PBJudianRoleData JudianRole(int rank, int roleId, const std::string& name, int camp, int zhanzi) {
    pb::PBJudianRoleData row;
    row.set_rank(rank);
    // Id, name and camp sit in the nested player data here, while a guild row holds them directly;
    // the counters follow the same rank formula.
    pb::PBPlayerMainData* player = row.mutable_player_data();
    player->set_role_id(roleId);
    player->set_name(name);
    player->set_camp_id(camp);
    row.set_kill(rank * 10);
    row.set_assist(rank * 10 + 1);
    row.set_destroy_carrier_count(rank * 10 + 2);
    row.set_destroy_building_count(rank * 10 + 3);
    row.set_zhanzi(zhanzi);
    return row;
}

void CampBattleServerScript::SetGuilds(pb::PBMsgS2CJudianGuildDataResponse answer) {
    std::lock_guard guard(lock_);
    guilds_ = std::move(answer);
}

void CampBattleServerScript::SetRoles(pb::PBMsgS2CJudianRoleDataResponse answer) {
    std::lock_guard guard(lock_);
    roles_ = std::move(answer);
}

void CampBattleServerScript::Install(FakeGameServer& server) {
    using Out = std::vector<FakeGameServer::OutFrame>;
    // The handlers keep a pointer to this script, so it must outlive their use by the server. They
    // serialize the list at request time, so a list set after Install is still served.
    server.AnswerRequest(pb::ID_C2S_JUDIAN_GUILD_DATA_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_S2C_JUDIAN_GUILD_DATA_RESPONSE, guilds_.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_JUDIAN_ROLE_DATA_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_S2C_JUDIAN_ROLE_DATA_RESPONSE, roles_.SerializeAsString()}};
    });
}

}  // namespace zt::testing
