/*
 * Runs short Lua chunks through a real LuaEnv and compares the strings DoString returns, or the
 * text of the LuaException it throws, with what is expected. Small helpers turn a throw into a
 * string, measure processor time, and run the same chunk in a plain Lua state as a reference for
 * the library functions. Each test builds its own LuaEnv, but inside a test the calls share it:
 * globals, loaded modules and limits left by one step hold for the next. Order therefore matters
 * within a test: loaders are added and limits set before the chunks that depend on them, and many
 * tests finish a failing chunk with a simple one to show the state still works.
 */
#include "platform/lua/LuaEnv.h"

#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "testing/LogRecorder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

// What a chunk throws, or "" when it runs through.
std::string ErrorOf(LuaEnv& env, const std::string& chunk, const std::vector<std::string>& arguments = {}) {
    // The chunk's results are dropped, so a chunk that runs through gives "" and a caller
    // searching that for a message gets npos and fails. An exception of another type is not caught
    // here and fails the test by itself.
    try {
        env.DoString(chunk, "chunk", arguments);
    } catch (const LuaException& error) {
        return error.what();
    }
    return "";
}

// This thread's own processor time: what a call costs, whatever else the machine runs meanwhile.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    // Time spent asleep or on other threads is not counted, so this measures work and not waiting;
    // the socket tests check the error text instead.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // The clock answers whole seconds and a remainder below one second; 2 s and 500 ns add up to
    // 2,000,000,500 ns without rounding.
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A chunk's results in a state with Lua's own libraries, as LuaEnv answers them.
std::vector<std::string> StockResults(const std::string& chunk) {
    // A fresh state with the full standard libraries and no limits, so what it answers is Lua's
    // own behaviour. The chunk must end by itself, since nothing here would stop a loop.
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    std::vector<std::string> results;
    // The call runs only if the load succeeded, and either failure leaves one message on top of
    // the stack. The name "chunk" matches the one given to DoString in the comparison, so
    // positions inside error messages agree too. LUA_MULTRET keeps all results, however many there
    // are.
    if (luaL_loadbuffer(state, chunk.data(), chunk.size(), "chunk") != LUA_OK ||
        lua_pcall(state, 0, LUA_MULTRET, 0) != LUA_OK) {
        results.push_back(std::string("error: ") + lua_tostring(state, -1));
    } else {
        // The state was empty before the load and the call removes the function, so the results
        // are exactly slots 1 to the top. The top is read again each round, which is why a value
        // pushed in the body must be popped before the next one.
        for (int i = 1; i <= lua_gettop(state); ++i) {
            const int type = lua_type(state, i);
            if (type == LUA_TSTRING || type == LUA_TNUMBER) {
                // lua_tolstring rewrites a number's slot as a string, so it works on a copy and
                // the result itself stays as it was. The explicit length keeps embedded zeros:
                // 'a\0b' gives three bytes, not one.
                lua_pushvalue(state, i);
                size_t length = 0;
                const char* text = lua_tolstring(state, -1, &length);
                results.emplace_back(text, length);
                lua_pop(state, 1);
            } else if (type == LUA_TBOOLEAN) {
                results.push_back(lua_toboolean(state, i) ? "true" : "false");
            } else {
                // Other values are reduced to their type name, because an address would differ
                // between two states and no comparison could then succeed.
                results.push_back(type == LUA_TNIL ? "nil" : luaL_typename(state, i));
            }
        }
    }
    // The text pointers belong to the state, so it is closed only after the strings have been
    // copied into the results.
    lua_close(state);
    return results;
}

// Compiles `source` in a throwaway state and returns its bytecode, for planting a binary file on a
// search path. The source must compile, since lua_dump expects a function on top of the stack.
std::string BinaryChunk(const char* source) {
    lua_State* state = luaL_newstate();
    std::string bytes;
    luaL_loadstring(state, source);
    // lua_dump hands the bytecode over in several pieces, so the writer appends to the string
    // passed through as `out`; returning 0 tells it to go on. The last argument, 0, keeps the
    // debug information.
    lua_dump(
        state,
        [](lua_State*, const void* data, size_t size, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
            return 0;
        },
        &bytes, 0);
    lua_close(state);
    return bytes;
}

