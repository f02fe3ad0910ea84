/*
 * Writes the demo portal into a vision message and answers a teleport request that names its
 * entity with one scene change frame, taking scene and position from fixed values.
 */
#include "testing/PortalServerScript.h"

#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"

namespace zt::testing {

void PortalServerScript::AddToVision(pb::PBMsgS2CEntityInVision& vision) {
    pb::PBEntity* portal = vision.add_entity();
    portal->set_entity_id(DemoPortalEntity);
    portal->set_entity_type(2);
    // The template id is the portal's sheet number, 2401, while the entity id is 5401.
    portal->set_template_id(static_cast<std::uint32_t>(DemoPortal));
    portal->mutable_position()->set_x(DemoPortalX);
    portal->mutable_position()->set_z(DemoPortalZ);
}

void PortalServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(pb::ID_SCENE_TELEPORT_REQUEST, [](const FakeGameServer::ReceivedFrame& request) {
        pb::PBMsgC2STeleportRequest asked;
        asked.ParseFromString(request.body);
        std::vector<FakeGameServer::OutFrame> out;
        // Requests carry the entity id, so 5401 is answered; another id, even the sheet number
        // 2401, yields an empty list of frames.
        if (asked.teleport_id() != DemoPortalEntity) return out;
        pb::PBMsgS2CChangeScene change;
        change.set_scene_id(DemoSecondScene);
        change.mutable_position()->set_x(40);
        change.mutable_position()->set_z(40);
        out.push_back({pb::ID_SCEEN_ENTITY_CHANGE_SCENE, change.SerializeAsString()});
        return out;
    });
}

}  // namespace zt::testing
