#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "protocol/messages/mount.pb.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The mount and pet side of a loopback game server, with the demo's one
// mount (101, unlocked and activated) and one pet (entity 70001).
//   after entering: 1547 the mount list, 1545 the activated mount, 3924 the pet;
//   1538 ride: 1539 (no cool-down), then 525 with the mount for the rider;
//   1541 rest: 1542, then 525 with mount 0;
//   3841 fight: 3842 with code 0, then 516 bringing the pet into view
//     beside where the player entered, owned by the rider;
//   3853 put a skin on: 3854 with that skin and the pet's name; 3865 unlock a
//   skin: 3866 with it.
// The rider is the entity id `SetRider` names (the player's role id).
class CompanionServerScript {
public:
    static constexpr int DemoMount = 101, DemoPetEntity = 70001, DemoPetTemplate = 7;
    static constexpr const char* DemoPetName = "Ember";

    static pb::PBMsgS2CMountInfoResponse MountList();
    static pb::PBMsgS2CPetNotify PetNotice();
    static pb::PBMsgS2CEntityInVision PetInView(int ownerRoleId);
    void SetRider(int entityId);
    // The frames the server sends after the player entered.
    std::vector<FakeGameServer::OutFrame> EnterFrames() const;
    void Install(FakeGameServer& server);

private:
    mutable std::mutex lock_;
    int rider_ = 0;
};

}  // namespace zt::testing