// Checks the loader contract through `require`: loaders are asked in the order they were added, an
// empty answer passes the name on, and a changed name becomes the chunk's name.
TEST(LuaEnvTest, CustomLoadersComeFirstInOrderAndNameTheirChunk) {
    LuaEnv env;
    std::vector<std::string> asked;
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        asked.push_back("first:" + name);
        return std::nullopt;
    });
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        asked.push_back("second:" + name);
        if (name == "broken") {
            // Writing to `name` changes what the chunk is called, not which module was asked for,
            // so the error below reads scripts/broken:1 although the script required 'broken'.
            name = "scripts/broken";
            return std::string("error('inside')");
        }
        // The chunk receives the module name as its `...`, so requiring 'socket' gives "loaded
        // socket". That text also shows that the system's socket module was not the one found.
        return "return 'loaded ' .. ...";
    });
    // Even a standard library module name reaches our loaders first once it is not loaded yet.
    EXPECT_EQ(env.DoString("package.loaded.socket = nil return require('socket')"),
              std::vector<std::string>{"loaded socket"});
    // One entry per loader: the first was asked and passed, and the second answered.
    EXPECT_EQ(asked, (std::vector<std::string>{"first:socket", "second:socket"}));
    try {
        env.DoString("require('broken')");
        // Reached only if the failing module loads without an error, which would otherwise go
        // unnoticed.
        ADD_FAILURE();
    } catch (const LuaException& error) {
        EXPECT_NE(std::string(error.what()).find("scripts/broken:1: inside"), std::string::npos) << error.what();
    }
}

TEST(LuaEnvTest, ArgumentsAreDataAndErrorsCarryTheChunkName) {
    LuaEnv env;
    // The first argument would close a quoted string and call os.exit if it were pasted into
    // source text. It arrives as plain data instead: `#a` counts all 16 bytes, and joining it with
    // "!" leaves it unchanged. The nil and the table show how values that are not strings are
    // answered.
    EXPECT_EQ(env.DoString("local a, b = ... return a .. b, #a, nil, {}", "args", {"x') os.exit() --", "!"}),
              (std::vector<std::string>{"x') os.exit() --!", "16", "nil", "table"}));
    // The open parenthesis fails in the parser, so a chunk that has not run a single instruction
    // reports its error as the same exception type.
    EXPECT_THROW(env.DoString("return (", "broken chunk"), LuaException);
    try {
        env.DoString("error('stop')", "named");
    } catch (const LuaException& error) {
        // Lua writes a chunk name that starts with neither '@' nor '=' as [string "..."], followed
        // by the line.
        EXPECT_NE(std::string(error.what()).find("[string \"named\"]:1: stop"), std::string::npos) << error.what();
    }
    // Set in one call and read after it: globals live in the state, not in the call.
    env.DoString("greeting = 'hi'");
    EXPECT_EQ(env.GetGlobalString("greeting"), "hi");
    EXPECT_EQ(env.GetGlobalString("missing"), std::nullopt);
    // The host's read runs no script code, so a script cannot answer for a global (or fail the read).
    env.DoString("setmetatable(_G, {__index = function() return 'made up' end})");
    // An ordinary lookup from Lua would now answer 'made up'; the raw read skips __index and still
    // finds nothing.
    EXPECT_EQ(env.GetGlobalString("missing"), std::nullopt);
}

// Checks both sides of the sandbox: the names that must be gone, on each route a script could take
// to them, and the harmless functions that must still work.
TEST(LuaSandboxTest, ProcessFileAndDebugAccessIsGoneAndTheRestRemains) {
    LuaEnv env;
    // A dotted name from _G; nil as soon as a step is not a table.
    env.DoString(R"(function lookup(name)
        local value = _G
        for part in name:gmatch('[^.]+') do
            if type(value) ~= 'table' then return nil end
            value = value[part]
        end
        return value
    end)");
    // package.loaded holds the libraries a second time, so each must be gone there too.
    for (const char* name :
         {"os.execute", "os.exit", "os.remove", "os.rename", "os.getenv", "os.tmpname", "os.setlocale", "io",
          "io.popen", "io.open", "package.loadlib", "package.searchpath", "debug", "package.loaded.io",
          "package.loaded.debug", "package.loaded.os.execute", "package.loaded.os.getenv",
          "package.loaded.package.loadlib", "package.loaded._G.io", "package.loaded._G.debug"}) {
        // `lookup` was defined by an earlier call and persists as a global. For
        // "package.loaded.os.execute" it steps from _G through package, loaded and os, and the
        // last step gives nil. The name travels as an argument, so one chunk serves the whole
        // list.
        EXPECT_EQ(env.DoString("return type(lookup(...))", "lookup", {name}), std::vector<std::string>{"nil"})
            << name;
    }
    // The expected values do not depend on the machine: the '!' asks for UTC, so time 0 is 1970 in
    // any time zone, and 6 and 3 share just the bit worth 2. For the clocks only the type is
    // compared, as their values change.
    EXPECT_EQ(env.DoString("return type(os.time()), type(os.clock()), os.date('!%Y', 0), string.format('%03d', 7), "
                           "math.max(1, 2), utf8.char(72, 105), table.concat({'a', 'b'}), bit32.band(6, 3), "
                           "coroutine.wrap(function() coroutine.yield('yielded') end)()"),
              (std::vector<std::string>{"number", "number", "1970", "007", "2", "Hi", "ab", "2", "yielded"}));
    // Finalizers run with the instruction hook off, so scripts get none; other metatables still work.
    EXPECT_THROW(env.DoString("setmetatable({}, {__gc = function() while true do end end}) collectgarbage()"),
                 LuaException);
    // Shows that refusing __gc does not refuse metatables in general: a missing field still goes
    // through __index, and the string metatable can still be read.
    EXPECT_EQ(env.DoString("local t = setmetatable({}, {__index = function() return 'meta' end}) "
                           "return t.x, getmetatable('').__index == string"),
              (std::vector<std::string>{"meta", "true"}));
}

