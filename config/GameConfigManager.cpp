/*
 * Opens the named group files, hands their streams to the XML or sheet database and remembers
 * which groups it registered. The databases own the streams; registered_ holds just kind and name,
 * and unregistering takes the stream back and closes it. Lookups go through the manager's own two
 * caches. Separately, ReadRecordXml builds a single record from XML text by way of its wire form.
 */
#include "config/GameConfigManager.h"

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/DevXmlDocument.h"
#include "config/RecordXmlForm.h"
#include "config/SheetDatabase.h"
#include "config/XmlDatabase.h"
#include "core/services/ConfigPaths.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

#include <google/protobuf/descriptor.h>

namespace zt {

// The database keeps ownership. Ask again instead of storing the pointer, since removing the group
// closes the stream.
ConfigStream* GameConfigTypeStreamData::GetFileStream() const {
    GroupMetaInfo* group = type_ == GameConfigType::Xml ? XmlDatabase::get_Instance()->FindGroup(groupName_)
                                                        : SheetDatabase::get_Instance()->FindGroup(groupName_);
    return group ? group->get_UsedStream() : nullptr;
}

// Each list starts with one file name; further names can be added through the accessors before
// RegisterToDatabase is called.
GameConfigManager::GameConfigManager()
    : xmlGroupNames_{BinaryFileConfigManager::FileName}, sheetGroupNames_{BinarySheetConfigManager::FileName} {}

std::string GameConfigManager::GetConfPath() { return engine::Application::persistentDataPath(); }

std::string GameConfigManager::GetConfigPath(const std::string& name) { return GetConfPath() + "/" + name; }

std::string GameConfigManager::LoadPath(const std::string& name) const {
    if (usePersistentPath_) return GetConfigPath(name);
    std::optional<std::string> path = services::ConfigPaths().WWWLoadPath(name);
    if (!path) throw runtime::ArgumentException("GameConfigManager: no load path for \"" + name + "\"");
    return *path;
}

void GameConfigManager::RegisterToDatabase() {
    // Entries are keyed by the group name the database returns, not by the file name, and
    // unregistering expects that group name.
    auto registerAll = [this](const std::vector<std::string>& names, GameConfigType type) {
        for (const std::string& fileName : names) {
            const std::string path = LoadPath(fileName);
            engine::Debug::Log("GameConfigManager: opening " + path);
            std::unique_ptr<ConfigStream> stream = FileConfigStream::Open(path);
            // A group the database already holds is refused there and its stream closed.
            std::optional<std::string> group = type == GameConfigType::Xml
                                                   ? XmlDatabase::get_Instance()->AddToDatabaseFromStream(std::move(stream))
                                                   : SheetDatabase::get_Instance()->AddToDatabaseFromStream(std::move(stream));
            // A refused group is logged and skipped, and the loop goes on, whereas a missing load
            // path throws and ends the whole registration.
            if (!group) {
                engine::Debug::LogError("GameConfigManager: the group of " + path + " (\"" + fileName +
                                        "\") is already registered");
                continue;
            }
            // Accepted: an entry left from before a database reset is replaced.
            registered_.insert_or_assign(*group, GameConfigTypeStreamData(type, *group));
        }
    };
    registerAll(xmlGroupNames_, GameConfigType::Xml);
    registerAll(sheetGroupNames_, GameConfigType::Sheet);
}

void GameConfigManager::UnRegisterFromDatabaseByGroupName(const std::string& name) {
    auto it = registered_.find(name);
    // A name that is not registered is ignored, so unregistering twice does no harm.
    if (it == registered_.end()) return;
    std::unique_ptr<ConfigStream> stream;
    switch (it->second.GetGameConfigType()) {
    case GameConfigType::Sheet: stream = SheetDatabase::get_Instance()->RemoveFromDatabase(name); break;
    case GameConfigType::Xml: stream = XmlDatabase::get_Instance()->RemoveFromDatabase(name); break;
    }
    // Null when the database no longer held the group; the entry is erased even then.
    if (stream) stream->Close();
    registered_.erase(it);
}

void GameConfigManager::UnRegisterFromDatabase() {
    std::vector<std::string> names;
    // The names are copied first because each call below erases from registered_, which would
    // invalidate an iterator walking it.
    for (const auto& [name, data] : registered_) names.push_back(name);
    for (const auto& name : names) UnRegisterFromDatabaseByGroupName(name);
}

const PBEntityXml* GameConfigManager::GetEntityXml(const std::string& name, const RecordClass& type) {
    return objects_.Get(name, type);
}

const PBIEntitySheet* GameConfigManager::GetSheetRow(std::int32_t id, const RecordClass& type) {
    // Static, so the string is built once and not on each lookup.
    static const std::string defaultSheet = BinarySheetConfigManager::DefaultSheet;
    return GetSheetRow(id, defaultSheet, type);
}

const PBIEntitySheet* GameConfigManager::GetSheetRow(std::int32_t id, const std::string& sheetName, const RecordClass& type) {
    return rows_.Get(id, sheetName, type);  // failures reach the caller
}

const PBSEntitySheet* GameConfigManager::GetSheetRow(const std::string& key, const RecordClass& type) {
    // Rows with a text key come from this one sheet, so there is no overload that names another.
    return rows_.Get(key, BinarySheetConfigManager::KeySheet, type);
}

// Encodes the XML into wire bytes and merges those, so the record is filled by the same MergeField
// code as binary data. Bad text, a missing schema, a wrong root element and a failed encoding each
// throw.
std::unique_ptr<ConfRecord> GameConfigManager::ReadRecordXml(const std::string& text, const RecordClass& type) {
    DevXmlDocument document;
    if (!document.Parse(text)) throw runtime::FormatException(document.error());
    const google::protobuf::Descriptor* schema = RecordXmlForm::FindSchema(type.name);
    if (!schema) throw runtime::InvalidOperationException(std::string("No XML form for ") + type.name);
    // Compared with the schema's own name without its package, since name() of a protobuf
    // descriptor is unqualified.
    if (document.root().name != schema->name())
        throw runtime::InvalidOperationException("<" + document.root().name + "> is not the XML form of " + schema->name());
    std::string error;
    auto bytes = RecordXmlForm::EncodeRow(document.root(), type.name, error);
    if (!bytes) throw runtime::FormatException(error);
    // A class without a factory gives null, but after the checks above, so malformed text throws
    // for it too.
    if (!type.create) return nullptr;
    auto record = type.create();
    record->MergeFromBytes(*bytes);
    return record;
}

// Keeps the engine's resource header out of the template code that calls this.
std::optional<std::string> GameConfigManager::LoadResourceText(const std::string& path) {
    return engine::Resources::LoadText(path);
}

}  // namespace zt
