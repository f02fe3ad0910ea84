#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/star_sign.pb.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

// One configured star of a tianming branch.
struct TianMingStarSpec {
    std::int32_t id = 0;
    std::string activate{};
    std::string inactivate{};
    std::string rent{};
    std::int32_t skillId = 0;
    std::string pre{};
    std::string latter{};
    // (property type, value) bonuses.
    std::vector<std::pair<std::int32_t, std::int32_t>> properties{};
};

struct TianMingBranchSpec {
    std::int32_t type = 0;
    std::string sprite{};
    std::vector<TianMingStarSpec> stars{};
};

// Adds the tianming configuration object with these branches to the items.
void AddTianMingConfig(ItemFixtureBuilder& items, const std::vector<TianMingBranchSpec>& branches);

// One star's state as the server reports it.
struct TianMingStateSpec {
    std::int32_t id = 0;
    std::int32_t state = 1;
    std::int32_t rentEnd = 0;
};

pb::PBTianmingStar MakeTianMingStar(const TianMingStateSpec& spec);
pb::PBTianmingAttr MakeTianMingAttr(std::int32_t power, const std::vector<std::pair<std::int32_t, std::int32_t>>& attrs = {});
// The 5121 body: per branch type, the stars it names.
std::string TianMingInitBody(const std::vector<std::pair<std::int32_t, std::vector<TianMingStateSpec>>>& branches,
                             std::int32_t power);

}  // namespace zt::testing
