#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigCaches.h"
#include "config/ConfigStream.h"
#include "config/GroupMetaInfo.h"
#include "config/RecordBases.h"
#include "config/XmlTextReader.h"
#include "core/SingletonBase.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

enum class GameConfigType : std::int32_t { Xml = 0, Sheet = 1 };

// One registered group: its kind and its name. The stream belongs to the
// database the group was indexed into and is looked up there each time, so a
// database reset leaves nothing dangling here.
class GameConfigTypeStreamData {
public:
    GameConfigTypeStreamData(GameConfigType type, std::string groupName)
        : type_(type), groupName_(std::move(groupName)) {}
    GameConfigType GetGameConfigType() const { return type_; }
    // The stream the database holds for the group; null once it holds none.
    ConfigStream* GetFileStream() const;

private:
    GameConfigType type_;
    std::string groupName_;
};

// Opens several group containers by name, objects and sheets alike, keeps
// them registered until told otherwise and offers the getters of both
// managers over caches of its own.
class GameConfigManager : public SingletonBase<GameConfigManager> {
public:
    GameConfigManager();

    static std::string GetConfPath();
    static std::string GetConfigPath(const std::string& name);

    // Opens and indexes every group of both name lists, found through the
    // resource layer's load paths. A file without a load path or that does
    // not open throws; groups registered before stay.
    void RegisterToDatabase();
    void UnRegisterFromDatabaseByGroupName(const std::string& name);
    void UnRegisterFromDatabase();

    const std::map<std::string, GameConfigTypeStreamData>& registeredGroups() const { return registered_; }
    std::vector<std::string>& xmlGroupNames() { return xmlGroupNames_; }
    std::vector<std::string>& sheetGroupNames() { return sheetGroupNames_; }

    template <class T>
    const T* GetEntityXmlByName(const std::string& name) {
        return static_cast<const T*>(GetEntityXml(name, T::StaticClass()));
    }
    // As the sheet manager's getters; a failure while the rows of an id are
    // read goes to the caller.
    template <class T>
    const T* GetEntitySheetById(std::int32_t id) {
        return static_cast<const T*>(GetSheetRow(id, T::StaticClass()));
    }
    template <class T>
    const T* GetEntitySheetById(std::int32_t id, const std::string& sheetName) {
        return static_cast<const T*>(GetSheetRow(id, sheetName, T::StaticClass()));
    }
    template <class T>
    const T* GetEntitySheetById(const std::string& key) {
        return static_cast<const T*>(GetSheetRow(key, T::StaticClass()));
    }

    // Reads an XML text as a T: by the class's own XML form
    // (T::ReadXml(const pugi::xml_node&)) or, for a configuration record, by
    // its record schema. An empty or malformed text throws.
    template <class T>
    std::unique_ptr<T> GetXmlByStringText(const std::string& text);
    // Nothing for no bytes; otherwise the bytes as UTF-8 text.
    template <class T>
    std::unique_ptr<T> GetXmlByArrayByte(const std::vector<std::uint8_t>* bytes) {
        if (!bytes) return nullptr;
        return GetXmlByStringText<T>(std::string(bytes->begin(), bytes->end()));
    }
    // A text asset built into the program; nothing when there is none.
    template <class T>
    std::unique_ptr<T> GetResXmlByPath(const std::string& path) {
        auto text = LoadResourceText(path);
        if (!text) return nullptr;
        return GetXmlByStringText<T>(*text);
    }
    template <class T>
    std::unique_ptr<T> GetStreamingAssetsXmlByPath(const std::string&) {
        return nullptr;
    }

    const PBEntityXml* GetEntityXml(const std::string& name, const RecordClass& type);
    const PBIEntitySheet* GetSheetRow(std::int32_t id, const RecordClass& type);
    const PBIEntitySheet* GetSheetRow(std::int32_t id, const std::string& sheetName, const RecordClass& type);
    const PBSEntitySheet* GetSheetRow(const std::string& key, const RecordClass& type);

    // The record of the root element of an XML text, read by the schema of `type`.
    static std::unique_ptr<ConfRecord> ReadRecordXml(const std::string& text, const RecordClass& type);

private:
    static std::optional<std::string> LoadResourceText(const std::string& path);
    std::string LoadPath(const std::string& name) const;

    bool usePersistentPath_ = false;
    std::vector<std::string> xmlGroupNames_;
    std::vector<std::string> sheetGroupNames_;
    std::map<std::string, GameConfigTypeStreamData> registered_;
    ConfigObjectCache objects_;
    ConfigRowCache rows_;
};

template <class T>
std::unique_ptr<T> GameConfigManager::GetXmlByStringText(const std::string& text) {
    if constexpr (requires(T& record, const pugi::xml_node& node) { { record.ReadXml(node) } -> std::convertible_to<bool>; }) {
        pugi::xml_document document;
        if (!XmlTextReader::Parse(text, document)) throw runtime::FormatException("The XML text is empty or not well formed");
        auto record = std::make_unique<T>();
        if (!record->ReadXml(document.document_element())) return nullptr;
        return record;
    } else if constexpr (std::derived_from<T, ConfRecord>) {
        return RecordCast<T>(ReadRecordXml(text, T::StaticClass()));
    } else {
        return nullptr;
    }
}

}  // namespace zt
