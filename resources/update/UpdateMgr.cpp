#include "resources/update/UpdateMgr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/SafePath.h"
#include "core/UtilFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/DateTime.h"

namespace zt {

namespace {

namespace fs = std::filesystem;

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string StripSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// `path` lies strictly below `root` (both made absolute and normal).
bool IsBelow(const std::string& path, const std::string& root) {
    if (root.empty()) return false;
    const fs::path p = fs::absolute(path).lexically_normal();
    const fs::path r = fs::absolute(root).lexically_normal();
    auto [rootEnd, pathAt] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
    (void)pathAt;
    return rootEnd == r.end() && StripSlash(p.string()) != StripSlash(r.string());
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The first field of a list line, joined below `root`; empty (logged) when refused.
std::string Joined(const std::string& root, const std::string& relative) {
    return SafePath::Join(StripSlash(root), relative, "UpdateMgr");
}

}  // namespace

void UpdateMgr::init(DelegateVoidVoid callback) {
    onInitDone = std::move(callback);
    StartCoroutine(OnExtractResource());
}

void UpdateMgr::CheckExtractResource() { StartCoroutine(OnExtractResource()); }

bool UpdateMgr::IsDownOK(const std::string& path) const {
    return std::find(downloadedFiles.begin(), downloadedFiles.end(), path) != downloadedFiles.end();
}

bool UpdateMgr::IsDeletableScriptFolder(const std::string& folder) {
    if (folder.empty()) return false;
    const std::string name = fs::path(StripSlash(folder)).filename().string();
    if (name != UtilFile::DataFolderName) return false;
    if (IsBelow(folder, engine::Application::persistentDataPath())) return true;
    return engine::Application::isEditor() && IsBelow(folder, (engine::Application::dataRoot() / UtilFile::DevelopmentFolder).string());
}

engine::IEnumerator UpdateMgr::OnExtractResource() {
    const std::string dataPath = UtilFile::get_DataPath();
    const std::string streamingPath = UtilFile::get_StreamingPath();
    std::error_code error;
    if (fs::exists(dataPath, error)) {
        if (IsDeletableScriptFolder(dataPath)) fs::remove_all(dataPath, error);
        else engine::Debug::LogError("UpdateMgr: the script folder " + dataPath + " is not deleted: it is not where scripts belong");
    }
    fs::create_directories(dataPath, error);

    const std::string listSource = streamingPath + ScriptListName;
    const std::string listTarget = dataPath + ScriptListName;
    fs::remove(listTarget, error);
    engine::Debug::Log("UpdateMgr: script list " + listSource + " -> " + listTarget);
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    if (android) {
        auto download = std::make_unique<engine::WWW>(listSource);
        while (!download->isDone()) co_yield nullptr;
        WriteBytes(listTarget, download->bytes());
        co_yield nullptr;
    } else {
        fs::copy_file(listSource, listTarget, fs::copy_options::overwrite_existing, error);
        if (error) engine::Debug::LogError("UpdateMgr: the script list cannot be copied: " + error.message());
    }
    co_yield engine::WaitForEndOfFrame{};

    std::ifstream list(listTarget);
    std::string line;
    while (std::getline(list, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string relative = line.substr(0, line.find('|'));
        const std::string source = Joined(streamingPath, relative);
        const std::string target = Joined(dataPath, relative);
        if (source.empty() || target.empty()) {
            engine::Debug::LogError("UpdateMgr: skipped the script list line \"" + line.substr(0, 128) + "\"");
            continue;
        }
        fs::create_directories(fs::path(target).parent_path(), error);
        if (android) {
            auto download = std::make_unique<engine::WWW>(source);
            while (!download->isDone()) co_yield nullptr;
            WriteBytes(target, download->bytes());
            co_yield nullptr;
            co_yield engine::WaitForEndOfFrame{};
        } else {
            fs::remove(target, error);
            fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
            if (error) engine::Debug::LogError("UpdateMgr: copying " + relative + " failed: " + error.message());
            co_yield engine::WaitForEndOfFrame{};
        }
    }
    co_yield engine::WaitForSeconds{CallbackDelaySeconds};
    if (onInitDone) onInitDone();
}

engine::IEnumerator UpdateMgr::OnUpdateResource() {
    const std::string dataPath = UtilFile::get_DataPath();
    const std::string streamingPath = UtilFile::get_StreamingPath();
    const std::string time = runtime::DateTime::Now().ToString(UpdateTimeFormat);
    const std::string address = streamingPath + ScriptListName + "?v=" + time;
    engine::Debug::LogWarning("UpdateMgr: script list " + address);
    auto download = std::make_unique<engine::WWW>(address);
    while (!download->isDone()) co_yield nullptr;
    if (!download->error().empty()) co_return;
    std::error_code error;
    fs::create_directories(dataPath, error);
    WriteBytes(dataPath + ScriptListName, download->bytes());
    const std::string text = download->text();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const size_t bar = line.find('|');
        const std::string relative = Trim(line.substr(0, bar));
        const std::string local = Joined(dataPath, relative);
        if (local.empty()) continue;
        fs::create_directories(fs::path(local).parent_path(), error);
        const std::string md5 = bar == std::string::npos ? std::string() : Trim(line.substr(bar + 1));
        bool needed = !fs::exists(local, error);
        if (!needed && md5 != UtilFile::md5file(local)) {
            fs::remove(local, error);
            needed = true;
        }
        if (!needed) continue;
        engine::Debug::Log("UpdateMgr: waiting for " + streamingPath + relative + "?v=" + time);
        while (!IsDownOK(local)) co_yield nullptr;
    }
}

}  // namespace zt
