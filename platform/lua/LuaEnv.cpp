#include "platform/lua/LuaEnv.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <utility>

#include <lua.hpp>

#include "platform/engine/Debug.h"
#include "platform/lua/CountedLibrary.h"

namespace zt {

namespace {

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

// The system folders' entries of a default search path: never the working
// folder, and no all-in-one library entry.
std::string SystemEntries(const char* paths) {
    const std::string all(paths);
    std::string kept;
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(';', start);
        if (end == std::string::npos) end = all.size();
        const std::string entry = all.substr(start, end - start);
        start = end + 1;
        if (entry.empty() || entry.front() != '/' || entry.find('?') == std::string::npos) continue;
        if (!kept.empty()) kept += ';';
        kept += entry;
    }
    return kept;
}

// LuaSocket's modules that reach only the network are the only system
// libraries scripts may load: its serial-port, local-socket and mailbox-file
// modules are installed beside them and stay out.
bool IsSystemModule(std::string_view name) {
    static constexpr std::string_view admitted[] = {
        "socket",     "socket.core", "socket.http", "socket.url", "socket.headers", "socket.tp",
        "socket.ftp", "socket.smtp", "mime",        "mime.core",  "ltn12"};
    return std::find(std::begin(admitted), std::end(admitted), name) != std::end(admitted);
}

int RefuseModule(lua_State* state, const char* asked) {
    lua_pushfstring(state, "\n\tno system library '%s' for scripts", asked);
    return 1;
}

// The first readable file a template of `templates` names for `name` (dots
// become folders), copied to `out`. No Lua call happens here, so the strings
// are gone before the caller can raise an error.
bool FindSystemFile(const std::string& templates, const char* name, char* out, size_t size) {
    std::string file(name);
    std::replace(file.begin(), file.end(), '.', '/');
    size_t start = 0;
    while (start < templates.size()) {
        size_t end = templates.find(';', start);
        if (end == std::string::npos) end = templates.size();
        std::string path = templates.substr(start, end - start);
        start = end + 1;
        for (size_t mark = path.find('?'); mark != std::string::npos; mark = path.find('?', mark + file.size()))
            path.replace(mark, 1, file);
        if (path.empty() || path.size() >= size) continue;
        if (std::FILE* found = std::fopen(path.c_str(), "r")) {
            std::fclose(found);
            std::memcpy(out, path.c_str(), path.size() + 1);
            return true;
        }
    }
    return false;
}

bool IsTimeout(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TSTRING && std::strcmp(lua_tostring(state, index), "timeout") == 0;
}

// The shortest of a socket's own timeouts (negative ones are none).
double OwnTimeout(double block, double total) {
    double own = std::numeric_limits<double>::infinity();
    if (block >= 0) own = block;
    if (total >= 0) own = std::min(own, total);
    return own;
}

// In a socket method's wrapper: upvalue 3 is the library's settimeout.
void SetTotalTimeout(lua_State* state, int object, double seconds) {
    lua_pushvalue(state, lua_upvalueindex(3));
    lua_pushvalue(state, object);
    lua_pushnumber(state, seconds);
    lua_pushliteral(state, "t");
    lua_call(state, 3, 0);
}

// LuaSocket's connect waits inside C without a timeout; this one goes
// through the timed methods and answers as the library's does.
constexpr char TimedConnect[] = R"lua(local tcp, tcp4, tcp6 = ...
local makers = {unspec = tcp, inet = tcp4, inet6 = tcp6}
return function(address, port, laddress, lport, family)
    local make = makers[family or 'unspec']
    if not make then error("bad argument #5 to 'connect' (invalid option '" .. tostring(family) .. "')", 2) end
    local sock, err = make()
    if not sock then return nil, err end
    if laddress then
        local ok, problem = sock:bind(laddress, lport or 0)
        if not ok then sock:close() return nil, problem end
    end
    local ok, problem = sock:connect(address, port)
    if not ok then sock:close() return nil, problem end
    return sock
end
)lua";

