#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/messages/camp.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

class ItemFixtureBuilder;

// The camp configuration object "CampConfig" (`PBCampConfig`): the change
// rules, the camps in display order, the military ranks and the stronghold
// battle's client settings; each part is written only when given.
//   CampConfigBuilder conf;
//   conf.ChangeRules({.levelLimit = 40, .consume = "1,2001,50"}).Camp({.id = 1, .name = "Dawn"});
//   conf.AddTo(items);  // then items.Install()
struct CampChangeSpec {
    std::int32_t levelLimit = 0;
    std::int32_t cooldown = 0;
    std::string consume{};
};
struct CampSpec {
    std::int32_t id = 0;
    std::string name{};
    std::string icon{};
    std::string texture{};
    std::string headIcon{};
};
struct MilitaryRankSpec {
    std::int32_t level = 0;
    std::int32_t num = 0;
    std::string camp1Title{};
    std::string camp2Title{};
};
struct StrongholdSpec {
    std::int32_t inGuildCode = 0;
    std::int32_t noGuildCode = 0;
    std::vector<std::int32_t> timeTips{};
    std::int32_t ruleId = 0;
    float assistsShowInterval = 0.0f;
    float assistsShowTime = 0.0f;
    std::int32_t exitSceneId = 0;
};
class CampConfigBuilder {
public:
    CampConfigBuilder& ChangeRules(CampChangeSpec rules);
    CampConfigBuilder& Camp(CampSpec camp);
    CampConfigBuilder& Rank(MilitaryRankSpec rank);
    CampConfigBuilder& Stronghold(StrongholdSpec settings);
    void AddTo(ItemFixtureBuilder& items) const;

    // Two camps "Dawn" (1) and "Dusk" (2) with their pictures and badges; a
    // change from level 40 costing 50 of item 2001; ranks 1..3 at 0, 100
    // and 300 merit titled per camp.
    static CampConfigBuilder Demo();

private:
    bool hasRules_ = false;
    CampChangeSpec rules_{};
    std::vector<CampSpec> camps_;
    std::vector<MilitaryRankSpec> ranks_;
    bool hasStronghold_ = false;
    StrongholdSpec stronghold_{};
};

// The camp side of a loopback game server (module 27):
//   6913: 6914 with `joinCode`;
//   6915: 6916 with `changeCode`, `changeCd` and the camp asked for;
//   6917: 6918 as `info`.
class CampServerScript {
public:
    void SetInfo(pb::PBMsgS2CCampInfoResponse answer);
    void SetJoinCode(std::int32_t code);
    void SetChange(std::int32_t code, std::int32_t cooldown);

    void Install(FakeGameServer& server);

private:
    std::mutex lock_;
    pb::PBMsgS2CCampInfoResponse info_;
    std::int32_t joinCode_ = 0;
    std::int32_t changeCode_ = 0;
    std::int32_t changeCd_ = 0;
};

}  // namespace zt::testing
