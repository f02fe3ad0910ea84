/*
 * Supplies what a duel test needs: the configuration object, the texts, a ready invitation and
 * scripted server answers. The script turns each start or reply request into a response and, when
 * the configured code is 0, a notification to everyone. Both handlers take the same lock before
 * reading the script's codes, roles and names, so a test that changes these while the server runs
 * should hold it too.
 */
#include "testing/DuelFixture.h"

#include "protocol/ids/fight_growth.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

// Each float is written even when it is 0, so the row carries exactly what the spec says.
ConfigObject DuelConfigObject(const DuelConfigSpec& spec) {
    RowMessage conf;
    conf.String(1, "PlayerPKConfig")
        .Float(11, spec.radius)
        .Float(12, spec.requestLastTime)
        .Float(13, spec.outRangeFailTime)
        .Float(14, spec.pkTotalTime)
        .Float(15, spec.resultLastTime);
    return {"PlayerPKConfig", "ConfRuntime.PBPlayerPKConfig", conf.bytes()};
}

// Each text is its own code followed by the first argument, for example "51500 {0}", so a shown
// message reveals which code caused it. The list is not a full range: 51505 has no text.
void AddDuelTexts(ItemFixtureBuilder& items) {
    for (int code : {51500, 51501, 51502, 51503, 51504, 51506, 51507, 60001})
        items.MsgCode(code, std::to_string(code) + " {0}");
}

void AddDuelInviteText() { StaticStringMgr::GetInstance()->AddStaticString(0, "PlayerPKInvite", "duel {0}?"); }

pb::PBMsgS2CPlayerPkStartNotify DuelInvitation(std::int32_t src, std::string srcName, std::int32_t dec,
                                               std::string decName) {
    pb::PBMsgS2CPlayerPkStartNotify notify;
    notify.set_src_role_id(src);
    notify.set_src_name(std::move(srcName));
    notify.set_dec_role_id(dec);
    notify.set_dec_name(std::move(decName));
    return notify;
}

// The handlers capture `this`, so the script must outlive any request the server may still answer.
void DuelServerScript::Install(FakeGameServer& server) {
    using Out = std::vector<FakeGameServer::OutFrame>;
    server.AnswerRequest(pb::ID_C2S_PLAYERPK_START_REQUEST, [this](const FakeGameServer::ReceivedFrame& frame) {
        std::lock_guard guard(lock_);
        pb::PBMsgC2SPlayerPkStartRequest request;
        request.ParseFromString(frame.body);
        pb::PBMsgS2CPlayerPkStartResponse answer;
        answer.set_ret_code(startCode);
        Out out{{pb::ID_S2C_PLAYERPK_START_RESPONSE, answer.SerializeAsString()}};
        // A nonzero startCode yields the response alone; 0 yields the response first and the
        // invitation second.
        if (startCode == 0) {
            // The challenger comes from the connection the request arrived on, while the
            // challenged role is taken from the request.
            const std::int32_t src = roles[frame.connection];
            out.push_back({pb::ID_S2C_PLAYERPK_START_NOTIFY,
                           DuelInvitation(src, names[src], request.dec_role_id(), names[request.dec_role_id()])
                               .SerializeAsString(),
                           FakeGameServer::ToEveryone});
        }
        return out;
    });
    server.AnswerRequest(pb::ID_C2S_PLAYERPK_REPLY_REQUEST, [this](const FakeGameServer::ReceivedFrame& frame) {
        std::lock_guard guard(lock_);
        pb::PBMsgC2SPlayerPkReplyRequest request;
        request.ParseFromString(frame.body);
        pb::PBMsgC2SPlayerPkReplyResponse answer;
        answer.set_ret_code(replyCode);
        answer.set_src_roleid(request.src_roleid());
        Out out{{pb::ID_S2C_PLAYERPK_REPLY_RESPONSE, answer.SerializeAsString()}};
        if (replyCode == 0) {
            pb::PBMsgS2CPlayerPkReplyNotify notify;
            notify.set_src_role_id(request.src_roleid());
            notify.set_dec_role_id(roles[frame.connection]);
            notify.set_reply_type(request.reply_type());
            // start_fight comes from the script and not from the reply type, which is only echoed,
            // so a test sets the two independently.
            notify.set_start_fight(startFight);
            out.push_back({pb::ID_S2C_PLAYERPK_REPLY_NOTIFY, notify.SerializeAsString(), FakeGameServer::ToEveryone});
        }
        return out;
    });
}

}  // namespace zt::testing
