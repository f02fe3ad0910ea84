#include "testing/TangledFightFixture.h"

#include "protocol/ids/task_activity.pb.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

ConfigObject TangledFightConfigObject(const TangledFightConfigSpec& spec) {
    RowMessage conf;
    conf.String(1, "ConfTangledFightConfig");
    for (const TangledFightGiftSpec& gift : spec.skills)
        conf.Message(11, RowMessage()
                             .Int32(1, gift.id)
                             .String(2, gift.desc)
                             .String(3, gift.icon)
                             .Int32(4, gift.cdTime)
                             .String(5, gift.name));
    conf.Int32(12, spec.ruleId).Int32(14, spec.waitTime);
    for (int i = 0; i < 4; ++i) conf.Int32(15 + i, spec.resLevels[i]);
    for (int i = 0; i < 4; ++i) conf.Int32(19 + i, spec.resEffects[i]);
    return {"ConfTangledFightConfig", "ConfTangledFightConfig", conf.bytes()};
}

pb::PBMsgDaluandouRoleData TangledFighter(std::int32_t roleId, std::int32_t teamRank, std::int32_t resCount,
                                          std::int32_t personRank) {
    pb::PBMsgDaluandouRoleData record;
    record.set_role_id(roleId);
    record.set_team_rank(teamRank);
    record.set_res_count(resCount);
    record.set_person_rank(personRank);
    record.set_kill(roleId % 7);
    record.set_harm(roleId * 10);
    record.set_is_active(true);
    return record;
}

pb::PBMatchRoleInfo TangledMatcher(std::int32_t roleId) {
    pb::PBMatchRoleInfo info;
    info.set_role_id(roleId);
    info.set_occup(1 + roleId % 3);
    info.set_gender(roleId % 2);
    return info;
}

void TangledFightServerScript::Install(FakeGameServer& server) {
    using Out = std::vector<FakeGameServer::OutFrame>;
    server.AnswerRequest(pb::ID_C2S_DALUANDOU_MATCH_REQUSET, [this](const auto&) {
        std::lock_guard guard(lock_);
        pb::PBMsgS2CDaluandouMatchResponse answer;
        answer.set_ret_code(matchCode);
        return Out{{pb::ID_S2C_DALUANDOU_MATCH_RESPONSE, answer.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_DALUANDOU_MATCHCANCEL_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        pb::PBMsgS2CDaluandouMatchCancelResponse answer;
        answer.set_ret_code(cancelCode);
        return Out{{pb::ID_S2C_DALUANDOU_MATCHCANCEL_RESPONSE, answer.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_DALUANDOU_CAST_SKILL_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        pb::PBMsgS2CCastDaluandouSkillResponse answer;
        answer.set_ret_code(castCode);
        answer.set_scene_gift(castGifts.first);
        answer.set_scene_gift2(castGifts.second);
        return Out{{pb::ID_S2C_DALUANDOU_CAST_SKILL_RESPONSE, answer.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_DALUANDOU_GAIN_GIFT_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        pb::PBMsgS2CDaluandouGainGiftResponse answer;
        answer.set_ret_code(gainCode);
        answer.set_scene_gift(gainGifts.first);
        answer.set_scene_gift2(gainGifts.second);
        return Out{{pb::ID_S2C_DALUANDOU_GAIN_GIFT_RESPONSE, answer.SerializeAsString()}};
    });
}

}  // namespace zt::testing
