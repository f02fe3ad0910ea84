#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// Language-string keys by their member names: the captions of the standard dialogs.
enum class EStaticStringKey : int32_t { Cancel = 0, Confirm = 1 };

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

    // The text of the language sheet's row with that key; the key itself
    // when there is no such row.
    static std::string GetLangString(std::string_view key);
    static std::string GetLangString(EStaticStringKey key);

private:
    std::unordered_map<int32_t, std::vector<std::pair<std::string, std::string>>> groups_;
};

}  // namespace zt
