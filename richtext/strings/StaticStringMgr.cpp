/*
 * Answers static texts by group and key, and language texts by key alone. GetStaticString gets its
 * group from FindGroup, which ties it to the configuration entity and calls Rebuild when the index
 * is out of date. AddStaticString only stores the text and clears the built flag, leaving the
 * indexing to the next look-up. Language texts bypass the groups and come straight from the sheet.
 */
#include "richtext/strings/StaticStringMgr.h"

#include <array>

#include "config/PBLang.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "config/ConfStaticString.h"

namespace zt {

const std::string& EStaticStringTypeName(int32_t type) {
    // The type is used as the index, so the order here must follow the enum values.
    static const std::array<std::string, EStaticStringTypeCount> names{
        "Common", "Growth", "Bag",    "Activity", "EquipSlot", "Reserved", "Chat",     "Shop", "Equip",
        "Item",   "PvP",    "Team",   "Util",     "Fashion",   "Social",   "EquipStar", "Role", "Fight",
        "Guild",  "Misc",   "Mount",  "StarSign", "Mall",      "Marry",    "Store",    "MountEquip"};
    static const std::string none;
    return type >= 0 && type < EStaticStringTypeCount ? names[static_cast<std::size_t>(type)] : none;
}

const char* EStaticStringKeyName(EStaticStringKey key) {
    switch (key) {
        case EStaticStringKey::Cancel: return "Cancel";
        case EStaticStringKey::Confirm: return "Confirm";
    }
    return "";
}

std::string StaticStringMgr::GetStaticString(EStaticStringType type, std::string_view key) {
    return GetStaticString(static_cast<int32_t>(type), key);
}

StaticStringMgr::Group* StaticStringMgr::FindGroup(int32_t type) {
    const std::string& name = EStaticStringTypeName(type);
    const ConfStaticString* entity = nullptr;
    if (!name.empty()) {
        auto* objects = XmlConfigManager::GetInstance();
        // The entity is asked for on every look-up, and stays null until the configuration is
        // open.
        if (objects->isOpen()) entity = objects->GetEntityXmlByName<ConfStaticString>(name);
    }
    auto it = groups_.find(type);
    if (it == groups_.end()) {
        // Nothing is stored for a type with neither entity nor added texts, so failed look-ups
        // don't grow the map.
        if (!entity) return nullptr;
        it = groups_.emplace(type, Group{}).first;
    }
    Group& group = it->second;
    // Handed-out entities live for the run; a group first seen before the
    // configuration opened is indexed again once its entity appears.
    if (!group.built || group.entity != entity) {
        group.entity = entity;
        Rebuild(group);
    }
    // The pointer holds until the group is erased, as an unordered_map doesn't move its elements
    // when it grows.
    return &group;
}

void StaticStringMgr::Rebuild(Group& group) {
    group.index.clear();
    group.hasList = false;
    if (group.entity && group.entity->static_str_list().empty() == false) {
        group.hasList = true;
        group.index.reserve(group.entity->static_str_list().size());
        // try_emplace keeps the value already present. Indexing the configured entries before the
        // added ones is therefore what gives them precedence, and the first of two equal keys
        // wins.
        for (const auto& entry : group.entity->static_str_list()) group.index.try_emplace(entry.key(), entry.value());
    }
    for (const auto& [key, value] : group.added) {
        // Added texts alone also count as a list, so an unknown key then returns itself instead of
        // an empty string.
        group.hasList = true;
        group.index.try_emplace(key, value);
    }
    group.built = true;
}

std::string StaticStringMgr::GetStaticString(int32_t type, std::string_view key) {
    if (key.empty()) return {};
    Group* group = FindGroup(type);
    if (!group || !group->hasList) return {};
    const auto found = group->index.find(key);
    return found == group->index.end() ? std::string(key) : found->second;
}

std::string StaticStringMgr::ScanStaticString(const ConfStaticString* group, std::string_view key) {
    if (key.empty()) return {};
    if (!group || group->static_str_list().empty()) return {};
    for (const auto& entry : group->static_str_list())
        if (entry.key() == key) return entry.value();
    return std::string(key);
}

void StaticStringMgr::AddStaticString(int32_t type, std::string key, std::string value) {
    // This creates the group if needed, even for a number outside the enumeration; such a group
    // answers from its added texts alone.
    Group& group = groups_[type];
    group.added.emplace_back(std::move(key), std::move(value));
    group.built = false;
}

// Added texts are lost with the group, while configured ones are indexed again at the next
// look-up.
void StaticStringMgr::RemoveGroup(int32_t type) { groups_.erase(type); }

std::string StaticStringMgr::GetLangString(std::string_view key) {
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuntime::PBLang>(std::string(key));
    return row ? row->text() : std::string(key);
}

std::string StaticStringMgr::GetLangString(EStaticStringKey key) { return GetLangString(EStaticStringKeyName(key)); }

}  // namespace zt
