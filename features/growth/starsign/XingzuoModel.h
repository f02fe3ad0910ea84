#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt {

class ConfXingzuoConflict;

// The star signs' names, date texts and attribute sprites, and how the
// player's sign gets on with another's, from the conflict configuration.
// Entry k of the configuration belongs to star sign k + 1.
class XingzuoModel {
public:
    static constexpr const char* ConfigName = "ConfXingzuoConflict";
    static constexpr int SignCount = 12;

    // Null until the configuration has the entity.
    static const ConfXingzuoConflict* confXingzuoConflict();
    // One {name, time, shuxing} triple per configured sign (at most twelve),
    // built at the first read that finds the configuration.
    static std::vector<std::vector<std::string>>& get_listShuxing();
    static std::vector<std::vector<std::string>>& listShuxing() { return get_listShuxing(); }
    // The player's sign's value toward otherStarSign; 0 without the player's
    // record, and for either sign outside the table or a row too short to
    // reach it, since both signs come from the server.
    static std::int32_t getConflict(std::int32_t otherStarSign);
};

}  // namespace zt
