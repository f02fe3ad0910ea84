/*
 * Looks texts up in two independent places: numbered groups filled in memory, and the language
 * sheet, which the static methods read without touching the groups. A key missing from a known
 * group or from the sheet comes back as its own text.
 */
#include "richtext/StaticStringMgr.h"

#include "config/PBLang.h"
#include "config/XmlSheetConfigManager.h"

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

// After this, look-ups in the group give an empty text instead of echoing the key.
void StaticStringMgr::RemoveGroup(int32_t type) { groups_.erase(type); }

std::string StaticStringMgr::GetLangString(std::string_view key) {
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuntime::PBLang>(std::string(key));
    return row ? row->text() : std::string(key);
}

std::string StaticStringMgr::GetLangString(EStaticStringKey key) {
    switch (key) {
        case EStaticStringKey::Cancel: return GetLangString("Cancel");
        case EStaticStringKey::Confirm: return GetLangString("Confirm");
    }
    return {};
}

}  // namespace zt
