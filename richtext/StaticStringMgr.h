#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// Static texts by group and key. Until the configuration records are read,
// groups are filled by whoever has the texts.
class StaticStringMgr : public Singleton<StaticStringMgr> {
public:
    // Empty for an empty key or an unknown group; the key itself when the
    // group has no entry with that key.
    std::string GetStaticString(int32_t type, std::string_view key) const;

    // Appends to the group's list; the first entry of a key wins on look-up.
    void AddStaticString(int32_t type, std::string key, std::string value);
    void RemoveGroup(int32_t type);

private:
    std::unordered_map<int32_t, std::vector<std::pair<std::string, std::string>>> groups_;
};

}  // namespace zt
