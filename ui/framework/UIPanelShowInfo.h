#pragma once

#include <cstdint>
#include <string>

namespace zt {

// What the older panel manager remembers of one panel name: its configured
// layer and which panels it follows. Shown again when `excludedBy` is
// hidden; hidden again when `associatedBy` is hidden.
struct UIPanelShowInfo {
    std::string name;
    std::int32_t layer = -1;
    std::string excludedBy;
    std::string associatedBy;
};

}  // namespace zt
