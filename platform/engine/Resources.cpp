/*
 * Loads assets from files under the data path, choosing a decoder by the extension it finds, and
 * keeps each loaded object in a map by path so later loads share it. Load asks the map first and
 * goes to disk on a miss; the async calls schedule work on the same map through AsyncRequests.
 * Unloading also clears the object's handle, which Load checks before it reuses an entry.
 */
#include "platform/engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/engine/Application.h"
#include "platform/engine/AsyncRequests.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/bundle/AssetKinds.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Keyed by the path exactly as the caller wrote it, so "a/b" and "a/./b" load two separate
// objects. The reset hook is added once, on first use.
std::map<std::string, std::shared_ptr<Object>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Object>> loaded;
    static std::once_flag hook;
    std::call_once(hook, [] { StaticState::AddResetHook([] { loaded.clear(); }); });
    return loaded;
}

// The file for `path` + extension inside the folder, or nothing.
std::optional<fs::path> Locate(const std::string& path, const char* extension) {
    // Normalizing first lets the ".." test look at the leading part only: "a/../b" becomes "b" and
    // passes, while "a/../../b" becomes "../b" and is refused.
    const fs::path relative = fs::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) return std::nullopt;
    fs::path file = fs::path(Application::dataPath()) / "Resources" / relative;
    // Appends the text and replaces nothing, so "icon.v2" with ".png" gives "icon.v2.png".
    file += extension;
    // With an error code, a failed file query counts as no file instead of throwing.
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<std::string> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::shared_ptr<Object> LoadFromFolder(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    // The order sets precedence: ".asset", then ".png", then text. A file that is found but fails
    // to decode ends the search with null.
    if (auto file = Locate(path, ".asset")) {
        auto bytes = ReadAll(*file);
        pb::Asset asset;
        if (!bytes || !asset.ParseFromString(*bytes)) return nullptr;
        AssetContext context("");
        return AssetKinds::Decode(asset, context);
    }
    if (auto file = Locate(path, ".png")) {
        auto bytes = ReadAll(*file);
        auto texture = std::make_shared<Texture2D>(2, 2);
        if (!bytes || !texture->LoadImage(*bytes)) return nullptr;
        texture->SetName(name);
        return texture;
    }
    if (auto text = Resources::LoadText(path)) return std::make_shared<TextAsset>(name, std::move(*text));
    return nullptr;
}
}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The empty extension comes first, so a path that already names its file in full, such as
    // "conf.json", is matched as it stands.
    for (const char* extension : {"", ".txt", ".xml", ".bytes", ".json"})
        if (auto file = Locate(path, extension)) return ReadAll(*file);
    return std::nullopt;
}

std::shared_ptr<Object> Resources::Load(const std::string& path) {
    auto& loaded = Loaded();
    // An object destroyed while still in the map has a null handle target; it is loaded afresh and
    // its entry replaced.
    if (auto it = loaded.find(path); it != loaded.end() && it->second->handle()->object) return it->second;
    auto object = LoadFromFolder(path);
    // Failures are not remembered, so the next call looks on disk again.
    if (object) loaded[path] = object;
    return object;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    detail::AsyncRequests::Schedule(request, "Resources/" + path, 1, [request, path] { request->asset = Load(path); });
    return request;
}

void Resources::UnloadAsset(const std::shared_ptr<Object>& asset) {
    if (!asset) return;
    // Compares by identity, which removes the object under whatever path it was stored.
    std::erase_if(Loaded(), [&](const auto& entry) { return entry.second == asset; });
    asset->handle()->object = nullptr;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    detail::AsyncRequests::Schedule(operation, "Resources/", 1, [] {
        // A count of one means the map is the sole owner. It is read when the operation runs, not
        // when it is requested.
        std::erase_if(Loaded(), [](const auto& entry) { return entry.second.use_count() == 1; });
    });
    return operation;
}

}  // namespace engine