TEST(LuaSandboxTest, NoScriptReadsAFileOutsideTheCustomLoaders) {
    testing::TempDataRoot root;
    // A file that is also a chunk, so running it would show as well as reading it.
    const std::string secret = (root.path() / "secret.lua").string();
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before a script can look for it. The odd marker in the content is what the error
    // texts are searched for later.
    std::ofstream(secret) << "return 'q7x-content'";
    LuaEnv env;
    // Answers nothing for any name, so a script that does get content must have reached the file
    // by another way.
    env.AddLoader([](std::string&) -> std::optional<std::string> { return std::nullopt; });
    // Each attempt gets the path as `...`. The two `require` forms split it differently: the first
    // needs a .lua ending and suits the planted file, while the second turns /etc/hostname into
    // the folder /etc and the name hostname, with a template that adds no extension.
    const std::vector<std::string> attempts = {
        "return io.open(...):read('a')",
        "for line in io.lines(...) do return line end",
        "return dofile(...)",
        "return loadfile(...)()",
        // The standard searcher, pointed at the file's folder.
        "local folder, name = (...):match('^(.*)/([^/]*)%.lua$') package.path = folder .. '/?.lua' "
        "return require(name)",
        "local folder, name = (...):match('^(.*)/([^/]*)$') package.path = folder .. '/?' return require(name)",
    };
    for (const std::string& path : {secret, std::string("/etc/hostname")}) {
        for (const auto& attempt : attempts) {
            try {
                const auto results = env.DoString(attempt, "attempt", {path});
                // Returning at all counts as a failure, whatever the result was, because each of
                // these chunks is expected to raise an error.
                ADD_FAILURE() << attempt << " on " << path << " answered " << (results.empty() ? "" : results[0]);
            } catch (const LuaException& error) {
                // Being refused is not enough: an error that quoted the file, such as a syntax
                // error on its first line, would still give its content away.
                EXPECT_EQ(std::string(error.what()).find("q7x"), std::string::npos) << error.what();
            }
        }
    }
}

TEST(LuaSandboxTest, ChunksAreTextAndComeThroughTheCustomLoaders) {
    LuaEnv env;
    // Answers two names and passes on the rest, so 'absent' stands for a file that no loader has.
    env.AddLoader([](std::string& name) -> std::optional<std::string> {
        if (name == "lib") return std::string("return 'lib', ...");
        if (name == "reads") return std::string("return value");
        return std::nullopt;
    });
    // The function from loadfile is called with 'arg', which the chunk returns as its second
    // value. dofile passes nothing on, so it adds a single 'lib' and the list has three entries,
    // not four.
    EXPECT_EQ(env.DoString("local a, b = loadfile('lib')('arg') return a, b, dofile('lib')"),
              (std::vector<std::string>{"lib", "arg", "lib"}));
    // The third argument of loadfile becomes the chunk's own global table, so `value` is 'own'
    // there. dofile runs the same chunk against the real globals and sees 'global'.
    EXPECT_EQ(env.DoString("value = 'global' return loadfile('reads', 'bt', {value = 'own'})(), dofile('reads')"),
              (std::vector<std::string>{"own", "global"}));
    // The two functions fail differently, as in Lua's own library: loadfile returns nil and a
    // message, while dofile raises the error.
    EXPECT_EQ(env.DoString("local f, message = loadfile('absent') return f, message"),
              (std::vector<std::string>{"nil", "no custom loader has 'absent'"}));
    EXPECT_THROW(env.DoString("dofile('absent')"), LuaException);
    // A crafted binary chunk could break the virtual machine, so none loads whatever mode is asked for.
    EXPECT_EQ(env.DoString("local f = load(string.dump(function() return 1 end), 'dumped', 'b') return f, "
                           "load('return ...', 'text', 'b')(2), load('return x', 'env', 'b', {x = 3})()"),
              (std::vector<std::string>{"nil", "2", "3"}));
}

TEST(LuaSandboxTest, LuaSocketLoadsFromTheSystemFoldersWhereverAScriptPointsTheSearchPaths) {
    LuaEnv env;
    // Both search paths are pointed at nothing before the first `require`, so the modules can be
    // found only if the search uses the folders fixed when the state was made. The four fields
    // cover Lua files as well as the C modules beneath them.
    EXPECT_EQ(env.DoString("package.path = '/nowhere/?.lua' package.cpath = '/nowhere/?.so' "
                           "return type(require('socket').gettime), type(require('socket.http').request), "
                           "type(require('mime').b64), type(require('ltn12').pump.all)"),
              (std::vector<std::string>{"function", "function", "function", "function"}));
    // A socket's metatable holds its finalizer; a script that could reach it could put Lua code there.
    EXPECT_EQ(env.DoString("return getmetatable(require('socket').tcp())"), std::vector<std::string>{"nil"});
}

