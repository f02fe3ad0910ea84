#pragma once

#include "protocol/messages/scene_entity.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The portal side of a loopback game server: the demo's portal (sheet 2401,
// a teleport to the second scene) comes into view with the scene's other
// entities (516), and a teleport request through it (554) is answered by the
// change to the second scene (522), the player standing at (40, 40) there.
class PortalServerScript {
public:
    static constexpr int DemoPortal = 2401, DemoPortalEntity = 5401;
    static constexpr int DemoSecondScene = 1002;
    // Out of the way of the scene's other characters.
    static constexpr float DemoPortalX = 30.0f, DemoPortalZ = 34.0f;

    // Adds the portal to a vision message.
    static void AddToVision(pb::PBMsgS2CEntityInVision& vision);
    static void Install(FakeGameServer& server);
};

}  // namespace zt::testing
