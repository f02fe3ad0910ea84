#pragma once

#include <chrono>
#include <vector>

#include "testing/FakeGameServer.h"

namespace zt::testing {

// The life of one scene character on a loopback game server: it dies (563
// with state 1) and, once it lies dead, it is revived (545, then 563 with
// state 0), so the client's live states run dying, dead, rebirth and alive.
class StatesServerScript {
public:
    using Out = std::vector<FakeGameServer::OutFrame>;

    static constexpr int DemoDyingCharacter = 6003;  // the third of the scene's players
    // The client's dying lasts ten seconds before the character lies dead.
    static constexpr std::chrono::milliseconds DeadAfter{11000};

    static Out DeathFrames();
    static Out RebirthFrames();
};

}  // namespace zt::testing
