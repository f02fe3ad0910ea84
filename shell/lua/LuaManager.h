#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "platform/lua/LuaEnv.h"

namespace zt {

// Hosts the one Lua environment. Scripts are found by module name in the
// script folders, in order; the default folder is the writable script folder
// that the script updater rebuilds from the packaged copy at every launch.
// A script of that folder is served only after the rebuild has called back,
// and only when its MD5 digest is the one the packaged script list gives.
class LuaManager : public SingleBase<LuaManager> {
public:
    // Below the writable data folder.
    static constexpr const char* ScriptFolderName = "lua";
    static constexpr const char* Separator = "/";
    static constexpr const char* Extension = ".lua";
    static constexpr const char* DofileChunkName = "LuaManager.dofile";

    ~LuaManager() override;

    void Init() override;
    void addLuaPath(const std::string& folder);
    // The loader installed in the environment; the name is not changed.
    std::optional<std::string> luaLoader(std::string& name);
    // The script's bytes (a leading byte-order mark dropped), or nullopt.
    std::optional<std::string> LoadFile(const std::string& name);
    void initDone();

    // Runs the named script through `require`, the name handed over as the
    // chunk's argument. Throws LuaException for the script's own errors; a
    // refused name or a missing environment is logged and runs nothing.
    static std::vector<std::string> dofile(const std::string& name);

    // Letters, digits, "_" and "." only, with no "..": a name that stays a
    // file inside its folder.
    static bool IsModuleName(const std::string& name);

    const std::vector<std::string>& luaPaths() const { return luaPaths_; }
    static LuaEnv* luaEnv() { return luaEnv_.get(); }

private:
    bool CheckedScript(const std::string& folder, const std::string& name, const std::string& path);

    std::vector<std::string> luaPaths_;
    // The folder the updater rebuilds, and the digests its list gives.
    std::string checkedFolder_;
    std::map<std::string, std::string> listedDigests_;

    inline static std::unique_ptr<LuaEnv> luaEnv_;
    inline static std::string pathBuilder_;
};

}  // namespace zt
