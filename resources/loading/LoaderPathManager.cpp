/*
 * Keeps a table of path records by loader type and builds loader paths by joining their parts.
 * Beside it are a keyed record store, the choice between a packaged and a local file, and the
 * folders of the project tree. The table and the local path flag live in one State that an engine
 * reset puts back to its defaults, so Init has to run again before lookups find a record. Lookups
 * for an unregistered type give null or no value.
 */
#include "resources/loading/LoaderPathManager.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "resources/loading/ResourceConst.h"

namespace zt {

namespace {

struct State {
    std::map<int, PathRecord> records;
    bool useLocalPath = false;
};

// Created on first use and not freed, so it stays usable while other statics are destroyed. The
// hook calls state() only when a reset happens; calling it inside the initializer would re-enter
// an unfinished static.
State& state() {
    static State* current = [] {
        engine::StaticState::AddResetHook([] { state() = State{}; });
        return new State();
    }();
    return *current;
}

std::string Folder(int kind) { return std::string(ResourceConst::KindFolders[kind]) + "/"; }
const std::string SharedFolder = "shared/";

bool IsFile(const std::string& path) {
    // With an error code the test does not throw: a missing or unreadable path counts as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Meant for an empty table: on a second call Register refuses each type, logs an error for it and
// keeps the first records.
void LoaderPathManager::Init() {
    const std::string suffix(ResourceConst::BundleSuffix);
    Register(0, "", "", "", "", "");
    Register(41, "", "", "", "", "");
    Register(30, "config/", "", "", ".bytes", ".bytes");
    Register(4, Folder(1), "", "", suffix, ".prefab");
    // Pairs of loader type and folder. Type 15 reads from KindFolders[4] plus a slash, while types
    // 17, 23 and 27 share one folder.
    const std::pair<int, std::string> folders[] = {
        {15, Folder(4)}, {21, Folder(8)},  {20, Folder(9)},  {25, Folder(12)}, {24, Folder(13)}, {26, Folder(3)},
        {28, Folder(0)}, {22, Folder(7)},  {17, SharedFolder}, {23, SharedFolder}, {27, SharedFolder}};
    for (const auto& [type, folder] : folders) Register(type, folder, "", "", suffix, "");
}

bool LoaderPathManager::Register(int loaderType, std::string resourcesPath, std::string wwwPrefix,
                                 std::string wwwSuffix, std::string wwwExtension, std::string extension) {
    auto& records = state().records;
    if (records.count(loaderType)) {
        engine::Debug::LogError("LoaderPathManager: loader type registered twice: " + std::to_string(loaderType));
        return false;
    }
    records[loaderType] = PathRecord{loaderType,          std::move(resourcesPath), std::move(wwwPrefix),
                                     std::move(wwwSuffix), std::move(wwwExtension),  std::move(extension)};
    return true;
}

// The pointer refers into the map. It survives later registrations, as map nodes do not move, but
// not a reset, which replaces the whole table.
const PathRecord* LoaderPathManager::getPathRecord(int loaderType) {
    auto it = state().records.find(loaderType);
    return it == state().records.end() ? nullptr : &it->second;
}

const std::map<int, PathRecord>& LoaderPathManager::GetAllPathRecords() { return state().records; }

std::optional<std::string> LoaderPathManager::GetLoaderPath(int loaderType, const std::string& name) {
    const PathRecord* record = getPathRecord(loaderType);
    if (!record) return std::nullopt;
    // The folder already ends in a slash, so type 30 with the name "a" gives "config/a". The
    // extension is not added; GetExtension returns it separately.
    return record->resourcesPath + name;
}

std::optional<std::string> LoaderPathManager::GetResourceLoaderPath(int loaderType, const std::string& name) {
    return GetLoaderPath(loaderType, name);
}

std::optional<std::string> LoaderPathManager::GetWwwLoaderPath(int loaderType, const std::string& name) {
    const PathRecord* record = getPathRecord(loaderType);
    if (!record) return std::nullopt;
    // The resources folder plays no part here. A prefix "p/", extension ".x" and suffix "?1" turn
    // the name "a" into "p/a.x?1".
    return record->wwwPrefix + name + record->wwwExtension + record->wwwSuffix;
}

std::optional<std::string> LoaderPathManager::GetLoaderBasePath(int loaderType) {
    const PathRecord* record = getPathRecord(loaderType);
    if (!record) return std::nullopt;
    return record->resourcesPath;
}

std::optional<std::string> LoaderPathManager::GetExtension(int loaderType) {
    const PathRecord* record = getPathRecord(loaderType);
    if (!record) return std::nullopt;
    return record->extension;
}

std::vector<std::string> LoaderPathManager::GetResourcesFolders(bool check) {
    std::vector<std::string> folders;
    const std::string root = engine::Application::dataPath() + "/Resources/";
    for (const auto& [type, record] : state().records) {
        if (record.resourcesPath.empty()) continue;
        const std::string folder = root + record.resourcesPath;
        // Folders are listed once per record, so one shared by three loader types appears three
        // times. A missing folder is listed too, as the check only logs.
        folders.push_back(folder);
        if (!check) continue;
        std::error_code error;
        const std::string line = "loader " + std::to_string(type) + ": " + folder;
        if (std::filesystem::is_directory(folder, error))
            engine::Debug::Log(line);
        else
            engine::Debug::LogError("LoaderPathManager: missing resources folder of " + line);
    }
    return folders;
}

// The store keeps ownership. The pointer can dangle once AddData replaces the entry or Clear
// empties the store.
const ResourceInfo* ResourceData::GetData(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : it->second.get();
}

void ResourceData::AddData(const std::string& key, std::shared_ptr<ResourceInfo> info) {
    if (key.empty() || !info) return;
    data_[key] = std::move(info);
}

bool StreamingLoader::useLocalPath() { return state().useLocalPath; }
void StreamingLoader::set_useLocalPath(bool value) { state().useLocalPath = value; }

std::string StreamingLoader::GetBasePath(int kind) {
    if (kind == 1) return engine::Application::dataPath() + "/Raw";
    return {};
}

std::string StreamingLoader::BasePath(bool packaged) {
    if (packaged) return GetBasePath(0);
    if (useLocalPath()) return GetBasePath(2);
    return {};
}

std::string StreamingLoader::GetResPath(const std::string& name) {
    // No list of packaged names is kept: a name counts as packaged unless a
    // local file of that name exists.
    const std::string local = GetBasePath(4) + "/" + name;
    // The test is inverted: an existing local file makes the name count as not packaged, and
    // BasePath then uses the local base only while useLocalPath is on.
    const std::string base = BasePath(!IsFile(local));
    // With an empty base the name is returned alone, since joining would put a slash in front and
    // make it look like a rooted path.
    return base.empty() ? name : base + "/" + name;
}

std::string PackConst::ProjectPath() {
    return std::filesystem::absolute(engine::Application::dataPath() + "/..").lexically_normal().generic_string();
}
// Normalizing removes the step up, so a data path of /p/Assets gives /p/Develop, with forward
// slashes on each platform.
std::string PackConst::DevelopPath() {
    return std::filesystem::absolute(engine::Application::dataPath() + "/../Develop").lexically_normal().generic_string();
}
std::string PackConst::ConfigPath() { return ProjectPath() + "/Config"; }
std::string PackConst::ConfigDataPath() { return ProjectPath() + "/ConfigData"; }

std::optional<std::string> PackConst::GetRelativePath(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    const std::string develop = DevelopPath();
    // The slash after the prefix stays: with /p/Develop as the prefix, /p/Develop/a.txt becomes
    // /a.txt. A path shorter than the prefix simply compares unequal.
    if (path->compare(0, develop.size(), develop) == 0) return path->substr(develop.size());
    return path;
}

std::string PackConst::GetResourcePath(const std::string& name) { return "Assets/Resources/" + name; }

}  // namespace zt
