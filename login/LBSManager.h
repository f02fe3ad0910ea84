#pragma once

#include <string>

#include "core/Singleton.h"

namespace zt {

// The player's location information, as far as chat and friends ask of it:
// read from the player's own main data.
class LBSManager : public Singleton<LBSManager> {
public:
    // The player's main data holds location information.
    bool get_IsLBSInfo() const;
    // The city is not empty and equals the player's own city.
    bool IsSameLocation(const std::string& city) const;
};

}  // namespace zt
