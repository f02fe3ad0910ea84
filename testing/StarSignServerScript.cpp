#include "testing/StarSignServerScript.h"

#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/star_sign.pb.h"
#include "testing/SoulStarFixture.h"
#include "testing/StarSignFixture.h"

namespace zt::testing {

namespace {

SoulStarSpec DemoStar(std::int32_t exp) {
    return {.id = StarSignServerScript::DemoSoulStar, .level = 1, .index = 0, .exp = exp, .power = 40};
}

}  // namespace

void StarSignServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(pb::ID_C2S_STAR_SIGN_COMMENT_VIEW_REQUEST, [](const FakeGameServer::ReceivedFrame&) {
        pb::PBMsgS2CStarSignCommentViewResponse answer;
        std::int32_t id = 1;
        for (const char* text : DemoComments) *answer.add_comments() = MakeStarSignComment(id++, 2, false, text);
        return std::vector<FakeGameServer::OutFrame>{
            {pb::ID_S2C_STAR_SIGN_COMMENT_VIEW_RESPONSE, answer.SerializeAsString()}};
    });
    // Each train adds to what the server last reported, so repeated trains keep climbing.
    server.AnswerRequest(pb::ID_C2S_SOUL_STAR_TRAIN_REQUEST, [exp = DemoSoulStarExp](
                                                                 const FakeGameServer::ReceivedFrame& frame) mutable {
        pb::PBMsgC2SSoulStarTrainRequest request;
        request.ParseFromString(frame.body);
        if (request.star_sign_id() != DemoSoulStar)
            return std::vector<FakeGameServer::OutFrame>{
                {pb::ID_S2C_SOUL_STAR_TRAIN_RESPONSE,
                 SoulStarTrainBody(UnknownStarCode, request.star_sign_id(), {}, DemoPower)}};
        exp += TrainGain;
        return std::vector<FakeGameServer::OutFrame>{
            {pb::ID_S2C_SOUL_STAR_TRAIN_RESPONSE, SoulStarTrainBody(0, DemoSoulStar, DemoStar(exp), DemoPower)}};
    });
}

std::vector<FakeGameServer::OutFrame> StarSignServerScript::EnterFrames() const {
    pb::PBMsgS2CStarSignYunshiNotify fates;
    fates.set_zhanbu_times_left(1);
    fates.set_zhanbu_times_total(3);
    *fates.add_yunshi() = MakeYunshi(1, 60, 1);
    *fates.add_yunshi() = MakeYunshi(2, 30, 2);
    pb::PBMsgS2CLuckyStarSignNotify lucky;
    std::int32_t event = 1;
    for (std::int32_t sign : DemoLuckySigns) {
        pb::PBLuckyStarSign* entry = lucky.add_lucky();
        entry->set_star_sign(sign);
        entry->set_lucky_event(event++);
    }
    lucky.set_comment_times_left(2);
    lucky.set_comment_times_total(3);
    return {{pb::ID_S2C_STAR_SIGN_YUNSHI_NOTIFY, fates.SerializeAsString()},
            {pb::ID_S2C_STAR_SIGN_LUCKY_NOTIFY, lucky.SerializeAsString()},
            {pb::ID_S2C_SOUL_STAR_INIT_NOTIFY, SoulStarInitBody({DemoStar(DemoSoulStarExp)}, DemoPower)}};
}

}  // namespace zt::testing