// Continuation of a call made with lua_callk: everything above the base.
int ResultsAbove(lua_State* state, int, lua_KContext base) { return lua_gettop(state) - static_cast<int>(base); }

// Replaces a base function by a closure over the original.
void Wrap(lua_State* state, const char* name, lua_CFunction wrapper) {
    lua_getglobal(state, name);
    lua_pushcclosure(state, wrapper, 1);
    lua_setglobal(state, name);
}

void ClearFields(lua_State* state, const char* table, std::initializer_list<const char*> fields) {
    lua_getglobal(state, table);
    for (const char* field : fields) {
        lua_pushnil(state);
        lua_setfield(state, -2, field);
    }
    lua_pop(state, 1);
}

}  // namespace

LuaEnv::LuaEnv() {
    // Made here, not in the initializer list: the allocator reads the memory fields.
    state_ = lua_newstate(&LuaEnv::Allocate, this);
    if (!state_) throw LuaException("the Lua state cannot be created");
    lua_atpanic(state_, &LuaEnv::Panic);
    // Every coroutine copies the main thread's extra space, so the hook and
    // the searchers find their environment from any thread.
    *static_cast<LuaEnv**>(lua_getextraspace(state_)) = this;
    OpenLibraries();
    InstallSearchers();
    // Coroutines copy the creating thread's hook, so this one covers them all.
    StartBudget();
}

LuaEnv::~LuaEnv() {
    if (!state_) return;
    // Finalizers run at close, under a budget of their own.
    StartBudget();
    lua_close(state_);
}

LuaEnv* LuaEnv::Of(lua_State* state) { return *static_cast<LuaEnv**>(lua_getextraspace(state)); }

void* LuaEnv::Allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize) {
    auto* env = static_cast<LuaEnv*>(ud);
    // Without a block, oldSize names the kind of object, not a size.
    const std::size_t held = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        env->memoryInUse_ -= held;
        return nullptr;
    }
    // Lua counts on shrinking to succeed, so only growth is refused; Lua then
    // collects garbage, tries once more and raises its memory error.
    if (newSize > held && env->memoryCapped_ &&
        (env->memoryInUse_ > env->memoryLimit_ || newSize - held > env->memoryLimit_ - env->memoryInUse_)) {
        env->memoryRefused_ = true;
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved) env->memoryInUse_ = env->memoryInUse_ - held + newSize;
    return moved;
}

// As the auxiliary library's own state does; Lua aborts after this.
int LuaEnv::Panic(lua_State* state) {
    const char* message = lua_tostring(state, -1);
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n",
                 message ? message : "error object is not a string");
    return 0;
}

void LuaEnv::OpenLibraries() {
    // No io and no debug: a script has no business with files, and the debug
    // library could lift the instruction hook or reach the registry.
    static constexpr luaL_Reg libraries[] = {
        {"_G", luaopen_base},           {LUA_LOADLIBNAME, luaopen_package}, {LUA_COLIBNAME, luaopen_coroutine},
        {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},   {LUA_MATHLIBNAME, luaopen_math},
        {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_BITLIBNAME, luaopen_bit32},    {LUA_OSLIBNAME, luaopen_os},
    };
    for (const auto& library : libraries) {
        luaL_requiref(state_, library.name, library.func, 1);
        lua_pop(state_, 1);
    }
    // The tables in package.loaded are these same tables, so a removed field
    // is gone there too. tmpname makes a file; setlocale changes how the whole
    // process reads and writes numbers.
    ClearFields(state_, LUA_OSLIBNAME, {"execute", "exit", "remove", "rename", "getenv", "tmpname", "setlocale"});
    ClearFields(state_, LUA_LOADLIBNAME, {"loadlib", "searchpath"});

    lua_pushcfunction(state_, &LuaEnv::ScriptLoadFile);
    lua_setglobal(state_, "loadfile");
    lua_pushcfunction(state_, &LuaEnv::ScriptDoFile);
    lua_setglobal(state_, "dofile");
    // A crafted binary chunk can break the virtual machine; scripts load text.
    Wrap(state_, "load", &LuaEnv::TextLoad);
    // Lua runs finalizers, and a message handler for an error raised by the
    // hook, with the hook off: scripts get no finalizers, and the handler is
    // skipped once the limit is passed.
    Wrap(state_, "xpcall", &LuaEnv::ScriptXpcall);
    Wrap(state_, "setmetatable", &LuaEnv::ScriptSetMetatable);
    Wrap(state_, "getmetatable", &LuaEnv::ScriptGetMetatable);

    // The hook never fires inside C: the loops of these library functions
    // charge the budget themselves.
    lua_internal::InstallCountedLibrary(state_);
    lua_getglobal(state_, LUA_STRLIBNAME);
    lua_getfield(state_, -1, "rep");
    lua_pushcclosure(state_, &LuaEnv::ShortRep, 1);
    lua_setfield(state_, -2, "rep");
    lua_pop(state_, 1);
    ProtectStringMetatable();
}

