#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/messages/scene_world.pb.h"

namespace zt::testing {

class ItemFixtureBuilder;

struct ExpAddRowSpec {
    std::int32_t index = 0;
    std::string des{};
    std::string des1{};
    std::int32_t weight = 0;
};

// The settlement configuration: the experience-bonus rows and the
// countdowns of the client settings.
//   SettleConfigBuilder conf;
//   conf.ExpAdd({.index = 1, .des = "team x{0}", .weight = 2}).Countdowns(15, 10);
//   conf.AddTo(items);  // then items.Install()
class SettleConfigBuilder {
public:
    SettleConfigBuilder& ExpAdd(ExpAddRowSpec row) {
        rows_.push_back(std::move(row));
        return *this;
    }
    SettleConfigBuilder& Countdowns(std::int32_t win, std::int32_t lose) {
        countdowns_ = std::pair{win, lose};
        return *this;
    }
    void AddTo(ItemFixtureBuilder& items) const;

private:
    std::vector<ExpAddRowSpec> rows_;
    std::optional<std::pair<std::int32_t, std::int32_t>> countdowns_;
};

// One member's statistics: role, experience and (template, count) drops.
pb::PBDungeonStatics Statics(std::int32_t roleId, std::int32_t exp,
                             const std::vector<std::pair<std::int32_t, std::int32_t>>& items = {});
pb::PBAddition Addition(std::int32_t type, std::int32_t value);

}  // namespace zt::testing
