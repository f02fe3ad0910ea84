/*
 * Serves configuration objects and sheet rows of the development layout through two managers that
 * share one pattern. Init resets the matching process-wide database, finds the group in the group
 * settings and registers it, and only then marks the manager open. Look-ups go to the manager's
 * own cache without testing open_, so callers check isOpen themselves. Clear takes the group out
 * again.
 */
#include "config/Xml_FileConfigManager.h"

#include <mutex>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/ConfigPathUtility.h"
#include "config/SheetDatabase.h"
#include "config/XmlDatabase.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// The reset hook is added once per manager type, while the instance itself can be built again:
// after a reset the next call makes a fresh, closed manager that needs Init. Pointers from before
// the reset dangle.
template <class Manager>
Manager* Instance() {
    static std::unique_ptr<Manager> instance;
    static std::once_flag hook;
    std::call_once(hook, [] { engine::StaticState::AddResetHook([] { instance.reset(); }); });
    if (!instance) instance = std::make_unique<Manager>();
    return instance.get();
}

}  // namespace

Xml_FileConfigManager* Xml_FileConfigManager::GetInstance() { return Instance<Xml_FileConfigManager>(); }

void Xml_FileConfigManager::Init() {
    XmlDatabase::get_Instance()->Reset();
    // Cleared before the look-up, so a repeated Init that finds no settings leaves the manager
    // closed instead of open over a reset database.
    open_ = false;
    const std::string group = std::string(ConfigPathUtility::GroupPrefix) + BinaryFileConfigManager::FileName;
    const XmlGroupSettings* settings = ConfigPathUtility::GetXmlGroupSettingsByName(group);
    if (!settings) {
        engine::Debug::LogError("Xml_FileConfigManager: no XML group \"" + group + "\" in the group settings");
        return;
    }
    XmlDatabase::get_Instance()->AddToDatabaseFromDisk(settings);
    // Open means the group settings were found; the result of the registration is not consulted.
    open_ = true;
}

void Xml_FileConfigManager::Clear() {
    // A null stream means there was nothing to remove, so Clear may be called without a successful
    // Init.
    if (auto stream = XmlDatabase::get_Instance()->RemoveFromDatabase(BinaryFileConfigManager::FileName)) stream->Close();
    open_ = false;
}

const PBEntityXml* Xml_FileConfigManager::GetEntityXml(const std::string& name, const RecordClass& type) {
    return cache_.Get(name, type);
}

std::vector<std::string> Xml_FileConfigManager::GetAllXmls() {
    std::vector<std::string> names;
    XmlDatabase::get_Instance()->GetAllXmls(&names);
    return names;
}

Xml_SheetConfigManager* Xml_SheetConfigManager::GetInstance() { return Instance<Xml_SheetConfigManager>(); }

void Xml_SheetConfigManager::Init() {
    SheetDatabase::get_Instance()->Reset();
    open_ = false;
    const std::string group = std::string(ConfigPathUtility::GroupPrefix) + BinarySheetConfigManager::FileName;
    const XmlSheetGroupSettings* settings = ConfigPathUtility::GetXmlSheetGroupSettingsByName(group);
    if (!settings) {
        engine::Debug::LogError("Xml_SheetConfigManager: no sheet group \"" + group + "\" in the group settings");
        return;
    }
    SheetDatabase::get_Instance()->AddToDatabaseFromDisk(settings);
    open_ = true;
}

void Xml_SheetConfigManager::Clear() {
    if (auto stream = SheetDatabase::get_Instance()->RemoveFromDatabase(BinarySheetConfigManager::FileName)) stream->Close();
    open_ = false;
}

const PBIEntitySheet* Xml_SheetConfigManager::GetSheetRow(std::int32_t id, const std::string& sheetName, const RecordClass& type) {
    return rows_.Get(id, sheetName, type);  // failures reach the caller
}

const PBIEntitySheet* Xml_SheetConfigManager::GetSheetRow(std::int32_t id, const RecordClass& type) {
    // Built once, on the first call, so later look-ups by id alone create no new string.
    static const std::string defaultSheet = BinarySheetConfigManager::DefaultSheet;
    return GetSheetRow(id, defaultSheet, type);
}

const PBSEntitySheet* Xml_SheetConfigManager::GetSheetRow(const std::string& key, const RecordClass& type) {
    return rows_.Get(key, BinarySheetConfigManager::KeySheet, type);
}

}  // namespace zt
