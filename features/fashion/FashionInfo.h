#pragma once

#include <cstdint>
#include <optional>

#include "protocol/records/fashion.pb.h"

namespace zt {

class ConfFashion;

// One fashion piece of the catalogue, owned or not. So far its id and the
// server's record of it when the player holds it.
class FashionInfo {
public:
    explicit FashionInfo(std::int32_t fashionId = 0) : fashionId(fashionId) {}
    const ConfFashion* get_ConfFashion() const;

    std::int32_t fashionId;
    std::optional<pb::PBFashion> pbFashion;
};

}  // namespace zt
