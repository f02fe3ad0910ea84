#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/records/fashion.pb.h"

namespace zt {

class ConfFashion;

// One fashion piece of the catalogue, owned or not: its id, the server's
// record of it when the player holds it, and its pictures.
class FashionInfo {
public:
    explicit FashionInfo(std::int32_t fashionId = 0) : fashionId(fashionId) {}
    const ConfFashion* get_ConfFashion() const;
    std::int32_t get_Id() const { return fashionId; }
    bool IsUnlock() const { return pbFashion.has_value(); }
    // The row's position; 0 without a base part.
    std::int32_t get_FashionPos() const;
    // The piece every character is born wearing in its position.
    bool IsBornDefault() const;
    // The row's icon; the position's icon when the row names none or for
    // the born default.
    std::string GetFashionIcon() const;
    // The quality frame and background of the row's colour; empty without a
    // base part, for the born default or for a colour beyond the item classes.
    std::string GetQualityClass() const;
    std::string GetQualityBg() const;

    std::int32_t fashionId;
    std::optional<pb::PBFashion> pbFashion;
};

}  // namespace zt