TEST(LuaSandboxTest, OnlyLuaSocketsNetworkModulesLoad) {
    LuaEnv env;
    // Every module is loaded into the same state, so a later name may already be in package.loaded
    // because an earlier module required it. The check is that each name is admitted and gives a
    // table.
    for (const char* name : {"socket", "socket.core", "socket.http", "socket.url", "socket.headers", "socket.tp",
                             "socket.ftp", "mime", "mime.core", "ltn12"})
        EXPECT_EQ(env.DoString("return type(require(...))", "require", {name}), std::vector<std::string>{"table"})
            << name;
    // Admitted, but it asks for os.getenv as it loads.
    EXPECT_NE(ErrorOf(env, "require('socket.smtp')").find("getenv"), std::string::npos);
    // Serial ports and local sockets reach files and local servers; the mailbox module parses files.
    for (const char* name : {"socket.serial", "socket.unix", "socket.mbox", "socket.other", "mime.other", "socket.core.x"}) {
        // 'socket.other' and 'socket.core.x' begin like admitted modules, which shows that a
        // familiar prefix does not let a name in; the whole name has to match.
        const std::string error = ErrorOf(env, "return require(...)", {name});
        EXPECT_NE(error.find("no system library '" + std::string(name) + "' for scripts"), std::string::npos)
            << name << ": " << error;
        // The refusal must not list the files a search would have tried, as Lua's usual "module
        // not found" message does, since that shows scripts the machine's folders.
        EXPECT_EQ(error.find("/lua/5.3/"), std::string::npos) << name << ": " << error;
    }
    // A socket keeps its own descriptor: setfd could point it at the game's connection.
    EXPECT_EQ(env.DoString("return type(require('socket').tcp().setfd), type(require('socket').tcp().getfd)"),
              (std::vector<std::string>{"nil", "function"}));
}

TEST(LuaSandboxTest, APackageMetatableCannotRedirectTheSystemSearch) {
    testing::TempDataRoot root;
    const auto folder = root.path() / "planted";
    // `require` turns the dot of a module name into a folder separator, so a planted mime.core has
    // to lie at mime/core.so.
    std::filesystem::create_directories(folder / "mime");
    // The three planted files differ in kind: Lua text, bytecode, and a file that is no library at
    // all. The first two return a string where the real modules return a table, and the third
    // could not be loaded.
    std::ofstream(folder / "socket.lua") << "return 'planted socket'";
    std::ofstream(folder / "mime.lua", std::ios::binary) << BinaryChunk("return 'planted mime'");
    std::ofstream(folder / "mime" / "core.so") << "not a shared object";
    LuaEnv env;
    // Nil fields, so every read of them reaches __index, and every write the
    // host makes is swallowed by __newindex.
    env.DoString(R"(local folder = ...
        package.path = nil
        package.cpath = nil
        setmetatable(package, {
            __newindex = function() end,
            __index = function(_, key)
                if key == 'path' then return folder .. '/?.lua' end
                if key == 'cpath' then return folder .. '/?.so' end
            end,
        }))",
                 "plant", {folder.string()});
    // Confirms that the trap is set: a script reading package.path does see the planted folder.
    // Without this the checks below could pass for the wrong reason, so a failure ends the test
    // here.
    ASSERT_EQ(env.DoString("return package.path"), std::vector<std::string>{folder.string() + "/?.lua"});
    // mime.core has no Lua file, so only the C search finds it.
    EXPECT_EQ(env.DoString("return type(require('mime.core').b64)"), std::vector<std::string>{"function"});
    // Had a planted file been loaded, the type would be "string" instead of "table".
    EXPECT_EQ(env.DoString("return type(require('socket')), type(require('mime'))"),
              (std::vector<std::string>{"table", "table"}));
    // A second proof by content. Indexing a planted string would fall through to the string
    // library, where neither gettime nor b64 exists, and answer "nil".
    EXPECT_EQ(env.DoString("return type(require('socket').gettime), type(require('mime').b64)"),
              (std::vector<std::string>{"function", "function"}));
}

