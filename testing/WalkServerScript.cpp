#include "testing/WalkServerScript.h"

#include <cstdio>

#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/records/entity.pb.h"

namespace zt::testing {

void WalkServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(pb::ID_CORE_ENTITY_MOVE_REQUEST, [](const FakeGameServer::ReceivedFrame& request) {
        pb::PBMSGC2SMoveRequest report;
        if (report.ParseFromString(request.body)) {
            // One call per line: the I/O thread prints while the main thread may too.
            std::printf("loopback server: 513 move report of entity %d at (%.1f, %.1f), angle %.0f, speed %.2f\n",
                        report.entity_id(), static_cast<double>(report.position().x()),
                        static_cast<double>(report.position().z()), static_cast<double>(report.angle()),
                        static_cast<double>(report.speed()));
            std::fflush(stdout);
        }
        return std::vector<FakeGameServer::OutFrame>{};
    });
}

FakeGameServer::OutFrame WalkServerScript::SpeedUpdate(int userEntityId) {
    pb::PBS2CMsgEntityPropertyUpdate update;
    update.set_entity_id(userEntityId);
    pb::PBEntityPropInfo* walk = update.add_property();
    walk->set_type(pb::PROPERTY_WALK_SPEED);
    walk->set_state(DemoWalkSpeed);
    pb::PBEntityPropInfo* run = update.add_property();
    run->set_type(pb::PROPERTY_RUN_SPEED);
    run->set_state(DemoRunSpeed);
    return {pb::ID_SCEEN_ENTITY_UPDATE_PROPERTY, update.SerializeAsString()};
}

}  // namespace zt::testing
