#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/records/bag.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// The bag's side of a loopback game server: holds the player's packs and
// silver as the server would and answers the bag requests with what the
// server sends back.
//   1092 expand: 1093, the main pack grows.
//   1094 use: 1095 with the pack and position, then 1090 (reason `UseReason`)
//     taking the units away, then, for templates in `useSilver`, 3073 with the
//     new silver (reason `SilverReason`). A position without the units: 1095
//     with `NotHeldCode` alone.
//   1096/1098 wear and take off: 1097 (the grid leaves the main pack in a
//     1090) and 1099.
//   1100 sell: 1101 with the price (`sellPrice` per unit), 1090 deleting the
//     grids, 3073 with the silver gained.
//   1128 hand in: 1090 taking the units, then 1129.
//   5121 melt: 5122 (`NotHeldCode` when none of the positions holds an
//     item), then 1090 (reason `MeltReason`) deleting the melted grids.
// Templates given follow-up frames (`SetUseFollowUp`) send them after a use.
// `InitBody` is the 1089 the server sends after entering the world.
//   BagServerScript bag;
//   bag.SetPacks({DemoMainPack()});
//   bag.Install(server);
//   server.Send(1089, bag.InitBody());
class BagServerScript {
public:
    static constexpr int UseReason = 2, SellReason = 4, SilverReason = 5, HandInReason = 6, MeltReason = 7;
    static constexpr int NotHeldCode = -50501;

    // The demo's bag: a dozen grids of the templates below, in arrival order
    // (not bag order), with `DemoPotion` at `DemoPotionPosition`.
    static constexpr int DemoPotion = 2001, DemoPotionPosition = 7, DemoPotionCount = 5;
    // The bag's sword, stronger than the worn one.
    static constexpr int DemoSword = 1001, DemoSwordPosition = 8, DemoSwordPower = 150;
    // The bag's ruby, an attack gem of level 1.
    static constexpr int DemoRuby = 5001, DemoRubyPosition = 5;
    static constexpr int DemoPotionSilver = 50;
    static constexpr std::int64_t DemoSilver = 100;
    struct DemoTemplate {
        int id, family, type, itemClass, level;
        const char* name;
    };
    static const std::vector<DemoTemplate>& DemoTemplates();
    static pb::PBItemPack DemoMainPack();

    void SetPacks(std::vector<pb::PBItemPack> packs);
    void SetSilver(std::int64_t silver);
    // Silver a use of one unit brings, and a unit's sale price, by template.
    void SetUseSilver(int tplId, std::int64_t silver);
    void SetSellPrice(int tplId, std::int32_t price);
    // Frames the server sends after each use of the template, behind the
    // answer, the update and the silver (award updates, drops nearby).
    void SetUseFollowUp(int tplId, std::vector<FakeGameServer::OutFrame> frames);

    bool HasBag() const;
    std::string InitBody() const;
    void Install(FakeGameServer& server);

    // What the server holds now.
    pb::PBItemPack Pack(int packType) const;
    std::int64_t Silver() const;

private:
    using Out = std::vector<FakeGameServer::OutFrame>;
    Out OnExpand(const std::string& body);
    Out OnUse(const std::string& body);
    Out OnEquipUp(const std::string& body);
    Out OnEquipDown(const std::string& body);
    Out OnSell(const std::string& body);
    Out OnHandIn(const std::string& body);
    Out OnMelt(const std::string& body);
    // Takes `count` units from the grid; the 1090 entry saying so, or none
    // when the grid has fewer.
    bool TakeUnits(int packType, int pos, int count, pb::PBItemUpdate& entry);
    pb::PBItemPack* FindPack(int packType);
    FakeGameServer::OutFrame SilverChange(std::int64_t gain);

    mutable std::mutex lock_;
    std::vector<pb::PBItemPack> packs_;
    std::int64_t silver_ = 0;
    std::map<int, std::int64_t> useSilver_;
    std::map<int, std::vector<FakeGameServer::OutFrame>> useFollowUp_;
    std::map<int, std::int32_t> sellPrice_;
};

}  // namespace zt::testing
