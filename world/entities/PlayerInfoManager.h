#pragma once

#include <string>

namespace zt {

// What the player templates answer about icons. So far the star-sign icon,
// which needs no template: a fixed prefix and the sign's number.
class PlayerInfoManager {
public:
    static constexpr const char* ConstellationIconPrefix = "constellation_";
    static std::string GetConstellationIcon(int starSign) { return ConstellationIconPrefix + std::to_string(starSign); }
};

}  // namespace zt
