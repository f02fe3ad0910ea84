#include "richtext/StaticStringMgr.h"

namespace zt {

std::string StaticStringMgr::GetStaticString(int32_t type, std::string_view key) const {
    if (key.empty()) return {};
    const auto group = groups_.find(type);
    if (group == groups_.end()) return {};
    for (const auto& [entryKey, value] : group->second) {
        if (entryKey == key) return value;
    }
    return std::string(key);
}

void StaticStringMgr::AddStaticString(int32_t type, std::string key, std::string value) {
    groups_[type].emplace_back(std::move(key), std::move(value));
}

void StaticStringMgr::RemoveGroup(int32_t type) { groups_.erase(type); }

}  // namespace zt