TEST(LuaSandboxTest, TheStringMetatableCannotBeChangedForLaterScripts) {
    LuaEnv env;
    // If a script did manage to install the endless function, a later string method call would end
    // quickly at this small limit.
    env.SetInstructionLimit(100'000);
    // All scripts share one metatable for strings, so a change made by one would run inside the
    // next one's method calls.
    EXPECT_NE(ErrorOf(env, "getmetatable('').__index = function() while true do end end")
                  .find("the string metatable is read-only"),
              std::string::npos);
    // rawset skips __newindex, so a guard built on that alone would not hold. The message shows
    // that what getmetatable('') answers is not a table, and rawset accepts nothing else.
    EXPECT_NE(ErrorOf(env, "rawset(getmetatable(''), '__index', function() while true do end end)")
                  .find("table expected"),
              std::string::npos);
    // Reading still works as scripts expect: methods resolve and __index is the string library.
    // The object's own metatable answers nil, so a script cannot take the guard apart from there.
    EXPECT_EQ(env.DoString("return ('x'):upper(), getmetatable('').__index == string, getmetatable(getmetatable(''))"),
              (std::vector<std::string>{"X", "true", "nil"}));
}

// Each case spends its time or memory inside a single library call or operation, where counting
// Lua instructions alone would see almost nothing. The tests require the work itself to be charged
// against the same budget.
TEST(LuaSandboxTest, LibraryCallsStayWithinTheBudgetAndTheMemoryLimit) {
    testing::LogRecorder log;
    LuaEnv env;
    EXPECT_EQ(env.memoryLimit(), LuaEnv::DefaultMemoryLimit);
    // 64 shifted left by 20 is 67,108,864, the number that appears in the memory message below;
    // change both together.
    env.SetMemoryLimit(64u << 20);
    env.SetInstructionLimit(100'000);
    const std::string pastInstructions = "stopped: the script ran past its limit of 100000 instructions";
    const std::string pastMemory = "(the scripts' memory limit is 67108864 bytes)";
    // The pattern cases are costly because nothing matches 'b': a start and four lazy stops in
    // order can be placed over 300 letters in about 21 billion ways, and all would be tried. In
    // the memory cases 2^28 bytes exceed the limit at once, while 2^25 bytes fit and three times
    // that, 100,663,296, do not.
    const std::vector<std::pair<std::string, std::string>> cases = {
        // A backtracking matcher: minutes inside one call with a 300-byte subject.
        {"return string.find(string.rep('a', 300), '.-.-.-.-b')", pastInstructions},
        {"return string.match(string.rep('a', 300), '.-.-.-.-b')", pastInstructions},
        {"for m in string.gmatch(string.rep('a', 300), '.-.-.-.-b') do end", pastInstructions},
        {"return string.gsub(string.rep('a', 300), '.-.-.-.-b', '')", pastInstructions},
        {"return pcall(string.find, string.rep('a', 300), '.-.-.-.-b')", pastInstructions},
        // A plain search compares half a megabyte at each of half a million places.
        {"local s = string.rep('a', 2^20) return s:find(s:sub(1, 2^19) .. 'b', 1, true)", pastInstructions},
        // Loops over a range or a length that a script names.
        {"table.move({}, 1, 2^40, 2)", pastInstructions},
        {"table.insert(setmetatable({}, {__len = function() return 2^62 end}), 1, 'x')", pastInstructions},
        {"table.remove(setmetatable({}, {__len = function() return 2^62 end}), 1)", pastInstructions},
        // Reads and writes by C functions run no instruction; a concatenation
        // of short pieces takes seconds to reach the memory limit, and a sort
        // (under 2^31, the most it takes) holds no memory at all.
        {"return table.concat(setmetatable({}, {__index = rawlen}), '', 1, 2^40)", pastInstructions},
        {"table.sort(setmetatable({}, {__len = function() return 2^31 - 2 end, __index = rawlen, "
         "__newindex = rawequal}))",
         pastInstructions},
        {"return #string.rep('x', 2^28)", pastMemory},
        {"local s = string.rep('x', 2^25) return #(s .. s .. s)", pastMemory},
    };
    // Unbounded, each of these runs for minutes. Within the budget one stops
    // in milliseconds of processor time, and one that fills the memory limit
    // in a fraction of a second; a step charged too cheaply shows as seconds.
    for (const auto& [script, expected] : cases) {
        const auto start = ThreadCpuTime();
        const std::string error = ErrorOf(env, script);
        // Filling 64 MiB is real work before the refusal comes, so those cases get a wider bound
        // than the ones stopped by the budget.
        const auto bound = expected == pastMemory ? std::chrono::milliseconds(3000) : std::chrono::milliseconds(500);
        EXPECT_LT(ThreadCpuTime() - start, bound) << script;
        EXPECT_NE(error.find(expected), std::string::npos) << script << ": " << error;
        // Run after each stop: the budget starts afresh with the next call, and memory taken by
        // the failed script does not keep a small chunk from running.
        EXPECT_EQ(env.DoString("return 1 + 1"), std::vector<std::string>{"2"}) << script;
    }
    // Two cases in the table end at the memory limit, and each logs one error holding both texts.
    // The counts are taken before the next chunk, which causes a memory error of its own and
    // catches it.
    EXPECT_EQ(log.Errors("not enough memory"), 2);
    EXPECT_EQ(log.Errors(pastMemory), 2);
    // A script that catches its memory error goes on, and an empty piece repeated is empty at once.
    EXPECT_EQ(env.DoString("local ok, message = pcall(string.rep, 'x', 2^28) "
                           "return ok, message:find('not enough memory', 1, true), #string.rep('', 2^62)"),
              (std::vector<std::string>{"false", "1", "0"}));
}

// Compares LuaEnv's string and table functions with the standard ones, result by result. Error
// messages are part of the comparison, so a function with the right values but different wording
// fails as well.
TEST(LuaEnvTest, CountedLibraryFunctionsAnswerAsLuasOwn) {
    LuaEnv env;
    // Besides ordinary use the list aims at edges: starts before and past the end, empty matches,
    // malformed patterns, wrong argument types, and positions near the largest integer. 33
    // captures are one more than Lua allows, and 250 optional items nest deeper than its matcher
    // accepts. The sorted 300 numbers are all distinct, since 7919 and 1000 share no factor.
    const std::vector<std::string> expressions = {
        "string.find('hello world', 'o w')", "string.find('hello', 'l+')", "string.find('hello', '()ll()')",
        "string.find('hello', 'l', -2)", "string.find('hello', 'l', 10)", "string.find('hello', '', 6)",
        "string.find('a.b', '.', 1, true)", "string.find('a+b', '+', 1)", "string.find('a\\0b', '\\0')",
        "string.find('hello', '^h')", "string.find('hello', '^e')", "string.find('hello', 'o$')",
        "string.find('a$b', '$b')", "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
        "string.match('  x_1 ', '[%a_][%w_]*')", "string.match('x = (a(b)c)', '%b()')",
        "string.match('THE (quick) fox', '%f[%a]%a+', 5)", "string.match('aa', '(a)%1')",
        "string.match('2024-05', '(%d+)-(%d+)')", "string.match('hello', '()')", "string.match('[x]', '[]x[]+')",
        "string.match('a-z', '[a%-z]+')", "string.match('abc', '[^%sb]+')", "string.match('ab12', '%x+')",
        "string.match('x', '%')", "string.match('x', '[a')", "string.match('x', '(()')", "string.match('x', '%1')",
        "string.match('x', ')')", "string.match('x', '%f')", "string.match('x', '%b')",
        "string.match(string.rep('a', 40), string.rep('()', 33))",
        "string.match(string.rep('a', 250), string.rep('a?', 250))", "string.match(1234, 3)",
        "select('#', string.gsub('hello world', 'o', '0'))", "string.gsub('hello world', '(o)', '%1%1')",
        "string.gsub('abc', '', '-')", "string.gsub('abc', '%w', '%0%0')", "string.gsub('abc', 'b*', 'X')",
        "string.gsub('hello', 'l', {l = 'L'})", "string.gsub('hello', '(h)(e)', function(a, b) return b .. a end)",
        "string.gsub('hello', 'l', function() return false end)", "string.gsub('hello', 'l', 'L', 1)",
        "string.gsub('hello hello', '^hello', 'x')", "string.gsub('x', 'x', '%2')", "string.gsub('x', 'x', '%')",
        "string.gsub('x', 'x', true)", "string.gsub('x', 'x', {x = {}})", "string.gsub('abc', '(b)', '%%')",
        "string.gsub('a1', '%d', 7)", "string.gsub('ab', '()', '%1')",
        "(function() local t = {} for a, b in ('k=v, a=b'):gmatch('(%w+)=(%w+)') do t[#t + 1] = a .. b end "
        "return table.concat(t, ';') end)()",
        "(function() local t = {} for a in ('abc'):gmatch('') do t[#t + 1] = a end return #t end)()",
        "(function() local t = {} for a in (' x  y'):gmatch('%s*') do t[#t + 1] = '<' .. a .. '>' end "
        "return table.concat(t) end)()",
        "(function() local t = {} for a in ('abc'):gmatch('()') do t[#t + 1] = a end return table.concat(t, ',') "
        "end)()",
        "(function() local t = {1, 2, 3} table.insert(t, 2, 'x') table.insert(t, 'y') return table.concat(t, ',') "
        "end)()",
        "table.insert({1}, 5, 'x')", "table.insert({1}, 0, 'x')", "table.insert({}, 1, 2, 3)", "table.insert(1, 2)",
        "(function() local t = {1, 2, 3} return table.remove(t), table.remove(t, 1), #t, t[1] end)()",
        "table.remove({})", "table.remove({1}, 3)", "table.remove({1}, 2)", "table.remove({1, 2}, 7)",
        "(function() local t = {1, 2, 3, 4} table.move(t, 1, 3, 2) return table.concat(t, ',') end)()",
        "(function() local t = {1, 2, 3, 4} table.move(t, 2, 4, 1) return table.concat(t, ',') end)()",
        "(function() local d = table.move({1, 2}, 1, 2, 3, {9}) return #d, d[1], d[3], d[4] end)()",
        "table.move({1}, 2, 1, 1)[1]", "table.move({}, -1, math.maxinteger, 1)",
        "table.move({}, 1, 2, math.maxinteger)", "table.move(1, 1, 1, 1)",
        "(function() local p = setmetatable({}, {__index = function(_, k) return k * 10 end, "
        "__newindex = rawset}) return table.move(p, 1, 2, 1, {})[2] end)()",
        "table.concat({1, 2.5, 'x'}, ', ')", "table.concat({})", "table.concat({1, 2, 3}, '-', 2)",
        "table.concat({1, 2, 3}, '', 3, 2)", "table.concat({1, {}, 3})", "table.concat({1, 2}, '', 1, 3)",
        "table.concat({'a', 'b'}, {})", "table.concat(1)",
        "table.concat(setmetatable({}, {__index = function(_, k) return k end, __len = function() return 3 end}), ',')",
        "(function() local t = {5, 2, 8, 1, 9, 3, 2} table.sort(t) return table.concat(t, ',') end)()",
        "(function() local t = {'b', 'c', 'a'} table.sort(t, function(a, b) return a > b end) "
        "return table.concat(t) end)()",
        "(function() local t = {} for i = 1, 300 do t[i] = (i * 7919) % 1000 end table.sort(t) "
        "for i = 2, 300 do if t[i - 1] > t[i] then return false end end return #t, t[1], t[300] end)()",
        "table.sort({3, 1, 'x'})", "table.sort({1, 2, 3}, 5)", "table.sort({1, 2, 3, 4, 5}, function() return true end)",
        "table.sort(setmetatable({}, {__len = function() return 2^31 end}))", "table.sort(1)", "table.sort({})",
    };
    for (const auto& expression : expressions) {
        // pcall turns a run-time error into ordinary results, so both outcomes are compared alike.
        // string.find('hello', 'l', -2) starts at position 4 and gives true, 4, 4; a failing
        // expression gives false and its message.
        const std::string chunk = "return pcall(function() return " + expression + " end)";
        EXPECT_EQ(env.DoString(chunk, "chunk"), StockResults(chunk)) << expression;
    }
}

TEST(LuaSandboxTest, SocketWaitsEndAtTheCallsTimeLimit) {
    LuaEnv env;
    EXPECT_EQ(env.timeLimit(), LuaEnv::DefaultTimeLimit);
    // Short enough to keep the test quick, yet far below the waits of 3 and 30 seconds that the
    // scripts ask for, so a wait that was not clipped would not go unnoticed.
    env.SetTimeLimit(std::chrono::milliseconds(200));
    // Only the time limit may stop these, pure Lua loops included: no core
    // runs this many instructions in 200 ms.
    env.SetInstructionLimit(1'000'000'000'000);
    const std::string pastTime = "stopped: the script ran past its time limit of 200 ms";
    // Port 0 lets the system pick a free port, which getsockname reads back. The connection
    // completes in the listener's queue without an accept, so the client is connected to a peer
    // that sends nothing and its receive has to wait.
    const std::string pair = "local socket = require('socket') local server = socket.bind('127.0.0.1', 0) "
                             "local ip, port = server:getsockname() local client = socket.connect(ip, port) ";
    const std::string full = "local socket = require('socket') local server = socket.bind('127.0.0.1', 0, 0) "
                             "local ip, port = server:getsockname() local taken = socket.connect(ip, port) ";
    // The list covers waits without a timeout, waits whose own timeout is longer than the limit,
    // and plain loops. The scripts that use pcall check that a caught stop cannot be turned into a
    // normal return.
    const std::vector<std::string> waits = {
        "require('socket').sleep(3)",
        "require('socket').select({}, {}, nil)",
        "require('socket').select({}, {}, 30)",
        "require('socket').bind('127.0.0.1', 0):accept()",
        pair + "client:receive('*l')",
        pair + "client:settimeout(30) client:receive(10)",
        pair + "client:settimeout(30, 't') client:receive('*a')",
        "local udp = require('socket').udp() udp:setsockname('127.0.0.1', 0) udp:receive()",
        // A listener with a backlog of none takes one connection; the next waits for an answer that never comes.
        full + "socket.connect(ip, port)",
        full + "socket.tcp():connect(ip, port)",
        // Catching the stop does not keep the script running.
        "pcall(require('socket').sleep, 3) return 'went on'",
        "while true do pcall(require('socket').select, {}, {}, nil) end",
        "while true do end",
    };
    for (const auto& script : waits) {
        // The scripts leave their sockets unclosed; each one binds to a port the system picks, so
        // a listener left over from an earlier case does not get in the way of the next.
        const std::string error = ErrorOf(env, script);
        EXPECT_NE(error.find(pastTime), std::string::npos) << script << ": " << error;
        EXPECT_EQ(env.DoString("return 1 + 1"), std::vector<std::string>{"2"}) << script;
    }
    // The rest waits a little, which a busy machine may stretch.
    env.SetTimeLimit(LuaEnv::DefaultTimeLimit);
    // Both limits go back to their defaults, because 200 ms could be too short for the remaining
    // real waits.
    env.SetInstructionLimit(LuaEnv::DefaultInstructionLimit);
    // Closing a lingering socket would wait inside C, past any limit.
    EXPECT_NE(ErrorOf(env, "require('socket').tcp4():setoption('linger', {on = true, timeout = 3600})")
                  .find("linger is not open to scripts"),
              std::string::npos);
    // Shows that the refusal is about linger and not about setoption as a whole. LuaSocket reports
    // success as a floating-point 1, which Lua prints as "1.0".
    EXPECT_EQ(env.DoString("return require('socket').tcp4():setoption('reuseaddr', true)"),
              std::vector<std::string>{"1.0"});
    // Waits of their own within the limit answer as the library does.
    EXPECT_EQ(env.DoString(pair + "socket.sleep(0.01) client:settimeout(0.01) local _, received = client:receive() "
                                  "server:settimeout(0) local accepted = server:accept() "
                                  "local _, again = server:accept() "
                                  "local _, _, selected = socket.select({client}, nil, 0.01) "
                                  "return received, type(accepted), again, selected"),
              (std::vector<std::string>{"timeout", "userdata", "timeout", "timeout"}));
}

TEST(LuaSandboxTest, AnHttpRequestWithinTheTimeLimitAnswersAndASilentServerStopsTheCall) {
    testing::LoopbackHttpServer server;
    server.Answer("/hello", "hello from the server");
    server.Silent("/held");
    LuaEnv env;
    const std::string request = "local body, code = require('socket.http').request(...) return body, code";
    // The first request also loads socket.http and what it depends on. The status is a number in
    // Lua and arrives as the text "200".
    EXPECT_EQ(env.DoString(request, "request", {server.Url("/hello")}),
              (std::vector<std::string>{"hello from the server", "200"}));
    env.SetTimeLimit(std::chrono::milliseconds(300));
    // An ordinary socket timeout would come back from the request as nil and a message, and
    // DoString would return normally. Here the call itself has to fail, from inside the library's
    // own error handling.
    EXPECT_NE(ErrorOf(env, request, {server.Url("/held")}).find("stopped: the script ran past its time limit of 300 ms"),
              std::string::npos);
    env.SetTimeLimit(LuaEnv::DefaultTimeLimit);
    // The same request as at the start, in the same state: a call stopped in the middle of a
    // request leaves the loaded module usable.
    EXPECT_EQ(env.DoString(request, "request", {server.Url("/hello")}),
              (std::vector<std::string>{"hello from the server", "200"}));
}

TEST(LuaSandboxTest, AScriptPastTheInstructionLimitStopsWithOneErrorAndTheStateGoesOn) {
    LuaEnv env;
    // Small, so each endless script ends quickly; the number is repeated in the message checked
    // below.
    env.SetInstructionLimit(100'000);
    // Catching the error, or running in a coroutine, must not let a script run on.
    const std::vector<std::string> endless = {
        "while true do end",
        "while true do pcall(function() while true do end end) end",
        "return pcall(function() while true do end end)",
        "xpcall(function() while true do end end, function() while true do end end)",
        "coroutine.wrap(function() while true do end end)()",
        "local co = coroutine.create(function() while true do end end) while true do coroutine.resume(co) end",
        "while true do pcall(coroutine.wrap(function() while true do end end)) end",
        "table.sort({3, 2, 1}, function() while true do end end)",
    };
    for (const auto& script : endless) {
        try {
            env.DoString(script, "spin");
            // Getting here means DoString returned, so the script caught the stop and finished as
            // if nothing had happened.
            ADD_FAILURE() << script;
        } catch (const LuaException& error) {
            // The position has to be in the script's own chunk, also when the loop ran in a
            // coroutine, an error handler or a comparison called by table.sort. A pcall around the
            // loop must not replace the message.
            EXPECT_NE(std::string(error.what()).find("[string \"spin\"]:1: stopped: the script ran past its "
                                                     "limit of 100000 instructions"),
                      std::string::npos)
                << script << ": " << error.what();
        }
        // The stop holds for the rest of the call that caused it and no longer; the next call
        // starts with a full budget.
        EXPECT_EQ(env.DoString("return 1 + 1"), std::vector<std::string>{"2"}) << script;
    }
}

TEST(LuaSandboxTest, TheInstructionLimitHoldsPerCallFromTheHost) {
    LuaEnv env;
    EXPECT_EQ(env.instructionLimit(), LuaEnv::DefaultInstructionLimit);
    env.SetInstructionLimit(1'000'000);
    // Each call runs about 600,000 instructions: under the limit alone, over it together.
    env.DoString("function work() local co = coroutine.wrap(function() for i = 1, 300000 do end end) co() "
                 "for i = 1, 300000 do end return 'done' end");
    // Three calls come to about 1,800,000 instructions. If the budget carried over, the second
    // call would already pass 1,000,000 and throw.
    for (int call = 0; call < 3; ++call) EXPECT_EQ(env.DoString("return work()"), std::vector<std::string>{"done"});
}

}  // namespace
}  // namespace zt
