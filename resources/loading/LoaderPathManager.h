#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/loading/ResourceConst.h"

namespace zt {

// Where the loaders of one type read from: a resources folder, and the
// address parts of a download.
struct PathRecord {
    int loaderType = 0;
    std::string resourcesPath;
    std::string wwwPrefix;
    std::string wwwSuffix;
    std::string wwwExtension;
    std::string extension;
};

// Loader paths by loader type. Nothing on the loading roads reads it today;
// the packaging tools and older loaders keep it beside the constants.
class LoaderPathManager {
public:
    static constexpr int LoaderType = 0;

    static void Init();
    // A second record of one type is refused with an error; the first stays.
    static bool Register(int loaderType, std::string resourcesPath, std::string wwwPrefix, std::string wwwSuffix,
                         std::string wwwExtension, std::string extension);
    static const PathRecord* getPathRecord(int loaderType);
    static const std::map<int, PathRecord>& GetAllPathRecords();
    // resourcesPath + name; nothing without a record.
    static std::optional<std::string> GetLoaderPath(int loaderType, const std::string& name);
    static std::optional<std::string> GetResourceLoaderPath(int loaderType, const std::string& name);
    // wwwPrefix + name + wwwExtension + wwwSuffix.
    static std::optional<std::string> GetWwwLoaderPath(int loaderType, const std::string& name);
    static std::optional<std::string> GetLoaderBasePath(int loaderType);
    static std::optional<std::string> GetExtension(int loaderType);
    // The resources folders of the registered kinds under the data folder;
    // with `check`, each is logged as present or (as an error) missing.
    static std::vector<std::string> GetResourcesFolders(bool check);
};

// A keyed store of resource records.
struct ResourceInfo {
    std::string value;
};

class ResourceData {
public:
    const ResourceInfo* GetData(const std::string& key) const;
    // Ignored for an empty key or no record; otherwise replaces an earlier one.
    void AddData(const std::string& key, std::shared_ptr<ResourceInfo> info);
    void Clear() { data_.clear(); }

private:
    std::map<std::string, std::shared_ptr<ResourceInfo>> data_;
};

// Chooses between a packaged file and a local copy of it.
class StreamingLoader {
public:
    static bool useLocalPath();
    static void set_useLocalPath(bool value);
    // Kind 1: the packaged base; every other kind: the base path.
    static std::string GetBasePath(int kind);
    static std::string BasePath(bool packaged);
    // The base chosen for the name, joined with it.
    static std::string GetResPath(const std::string& name);
};

// Packaging paths of the project tree.
class PackConst {
public:
    // The packaging's folders: those of folder kinds 3, 4, 0, 7, 8, 9, 11, 13,
    // 12, 1 and 2, then four no folder kind uses.
    static constexpr std::array<std::string_view, 15> FolderNames = {
        ResourceConst::KindFolders[3],  ResourceConst::KindFolders[4],  ResourceConst::KindFolders[0],
        ResourceConst::KindFolders[7],  ResourceConst::KindFolders[8],  ResourceConst::KindFolders[9],
        ResourceConst::KindFolders[11], ResourceConst::KindFolders[13], ResourceConst::KindFolders[12],
        ResourceConst::KindFolders[1],  ResourceConst::KindFolders[2],  "shared",
        "shader",                       "lua",                          "config"};
    static std::string ProjectPath();
    static std::string DevelopPath();
    static constexpr const char* ScenePath = "Assets/Scenes";
    static std::string ConfigPath();
    static std::string ConfigDataPath();
    // The path after DevelopPath when it starts with it; else unchanged.
    static std::optional<std::string> GetRelativePath(const std::optional<std::string>& path);
    static std::string GetResourcePath(const std::string& name);
};

}  // namespace zt
