#pragma once

#include "testing/FakeGameServer.h"

namespace zt::testing {

// The walking side of a loopback game server: every move report (513) it
// receives is printed on its standard output (entity, position, facing,
// speed), so the demo shows what the player's walks told the server. It
// answers nothing. After entering, the player's walk and run speeds (3 and
// 5 units a second) come as a property update (529) of the player's entity.
class WalkServerScript {
public:
    static constexpr int DemoWalkSpeed = 3000, DemoRunSpeed = 5000;

    static void Install(FakeGameServer& server);
    static FakeGameServer::OutFrame SpeedUpdate(int userEntityId);
};

}  // namespace zt::testing
