/*
 * Plays the server's part in the marriage, divorce and wedding march exchanges so that client code
 * can be tested over a loopback connection. Install hooks the request ids to one handler, Answer,
 * which switches on the id, parses the body where its contents matter and returns the frames to
 * send. Record and MarchBody build the larger notices from the public settings. Two things carry
 * over between requests: agreed_, the partners' answers so far, and candies, the stock that
 * handing out uses up.
 */
#include "testing/MarryServerScript.h"

#include "protocol/ids/social.pb.h"
#include "protocol/messages/marry.pb.h"
#include "protocol/records/settings_social.pb.h"

namespace zt::testing {

namespace {

using Out = FakeGameServer::OutFrame;

// Serializes the record at once, so the frame does not depend on the message afterwards. Replies
// meant for the requester leave the third field at OutFrame's default instead.
template <class T>
Out ToBoth(int id, const T& record) {
    return {id, record.SerializeAsString(), FakeGameServer::ToEveryone};
}

}  // namespace

// The handler captures this, so the script must outlive the server's last request. A new request
// needs its id in this list as well as a case in Answer; with the list entry alone it would fall
// to the default and get no frames.
void MarryServerScript::Install(FakeGameServer& server) {
    for (int id : {pb::ID_C2S_MARRY_REQUEST, pb::ID_C2S_MARRY_AFFIRM_REQUEST, pb::ID_C2S_BREAK_MARRY_REQUEST,
                   pb::ID_C2S_BREAK_MARRY_AFFIRM_REQUEST, pb::ID_C2S_FORCE_BREAK_MARRY_REQUEST,
                   pb::ID_C2S_GET_POINT_GIFT_REQUEST, pb::ID_C2S_GET_FREE_GIFT_REQUEST, pb::ID_C2S_MARCH_REQUEST,
                   pb::ID_C2S_MARCH_CANDY_REQUEST, pb::ID_C2S_MARCH_BUY_CANDY_REQUEST})
        server.AnswerRequest(id, [this](const FakeGameServer::ReceivedFrame& request) { return Answer(request); });
}

std::vector<Out> MarryServerScript::Record(int connection) const {
    // Picks the other player: connection 1 gives index 1, the bride, and connection 2 gives index
    // 0, the groom. Any other connection number would index outside the two players or pick the
    // wrong one, so callers pass 1 or 2.
    const Player& partner = players[2 - connection];
    pb::PBMarryInfoNotice notice;
    pb::PBRoleMarryBase* base = notice.mutable_marry_data()->mutable_marry_base();
    base->set_marry_type(connection == 1 ? pb::E_MARRY_HUSBAND : pb::E_MARRY_WIFE);
    base->set_partner_id(partner.roleId);
    base->set_partner_name(partner.name);
    base->set_marry_time(marryTime);
    return {{pb::ID_S2C_MARRY_INFO_NOTIFY, notice.SerializeAsString(), connection}};
}

std::string MarryServerScript::MarchBody(int status) const {
    pb::PBMsgS2CMarchDataNotify notice;
    notice.set_begin_time(marchBegin);
    notice.set_exist_time(marchSeconds);
    notice.set_march_status(status);
    // Kinds whose count has dropped to zero are still listed, so the client sees the zero rather
    // than a missing entry.
    for (const auto& [kind, count] : candies) {
        pb::PBCandyData* candy = notice.mutable_march_data()->add_candy_list();
        candy->set_xitang_type(static_cast<pb::EXiTangTYPE>(kind));
        candy->set_count(count);
    }
    return notice.SerializeAsString();
}

// Holds lock_ for the whole call. Record and MarchBody run inside it and must not take the lock
// themselves, because std::mutex is not recursive.
std::vector<Out> MarryServerScript::Answer(const FakeGameServer::ReceivedFrame& request) {
    std::lock_guard<std::mutex> guard(lock_);
    const int who = request.connection == 2 ? 1 : 0;
    switch (request.id) {
        case pb::ID_C2S_MARRY_REQUEST:
        case pb::ID_C2S_BREAK_MARRY_REQUEST: {
            // A new proposal or divorce request wipes earlier answers. Both procedures share
            // agreed_, so without this an agreement to marry could count towards the next round.
            agreed_ = {};
            const bool marry = request.id == pb::ID_C2S_MARRY_REQUEST;
            pb::PBMsgS2CMarryNotify notice;
            notice.set_husband_role_id(players[0].roleId);
            notice.set_wife_role_id(players[1].roleId);
            return {{marry ? pb::ID_S2C_MARRY_NOTIFY : pb::ID_S2C_BREAK_MARRY_NOTIFY, notice.SerializeAsString(),
                     FakeGameServer::ToEveryone}};
        }
        case pb::ID_C2S_MARRY_AFFIRM_REQUEST:
        case pb::ID_C2S_BREAK_MARRY_AFFIRM_REQUEST: {
            const bool marry = request.id == pb::ID_C2S_MARRY_AFFIRM_REQUEST;
            pb::PBMsgC2SMarryAffirmRequest answer;
            answer.ParseFromString(request.body);
            pb::PBMsgS2CMarryAffirmNotify notice;
            notice.set_role_id(players[who].roleId);
            notice.set_affirm(answer.affirm());
            std::vector<Out> out{
                ToBoth(marry ? pb::ID_S2C_MARRY_AFFIRM_NOTIFY : pb::ID_S2C_BREAK_MARRY_AFFIRM_NOTIFY, notice)};
            // A refusal clears both flags, not just the sender's. If connection 1 agrees, agreed_
            // is {true, false}; if connection 2 then refuses, it is {false, false}, and a later
            // yes from connection 2 gives {false, true}, which still waits for connection 1.
            agreed_[who] = answer.affirm() == pb::Marry_Agree;
            if (answer.affirm() != pb::Marry_Agree) agreed_ = {};
            // Divorce answers stop at the notice; marriage records follow only for a marriage.
            // They are queued behind the affirm notice, so the client hears the last answer before
            // its record.
            if (marry && agreed_[0] && agreed_[1]) {
                for (int connection : {1, 2})
                    for (Out& frame : Record(connection)) out.push_back(std::move(frame));
            }
            return out;
        }
        case pb::ID_C2S_FORCE_BREAK_MARRY_REQUEST: {
            pb::PBMsgS2CForceBreakMarryResponse response;
            response.set_ret_code(forceBreakCode);
            return {{pb::ID_S2C_FORCE_BREAK_MARRY_RESPONSE, response.SerializeAsString()}};
        }
        case pb::ID_C2S_GET_POINT_GIFT_REQUEST: {
            pb::PBMsgC2SGetPointGiftRequest claim;
            claim.ParseFromString(request.body);
            pb::PBMsgS2CGetPointGiftResponse response;
            response.set_ret_code(pointGiftCode);
            response.set_index(claim.index());
            return {{pb::ID_S2C_GET_POINT_GIFT_RESPONSE, response.SerializeAsString()}};
        }
        case pb::ID_C2S_GET_FREE_GIFT_REQUEST: {
            pb::PBMsgS2CFreeGiftResponse response;
            response.set_ret_code(freeGiftCode);
            // The time is left unset on failure, so a client reading it then gets the protobuf
            // default of 0.
            if (freeGiftCode == 0) response.set_last_free_time(freeGiftTime);
            return {{pb::ID_S2C_GET_FREE_GIFT_RESPONSE, response.SerializeAsString()}};
        }
        case pb::ID_C2S_MARCH_REQUEST:
            return {{pb::ID_S2C_MARCH_DATA_NOTIFY, MarchBody(1), FakeGameServer::ToEveryone}};
        case pb::ID_C2S_MARCH_CANDY_REQUEST: {
            pb::PBMsgC2SMarchCandyRequest handOut;
            handOut.ParseFromString(request.body);
            // The stock drops by the requested count, and only when it suffices. With 3 pieces, a
            // request for 2 leaves 1, and a second request for 2 changes nothing, though the reply
            // and the notice go out the same way.
            for (auto& [kind, count] : candies)
                if (kind == handOut.xitang_type() && count >= handOut.count()) count -= handOut.count();
            pb::PBMsgS2CMarchCandyResponse response;
            response.set_xitang_type(handOut.xitang_type());
            response.set_count(handOut.count());
            // MarchBody runs after the loop above, so the notice to both players already shows the
            // reduced stock.
            return {{pb::ID_S2C_MARCH_CANDY_RESPONSE, response.SerializeAsString()},
                    {pb::ID_S2C_MARCH_DATA_NOTIFY, MarchBody(1), FakeGameServer::ToEveryone}};
        }
        // Echoes kind and count along with the configured code. The purchase does not add to
        // candies, so a later march notice shows the same stock as before.
        case pb::ID_C2S_MARCH_BUY_CANDY_REQUEST: {
            pb::PBMsgC2SMarchBuyCandyRequest buy;
            buy.ParseFromString(request.body);
            pb::PBMsgS2CMarchBuyCandyResponse response;
            response.set_ret_code(buyCandyCode);
            response.set_xitang_type(buy.xitang_type());
            response.set_count(buy.count());
            return {{pb::ID_S2C_MARCH_BUY_CANDY_RESPONSE, response.SerializeAsString()}};
        }
        default:
            return {};
    }
}

}  // namespace zt::testing
