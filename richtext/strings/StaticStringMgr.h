#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

class ConfStaticString;

// The static-string groups. A group's configuration entity is named after
// its member (EStaticStringTypeName).
enum class EStaticStringType : int32_t {
    Common = 0,
    Growth = 1,
    Bag = 2,
    Activity = 3,
    EquipSlot = 4,
    Reserved = 5,
    Chat = 6,
    Shop = 7,
    Equip = 8,
    Item = 9,
    PvP = 10,
    Team = 11,
    Util = 12,
    Fashion = 13,
    Social = 14,
    EquipStar = 15,
    Role = 16,
    Fight = 17,
    Guild = 18,
    Misc = 19,
    Mount = 20,
    StarSign = 21,
    Mall = 22,
    Marry = 23,
    Store = 24,
    MountEquip = 25,
};
constexpr int32_t EStaticStringTypeCount = 26;
// The member's name; empty outside the enumeration.
const std::string& EStaticStringTypeName(int32_t type);

// Language-string keys by their member names: the captions of the standard dialogs.
enum class EStaticStringKey : int32_t { Cancel = 0, Confirm = 1 };
const char* EStaticStringKeyName(EStaticStringKey key);

// Static texts by group and key, from the groups' configuration entities,
// and language strings from the string-keyed sheet.
class StaticStringMgr : public Singleton<StaticStringMgr> {
public:
    // Empty for an empty key, an unknown group or a group without a list;
    // the key itself when the group has no entry with that key. The first
    // entry of a key wins.
    std::string GetStaticString(EStaticStringType type, std::string_view key);
    std::string GetStaticString(int32_t type, std::string_view key);

    // Texts set at run time (tests, fixtures), appended after the group's
    // configured entries: an earlier entry of the same key still wins.
    void AddStaticString(int32_t type, std::string key, std::string value);
    void RemoveGroup(int32_t type);

    // The text of the language sheet's row with that key; the key itself
    // when there is no such row.
    static std::string GetLangString(std::string_view key);
    static std::string GetLangString(EStaticStringKey key);

    // The look-up as the group's list gives it, entry by entry; the index
    // above answers the same (kept for comparison).
    static std::string ScanStaticString(const ConfStaticString* group, std::string_view key);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    struct Group {
        const ConfStaticString* entity = nullptr;
        bool built = false;
        bool hasList = false;
        std::vector<std::pair<std::string, std::string>> added;
        std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> index;
    };
    Group* FindGroup(int32_t type);
    void Rebuild(Group& group);

    std::unordered_map<int32_t, Group> groups_;
};

}  // namespace zt
