#pragma once

#include "protocol/messages/scene_entity.pb.h"

namespace zt::testing {

// The head-info side of a loopback game server: besides the scene's players
// and NPCs, a pet of the first player in view comes into view (516), so each
// kind of character shows its head info.
class HeadInfoServerScript {
public:
    static constexpr int DemoPetEntity = 6101;
    static constexpr int DemoPetOwner = 6001;  // the first of the scene's players
    static constexpr int DemoPetSkin = 2001;   // a villager's sheet row, whose body exists
    static constexpr const char* DemoPetName = "Bramble";

    // Adds the pet to a vision message.
    static void AddToVision(pb::PBMsgS2CEntityInVision& vision);
};

}  // namespace zt::testing
