/*
 * Builds the protobuf records that battlefield tests hand to the client, and scripts how a
 * loopback server answers match and cancel requests. The Make functions hold no state and simply
 * return filled records. The script's handlers read its codes and `status` when a request arrives,
 * so values set after Install still count. They capture the script by pointer, so it must outlive
 * the server's use of them.
 */
#include "testing/BattlefieldFixture.h"

#include <string>

#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/activity.pb.h"

namespace zt::testing {

// Order and duplicates are kept: red {7, 7} gives two roles, both id 7 and "Role7". An empty
// vector leaves that camp's list empty.
pb::PBMsgS2CBattleFighterNotify MakeBattlefieldRosters(const std::vector<std::int32_t>& red,
                                                       const std::vector<std::int32_t>& blue) {
    pb::PBMsgS2CBattleFighterNotify record;
    for (std::int32_t id : red) {
        pb::PBPlayerMainData* role = record.add_role_data_red();
        role->set_role_id(id);
        role->set_name("Role" + std::to_string(id));
    }
    for (std::int32_t id : blue) {
        pb::PBPlayerMainData* role = record.add_role_data_blue();
        role->set_role_id(id);
        role->set_name("Role" + std::to_string(id));
    }
    return record;
}

pb::PBBattleFiledRoleData MakeBattleRoleData(std::int32_t roleId, std::int32_t score, std::int32_t kill,
                                             std::int32_t multiKill, std::int32_t heal) {
    pb::PBBattleFiledRoleData record;
    record.set_role_id(roleId);
    record.set_score(score);
    record.set_kill(kill);
    record.set_max_mutli_kill(multiKill);
    record.set_heal(heal);
    return record;
}

pb::PBMsgS2CBattlefieldClearBonus MakeBattlefieldResult(std::int32_t winCamp,
                                                        const std::vector<std::pair<std::int32_t, std::int32_t>>& awards) {
    pb::PBMsgS2CBattlefieldClearBonus record;
    record.set_win_camp(winCamp);
    // mutable_props_list() marks the list as present even if nothing is added to it, so it is
    // called only when there are awards; a result without any carries no props list.
    if (!awards.empty()) {
        pb::PBPropsList* list = record.mutable_props_list();
        for (const auto& [id, count] : awards) {
            pb::PBPropsInfo* item = list->add_props_list();
            item->set_tpl_id(id);
            item->set_item_num(count);
        }
    }
    return record;
}

void BattlefieldServerScript::Install(FakeGameServer& server) {
    using Out = std::vector<FakeGameServer::OutFrame>;
    // Returns only the serialized body; the callers pair it with its message id. Both handlers
    // capture it by value because they run after Install has returned.
    auto matchType = [](std::int32_t type) {
        pb::PBMsgS2CMatchStateNotify notify;
        notify.set_match_type(type);
        return notify.SerializeAsString();
    };
    server.AnswerRequest(pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET, [this, matchType](const auto&) {
        // Both handlers take this lock, so a match and a cancel never build their answers at the
        // same time.
        std::lock_guard guard(lock_);
        pb::PBMsgS2CBattlefieldMatchResponse answer;
        answer.set_ret_code(matchCode);
        Out out{{pb::ID_S2C_BATTLEFIELD_MATCH_RESPONSE, answer.SerializeAsString()}};
        if (matchCode == 0) {
            out.push_back({pb::ID_S2C_MATCH_STATE_NOTIFY, matchType(1)});
            out.push_back({pb::ID_S2C_BATTLEFIELD_MATCH_STATUS_NOTIFY, status.SerializeAsString()});
        }
        return out;
    });
    server.AnswerRequest(pb::ID_C2S_BATTLEFIELD_MATCHCANCEL_REQUEST, [this, matchType](const auto&) {
        std::lock_guard guard(lock_);
        pb::PBMsgS2CBattlefieldMatchCancelResponse answer;
        answer.set_ret_code(cancelCode);
        Out out{{pb::ID_S2C_BATTLEFIELD_MATCHCANCEL_RESPONSE, answer.SerializeAsString()}};
        if (cancelCode == 0) out.push_back({pb::ID_S2C_MATCH_STATE_NOTIFY, matchType(0)});
        return out;
    });
}

}  // namespace zt::testing
