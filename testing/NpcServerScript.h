#pragma once

#include <mutex>
#include <tuple>

#include "protocol/messages/scene_entity.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The NPC side of a loopback game server: the demo's trader (sheet 2101, one
// shop function) and herb patch (sheet 2102, a gather point) come into view
// with the scene's other entities (516), and module 11 answers gathering:
//   2817 begin: the first time 2818 with code 0, then 2819 and 2820 (a good
//   end) for the gatherer; every later time 2818 with code 1, as a repeat
//   without items is refused.
// The gatherer is the entity id `SetGatherer` names (the player's role id).
class NpcServerScript {
public:
    static constexpr int DemoTrader = 2101, DemoTraderEntity = 5101;
    static constexpr int DemoHerbs = 2102, DemoHerbsEntity = 5102;
    static constexpr int DemoTraderShopFunction = 1;
    static constexpr int RefusedCode = 1;

    // Adds the trader and the herb patch to a vision message.
    static void AddToVision(pb::PBMsgS2CEntityInVision& vision);
    void SetGatherer(int entityId);
    void Install(FakeGameServer& server);

private:
    std::mutex lock_;
    int gatherer_ = 0;
    int begins_ = 0;
};

}  // namespace zt::testing
