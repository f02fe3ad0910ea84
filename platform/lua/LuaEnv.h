#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace zt {

// An error raised by a chunk (or while loading it), with Lua's own message.
class LuaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One Lua 5.3 state with the standard libraries. Custom loaders are searched
// before the standard ones when a script requires a module; a loader gets the
// module name (it may change it, which names the chunk) and answers the
// chunk's bytes, or nothing so that the next loader is tried.
class LuaEnv {
public:
    using CustomLoader = std::function<std::optional<std::string>(std::string& name)>;

    LuaEnv();
    ~LuaEnv();
    LuaEnv(const LuaEnv&) = delete;
    LuaEnv& operator=(const LuaEnv&) = delete;

    void AddLoader(CustomLoader loader);

    // Runs `chunk` under `chunkName` with `arguments` as its `...` (strings),
    // and answers its results as Lua's tostring gives them. Throws
    // LuaException for a syntax or run-time error.
    std::vector<std::string> DoString(std::string_view chunk, std::string_view chunkName = "chunk",
                                      const std::vector<std::string>& arguments = {});

    // A global as text (nullopt when it is nil), for callers that read back.
    std::optional<std::string> GetGlobalString(const std::string& name);

    lua_State* state() const { return state_; }

private:
    static int Searcher(lua_State* state);

    lua_State* state_ = nullptr;
    std::vector<CustomLoader> loaders_;
};

}  // namespace zt
