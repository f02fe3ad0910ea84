#pragma once

#include <string>
#include <unordered_map>

namespace zt {

// The camps of the camp battles. For now it names the camps it was told
// about; an unknown camp has the empty name.
class CampMgr {
public:
    static std::unordered_map<int, std::string>& campNames() {
        static std::unordered_map<int, std::string> names;
        return names;
    }
    static std::string GetCampNameByID(int campId) {
        const auto found = campNames().find(campId);
        return found == campNames().end() ? std::string() : found->second;
    }
};

}  // namespace zt
