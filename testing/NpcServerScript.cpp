/*
 * Puts two fixed NPC entities into a vision message and answers the client's begin-gather requests
 * on a loopback server. Install registers one callback, which replies from the gatherer id and the
 * request counter. SetGatherer and that callback share both fields under the mutex, since they may
 * run on different threads.
 */
#include "testing/NpcServerScript.h"

#include "protocol/ids/scene.pb.h"
#include "protocol/messages/player_data.pb.h"

namespace zt::testing {

void NpcServerScript::AddToVision(pb::PBMsgS2CEntityInVision& vision) {
    for (auto [id, sheet, x] : {std::tuple{DemoTraderEntity, DemoTrader, 46.0f}, std::tuple{DemoHerbsEntity, DemoHerbs, 50.0f}}) {
        pb::PBEntity* npc = vision.add_entity();
        npc->set_entity_id(id);
        npc->set_entity_type(2);
        npc->set_template_id(static_cast<std::uint32_t>(sheet));
        npc->mutable_position()->set_x(x);
        npc->mutable_position()->set_z(46);
    }
}

void NpcServerScript::SetGatherer(int entityId) {
    std::lock_guard guard(lock_);
    gatherer_ = entityId;
}

void NpcServerScript::Install(FakeGameServer& server) {
    // The callback keeps `this`, so the script has to outlive the server's use of it.
    server.AnswerRequest(pb::ID_GATHER_C2S_BGEIN_GATHER_REQUEST, [this](const FakeGameServer::ReceivedFrame& request) {
        pb::PBMsgC2SBeginGatherRequest asked;
        asked.ParseFromString(request.body);
        std::lock_guard guard(lock_);
        pb::PBMsgS2CBeginGatherResponse answer;
        answer.set_entity_id(asked.entity_id());
        // The counter covers the whole script and not one entity: after a begin on the herbs, a
        // begin on any other entity is refused too.
        if (begins_++ > 0) {
            answer.set_ret_code(RefusedCode);
            return std::vector<FakeGameServer::OutFrame>{{pb::ID_GATHER_S2C_BEGIN_GATHER_RESPONSE, answer.SerializeAsString()}};
        }
        pb::PBMsgS2CGatherBeginBroadcast begin;
        // The id is read when the request arrives, so SetGatherer must run before the first begin,
        // or both broadcasts carry 0.
        begin.set_entity_id(gatherer_);
        pb::PBMsgS2CGatherEndBroadcast end;
        end.set_entity_id(gatherer_);
        return std::vector<FakeGameServer::OutFrame>{{pb::ID_GATHER_S2C_BEGIN_GATHER_RESPONSE, answer.SerializeAsString()},
                                                     {pb::ID_GATHER_S2C_GATHER_BEGIN_BROADCAST, begin.SerializeAsString()},
                                                     {pb::ID_GATHER_S2C_GATHER_END_BROADCAST, end.SerializeAsString()}};
    });
}

}  // namespace zt::testing
