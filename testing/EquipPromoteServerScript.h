#pragma once

#include <cstdint>
#include <mutex>
#include <string>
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
//   1118 inlay: the request's gem id is the gem's bag position, as the game
//     server reads it; the position of the demo bag's ruby puts the ruby into
//     the hole and 1119 carries the slot's gem record; any other position is
//     refused.
//   1106 engrave: 1107 with a pending set (`DemoEngraveRoll`), stronger than
//     the current one; 1108 replace: 1109 with the pending set saved.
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
    // The sword's gem holes (they take the ruby's gem type).
    static constexpr int DemoGemType = 1, DemoGemHoles = 2;
    // The sword's engrave places and the trigram its slot resonates with.
    static constexpr int DemoEngravePlaces = 4, DemoResonateType = 2;
    static pb::PBSlotEngrave DemoEngraveRoll();
    // The demo data set's side of these answers: the ruby's gem row (a sheet
    // of ConfItemGem rows), the gem holes of the sword's slot and the levels
    // that compound ("ConfEquipGem"), and the sword slot's engrave settings
    // ("ConfEquipEngraveData": free rolls, resonance at 3 matching places);
    // holes and engraving are open from level 0.
    static std::string DemoGemRows();
    static std::string DemoGemConfig();
    static std::string DemoEngraveConfig();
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
    Out OnInlayGem(const std::string& body);
    Out OnEngrave(const std::string& body);
    Out OnReplaceEngrave(const std::string& body);
    pb::PBEquipSlot* FindSlot(int slotId);
    std::int32_t NextRoll();

    mutable std::mutex lock_;
    bool hasStorage_ = false;
    pb::PBEquipStorage storage_;
    std::vector<std::int32_t> rolls_{150};
    std::size_t nextRoll_ = 0;
};

}  // namespace zt::testing
