#include "platform/lua/LuaEnv.h"

#include <lua.hpp>

namespace zt {

namespace {

// The registry key under which the state finds its environment.
char EnvKey = 0;

std::string PopError(lua_State* state) {
    size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    std::string message = text ? std::string(text, length) : std::string("(error object is not a string)");
    lua_pop(state, 1);
    return message;
}

// Strings, numbers and booleans as Lua prints them; anything else by its type
// name (no metamethod runs outside a protected call).
std::string Text(lua_State* state, int index) {
    switch (lua_type(state, index)) {
        case LUA_TSTRING:
        case LUA_TNUMBER: {
            lua_pushvalue(state, index);
            size_t length = 0;
            const char* text = lua_tolstring(state, -1, &length);
            std::string value(text, length);
            lua_pop(state, 1);
            return value;
        }
        case LUA_TBOOLEAN: return lua_toboolean(state, index) ? "true" : "false";
        case LUA_TNIL: return "nil";
        default: return luaL_typename(state, index);
    }
}

}  // namespace

LuaEnv::LuaEnv() : state_(luaL_newstate()) {
    if (!state_) throw LuaException("the Lua state cannot be created");
    luaL_openlibs(state_);
    lua_pushlightuserdata(state_, this);
    lua_rawsetp(state_, LUA_REGISTRYINDEX, &EnvKey);

    // Our searcher goes first in package.searchers, before the standard ones.
    lua_getglobal(state_, "package");
    lua_getfield(state_, -1, "searchers");
    const lua_Integer count = static_cast<lua_Integer>(luaL_len(state_, -1));
    for (lua_Integer i = count; i >= 1; --i) {
        lua_rawgeti(state_, -1, i);
        lua_rawseti(state_, -2, i + 1);
    }
    lua_pushcfunction(state_, &LuaEnv::Searcher);
    lua_rawseti(state_, -2, 1);
    lua_pop(state_, 2);
}

LuaEnv::~LuaEnv() {
    if (state_) lua_close(state_);
}

void LuaEnv::AddLoader(CustomLoader loader) { loaders_.push_back(std::move(loader)); }

int LuaEnv::Searcher(lua_State* state) {
    const char* asked = luaL_checkstring(state, 1);
    lua_rawgetp(state, LUA_REGISTRYINDEX, &EnvKey);
    auto* env = static_cast<LuaEnv*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    int status = LUA_OK;
    int results = 1;
    // Every C++ object is gone before lua_error jumps out of this frame, and
    // a loader's exception never crosses Lua's frames.
    {
        std::optional<std::string> bytes;
        std::string chunkName;
        try {
            for (const auto& loader : env->loaders_) {
                std::string name = asked;
                bytes = loader(name);
                if (bytes) {
                    chunkName = std::move(name);
                    break;
                }
            }
        } catch (const std::exception& error) {
            bytes.reset();
            lua_pushfstring(state, "\n\tcustom loader failed: %s", error.what());
        }
        if (!bytes) {
            if (lua_gettop(state) == 1) lua_pushfstring(state, "\n\tno custom loader has '%s'", asked);
        } else {
            status = luaL_loadbuffer(state, bytes->data(), bytes->size(), ("@" + chunkName).c_str());
            if (status == LUA_OK) {
                lua_pushlstring(state, chunkName.data(), chunkName.size());
                results = 2;
            }
        }
    }
    if (status != LUA_OK) return lua_error(state);
    return results;
}

std::vector<std::string> LuaEnv::DoString(std::string_view chunk, std::string_view chunkName,
                                          const std::vector<std::string>& arguments) {
    const int base = lua_gettop(state_);
    const std::string name(chunkName);
    if (luaL_loadbuffer(state_, chunk.data(), chunk.size(), name.c_str()) != LUA_OK)
        throw LuaException(PopError(state_));
    for (const auto& argument : arguments) lua_pushlstring(state_, argument.data(), argument.size());
    if (lua_pcall(state_, static_cast<int>(arguments.size()), LUA_MULTRET, 0) != LUA_OK)
        throw LuaException(PopError(state_));
    std::vector<std::string> results;
    const int top = lua_gettop(state_);
    for (int i = base + 1; i <= top; ++i) results.push_back(Text(state_, i));
    lua_settop(state_, base);
    return results;
}

std::optional<std::string> LuaEnv::GetGlobalString(const std::string& name) {
    lua_getglobal(state_, name.c_str());
    std::optional<std::string> value;
    if (!lua_isnil(state_, -1)) value = Text(state_, -1);
    lua_pop(state_, 1);
    return value;
}

}  // namespace zt
