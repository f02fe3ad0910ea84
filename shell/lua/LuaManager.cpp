/*
 * Creates the Lua environment, routes its module look-ups through LoadFile and lets scripts be run
 * by name. Init registers the writable script folder and starts the updater; when that calls
 * initDone, the digest list is read and the manager becomes inited. From then on a load goes from
 * the name check through the folders in order to the digest check, and then to the file's text.
 * Folders added by other callers skip the digest check and can serve scripts earlier.
 */
#include "shell/lua/LuaManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/UtilFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "resources/update/UpdateMgr.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

namespace {

namespace fs = std::filesystem;

// The chunk is fixed text: the module name only ever travels as its argument.
constexpr const char* DofileChunk = "local name = ...\nreturn require(name)";

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

// The environment is static and would outlive this object, yet its loader holds this object's
// address, so it has to go first.
LuaManager::~LuaManager() { luaEnv_.reset(); }

void LuaManager::Init() {
    luaEnv_ = std::make_unique<LuaEnv>();
    luaEnv_->AddLoader([this](std::string& name) { return luaLoader(name); });
    // CheckedScript recognises this folder by comparing strings, so the very same text must go
    // into luaPaths_.
    checkedFolder_ = UtilFile::get_DataPath() + ScriptFolderName;
    addLuaPath(checkedFolder_);
    auto* updater = engine::GameObject::Create("LuaUpdateMgr")->AddComponent<UpdateMgr>();
    updater->init(DelegateVoidVoid(this, &LuaManager::initDone, "initDone"));
}

void LuaManager::addLuaPath(const std::string& folder) { luaPaths_.push_back(folder); }

std::optional<std::string> LuaManager::luaLoader(std::string& name) { return LoadFile(name); }

bool LuaManager::IsModuleName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

std::optional<std::string> LuaManager::LoadFile(const std::string& name) {
    if (!IsModuleName(name)) {
        engine::Debug::LogError("LuaManager: refused the module name \"" + name.substr(0, 64) + "\"");
        return std::nullopt;
    }
    for (const auto& folder : luaPaths_) {
        pathBuilder_.clear();
        pathBuilder_.append(folder).append(Separator).append(name).append(Extension);
        // The overload with an error code does not throw; a missing file just moves the search to
        // the next folder.
        std::error_code error;
        if (!fs::is_regular_file(pathBuilder_, error)) continue;
        const std::string path = pathBuilder_;
        // A refused script ends the search, so a file of the same name in a later folder does not
        // take its place.
        if (!CheckedScript(folder, name, path)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            engine::Debug::LogError("LuaManager: cannot read " + path);
            return std::nullopt;
        }
        // The mark is removed after the digest check, which covers the file's bytes as they are on
        // disk.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return text;
    }
    return std::nullopt;
}

bool LuaManager::CheckedScript(const std::string& folder, const std::string& name, const std::string& path) {
    if (checkedFolder_.empty() || folder != checkedFolder_) return true;
    if (!inited()) {
        engine::Debug::LogError("LuaManager: " + name + " is not served before the script folder is rebuilt");
        return false;
    }
    const std::string relative = std::string(ScriptFolderName) + Separator + name + Extension;
    const auto listed = listedDigests_.find(relative);
    std::string actual;
    try {
        // A failure here leaves the digest empty, which the next test treats as a refusal.
        actual = UtilFile::md5file(path);
    } catch (const runtime::Exception&) {
    }
    if (listed == listedDigests_.end() || actual.empty() || Lower(listed->second) != actual) {
        engine::Debug::LogError("LuaManager: " + relative + " is not the script the packaged list names; not run");
        return false;
    }
    return true;
}

void LuaManager::initDone() {
    // The list the updater copied names each script with its digest ("path|md5").
    listedDigests_.clear();
    // If the list cannot be opened, no line is read, the map stays empty and each script of the
    // checked folder is refused.
    std::ifstream list(UtilFile::get_DataPath() + UpdateMgr::ScriptListName);
    std::string line;
    while (std::getline(list, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t bar = line.find('|');
        if (bar == std::string::npos || bar == 0) continue;
        listedDigests_[line.substr(0, bar)] = line.substr(bar + 1);
    }
    // Set last, because CheckedScript starts to rely on the digests once this is true.
    SetInited(true);
}

std::vector<std::string> LuaManager::dofile(const std::string& name) {
    if (!luaEnv_) {
        engine::Debug::LogError("LuaManager: dofile before Init");
        return {};
    }
    if (!IsModuleName(name)) {
        engine::Debug::LogError("LuaManager: refused the module name \"" + name.substr(0, 64) + "\"");
        return {};
    }
    return luaEnv_->DoString(DofileChunk, DofileChunkName, {name});
}

}  // namespace zt