// Every string shares one metatable, so a script that changed its fields
// would change every later script's strings. Scripts get a view that reads
// like it and refuses writes; a userdata, so rawset cannot write into it
// either. Its __index is still the global string table, which scripts share
// as they share every global.
void LuaEnv::ProtectStringMetatable() {
    lua_pushliteral(state_, "");
    lua_getmetatable(state_, -1);
    const int shared = lua_gettop(state_);
    lua_newuserdata(state_, 0);
    lua_createtable(state_, 0, 2);
    lua_pushvalue(state_, shared);
    lua_setfield(state_, -2, "__index");
    lua_pushcfunction(state_, &LuaEnv::RefuseStringMetatableWrite);
    lua_setfield(state_, -2, "__newindex");
    lua_setmetatable(state_, -2);
    lua_setfield(state_, shared, "__metatable");
    lua_settop(state_, shared - 2);
}

int LuaEnv::RefuseStringMetatableWrite(lua_State* state) {
    return luaL_error(state, "the string metatable is read-only");
}

// Upvalue: the library's rep. It allocates the whole result first (so the
// memory limit bounds it) but loops once per repetition even when every
// piece is empty.
int LuaEnv::ShortRep(lua_State* state) {
    size_t length = 0;
    size_t separator = 0;
    luaL_checklstring(state, 1, &length);
    const lua_Integer count = luaL_checkinteger(state, 2);
    luaL_optlstring(state, 3, "", &separator);
    if (count <= 0 || length + separator == 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

void LuaEnv::InstallSearchers() {
    libraryPath_ = SystemEntries(LUA_PATH_DEFAULT);
    libraryCPath_ = SystemEntries(LUA_CPATH_DEFAULT);
    lua_getglobal(state_, LUA_LOADLIBNAME);
    const int package = lua_gettop(state_);
    // For scripts to read; the system search never reads them back.
    lua_pushlstring(state_, libraryPath_.data(), libraryPath_.size());
    lua_setfield(state_, package, "path");
    lua_pushlstring(state_, libraryCPath_.data(), libraryCPath_.size());
    lua_setfield(state_, package, "cpath");

    // Ours first, then the preloaded modules, then the system's Lua files and
    // C libraries; the all-in-one C searcher goes.
    lua_getfield(state_, package, "searchers");
    const int searchers = lua_gettop(state_);
    lua_rawgeti(state_, searchers, 1);
    // The standard C searcher reads cpath from its one upvalue, the package
    // table a script can reach (and give a metatable): it gets a table of its
    // own instead, which no script can see.
    lua_rawgeti(state_, searchers, 3);
    lua_createtable(state_, 0, 1);
    lua_pushlstring(state_, libraryCPath_.data(), libraryCPath_.size());
    lua_setfield(state_, -2, "cpath");
    if (!lua_setupvalue(state_, -2, 1)) throw LuaException("the C searcher has no package upvalue");
    lua_pushcclosure(state_, &LuaEnv::SystemCSearcher, 1);
    // Filled in place: require holds this very table.
    lua_rawseti(state_, searchers, 4);
    lua_rawseti(state_, searchers, 2);
    lua_pushcfunction(state_, &LuaEnv::Searcher);
    lua_rawseti(state_, searchers, 1);
    lua_pushcfunction(state_, &LuaEnv::SystemLuaSearcher);
    lua_rawseti(state_, searchers, 3);
    lua_pushnil(state_);
    lua_rawseti(state_, searchers, 5);
    lua_settop(state_, package - 1);
}

void LuaEnv::AddLoader(CustomLoader loader) { loaders_.push_back(std::move(loader)); }

void LuaEnv::SetInstructionLimit(std::int64_t limit) {
    instructionLimit_ = std::max<std::int64_t>(limit, 1);
    // Inside a call the new limit waits for the next one.
    if (depth_ == 0) instructionsLeft_ = instructionLimit_;
}

void LuaEnv::SetTimeLimit(std::chrono::milliseconds limit) {
    // Inside a call the new limit waits for the next one.
    timeLimit_ = std::max(limit, std::chrono::milliseconds(1));
}

void LuaEnv::StartBudget() {
    instructionsLeft_ = instructionLimit_;
    deadline_ = Clock::now() + timeLimit_;
    stepsUnclocked_ = 0;
    stopped_ = Stop::None;
    lua_sethook(state_, &LuaEnv::CountHook, LUA_MASKCOUNT, HookStep);
}

double LuaEnv::SecondsLeft() const { return std::chrono::duration<double>(deadline_ - Clock::now()).count(); }

void LuaEnv::PushStopReason(lua_State* state) {
    LuaEnv* env = Of(state);
    if (env->stopped_ == Stop::Time)
        lua_pushfstring(state, "stopped: the script ran past its time limit of %I ms",
                        static_cast<lua_Integer>(env->timeLimit_.count()));
    else
        lua_pushfstring(state, "stopped: the script ran past its limit of %I instructions",
                        static_cast<lua_Integer>(env->instructionLimit_));
}

void LuaEnv::CountHook(lua_State* state, lua_Debug* debug) {
    LuaEnv* env = Of(state);
    const int ran = lua_gethookcount(state);
    env->instructionsLeft_ -= ran;
    if (env->stopped_ == Stop::None) {
        if (env->instructionsLeft_ <= 0) {
            env->stopped_ = Stop::Instructions;
        } else if (Clock::now() >= env->deadline_) {
            env->stopped_ = Stop::Time;
        } else {
            // A thread left at every instruction by an earlier call goes back to steps.
            if (ran != HookStep) lua_sethook(state, &LuaEnv::CountHook, LUA_MASKCOUNT, HookStep);
            return;
        }
    }
    // From here every instruction fails, so a script that catches the error
    // (pcall, a coroutine's resume) cannot run on behind it.
    if (ran != 1) lua_sethook(state, &LuaEnv::CountHook, LUA_MASKCOUNT, 1);
    lua_getinfo(state, "Sl", debug);
    lua_pushfstring(state, "%s:%d: ", debug->short_src, debug->currentline);
    PushStopReason(state);
    lua_concat(state, 2);
    lua_error(state);
}

int LuaEnv::StopCall(lua_State* state, Stop reason) {
    LuaEnv* env = Of(state);
    if (env->stopped_ == Stop::None) env->stopped_ = reason;
    lua_sethook(state, &LuaEnv::CountHook, LUA_MASKCOUNT, 1);
    luaL_where(state, 1);
    PushStopReason(state);
    lua_concat(state, 2);
    return lua_error(state);
}

namespace lua_internal {

void ChargeWork(lua_State* state, std::int64_t steps) {
    // Reading the clock costs about what a few thousand steps do.
    constexpr std::int64_t ClockStep = 4096;
    LuaEnv* env = LuaEnv::Of(state);
    env->instructionsLeft_ -= steps;
    if (env->stopped_ != LuaEnv::Stop::None) {
        LuaEnv::StopCall(state, env->stopped_);
        return;
    }
    if (env->instructionsLeft_ <= 0) LuaEnv::StopCall(state, LuaEnv::Stop::Instructions);
    env->stepsUnclocked_ += steps;
    if (env->stepsUnclocked_ < ClockStep) return;
    env->stepsUnclocked_ = 0;
    if (LuaEnv::Clock::now() >= env->deadline_) LuaEnv::StopCall(state, LuaEnv::Stop::Time);
}

}  // namespace lua_internal

LuaEnv::Found LuaEnv::LoadFromLoaders(lua_State* state, const char* asked) {
    // Every C++ object is gone before a caller's lua_error jumps out, and a
    // loader's exception never crosses Lua's frames.
    std::optional<std::string> bytes;
    std::string chunkName;
    try {
        for (const auto& loader : loaders_) {
            std::string name = asked;
            bytes = loader(name);
            if (bytes) {
                chunkName = std::move(name);
                break;
            }
        }
    } catch (const std::exception& error) {
        // Pushed past the memory limit: a memory error would jump over these strings.
        const bool capped = std::exchange(memoryCapped_, false);
        lua_pushfstring(state, "custom loader failed: %s", error.what());
        memoryCapped_ = capped;
        return Found::Nothing;
    }
    if (!bytes) {
        lua_pushfstring(state, "no custom loader has '%s'", asked);
        return Found::Nothing;
    }
    if (luaL_loadbufferx(state, bytes->data(), bytes->size(), ("@" + chunkName).c_str(), "t") != LUA_OK)
        return Found::Broken;
    const bool capped = std::exchange(memoryCapped_, false);
    lua_pushlstring(state, chunkName.data(), chunkName.size());
    memoryCapped_ = capped;
    return Found::Chunk;
}

int LuaEnv::Searcher(lua_State* state) {
    const char* asked = luaL_checkstring(state, 1);
    switch (Of(state)->LoadFromLoaders(state, asked)) {
        case Found::Chunk: return 2;
        case Found::Nothing:
            lua_pushfstring(state, "\n\t%s", lua_tostring(state, -1));
            return 1;
        case Found::Broken: break;
    }
    return lua_error(state);
}

// Lua files of the system folders, found by fixed templates and loaded as
// text only.
int LuaEnv::SystemLuaSearcher(lua_State* state) {
    const char* asked = luaL_checkstring(state, 1);
    if (!IsSystemModule(asked)) return RefuseModule(state, asked);
    char file[4096];
    if (!FindSystemFile(Of(state)->libraryPath_, asked, file, sizeof file)) {
        lua_pushfstring(state, "\n\tno system Lua file for '%s'", asked);
        return 1;
    }
    if (luaL_loadfilex(state, file, "t") != LUA_OK)
        return luaL_error(state, "error loading module '%s' from file '%s':\n\t%s", asked, file,
                          lua_tostring(state, -1));
    lua_pushstring(state, file);
    return 2;
}

// Upvalue: the standard C searcher, over its private cpath.
int LuaEnv::SystemCSearcher(lua_State* state) {
    const char* asked = luaL_checkstring(state, 1);
    if (!IsSystemModule(asked)) return RefuseModule(state, asked);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushvalue(state, 1);
    lua_call(state, 1, 2);
    // The socket core's waits get the time limit before any script holds it.
    if (lua_type(state, -2) == LUA_TFUNCTION && std::strcmp(asked, "socket.core") == 0) {
        lua_pushvalue(state, -2);
        lua_pushcclosure(state, &LuaEnv::SocketCoreLoader, 1);
        lua_replace(state, -3);
    }
    return 2;
}

// Upvalue: LuaSocket's own opener.
int LuaEnv::SocketCoreLoader(lua_State* state) {
    const int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, 1);
    if (lua_type(state, -1) == LUA_TTABLE) InstallSocketLimits(state, lua_gettop(state));
    return 1;
}

void LuaEnv::InstallSocketLimits(lua_State* state, int module) {
    const struct {
        const char* name;
        lua_CFunction timed;
    } waits[] = {{"sleep", &LuaEnv::TimedSleep}, {"select", &LuaEnv::TimedSelect}};
    for (const auto& wait : waits) {
        lua_getfield(state, module, wait.name);
        if (lua_iscfunction(state, -1) && lua_tocfunction(state, -1) != wait.timed) {
            lua_pushcclosure(state, wait.timed, 1);
            lua_setfield(state, module, wait.name);
        } else {
            lua_pop(state, 1);
        }
    }
    if (luaL_loadbufferx(state, TimedConnect, sizeof TimedConnect - 1, "=socket.connect", "t") != LUA_OK)
        lua_error(state);
    for (const char* maker : {"tcp", "tcp4", "tcp6"}) lua_getfield(state, module, maker);
    lua_call(state, 3, 1);
    lua_setfield(state, module, "connect");

    // Each class's methods sit in its metatable's __index table, which no
    // script can reach (getmetatable answers nil for a userdata).
    for (const char* socketClass : {"tcp{master}", "tcp{client}", "tcp{server}", "udp{connected}", "udp{unconnected}"}) {
        const int top = lua_gettop(state);
        if (luaL_getmetatable(state, socketClass) != LUA_TTABLE || lua_getfield(state, -1, "__index") != LUA_TTABLE) {
            lua_settop(state, top);
            continue;
        }
        const int methods = lua_gettop(state);
        // A descriptor number of the script's choosing could be the game's own connection.
        lua_pushnil(state);
        lua_setfield(state, methods, "setfd");
        if (lua_getfield(state, methods, "setoption") == LUA_TFUNCTION &&
            lua_tocfunction(state, -1) != &LuaEnv::SocketSetOption) {
            lua_pushcclosure(state, &LuaEnv::SocketSetOption, 1);
            lua_setfield(state, methods, "setoption");
        } else {
            lua_pop(state, 1);
        }
        lua_getfield(state, methods, "gettimeout");
        lua_getfield(state, methods, "settimeout");
        if (!lua_iscfunction(state, -1) || !lua_iscfunction(state, -2)) {
            lua_settop(state, top);
            continue;
        }
        for (const char* name : {"accept", "connect", "receive", "receivefrom", "send", "sendto"}) {
            if (lua_getfield(state, methods, name) != LUA_TFUNCTION ||
                lua_tocfunction(state, -1) == &LuaEnv::TimedSocketMethod) {
                lua_pop(state, 1);
                continue;
            }
            lua_pushvalue(state, methods + 1);
            lua_pushvalue(state, methods + 2);
            lua_pushcclosure(state, &LuaEnv::TimedSocketMethod, 3);
            lua_setfield(state, methods, name);
        }
        lua_settop(state, top);
    }
}

// Upvalue: the library's setoption. With linger on, close waits inside C
// for as long as the script asked, even from a finalizer after the call.
int LuaEnv::SocketSetOption(lua_State* state) {
    if (lua_type(state, 2) == LUA_TSTRING && std::strcmp(lua_tostring(state, 2), "linger") == 0)
        return luaL_argerror(state, 2, "linger is not open to scripts");
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

// Upvalue: the library's sleep.
int LuaEnv::TimedSleep(lua_State* state) {
    const double seconds = luaL_checknumber(state, 1);
    const double left = Of(state)->SecondsLeft();
    if (left <= 0) return StopCall(state, Stop::Time);
    const bool clipped = !(seconds <= left);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushnumber(state, clipped ? left : seconds);
    lua_call(state, 1, 0);
    if (clipped) return StopCall(state, Stop::Time);
    return 0;
}

// Upvalue: the library's select(receive, send, timeout).
int LuaEnv::TimedSelect(lua_State* state) {
    const double timeout = luaL_optnumber(state, 3, -1);
    const double left = Of(state)->SecondsLeft();
    if (left <= 0) return StopCall(state, Stop::Time);
    // The library waits for good without a timeout (nil or negative).
    const bool clipped = !(timeout >= 0 && timeout <= left);
    lua_settop(state, 3);
    if (clipped) {
        lua_pushnumber(state, left);
        lua_replace(state, 3);
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, 3, LUA_MULTRET);
    const int results = lua_gettop(state);
    if (clipped && results >= 3 && IsTimeout(state, 3)) return StopCall(state, Stop::Time);
    return results;
}

// Upvalues: the library's method, its gettimeout and its settimeout. A wait
// longer than the call has left runs with the object's total timeout set to
// what is left (and put back after); a timeout then stops the call.
int LuaEnv::TimedSocketMethod(lua_State* state) {
    const int arguments = lua_gettop(state);
    if (lua_type(state, 1) != LUA_TUSERDATA) {
        // Not a socket: the library's method names the fault.
        lua_pushvalue(state, lua_upvalueindex(1));
        lua_insert(state, 1);
        lua_call(state, arguments, LUA_MULTRET);
        return lua_gettop(state);
    }
    const double left = Of(state)->SecondsLeft();
    if (left <= 0) return StopCall(state, Stop::Time);
    lua_pushvalue(state, lua_upvalueindex(2));
    lua_pushvalue(state, 1);
    lua_call(state, 1, 2);
    const double block = lua_tonumber(state, -2);
    const double total = lua_tonumber(state, -1);
    lua_pop(state, 2);
    const bool clipped = left < OwnTimeout(block, total);
    if (clipped) SetTotalTimeout(state, 1, left);
    lua_pushvalue(state, lua_upvalueindex(1));
    for (int i = 1; i <= arguments; ++i) lua_pushvalue(state, i);
    const int status = lua_pcall(state, arguments, LUA_MULTRET, 0);
    if (clipped) SetTotalTimeout(state, 1, total);
    if (status != LUA_OK) return lua_error(state);
    const int results = lua_gettop(state) - arguments;
    if (clipped && results >= 2 && lua_isnil(state, arguments + 1) && IsTimeout(state, arguments + 2))
        return StopCall(state, Stop::Time);
    return results;
}

// loadfile(name [, mode [, env]]): the name is a module name for the custom
// loaders; the chunk is text whatever the mode says.
int LuaEnv::ScriptLoadFile(lua_State* state) {
    const char* asked = luaL_checkstring(state, 1);
    const bool hasEnv = !lua_isnone(state, 3);
    const Found found = Of(state)->LoadFromLoaders(state, asked);
    if (found != Found::Chunk) {
        lua_pushnil(state);
        lua_insert(state, -2);
        return 2;
    }
    lua_pop(state, 1);
    if (hasEnv) {
        lua_pushvalue(state, 3);
        if (!lua_setupvalue(state, -2, 1)) lua_pop(state, 1);
    }
    return 1;
}

int LuaEnv::ScriptDoFile(lua_State* state) {
    const char* asked = luaL_checkstring(state, 1);
    lua_settop(state, 1);
    if (Of(state)->LoadFromLoaders(state, asked) != Found::Chunk) return lua_error(state);
    lua_pop(state, 1);
    lua_callk(state, 0, LUA_MULTRET, 1, &ResultsAbove);
    return ResultsAbove(state, LUA_OK, 1);
}

// Upvalue: the standard load. The mode argument becomes "t"; an env argument,
// even nil, is passed on as given.
int LuaEnv::TextLoad(lua_State* state) {
    lua_settop(state, std::max(lua_gettop(state), 3));
    lua_pushliteral(state, "t");
    lua_replace(state, 3);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

// Upvalue: the standard xpcall, called with the handler guarded.
int LuaEnv::ScriptXpcall(lua_State* state) {
    luaL_checktype(state, 2, LUA_TFUNCTION);
    lua_pushvalue(state, 2);
    lua_pushcclosure(state, &LuaEnv::GuardedHandler, 1);
    lua_replace(state, 2);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    // Through lua_callk, so a coroutine may still yield inside.
    lua_callk(state, lua_gettop(state) - 1, LUA_MULTRET, 0, &ResultsAbove);
    return ResultsAbove(state, LUA_OK, 0);
}

// Upvalue: the script's message handler.
int LuaEnv::GuardedHandler(lua_State* state) {
    if (Of(state)->stopped_ != Stop::None) {
        lua_settop(state, 1);
        return 1;
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

// Upvalue: the standard setmetatable. Lua marks an object for finalizing only
// when its metatable has __gc as it is set, so refusing that here is enough.
int LuaEnv::ScriptSetMetatable(lua_State* state) {
    if (lua_type(state, 2) == LUA_TTABLE) {
        lua_pushliteral(state, "__gc");
        const bool finalizer = lua_rawget(state, 2) != LUA_TNIL;
        lua_pop(state, 1);
        if (finalizer) return luaL_error(state, "scripts cannot set a finalizer (__gc)");
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

// Upvalue: the standard getmetatable. A library's userdata keeps its
// metatable to itself, so no script swaps its finalizer for Lua code.
int LuaEnv::ScriptGetMetatable(lua_State* state) {
    luaL_checkany(state, 1);
    if (lua_type(state, 1) == LUA_TUSERDATA) {
        lua_pushnil(state);
        return 1;
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

std::vector<std::string> LuaEnv::DoString(std::string_view chunk, std::string_view chunkName,
                                          const std::vector<std::string>& arguments) {
    // The budget is per call from the host; a call made from inside Lua
    // shares its caller's.
    struct Entry {
        LuaEnv& env;
        bool capped;
        explicit Entry(LuaEnv& e) : env(e), capped(e.memoryCapped_) {
            if (env.depth_++ == 0) env.StartBudget();
        }
        ~Entry() {
            --env.depth_;
            env.memoryCapped_ = capped;
        }
    } entry(*this);
    const int base = lua_gettop(state_);
    const std::string name(chunkName);
    memoryRefused_ = false;
    // The memory limit holds for the parser and the script; the host's own
    // pushes are unprotected, where a memory error would abort.
    memoryCapped_ = true;
    int status = luaL_loadbufferx(state_, chunk.data(), chunk.size(), name.c_str(), "t");
    memoryCapped_ = false;
    if (status != LUA_OK) throw LuaException(Failure(status, name));
    for (const auto& argument : arguments) lua_pushlstring(state_, argument.data(), argument.size());
    memoryCapped_ = true;
    status = lua_pcall(state_, static_cast<int>(arguments.size()), LUA_MULTRET, 0);
    memoryCapped_ = false;
    if (status != LUA_OK) throw LuaException(Failure(status, name));
    std::vector<std::string> results;
    const int top = lua_gettop(state_);
    for (int i = base + 1; i <= top; ++i) results.push_back(Text(state_, i));
    lua_settop(state_, base);
    return results;
}

std::string LuaEnv::Failure(int status, const std::string& chunkName) {
    std::string message = PopError(state_);
    // Lua's own memory error is raised as such; the auxiliary library's
    // buffers raise theirs as a plain error. Neither names a place.
    if (status == LUA_ERRMEM || (memoryRefused_ && message.find("not enough memory") != std::string::npos)) {
        if (message.rfind("not enough memory", 0) == 0) message = chunkName + ": " + message;
        message += " (the scripts' memory limit is " + std::to_string(memoryLimit_) + " bytes)";
        engine::Debug::LogError("LuaEnv: " + message);
    }
    return message;
}

std::optional<std::string> LuaEnv::GetGlobalString(const std::string& name) {
    lua_rawgeti(state_, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushlstring(state_, name.data(), name.size());
    lua_rawget(state_, -2);
    std::optional<std::string> value;
    if (!lua_isnil(state_, -1)) value = Text(state_, -1);
    lua_pop(state_, 2);
    return value;
}

}  // namespace zt
