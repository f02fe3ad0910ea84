#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;
struct lua_Debug;

namespace zt {

namespace lua_internal {
void ChargeWork(lua_State* state, std::int64_t steps);
}

// An error raised by a chunk (or while loading it), with Lua's own message.
class LuaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One Lua 5.3 state for scripts that come with downloaded content, so it
// holds only what such a script may use: no process, environment, file or
// debug access, text chunks only, and per call from the host a bounded
// number of instructions (library loops and pattern matching included) and a
// bounded wall-clock time (the socket module's waits included); all calls
// share a bounded amount of memory. Scripts reach other scripts only through
// the custom loaders (`require`, `loadfile` and `dofile` all go there);
// `require` also finds LuaSocket's network modules in the system's library
// folders, and nothing else there.
// A loader gets the module name (it may change it, which names the chunk)
// and answers the chunk's bytes, or nothing so that the next loader is tried.
class LuaEnv {
public:
    using CustomLoader = std::function<std::optional<std::string>(std::string& name)>;

    // Far above what a script does in one call, and still only seconds of a
    // stalled frame on a slow machine.
    static constexpr std::int64_t DefaultInstructionLimit = 100'000'000;
    // Generous for a download a script makes, and still bounded.
    static constexpr std::chrono::milliseconds DefaultTimeLimit{10'000};
    // Far above what the game's scripts hold; below what hurts the machine.
    static constexpr std::size_t DefaultMemoryLimit = std::size_t{256} << 20;

    LuaEnv();
    ~LuaEnv();
    LuaEnv(const LuaEnv&) = delete;
    LuaEnv& operator=(const LuaEnv&) = delete;

    void AddLoader(CustomLoader loader);

    // Runs `chunk` under `chunkName` with `arguments` as its `...` (strings),
    // and answers its results as Lua's tostring gives them. Throws
    // LuaException for a syntax or run-time error, and for a script that ran
    // past the instruction limit (the message names where it was stopped).
    std::vector<std::string> DoString(std::string_view chunk, std::string_view chunkName = "chunk",
                                      const std::vector<std::string>& arguments = {});

    // A global as text (nullopt when it is nil), for callers that read back.
    // Read raw: no script code runs for it.
    std::optional<std::string> GetGlobalString(const std::string& name);

    // Lua instructions one call from the host may run, coroutines included
    // (counted in steps of HookStep); at least 1.
    void SetInstructionLimit(std::int64_t limit);
    std::int64_t instructionLimit() const { return instructionLimit_; }

    // Wall-clock time one call from the host may take; at least 1 ms. The
    // socket module's waits are clipped to what is left of it.
    void SetTimeLimit(std::chrono::milliseconds limit);
    std::chrono::milliseconds timeLimit() const { return timeLimit_; }

    // Bytes the state may hold while a script runs (the host's own pushes are
    // not refused). Past it the script gets Lua's memory error.
    void SetMemoryLimit(std::size_t bytes) { memoryLimit_ = bytes; }
    std::size_t memoryLimit() const { return memoryLimit_; }

    lua_State* state() const { return state_; }

private:
    static constexpr int HookStep = 1000;

    enum class Found { Chunk, Nothing, Broken };
    enum class Stop { None, Instructions, Time };
    using Clock = std::chrono::steady_clock;

    friend void lua_internal::ChargeWork(lua_State* state, std::int64_t steps);

    static LuaEnv* Of(lua_State* state);
    static void* Allocate(void* env, void* block, std::size_t oldSize, std::size_t newSize);
    static int Panic(lua_State* state);
    static int Searcher(lua_State* state);
    static int SystemLuaSearcher(lua_State* state);
    static int SystemCSearcher(lua_State* state);
    static int SocketCoreLoader(lua_State* state);
    static int TimedSleep(lua_State* state);
    static int TimedSelect(lua_State* state);
    static int TimedSocketMethod(lua_State* state);
    static int SocketSetOption(lua_State* state);
    static int ShortRep(lua_State* state);
    static int RefuseStringMetatableWrite(lua_State* state);
    static int ScriptLoadFile(lua_State* state);
    static int ScriptDoFile(lua_State* state);
    static int TextLoad(lua_State* state);
    static int ScriptXpcall(lua_State* state);
    static int GuardedHandler(lua_State* state);
    static int ScriptSetMetatable(lua_State* state);
    static int ScriptGetMetatable(lua_State* state);
    static void CountHook(lua_State* state, lua_Debug* debug);
    // Raises the call's stop error at the Lua code that called the running
    // C function; from then on every instruction of the call fails too.
    static int StopCall(lua_State* state, Stop reason);
    static void PushStopReason(lua_State* state);
    static void InstallSocketLimits(lua_State* state, int module);

    void OpenLibraries();
    void ProtectStringMetatable();
    void InstallSearchers();
    Found LoadFromLoaders(lua_State* state, const char* asked);
    // The error on top as the exception's text; a memory error is logged.
    std::string Failure(int status, const std::string& chunkName);
    void StartBudget();
    // Seconds left of the current call's time.
    double SecondsLeft() const;

    lua_State* state_ = nullptr;
    std::vector<CustomLoader> loaders_;
    // The system library folders, fixed when the state is made.
    std::string libraryPath_;
    std::string libraryCPath_;
    std::int64_t instructionLimit_ = DefaultInstructionLimit;
    std::int64_t instructionsLeft_ = DefaultInstructionLimit;
    std::chrono::milliseconds timeLimit_ = DefaultTimeLimit;
    Clock::time_point deadline_{};
    // Charged steps since the clock was last read.
    std::int64_t stepsUnclocked_ = 0;
    Stop stopped_ = Stop::None;
    std::size_t memoryLimit_ = DefaultMemoryLimit;
    std::size_t memoryInUse_ = 0;
    // The limit holds while script code or a chunk's parser runs.
    bool memoryCapped_ = false;
    // Whether the limit refused an allocation since the host's call began.
    bool memoryRefused_ = false;
    int depth_ = 0;
};

}  // namespace zt
