#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/records/equipment.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The equipment promotion side of a loopback game server (module 4): holds
// the worn equipment as the server would, sent with the bag's first message,
// and answers the strengthen requests.
//   1102 strengthen: 1103 with the slot's next level and its roll, then 1091
//     with the slot strengthened one level (the roll appended).
//   1104 re-strengthen: 1105 with the level and a new roll; the server's
//     copy takes the roll at that level.
// Rolls run through `rolls` in turn (the last one repeats).
//   EquipPromoteServerScript equip;
//   equip.SetStorage(EquipPromoteServerScript::DemoStorage());
//   equip.Install(server);
class EquipPromoteServerScript {
public:
    // The demo's worn equipment: a sword in slot 1 strengthened to 2, a dress
    // in slot 3 not strengthened yet, a ring in slot 10, slot data for all
    // ten slots, and the power of suit `DemoSuitId`.
    static constexpr int DemoSword = 1101, DemoDress = 1102, DemoRing = 1103;
    static constexpr int DemoSuitId = 1, DemoSuitPower = 320;
    // The worn sword's power, below the bag's sword.
    static constexpr int DemoSwordPower = 100;
    struct DemoTemplate {
        int id, slot, itemClass, level;
        const char* name;
    };
    static const std::vector<DemoTemplate>& DemoTemplates();
    static pb::PBEquipStorage DemoStorage();

    void SetStorage(pb::PBEquipStorage storage);
    void SetRolls(std::vector<std::int32_t> rolls);
    bool HasStorage() const;
    pb::PBEquipStorage Storage() const;
    void Install(FakeGameServer& server);

private:
    using Out = std::vector<FakeGameServer::OutFrame>;
    Out OnStrengthen(const std::string& body);
    Out OnReStrengthen(const std::string& body);
    pb::PBEquipSlot* FindSlot(int slotId);
    std::int32_t NextRoll();

    mutable std::mutex lock_;
    bool hasStorage_ = false;
    pb::PBEquipStorage storage_;
    std::vector<std::int32_t> rolls_{150};
    std::size_t nextRoll_ = 0;
};

}  // namespace zt::testing
